// The cost grid of the statement of example 2: its heads, names and costs,
// its colours, its column widths on displays of other sizes, and what
// assistive technology finds of it.
#include "ejemplo2_prueba.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>

namespace {

// Where cell (fila, columna) of the grid shows on screen, read off the fixed
// row and column as the student sees them: across, the fixed column or the
// band under the column's head; down, the fixed row or the band beside the
// row's number. An ordinary cell leaves its band's last pixel across and down
// to the grid line the view draws there.
QRect lugarEnPantalla(const Rejilla* g, int fila, int columna) {
    const QHeaderView* cabezas = g->horizontalHeader();
    const QHeaderView* numeros = g->verticalHeader();
    const QPoint sobre = cabezas->viewport()->mapToGlobal(QPoint(0, 0));
    const QPoint junto = numeros->viewport()->mapToGlobal(QPoint(0, 0));
    const QRect arriba(junto.x(), sobre.y(), numeros->viewport()->width(), cabezas->viewport()->height());
    const int x = columna == 0 ? arriba.left() : sobre.x() + cabezas->sectionViewportPosition(columna - 1);
    const int ancho = columna == 0 ? arriba.width() : cabezas->sectionSize(columna - 1);
    const int y = fila == 0 ? arriba.top() : junto.y() + numeros->sectionViewportPosition(fila - 1);
    const int alto = fila == 0 ? arriba.height() : numeros->sectionSize(fila - 1);
    const int linea = fila > 0 && columna > 0 && g->showGrid() ? 1 : 0;
    return {x, y, ancho - linea, alto - linea};
}

// The first child of an accessible interface with that name.
QAccessibleInterface* porNombre(QAccessibleInterface* padre, const QString& nombre) {
    for (int i = 0; i < padre->childCount(); ++i)
        if (QAccessibleInterface* hijo = padre->child(i); hijo && hijo->text(QAccessible::Name) == nombre)
            return hijo;
    return nullptr;
}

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

// Assistive technology finds every kind of text of the grid by its name, the
// corner "(i)" too, with its role and the place where it is drawn.
TEST_F(RejillaCostos, CadaTextoLlegaALaTecnologiaDeAsistenciaConSuLugar) {
    abrir();
    Rejilla* g = rejilla();
    ASSERT_TRUE(g->isVisible());
    QAccessibleInterface* tabla = QAccessible::queryAccessibleInterface(g);
    ASSERT_NE(tabla, nullptr);
    EXPECT_EQ(tabla->role(), QAccessible::Table);
    EXPECT_EQ(tabla->parent(), QAccessible::queryAccessibleInterface(enunciado()));
    ASSERT_EQ(tabla->childCount(), 21 * 7);
    const QRect rejillaEnPantalla(g->mapToGlobal(QPoint(0, 0)), g->size());

    struct Caso {
        const char* nombre;
        QAccessible::Role rol;
        int fila, columna;  // in the grid, the fixed row and column counted
    };
    const Caso casos[] = {
        {"(i)", QAccessible::ColumnHeader, 0, 0},  // the corner heads the column of row numbers
        {"P = 6.8 atm", QAccessible::ColumnHeader, 0, 2},
        {" 7", QAccessible::RowHeader, 7, 0},
        {"127819.60", QAccessible::Cell, 7, 3},  // row 7, "P = 8.0 atm"
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QAccessibleInterface* hijo = porNombre(tabla, QString::fromLatin1(c.nombre));
        ASSERT_NE(hijo, nullptr);
        EXPECT_EQ(hijo->role(), c.rol);
        EXPECT_EQ(hijo->parent(), tabla);
        EXPECT_EQ(tabla->indexOfChild(hijo), c.fila * 7 + c.columna);
        EXPECT_FALSE(hijo->state().invisible);
        EXPECT_TRUE(hijo->state().readOnly);
        const QRect lugar = hijo->rect();
        EXPECT_FALSE(lugar.isEmpty());
        EXPECT_EQ(lugar, lugarEnPantalla(g, c.fila, c.columna));
        EXPECT_TRUE(rejillaEnPantalla.contains(lugar)) << lugar.x() << "," << lugar.y();
        EXPECT_EQ(tabla->childAt(lugar.center().x(), lugar.center().y()), hijo);
    }
    // The corner is painted on the view's corner button: its place is that button's.
    const auto* boton = g->findChild<QAbstractButton*>();
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(porNombre(tabla, QStringLiteral("(i)"))->rect(),
              QRect(boton->mapToGlobal(QPoint(0, 0)), boton->size()));

    // Scrolled to its end, the last row's number is where it now shows; the first is out of view.
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    QAccessibleInterface* veinte = porNombre(tabla, QStringLiteral(" 20"));
    ASSERT_NE(veinte, nullptr);
    EXPECT_EQ(veinte->rect(), lugarEnPantalla(g, 20, 0));
    EXPECT_TRUE(rejillaEnPantalla.contains(veinte->rect()));
    EXPECT_FALSE(veinte->state().invisible);
    EXPECT_TRUE(porNombre(tabla, QStringLiteral(" 1"))->state().invisible);
}

// The table as assistive technology reads it: the ordinary cells, 20 rows by
// 6 columns, each with its heads; the same child each time; all of it gone
// with the screen.
TEST_F(RejillaCostos, LaTablaAccesibleDaCadaCeldaConSusCabezas) {
    abrir();
    Rejilla* g = rejilla();
    QAccessibleInterface* tabla = QAccessible::queryAccessibleInterface(g);
    ASSERT_NE(tabla, nullptr);
    QAccessibleTableInterface* t = tabla->tableInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount(), 20);
    EXPECT_EQ(t->columnCount(), 6);
    EXPECT_EQ(t->columnDescription(1), QStringLiteral("P = 6.8 atm"));
    EXPECT_EQ(t->rowDescription(6), QStringLiteral(" 7"));
    EXPECT_EQ(t->cellAt(20, 0), nullptr);

    QAccessibleInterface* celda = t->cellAt(6, 2);
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda, tabla->child(7 * 7 + 3));
    EXPECT_EQ(celda->text(QAccessible::Name), QStringLiteral("127819.60"));
    const auto nombres = [](const QList<QAccessibleInterface*>& l) {
        QStringList n;
        for (QAccessibleInterface* i : l)
            n << i->text(QAccessible::Name);
        return n;
    };
    QAccessibleTableCellInterface* enTabla = celda->tableCellInterface();
    ASSERT_NE(enTabla, nullptr);
    EXPECT_EQ(enTabla->rowIndex(), 6);
    EXPECT_EQ(enTabla->columnIndex(), 2);
    EXPECT_EQ(enTabla->table(), tabla);
    EXPECT_EQ(nombres(enTabla->columnHeaderCells()), QStringList{QStringLiteral("P = 8.0 atm")});
    EXPECT_EQ(nombres(enTabla->rowHeaderCells()), QStringList{QStringLiteral(" 7")});
    // A row's number stands in the column the corner heads.
    QAccessibleInterface* siete = tabla->child(7 * 7);
    ASSERT_NE(siete, nullptr);
    QAccessibleTableCellInterface* numero = siete->tableCellInterface();
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->rowIndex(), 6);
    EXPECT_EQ(nombres(numero->columnHeaderCells()), QStringList{QStringLiteral("(i)")});

    // A selection made on the grid is read back; none is made through the table.
    EXPECT_EQ(t->selectedCellCount(), 0);
    g->selectionModel()->select(g->model()->index(6, 2), QItemSelectionModel::Select);
    EXPECT_EQ(t->selectedCells(), QList<QAccessibleInterface*>{celda});
    EXPECT_TRUE(enTabla->isSelected());
    EXPECT_TRUE(celda->state().selected);
    EXPECT_FALSE(t->selectRow(3));
    EXPECT_FALSE(t->isRowSelected(3));

    // Closing the screen takes the table and every child with it.
    const QAccessible::Id idTabla = QAccessible::uniqueId(tabla);
    const QAccessible::Id idCelda = QAccessible::uniqueId(celda);
    registro->cerrar(QStringLiteral("frmDfPb2"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QAccessible::accessibleInterface(idTabla), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(idCelda), nullptr);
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
