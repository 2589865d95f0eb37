// The cost grid of the statement of example 2: its heads, names and costs,
// its colours, and its column widths on displays of other sizes.
#include "ejemplo2_prueba.h"

#include <QRegularExpression>
#include <QScrollBar>

namespace {

class RejillaCostos : public PruebaEjemplo2 {
protected:
    // Every text of the grid, row by row.
    QStringList contenido() const {
        QStringList t;
        for (int f = 0; f < rejilla()->filas(); ++f)
            for (int c = 0; c < rejilla()->columnas(); ++c)
                t << rejilla()->texto(f, c);
        return t;
    }
};

TEST_F(RejillaCostos, CabecerasNombresYCostos) {
    abrir();
    Rejilla* g = rejilla();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->filas(), 21);
    EXPECT_EQ(g->columnas(), 7);
    const QStringList cabeceras = {"(i)", "Columna", "P = 6.8 atm", "P = 8.0 atm",
                                   "P = 10.0 atm", "P = 12.0 atm", "P = 15.0 atm"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(g->texto(0, c), cabeceras[c]) << c;
    for (int r = 1; r <= 20; ++r) {
        EXPECT_EQ(g->texto(r, 0), QStringLiteral(" %1").arg(r)) << r;
        EXPECT_EQ(QStringLiteral(" %1) ").arg(r) + g->texto(r, 1),
                  QString::fromUtf8(esperado2::separaciones[r]))
            << r;
    }

    // Costs read off the example's cost table, written with two decimals by hand.
    struct Celda {
        int fila, columna;
        const char* texto;
    };
    const Celda celdas[] = {
        {10, 5, "10151275.00"}, {15, 5, "3087430.00"}, {1, 6, "14582.71"},  {7, 3, "127819.60"},
        {3, 5, "2303684.20"},   {1, 2, "61833.41"},    {11, 6, "32816.40"},  {13, 2, "82541.30"},
        {16, 5, "7353887.50"},  {17, 6, "41460.80"},   {20, 6, "567098.51"}, {12, 2, "482080.21"},
        {19, 4, "145645.45"},   {6, 3, "112755.62"},   {9, 5, "4343831.50"}, {14, 6, "303385.40"},
    };
    for (const Celda& c : celdas)
        EXPECT_EQ(g->texto(c.fila, c.columna), QString::fromLatin1(c.texto)) << c.fila << "," << c.columna;
    // Every cost: all its whole digits, a point, two decimals.
    const QRegularExpression dosDecimales(QStringLiteral("^[1-9][0-9]*\\.[0-9]{2}$"));
    for (int r = 1; r <= 20; ++r)
        for (int c = 2; c <= 6; ++c)
            EXPECT_TRUE(dosDecimales.match(g->texto(r, c)).hasMatch()) << r << "," << c;
}

TEST_F(RejillaCostos, ColoresLugarYSoloLectura) {
    abrir();
    Rejilla* g = rejilla();
    EXPECT_TRUE(ve(g));
    EXPECT_EQ(g->colores().textoCeldas, QColor(0, 0, 255));
    EXPECT_EQ(g->colores().fondoCeldas, QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(g->colores().textoFijas, QColor(255, 255, 0));
    EXPECT_EQ(g->colores().fondoFijas, QColor(0, 0, 192));
    EXPECT_EQ(g->colores().vacio, QColor(0, 0, 128));
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g->familia(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(g->puntos(), 9.75);
    // Design place: 720, 3120, 8175 x 3375 twips.
    EXPECT_EQ(g->geometry(), QRect(48, 208, 545, 225));
    // The 21 rows do not fit: the grid scrolls, its fixed row staying in view.
    EXPECT_GT(g->verticalScrollBar()->maximum(), 0);
}

// Columns 0 to 5 take the two widths scaled by the width ratio, to the
// nearest whole twip; column 6 is never given one and keeps the grid's own.
TEST_F(RejillaCostos, AnchosDeColumnaEscalados) {
    struct Caso {
        double ancho, alto;
        double columna;  // twips of columns 0 to 5
        int pixeles;
        double puntos;
    };
    const Caso casos[] = {
        {9600, 7200, 1100, 73, 9.75},
        {15360, 11520, 1760, 117, 15.6},  // 1024 x 768
        {10800, 7200, 1238, 83, 9.75},    // 1237.5: the half goes to the even neighbour
        {28800, 16200, 3300, 220, 21.9375},  // 1920 x 1080
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ancho);
        display(c.ancho, c.alto);
        abrir();
        Rejilla* g = rejilla();
        for (int col = 0; col <= 5; ++col) {
            EXPECT_EQ(g->anchoColumna(col), c.columna) << col;
            EXPECT_EQ(g->anchoColumnaPixeles(col), c.pixeles) << col;
        }
        EXPECT_FALSE(g->anchoColumna(6).has_value());
        EXPECT_DOUBLE_EQ(*g->puntos(), c.puntos);
        EXPECT_DOUBLE_EQ(enunciado()->anchoColumnas, 1100 * c.ancho / 9600);
        registro->cerrar(QStringLiteral("frmDfPb2"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RejillaCostos, LaUltimaColumnaNoSigueAlAnchoDelDisplay) {
    // Two displays of one height: columns 0 to 5 follow the width, column 6 does not.
    int ultima[2], otras[2];
    const double anchos[] = {21600, 28800};
    for (int i = 0; i < 2; ++i) {
        display(anchos[i], 16200);
        abrir();
        ultima[i] = rejilla()->anchoColumnaPixeles(6);
        otras[i] = rejilla()->anchoColumnaPixeles(5);
        // It is as wide as its widest text: every cost shows whole.
        for (int r = 0; r <= 20; ++r)
            EXPECT_TRUE(rejilla()->cabe(r, 6)) << r;
        registro->cerrar(QStringLiteral("frmDfPb2"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(ultima[0], ultima[1]);
    EXPECT_EQ(otras[0], 165);
    EXPECT_EQ(otras[1], 220);
}

// On a display relatively taller than wide (1280 x 1024) the scaled letters
// would make the widest costs overflow their scaled columns: the grid sets
// its letters just small enough for every text to show whole.
TEST_F(RejillaCostos, LetraReducidaSoloDondeNoCabe) {
    display(19200, 15360);
    abrir();
    Rejilla* g = rejilla();
    const double escalada = 9.75 * 15360 / 7200;
    EXPECT_LT(*g->puntos(), escalada);
    EXPECT_GT(*g->puntos(), escalada - 2);
    for (int r = 0; r <= 20; ++r)
        for (int c = 0; c <= 6; ++c)
            EXPECT_TRUE(g->cabe(r, c)) << r << "," << c;
    // The widths stay those of the layout.
    EXPECT_EQ(g->anchoColumna(1), 2200);
}

TEST_F(RejillaCostos, LaVueltaAlaPagina1yLaNuevaCreacionMuestranLoMismo) {
    display(15360, 11520);
    abrir();
    const QStringList antes = contenido();
    const int ancho = rejilla()->anchoColumnaPixeles(3);
    llegarA(3);
    EXPECT_FALSE(ve(rejilla()));
    clic(e("cmdatr"));
    clic(e("cmdatr"));
    ASSERT_EQ(enunciado()->pagina, 1);
    EXPECT_TRUE(ve(rejilla()));
    EXPECT_EQ(contenido(), antes);
    EXPECT_EQ(rejilla()->anchoColumnaPixeles(3), ancho);

    dialogos.si();
    clic(e("cmdExit"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(registro->existe(QStringLiteral("frmDfPb2")));
    abrir();
    EXPECT_EQ(registro->cargas(QStringLiteral("frmDfPb2")), 2);
    EXPECT_EQ(contenido(), antes);
    EXPECT_EQ(rejilla()->anchoColumna(3), 1760);
    EXPECT_EQ(rejilla()->anchoColumnaPixeles(3), ancho);
    registro->ocultar(QStringLiteral("frmDfPb2"));
}

}  // namespace
