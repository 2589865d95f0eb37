/*
 * Builds a test screen on Pantalla: a statement, a cell, a check box and two labels each framed by
 * a bordered figure. Eight page handlers are registered by number; each one appends its name to
 * corridas and sets pagina to the next page, so a test can read which pages ran. Four named timers
 * are created, and atras and salida choose their steps from pagina.
 */
#include "pantalla_prueba.h"

#include "plataforma.h"

namespace {

// Design values handed to the Pantalla constructor before any member of this screen exists.
DisenoPantalla diseno() {
    DisenoPantalla d;
    d.barra = barras::DfPb1;
    d.escalarPrimero = false;
    d.sangria = 7;
    d.encabezadoCorrecto = encabezados::ejemplo1;
    d.encabezadoErrores = true;
    d.puntoPregunta = QPointF(4320, 4200);
    return d;
}

}  // namespace

PantallaPrueba::PantallaPrueba() : Pantalla(QStringLiteral("frmDfPb1"), diseno()) {
    crearMarcas(marcas::DfPb1);
    crearAviso(avisos::DfPb1);
    lblEnunciado = new Etiqueta(this, QStringLiteral("lblEnunciado"), QStringLiteral("Enunciado"));
    lblEnunciado->colocar(600, 600, 6000, 2400);
    lblCelda = new Etiqueta(this, QStringLiteral("lblCelda"), QStringLiteral("celda"));
    lblCelda->colocar(6800, 600, 1000, 600);
    encimaDePrueba({lblCelda});
    chkVer = new Casilla(this, QStringLiteral("chkVer(0)"), QStringLiteral("x + y = 1"));
    chkVer->colocar(600, 3200, 3000, 300);

    lblExp2 = new Etiqueta(this, QStringLiteral("lblExp2"));
    lblExp2->colocar(4400, 4400, 4800, 1000);
    shpMca2 = new Figura(this, QStringLiteral("shpMca2"));
    shpMca2->colocar(4350, 4350, 4900, 1100);
    shpMca2->ponerBorde(3, Qt::black);
    lblExp = new Etiqueta(this, QStringLiteral("lblExp"));
    lblExp->colocar(600, 5600, 8400, 1000);
    shpMca = new Figura(this, QStringLiteral("shpMca"));
    shpMca->colocar(550, 5550, 8500, 1100);
    shpMca->ponerBorde(3, Qt::black);
    // Each label is paired with its frame, which is 50 twips larger on every side: 4400 against
    // 4350 at the left, 4800 against 4900 in width.
    agregarPanel(lblExp2, shpMca2);
    agregarPanel(lblExp, shpMca);

    declararPaginas<PantallaPrueba>({{0, &PantallaPrueba::Pag_0},
                                     {1, &PantallaPrueba::Pag_1},
                                     {2, &PantallaPrueba::Pag_2},
                                     {3, &PantallaPrueba::Pag_3},
                                     {4, &PantallaPrueba::Pag_4},
                                     {5, &PantallaPrueba::Pag_5},
                                     {6, &PantallaPrueba::Pag_6},
                                     {7, &PantallaPrueba::Pag_7}});

    // Timer names and periods in milliseconds.
    crearTemporizador(QStringLiteral("tmrTrue"), 500, [this] { tareaMarcas(); });
    crearTemporizador(QStringLiteral("tmr3"), 2000, [this] { tareaAviso1(); });
    crearTemporizador(QStringLiteral("timerPag"), 30000, [this] { tareaAviso2(); });
    crearTemporizador(QStringLiteral("tmrTimer"), 1500, [this] {
        // Only while estadoMarca is 7 is the stage question asked; otherwise the aspects task
        // runs.
        if (estadoMarca != 7) {
            tareaAspectos();
            return;
        }
        preguntaOrden_([this] {
            // preguntasOrden counts each time the question is reached; a true answer sets
            // estadoMarca back to 0.
            ++preguntasOrden;
            if (preguntarRespuesta(QStringLiteral("¿Qué Etapa?"), QStringLiteral("Pregunta"), 3))
                estadoMarca = 0;
        });
    });
}

void PantallaPrueba::inicio() {
    // inicios counts calls; the marks, the warning and lblExp2 are hidden after the base start has
    // run.
    ++inicios;
    Colores();
    Pantalla::inicio();
    ocultarMarcas();
    ocultarAviso();
    lblExp2->hide();
}

void PantallaPrueba::primeraPagina() {
    // As on the statement of example 1, the reset leaves the menu hidden.
    plataforma::registro().hacerInvisible(QStringLiteral("FrmPrinc"));
    // Resets the recorded pages, the quiz and the check box, and returns to page 0.
    corridas.clear();
    quiz = QStringLiteral("primero");
    chkVer->setChecked(false);
    pagina = 0;
}

void PantallaPrueba::Pag_0() {
    corridas << QStringLiteral("Pag_0");
    pagina = 1;
}
void PantallaPrueba::Pag_1() {
    corridas << QStringLiteral("Pag_1");
    pagina = 2;
}
void PantallaPrueba::Pag_2() {
    // Clears the first quiz, shows the items of the second and goes straight on.
    corridas << QStringLiteral("Pag_2");
    quiz = QStringLiteral("segundo");
    chkVer->setChecked(false);
    pagina = 3;
    // pagina is already 3 when the forward press is made.
    pulsarAdelante();
}
void PantallaPrueba::Pag_3() {
    corridas << QStringLiteral("Pag_3");
    pagina = 4;
}
void PantallaPrueba::Pag_4() {
    corridas << QStringLiteral("Pag_4");
    pagina = 5;
}
void PantallaPrueba::Pag_5() {
    corridas << QStringLiteral("Pag_5");
    pagina = 6;
}
void PantallaPrueba::Pag_6() {
    corridas << QStringLiteral("Pag_6");
    // lblExp2 stays hidden until page 6; inicio and atras from page 7 hide it again.
    lblExp2->show();
    pagina = 7;
}
void PantallaPrueba::Pag_7() {
    corridas << QStringLiteral("Pag_7");
    // Hands over to frmEtapa1 and hides this screen, leaving pagina unchanged.
    mostrarPantalla(QStringLiteral("frmEtapa1"));
    ocultarPantalla();
}

// Page 0 resets and asks to leave; pages 1 to 4 only reset; 5 and 6 run Pag_2 again; any later
// page also hides lblExp2.
void PantallaPrueba::atras() {
    if (pagina == 0) {
        reinicio();
        salida();
    } else if (pagina <= 4) {
        reinicio();
    } else if (pagina <= 6) {
        Pag_2();
    } else {
        Pag_2();
        lblExp2->hide();
    }
}

void PantallaPrueba::salida() {
    // The steps are listed in this order: reset, show FrmPrinc, hide this screen.
    preguntarSalida(salidas::problema1,
                    {pasoReinicio(), pasoMostrar(QStringLiteral("FrmPrinc")), pasoOcultar()});
}
