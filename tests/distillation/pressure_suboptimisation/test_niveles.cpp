// The suboptimisation screen level by level: what it shows when it is created,
// Forward through every step value to the hand-over, Back at every step value,
// and leaving by Exit, by Back on the first level and by the title bar.
#include "suboptimizacion_prueba.h"

#include <QLabel>

using namespace subopt;

namespace {

class Niveles : public PruebaSubOptimos {
protected:
    // Level n set up and not yet chosen: its grid, heads, title and text.
    void comprobarAbierto(int n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(v->pagina, n - 0.5);
        EXPECT_EQ(v->nivel, n);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(v->aciertosNivel(k), 0);
        EXPECT_EQ(t(QStringLiteral("lblExp")), textoNivel(n));
        EXPECT_EQ(c(QStringLiteral("lblExp"))->colorTexto(), QColor(255, 0, 0));
        EXPECT_TRUE(static_cast<QLabel*>(w(QStringLiteral("lblExp")))->alignment() & Qt::AlignLeft);
        EXPECT_EQ(static_cast<Figura*>(w(QStringLiteral("shpMca")))->colorBorde(), QColor(0, 0, 255));
        EXPECT_FALSE(ve(QStringLiteral("LBLEXC")));

        // The title sits over four columns on levels 1 and 4, over six on levels 2 and 3.
        const bool seis = columnas[n] == 6;
        const QString titulo = n == 1 ? QStringLiteral("Secuencias de 1 Columna")
                                      : QStringLiteral("Secuencias de %1 Columnas").arg(n);
        EXPECT_EQ(t(seis ? elem("lblCol", 0) : celda(1, 0)), titulo);
        EXPECT_TRUE(ve(seis ? elem("lblCol", 0) : celda(1, 0)));
        EXPECT_FALSE(ve(seis ? celda(1, 0) : elem("lblCol", 0)));
        for (int col = 1; col <= 6; ++col) {
            const bool dentro = col <= columnas[n];
            EXPECT_EQ(ve(elem("lblCol", col)), dentro) << col;
            EXPECT_EQ(ve(elem("lblFix", col)), dentro) << col;
            if (dentro) {
                EXPECT_EQ(t(elem("lblCol", col)),
                          QStringLiteral("(%1)").arg(QLatin1String(esperados[primero[n] + col - 1].nombre)));
            }
            for (int fila = 1; fila <= 5; ++fila) {
                const QString n2 = celda(fila, col);
                EXPECT_EQ(ve(n2), dentro) << n2.toStdString();
                if (!dentro)
                    continue;
                EXPECT_EQ(c(n2)->colorFondo(), blanco) << n2.toStdString();
                EXPECT_EQ(c(n2)->colorTexto(), marino) << n2.toStdString();
            }
        }
        for (int i : {0, 7, 8, 9, 10, 11, 12})
            EXPECT_TRUE(ve(elem("lblFix", i))) << i;
        for (int fila = 2; fila <= 5; ++fila)
            EXPECT_FALSE(ve(celda(fila, 0)));
        // The level's rows at the top are blank.
        for (int s = primero[n]; s < primero[n] + columnas[n]; ++s) {
            EXPECT_EQ(t(elem("lblPOp", s - 1)), QStringLiteral(" ")) << s;
            EXPECT_EQ(t(elem("lblICColOp", s - 1)), QStringLiteral(" ")) << s;
        }
    }

    // Level n chosen by the screen: its rows at the top, its cells in its colours, the praise.
    void comprobarElegido(int n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(v->pagina, n);
        EXPECT_EQ(v->nivel, n);
        EXPECT_EQ(v->aciertosNivel(n), columnas[n]);
        comprobarFilas(n);
        for (int col = 1; col <= columnas[n]; ++col)
            for (int fila = 1; fila <= 5; ++fila) {
                const QString nombre = celda(fila, col);
                const bool correcta = fila == filaCorrecta(n, col);
                EXPECT_EQ(c(nombre)->colorFondo(), correcta ? fondoNivel[n] : blanco) << nombre.toStdString();
                EXPECT_EQ(c(nombre)->colorTexto(), correcta ? textoNivel_[n] : marino) << nombre.toStdString();
            }
        EXPECT_TRUE(ve(QStringLiteral("LBLEXC")));
        EXPECT_EQ(t(QStringLiteral("LBLEXC")), completo);
        EXPECT_EQ(t(QStringLiteral("lblExp")), textoCorrecto);
        EXPECT_EQ(c(QStringLiteral("lblExp"))->colorTexto(), QColor(0, 0, 255));
        EXPECT_TRUE(static_cast<QLabel*>(w(QStringLiteral("lblExp")))->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(static_cast<Figura*>(w(QStringLiteral("shpMca")))->colorBorde(), QColor(0, 255, 0));
        EXPECT_FALSE(ve(QStringLiteral("lbltrue")));
        EXPECT_FALSE(ve(QStringLiteral("lblfalse")));
    }

    // The rows of level n at the top hold its sub-optima.
    void comprobarFilas(int n) {
        for (int s = primero[n]; s < primero[n] + columnas[n]; ++s) {
            EXPECT_EQ(t(elem("lblIColOp", s - 1)), QLatin1String(esperados[s].nombre));
            EXPECT_EQ(t(elem("lblPOp", s - 1)), QLatin1String(esperados[s].presion)) << s;
            EXPECT_EQ(t(elem("lblICColOp", s - 1)), QLatin1String(esperados[s].costo)) << s;
        }
    }

    // Forward from a new screen until the step value is p.
    void hasta(double p) {
        while (v->pagina < p)
            adelante();
        ASSERT_EQ(v->pagina, p);
    }
};

TEST_F(Niveles, AlCrearseNivelUnoDesdeSuInicio) {
    EXPECT_EQ(v->windowTitle(), QStringLiteral("ZANVEL 1.0 (Suboptimización a Presión Variable  Ejemplo 2)"));
    EXPECT_TRUE(maximizada(v));
    comprobarAbierto(1);
    EXPECT_EQ(textoNivel(1).count(QStringLiteral("presión.              NOTA:")), 1);  // 14 blanks

    // The level-1 costs at the five pressures, row by row (as the cost table gives them).
    const char* costos[6][4] = {{},
                                {" 61833", " 121603", " 61409", " 363181"},
                                {" 67852", " 111271", " 78534", " 427447"},
                                {" 63659", " 130208", " 79292", " 407887"},
                                {" 71861", " 248757", " 2303684", " 603610"},
                                {" 14582", " 134036", " 106791", " 603456"}};
    for (int fila = 1; fila <= 5; ++fila)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(t(celda(fila, col)), QLatin1String(costos[fila][col - 1]));

    const char* cabeceras[] = {"Presión", "$ Columna", "$ Columna", "$ Columna", "$ Columna", "$ Columna",
                               "$ Columna", "6.8 atm", "8.0 atm", "10.0 atm", "12.0 atm", "15.0 atm"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(t(elem("lblFix", i)), QString::fromUtf8(cabeceras[i]));
    EXPECT_EQ(t(elem("LBLTIT", 0)), QStringLiteral("Valores Subóptimos para cada grupo de Secuencias"));
    for (int b = 1; b <= 4; ++b) {
        EXPECT_TRUE(ve(elem("LBLTIT", b)));
        EXPECT_EQ(t(elem("LBLTIT", b)),
                  b == 1 ? QStringLiteral("Secuencias de 1 Columna") : QStringLiteral("Secuencias de %1 Columnas").arg(b));
        EXPECT_EQ(t(elem("lblIColOp", 19 + b)), QStringLiteral("Columna"));
        EXPECT_EQ(t(elem("lblPOp", 19 + b)), QStringLiteral("Presión"));
        EXPECT_EQ(t(elem("lblICColOp", 19 + b)), QStringLiteral("$Columna"));
    }
    for (int s = 1; s <= 20; ++s) {
        EXPECT_EQ(t(elem("lblIColOp", s - 1)), QLatin1String(esperados[s].nombre));
        EXPECT_EQ(t(elem("lblPOp", s - 1)), QStringLiteral(" "));
        EXPECT_EQ(t(elem("lblICColOp", s - 1)), QStringLiteral(" "));
        EXPECT_TRUE(ve(elem("lblPOp", s - 1)));
    }

    EXPECT_FALSE(ve(QStringLiteral("lbltrue")));
    EXPECT_FALSE(ve(QStringLiteral("lblfalse")));
    for (const char* b : {"cmdatr", "cmdExit", "cmdAdel", "frmHerr"})
        EXPECT_TRUE(ve(QLatin1String(b))) << b;
    for (const char* b : {"cmdTin", "cmdSuma", "cmdOK", "cmdStop", "cmdStop1"}) {
        ASSERT_NE(w(QLatin1String(b)), nullptr) << b;
        EXPECT_FALSE(ve(QLatin1String(b))) << b;
    }
    EXPECT_EQ(t(QStringLiteral("cmdStop1")), QStringLiteral("Ver &Definición del Problema."));
    EXPECT_EQ(temporizador(v, QStringLiteral("tmr3"))->intervalo(), 2000);
    EXPECT_EQ(temporizador(v, QStringLiteral("tmrTrue"))->intervalo(), 500);

    // No right-button action: a right press on a cell or the background changes nothing.
    EXPECT_EQ(w(QStringLiteral("lblPrueba")), nullptr);
    const QStringList antes = estado();
    presionar(w(celda(5, 1)), Qt::RightButton);
    presionarEn(v, QPoint(300, 30), Qt::RightButton);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(dialogos.beeps, 0);
}

TEST_F(Niveles, AdelantePorCadaPasoHastaLaEntrega) {
    EXPECT_EQ(encabezados::PrDnM1.size(), 94);
    for (int n = 1; n <= 4; ++n) {
        comprobarAbierto(n);
        for (int antes = 1; antes < n; ++antes)
            comprobarFilas(antes);
        adelante();  // the screen chooses level n
        comprobarElegido(n);
        for (int antes = 1; antes < n; ++antes)
            comprobarFilas(antes);
        if (n < 4)
            adelante();  // level n + 1 at once, without waiting for the timer
    }
    // Forward at step 4: the variable-pressure screen, and this one reset while hidden.
    adelante();
    EXPECT_TRUE(visible(ventana(variable)));
    EXPECT_TRUE(maximizada(ventana(variable)));
    EXPECT_TRUE(v->isHidden());
    EXPECT_EQ(v->pagina, 0.5);
    EXPECT_EQ(v->nivel, 1);
    EXPECT_EQ(v->aciertosNivel(4), 0);
    for (int s = 1; s <= 20; ++s)
        EXPECT_EQ(t(elem("lblICColOp", s - 1)), QStringLiteral(" ")) << s;
    EXPECT_TRUE(dialogos.preguntas.empty());
    // The timer was never needed and kept its first interval.
    EXPECT_EQ(temporizador(v, QStringLiteral("tmr3"))->intervalo(), 2000);

    registro->mostrar(id);
    comprobarAbierto(1);
}

TEST_F(Niveles, AdelanteTrasElegirUnoMismoEligeDeNuevo) {
    for (int col = 1; col <= 4; ++col)
        elegir(filaCorrecta(1, col), col);
    EXPECT_EQ(v->pagina, 0.5);
    // A wrong row shown coloured would give it away: the choice starts level 1 again first.
    adelante();
    comprobarElegido(1);
}

TEST_F(Niveles, AtrasEnCadaPaso) {
    struct Caso {
        double desde;
        double llega;  // a level under way: n - 0.5
    };
    const Caso casos[] = {{1, 0.5}, {1.5, 0.5}, {2, 1.5}, {2.5, 1.5}, {3, 2.5}, {3.5, 2.5}, {4, 3.5}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.desde);
        v->Forma1();
        hasta(caso.desde);
        // The notice line is on show: the screen's own choice, or the student's picks.
        const int abierto = static_cast<int>(caso.desde + 0.5);
        if (v->pagina != abierto)
            for (int col = 1; col <= columnas[abierto]; ++col)
                elegir(filaCorrecta(abierto, col), col);
        ASSERT_TRUE(ve(QStringLiteral("LBLEXC")));
        atras();
        const int n = static_cast<int>(caso.llega + 0.5);
        comprobarAbierto(n);
        for (int antes = 1; antes < n; ++antes)
            comprobarFilas(antes);
    }
    EXPECT_TRUE(dialogos.preguntas.empty());
    EXPECT_TRUE(visible(v));
}

TEST_F(Niveles, AtrasConElNivelTresAbiertoGuardaSusEleccionesArriba) {
    hasta(2.5);
    elegir(filaCorrecta(3, 1), 1);
    atras();
    comprobarAbierto(2);
    comprobarFilas(1);
    EXPECT_EQ(t(elem("lblPOp", 10)), QStringLiteral(" 15 atm"));
    EXPECT_EQ(t(elem("lblICColOp", 10)), QStringLiteral(" 32816"));
    EXPECT_EQ(t(elem("lblPOp", 11)), QStringLiteral(" "));
}

TEST_F(Niveles, DelCuartoAlTerceroVuelvenSeisColumnas) {
    hasta(3.5);
    comprobarAbierto(4);
    atras();
    comprobarAbierto(3);
}

TEST_F(Niveles, AtrasEnElPrimerNivelReiniciaYPregunta) {
    elegir(5, 1);
    elegir(3, 1);
    ASSERT_TRUE(ve(QStringLiteral("lbltrue")));
    dialogos.no();
    atras();
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 2 a Presión Variable?"));
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    // Answered No: level 1 from its start, the picks gone.
    EXPECT_TRUE(visible(v));
    comprobarAbierto(1);
    EXPECT_EQ(t(elem("lblPOp", 0)), QStringLiteral(" "));
    EXPECT_FALSE(ve(QStringLiteral("lbltrue")));
    EXPECT_FALSE(ve(QStringLiteral("lblfalse")));

    dialogos.si();
    atras();
    EXPECT_TRUE(visible(ventana(constante)));
    EXPECT_TRUE(v->isHidden());
    // The variable-pressure screen was never opened: it is created hidden.
    ASSERT_TRUE(registro->existe(variable));
    EXPECT_TRUE(ventana(variable)->isHidden());
}

TEST_F(Niveles, SalidaConNoNoCambiaNadaConSiVuelveAlProblemaIsobarico) {
    hasta(2);
    ASSERT_TRUE(ve(QStringLiteral("LBLEXC")));
    registro->mostrar(variable);
    registro->mostrar(id);
    const QStringList antes = estado();
    dialogos.no();
    clic(w(QStringLiteral("cmdExit")));
    EXPECT_EQ(estado(), antes);  // the notice line too
    EXPECT_TRUE(visible(v));

    dialogos.si();
    clic(w(QStringLiteral("cmdExit")));
    ASSERT_EQ(dialogos.preguntas.size(), 2u);
    EXPECT_EQ(dialogos.preguntas[1].texto, QStringLiteral("¿Desea salir del Problema No. 2 a Presión Variable?"));
    EXPECT_TRUE(visible(ventana(constante)));
    EXPECT_TRUE(maximizada(ventana(constante)));
    EXPECT_TRUE(ventana(variable)->isHidden());
    EXPECT_TRUE(v->isHidden());
    EXPECT_EQ(v->pagina, 0.5);
    registro->mostrar(id);
    comprobarAbierto(1);
}

TEST_F(Niveles, LaBarraDeTituloActuaComoSalida) {
    hasta(1.5);
    dialogos.no();
    cerrarPorTitulo(v);
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_TRUE(visible(v));
    EXPECT_EQ(v->pagina, 1.5);

    dialogos.si();
    cerrarPorTitulo(v);
    EXPECT_TRUE(v->isHidden());
    EXPECT_TRUE(registro->existe(id));
    EXPECT_TRUE(visible(ventana(constante)));
    EXPECT_EQ(v->pagina, 0.5);
}

TEST_F(Niveles, LaPreguntaAbiertaNoDetieneElTemporizador) {
    // Level 1 complete when the question opens: the timer moves on meanwhile; No keeps it.
    adelante();
    dialogos.mientrasAbierta = [this] { tick3(); };
    dialogos.no();
    clic(w(QStringLiteral("cmdExit")));
    comprobarAbierto(2);
    comprobarFilas(1);
}

}  // namespace
