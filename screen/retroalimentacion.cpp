/*
 * Builds the feedback controls a screen shows about answers, and keeps an explanation panel's look
 * only in its frame's visibility and its label's border. crearMarcas makes both marks through
 * crearMarca, and crearAviso makes the notice line. A page calls ponerAspecto to choose a look.
 * aplicarAspecto later reads that look back through aspectoDe and paints the matching colours, so
 * colours change only when aplicarAspecto runs after ponerAspecto.
 */
#include "retroalimentacion.h"

#include "etiqueta.h"
#include "glifos.h"
#include "trazos.h"
#include "ventana.h"

namespace {

Etiqueta* crearMarca(Ventana* v, const QString& nombre, const QString& glifo, const QRectF& lugar,
                     double puntos, const QColor& texto, const QColor& fondo) {
    auto* e = new Etiqueta(v, nombre, glifo);
    e->colocar(lugar.x(), lugar.y(), lugar.width(), lugar.height());
    e->fuente(puntos, true, false, glifos::familia);
    e->ponerAlineacion(Qt::AlignRight);
    e->ponerColorTexto(texto);
    e->ponerColorFondo(fondo);
    e->ponerOpaca(true);
    // The mark says in words what its colour says.
    e->setAccessibleName(glifo == glifos::tick ? QStringLiteral("Correcto")
                                               : QStringLiteral("Incorrecto"));
    // Both marks start hidden. crearMarcas then shows the cross only when the design asks, and the
    // tick stays hidden until a page shows it.
    e->hide();
    return e;
}

}  // namespace

std::pair<Etiqueta*, Etiqueta*> crearMarcas(Ventana* v, const DisenoMarcas& d) {
    const QColor blanco(255, 255, 255);
    // The object names depend on ejemplo2, so looking a mark up by name must use the spelling of
    // its screen. The tick is white on dark blue on every screen.
    auto* tick = crearMarca(v, d.ejemplo2 ? QStringLiteral("lbltrue") : QStringLiteral("lblTrue"),
                           glifos::tick, d.tick, d.puntos, blanco, QColor(0, 0, 192));
    auto* cruz = crearMarca(v, d.ejemplo2 ? QStringLiteral("lblfalse") : QStringLiteral("lblFalse"),
                           glifos::cruz, d.cruz, d.puntos,
                           d.ejemplo2 ? blanco : QColor(255, 255, 0), QColor(255, 0, 0));
    // Of the shown designs, only PrDnM1 sets cruzVisible, so only its cross starts out shown.
    cruz->setVisible(d.cruzVisible);
    return {tick, cruz};
}

Etiqueta* crearAviso(Ventana* v, const DisenoAviso& d) {
    auto* e = new Etiqueta(v, d.nombre);
    e->colocar(d.lugar.x(), d.lugar.y(), d.lugar.width(), d.lugar.height());
    e->fuente(d.puntos, true);
    e->ponerAlineacion(Qt::AlignHCenter);
    e->ponerColorTexto(QColor(255, 0, 0));
    e->ponerColorFondo(QColor(255, 255, 0));
    e->ponerOpaca(true);
    e->setVisible(d.visible);
    return e;
}

void ponerAspecto(const Panel& p, Aspecto a) {
    // Each look gets its own pair of flags. Resumen shows the frame only, Pregunta gives the
    // border only, Respuesta does both, and Ninguno does neither.
    p.marco->setVisible(a == Aspecto::Resumen || a == Aspecto::Respuesta);
    p.etiqueta->ponerBorde(a == Aspecto::Pregunta || a == Aspecto::Respuesta);
}

Aspecto aspectoDe(const Panel& p) {
    // The frame's own visibility, not its window's: looks follow while the screen is hidden.
    const bool marco = !p.marco->isHidden();
    const bool borde = p.etiqueta->borde();
    // The four checks cover every flag pair; for example, a hidden frame with no border falls
    // through to Ninguno.
    if (!marco && borde)
        return Aspecto::Pregunta;
    if (marco && !borde)
        return Aspecto::Resumen;
    if (marco && borde)
        return Aspecto::Respuesta;
    return Aspecto::Ninguno;
}

bool aplicarAspecto(const Panel& p, const TablaColores& paletaFondo) {
    switch (aspectoDe(p)) {
    case Aspecto::Pregunta:
        // Pregunta leaves the frame's colour as it is, since ponerAspecto hides the frame for this
        // look.
        p.etiqueta->ponerColorTexto(paletaFondo[15]);
        p.etiqueta->ponerCursiva(true);
        return true;
    case Aspecto::Resumen:
        // The slant is cleared explicitly because an earlier Pregunta may have left the label in
        // italics.
        p.etiqueta->ponerCursiva(false);
        p.marco->ponerColorBorde(paletaFondo[16]);
        p.etiqueta->ponerColorTexto(paletaFondo[11]);
        return true;
    case Aspecto::Respuesta:
        p.etiqueta->ponerCursiva(false);
        p.marco->ponerColorBorde(paletaFondo[13]);
        p.etiqueta->ponerColorTexto(paletaFondo[14]);
        return true;
    case Aspecto::Ninguno:
        break;
    }
    // Ninguno touches nothing and returns false, so a caller can tell a panel with no look chosen
    // from one it has just coloured.
    return false;
}
