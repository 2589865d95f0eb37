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
#include <vector>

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
    void registrar() override {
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

    // ---- A student who picks right ------------------------------------------------

    using Partes = esperados::Partes;
    static Partes partes(int s) { return esperados::partes(s); }
    // The sequence cell of a mixture's sub-optimum (1 ABC .. 5 BCDE) at pressure 1..5.
    static int celdaMezcla(int presion, int mezcla) { return esperados::celdas[presion - 1].mezcla(mezcla); }
    void derecho(QWidget* w, const QString& donde = QStringLiteral("lblPrueba")) {
        presionar(en(w, donde), Qt::RightButton);
    }
    void atras(frmPrDn2I* w) { clic(w->cmdatr); }
    // How the student presses Forward, [Sumar] and [Ok].
    enum class Pulsar { Botones, Derecho };
    void adelante(frmPrDn2I* w, Pulsar modo) {
        if (modo == Pulsar::Derecho)
            derecho(w);
        else
            clic(w->cmdAdel);
    }
    // [Sumar] and [Ok] show when the blinking of their step starts.
    void mostrarConElParpadeo(frmPrDn2I* w, QWidget* boton) {
        for (int i = 0; i < 3 && !visible(boton); ++i) {
            disparar(w, "tmrTimer");
            if (!visible(boton))
                disparar(w, "tmr3");
        }
    }
    void sumar(frmPrDn2I* w, Pulsar modo) {
        if (modo == Pulsar::Derecho)
            return derecho(w);
        mostrarConElParpadeo(w, w->cmdSuma);
        clic(w->cmdSuma);
    }
    void ok(frmPrDn2I* w, Pulsar modo) {
        if (modo == Pulsar::Derecho)
            return derecho(w);
        mostrarConElParpadeo(w, w->cmdOK);
        clic(w->cmdOK);
    }
    // What the student does next on the step under way, picking right.
    void pasoCorrecto(frmPrDn2I* w, int presion, Pulsar modo = Pulsar::Derecho) {
        const double p = w->pagina;
        const esperados::Celdas& c = esperados::celdas[presion - 1];
        if (p == 1) {
            for (int i = 1; i <= 4; ++i)
                clic(en(w, cte(i)));
            ok(w, modo);
        } else if (p == 2 || p == 9 || p == 16 || p == 20 || p == 21 || p == 22) {
            adelante(w, modo);
        } else if (p == 8.5) {
            for (int s : {c.abc, c.bcd, c.cde})
                clic(en(w, sec(s)));
            ok(w, modo);
        } else if (p == 15.5) {
            for (int s : {c.abcd, c.bcde})
                clic(en(w, sec(s)));
            ok(w, modo);
        } else if (p == 20.5) {
            clic(en(w, sec(c.optimo)));  // the right pick presses [Ok] itself
        } else if (p == 21.5) {
            for (int n : esperados::trenes[presion - 1].nombres)
                clic(en(w, isep(n)));
            ok(w, modo);
        } else {
            const Partes pt = partes(w->secActual);
            for (int e : pt.costos)
                clic(en(w, cte(e)));
            if (pt.mezcla)
                clic(en(w, sec(celdaMezcla(presion, pt.mezcla))));
            sumar(w, modo);
        }
    }
    // A fresh problem at a pressure, taken by right picks to a page value.
    frmPrDn2I* llevarA(double pagina, int presion = 1) {
        auto* w = problema(presion);
        for (int i = 0; i < 60 && w->pagina != pagina; ++i)
            pasoCorrecto(w, presion);
        EXPECT_EQ(w->pagina, pagina);
        return w;
    }

    // What a step leaves in the state values.
    struct EstadoPaso {
        double pagina, nivel;
        int secActual;
        std::array<int, 4> elementos;
        int colorAcierto, colorSecuencia;  // 0: not checked
        double parpadeo;
        int objetivo;
        bool stop;  // "&Finalizar cálculos en este Nivel de Optimización" in view
    };
    static void comprobarEstado(frmPrDn2I* w, const EstadoPaso& e) {
        EXPECT_EQ(w->pagina, e.pagina);
        EXPECT_EQ(w->nivel, e.nivel);
        EXPECT_EQ(w->secActual, e.secActual);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w->elementos[k], e.elementos[k - 1]) << k;
        if (e.colorAcierto) {
            EXPECT_EQ(w->colorAcierto, e.colorAcierto);
            EXPECT_EQ(w->colorSecuencia, e.colorSecuencia);
        }
        EXPECT_EQ(w->estadoParpadeo, e.parpadeo);
        EXPECT_EQ(w->nivelObjetivo, e.objetivo);
        EXPECT_EQ(visible(buscar(w, QStringLiteral("cmdStop"))), e.stop);
    }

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
