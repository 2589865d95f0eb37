#pragma once
// The test harness: an offscreen QApplication (see main.cpp), a display of a
// chosen size, scripted dialogs, hand-fired timers, a registry holding only
// the screens a test registers, and helpers that find controls by their
// names and drive them with real mouse events.
#include "control.h"
#include "dialogos_guion.h"
#include "monitor.h"
#include "registro_pantallas.h"
#include "temporizador.h"
#include "ventana.h"

#include <QStringList>

class Imagen;
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class PruebaVentanas : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The display the screens scale to, in twips (9600 x 7200 unless changed).
    void display(double ancho, double alto) { display_.cambiar({ancho, alto}); }

    // The screens a fixture's tests use, entered in the registry.
    virtual void registrar() {}
    // A fresh registry with the fixture's screens: each created anew at its next use.
    void nuevoRegistro();

    // A named control of a window, failing the test when there is none; its
    // text, and whether it is in view.
    static QWidget* en(const QWidget* w, const QString& nombre);
    static QString textoDe(const QWidget* w, const QString& nombre);
    static bool seVe(const QWidget* w, const QString& nombre);

    DialogosGuion dialogos;
    std::unique_ptr<RegistroPantallas> registro;
    int terminaciones = 0;  // how often the program was told to end

private:
    MonitorFijo display_{QSizeF(9600, 7200)};
};

// Finding things by name.
QWidget* ventana(const QString& id);  // a registered screen, or null
QWidget* buscar(const QWidget* ventana, const QString& nombre);
Control* controlDe(const QWidget* ventana, const QString& nombre);
Temporizador* temporizador(const QWidget* ventana, const QString& nombre);
void disparar(const QWidget* ventana, const QString& timer, int veces = 1);

// A control's design place and font size, in twips and points.
struct Medida {
    const char* nombre;
    double izquierda, arriba, ancho, alto;
    double puntos;  // 0: none, or not compared
};
// Checks the control named in `m` against its design measures scaled by `rx`
// across and `ry` down (its font by `ry`).
void comprobarMedida(const QWidget* ventana, const Medida& m, double rx, double ry);

// Driving real widgets. Each fails the test when the widget is not visible.
void clic(QWidget* w);
void presionar(QWidget* w, Qt::MouseButton boton, QPoint en = {-1, -1});
// A press at a point of the window (in pixels) goes to the topmost control there.
void presionarEn(QWidget* ventana, QPoint pixeles, Qt::MouseButton boton);
void moverSobre(QWidget* w, QPoint en);
// The student closes the window with its title bar's close button.
void cerrarPorTitulo(QWidget* ventana);

// A clock for a window's timers: advancing it fires every timer of the window
// at each multiple of its interval (after an optional phase), in time order,
// reading the interval again after each tick.
class Reloj {
public:
    explicit Reloj(const QWidget* ventana);
    // The first tick of `timer` comes `ms` later than its interval.
    void desfasar(const QString& timer, int ms);
    void avanzar(int ms);
    int ahora() const { return ahora_; }

private:
    struct Prox {
        Temporizador* t;
        long long cuando;
    };
    std::vector<Prox> prox_;
    long long ahora_ = 0;
};

// Reading what the student sees.
// The visible labels of a window (not its pictures, not the full-screen
// lblPrueba) that lie over part of `zona`, in window pixels.
QStringList etiquetasSobre(const QWidget* ventana, QRect zona);
// A place in twips as pixels, fractions kept.
QRectF enPixeles(const QRectF& twips);
// Where a picture's drawing stands in its window, in pixels (fractions kept).
QRectF dibujoEnVentana(const QWidget* ventana, const Imagen* imagen);
// The visible labels of a window (not its pictures) that lie over a drawn,
// not blank, part of a picture: what hides some of its drawing.
QStringList etiquetasSobreElDibujo(const QWidget* ventana, const Imagen* imagen);
// Every picture of the window in view, with no label over a drawn part of it.
// Returns how many pictures it looked at.
int esperarDibujosDescubiertos(const QWidget* ventana);
QString texto(const QWidget* w);  // a label's text as written, a button's caption
bool visible(const QWidget* w);   // shown, with its window shown
bool minimizada(const QWidget* ventana);
bool maximizada(const QWidget* ventana);
// Every visible label of the window with a text: its glyphs all inside the
// label, in the label's own font unless its name is among `menores` (drawn a
// little smaller to fit). Returns how many labels it looked at.
int esperarTextosEnteros(const QWidget* ventana, const QStringList& menores = {});
