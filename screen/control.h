#pragma once
// A control placed in design twips. Every screen is laid out on a 9600 x 7200
// twip design display; a control keeps its place, size and font size in twips
// and points (fractions included) and hands whole pixels to Qt at 15 twips per
// logical pixel. The layout scaling of the window reads and writes these
// measures, never Qt's pixel geometry.
#include <QColor>
#include <QString>
#include <optional>

class QWidget;
class Ventana;

inline constexpr double twipsPorPixel = 15.0;

// The measures the layout scaling records for one control: two horizontal
// values (left and width, or X1 and X2 of a line) and two vertical ones (top
// and height, or Y1 and Y2), and the font size where the control has text.
struct Medidas {
    double x[2]{};
    double y[2]{};
    std::optional<double> fuente;
};

// How the layout scaling treats a control.
enum class Escala {
    Normal,      // place, size and font size scale with the display
    NoEscalar,   // left alone: keeps its design place, size and font
    SinEstirar,  // a picture whose box scales while its drawing grows uniformly
};

class Control {
public:
    Control(QWidget* widget, Ventana* ventana, const QString& nombre);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }
    QString nombre() const;

    // Place and size in twips.
    void colocar(double izquierda, double arriba, double ancho, double alto);
    double izquierda() const { return izq_; }
    double arriba() const { return arr_; }
    double ancho() const { return ancho_; }
    double alto() const { return alto_; }
    void moverA(double izquierda, double arriba) { colocar(izquierda, arriba, ancho_, alto_); }

    // Font: family, size in points (fractions allowed), bold, italic.
    void fuente(double puntos, bool negrita = false, bool cursiva = false,
                const QString& familia = QStringLiteral("Times New Roman"));
    std::optional<double> puntos() const { return puntos_; }
    void ponerPuntos(double puntos);
    void ponerNegrita(bool si);
    void ponerCursiva(bool si);
    bool negrita() const { return negrita_; }
    bool cursiva() const { return cursiva_; }
    QString familia() const { return familia_; }

    // Colours of text and background.
    virtual void ponerColorTexto(const QColor& c);
    virtual void ponerColorFondo(const QColor& c);
    QColor colorTexto() const { return colorTexto_; }
    QColor colorFondo() const { return colorFondo_; }

    void ponerEscala(Escala e) { escala_ = e; }
    Escala escala() const { return escala_; }
    // A control that stands on a picture (a piece of a train, a total on its
    // train's blank part) keeps its place on the drawing: the layout scaling
    // moves and grows it with the drawing rather than with the display.
    void ponerSobre(const Control* imagen) { sobre_ = imagen; }
    const Control* sobre() const { return sobre_; }

    // What the layout scaling reads and writes.
    virtual Medidas medidas() const;
    virtual void aplicar(const Medidas& m);

protected:
    virtual void actualizarGeometria();
    void actualizarFuente();
    virtual void actualizarColores(bool texto = true, bool fondo = true);

private:
    QWidget* widget_;
    double izq_ = 0, arr_ = 0, ancho_ = 0, alto_ = 0;
    std::optional<double> puntos_;
    bool negrita_ = false, cursiva_ = false;
    QString familia_ = QStringLiteral("Times New Roman");
    QColor colorTexto_, colorFondo_;
    Escala escala_ = Escala::Normal;
    const Control* sobre_ = nullptr;
};

// Twips to whole pixels, as the window toolkit places controls.
int aPixeles(double twips);

// The name of element i of a control array, as the screens name it: "lblCte(5)".
QString nombreDe(const char* arreglo, int i);
