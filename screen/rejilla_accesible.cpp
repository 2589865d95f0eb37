/*
 * Exposes the grid to assistive technology as a table whose children are all its cells, fixed ones
 * included. They are numbered row by row, with the corner as child 0. The first request for a
 * child number creates a CeldaAccesible, registers it with the framework and caches its id, so
 * later requests return the same object. The cache is dropped on destruction and on any model
 * change other than a data change. The table interface counts only the non-fixed cells, in the
 * model's numbering, and reads the selection from the view's selection model.
 */
#include "rejilla_accesible.h"

#include "rejilla.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <optional>

namespace {

// Where cell (fila, columna) of the grid is drawn: the widget it is painted
// on and its rectangle there. The corner is painted on the view's corner
// button, the fixed row and column on the headers, the rest on the viewport.
struct Lugar {
    // Null when the grid has no corner button; callers then report no rectangle.
    const QWidget* superficie = nullptr;
    QRect rect;
};

// Header sections are numbered one less than the grid: cell (0, 3) is horizontal section 2, and
// cell (4, 0) is vertical section 3.
Lugar dondeSeDibuja(const Rejilla& g, int fila, int columna) {
    if (fila == 0 && columna == 0) {
        const QWidget* boton = g.esquina();
        return {boton, boton ? boton->rect() : QRect()};
    }
    if (fila == 0 || columna == 0) {
        const QHeaderView* cabecera = fila == 0 ? g.horizontalHeader() : g.verticalHeader();
        const int seccion = (fila == 0 ? columna : fila) - 1;
        const QWidget* v = cabecera->viewport();
        // The position is in the header viewport, so it moves with scrolling and can fall outside
        // the visible part.
        const int pos = cabecera->sectionViewportPosition(seccion), tam = cabecera->sectionSize(seccion);
        return {v, fila == 0 ? QRect(pos, 0, tam, v->height()) : QRect(0, pos, v->width(), tam)};
    }
    // visualRect is in viewport coordinates and may lie outside the viewport when the cell is
    // scrolled away.
    return {g.viewport(), g.visualRect(g.model()->index(fila - 1, columna - 1))};
}

// One cell of the grid, fixed or not, numbered as the grid numbers it.
class CeldaAccesible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The grid is held through a QPointer, so a cell outliving its grid sees null and reports
    // itself invalid.
    CeldaAccesible(Rejilla* rejilla, int fila, int columna)
        : rejilla_(rejilla), fila_(fila), columna_(columna) {}

    const Rejilla* rejilla() const { return rejilla_; }
    int fila() const { return fila_; }
    int columna() const { return columna_; }

    bool isValid() const override {
        // Also requires the cell's row and column to lie within the grid's current counts.
        return rejilla_ && fila_ < rejilla_->filas() && columna_ < rejilla_->columnas();
    }
    // A cell has no QObject of its own; the framework reaches it through the id the table
    // registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        const QAccessibleInterface* t = table();
        return t ? t->window() : nullptr;
    }
    QAccessibleInterface* parent() const override { return table(); }
    // Cells are leaves of the tree.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        // The name is the cell's text, fixed cells included; every other text kind is empty.
        return t == QAccessible::Name && isValid() ? rejilla_->texto(fila_, columna_) : QString();
    }
    // The grid is read-only, so setting text does nothing.
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override {
        if (fila_ == 0)
            return QAccessible::ColumnHeader;  // the corner heads the fixed column
        return columna_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }

    // In global screen coordinates; none while the grid is not on screen.
    QRect rect() const override {
        if (!isValid())
            return {};
        const Lugar l = dondeSeDibuja(*rejilla_, fila_, columna_);
        // A cell scrolled out of view still gets its position here. Only a missing, hidden or
        // empty place gives no rectangle.
        if (!l.superficie || !l.superficie->isVisible() || l.rect.isEmpty())
            return {};
        return {l.superficie->mapToGlobal(l.rect.topLeft()), l.rect.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        // Out of sight also when scrolled out of the part of the grid in view.
        const Lugar l = dondeSeDibuja(*rejilla_, fila_, columna_);
        // A cell counts as out of sight when its rectangle misses the drawing surface's own area.
        s.invisible = !l.superficie || !l.superficie->isVisible() || !l.superficie->rect().intersects(l.rect);
        s.disabled = !rejilla_->isEnabled();
        s.selected = isSelected();
        // Only ordinary cells have a model index, so fixed cells are never marked selectable,
        // focusable or focused.
        if (fila_ > 0 && columna_ > 0) {
            const QModelIndex i = indice();
            if (i.flags() & Qt::ItemIsSelectable) {
                s.selectable = true;
                s.focusable = true;
                // Multi and extended selection follow the view's selection mode, so the cell
                // reports the same kind as the grid.
                s.multiSelectable = rejilla_->selectionMode() == QAbstractItemView::MultiSelection;
                s.extSelectable = rejilla_->selectionMode() == QAbstractItemView::ExtendedSelection;
            }
            s.focused = rejilla_->currentIndex() == i;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Only the table-cell interface is offered; any other request gets null.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                    : nullptr;
    }

    // QAccessibleTableCellInterface, in the table's numbering: the fixed row
    // and column at -1. A fixed row's cell is selected with its whole column,
    // a fixed column's with its whole row.
    bool isSelected() const override {
        // The corner heads no row or column of the model, so it is never selected.
        const QItemSelectionModel* m = isValid() ? rejilla_->selectionModel() : nullptr;
        if (!m || (fila_ == 0 && columna_ == 0))
            return false;
        if (fila_ == 0)
            return m->isColumnSelected(columna_ - 1, {});
        if (columna_ == 0)
            return m->isRowSelected(fila_ - 1, {});
        return m->isSelected(indice());
    }
    // Above a cell, its column's head; above a row number, the corner.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // Example: cell (3, 2) gets child 0 × columnas + 2 = 2; cells of the fixed row get none.
        return fila_ > 0 ? hermana(0, columna_) : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // Only ordinary cells have a row head; fixed-row and row-number cells get none.
        return fila_ > 0 && columna_ > 0 ? hermana(fila_, 0) : QList<QAccessibleInterface*>();
    }
    // Grid cell (1, 1) is table cell (0, 0).
    int rowIndex() const override { return fila_ - 1; }
    int columnIndex() const override { return columna_ - 1; }
    int rowExtent() const override { return 1; }
    int columnExtent() const override { return 1; }
    // The table is looked up from the framework on each call rather than stored.
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(rejilla_.data()); }

private:
    // Meaningful only for fila and columna above 0, as every caller ensures.
    QModelIndex indice() const { return rejilla_->model()->index(fila_ - 1, columna_ - 1); }
    // The table's child for another cell of the same grid.
    QList<QAccessibleInterface*> hermana(int fila, int columna) const {
        // Goes through the table's child so the sibling is the cached, registered cell and not a
        // new object.
        QAccessibleInterface* t = isValid() ? table() : nullptr;
        // Same row-major numbering as the table: with 4 columns, cell (2, 0) is child 8.
        QAccessibleInterface* c = t ? t->child(fila * rejilla_->columnas() + columna) : nullptr;
        return c ? QList<QAccessibleInterface*>{c} : QList<QAccessibleInterface*>();
    }

    QPointer<Rejilla> rejilla_;
    int fila_, columna_;
};

// The child number of cell (fila, columna) of the grid.
int numero(const Rejilla& g, int fila, int columna) { return fila * g.columnas() + columna; }

// The rows or the columns of whole selected rows or columns.
QList<int> numeros(const QModelIndexList& indices, int (QModelIndex::*cual)() const) {
    // Example: with &QModelIndex::row, indices at rows 1 and 3 give {1, 3}.
    QList<int> n;
    for (const QModelIndex& i : indices)
        n << (i.*cual)();
    return n;
}

}  // namespace

// Registered with the Table role; the table-cell interface is on the children.
RejillaAccesible::RejillaAccesible(Rejilla* rejilla) : QAccessibleWidget(rejilla, QAccessible::Table) {}

// Unregisters every cached cell so none stays in the framework's registry after the table is gone.
RejillaAccesible::~RejillaAccesible() { olvidarHijos(); }

Rejilla* RejillaAccesible::rejilla() const { return static_cast<Rejilla*>(widget()); }

QItemSelectionModel* RejillaAccesible::seleccion() const {
    return isValid() ? rejilla()->selectionModel() : nullptr;
}

// Deleting through the framework also deletes the cell objects. hijos_ is filled and cleared from
// const methods.
void RejillaAccesible::olvidarHijos() const {
    for (const QAccessible::Id id : std::as_const(hijos_))
        QAccessible::deleteAccessibleInterface(id);
    hijos_.clear();
}

void* RejillaAccesible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State RejillaAccesible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

int RejillaAccesible::childCount() const {
    // A 5 by 4 grid has 20 children, fixed cells included; the table interface counts only 12.
    return isValid() ? rejilla()->filas() * rejilla()->columnas() : 0;
}

QAccessibleInterface* RejillaAccesible::child(int indice) const {
    // Out-of-range numbers, including any number once the grid is gone, give null.
    if (indice < 0 || indice >= childCount())
        return nullptr;
    // A cached id is turned back into the registered cell, so repeated requests return the same
    // object.
    if (const auto id = hijos_.constFind(indice); id != hijos_.cend())
        return QAccessible::accessibleInterface(*id);
    const int columnas = rejilla()->columnas();
    // Example: with 4 columns, child 11 is grid cell (11 / 4, 11 % 4) = (2, 3).
    auto* hijo = new CeldaAccesible(rejilla(), indice / columnas, indice % columnas);
    // Registration hands the cell to the framework. Only its id is cached and is looked up again
    // on each later call.
    hijos_.insert(indice, QAccessible::registerAccessibleInterface(hijo));
    return hijo;
}

int RejillaAccesible::indexOfChild(const QAccessibleInterface* hijo) const {
    // Only a cell of this same grid maps back; anything else gives -1.
    const auto* celda = dynamic_cast<const CeldaAccesible*>(hijo);
    if (!celda || !isValid() || celda->rejilla() != rejilla())
        return -1;
    return numero(*rejilla(), celda->fila(), celda->columna());
}

// x and y are global screen coordinates. Surfaces are tried as corner, fixed row, fixed column,
// then cells; a point past the last section or cell gives null.
QAccessibleInterface* RejillaAccesible::childAt(int x, int y) const {
    if (!isValid())
        return nullptr;
    const Rejilla& g = *rejilla();
    // The point on `w`, in its own coordinates, when it falls on it.
    const auto sobre = [p = QPoint(x, y)](const QWidget* w) -> std::optional<QPoint> {
        if (!w || !w->isVisible())
            return std::nullopt;
        const QPoint l = w->mapFromGlobal(p);
        return w->rect().contains(l) ? std::optional(l) : std::nullopt;
    };
    if (sobre(g.esquina()))
        return child(0);
    if (const auto l = sobre(g.horizontalHeader()->viewport())) {
        // logicalIndexAt gives -1 past the last section, which is turned into null.
        const int c = g.horizontalHeader()->logicalIndexAt(l->x());
        return c < 0 ? nullptr : child(numero(g, 0, c + 1));
    }
    if (const auto l = sobre(g.verticalHeader()->viewport())) {
        const int f = g.verticalHeader()->logicalIndexAt(l->y());
        return f < 0 ? nullptr : child(numero(g, f + 1, 0));
    }
    if (const auto l = sobre(g.viewport())) {
        const QModelIndex i = g.indexAt(*l);
        return i.isValid() ? child(numero(g, i.row() + 1, i.column() + 1)) : nullptr;
    }
    return nullptr;
}

QAccessibleInterface* RejillaAccesible::focusChild() const {
    // currentIndex is in model numbering, which is what cellAt takes.
    const QModelIndex i = isValid() ? rejilla()->currentIndex() : QModelIndex();
    return i.isValid() ? cellAt(i.row(), i.column()) : nullptr;
}

QAccessibleInterface* RejillaAccesible::cellAt(int fila, int columna) const {
    // Takes the table's numbering, fixed row and column excluded, and shifts both by one into the
    // grid's.
    if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount())
        return nullptr;
    return child(numero(*rejilla(), fila + 1, columna + 1));
}

int RejillaAccesible::rowCount() const { return isValid() ? rejilla()->filas() - 1 : 0; }

int RejillaAccesible::columnCount() const { return isValid() ? rejilla()->columnas() - 1 : 0; }

// A row's description is its text in the fixed column, and a column's is its text in the fixed
// row.
QString RejillaAccesible::rowDescription(int fila) const {
    return fila >= 0 && fila < rowCount() ? rejilla()->texto(fila + 1, 0) : QString();
}

QString RejillaAccesible::columnDescription(int columna) const {
    return columna >= 0 && columna < columnCount() ? rejilla()->texto(0, columna + 1) : QString();
}

int RejillaAccesible::selectedCellCount() const {
    const QItemSelectionModel* m = seleccion();
    // Counts selected model items; fixed cells are not in the model and are never counted.
    return m ? int(m->selectedIndexes().size()) : 0;
}

QList<QAccessibleInterface*> RejillaAccesible::selectedCells() const {
    QList<QAccessibleInterface*> celdas;
    if (const QItemSelectionModel* m = seleccion())
        for (const QModelIndex& i : m->selectedIndexes())
            if (QAccessibleInterface* c = cellAt(i.row(), i.column()))
                celdas << c;
    return celdas;
}

int RejillaAccesible::selectedRowCount() const { return int(selectedRows().size()); }

int RejillaAccesible::selectedColumnCount() const { return int(selectedColumns().size()); }

// Only rows selected across every column are listed, in model numbering.
QList<int> RejillaAccesible::selectedRows() const {
    const QItemSelectionModel* m = seleccion();
    return m ? numeros(m->selectedRows(), &QModelIndex::row) : QList<int>();
}

QList<int> RejillaAccesible::selectedColumns() const {
    const QItemSelectionModel* m = seleccion();
    return m ? numeros(m->selectedColumns(), &QModelIndex::column) : QList<int>();
}

// Works in model numbering with an empty parent; a fixed row or column cannot be asked for.
bool RejillaAccesible::isRowSelected(int fila) const {
    const QItemSelectionModel* m = seleccion();
    return m && m->isRowSelected(fila, {});
}

bool RejillaAccesible::isColumnSelected(int columna) const {
    const QItemSelectionModel* m = seleccion();
    return m && m->isColumnSelected(columna, {});
}

// A data change keeps the cached cells, since each cell reads its text on demand. After a clear,
// child() builds fresh cells as they are requested.
void RejillaAccesible::modelChange(QAccessibleTableModelChangeEvent* cambio) {
    // Rows or columns come or go: the numbers of the children change with them.
    if (cambio->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        olvidarHijos();
}
