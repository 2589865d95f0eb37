/*
 * Builds and drives the formulation screen of example 2. The constructor places three text labels
 * and the objective-function picture, and inicio blanks them; Forma1 and primeraPagina then fill
 * page 1 with the cost equations, the objective text and its legend. Forward on page 1 runs
 * adelantePagina1, which asks the two counting questions and fills page 11, and Forward on page 11
 * passes to the programme screen. The field pagina, set to 1 or 11, is what atras reads to choose
 * its way back. Leaving resets the screen, shows the menu and hides every screen named in
 * ejemplo2.
 */
#include "frmPlant2.h"


#include <QApplication>

using namespace enunciado2;

namespace {

const QString menu = QStringLiteral("FrmPrinc");
const QString enunciado = QStringLiteral("frmDfPb2");
const QString programa = QStringLiteral("frmPrDn2I");
// Leaving example 2 from here hides every screen of the example.
const QString ejemplo2[] = {QStringLiteral("frmDfPb2"),  QStringLiteral("frmPrDn2I"),
                            QStringLiteral("frmTotal"),  QStringLiteral("frmPlant2"),
                            QStringLiteral("frmPrDnM1"), QStringLiteral("frmPrDnM2")};

// Creates a label on v named nombre, places it at the rectangle's position and size, and sets its
// font to 11.25 points; all three labels of the screen are made this way.
Etiqueta* texto(Ventana* v, const QString& nombre, const QRectF& lugar) {
    auto* e = new Etiqueta(v, nombre);
    e->colocar(lugar.x(), lugar.y(), lugar.width(), lugar.height());
    e->fuente(11.25);
    return e;
}

}  // namespace

frmPlant2::frmPlant2()
    : Pantalla(QStringLiteral("frmPlant2"),
               {.barra = barras::Plant2,
                .prueba = AreaPrueba{QStringLiteral("lblprueba"), {16005, 15480}}}) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0 (Planteamiento Ejemplo 2)"));
    ponerColorFondo(Qt::white);

    lblExp = texto(this, QStringLiteral("lblExp"), {360, 1065, 8805, 1500});
    lblExp->ponerColorTexto(QColor(0, 0, 128));
    txtEc = texto(this, QStringLiteral("txtEc"), {240, 2640, 5655, 3975});
    imgFObj = new Imagen(this, QStringLiteral("imgFObj"), QStringLiteral(":/imagenes/funcion_objetivo.svg"));
    imgFObj->colocar(6240, 3480, 3165, 825);
    imgFObj->ponerEscala(Escala::SinEstirar);
    // The picture carries no text of its own, so its accessible name spells out the formula it
    // shows.
    imgFObj->setAccessibleName(QStringLiteral("P[Col(i,j)] = min Σ $Col(i,j), j = 1 a 4"));
    lblDonde = texto(this, QStringLiteral("lblDonde"), {6000, 4320, 3375, 2295});
    lblDonde->ponerColorTexto(QColor(128, 64, 64));
    lblDonde->ponerColorFondo(QApplication::palette().color(QPalette::HighlightedText));
    lblDonde->ponerOpaca(true);
    // The texts and the picture take the presses made on them: only the bare
    // background answers the right button.
    encimaDePrueba({lblExp, txtEc, imgFObj, lblDonde});

    // Maps each page number to the handler that Forward runs on it: page 1 runs adelantePagina1
    // and page 11 runs Pag2_11.
    declararPaginas<frmPlant2>({{1, &frmPlant2::adelantePagina1}, {11, &frmPlant2::Pag2_11}});
}

// Hides the picture and the equations before the base reset, then rebuilds the legend heading from
// the current pieces; lblExp and lblDonde are left visible, each holding a single blank, until a
// page fills them.
void frmPlant2::inicio() {
    imgFObj->hide();
    txtEc->hide();
    Pantalla::inicio();
    encabezadoLeyenda = enunciado2::encabezadoLeyenda(piezas());
    lblExp->ponerTexto(QStringLiteral(" "));
    lblExp->show();
    lblDonde->ponerTexto(QStringLiteral(" "));
    lblDonde->show();
}

// Recolours, resets and maximises the screen before drawing page 1; reinicio and both branches of
// atras come through here.
void frmPlant2::Forma1() {
    Colores();
    inicio();
    maximizarPantalla(objectName());
    primeraPagina();
}

void frmPlant2::primeraPagina() {
    txtEc->ponerTexto(ecuacionesCosto(piezas()));
    txtEc->show();
    txtEc->ponerColorTexto(paletaFondo[11]);
    lblExp->show();
    lblExp->ponerTexto(textoObjetivo(piezas()));
    // The legend starts with encabezadoLeyenda, which inicio fills, so inicio has to run before
    // this page is drawn; Forma1 keeps that order.
    lblDonde->ponerTexto(leyenda(encabezadoLeyenda, piezas()));
    imgFObj->show();
    pagina = 1;
}

// ---- Forward -------------------------------------------------------------------------

void frmPlant2::adelantePagina1() {
    // The first page goes before the questions are asked.
    inicio();
    Pag2_1();
}

void frmPlant2::Pag2_1() {
    // A first wrong answer opens a second box; what is typed there is not judged.
    respEtapas = preguntarTexto(preguntaEtapas, tituloPregunta);
    // The expected count is 4, the number of stages for 5 components (NC - 1).
    if (!esRespuesta(respEtapas, 4))
        respEtapas = preguntarTexto(reintentoEtapas, tituloError);
    respSecuencias = preguntarTexto(preguntaSecuencias, tituloPregunta);
    // The expected count is 14, the one that conteos shows: [2·4]!/[5!·4!] = 40320/2880 = 14.
    if (!esRespuesta(respSecuencias, 14))
        respSecuencias = preguntarTexto(reintentoSecuencias, tituloError);

    // Page 11 reuses the same labels: the counts take the place of the equations, and the picture
    // stays hidden because adelantePagina1 ran inicio first.
    txtEc->ponerTexto(conteos(piezas()));
    txtEc->ponerColorTexto(paletaFondo[15]);
    txtEc->show();
    lblExp->show();
    lblExp->ponerTexto(textoPosibilidades);
    lblExp->ponerColorTexto(paletaFondo[4]);
    lblDonde->ponerTexto(leyendaComponentes(encabezadoLeyenda));
    lblDonde->ponerColorTexto(paletaFondo[11]);
    lblDonde->show();
    pagina = 11;
}

void frmPlant2::Pag2_11() { pasarA(programa); }

// ---- Back and Exit -----------------------------------------------------------------------

void frmPlant2::atras() {
    inicio();
    // From page 1, Back redraws page 1 and then returns to the statement screen; from page 11 it
    // only redraws page 1. On any other page it only resets.
    if (pagina == 1) {
        Forma1();
        pasarA(enunciado, true);
    } else if (pagina == 11) {
        Forma1();
    }
}

void frmPlant2::salida() {
    // The steps are listed in this order: reset the screen, make the menu visible, then hide each
    // of the six example-2 screens, this one included.
    std::vector<Paso> pasos{pasoReinicio(), pasoHacerVisible(menu)};
    for (const QString& id : ejemplo2)
        pasos.push_back(pasoOcultar(id));
    preguntarSalida(salidas::problema2, pasos);
}
