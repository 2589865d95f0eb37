#pragma once
// What assistive technology sees of a Rejilla: a read-only table whose
// children are all its cells, the fixed row, the fixed column and the corner
// included, each named with its text and placed where it is drawn on screen.
//
// The children are numbered as the toolkit numbers a table view's, row by row
// counting the fixed row and column (child fila * columnas + columna, the
// corner being child 0), so that the focus and selection notices the view
// sends itself point at the same children. The table's own rows and columns
// are those of the ordinary cells (row 1 of the grid is its row 0); the fixed
// row and column lie before them, at -1.
#include <QAccessibleWidget>
#include <QHash>

class QItemSelectionModel;
class Rejilla;

class RejillaAccesible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit RejillaAccesible(Rejilla* rejilla);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;

    // Children: created when first asked for, registered once, kept by number.
    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int fila, int columna) const override;
    int rowCount() const override;
    int columnCount() const override;
    QString rowDescription(int fila) const override;
    QString columnDescription(int columna) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedRowCount() const override;
    int selectedColumnCount() const override;
    QList<int> selectedRows() const override;
    QList<int> selectedColumns() const override;
    bool isRowSelected(int fila) const override;
    bool isColumnSelected(int columna) const override;
    // Nothing in the program acts on a selection: these change nothing.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* cambio) override;

protected:
    ~RejillaAccesible() override;

private:
    Rejilla* rejilla() const;
    QItemSelectionModel* seleccion() const;
    void olvidarHijos() const;

    mutable QHash<int, QAccessible::Id> hijos_;
};
