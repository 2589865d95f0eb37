#pragma once
// A read-only grid of text cells with one fixed row and one fixed column, as
// the grid control of the design: rows and columns are numbered from the
// fixed ones (row 0 and column 0), which stay in view while the rest scrolls.
// Column widths are given in twips; a column whose width was never given is
// as wide as its widest text at the grid's font.
#include "control.h"

#include <QTableView>
#include <optional>
#include <vector>

class QAbstractButton;

class Rejilla : public QTableView, public Control {
    Q_OBJECT
public:
    // `filas` and `columnas` count the fixed row and column too.
    Rejilla(Ventana* ventana, const QString& nombre, int filas, int columnas);

    int filas() const { return filas_; }
    int columnas() const { return columnas_; }

    void ponerTexto(int fila, int columna, const QString& texto);
    QString texto(int fila, int columna) const;
    // The view's corner button, on which cell (0, 0) is drawn.
    QWidget* esquina() const { return botonEsquina_; }

    // Width of a column in twips (taken to whole pixels as every place is).
    void ponerAnchoColumna(int columna, double twips);
    std::optional<double> anchoColumna(int columna) const { return anchos_.at(columna); }
    // The width the column has on screen now, in pixels.
    int anchoColumnaPixeles(int columna) const;

    // Text and background of the ordinary cells, of the fixed ones, and of the
    // empty area beyond the cells.
    struct Colores {
        QColor textoCeldas, fondoCeldas, textoFijas, fondoFijas, vacio;
    };
    void ponerColores(const Colores& c);
    const Colores& colores() const { return colores_; }

    // Pixels a cell needs beside its text: a margin on each side and the grid line.
    static constexpr int margenTexto = 2;
    static constexpr int margen = 2 * margenTexto + 1;
    // Whether the text of the cell shows whole in its column at the grid's font.
    bool cabe(int fila, int columna) const;
    // Where some text of a column with a given width does not show whole, the
    // font is set smaller in quarter points, down to `minimo`, until all of it does.
    void encogerLetraHastaCaber(double minimo);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ajustarAFuente();
    void pintarEsquina(QWidget* boton) const;

    int filas_, columnas_;
    std::vector<QString> textos_;  // row by row, the fixed ones included
    std::vector<std::optional<double>> anchos_;
    QAbstractButton* botonEsquina_ = nullptr;
    Colores colores_;
    friend class ModeloRejilla;
};
