#include "frm_pr_dn_m2.h"

#include "botones.h"
#include "tabla_controles.h"
#include "trazos.h"
#include "variante_variable.h"

#include "distillation/model/cortes.h"
#include "distillation/model/textos.h"

using namespace destilacion;

namespace {

const QString frmPrDn2I = QStringLiteral("frmPrDn2I");
const QString frmPrDnM1 = QStringLiteral("frmPrDnM1");

const QColor blanco(255, 255, 255);
const QColor verde(0, 128, 0);
const QColor gris(192, 192, 192);

// The pressure column of each block (left edge), the first row's top and the
// cells that stand off the rows in the design.
constexpr double columnaPresion[5] = {0, 480, 2430, 4995, 7560};
constexpr double arribaFilas = 1680, altoFila = 300, anchoCelda = 645, arribaCabezas = 1380;
constexpr int cabezaDeBloque[5] = {0, 0, 21, 22, 23};

QRectF lugarPresion(int c) {
    const int nivel = corte(c).nivel;
    double izquierda = columnaPresion[nivel];
    double arriba = arribaFilas + altoFila * (c - primerCorteNivel(nivel));
    if (c == 1 || c == 11)
        arriba = 1665;
    else if (c == 7)
        arriba = 2265;
    else if (c == 6)
        izquierda = 2445;
    return {izquierda, arriba, anchoCelda, altoFila};
}

// What each picture of the optimal train reads, for assistive technology:
// the feed, the column, its pressure and cost as the picture writes them.
const char* const lecturaTren[6] = {
    "ABCDE, ABCD/E, P = 6.8 atm, $380103.00; ABCD, AB/CD, P = 8.0 atm, $129404.00; AB, A/B, "
    "P = 15.0 atm, $14582.00; CD, C/D, P = 6.8 atm, $61409.00",
    "AB, A/B, P = 15.0 atm, $14582.00",
    "CD, C/D, $61409.00, P = 6.8",
    "ABCD, AB/CD, P = 8.0 atm, $129404.00",
    "ABCDE, ABCD/E, P = 6.8 atm, $380103.00",
    "ABCDE, ABCD/E, P = 6.8 atm, $380103.00; ABCD, AB/CD, P = 8.0 atm, $129404.00; AB, A/B, "
    "P = 15.0 atm, $14582.00; CD, C/D, P = 6.8 atm, $61409.00; Total = $585498.00",
};

}  // namespace

frmPrDnM2::frmPrDnM2() : PantallaPrograma(varianteVariable()) {
    crearPresiones();
    for (int k = 0; k <= 5; ++k)
        if (QWidget* img = findChild<QWidget*>(QStringLiteral("imgCol1(%1)").arg(k)))
            img->setAccessibleName(QString::fromUtf8(lecturaTren[k]));
    cmdStop1 = new BotonImagen(this, QStringLiteral("cmdStop1"), QStringLiteral("Ver &Definición del Problema."));
    cmdStop1->colocar(7200, 0, 2175, 375);
    cmdStop1->fuente(8.25);
    cmdStop1->ponerColorFondo(gris);
    cmdStop1->hide();
}

void frmPrDnM2::crearPresiones() {
    std::vector<FilaEtiqueta> filas;
    for (int b = 1; b <= 4; ++b)
        filas.push_back({.nombre = QStringLiteral("lblPOp(%1)").arg(cabezaDeBloque[b]),
                         .lugar = {columnaPresion[b], arribaCabezas, anchoCelda, altoFila},
                         .texto = QStringLiteral("Presión"),
                         .puntos = 8.25,
                         .alineacion = Qt::AlignHCenter,
                         .colorTexto = blanco,
                         .colorFondo = verde,
                         .borde = true,
                         .visible = false});
    for (int c = 1; c <= numeroCortes; ++c)
        filas.push_back({.nombre = QStringLiteral("lblPOp(%1)").arg(c),
                         .lugar = lugarPresion(c),
                         .puntos = 8.25,
                         .alineacion = Qt::AlignHCenter,
                         .colorTexto = verde,
                         .colorFondo = blanco,
                         .borde = true,
                         .visible = false});
    std::vector<Control*> encima;
    for (Etiqueta* e : crearEtiquetas(this, filas)) {
        e->setWordWrap(false);
        const QString n = e->nombre();
        lblPOp_[n.mid(n.indexOf('(') + 1).chopped(1).toInt()] = e;
        // With the table, under the panel, the notice and the marks; a press on
        // one is taken by it, as by a title, and does nothing.
        e->stackUnder(shpMca);
        encima.push_back(e);
    }
    encimaDePrueba(encima);
}

double frmPrDnM2::presionOptima(int c) const { return programaVariable.presionOptima(c); }
Dolares frmPrDnM2::costoSubOptimo(int c) const { return programaVariable.costoSubOptimo(c); }

// ---- Load and reset --------------------------------------------------------------------

void frmPrDnM2::Form_Load() {
    if (!yaEscalado()) {  // once per screen: a later reset keeps the layout
        tamaño();
        cmdStop->encogerHastaCaber();
    }
    Forma1();
}

void frmPrDnM2::Forma1() {
    inicio();
    Colores();
    optimo();
    cmdAdel->show();
    nivel = 0;
    estadoParpadeo = 1;
    Pag4_1();
}

void frmPrDnM2::optimo() {
    programaVariable = programaPresionVariable();
    // No system pressure: the cost cells hold each Corte's cost at its own pressure.
    ponerPrograma(0, 0, programaVariable.resultado, programaVariable.secuenciaOptima);
    for (int c = 1; c <= numeroCortes; ++c)
        lblPOp_[c]->ponerTexto(QString::fromStdString(textoPresionCelda(presionOptima(c))));
}

void frmPrDnM2::inicio() {
    PantallaPrograma::inicio();
    for (Etiqueta* e : lblPOp_)
        e->hide();
}

void frmPrDnM2::atrasInicio() {
    // The layout is not scaled again.
    if (pagina == 1 || pagina == 2) {
        inicio();
        Forma1();
    }
}

// ---- Leaving ----------------------------------------------------------------------------

void frmPrDnM2::salida() {
    preguntarSalida(salidas::presionVariable, {[this] { Forma1(); }, pasoMostrar(frmPrDn2I),
                                               pasoHacerVisible(frmPrDn2I), pasoOcultar(),
                                               pasoOcultar(frmPrDnM1)});
}

// ---- Pressure cells ---------------------------------------------------------------------

void frmPrDnM2::trasMarcas() {
    // Each "Presión" head with its block's heading; each pressure cell with its
    // cost cell, dark red with yellow text while the cost cell is teal.
    for (int b = 1; b <= 4; ++b)
        if (Etiqueta* t = titulo(b, 2))
            lblPOp_[cabezaDeBloque[b]]->setVisible(!t->isHidden());
    for (int c = 1; c <= numeroCortes; ++c) {
        Etiqueta* p = lblPOp_[c];
        Etiqueta* costo = lblCte(c).etiqueta();
        if (!costo->isHidden()) {
            p->show();
            p->ponerAlineacion(Qt::AlignRight);
        } else {
            p->hide();
        }
        if (costo->colorFondo() == paletaFondo[10]) {
            p->ponerColorFondo(paletaFondo[4]);
            p->ponerColorTexto(paletaTexto[4]);
        } else {
            p->ponerColorFondo(paletaFondo[20]);
            p->ponerColorTexto(paletaFondo[9]);
        }
    }
}
