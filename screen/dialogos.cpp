/*
 * Shows modal question and input boxes while keeping a count that stays raised as long as one is
 * on screen. The public calls of Dialogos wrap the virtual box in an Abierta guard, and DialogosQt
 * builds the boxes with Qt. The guard's destructor lowers the count, so it drops even when the
 * box's call leaves by an exception.
 */
#include "dialogos.h"

#include "control.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Counts the box as open for as long as it is on screen.
class Abierta {
public:
    // Holds a reference, so the counter must outlive the guard.
    explicit Abierta(int& abiertas) : abiertas_(abiertas) { ++abiertas_; }
    ~Abierta() { --abiertas_; }
    Abierta(const Abierta&) = delete;
    Abierta& operator=(const Abierta&) = delete;

private:
    int& abiertas_;
};
}  // namespace

bool Dialogos::preguntar(const QString& texto, const QString& titulo) {
    // The guard lives until the return, so the count is above zero for the whole of exec.
    const Abierta abierta(abiertas_);
    return hacerPregunta(texto, titulo);
}

QString Dialogos::entrada(const QString& texto, const QString& titulo, std::optional<QPointF> lugar) {
    const Abierta abierta(abiertas_);
    return hacerEntrada(texto, titulo, lugar);
}

bool DialogosQt::hacerPregunta(const QString& texto, const QString& titulo) {
    QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No);
    // The & makes S the access key of Sí, and N that of No.
    caja.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    caja.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    caja.setDefaultButton(QMessageBox::Yes);
    // Esc gives No, and closing the box also returns something other than Yes, so it reads as No.
    caja.setEscapeButton(QMessageBox::No);
    return caja.exec() == QMessageBox::Yes;
}

QString DialogosQt::hacerEntrada(const QString& texto, const QString& titulo,
                                 std::optional<QPointF> lugar) {
    QInputDialog caja;
    caja.setWindowTitle(titulo);
    caja.setLabelText(texto);
    caja.setTextValue(QString());
    caja.setInputMode(QInputDialog::TextInput);
    caja.setOkButtonText(QStringLiteral("Aceptar"));
    caja.setCancelButtonText(QStringLiteral("Cancelar"));
    // The place is in twips: a point of (1500, 750) puts the box's corner at pixel (100, 50).
    if (lugar)
        caja.move(aPixeles(lugar->x()), aPixeles(lugar->y()));
    // Cancel, Esc or closing all give an empty text, the same as accepting an empty entry.
    if (caja.exec() != QDialog::Accepted)
        return {};
    return caja.textValue();
}

void DialogosQt::beep() { QApplication::beep(); }
