/*
 * Builds the programme screen's widgets and fills in its data. The constructor creates the
 * objective and train pictures, the table of Corte name, cost and sequence cells, the explanation
 * panel and the four buttons. It then starts the five timers whose ticks drive the blinking and
 * the marks. Table cells are stored under the number in their name, so lblCte, lblSec and lblISep
 * can find them, and each cell click or right press is routed to the pick handlers or to DOBLE.
 * ponerPrograma must run before a problem's steps, because the sub-optima and the optimal train
 * are read from resultado and tren. inicio returns everything to the hidden, neutral look.
 */
#include "pantalla_programa.h"

#include "botones.h"
#include "trazos.h"

#include "distillation/model/cortes.h"
#include "distillation/model/textos.h"

#include <QAbstractButton>
#include <QKeySequence>

#include <cmath>

using namespace destilacion;

namespace {

const QColor blanco(255, 255, 255);
const QColor marino(0, 0, 128);
const QColor granate(128, 0, 0);

}  // namespace

PantallaPrograma::PantallaPrograma(const programa::Variante& variante)
    : Pantalla(variante.nombre, DisenoPantalla{.encabezadoCorrecto = variante.encabezadoCorrecto}),
      v_(variante) {
    setWindowTitle(v_.tituloVentana);
    ponerColorFondo(blanco);
    Pantalla::Colores();

    // Created bottom to top: the pictures, the table, the panel, the notice and
    // the marks, all above the right-button area; the toolbar lies over them.
    crearImagenes();
    crearTabla();
    crearPanel();
    crearAviso(v_.diseno.aviso);
    crearMarcas(v_.diseno.marcas);
    crearBotones();

    // lblPrueba is left out so that it never appears in the list handed to encimaDePrueba, which
    // holds every other label and figure created above.
    std::vector<Control*> encima;
    for (Control* c : controles())
        if (qobject_cast<QLabel*>(c->widget()) || qobject_cast<Figura*>(c->widget()))
            if (c != lblPrueba)
                encima.push_back(c);
    encimaDePrueba(encima);

    // tickTimer and tick3 act only while estadoParpadeo lies between 2 and 9.5, so until a step
    // sets the blink state these ticks only update the column pictures and the notice.
    crearTemporizador(QStringLiteral("tmrNivel"), 20, [this] { tickNivel(); });
    crearTemporizador(QStringLiteral("tmrTimer"), 1500, [this] { tickTimer(); });
    crearTemporizador(QStringLiteral("tmr3"), 2000, [this] { tick3(); });
    // The mark task runs before trasMarcas, so a screen's hook always sees the mark already
    // handled on that tick.
    crearTemporizador(QStringLiteral("tmrTrue"), 500, [this] {
        tareaMarcasSinBorrar();
        trasMarcas();
    });
    crearTemporizador(QStringLiteral("timerPag"), 30000, [] {});
}

void PantallaPrograma::crearImagenes() {
    const programa::Diseno& d = v_.diseno;
    // Pictures never take a mouse press: a press on one is a press on what lies under it.
    auto imagen = [this](const QString& nombre, const QRectF& r, const QString& recurso) {
        auto* i = new Imagen(this, nombre, recurso);
        i->colocar(r.x(), r.y(), r.width(), r.height());
        i->ponerEscala(Escala::SinEstirar);
        i->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Every picture starts hidden; inicio, the steps, tickNivel and columnas decide later
        // which ones show.
        i->hide();
        return i;
    };
    for (int k = 1; k <= 4; ++k)
        imgObj_[k] = imagen(nombreDe("imgObj", k), d.objetivos[k - 1], d.imagenesObjetivo[k - 1]);
    for (const programa::ImagenTren& t : d.imagenesTren)
        imagenesTren_.push_back(imagen(t.nombre, t.lugar, t.imagen));
    auto buscarImagen = [this](const QString& nombre) -> Imagen* {
        for (Imagen* i : imagenesTren_)
            if (i->nombre() == nombre)
                return i;
        return nullptr;
    };
    // The pieces of a train stand where their columns stand in the whole
    // train, so that they build it up on every display.
    for (const programa::TrenPresion& t : d.trenes) {
        // A name that matches no train picture yields a null piece or final; mostrarTrenFinal and
        // columnas skip null entries.
        Tren tren{t.prueba, {}, buscarImagen(t.final)};
        for (int k = 0; k <= 4; ++k)
            tren.piezas[k] = buscarImagen(t.piezas[k]);
        for (int k = 1; k <= 4; ++k)
            if (tren.piezas[k])
                tren.piezas[k]->ponerSobre(tren.piezas[0]);
        trenes_.push_back(tren);
    }
}

// The final picture of the optimal train in place of its pieces and whole train.
void PantallaPrograma::mostrarTrenFinal() {
    // Every train whose test accepts the current pressure is switched, so overlapping tests would
    // show more than one final picture.
    for (const Tren& t : trenes_)
        if (t.prueba(presion)) {
            for (Imagen* i : t.piezas)
                if (i)
                    i->hide();
            if (t.final)
                t.final->show();
        }
}

void PantallaPrograma::crearTabla() {
    const programa::Diseno& d = v_.diseno;
    std::vector<FilaEtiqueta> filas;
    auto celda = [&](const QString& nombre, double izquierda, double ancho, double arriba,
                     const QString& texto, bool esNombre, const QColor& tinta) {
        filas.push_back({.nombre = nombre,
                         .lugar = {izquierda, arriba, ancho, d.altoFila},
                         .texto = texto,
                         .puntos = d.puntosCeldas,
                         .negrita = esNombre,
                         .alineacion = esNombre ? Qt::AlignHCenter : Qt::AlignRight,
                         .colorTexto = tinta,
                         .colorFondo = esNombre ? marino : blanco,
                         .borde = true,
                         .visible = false});
    };
    // One row per Corte: its name cell, its cost cell and, from level 2 on, the
    // cell of the sequence it heads.
    for (int nivelCorte = 1; nivelCorte <= 4; ++nivelCorte) {
        const programa::ColumnasBloque& b = d.bloques[nivelCorte - 1];
        for (int c = primerCorteNivel(nivelCorte); c <= ultimoCorteNivel(nivelCorte); ++c) {
            // Rows are stacked within each level, starting from arribaFilas; for example, the
            // third Corte of a level sits two row heights below arribaFilas.
            const double arriba = d.arribaFilas + d.altoFila * (c - primerCorteNivel(nivelCorte));
            const int n = celdaNombreDeCorte(c);
            celda(nombreDe("lblISep", n), b.nombre, b.anchoNombre, arriba,
                  QString::fromUtf8(corte(corteDeCeldaNombre(n)).nombre.data(),
                                    qsizetype(corte(corteDeCeldaNombre(n)).nombre.size())),
                  true, blanco);
            celda(nombreDe("lblCte", c), b.costo, b.anchoCosto, arriba, {}, false, granate);
            // A zero from secuenciaDeCorte means the Corte heads no sequence, so that row gets no
            // sequence cell.
            if (const int s = secuenciaDeCorte(c))
                celda(nombreDe("lblSec", s), b.sec, b.anchoSec, arriba, {}, false, marino);
        }
    }
    // Overrides run after every row is built and match whole names, so a name missing from
    // lugaresPropios keeps its computed place; with duplicate names, the later entry wins.
    for (FilaEtiqueta& f : filas)
        for (const auto& [nombre, lugar] : d.lugaresPropios)
            if (f.nombre == nombre)
                f.lugar = lugar;
    for (Etiqueta* e : crearEtiquetas(this, filas)) {
        e->setWordWrap(false);  // a number on one line
        e->ponerSitioDeBorde(true);  // it stands still while its border blinks
        const QString n = e->nombre();
        // The index is the text between '(' and the last character; for example, "lblCte(12)"
        // gives mid "12)", chopped to "12", which becomes 12.
        const int i = n.mid(n.indexOf('(') + 1).chopped(1).toInt();
        // The prefix decides the array; any name other than lblISep or lblCte is taken to be a
        // sequence cell.
        if (n.startsWith(QLatin1String("lblISep")))
            isep_[i] = e;
        else if (n.startsWith(QLatin1String("lblCte")))
            cte_[i] = e;
        else
            sec_[i] = e;
        // The name and index are captured by value, so each cell routes its click to the matching
        // handler with its own number.
        connect(e, &Etiqueta::clic, this, [this, n, i] {
            if (n.startsWith(QLatin1String("lblISep")))
                lblISep_Click(i);
            else if (n.startsWith(QLatin1String("lblCte")))
                lblCte_Click(i);
            else
                lblSec_Click(i);
        });
        // The right button on any cell is the right button on the screen; it judges no cell.
        connect(e, &Etiqueta::presion, this, [this](Qt::MouseButton b, QPointF) {
            if (b == Qt::RightButton)
                DOBLE();
        });
    }

    // The block titles, hidden until a step shows them.
    for (Etiqueta* e : crearEtiquetas(this, d.titulos)) {
        e->hide();
        const QString n = e->nombre();
        // "lbltit1" is lower case and is checked first; otherwise the seventh character is the
        // block. For example, "lblTit3(2)" gives block 3, element 2. Names whose block or element
        // falls outside 1..4 are left unstored.
        const int bloque = n.startsWith(QLatin1String("lbltit1")) ? 1 : n.mid(6, 1).toInt();
        const int i = n.mid(n.indexOf('(') + 1).chopped(1).toInt();
        if (bloque >= 1 && bloque <= 4 && i >= 1 && i <= 4)
            titulos_[bloque][i] = e;
    }
}

void PantallaPrograma::crearPanel() {
    const programa::Diseno& d = v_.diseno;
    shpMca = new Figura(this, QStringLiteral("shpMca"));
    shpMca->colocar(d.mca.x(), d.mca.y(), d.mca.width(), d.mca.height());
    shpMca->ponerBorde(3, QColor(255, 0, 0));
    shpMca->hide();
    lblExp = new Etiqueta(this, QStringLiteral("lblExp"));
    lblExp->colocar(d.exp.x(), d.exp.y(), d.exp.width(), d.exp.height());
    lblExp->fuente(d.puntosExp);
    lblExp->ponerColorTexto(marino);
    lblExp->hide();
    // The panel timer styles paneles.front(), so this registration decides which label and frame
    // receive the question look.
    agregarPanel(lblExp, shpMca);
}

void PantallaPrograma::crearBotones() {
    auto boton = [this](const programa::FilaBoton& f) {
        auto* b = new BotonImagen(this, f.nombre, f.texto);
        b->colocar(f.lugar.x(), f.lugar.y(), f.lugar.width(), f.lugar.height());
        b->fuente(f.puntos, f.negrita, false, f.familia);
        // An unset colour is an invalid QColor, which leaves the button's own background or text
        // colour in place.
        if (f.fondo.isValid())
            b->ponerColorFondo(f.fondo);
        if (f.tinta.isValid())
            b->ponerColorTexto(f.tinta);
        b->hide();
        return b;
    };
    const programa::Diseno& d = v_.diseno;
    cmdSuma = boton(d.suma);
    // The sum sign stands for its access key S.
    cmdSuma->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    // The accessible name and tooltip spell out the action, because the caption itself is only a
    // sign.
    cmdSuma->setAccessibleName(QStringLiteral("Sumar"));
    cmdSuma->setToolTip(QStringLiteral("Sumar"));
    cmdOK = boton(d.ok);
    cmdStop = boton(d.stop);
    cmdTin = boton(d.tin);
    connect(cmdSuma, &QAbstractButton::clicked, this, [this] { cmdSuma_Click(); });
    connect(cmdOK, &QAbstractButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdStop, &QAbstractButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdTin, &QAbstractButton::clicked, this, [this] { cmdTin_Click(); });
}

Etiqueta* PantallaPrograma::titulo(int bloque, int i) const {
    // An element that is out of range, or a title that is absent from the layout, gives null, and
    // the loops in inicio and mostrarTitulos skip it.
    return bloque >= 1 && bloque <= 4 && i >= 1 && i <= 4 ? titulos_[bloque][i] : nullptr;
}

// ---- Data ------------------------------------------------------------------------

void PantallaPrograma::ponerPrograma(double p, int indice, const ResultadoPrograma& r,
                                     const SecuenciaOptima& t) {
    presion = p;
    indicePresion = indice;
    resultado = r;
    tren = t;
    // Cost cells are numbered 1..numeroCortes; a number that has no cell stays null in cte_ and is
    // skipped.
    for (int c = 1; c <= numeroCortes; ++c)
        if (Etiqueta* e = cte_[c])
            e->ponerTexto(QString::fromStdString(textoDolares(r.costosCorte(c))));
    for (int s = 1; s <= numeroSecuencias; ++s)
        if (Etiqueta* e = sec_[s])
            e->ponerTexto(QString::fromStdString(textoDolares(r.costosSecuencia(s))));
}

programa::Piezas PantallaPrograma::piezas() const {
    // A pressure of 0 means none has been chosen, so the pressure piece is empty rather than a
    // formatted zero.
    return {saltoLinea, lineaVacia, encabezadoCorrecto,
            presion > 0 ? QString::fromStdString(textoPresion(presion)) : QString()};
}

// ---- Neutral look ----------------------------------------------------------------------

void PantallaPrograma::inicio() {
    lblExp->ponerNegrita(false);
    Pantalla::inicio();  // the text pieces
    lblExp->ponerTexto(QStringLiteral("  "));
    for (int k = 1; k <= 4; ++k)
        imgObj_[k]->hide();
    for (QWidget* w : {static_cast<QWidget*>(cmdStop), static_cast<QWidget*>(shpMca),
                       static_cast<QWidget*>(lblExp), static_cast<QWidget*>(cmdTin)})
        w->hide();
    // Zero lies below every blink state that the timers act on, so blinking stops until a step
    // writes a new state.
    estadoParpadeo = 0;
    for (int i = 1; i <= 20; ++i)
        lblISep(i).ocultar().colores(marino, blanco).negrita(false).cursiva(false);
    for (int i = 1; i <= 20; ++i) {
        lblCte(i).ocultar().colores(blanco, paletaTexto[19]).negrita(false).cursiva(false);
        // Clearing the done marks also clears hechos[15..18], so columnas stops showing the
        // previous problem's column pictures.
        hechos[i] = 0;
    }
    // Only 16 sequence cells exist (sec_ holds indices 1..16), against 20 name and cost cells.
    for (int i = 1; i <= 16; ++i)
        lblSec(i).ocultar().colores(blanco, paletaTexto[20]).negrita(false).cursiva(false);
    ocultarTrenes();
    cmdOK->hide();
    cmdSuma->hide();
    for (int b = 1; b <= 4; ++b)
        for (int i = 1; i <= 4; ++i)
            if (Etiqueta* t = titulo(b, i))
                t->hide();
}

void PantallaPrograma::ocultarTrenes() {
    // Every picture of the train, the whole train too: none is left over a later problem.
    for (Imagen* i : imagenesTren_)
        i->hide();
}
