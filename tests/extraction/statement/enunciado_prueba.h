#pragma once
// The statement screen of example 1 in a registry of its own, with the menu
// and the stage-1 screen as plain stand-in windows, and small helpers that
// walk the student to a page.
#include "botones.h"
#include "frmDfPb1.h"
#include "prueba.h"
#include "textos_esperados.h"

#include <initializer_list>

class PruebaEnunciado : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registro->registrar(QStringLiteral("frmDfPb1"), [] { return new frmDfPb1; });
        for (const char* id : {"FrmPrinc", "frmEtapa1"})
            registro->registrar(QString::fromLatin1(id), [id] { return new Ventana(QString::fromLatin1(id)); });
    }

    // As the menu does at start-up: the screen created hidden, the menu shown after it.
    frmDfPb1* abrir() {
        registro->hacerInvisible(QStringLiteral("frmDfPb1"));
        registro->mostrar(QStringLiteral("FrmPrinc"));
        registro->mostrar(QStringLiteral("frmDfPb1"));
        registro->ocultar(QStringLiteral("FrmPrinc"));
        pantalla = static_cast<frmDfPb1*>(ventana(QStringLiteral("frmDfPb1")));
        return pantalla;
    }

    QWidget* w(const char* nombre) const { return buscar(pantalla, QString::fromLatin1(nombre)); }
    QWidget* w(const char* nombre, int i) const {
        return buscar(pantalla, QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i));
    }
    QString t(const char* nombre) const { return texto(w(nombre)); }
    // Shown on its screen (also while the screen itself is hidden).
    bool ve(const char* nombre) const { return mostrado(w(nombre)); }
    bool ve(const char* nombre, int i) const { return mostrado(w(nombre, i)); }
    static bool mostrado(const QWidget* c) { return c && !c->isHidden(); }

    void adelante() { clic(w("cmdAdel")); }
    void atras() { clic(w("cmdatr")); }
    void marcar(const char* nombre, std::initializer_list<int> items) {
        for (int i : items)
            static_cast<QAbstractButton*>(w(nombre, i))->setChecked(true);
    }
    bool marcada(const char* nombre, int i) const {
        return static_cast<QAbstractButton*>(w(nombre, i))->isChecked();
    }
    Control* control(const char* nombre, int i) const {
        return controlDe(pantalla, QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i));
    }
    // Time passes: every mark and notice whose state is set goes.
    void esperar() {
        disparar(pantalla, QStringLiteral("tmrTrue"));
        disparar(pantalla, QStringLiteral("tmr3"));
    }

    // Walks from page 0 to `destino` answering right, except where a wrong
    // answer is the only way there (pages 1 and 5).
    void llegarA(int destino) {
        if (destino == 1) {
            adelante();  // nothing ticked
            return;
        }
        if (destino == 0)
            return;
        marcar("FV", {2, 4, 6, 7, 12});
        adelante();  // page 2
        if (destino == 2)
            return;
        adelante();  // pages 2 and 3: the second quiz is asked
        if (destino <= 4)
            return;
        if (destino == 5) {
            adelante();  // nothing ticked: second try
            return;
        }
        marcar("chkRel", {3, 4});
        adelante();
        if (destino == 6)
            return;
        dialogos.escribir(QStringLiteral("2"));
        adelante();
    }

    frmDfPb1* pantalla = nullptr;
};
