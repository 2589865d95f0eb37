#include "rejilla.h"

#include "formato.h"
#include "ventana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

QString css(const QColor& c) { return c.isValid() ? c.name() : QStringLiteral("transparent"); }

const QColor lineaRejilla(128, 128, 128);
// Pixels a cell keeps free on each side of its text, as the grid control of
// the design did: narrow, so that a column holds as much text as it can.
constexpr int margenTexto = 2;

// Draws a cell's text with the grid's narrow margins instead of the wider
// ones of the toolkit's views.
class DelegadoCelda : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcion;
        initStyleOption(&o, indice);
        const QString texto = o.text;
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const bool elegida = o.state & QStyle::State_Selected;
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(elegida ? QPalette::HighlightedText : QPalette::Text));
        const QRect caja = o.rect.adjusted(margenTexto, 0, -margenTexto, 0);
        p->drawText(caja, static_cast<int>(o.displayAlignment),
                    o.fontMetrics.elidedText(texto, Qt::ElideRight, caja.width()));
        p->restore();
    }
};

}  // namespace

Rejilla::Rejilla(Ventana* ventana, const QString& nombre, int filas, int columnas)
    : QTableWidget(filas - 1, columnas - 1, ventana), Control(this, ventana, nombre),
      anchos_(columnas) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setItemDelegate(new DelegadoCelda(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    for (int c = 1; c < columnas; ++c)
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem);
    for (int f = 1; f < filas; ++f) {
        setVerticalHeaderItem(f - 1, new QTableWidgetItem);
        for (int c = 1; c < columnas; ++c)
            setItem(f - 1, c - 1, new QTableWidgetItem);
    }
    // The corner, cell (0, 0), is the table's corner button: it is painted here with its text.
    botonEsquina_ = findChild<QAbstractButton*>();
    if (botonEsquina_)
        botonEsquina_->installEventFilter(this);
    actualizarEstilo();
    ajustarAFuente();
}

void Rejilla::ajustarAFuente() {
    // The fixed row and column write in the grid's font, not in the platform's
    // header font; a row is as high as a line of it.
    horizontalHeader()->setFont(font());
    verticalHeader()->setFont(font());
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
}

void Rejilla::ponerTexto(int fila, int columna, const QString& texto) {
    if (fila == 0 && columna == 0) {
        esquina_ = texto;
        if (botonEsquina_) {
            botonEsquina_->setAccessibleName(texto);
            botonEsquina_->update();
        }
        return;
    }
    QTableWidgetItem* it = fila == 0      ? horizontalHeaderItem(columna - 1)
                           : columna == 0 ? verticalHeaderItem(fila - 1)
                                          : item(fila - 1, columna - 1);
    if (!it)
        return;
    it->setText(texto);
    // As the grid control aligns its cells: numbers to the right, words to the left.
    if (fila > 0 && columna > 0)
        it->setTextAlignment(Qt::AlignVCenter |
                             (leerNumero(texto) ? Qt::AlignRight : Qt::AlignLeft));
}

QString Rejilla::texto(int fila, int columna) const {
    if (fila == 0 && columna == 0)
        return esquina_;
    const QTableWidgetItem* it = fila == 0      ? horizontalHeaderItem(columna - 1)
                                 : columna == 0 ? verticalHeaderItem(fila - 1)
                                                : item(fila - 1, columna - 1);
    return it ? it->text() : QString();
}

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

int Rejilla::anchoColumnaPixeles(int columna) const {
    if (columna == 0)
        return anchos_[0] ? aPixeles(*anchos_[0]) : verticalHeader()->sizeHint().width();
    return horizontalHeader()->sectionSize(columna - 1);
}

void Rejilla::ponerColoresCeldas(const QColor& texto, const QColor& fondo) {
    textoCeldas_ = texto;
    fondoCeldas_ = fondo;
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) {
            item(f, c)->setForeground(texto);
            item(f, c)->setBackground(fondo);
        }
}

void Rejilla::ponerColoresFijas(const QColor& texto, const QColor& fondo) {
    textoFijas_ = texto;
    fondoFijas_ = fondo;
    actualizarEstilo();
}

void Rejilla::ponerColorVacio(const QColor& fondo) {
    vacio_ = fondo;
    actualizarEstilo();
}

int Rejilla::margen() const {
    // The room a cell keeps beside its text: the margin on both sides, and the grid line.
    return 2 * margenTexto + 1;
}

void Rejilla::actualizarEstilo() {
    const int m = margen() / 2;
    setStyleSheet(QStringLiteral("QTableView { background-color: %1; gridline-color: %2; }"
                                 "QHeaderView { background-color: %1; }"
                                 "QHeaderView::section { background-color: %3; color: %4;"
                                 " border: none; border-right: 1px solid %2;"
                                 " border-bottom: 1px solid %2; padding: 0px %5px; }")
                      .arg(css(vacio_), lineaRejilla.name(), css(fondoFijas_), css(textoFijas_))
                      .arg(m));
    if (botonEsquina_)
        botonEsquina_->update();
}

bool Rejilla::cabe(int fila, int columna) const {
    const int ancho = fontMetrics().horizontalAdvance(texto(fila, columna)) + margen();
    return ancho <= anchoColumnaPixeles(columna);
}

void Rejilla::encogerLetraHastaCaber(double minimo) {
    auto todoCabe = [this] {
        for (int c = 0; c < columnas(); ++c) {
            if (!anchos_[c])
                continue;
            for (int f = 0; f < filas(); ++f)
                if (!cabe(f, c))
                    return false;
        }
        return true;
    };
    while (puntos() && *puntos() - 0.25 >= minimo && !todoCabe())
        ponerPuntos(*puntos() - 0.25);
}

void Rejilla::changeEvent(QEvent* e) {
    QTableWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        ajustarAFuente();
}

bool Rejilla::eventFilter(QObject* o, QEvent* e) {
    if (o == botonEsquina_ && e->type() == QEvent::Paint) {
        pintarEsquina(botonEsquina_);
        return true;
    }
    return QTableWidget::eventFilter(o, e);
}

void Rejilla::pintarEsquina(QWidget* boton) const {
    QPainter p(boton);
    const QRect r = boton->rect();
    p.fillRect(r, fondoFijas_.isValid() ? fondoFijas_ : palette().color(QPalette::Button));
    p.setPen(lineaRejilla);
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.setPen(textoFijas_.isValid() ? textoFijas_ : palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, esquina_);
}
