/*
 * Implements the read-only text grid on a table view. The texts live in a flat row-by-row vector
 * owned by the grid. A model exposes the non-fixed cells as items and the fixed row and column as
 * header data, and custom headers and a delegate paint them in the grid's colours. Cell (0, 0) has
 * no model place: an event filter paints it on the view's corner button. A text change goes from
 * ponerTexto to the model's cambio, which emits the matching header or item signal. For the corner
 * it goes straight to the button and to accessibility.
 */
#include "rejilla.h"

#include "accesible.h"
#include "formato.h"
#include "ventana.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Colour of the lines drawn along the right and bottom edges of each fixed cell.
const QColor lineaRejilla(128, 128, 128);

// A fixed cell: its colours, the grid lines on its right and bottom, its text.
void pintarFija(QPainter* p, const QRect& r, const QString& texto, Qt::Alignment alineacion,
                const Rejilla::Colores& c, const QPalette& paleta) {
    // An invalid colour means none was given for that role, so the palette's button colours are
    // used instead.
    p->fillRect(r, c.fondoFijas.isValid() ? c.fondoFijas : paleta.color(QPalette::Button));
    p->setPen(lineaRejilla);
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->setPen(c.textoFijas.isValid() ? c.textoFijas : paleta.color(QPalette::ButtonText));
    // The text sits margenTexto (2) pixels in from each side, so a 50-pixel cell leaves a 46-pixel
    // box. Longer text is cut with an ellipsis.
    const QRect caja = r.adjusted(Rejilla::margenTexto, 0, -Rejilla::margenTexto, 0);
    p->drawText(caja, static_cast<int>(alineacion | Qt::AlignVCenter),
                p->fontMetrics().elidedText(texto, Qt::ElideRight, caja.width()));
}

// The fixed row (horizontal) or column (vertical), drawn in the grid's colours.
class CabeceraRejilla : public QHeaderView {
public:
    // Clicks on the fixed row or column select nothing, and the sections are not highlighted along
    // with the selection.
    CabeceraRejilla(Qt::Orientation o, Rejilla* rejilla) : QHeaderView(o, rejilla), rejilla_(rejilla) {
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    // Paints the whole header itself. It first fills the damaged area with the empty colour, so
    // space past the last section matches the area beyond the cells. Then it paints each visible
    // section in visual order.
    void paintEvent(QPaintEvent* e) override {
        QPainter p(viewport());
        p.fillRect(e->rect(), rejilla_->colores().vacio.isValid() ? rejilla_->colores().vacio
                                                                   : palette().color(QPalette::Window));
        for (int v = 0; v < count(); ++v) {
            const int l = logicalIndex(v);
            if (isSectionHidden(l))
                continue;
            // The position is in viewport coordinates, so it already accounts for scrolling and
            // may lie outside the viewport.
            const int pos = sectionViewportPosition(l), tam = sectionSize(l);
            const QRect r = orientation() == Qt::Horizontal
                                ? QRect(pos, 0, tam, viewport()->height())
                                : QRect(0, pos, viewport()->width(), tam);
            // Only sections overlapping the damaged rectangle are repainted.
            if (r.intersects(e->rect()))
                paintSection(&p, r, l);
        }
    }
    void paintSection(QPainter* p, const QRect& r, int l) const override {
        const QString texto = model()->headerData(l, orientation()).toString();
        pintarFija(p, r, texto, orientation() == Qt::Horizontal ? Qt::AlignHCenter : Qt::AlignLeft,
                   rejilla_->colores(), palette());
    }
    // The size is the header text width plus margen (5 px) and one font line plus 4. That gives
    // ResizeToContents the same room for fixed cells as the delegate gives ordinary ones.
    QSize sectionSizeFromContents(int l) const override {
        const QFontMetrics fm(font());
        return {fm.horizontalAdvance(model()->headerData(l, orientation()).toString()) + Rejilla::margen,
                fm.height() + 4};
    }

private:
    const Rejilla* rejilla_;
};

// Paints a cell in the grid's colours, its text with the grid's narrow
// margins instead of the wider ones of the toolkit's views.
class DelegadoCelda : public QStyledItemDelegate {
public:
    explicit DelegadoCelda(Rejilla* rejilla) : QStyledItemDelegate(rejilla), rejilla_(rejilla) {}
    // The style draws the item first with its text cleared, so selection and focus look native.
    // Then the text is written here with the grid's narrower margins.
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcion;
        initStyleOption(&o, indice);
        const QString texto = o.text;
        o.text.clear();
        const Rejilla::Colores& c = rejilla_->colores();
        // Fills only when a cell background was given; otherwise the style's own background stays.
        if (c.fondoCeldas.isValid())
            p->fillRect(o.rect, c.fondoCeldas);
        const QWidget* w = o.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, w);  // selection and focus
        const bool elegida = o.state & QStyle::State_Selected;
        p->save();
        p->setFont(o.font);
        // A selected cell always takes the palette's highlighted text colour so it stays readable
        // over the selection. The given cell text colour applies to unselected cells only.
        if (elegida || !c.textoCeldas.isValid())
            p->setPen(o.palette.color(elegida ? QPalette::HighlightedText : QPalette::Text));
        else
            p->setPen(c.textoCeldas);
        const QRect caja = o.rect.adjusted(Rejilla::margenTexto, 0, -Rejilla::margenTexto, 0);
        p->drawText(caja, static_cast<int>(o.displayAlignment),
                    o.fontMetrics.elidedText(texto, Qt::ElideRight, caja.width()));
        p->restore();
    }
    // Measured as the headers are: text width plus margen, and one font line plus 4.
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        const QFontMetrics fm(opcion.font);
        return {fm.horizontalAdvance(indice.data().toString()) + Rejilla::margen, fm.height() + 4};
    }

private:
    const Rejilla* rejilla_;
};

}  // namespace

// The grid's texts as the view reads them: cells, and the fixed row and column as headers.
class ModeloRejilla : public QAbstractTableModel {
public:
    explicit ModeloRejilla(Rejilla* r) : QAbstractTableModel(r), r_(r) {}
    // The model is one row and one column smaller than the grid, since row 0 and column 0 are
    // headers. Model item (r, c) is grid cell (r + 1, c + 1), so a 5 by 4 grid gives 4 by 3 items.
    int rowCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : r_->filas_ - 1; }
    int columnCount(const QModelIndex& padre = {}) const override {
        return padre.isValid() ? 0 : r_->columnas_ - 1;
    }
    QVariant data(const QModelIndex& i, int rol) const override {
        if (!i.isValid())
            return {};
        // Read through the friend access to the grid's texts. Every role is answered from this one
        // text.
        const QString& t = r_->texto(i.row() + 1, i.column() + 1);
        if (rol == Qt::DisplayRole)
            return t;
        // As the grid control aligns its cells: numbers to the right, words to the left.
        if (rol == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter | (leerNumero(t) ? Qt::AlignRight : Qt::AlignLeft));
        return {};
    }
    // Horizontal section s is grid cell (0, s + 1); vertical section s is grid cell (s + 1, 0).
    QVariant headerData(int s, Qt::Orientation o, int rol) const override {
        if (rol != Qt::DisplayRole)
            return {};
        return o == Qt::Horizontal ? r_->texto(0, s + 1) : r_->texto(s + 1, 0);
    }
    // Items can be selected but never edited, in line with the view's NoEditTriggers.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    // Turns a grid cell change into the model's signal. A fixed-row cell is a horizontal section,
    // a fixed-column cell a vertical one, and any other cell a single item. The corner (0, 0)
    // matches no branch, so nothing is emitted for it.
    void cambio(int fila, int columna) {
        if (fila == 0 && columna > 0)
            emit headerDataChanged(Qt::Horizontal, columna - 1, columna - 1);
        else if (columna == 0 && fila > 0)
            emit headerDataChanged(Qt::Vertical, fila - 1, fila - 1);
        else if (fila > 0)
            emit dataChanged(index(fila - 1, columna - 1), index(fila - 1, columna - 1));
    }

private:
    Rejilla* r_;
};

// All filas × columnas texts start empty, and no column width is given. The headers, model and
// delegate are parented to the grid, so they live as long as it does.
Rejilla::Rejilla(Ventana* ventana, const QString& nombre, int filas, int columnas)
    : QTableView(ventana), Control(this, ventana, nombre), filas_(filas), columnas_(columnas),
      textos_(std::size_t(filas) * std::size_t(columnas)), anchos_(columnas) {
    instalarAccesibilidad();
    setHorizontalHeader(new CabeceraRejilla(Qt::Horizontal, this));
    setVerticalHeader(new CabeceraRejilla(Qt::Vertical, this));
    setModel(new ModeloRejilla(this));
    setItemDelegate(new DelegadoCelda(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Until a width is given, each non-fixed column follows its widest text; ponerAnchoColumna
    // switches single columns to Fixed. All rows share the height set in ajustarAFuente.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The corner, cell (0, 0), is the view's corner button: it is painted here with its text.
    botonEsquina_ = findChild<QAbstractButton*>();
    // findChild takes the first QAbstractButton child as the corner. If there is none, the corner
    // text is still stored but never painted.
    if (botonEsquina_)
        botonEsquina_->installEventFilter(this);
    // Runs last, once both headers exist to receive the font.
    ajustarAFuente();
}

// An out-of-range cell makes at() throw std::out_of_range. An unchanged text returns before any
// repaint or signal.
void Rejilla::ponerTexto(int fila, int columna, const QString& texto) {
    // Row-major index: with 4 columns, cell (2, 3) is at 2 × 4 + 3 = 11.
    QString& t = textos_.at(std::size_t(fila) * std::size_t(columnas_) + std::size_t(columna));
    if (t == texto)
        return;
    t = texto;
    // The corner has no model place, so the model is never told about it.
    if (fila == 0 && columna == 0) {
        if (botonEsquina_)
            botonEsquina_->update();
        // The corner is child 0 of what assistive technology sees of the grid.
        if (QAccessible::isActive()) {
            QAccessibleEvent nombre(this, QAccessible::NameChanged);
            nombre.setChild(0);
            QAccessible::updateAccessibility(&nombre);
        }
        return;
    }
    static_cast<ModeloRejilla*>(model())->cambio(fila, columna);
}

QString Rejilla::texto(int fila, int columna) const {
    return textos_.at(std::size_t(fila) * std::size_t(columnas_) + std::size_t(columna));
}

// Stores the twips as given and applies them in pixels via aPixeles, with a negative result
// clamped to 0. Column 0 is the vertical header, so its width becomes the header's fixed width.
// Any other column is header section columna − 1 and stops resizing to its contents.
void Rejilla::ponerAnchoColumna(int columna, double twips) {
    anchos_.at(columna) = twips;
    const int px = std::max(0, aPixeles(twips));
    if (columna == 0) {
        verticalHeader()->setFixedWidth(px);
        return;
    }
    horizontalHeader()->setSectionResizeMode(columna - 1, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(columna - 1, px);
}

// For column 0 a given width wins; otherwise it is the header's preferred width. For other columns
// it is the section's current size, whether fixed or fitted.
int Rejilla::anchoColumnaPixeles(int columna) const {
    if (columna == 0)
        return anchos_[0] ? aPixeles(*anchos_[0]) : verticalHeader()->sizeHint().width();
    return horizontalHeader()->sectionSize(columna - 1);
}

void Rejilla::ponerColores(const Colores& c) {
    colores_ = c;
    // The area beyond the cells is the view's own background.
    QPalette p = palette();
    if (c.vacio.isValid())
        p.setColor(QPalette::Base, c.vacio);
    setPalette(p);
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

bool Rejilla::cabe(int fila, int columna) const {
    // Example: text 40 px wide needs 45 px with margen, so it fits a 45-pixel column but not a
    // 44-pixel one.
    return fontMetrics().horizontalAdvance(texto(fila, columna)) + margen <= anchoColumnaPixeles(columna);
}

// Columns with no given width are skipped, since they grow to fit their text. Each pass lowers the
// font by a quarter point and measures again. It stops once all fits, when the next step would
// fall below minimo, or when puntos() gives nothing. From 10 points with minimo 9, at most four
// steps reach 9.
void Rejilla::encogerLetraHastaCaber(double minimo) {
    auto todoCabe = [this] {
        // The metrics are taken on each call, so every pass measures the font just set.
        const QFontMetrics fm = fontMetrics();
        for (int c = 0; c < columnas_; ++c) {
            if (!anchos_[c])
                continue;
            const int ancho = aPixeles(*anchos_[c]);
            for (int f = 0; f < filas_; ++f)
                if (fm.horizontalAdvance(texto(f, c)) + margen > ancho)
                    return false;
        }
        return true;
    };
    while (puntos() && *puntos() - 0.25 >= minimo && !todoCabe())
        ponerPuntos(*puntos() - 0.25);
}

void Rejilla::ajustarAFuente() {
    // The fixed row and column write in the grid's font, not in the platform's
    // header font; a row is as high as a line of it.
    horizontalHeader()->setFont(font());
    verticalHeader()->setFont(font());
    // Every row is one line of the grid's font plus 4 pixels, the same height sizeHint gives a
    // cell.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
}

void Rejilla::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    // Keeps the header fonts and the row height in step whenever the grid's font changes.
    if (e->type() == QEvent::FontChange)
        ajustarAFuente();
}

bool Rejilla::eventFilter(QObject* o, QEvent* e) {
    if (o == botonEsquina_ && e->type() == QEvent::Paint) {
        pintarEsquina(botonEsquina_);
        // Returning true stops the button's own painting, so only the corner cell shows.
        return true;
    }
    return QTableView::eventFilter(o, e);
}

void Rejilla::pintarEsquina(QWidget* boton) const {
    QPainter p(boton);
    // The grid's font is set because the painter starts with the button's font.
    p.setFont(font());
    pintarFija(&p, boton->rect(), texto(0, 0), Qt::AlignHCenter, colores_, palette());
}
