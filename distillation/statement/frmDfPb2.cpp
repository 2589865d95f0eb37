#include "frmDfPb2.h"

#include "distillation/model/tabla_costos.h"
#include "distillation/model/textos.h"
#include "formato.h"
#include "rejilla.h"
#include "trazos.h"

#include <QApplication>

using namespace enunciado2;

namespace {

const QString menu = QStringLiteral("FrmPrinc");
const QString formulacion = QStringLiteral("frmPlant2");

QString deModelo(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<int>(t.size())); }
QString deModelo(const std::string& t) { return QString::fromStdString(t); }

// The separation labels of each mixture: their Corte, their column and the palette pair of their colours.
struct Grupo {
    int desde, hasta;
    double izquierda, ancho;
    std::array<double, 4> arribas;
    int par;
};
constexpr Grupo grupos[] = {
    {1, 4, 75, 1095, {3720, 4320, 4875, 5505}, 0},     // two-component feeds
    {5, 6, 1320, 1095, {3015, 3720}, 1},                // ABC
    {7, 8, 1320, 1095, {4320, 4875}, 4},                // BCD
    {9, 10, 1320, 1095, {5505, 6120}, 2},               // CDE
    {11, 13, 3960, 1095, {3015, 3720, 4320}, 5},        // ABCD
    {14, 16, 3960, 1095, {4875, 5505, 6120}, 3},        // BCDE
    {17, 20, 6615, 1300, {3720, 4320, 4875, 5505}, 11}, // ABCDE
};

// The mixture labels: number, place and font size.
struct Mezcla {
    int etiqueta;
    QRectF lugar;
    double puntos;
};
const Mezcla mezclas[] = {
    {23, {2520, 3240, 1305, 705}, 9.75}, {24, {2520, 4440, 1305, 705}, 9.75},
    {25, {2520, 5640, 1305, 705}, 9.75}, {21, {5160, 3480, 1425, 705}, 9.75},
    {22, {5160, 5280, 1425, 705}, 9.75}, {0, {7995, 4560, 1350, 705}, 8},
};

}  // namespace

frmDfPb2::frmDfPb2() : Pantalla(QStringLiteral("frmDfPb2"), {.barra = barras::DfPb2}) {
    setWindowTitle(QStringLiteral(" ZANVEL 1.0 (Planteamiento Ejemplo 2)"));
    ponerColorFondo(Qt::white);

    shpMca = new Figura(this, QStringLiteral("shpMca"));
    shpMca->colocar(105, 495, 9300, 2400);
    shpMca->ponerBorde(3, Qt::black);
    lblExp = new Etiqueta(this, QStringLiteral("lblExp"));
    lblExp->colocar(195, 600, 9100, 2200);
    lblExp->fuente(9.75);

    grdDatos = new Rejilla(this, QStringLiteral("grdDatos"), 21, 7);
    grdDatos->colocar(720, 3120, 8175, 3375);
    grdDatos->fuente(9.75);
    // Blue costs on the system's window colour, yellow heads on dark blue, navy beyond the cells.
    grdDatos->ponerColores({.textoCeldas = QColor(0, 0, 255),
                            .fondoCeldas = QApplication::palette().color(QPalette::Base),
                            .textoFijas = QColor(255, 255, 0),
                            .fondoFijas = QColor(0, 0, 192),
                            .vacio = QColor(0, 0, 128)});

    crearEtiquetas();
    // The labels and the panel's text take the presses made on them: the right
    // button acts as Forward only on the bare background.
    encimaDePrueba({lblExp});
    encimaDePrueba(std::vector<Control*>(chkSel.begin(), chkSel.end()));

    declararPaginas<frmDfPb2>({{1, &frmDfPb2::Pag_1},
                               {2, &frmDfPb2::Pag_2},
                               {3, &frmDfPb2::Pag_3},
                               {4, &frmDfPb2::Pag_4},
                               {5, &frmDfPb2::aFormulacion}});
}

void frmDfPb2::crearEtiquetas() {
    // Every label is centred and boxed. The separation labels are drawn at
    // 8 points, the size the screen gives them before it scales.
    for (const Grupo& g : grupos)
        for (int k = g.desde; k <= g.hasta; ++k) {
            auto* e = new Etiqueta(this, QStringLiteral("chkSel(%1)").arg(k));
            e->colocar(g.izquierda, g.arribas[k - g.desde], g.ancho, 360);
            e->fuente(8, true);
            chkSel[k] = e;
        }
    for (const Mezcla& m : mezclas) {
        auto* e = new Etiqueta(this, QStringLiteral("chkSel(%1)").arg(m.etiqueta));
        e->colocar(m.lugar.x(), m.lugar.y(), m.lugar.width(), m.lugar.height());
        e->fuente(m.puntos);
        e->ponerColorFondo(Qt::white);
        e->ponerColorTexto(QColor(192, 0, 0));
        chkSel[m.etiqueta] = e;
    }
    for (Etiqueta* e : chkSel) {
        e->ponerAlineacion(Qt::AlignHCenter);
        e->ponerOpaca(true);
        e->hide();
    }
}

// ---- Set-up, neutral state and reset ------------------------------------------

void frmDfPb2::alCargar() {
    Colores();
    inicio();
    anchoColumna0 = 1100;
    anchoColumnas = 1100;
    opcionesEscala.anchos = {anchoColumna0, anchoColumnas};
    tamaño();
    if (const Escalado* e = escalado(); e && e->anchos.size() == 2) {
        anchoColumna0 = e->anchos[0];
        anchoColumnas = e->anchos[1];
    }
    SetColAnc();
    grdDatos->show();
    cmdExit->show();
    frmHerr->show();
    llenar();
    // Where the display's proportions make a cost wider than its column, the
    // grid's letters are set a little smaller, so that every cost reads whole.
    grdDatos->encogerLetraHastaCaber(6);
    paginaInicial();
}

void frmDfPb2::inicio() {
    Pantalla::inicio();
    for (Etiqueta* e : chkSel) {
        e->ponerBorde(true);
        e->hide();
    }
    for (const Grupo& g : grupos)
        for (int k = g.desde; k <= g.hasta; ++k) {
            chkSel[k]->ponerColorFondo(paletaFondo[g.par]);
            chkSel[k]->ponerColorTexto(paletaTexto[g.par]);
        }
    for (int k = 1; k <= 20; ++k) {
        const QString nombre = deModelo(destilacion::corte(k).nombreConBlancos);
        chkSel[k]->ponerTexto(deModelo(destilacion::textoEnteroConBlanco(k)) + QStringLiteral(") ") + nombre);
    }
}

void frmDfPb2::reinicio() {
    Colores();
    SetColAnc();
    llenar();
    grdDatos->show();
    cmdExit->show();
    frmHerr->show();
    paginaInicial();
}

// The statement on page 1: purple text in a magenta frame, the grid below it, no label.
void frmDfPb2::paginaInicial() {
    mostrarEtiquetas(0, 25, false);
    panel(paletaFondo[11], paletaFondo[16], textoEnunciado(piezas()));
    pagina = 1;
}

void frmDfPb2::panel(const QColor& texto, const QColor& marco, const QString& contenido) {
    lblExp->ponerColorTexto(texto);
    shpMca->ponerColorBorde(marco);
    lblExp->ponerTexto(contenido);
    lblExp->show();
}

void frmDfPb2::mostrarEtiquetas(int desde, int hasta, bool si) {
    for (int k = desde; k <= hasta; ++k)
        chkSel[k]->setVisible(si);
}

// ---- The cost grid ------------------------------------------------------------------

void frmDfPb2::datos() {
    const destilacion::TablaCostos& tabla = destilacion::tablaCostos();
    for (int c = 1; c <= 20; ++c) {
        nombresCorte[c - 1] = deModelo(destilacion::corte(c).nombreConBlancos);
        for (int k = 1; k <= 5; ++k)
            costos[c - 1][k - 1] = tabla.costo(c, k);
    }
}

void frmDfPb2::llenar() {
    datos();
    for (int c = 0; c <= 6; ++c) {
        grdDatos->ponerTexto(0, c, encabezadoRejilla(c));
        for (int r = 1; r <= 20; ++r) {
            QString t;
            if (c == 0)
                t = deModelo(destilacion::textoEnteroConBlanco(r));
            else if (c == 1)
                t = nombresCorte[r - 1];
            else
                t = deModelo(destilacion::textoDosDecimales(costos[r - 1][c - 2]));
            grdDatos->ponerTexto(r, c, t);
        }
    }
}

void frmDfPb2::SetColAnc() {
    // Columns 1 to 5 take the common width; the last column is never given one.
    grdDatos->ponerAnchoColumna(0, redondearPar(anchoColumna0));
    for (int c = 1; c <= 5; ++c)
        grdDatos->ponerAnchoColumna(c, redondearPar(anchoColumnas));
}

// ---- Pages ----------------------------------------------------------------------------

void frmDfPb2::Pag_1() {
    panel(QColor(255, 0, 0), QColor(0, 0, 255), textoPagina(2, piezas()));
    mostrarEtiquetas(1, 4, true);
    grdDatos->hide();
    mostrarEtiquetas(5, 10, false);
    mostrarEtiquetas(23, 25, false);
    pagina = 2;
}

void frmDfPb2::Pag_2() {
    panel(paletaFondo[9], QColor(255, 0, 0), textoPagina(3, piezas()));
    chkSel[23]->ponerTexto(rotuloMezclaNivel2(QStringLiteral("ABC"), piezas()));
    chkSel[24]->ponerTexto(rotuloMezclaNivel2(QStringLiteral("BCD"), piezas()));
    chkSel[25]->ponerTexto(rotuloMezclaNivel2(QStringLiteral("CDE"), piezas()));
    mostrarEtiquetas(5, 10, true);
    mostrarEtiquetas(23, 25, true);
    mostrarEtiquetas(11, 16, false);
    mostrarEtiquetas(21, 22, false);
    pagina = 3;
}

void frmDfPb2::Pag_3() {
    panel(QColor(0, 0, 255), paletaFondo[9], textoPagina(4, piezas()));
    chkSel[21]->ponerTexto(rotuloMezclaNivel3(QStringLiteral("ABCD"), piezas()));
    chkSel[22]->ponerTexto(rotuloMezclaNivel3(QStringLiteral("BCDE"), piezas()));
    mostrarEtiquetas(11, 16, true);
    mostrarEtiquetas(21, 22, true);
    mostrarEtiquetas(17, 20, false);
    chkSel[0]->hide();
    pagina = 4;
}

void frmDfPb2::Pag_4() {
    panel(paletaFondo[9], QColor(255, 0, 0), textoPagina(5, piezas()));
    chkSel[0]->ponerTexto(rotuloAlimentacion(piezas()));
    mostrarEtiquetas(17, 20, true);
    chkSel[0]->show();
    pagina = 5;
}

void frmDfPb2::aFormulacion() { pasarA(formulacion); }

// ---- Back and Exit -----------------------------------------------------------------------

void frmDfPb2::atras() {
    switch (static_cast<int>(pagina)) {
    case 1:
        salida();  // the leaving question, with nothing reset before it
        break;
    case 2:
        reinicio();
        break;
    case 3:
        Pag_1();
        break;
    case 4:
        Pag_2();
        break;
    case 5:
        Pag_3();
        break;
    }
}

void frmDfPb2::salida() {
    // Leaving shows the menu and closes this window; no other screen is touched.
    preguntarSalida(salidas::problema2, {pasoMostrar(menu), pasoCerrar()});
}
