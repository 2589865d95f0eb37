#include "dialogos.h"

#include "control.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

bool DialogosQt::preguntar(const QString& texto, const QString& titulo) {
    QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No);
    caja.setDefaultButton(QMessageBox::Yes);
    caja.setEscapeButton(QMessageBox::No);
    return caja.exec() == QMessageBox::Yes;
}

QString DialogosQt::entrada(const QString& texto, const QString& titulo,
                            std::optional<QPointF> lugar) {
    QInputDialog caja;
    caja.setWindowTitle(titulo);
    caja.setLabelText(texto);
    caja.setTextValue(QString());
    caja.setInputMode(QInputDialog::TextInput);
    if (lugar)
        caja.move(aPixeles(lugar->x()), aPixeles(lugar->y()));
    if (caja.exec() != QDialog::Accepted)
        return {};
    return caja.textValue();
}

void DialogosQt::beep() { QApplication::beep(); }
