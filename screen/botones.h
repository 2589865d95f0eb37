#pragma once
// Buttons, check boxes and option buttons. They always lie above labels and
// pictures and never pass a mouse press on to what lies under them.
#include "control.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

// A button with a caption, a picture, or the picture above the caption. An
// "&" in the caption marks its access key.
class BotonImagen : public QToolButton, public Control {
    Q_OBJECT
public:
    BotonImagen(Ventana* ventana, const QString& nombre, const QString& texto = {},
                const QString& recurso = {});
    void ponerImagen(const QString& recurso);
    QString imagen() const { return recurso_; }
    void ponerTexto(const QString& texto);
    // Where the scaled font sets the caption wider than the button, the font
    // is made smaller in quarter points, only as far as the caption needs.
    void encogerHastaCaber();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // Under a picture: the caption keeps the font it was given unless that
    // sets it wider than the button (on a display much taller than the
    // design's shape), and then loses quarter points only as far as it needs;
    // the picture takes what the caption and the style's margins leave.
    void ajustarLeyenda();
    void actualizarIcono();
    QString recurso_;
    bool ajustando_ = false;
};

class Casilla : public QCheckBox, public Control {
    Q_OBJECT
public:
    Casilla(Ventana* ventana, const QString& nombre, const QString& texto = {});
    void ponerOpaca(bool si);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// Option buttons that lie on the same window form one group: picking one
// clears the others.
class Opcion : public QRadioButton, public Control {
    Q_OBJECT
public:
    Opcion(Ventana* ventana, const QString& nombre, const QString& texto = {});
    void ponerOpaca(bool si);
    // Clears the pick of this button without picking another.
    void desmarcar();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
