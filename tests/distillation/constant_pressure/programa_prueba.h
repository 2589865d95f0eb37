#pragma once
// Fixture of the constant-pressure screens: frmPrDn2I and frmTotal, with plain
// stand-ins for the screens they reach (menu, statement, formulation and the
// two variable-pressure screens), and helpers that drive the programme screen
// the way a student does.
#include "esperados.h"
#include "frm_pr_dn2i.h"
#include "frm_total.h"
#include "plataforma.h"
#include "prueba.h"
#include "botones.h"

#include <QAbstractButton>
#include <QApplication>

class PruebaPrograma : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrar();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        PruebaVentanas::TearDown();
    }
    // A fresh registry: every screen created anew at its next use.
    void nuevoRegistro() {
        registro = std::make_unique<RegistroPantallas>([this] { ++terminaciones; });
        plataforma::ponerRegistro(registro.get());
        registrar();
    }
    void registrar() {
        registro->registrar("frmPrDn2I", [] { return new frmPrDn2I; });
        registro->registrar("frmTotal", [] { return new frmTotal; });
        for (const char* id : {"FrmPrinc", "frmDfPb2", "frmPlant2", "frmPrDnM1", "frmPrDnM2"})
            registro->registrar(id, [id] { return new Ventana(QString::fromLatin1(id)); });
    }

    // The programme screen as the formulation shows it.
    frmPrDn2I* abrir() {
        registro->mostrar("frmPrDn2I");
        return static_cast<frmPrDn2I*>(ventana("frmPrDn2I"));
    }
    // Opened on its start screen, "Problema Isobárico", then the pressure
    // button 1..5: step 1 open.
    frmPrDn2I* problema(int presion) {
        auto* w = abrir();
        if (w->pagina != 0)
            w->Forma1();
        clic(w->cmdIso);
        clic(w->cmdPresiones[presion]);
        return w;
    }

    static QWidget* en(QWidget* w, const QString& nombre) {
        QWidget* c = buscar(w, nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    static QString textoDe(QWidget* w, const QString& nombre) { return texto(en(w, nombre)); }
    static bool seVe(QWidget* w, const QString& nombre) { return visible(en(w, nombre)); }
    static QColor fondo(QWidget* w, const QString& nombre) { return controlDe(w, nombre)->colorFondo(); }
    static QColor tinta(QWidget* w, const QString& nombre) { return controlDe(w, nombre)->colorTexto(); }
    static QString cte(int i) { return QStringLiteral("lblCte(%1)").arg(i); }
    static QString sec(int i) { return QStringLiteral("lblSec(%1)").arg(i); }
    static QString isep(int i) { return QStringLiteral("lblISep(%1)").arg(i); }
};

// The text pieces as the screens join them.
inline const QString SL = QStringLiteral("\r\n");
inline const QString LV = QStringLiteral("\r\n \r\n");
inline const QString banner =
    QStringLiteral("  * ** ** ** ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** ** ** ** *");
