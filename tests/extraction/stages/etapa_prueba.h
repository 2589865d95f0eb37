#pragma once
// Fixture of the stage optimisation screens: the three screens and plain
// stand-ins for the screens they lead to (statement, solution screens,
// alternatives windows, menu).
#include "etapa_optimizacion.h"
#include "plataforma.h"
#include "prueba.h"

#include <QAbstractButton>
#include <QApplication>

class PruebaEtapas : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrar();
    }
    void registrar() override {
        registro->registrar("frmEtapa1", [] { return new frmEtapa1; });
        registro->registrar("frmEtapa2", [] { return new frmEtapa2; });
        registro->registrar("frmEtapa3", [] { return new frmEtapa3; });
        for (const char* id : {"FrmPrinc", "frmDfPb1", "frmEt1B", "frmEt2B", "frmEt3B", "frmRes_1",
                               "frmRes_2", "frmRes_3"})
            registro->registrar(id, [id] { return new Ventana(QString::fromLatin1(id)); });
    }
    // A fresh screen brought to page p the shortest way: page 0 with its
    // stage-order question still pending; from page 1 on it is answered right;
    // page 2 and 5 after a first try with nothing picked.
    EtapaOptimizacion* llevarA(int etapa, int p) {
        auto* w = abrir(etapa);
        if (p == 0)
            return w;
        responderOrden(w, QString::number(etapa));
        if (w->pagina == 0)
            adelante(w);
        if (p == 2)
            adelante(w);
        if (p <= 2)
            return w;
        hastaPagina3(w);
        if (p >= 4)
            adelante(w);
        if (p == 5)
            adelante(w);
        if (p >= 6) {
            elegir(w, QStringLiteral("optLim(%1)").arg(limCorrecta[etapa - 1]));
            adelante(w);
        }
        if (p == 7)
            adelante(w);
        EXPECT_EQ(w->pagina, p);
        return w;
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        PruebaVentanas::TearDown();
    }

    // The right options of each stage, and the partly right limits.
    static constexpr int funCorrecta[3] = {2, 4, 5};
    static constexpr int limCorrecta[3] = {2, 3, 1};
    static constexpr int limParcial[3] = {1, 1, 2};
    static int etapaDe(QWidget* w) { return w->objectName().right(1).toInt(); }

    static QString id(int etapa) { return QStringLiteral("frmEtapa%1").arg(etapa); }

    // Shows the stage screen as the screen before it does.
    EtapaOptimizacion* abrir(int etapa) {
        registro->mostrar(id(etapa));
        return static_cast<EtapaOptimizacion*>(ventana(id(etapa)));
    }
    // Answers the stage-order question at the panel timer's first tick.
    void responderOrden(QWidget* w, const QString& respuesta) {
        dialogos.escribir(respuesta);
        disparar(w, "tmrTimer");
    }
    // Opened and its stage-order question answered right.
    EtapaOptimizacion* abrirRespondida(int etapa) {
        auto* w = abrir(etapa);
        responderOrden(w, QString::number(etapa));
        return w;
    }


    void adelante(QWidget* w) { clic(en(w, "cmdAdel")); }
    void atras(QWidget* w) { clic(en(w, "cmdatr")); }
    // Picks an option with the mouse, on its round indicator.
    void elegir(QWidget* w, const QString& opcion) {
        QWidget* o = en(w, opcion);
        presionar(o, Qt::LeftButton, QPoint(6, o->height() / 2));
        EXPECT_TRUE(static_cast<QAbstractButton*>(o)->isChecked()) << opcion.toStdString();
    }
    static bool marcada(QWidget* w, const QString& opcion) {
        return static_cast<QAbstractButton*>(en(w, opcion))->isChecked();
    }
    static QColor fondo(QWidget* w, const QString& nombre) { return controlDe(w, nombre)->colorFondo(); }
    static QColor tinta(QWidget* w, const QString& nombre) { return controlDe(w, nombre)->colorTexto(); }

    // The alternatives window's Exit: hides it, shows the stage screen maximised again.
    void volverDeAlternativas(int etapa) {
        registro->ocultar(QStringLiteral("frmRes_%1").arg(etapa));
        registro->hacerVisible(id(etapa));
        registro->maximizar(id(etapa));
    }
    // From a fresh screen with its stage-order question answered to page 3:
    // the objective function settled right, back from the alternatives window.
    void hastaPagina3(EtapaOptimizacion* w) {
        const int n = etapaDe(w);
        if (w->pagina == 0)
            adelante(w);
        elegir(w, QStringLiteral("optFun(%1)").arg(funCorrecta[n - 1]));
        adelante(w);
        volverDeAlternativas(n);
    }
};

// The text pieces as the screens join them.
inline const QString SL = QStringLiteral("\r\n");
inline const QString LV = QStringLiteral("\r\n \r\n");
