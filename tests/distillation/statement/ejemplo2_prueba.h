#pragma once
// The statement and the formulation of example 2 in a registry of their own,
// with the menu and the later screens of the example as plain windows, and
// helpers that find their controls and walk the student to a page.
#include "etiqueta.h"
#include "frmDfPb2.h"
#include "frmPlant2.h"
#include "paleta.h"
#include "prueba.h"
#include "rejilla.h"
#include "textos_esperados2.h"

#include <QApplication>

class PruebaEjemplo2 : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registro->registrar(QStringLiteral("frmDfPb2"), [] { return new frmDfPb2; });
        registro->registrar(QStringLiteral("frmPlant2"), [] { return new frmPlant2; });
        for (const char* id : {"FrmPrinc", "frmPrDn2I", "frmTotal", "frmPrDnM1", "frmPrDnM2"})
            registro->registrar(QString::fromLatin1(id), [id] { return new Ventana(QString::fromLatin1(id)); });
    }

    // As the menu does: the statement created hidden at start-up, then "Resolver Ejemplo 2".
    frmDfPb2* abrir() {
        registro->hacerInvisible(QStringLiteral("frmDfPb2"));
        registro->mostrar(QStringLiteral("frmDfPb2"));
        return enunciado();
    }
    frmDfPb2* enunciado() const { return qobject_cast<frmDfPb2*>(ventana(QStringLiteral("frmDfPb2"))); }
    frmPlant2* planteamiento() const {
        return qobject_cast<frmPlant2*>(ventana(QStringLiteral("frmPlant2")));
    }
    QWidget* menu() const { return ventana(QStringLiteral("FrmPrinc")); }

    static QWidget* w(const QWidget* v, const QString& nombre) { return buscar(v, nombre); }
    QWidget* e(const char* nombre) const { return w(enunciado(), QString::fromLatin1(nombre)); }
    QWidget* chkSel(int k) const { return w(enunciado(), QStringLiteral("chkSel(%1)").arg(k)); }
    QWidget* p(const char* nombre) const { return w(planteamiento(), QString::fromLatin1(nombre)); }
    Rejilla* rejilla() const { return qobject_cast<Rejilla*>(e("grdDatos")); }
    static Etiqueta* etiqueta(QWidget* c) { return qobject_cast<Etiqueta*>(c); }
    // Shown on its screen (also while the screen itself is hidden).
    static bool ve(const QWidget* c) { return c && !c->isHidden(); }
    // The labels chkSel(k) shown, by number.
    std::vector<int> etiquetasVisibles() const {
        std::vector<int> r;
        for (int k = 0; k <= 25; ++k)
            if (ve(chkSel(k)))
                r.push_back(k);
        return r;
    }

    // Forward on the statement until it stands on `destino` (1 to 5).
    void llegarA(int destino) {
        while (enunciado()->pagina < destino)
            clic(e("cmdAdel"));
        ASSERT_EQ(enunciado()->pagina, destino);
    }
    // The statement walked to its end and on to the formulation, on page 1.
    frmPlant2* abrirPlanteamiento() {
        abrir();
        llegarA(5);
        clic(e("cmdAdel"));
        return planteamiento();
    }

    static QColor fondo(int k) {
        TablaColores f, t;
        Colores(f, t);
        return f[k];
    }
    static QColor letra(int k) {
        TablaColores f, t;
        Colores(f, t);
        return t[k];
    }
};
