#pragma once
// The variant description of the programme screen. Example 2 runs one dynamic
// programme on two screens: the constant-pressure screen (one of five
// pressures) and the variable-pressure screen (every column at its cheapest
// pressure). Both lead the student through the same 21 steps with the same
// picks, [Sumar], [Ok], right button, blinking, marks and column pictures;
// PantallaPrograma holds that interaction once. What differs between the two
// screens is written here, in one place: the window and its texts, where the
// controls stand, which pictures show the optimal train, and the handful of
// rules in which the screens part ways. Each screen fills one Variante and
// reads nothing else of the other.
#include "retroalimentacion.h"
#include "tabla_controles.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

namespace programa {

// ---- Texts -------------------------------------------------------------------

// The pieces the panel texts are joined from.
struct Piezas {
    QString saltoLinea, lineaVacia, encabezadoCorrecto;
    QString presion;  // the pressure as text with its leading blank (" 6.8"); empty without one
};
using Texto = QString (*)(const Piezas&);

// The explanation panel's texts. `paso*` are the texts the steps write
// (`textoPanel`, without the notes the screen appends). `titulo*` is what [Ok]
// keeps as `textoPanel` when it accepts a choice (null: `textoPanel` is left as
// it was) and `resultado*` the caption it shows then; the level-1 result is both.
struct Textos {
    Texto paso1, paso2, paso8, paso9, paso14, paso15, paso16, paso19, paso20, paso21;
    Texto resultado1;
    Texto titulo2, resultado2;
    Texto titulo3, resultado3;
    Texto titulo4, resultado4;
    Texto resultadoGlobal;
    // `textoPanel` once sequence 16 is summed; the screen adds the banner and its notes.
    Texto tituloSuma16;
    // The panel once the fourth wrong pick of the global analysis shows the optimal train.
    Texto trenMostrado;
};

// ---- Layout (design twips of the 9600 x 7200 display) ----------------------------

// The columns of one block of the table: left edge and width of its name
// cells, cost cells and sequence cells (block 1 has no sequence cells).
struct ColumnasBloque {
    double nombre, anchoNombre, costo, anchoCosto, sec, anchoSec;
};

// Where the block titles and column heads of the screens differ: the title
// over block 1 (`lbltit1(2)`), the width of the titles over blocks 2 to 4, and
// the texts of the heads.
struct Cabezas {
    QRectF titulo1;
    double anchoTitulo;
    QString nombre1;                  // the name head of block 1 (`lbltit1(3)`)
    QString costo;                    // the cost heads of every block
    std::array<QString, 3> secuencia;  // the sequence heads of blocks 2, 3 and 4
};
// The block titles `lbltit1(1..4)` and `lblTit2(1..4)` .. `lblTit4(1..4)`,
// hidden, over the columns of the blocks: white on purple, the name heads
// yellow on navy, the cost heads red and the sequence heads blue on white.
std::vector<FilaEtiqueta> titulosBloques(const std::array<ColumnasBloque, 4>& bloques, const Cabezas& c);

// A button of the screen's own beside the toolbar.
struct FilaBoton {
    QString nombre;
    QRectF lugar;
    QString texto;
    double puntos = 8.25;
    bool negrita = false;
    QString familia = QStringLiteral("Times New Roman");
    QColor fondo = {};  // invalid: the style's
    QColor tinta = {};
};

// One picture of the optimal train (`imgCol1(4)`, `imgCol3`).
struct ImagenTren {
    QString nombre;
    QRectF lugar;
    QString imagen;  // ":/imagenes/..."
};

// Which pictures show the optimal train at a pressure: the first row whose
// test passes is used by the column pictures and by the final [Ok].
struct TrenPresion {
    bool (*prueba)(double presion);
    std::array<QString, 5> piezas;  // element 0 (whole train), 1 (bottom column) .. 4 (top column)
    QString final;                  // the final picture
};

struct Diseno {
    std::array<ColumnasBloque, 4> bloques;
    double arribaFilas = 1680, altoFila = 300;
    double puntosCeldas = 9;
    // Cells that stand off the grid of the blocks (`lblCte(15)` one column over).
    std::vector<std::pair<QString, QRectF>> lugaresPropios;
    // The block titles `lbltit1(1..4)`, `lblTit2(1..4)`, `lblTit3(1..4)`, `lblTit4(1..4)`.
    std::vector<FilaEtiqueta> titulos;

    FilaBoton suma, ok, stop, tin;

    QRectF exp, mca;  // the explanation panel `lblExp` and its frame `shpMca`
    double puntosExp = 8.25;
    DisenoMarcas marcas;
    DisenoAviso aviso;

    // `imgObj(1..4)`, each box the size of its strip: the same strips on both screens.
    std::array<QRectF, 4> objetivos{{{0, 600, 2295, 285}, {1320, 600, 3525, 285}, {3720, 600, 3555, 285},
                                     {5880, 600, 3570, 285}}};
    std::array<QString, 4> imagenesObjetivo{
        QStringLiteral(":/imagenes/objetivo_1.svg"), QStringLiteral(":/imagenes/objetivo_2.svg"),
        QStringLiteral(":/imagenes/objetivo_3.svg"), QStringLiteral(":/imagenes/objetivo_4.svg")};
    std::vector<ImagenTren> imagenesTren;
    std::vector<TrenPresion> trenes;
};

// ---- Rules where the screens differ --------------------------------------------

// How [Sumar] ends each sequence: when the table returns to its plain look
// (before or after checking the picks) and the tick it shows.
struct FilaSuma {
    char aspecto;         // 'A' level 2, 'B' level 3, 'D' level 4
    bool antes;           // the plain look comes before the check (also on a refusal)
    int fondoTick;        // palette pair behind the tick; -1: its background stays
    bool fijaMarca;       // estadoMarca = 1, so that the mark timer hides the tick
    bool tintaTickSecuencia;  // the tick's glyph takes the text colour of the sequence's pair
};

struct Reglas {
    // [Ok] sets `nivel` to 0 when it accepts a choice of levels 2.5 to 5
    // (both screens set it on level 1).
    bool okCierraNivel = false;
    // [Ok] on steps 1 and 8 leaves `estadoMarca` at 1, so that the mark timer
    // hides its tick; otherwise step 1 leaves 0 and step 8 what the last pick left.
    bool okFijaMarca = true;
    // `tmrTimer` ends its tick once it has applied a panel look (the blink
    // waits for the next tick), and keeps a request that names no look.
    bool aspectoTerminaTick = false;
    // [Sumar]'s plain look of level 4 takes italic off sequence cells 1 to 12 too.
    bool sumaNivel4SinCursiva = false;
    // [Sumar] on sequences 1 to 16 (index 0 is sequence 1).
    std::array<FilaSuma, 16> suma;
};

// The [Sumar] rows of the constant-pressure screen.
inline constexpr std::array<FilaSuma, 16> sumaConstante{{
    {'A', false, 6, false, false},  {'A', false, 6, false, false}, {'A', false, 6, false, false},
    {'A', false, 6, false, false},  {'A', false, 6, false, false}, {'A', false, 6, false, false},
    {'B', false, 7, false, false},  {'B', false, 7, false, false},  // 7, 8
    {'B', true, 4, true, false},    {'B', true, 5, false, false},   // 9, 10
    {'B', true, -1, false, true},   {'B', true, 10, false, false},  // 11, 12
    {'D', true, 10, false, false},  {'D', true, 6, false, false},   // 13, 14
    {'D', true, 4, false, false},   {'D', true, 9, false, false},   // 15, 16
}};

// ---- The whole description -------------------------------------------------------

struct Variante {
    QString nombre;              // the screen's name ("frmPrDn2I")
    QString tituloVentana;
    QString encabezadoCorrecto;  // the banner of stars around "CORRECTO"
    Diseno diseno;
    Textos textos;
    Reglas reglas;
};

}  // namespace programa
