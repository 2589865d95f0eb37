/*
 * One class drives the three stage optimisation screens of example 1, laid out and worded from the
 * DatosEtapa of its stage. The constructor builds the diagram, relation panel, explanation panel
 * and answer options, pairs page numbers 0 to 7 with the Pag1A handlers and starts five timers.
 * The lesson begins with a stage-order question that tickTimer asks after the load. It goes on to
 * the objective-function question (pages 1 and 2), the alternatives window (page 3), the
 * variable-limits question (pages 4 and 5), the equation summary (6) and the hand-over to the
 * solution screen (7). inicio rebuilds the texts and hides the notice, marks, messages and
 * options, so the handlers that open a page call it before showing their own parts.
 */
#include "etapa_optimizacion.h"

#include "botones.h"
#include "etiqueta.h"
#include "trazos.h"

using etapas::datosEtapa;

namespace {

// The screen colour behind the diagram, the relation panel and the
// explanation panel, and the window background behind the large message.
const QColor colorPantalla(255, 255, 255);
const QColor colorVentana(255, 255, 255);
const QColor grisBoton(192, 192, 192);  // the toolbar strip, in the button face colour

// Design place of one lblFig1 label; points is 20.25 for the three stage boxes and 9 for the
// stream labels.
struct EtiquetaDiagrama {
    const char* texto;
    double izquierda, arriba, ancho, alto;
    double puntos;
    bool negrita;
    bool caja;  // a stage box: blue numeral in a single border
};

// lblFig1(0) .. lblFig1(13): the three stage boxes and the labels of their streams.
const EtiquetaDiagrama diagrama[14] = {
    {"3", 615, 1350, 495, 495, 20.25, true, true},
    {"W(3)", 615, 600, 495, 255, 9, false, false},
    {"x(F)=.2", 0, 1710, 555, 255, 9, true, false},
    {"x(3)", 1095, 1230, 450, 255, 9, false, false},
    {"y(3)", 900, 1950, 450, 255, 9, false, false},
    {"2", 1575, 1350, 495, 495, 20.25, true, true},
    {"W(2)", 1575, 600, 495, 255, 9, false, false},
    {"x(2)", 2085, 1200, 450, 255, 9, false, false},
    {"y(2)", 1875, 1950, 450, 255, 9, false, false},
    {"1", 2535, 1350, 495, 495, 20.25, true, true},
    {"W(1)", 2535, 600, 495, 255, 9, false, false},
    {"x(1)", 3045, 1200, 450, 255, 9, false, false},
    {"y(1)", 2820, 1950, 450, 255, 9, false, false},
    {"Q", 0, 1230, 555, 255, 9, true, false},
};

// lnFig1(0) .. lnFig1(29): ten arrows of a shaft and two head strokes, (X1, Y1, X2, Y2).
const double trazos[30][4] = {
    {510, 1485, 610, 1585},   {120, 1590, 620, 1590},   {510, 1690, 610, 1590},
    {750, 1245, 850, 1345},   {855, 855, 855, 1355},    {955, 1245, 855, 1345},
    {840, 1830, 840, 2330},   {735, 2235, 835, 2335},   {940, 2235, 840, 2335},
    {1095, 1575, 1595, 1575}, {1500, 1470, 1600, 1570}, {1500, 1675, 1600, 1575},
    {1815, 855, 1815, 1355},  {1710, 1245, 1810, 1345}, {1915, 1245, 1815, 1345},
    {1800, 1830, 1800, 2330}, {1695, 2235, 1795, 2335}, {1900, 2235, 1800, 2335},
    {2055, 1575, 2555, 1575}, {2460, 1470, 2560, 1570}, {2460, 1675, 2560, 1575},
    {2775, 855, 2775, 1355},  {2670, 1245, 2770, 1345}, {2875, 1245, 2775, 1345},
    {2760, 1830, 2760, 2330}, {2655, 2235, 2755, 2335}, {2860, 2235, 2760, 2335},
    {3015, 1575, 3515, 1575}, {3420, 1470, 3520, 1570}, {3420, 1660, 3520, 1560},
};

// Forward note shared by the load, reinicio and the limits question.
const QString notaAdelante =
    QStringLiteral("NOTA: Hacer click en [Adelante], o click derecho sobre la pantalla.");

DisenoPantalla diseno() {
    DisenoPantalla d;
    d.sangria = 3;
    d.encabezadoCorrecto = encabezados::etapaAviso;
    d.puntoPregunta = QPointF(3800, 3400);
    return d;
}

}  // namespace

// d_ refers into datosEtapa's static table, so the record outlives the screen. A stage outside 1
// to 3 already throws in the Pantalla initialiser, which asks for the name first.
EtapaOptimizacion::EtapaOptimizacion(int etapa)
    : Pantalla(datosEtapa(etapa).nombre, diseno()), d_(datosEtapa(etapa)) {
    setWindowTitle(d_.titulo);
    ponerColorFondo(colorPantalla);
    frmHerr->ponerColorFondo(grisBoton);
    crearControles();
    // Page k is paired with Pag1A_k. Each handler leaves in pagina the page that comes next;
    // Pag1A_0, for instance, sets 1 so that the next step judges the function answer.
    declararPaginas<EtapaOptimizacion>({
        {0, &EtapaOptimizacion::Pag1A_0},
        {1, &EtapaOptimizacion::Pag1A_1},
        {2, &EtapaOptimizacion::Pag1A_2},
        {3, &EtapaOptimizacion::Pag1A_3},
        {4, &EtapaOptimizacion::Pag1A_4},
        {5, &EtapaOptimizacion::Pag1A_5},
        {6, &EtapaOptimizacion::Pag1A_6},
        {7, &EtapaOptimizacion::Pag1A_7},
    });

    // All five tick from the moment the screen exists, shown or not.
    crearTemporizador(QStringLiteral("tmrEts"), 500, [this] { tareaParpadeoApagar(); });
    crearTemporizador(QStringLiteral("tmr3"), 2000, [this] { tareaAviso1(); });
    // The period comes from the stage: 1500 ms on stage 1 and 500 ms on stages 2 and 3. Each tick
    // runs the marks task and then turns the blink on.
    crearTemporizador(QStringLiteral("tmrTrue"), d_.intervaloTrue, [this] {
        tareaMarcas();
        tareaParpadeoEncender();
    });
    crearTemporizador(QStringLiteral("tmrTimer"), 1500, [this] { tickTimer(); });
    crearTemporizador(QStringLiteral("timerPag"), 30000, [this] { tareaAviso2(); });
}

void EtapaOptimizacion::crearControles() {
    crearDiagrama();

    // One label per entry, in list order, so lblRel_[i] is lblRel(i): eight on stage 1 and nine on
    // stages 2 and 3. A transparent entry gives a label that is not opaque.
    for (std::size_t i = 0; i < d_.relaciones.size(); ++i) {
        const auto& r = d_.relaciones[i];
        auto* l = new Etiqueta(this, nombreDe("lblRel", int(i)));
        l->colocar(r.caja.izquierda, r.caja.arriba, r.caja.ancho, r.caja.alto);
        l->fuente(r.puntos, r.negrita);
        l->ponerColorTexto(r.color);
        l->ponerColorFondo(colorPantalla);
        l->ponerOpaca(!r.transparente);
        lblRel_.push_back(l);
    }

    // The red frame stands 100 twips outside lblExp on every side. The label's corner is 3600 +
    // 100 = 3700 and 840 + 100 = 940, and its size is 5800 - 200 = 5600 by 1750 - 200 = 1550.
    shpMca_ = new Figura(this, QStringLiteral("shpMca"));
    shpMca_->colocar(3600, 840, 5800, 1750);
    shpMca_->ponerBorde(3, QColor(255, 0, 0));
    shpMca_->hide();

    lblExp_ = new Etiqueta(this, QStringLiteral("lblExp"));
    lblExp_->colocar(3700, 940, 5600, 1550);
    lblExp_->fuente(9);
    lblExp_->ponerBorde(true);
    lblExp_->ponerColorFondo(colorPantalla);
    lblExp_->ponerOpaca(true);
    // Registers the label and its frame as one panel; every ponerAspecto call below is given the
    // two together.
    agregarPanel(lblExp_, shpMca_);

    lblMsg_ = new Etiqueta(this, QStringLiteral("lblMsg"));
    lblMsg_->colocar(d_.mensaje.izquierda, d_.mensaje.arriba, d_.mensaje.ancho, d_.mensaje.alto);
    // Created italic; Pag1A_6 turns italic off before writing the equation summary.
    lblMsg_->fuente(d_.puntosMensaje, false, true);
    lblMsg_->ponerAlineacion(Qt::AlignHCenter);
    lblMsg_->ponerColorTexto(QColor(128, 0, 128));
    lblMsg_->ponerColorFondo(colorVentana);
    lblMsg_->ponerOpaca(true);

    lblEtapa_ = new Etiqueta(this, QStringLiteral("lblEtapa"));
    lblEtapa_->colocar(5160, 575, 2700, 255);
    lblEtapa_->fuente(9.75, true);
    lblEtapa_->ponerBorde(true);
    lblEtapa_->ponerAlineacion(Qt::AlignHCenter);
    lblEtapa_->ponerColorTexto(QColor(192, 255, 255));
    lblEtapa_->ponerColorFondo(QColor(128, 0, 128));
    lblEtapa_->ponerOpaca(true);

    // Stage 1 takes its own notice layout, and stages 2 and 3 share another.
    crearAviso(d_.etapa == 1 ? avisos::Etapa1 : avisos::Etapa23);
    crearMarcas(marcas::Etapa);

    for (int k = 1; k <= 5; ++k) {
        auto* o = new Opcion(this, nombreDe("optFun", k), d_.opcionesFun[k - 1]);
        // Options stand 360 twips apart from arribaFun, so on stage 1 they are at 4560, 4920,
        // 5280, 5640 and 6000. All stay hidden until their question page shows them.
        o->colocar(d_.izquierdaFun, d_.arribaFun + 360 * (k - 1), d_.anchosFun[k - 1], 495);
        o->fuente(9.75);
        o->ponerOpaca(true);
        o->hide();
        optFun_.push_back(o);
    }
    for (int k = 1; k <= 4; ++k) {
        auto* o = new Opcion(this, nombreDe("optLim", k), d_.opcionesLim[k - 1]);
        o->colocar(d_.izquierdaLim, d_.arribaLim + 360 * (k - 1), d_.anchosLim[k - 1], 495);
        o->fuente(11.25, true);
        o->ponerOpaca(true);
        o->hide();
        optLim_.push_back(o);
    }
}

void EtapaOptimizacion::crearDiagrama() {
    // Labels and strokes rise by the same amount, 120 twips on stage 3 and none elsewhere, so the
    // arrows still meet their boxes.
    const double subida = d_.subidaDiagrama;
    for (int i = 0; i < 14; ++i) {
        const auto& e = diagrama[i];
        auto* l = new Etiqueta(this, nombreDe("lblFig1", i), QString::fromUtf8(e.texto));
        l->colocar(e.izquierda, e.arriba - subida, e.ancho, e.alto);
        l->fuente(e.puntos, e.negrita);
        l->ponerAlineacion(Qt::AlignHCenter);
        // Single words: one a shade wider than its label at the display's font
        // runs on, centred, rather than leaving its last letters on a hidden line.
        l->setWordWrap(false);
        l->ponerColorTexto(e.caja ? QColor(0, 0, 255) : QColor(0, 0, 128));
        l->ponerColorFondo(colorPantalla);
        l->ponerOpaca(true);
        l->ponerBorde(e.caja);
        lblFig1_[i] = l;
    }
    cajaEtapa = lblFig1_[d_.caja];
    for (int i = 0; i < 30; ++i) {
        const auto* t = trazos[i];
        auto* l = new Linea(this, nombreDe("lnFig1", i), t[0], t[1] - subida, t[2], t[3] - subida);
        l->ponerColor(QColor(128, 0, 128));
        lnFig1_[i] = l;
    }
}

// ---------------------------------------------------------------- life cycle

void EtapaOptimizacion::alCargar() {
    // inicio shows lblEtapa, so the hide below keeps the stage heading off on the first load;
    // reinicio shows it later.
    inicio();
    tamaño();
    pagina = 0;
    ocultarPantalla(QStringLiteral("frmDfPb1"));
    lblEtapa_->hide();
    lblEtapa_->ponerTexto(d_.encabezado);
    lblExp_->show();
    ponerAspecto({lblExp_, shpMca_}, Aspecto::Respuesta);
    if (d_.notaAlCargar)
        lblExp_->ponerTexto(QStringLiteral("Se Aplica el Principio de Optimización de Bellman.") +
                            lineaVacia + notaAdelante);
    if (d_.mensajeAlCargar) {
        lblMsg_->show();
        lblMsg_->ponerTexto(saltoLinea + textoPrincipio);
    }
    // 7 arms tickTimer to ask the stage-order question once this screen can take it.
    estadoMarca = 7;
}

void EtapaOptimizacion::reinicio() {
    inicio();
    pagina = 0;
    ocultarPantalla(QStringLiteral("frmDfPb1"));
    lblEtapa_->show();
    lblEtapa_->ponerTexto(d_.encabezado);
    lblExp_->show();
    ponerAspecto({lblExp_, shpMca_}, Aspecto::Respuesta);
    // On stage 2, Forward from page 0 runs Pag1A_0 and lands on the function question. Stages 1
    // and 3 show the principle note and message again instead.
    if (d_.reinicioAdelante) {
        pulsarAdelante();
    } else {
        lblExp_->ponerTexto(QStringLiteral("Se Aplica el Principio de Optimización de Bellman. ") +
                            lineaVacia + notaAdelante);
        lblMsg_->show();
        lblMsg_->ponerTexto(saltoLinea + textoPrincipio);
    }
    colorearCaja();
}

void EtapaOptimizacion::inicio() {
    Colores();
    Pantalla::inicio();  // text pieces; toolbar shown
    // Built after Pantalla::inicio, so the stage texts take the pieces it has just made.
    const etapas::Piezas piezas{saltoLinea, lineaVacia, sangria};
    encabezadoRespuesta = encabezados::etapaExplicacion;
    textoPrincipio = d_.principio(piezas);
    resumenEtapa = d_.resumen(piezas);
    // On stage 1 this reads "Se prueban valores de x(1), fijando el valor de x(2); que van desde
    // 0.0 a 0.2 en intervalos de 0.01.", then a break and the selection sentence ending in
    // planFin.
    planBusqueda = d_.planInicio + QStringLiteral("a 0.2 en intervalos de 0.01.") + saltoLinea +
                   QStringLiteral("Posteriormente se analizan los resultados y se selecciona aquel ") +
                   d_.planFin;

    lblEtapa_->show();
    lblExp_->show();
    ocultarAviso();
    ocultarMarcas();
    shpMca_->hide();
    lblMsg_->hide();

    // Every option is hidden and repainted in pair 19 here; each question page then shows the
    // group it asks about.
    for (Opcion* o : optFun_) {
        o->hide();
        o->ponerColorFondo(paletaFondo[19]);
        o->ponerColorTexto(paletaTexto[19]);
    }
    for (Opcion* o : optLim_) {
        o->hide();
        o->ponerColorFondo(paletaFondo[19]);
        o->ponerColorTexto(paletaFondo[10]);
    }
    for (Linea* l : lnFig1_)
        l->show();

    // Relation texts common to all stages; crearControles gives them their per-stage places, sizes
    // and colours.
    const QString rel[8] = {
        QStringLiteral("Parámetros") + saltoLinea + QStringLiteral("  L = 0.05"),
        QStringLiteral("Balances de Materia"),
        QStringLiteral("Total:     Q(entra)=Qsale=Q"),
        QStringLiteral("Soluto:    Qx(i+1) = Qx(i)+W(i)y(i)"),
        QStringLiteral("Relación de Equilibrio:") + saltoLinea +
            QStringLiteral("         y(i)=606.8x(i)^4+199.3x(i)^3+") + saltoLinea +
            QStringLiteral("              10.2x(i)^2+2.1x(i)-.002"),
        QStringLiteral("Variables:") + saltoLinea + QStringLiteral("Q = 1,000lb/h") + saltoLinea +
            QStringLiteral("W(i)    x(i+1)") + saltoLinea + QStringLiteral("x(i)     y(i)"),
        QStringLiteral("Solvente:  W(i,entra)=W(i,sale)"),
        QStringLiteral("Función Objetivo Global:") + saltoLinea +
            QStringLiteral("    max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]}"),
    };
    for (int k = 0; k < 8; ++k) {
        lblRel_[k]->show();
        lblRel_[k]->ponerTexto(rel[k]);
    }
    // lblRel_[8] exists only where relaciones has nine entries, stages 2 and 3, which are also the
    // only stages that set relacion8.
    if (d_.relacion8)
        lblRel_[8]->ponerTexto(d_.relacion8(piezas));
}

// ------------------------------------------------------------------ toolbar

void EtapaOptimizacion::atras() {
    ocultarAviso();
    // Back: page 0 leaves for d_.anterior, page 1 resets to the start, pages 2 to 4 reopen the
    // function question and pages 5 to 7 reopen the limits question.
    if (pagina == 0) {
        hacerVisiblePantalla(d_.anterior);
        if (d_.etapa != 1)  // the first stage keeps its page when it steps back
            reinicio();
        ocultarPantalla();
    } else if (pagina == 1) {
        reinicio();
    } else if (pagina <= 4) {
        Pag1A_0();
    } else {
        Pag1A_3();
    }
}

void EtapaOptimizacion::salida() {
    // Hands preguntarSalida the exit question and three steps in order: show FrmPrinc, reset this
    // screen, then hide it.
    preguntarSalida(salidas::problema1,
                    {pasoHacerVisible(QStringLiteral("FrmPrinc")), pasoReinicio(), pasoOcultar()});
}

void EtapaOptimizacion::correccion() {
    // Page 3 is set only here. The alternatives window frmRes_1 to frmRes_3 opens and this screen
    // is minimised; that window's Exit brings this screen back maximised, and Forward then opens
    // the limits question.
    pagina = 3;
    hacerVisiblePantalla(d_.alternativas);
    minimizarPantalla();
}

// Hands over to the stage's solution screen, frmEt1B to frmEt3B.
void EtapaOptimizacion::Pag1A_7() { pasarA(d_.solucion); }

// --------------------------------------------------------- the stage diagram

void EtapaOptimizacion::resaltarEtapa() {
    // The own box is coloured first, then each stream label takes its pair; on stage 1, W(1) takes
    // pair 4, x(2) pair 5, x(1) pair 15 and y(1) pair 7.
    colorearCaja();
    for (const auto& r : d_.resalte) {
        lblFig1_[r.etiqueta]->ponerColorFondo(paletaFondo[r.par]);
        lblFig1_[r.etiqueta]->ponerColorTexto(paletaTexto[r.par]);
    }
}

// ------------------------------------------------------ stage-order question

void EtapaOptimizacion::tickTimer() {
    // Any estadoMarca other than 7 makes the tick run the aspects task instead.
    if (estadoMarca != 7) {
        tareaAspectos();
        return;
    }
    // The question waits until its own screen is the one in view, with no box over it.
    if (!puedePreguntar())
        return;
    estadoMarca = 0;  // ticks that come while its box is open do not ask again
    preguntarOrden();
}

void EtapaOptimizacion::preguntarOrden() {
    const auto preguntar = [this] {
        // The typed answer is kept in respuestaEscrita_ and checked by esRespuesta against the
        // stage number.
        respuestaEscrita_ = preguntarTexto(d_.preguntaOrden, QStringLiteral("Pregunta"));
        return esRespuesta(respuestaEscrita_, d_.etapa);
    };
    // On frmEtapa2 a settled question moves on to the objective-function
    // question, but only from the page on which it was due; the notice and the
    // mark it has just shown stay on view over that page until their timers.
    const auto seguir = [this] {
        if (!d_.adelanteTrasOrden || pagina != 0)
            return;
        // Pag1A_0 runs inicio, which hides the notice and the marks. The notice text is therefore
        // kept here, and it and the mark are shown again afterwards.
        const QString aviso = lblExc->texto();
        pulsarAdelante();
        if (estadoAviso != 0) {
            lblExc->ponerTexto(aviso);
            lblExc->show();
        }
        if (estadoMarca == 1)
            lblTrue->show();
        else if (estadoMarca == 2)
            lblFalse->show();
    };

    const QString correcto = saltoLinea + encabezadoCorrecto;
    if (preguntar()) {
        mostrarAviso(correcto, 1);
        mostrarTick();
        resaltarEtapa();
        seguir();
        iniciarParpadeo();
        return;
    }
    // First wrong answer: a notice and one cross, then the question is asked once more.
    mostrarAviso(saltoLinea + avisosComunes::vuelvePunto, 1);
    mostrarCruz(1);
    // A right second answer gets the tick and the highlight but starts no blinking.
    if (preguntar()) {
        mostrarAviso(correcto, 1);
        mostrarTick();
        resaltarEtapa();
    } else {
        // Second wrong answer: lblExc states the right stage and blinks, and stages 2 and 3 also
        // highlight the stage.
        lblExc->show();
        estadoAviso = 2;
        iniciarParpadeo();
        if (d_.resalteTrasDosErrores)
            resaltarEtapa();
        lblExc->ponerTexto(d_.respuestaOrden);
        mostrarCruz(1);
    }
    seguir();
}

// ---------------------------------------------- objective-function question

int EtapaOptimizacion::elegida(const std::vector<Opcion*>& opciones) {
    // Returns the 1-based place of the first checked option, or 0 when none is checked. No right
    // answer is 0, so an empty pick is judged wrong.
    for (std::size_t k = 0; k < opciones.size(); ++k)
        if (opciones[k]->isChecked())
            return int(k) + 1;
    return 0;
}

void EtapaOptimizacion::Pag1A_0() {
    inicio();
    colorearCaja();
    for (Opcion* o : optFun_) {
        o->show();
        o->desmarcar();
    }
    lblExp_->show();
    ponerAspecto({lblExp_, shpMca_}, Aspecto::Pregunta);
    lblExp_->ponerTexto(d_.preguntaFuncion + lineaVacia +
                        QStringLiteral("NOTA: Para continuar hacer click en [Adelante], o click "
                                       "derecho sobre la pantalla."));
    pagina = 1;
}

void EtapaOptimizacion::Pag1A_1() { juzgarFuncion(false); }
void EtapaOptimizacion::Pag1A_2() { juzgarFuncion(true); }

// segundo marks the second try. In every case the options are repainted in pair 20 and unchecked.
// A first wrong pick then stops on page 2 for another try; a right pick or any second try checks
// the right option in pair 13 and opens the alternatives window.
void EtapaOptimizacion::juzgarFuncion(bool segundo) {
    const bool bien = elegida(optFun_) == d_.funCorrecta;
    if (bien) {
        mostrarAviso(saltoLinea + encabezadoCorrecto, estadoAviso);
        mostrarTick();
        lblExp_->show();
        ponerAspecto({lblExp_, shpMca_}, Aspecto::Respuesta);
        // After a second try, the note follows a single break instead of a blank line.
        lblExp_->ponerTexto(
            encabezadoRespuesta + saltoLinea +
            QStringLiteral("Debido al objetivo global de este problema, para la Etapa 1 se debe "
                           "buscar la máxima ganancia, recordando que:") +
            saltoLinea +
            QStringLiteral("{Ganancia = (Valor del Producto) - (Costos de Producción)}") +
            (segundo ? saltoLinea : lineaVacia) +
            QStringLiteral("NOTA: Para continuar hacer click en [Adelante], o click derecho sobre "
                           "la pantalla para continuar."));
    } else {
        mostrarAviso(saltoLinea + (segundo ? avisosComunes::error : avisosComunes::loSiento), 1);
        mostrarCruz(2);  // a wrong pick beeps twice
    }
    for (Opcion* o : optFun_) {
        o->ponerColorFondo(paletaFondo[20]);
        o->ponerColorTexto(paletaTexto[20]);
        o->desmarcar();
    }
    if (!bien && !segundo) {
        pagina = 2;
        return;
    }
    Opcion* correcta = optFun_[d_.funCorrecta - 1];
    correcta->ponerColorFondo(paletaFondo[13]);
    correcta->ponerColorTexto(paletaTexto[13]);
    correcta->setChecked(true);
    correccion();
}

// -------------------------------------------------- variable-limits question

void EtapaOptimizacion::Pag1A_3() {
    inicio();
    colorearCaja();
    for (Opcion* o : optLim_) {
        o->show();
        o->desmarcar();
        o->setEnabled(true);
    }
    ponerAspecto({lblExp_, shpMca_}, Aspecto::Pregunta);
    lblExp_->ponerTexto(d_.primeraLineaLimites + saltoLinea +
                        QStringLiteral("Elige los límites posibles de la variable de acuerdo con "
                                       "los datos dados.") +
                        lineaVacia + notaAdelante);
    pagina = 4;
}

void EtapaOptimizacion::Pag1A_4() { juzgarLimites(false); }
void EtapaOptimizacion::Pag1A_5() { juzgarLimites(true); }

void EtapaOptimizacion::juzgarLimites(bool segundo) {
    const QString recuerda = QStringLiteral(
        "0.0 es la fracción mínima del componente. Recuerda que la etapa anterior tiene una "
        "mayor concentración que la siguiente.");
    // On stage 1, option 2 is right and gets the reminder. Option 1 is partial: it still earns the
    // tick, with the text on why the next option is better. Option 3 on a first try gets a cross
    // and page 5.
    const int eleccion = elegida(optLim_);
    const bool bien = eleccion == d_.limCorrecta;
    const bool parcial = eleccion == d_.limParcial;
    QString explicacion;
    if (bien || parcial) {
        mostrarAviso(saltoLinea + encabezadoCorrecto, estadoAviso);
        mostrarTick();
        lblExp_->show();
        ponerAspecto({lblExp_, shpMca_}, Aspecto::Respuesta);
        explicacion =
            encabezadoRespuesta + saltoLinea +
            (bien ? recuerda
                  : QStringLiteral(
                        "La alimentación es de 0.2 y es el valor máximo de la concentración, y el "
                        "mínimo 0.0. Pero la siguiente opción es mejor, ya que 0.0 es la fracción "
                        "mínima del componente. Y se cumple la restricción: la etapa anterior debe "
                        "tener mayor concentración que la siguiente."));
        // Only a right first try highlights, and only where resalteLimites is set, which is stages
        // 1 and 2.
        if (bien && !segundo && d_.resalteLimites)
            resaltarEtapa();
    } else {
        mostrarAviso(saltoLinea + (segundo ? avisosComunes::error : avisosComunes::loSiento), 1);
        mostrarCruz(2);  // a wrong pick beeps twice
        if (!segundo) {
            for (Opcion* o : optLim_)
                o->desmarcar();
            pagina = 5;
            return;
        }
        // A second wrong pick is still shown the right option below, explained by the reminder
        // alone.
        ponerAspecto({lblExp_, shpMca_}, Aspecto::Resumen);
        explicacion = recuerda;
    }
    Opcion* correcta = optLim_[d_.limCorrecta - 1];
    correcta->setChecked(true);  // clears the three others: one option group
    correcta->ponerColorFondo(paletaFondo[15]);
    correcta->ponerColorTexto(paletaTexto[15]);
    // After a second try this sentence is added, whatever was picked.
    if (segundo)
        explicacion += saltoLinea +
                       QStringLiteral("Los límites para la variable a optimizar son los seleccionados.");
    lblExp_->ponerTexto(explicacion + saltoLinea +
                        QStringLiteral("NOTA: Hacer click en [Adelante] o click derecho para continuar."));
    // Every path that does not stop on page 5 ends on page 6, the summary.
    pagina = 6;
}

// ------------------------------------------------------- equation summary

void EtapaOptimizacion::Pag1A_6() {
    // Summary page: lblExc heads it, lblExp holds the search plan and lblMsg the stage's
    // equations.
    inicio();
    colorearCaja();
    lblExc->show();
    lblExc->ponerTexto(saltoLinea + QStringLiteral("RESUMEN DE ECUACIONES"));
    ponerAspecto({lblExp_, shpMca_}, Aspecto::Resumen);
    lblExp_->ponerTexto(planBusqueda + lineaVacia +
                        QStringLiteral("NOTA:Hacer click en [Adelante] para continuar o click "
                                       "derecho sobre la pantalla."));
    lblMsg_->show();
    lblMsg_->ponerCursiva(false);
    // Where the layout scaling holds a scaled font size for lblMsg, that size is applied before
    // the summary is written.
    if (const Escalado::Fila* fila = escalado() ? escalado()->fila(lblMsg_) : nullptr;
        fila && fila->escalada.fuente)
        lblMsg_->ponerPuntos(*fila->escalada.fuente);
    lblMsg_->ponerTexto(resumenEtapa);
    pagina = 7;
}
