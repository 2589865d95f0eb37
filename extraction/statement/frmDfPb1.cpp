/*
 * Builds the statement screen of example 1 and runs its page navigation. The constructor places
 * every control from the design tables in twips: toolbar buttons, the statement label, the
 * explanation panels, the error boxes, the quiz check boxes and the flow diagram. It then maps
 * page numbers to the Pag_ methods and creates the timers. alCargar calls inicio to give every
 * control its neutral look, sizes the screen, widens the diagram labels and opens page 0 through
 * paginaInicial. The `pagina` value that each page leaves behind decides where atras goes.
 */
#include "frmDfPb1.h"

#include "botones.h"
#include "diseno_enunciado.h"
#include "tabla_controles.h"

#include <QApplication>
#include <QCheckBox>

using namespace enunciado1;

namespace {

// Name of the menu screen: paginaInicial hides it, and the exit steps of atras and salida show it
// again.
const QString menu = QStringLiteral("FrmPrinc");

// Creates a label at a design box in twips, with the given point size, text colour and optional
// bold.
Etiqueta* etiqueta(Ventana* v, const QString& nombre, const Caja& c, double puntos,
                   const QColor& texto, bool negrita = false) {
    auto* e = new Etiqueta(v, nombre);
    e->colocar(c.izquierda, c.arriba, c.ancho, c.alto);
    e->fuente(puntos, negrita);
    e->ponerColorTexto(texto);
    return e;
}

// Every toolbar button sits on the top row at height 375 and starts hidden.
BotonImagen* botonTexto(Ventana* v, const QString& nombre, const QString& texto, double izquierda,
                        double ancho, double puntos, bool negrita,
                        const QString& familia = QStringLiteral("Times New Roman")) {
    auto* b = new BotonImagen(v, nombre, texto);
    b->colocar(izquierda, 0, ancho, 375);
    b->fuente(puntos, negrita, false, familia);
    b->hide();
    return b;
}

}  // namespace

frmDfPb1::frmDfPb1()
    : Pantalla(QStringLiteral("frmDfPb1"), {
                                               .barra = barras::DfPb1,
                                               .escalarPrimero = false,
                                               .sangria = 7,
                                               .encabezadoCorrecto = encabezados::ejemplo1,
                                               .encabezadoErrores = true,
                                               .puntoPregunta = QPointF(4320, 4200),
                                           }) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0 (Planteamiento Problema 1)"));
    ponerColorFondo(Qt::white);
    crearControles();
    crearCuestionarios();
    crearFigura();
    // The notice and the marks lie above every other label, so that no panel hides them.
    crearAviso(avisos::DfPb1);
    crearMarcas(marcas::DfPb1);

    // Each entry ties a value of `pagina` to the method that shows that page, covering pages 0 to
    // 7.
    declararPaginas<frmDfPb1>({{0, &frmDfPb1::Pag_0},
                               {1, &frmDfPb1::Pag_1},
                               {2, &frmDfPb1::Pag_2},
                               {3, &frmDfPb1::Pag_3},
                               {4, &frmDfPb1::Pag_4},
                               {5, &frmDfPb1::Pag_5},
                               {6, &frmDfPb1::Pag_6},
                               {7, &frmDfPb1::Pag_7}});
    // Each timer runs its task at the given interval. tmr3, tmrTrue and tmrTimer drive the notice,
    // the marks and the panel looks.
    crearTemporizador(QStringLiteral("tmr3"), 2000, [this] { tareaAviso1(); });
    crearTemporizador(QStringLiteral("tmrTrue"), 500, [this] { tareaMarcas(); });
    crearTemporizador(QStringLiteral("tmrTimer"), 1500, [this] { tareaAspectos(); });
    crearTemporizador(QStringLiteral("timerPag"), 30000, [] {});
}

void frmDfPb1::crearControles() {
    cmdSuma = botonTexto(this, QStringLiteral("cmdSuma"), QStringLiteral("&S"), 2520, 465, 9.75,
                         true, QStringLiteral("Symbol"));
    cmdOK = botonTexto(this, QStringLiteral("cmdOK"), QStringLiteral("O&k"), 3120, 465, 8.25, true);
    // Only the Ok button gets a navy background here.
    cmdOK->ponerColorFondo(QColor(0, 0, 128));
    cmdStop = botonTexto(this, QStringLiteral("cmdStop"), QStringLiteral("Etapa &1"), 3840, 930,
                         8.25, false);
    cmdStop1 = botonTexto(this, QStringLiteral("cmdStop1"),
                          QStringLiteral("Ver &Definición del Problema."), 6840, 2415, 8.25, false);

    // Statement text: the tall box on the left, navy on the screen's background.
    lblProb = etiqueta(this, QStringLiteral("lblProb"), {120, 600, 4335, 3975}, 9, QColor(0, 0, 128));

    // Each frame is drawn before the label it surrounds.
    shpMca2 = new Figura(this, QStringLiteral("shpMca2"));
    shpMca2->colocar(4305, 4380, 5145, 2120);
    shpMca2->ponerBorde(3, QColor(128, 0, 128));
    lblExp2 = etiqueta(this, QStringLiteral("lblExp2"), {4395, 4485, 4950, 1920}, 8.25,
                       QColor(0, 0, 128));
    shpMca = new Figura(this, QStringLiteral("shpMca"));
    shpMca->colocar(4500, 4605, 4725, 1700);
    shpMca->ponerBorde(3, QColor(0, 128, 0));
    lblExp = etiqueta(this, QStringLiteral("lblExp"), {4605, 4710, 4530, 1500}, 9,
                      QColor(0, 128, 128));
    lblExp->ponerColorFondo(Qt::white);
    lblExp->ponerOpaca(true);
    lblExp->ponerBorde(true);
    // Each label is kept with its frame so that ponerAspecto can recolour both as one panel;
    // agregarPanel registers the pairs with the screen.
    panelExp2_ = {lblExp2, shpMca2};
    panelExp_ = {lblExp, shpMca};
    agregarPanel(lblExp2, shpMca2);
    agregarPanel(lblExp, shpMca);


    // The first two error boxes are white text on opaque navy with a border. lblError3 has red
    // text and only a border.
    const QColor blanco(255, 255, 255), marino(0, 0, 128);
    lblError = etiqueta(this, QStringLiteral("lblError"), {6795, 440, 2700, 1750}, 8.25, blanco);
    lblError2 = etiqueta(this, QStringLiteral("lblError2"), {6900, 2400, 2600, 1300}, 8.25, blanco);
    for (Etiqueta* e : {lblError, lblError2}) {
        e->ponerColorFondo(marino);
        e->ponerOpaca(true);
        e->ponerBorde(true);
    }
    lblError3 = etiqueta(this, QStringLiteral("lblError3"), {4080, 3375, 5415, 3105}, 9.75,
                         QColor(192, 0, 0));
    lblError3->ponerBorde(true);
    // The explanation panels and all three error boxes start hidden; pages reveal them.
    for (QWidget* w : std::initializer_list<QWidget*>{lblExp, lblExp2, shpMca, shpMca2, lblError,
                                                      lblError2, lblError3})
        w->hide();
}

void frmDfPb1::crearCuestionarios() {
    // Controls are indexed from 1, as the student reads them, while the design tables start at 0,
    // hence `i - 1`: FV[4] takes expresiones[3], "(4) x(F) > x(3) > x(2) > x(1) ".
    for (int i = 1; i <= 12; ++i) {
        const Rotulo& r = expresiones[i - 1];
        auto* c = new Casilla(this, nombreDe("FV", i), QString::fromUtf8(r.texto));
        c->colocar(r.caja.izquierda, r.caja.arriba, r.caja.ancho, r.caja.alto);
        c->fuente(8.25);
        c->ponerOpaca(true);
        c->hide();
        FV[i] = c;
    }
    for (int i = 1; i <= 4; ++i) {
        const Rotulo& r = ecuaciones[i - 1];
        auto* c = new Casilla(this, nombreDe("chkRel", i), QString::fromUtf8(r.texto));
        c->colocar(r.caja.izquierda, r.caja.arriba, r.caja.ancho, r.caja.alto);
        c->fuente(9);
        c->ponerColorFondo(Qt::white);
        c->ponerColorTexto(QColor(0, 128, 128));
        c->ponerOpaca(true);
        c->hide();
        chkRel[i] = c;
    }
    // Headings on the system's window colour.
    const QColor fondoSistema = QApplication::palette().color(QPalette::Base);
    // Headings are bold purple at 9 points, drawn opaque so nothing behind shows through.
    for (int i = 1; i <= 5; ++i) {
        const Rotulo& r = encabezadosRel[i - 1];
        Etiqueta* e = etiqueta(this, nombreDe("lblRel", i), r.caja, 9, QColor(128, 0, 128), true);
        e->ponerTexto(QString::fromUtf8(r.texto));
        e->ponerColorFondo(fondoSistema);
        e->ponerOpaca(true);
        e->hide();
        lblRel[i] = e;
    }
    // Parameter entries are centred blue labels on white, hidden until a page needs them.
    for (int i = 1; i <= 5; ++i) {
        const Rotulo& r = parametros[i - 1];
        Etiqueta* e = etiqueta(this, nombreDe("chkVar", i), r.caja, 9, QColor(0, 0, 192));
        e->ponerTexto(QString::fromUtf8(r.texto));
        e->ponerAlineacion(Qt::AlignHCenter);
        e->ponerColorFondo(Qt::white);
        e->ponerOpaca(true);
        e->hide();
        chkVar[i] = e;
    }
}

void frmDfPb1::crearFigura() {
    std::vector<FilaEtiqueta> filas;
    for (int k = 0; k < 14; ++k) {
        const Rotulo& r = figura[k];
        // Labels 0, 5 and 9 are the stage boxes: 20.25 points, bold and bordered. Feed labels 2
        // and 13 are bold at 9 points, and the rest plain at 9. For example, k = 5 gives the
        // bordered "2" box and k = 13 the bold "Q".
        const bool caja = std::find(cajasEtapa.begin(), cajasEtapa.end(), k) != cajasEtapa.end();
        const bool alimentacion =
            std::find(rotulosAlimentacion.begin(), rotulosAlimentacion.end(), k) !=
            rotulosAlimentacion.end();
        filas.push_back({.nombre = nombreDe("lblFig1", k),
                         .lugar = {r.caja.izquierda, r.caja.arriba, r.caja.ancho, r.caja.alto},
                         .texto = QString::fromUtf8(r.texto),
                         .puntos = caja ? 20.25 : 9,
                         .negrita = caja || alimentacion,
                         .alineacion = Qt::AlignHCenter,
                         .colorFondo = Qt::white,
                         .borde = caja});
    }
    const auto etiquetas = crearEtiquetas(this, filas);
    // Copied in creation order, so lblFig1[k] is the label built from figura[k].
    std::copy(etiquetas.begin(), etiquetas.end(), lblFig1.begin());

    std::vector<FilaLinea> lineas;
    for (int k = 0; k < 30; ++k) {
        const Trazo& t = trazos[k];
        // Every arrow stroke is drawn in purple.
        lineas.push_back({nombreDe("lnFig1", k), t.x1, t.y1, t.x2, t.y2, QColor(128, 0, 128)});
    }
    const auto hechas = crearLineas(this, lineas);
    std::copy(hechas.begin(), hechas.end(), lnFig1.begin());
}

// ---- Set-up, neutral state and reset -------------------------------------------

void frmDfPb1::alCargar() {
    // inicio resets the look before sizing. The labels are widened after tamaño, so the
    // measurement uses the fonts in force at that point.
    inicio();
    tamaño();
    ajustarRotulosFigura();
    paginaInicial(true);
}

// The diagram's labels keep their text on one line; a label too narrow for its
// text at the display's font grows evenly on both sides instead of cutting it.
void frmDfPb1::ajustarRotulosFigura() {
    for (Etiqueta* e : lblFig1) {
        e->setWordWrap(false);
        // Width needed is the text's pixel advance plus 4 pixels, in twips. A 450-wide label
        // needing 500 moves 25 to the left and becomes 500 wide, so its centre stays put.
        const double necesario = (e->fontMetrics().horizontalAdvance(e->text()) + 4) * twipsPorPixel;
        if (necesario > e->ancho())
            e->colocar(e->izquierda() - (necesario - e->ancho()) / 2, e->arriba(), necesario, e->alto());
    }
}

// Reopens page 0 with the second wording of the texts, as after a reset.
void frmDfPb1::primeraPagina() { paginaInicial(false); }

void frmDfPb1::inicio() {
    Colores();
    Pantalla::inicio();
    for (QWidget* w : std::initializer_list<QWidget*>{lblError, lblError2, lblError3, cmdOK,
                                                      cmdStop1, cmdSuma, lblExc, lblExp, lblExp2,
                                                      lblFalse, lblTrue, shpMca, shpMca2})
        w->hide();
    lblProb->show();

    for (int i = 1; i <= 4; ++i) {
        chkRel[i]->hide();
        chkRel[i]->setChecked(false);
    }
    for (int i = 1; i <= 5; ++i)
        chkVar[i]->hide();
    // The first parameter's text is written again on every reset, so it always starts from the
    // design caption.
    chkVar[1]->ponerTexto(QStringLiteral("Q = 1000 lb/ha"));
    for (int i = 1; i <= 12; ++i) {
        FV[i]->hide();
        FV[i]->setChecked(false);
    }

    for (Etiqueta* e : lblFig1) {
        e->show();
        // Diagram labels take palette entry 20. The three stage boxes then get their text colour
        // from background entry 15.
        colorear(e, 20);
    }
    for (int k : cajasEtapa)
        lblFig1[k]->ponerColorTexto(paletaFondo[15]);
    for (Linea* l : lnFig1)
        l->show();
    for (int i = 1; i <= 5; ++i)
        lblRel[i]->hide();
}

void frmDfPb1::paginaInicial(bool primeraVez) {
    // The menu screen is hidden while the statement is shown.
    ocultarPantalla(menu);
    const Piezas p = piezas();
    lblProb->ponerTexto(textoProblema(p, primeraVez));
    lblExp2->hide();
    shpMca2->hide();
    lblExp->show();
    // The main explanation panel takes the question look, and the twelve expressions show in entry
    // 20 colours.
    ponerAspecto(panelExp_, Aspecto::Pregunta);
    lblExp->ponerTexto(preguntaExpresiones(p, primeraVez));
    for (int i = 1; i <= 12; ++i) {
        FV[i]->show();
        colorear(FV[i], 20);
    }
    // Page 0 tells atras that the next Back asks whether to leave.
    pagina = 0;
}

// ---- Back and Exit -------------------------------------------------------------------

void frmDfPb1::atras() {
    // Page 0 resets and asks whether to exit to the menu; pages 1 to 4 only reset; pages 5 and 6
    // return to Pag_2; page 7 also hides lblError3. Any other value does nothing.
    if (pagina == 0) {
        reinicio();
        preguntarSalida(salidas::problema1, {pasoReinicio(), pasoMostrar(menu), pasoOcultar()});
    } else if (pagina >= 1 && pagina <= 4) {
        reinicio();
    } else if (pagina == 5 || pagina == 6) {
        Pag_2();
    } else if (pagina == 7) {
        Pag_2();
        lblError3->hide();
    }
}

void frmDfPb1::salida() {
    preguntarSalida(salidas::problema1, {pasoReinicio(), pasoMostrar(menu), pasoOcultar()});
}

// ---- Helpers of the pages -------------------------------------------------------------

Piezas frmDfPb1::piezas() const {
    // Bundles the layout settings that the text builders need to compose the wordings.
    return {saltoLinea, lineaVacia, sangria, encabezadoCorrecto, encabezadoErrores};
}

void frmDfPb1::colorear(Control* c, int entrada) {
    // Background and text take the same entry from their two palettes.
    c->ponerColorFondo(paletaFondo[entrada]);
    c->ponerColorTexto(paletaTexto[entrada]);
    // A check box's tick is drawn in the text colour on a white square: keep it dark,
    // or a white caption would hide the tick.
    if (auto* casilla = qobject_cast<QCheckBox*>(c->widget())) {
        QPalette p = casilla->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        casilla->setPalette(p);
    }
}

// Shows the notice text at once and leaves it on screen.
void frmDfPb1::avisoFijo(const QString& texto) {
    lblExc->ponerTexto(texto);
    lblExc->show();
}
