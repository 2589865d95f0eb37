#pragma once
// A read-only grid of text cells with one fixed row and one fixed column, as
// the grid control of the design: rows and columns are numbered from the
// fixed ones (row 0 and column 0), which stay in view while the rest scrolls.
// Column widths are given in twips; a column whose width was never given is
// as wide as its widest text at the grid's font.
#include "control.h"

#include <QTableWidget>
#include <optional>
#include <vector>

class QAbstractButton;

class Rejilla : public QTableWidget, public Control {
    Q_OBJECT
public:
    // `filas` and `columnas` count the fixed row and column too.
    Rejilla(Ventana* ventana, const QString& nombre, int filas, int columnas);

    int filas() const { return rowCount() + 1; }
    int columnas() const { return columnCount() + 1; }

    void ponerTexto(int fila, int columna, const QString& texto);
    QString texto(int fila, int columna) const;

    // Width of a column in twips (taken to whole pixels as every place is).
    void ponerAnchoColumna(int columna, double twips);
    std::optional<double> anchoColumna(int columna) const { return anchos_.at(columna); }
    // The width the column has on screen now, in pixels.
    int anchoColumnaPixeles(int columna) const;

    // Text and background of the ordinary cells, of the fixed ones, and of the
    // empty area beyond the cells.
    void ponerColoresCeldas(const QColor& texto, const QColor& fondo);
    void ponerColoresFijas(const QColor& texto, const QColor& fondo);
    void ponerColorVacio(const QColor& fondo);
    QColor colorTextoCeldas() const { return textoCeldas_; }
    QColor colorFondoCeldas() const { return fondoCeldas_; }
    QColor colorTextoFijas() const { return textoFijas_; }
    QColor colorFondoFijas() const { return fondoFijas_; }
    QColor colorVacio() const { return vacio_; }

    // Whether the text of the cell shows whole in its column at the grid's font.
    bool cabe(int fila, int columna) const;
    // Where some text of a column with a given width does not show whole, the
    // font is set smaller in quarter points, down to `minimo`, until all of it does.
    void encogerLetraHastaCaber(double minimo);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void actualizarEstilo();
    void ajustarAFuente();
    void pintarEsquina(QWidget* boton) const;
    int margen() const;

    std::vector<std::optional<double>> anchos_;
    QString esquina_;
    QAbstractButton* botonEsquina_ = nullptr;
    QColor textoCeldas_, fondoCeldas_, textoFijas_, fondoFijas_, vacio_;
};
