#pragma once
// Feedback a screen gives about answers: the tick and cross marks, the notice
// line, the three looks of an explanation panel and the blinking stage box.
// A page shows a mark or a notice and sets a state value; the screen's timers
// read the value later and take the feedback away again. The designs below
// are the places, sizes and fonts each screen gives these controls.
#include "paleta.h"
#include "plataforma.h"

#include <QRectF>
#include <QString>
#include <utility>

class Etiqueta;
class Figura;
class Ventana;

// The two marks of a screen. On the example-2 screens they are spelled
// `lbltrue`/`lblfalse` and the cross is white on red instead of yellow on red.
struct DisenoMarcas {
    bool ejemplo2 = false;
    QRectF tick;   // place and size of the tick, in design twips
    QRectF cruz;   // place and size of the cross
    double puntos = 0;
    bool cruzVisible = false;  // the cross shows at design (one screen hides it in its set-up)
};

namespace marcas {
inline const DisenoMarcas DfPb1{false, {8760, 550, 700, 680}, {8760, 550, 705, 675}, 36};
inline const DisenoMarcas Etapa{false, {8400, 2650, 900, 900}, {8400, 2650, 900, 900}, 48};
inline const DisenoMarcas EtB{false, {0, 480, 600, 600}, {0, 480, 600, 600}, 32.25};
inline const DisenoMarcas Opt{false, {5040, 720, 600, 600}, {5040, 720, 585, 600}, 32.25};
inline const DisenoMarcas PrDn2I{true, {0, 3000, 750, 780}, {0, 3000, 750, 780}, 39.75};
inline const DisenoMarcas PrDnM2{true, {0, 2850, 750, 780}, {0, 2850, 750, 780}, 39.75};
inline const DisenoMarcas PrDnM1{true, {1440, 3510, 570, 570}, {480, 3510, 570, 570}, 30, true};
inline const DisenoMarcas Plant2{true, {6360, 600, 750, 780}, {6360, 600, 750, 780}, 39.75};
}  // namespace marcas

// The notice line: a yellow strip with centred red bold text.
struct DisenoAviso {
    QString nombre = QStringLiteral("lblExc");
    QRectF lugar;
    double puntos = 9;
    bool visible = true;  // as the design leaves it, before the set-up runs
};

namespace avisos {
inline const DisenoAviso DfPb1{QStringLiteral("lblExc"), {4320, 4080, 4995, 255}, 9};
inline const DisenoAviso Etapa1{QStringLiteral("lblExc"), {3720, 2640, 4635, 615}, 9};
inline const DisenoAviso Etapa23{QStringLiteral("lblExc"), {3720, 2640, 4635, 735}, 9};
inline const DisenoAviso EtB{QStringLiteral("lblExc"), {50, 2400, 4150, 375}, 9};
inline const DisenoAviso PrDn{QStringLiteral("lblExc"), {3120, 600, 4995, 300}, 9.75, false};
inline const DisenoAviso PrDnM1{QStringLiteral("LBLEXC"), {7120, 3540, 2300, 510}, 8.25};
}  // namespace avisos

// Creates the marks (hidden, unless the design shows the cross) and the notice line.
std::pair<Etiqueta*, Etiqueta*> crearMarcas(Ventana* v, const DisenoMarcas& d);
Etiqueta* crearAviso(Ventana* v, const DisenoAviso& d);

// An explanation panel: a label and the rectangle that frames it. Its look is
// not stored: it is read from the frame's visibility and the label's border.
enum class Aspecto { Pregunta, Resumen, Respuesta, Ninguno };

struct Panel {
    Etiqueta* etiqueta = nullptr;
    Figura* marco = nullptr;
};

// What a page sets to choose a look (frame visibility and label border).
// `Ninguno` hides the frame and takes the border off.
void ponerAspecto(const Panel& p, Aspecto a);
// The look that the frame and border name now.
Aspecto aspectoDe(const Panel& p);
// Gives the panel the colours and slant of its look; false (and nothing
// touched) when frame and border name no look.
bool aplicarAspecto(const Panel& p, const TablaColores& paletaFondo);

// A question asked from a timer tick must be asked once, even when further
// ticks arrive while its box is open, and never over another box: while any
// box is open it waits for a later tick. Keep one of these per such question:
//     SinReentrar preguntaOrden_;
//     ... preguntaOrden_([this] { ...ask... });   // false: not asked now
class SinReentrar {
public:
    template <class F> bool operator()(F&& f) {
        if (ocupado_ || plataforma::dialogos().cajaAbierta())
            return false;
        ocupado_ = true;
        struct Liberar {
            bool& b;
            ~Liberar() { b = false; }
        } liberar{ocupado_};
        f();
        return true;
    }
    bool ocupado() const { return ocupado_; }

private:
    bool ocupado_ = false;
};
