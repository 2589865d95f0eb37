/*
 * Holds what every example screen shares and drives it through one load path. The constructor
 * builds the right-button area and the toolbar buttons from a DisenoPantalla and wires their
 * presses to derecho, atras, salida and adelante. cargar stacks the controls around alCargar,
 * which runs inicio, tamaño and the first page in the order the design chooses. Forward looks up
 * `pagina` in `paginas`, and moves between screens go through plataforma::registro(). mostrarTick,
 * mostrarCruz, mostrarAviso and iniciarParpadeo set shared state values; the tarea methods that
 * the screen's timers call read them, hide the shown piece and move the value on.
 */
#include "pantalla.h"

#include "formato.h"
#include "plataforma.h"

#include <QAbstractButton>
#include <algorithm>
#include <tuple>

namespace {

const QColor grisBoton(192, 192, 192);

// The right-button area keeps its design size as its measures, but on a
// window larger than that it covers the whole window, so that a right press
// anywhere on the background acts as Forward.
class EtiquetaPrueba : public Etiqueta {
public:
    EtiquetaPrueba(Ventana* v, const QString& nombre) : Etiqueta(v, nombre) {}
    // This is a public entry so that Pantalla::resizeEvent can rerun the protected geometry step.
    void ajustar() { actualizarGeometria(); }

protected:
    void actualizarGeometria() override {
        const QWidget* w = parentWidget();
        const int x = aPixeles(izquierda()), y = aPixeles(arriba());
        // The width is the difference of two converted edges, so the size matches the neighbouring
        // controls' converted edges.
        int ancho = aPixeles(izquierda() + this->ancho()) - x;
        int alto = aPixeles(arriba() + this->alto()) - y;
        if (w) {
            // On a larger parent the area stretches to the parent's right and bottom edges: on an
            // 800-pixel-wide window with x at 0 it becomes at least 800 wide.
            ancho = std::max(ancho, w->width() - x);
            alto = std::max(alto, w->height() - y);
        }
        setGeometry(x, y, std::max(0, ancho), std::max(0, alto));
    }
};

// Every toolbar button sits at design top 0 and is 375 twips high. The button is a child of the
// screen, not of frmHerr, so apilar sorts it with the other top-layer controls.
BotonImagen* botonBarra(Pantalla* p, const QString& nombre, const QString& imagen,
                        const QString& accesible, double izquierda, double ancho) {
    auto* b = new BotonImagen(p, nombre, {}, imagen);
    b->colocar(izquierda, 0, ancho, 375);
    b->ponerColorFondo(grisBoton);
    b->setAccessibleName(accesible);
    b->setToolTip(accesible);
    return b;
}

bool esFondo(const QWidget* w) {
    // Labels, pictures, shapes and lines: what lies under the right-button area.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const Linea*>(w) ||
           qobject_cast<const Figura*>(w);
}

}  // namespace

Pantalla::Pantalla(const QString& nombre, const DisenoPantalla& diseno)
    : Ventana(nombre), diseno_(diseno) {
    opcionesEscala.puntoPregunta = diseno.puntoPregunta;
    opcionesEscala.fuentePorAncho = diseno.fuentePorAncho;

    // Only the right button acts on the area; other buttons on it do nothing here.
    if (diseno.prueba) {
        auto* e = new EtiquetaPrueba(this, diseno.prueba->nombre);
        e->colocar(0, 0, diseno.prueba->tamano.width(), diseno.prueba->tamano.height());
        e->ponerEscala(Escala::NoEscalar);
        e->setAccessibleName(QString());
        connect(e, &Etiqueta::presion, this, [this](Qt::MouseButton b, QPointF) {
            if (b == Qt::RightButton)
                derecho();
        });
        // The stored pointer lets apilar place the area between layers and lets resizeEvent
        // stretch it.
        lblPrueba = e;
    }

    const Barra& b = diseno.barra;
    frmHerr = new Marco(this, QStringLiteral("frmHerr"));
    frmHerr->colocar(b.marco.x(), b.marco.y(), b.marco.width(), b.marco.height());
    frmHerr->ponerOpaco(true);
    // Each button is made only when its place is set, so barras::soloSalida gives a bar with Exit
    // alone. Back and Forward are 555 twips wide, and Exit takes anchoSalida.
    if (b.atras) {
        cmdatr = botonBarra(this, QStringLiteral("cmdatr"), QStringLiteral(":/imagenes/atras.svg"),
                            QStringLiteral("Atras"), *b.atras, 555);
        connect(cmdatr, &QAbstractButton::clicked, this, [this] { atras(); });
    }
    if (b.salida) {
        cmdExit = botonBarra(this, QStringLiteral("cmdExit"), QStringLiteral(":/imagenes/salida.svg"),
                             QStringLiteral("Salir"), *b.salida, b.anchoSalida);
        connect(cmdExit, &QAbstractButton::clicked, this, [this] { salida(); });
    }
    if (b.adelante) {
        cmdAdel = botonBarra(this, QStringLiteral("cmdAdel"), QStringLiteral(":/imagenes/adelante.svg"),
                             QStringLiteral("Adelante"), *b.adelante, 555);
        connect(cmdAdel, &QAbstractButton::clicked, this, [this] { adelante(); });
    }
}

void Pantalla::Colores() { ::Colores(paletaFondo, paletaTexto); }

std::optional<QPointF> Pantalla::posicionPregunta() const {
    // With no scaling data from Ventana there is no position, and the input box goes to its
    // default place.
    if (const Escalado* e = escalado())
        return e->posicionPregunta;
    return std::nullopt;
}

// ---- Life cycle -------------------------------------------------------------

void Pantalla::cargar() {
    // The second stacking covers controls that the load itself creates.
    apilar();
    alCargar();
    apilar();
}

void Pantalla::alCargar() {
    // escalarPrimero lets tamaño run before any text is set. Otherwise the neutral look is built
    // first and scaling comes between it and the first page.
    if (diseno_.escalarPrimero) {
        tamaño();
        reinicio();
    } else {
        inicio();
        tamaño();
        primeraPagina();
    }
}

void Pantalla::inicio() {
    saltoLinea = QStringLiteral("\r\n");
    // lineaVacia is a line holding one blank between two "\r\n" breaks.
    lineaVacia = saltoLinea + QStringLiteral(" ") + saltoLinea;
    sangria = QString(diseno_.sangria, QChar(' '));
    encabezadoCorrecto = diseno_.encabezadoCorrecto;
    encabezadoErrores = diseno_.encabezadoErrores ? encabezados::errores + saltoLinea : QString();
    frmHerr->show();
    // Only the toolbar buttons this screen created are shown.
    for (QWidget* b : {static_cast<QWidget*>(cmdatr), static_cast<QWidget*>(cmdExit),
                       static_cast<QWidget*>(cmdAdel)})
        if (b)
            b->show();
}

void Pantalla::reinicio() {
    // The reset leaves out tamaño, so a reset never rescales the screen.
    inicio();
    primeraPagina();
}

// ---- Pages ------------------------------------------------------------------

void Pantalla::adelante() {
    auto it = paginas.find(pagina);
    if (it == paginas.end())
        return;
    // Calling it->second directly would run a std::function that the page's own assignment to
    // `paginas` could destroy mid-call.
    const Paso pag = it->second;  // the page may rewrite the table
    pag();
}

// ---- Leaving question and moves between screens ---------------------------------

bool Pantalla::preguntarSalida(const QString& texto, const std::vector<Paso>& pasos) {
    if (!plataforma::dialogos().preguntar(texto, salidas::titulo))
        return false;
    // The copy keeps the loop intact even if a step changes the vector that was passed in.
    const std::vector<Paso> copia = pasos;
    for (const Paso& p : copia)
        p();
    return true;
}

Pantalla::Paso Pantalla::pasoReinicio() {
    // Each step captures `this` and the id by value and runs later, so the screen must still exist
    // when it runs.
    return [this] { reinicio(); };
}
Pantalla::Paso Pantalla::pasoMostrar(const QString& id) {
    return [this, id] { mostrarPantalla(id); };
}
Pantalla::Paso Pantalla::pasoHacerVisible(const QString& id) {
    return [this, id] { hacerVisiblePantalla(id); };
}
Pantalla::Paso Pantalla::pasoOcultar(const QString& id) {
    return [this, id] { ocultarPantalla(id); };
}
Pantalla::Paso Pantalla::pasoMaximizar(const QString& id) {
    return [this, id] { maximizarPantalla(id); };
}
Pantalla::Paso Pantalla::pasoCerrar(const QString& id) {
    return [this, id] { cerrarPantalla(id); };
}

void Pantalla::mostrarPantalla(const QString& id) { plataforma::registro().mostrar(id); }
void Pantalla::hacerVisiblePantalla(const QString& id) { plataforma::registro().hacerVisible(id); }
void Pantalla::ocultarPantalla(const QString& id) {
    // An empty id stands for this screen by its objectName. Showing, making visible and maximising
    // pass the id unchanged.
    plataforma::registro().ocultar(id.isEmpty() ? objectName() : id);
}
void Pantalla::maximizarPantalla(const QString& id) { plataforma::registro().maximizar(id); }
void Pantalla::minimizarPantalla(const QString& id) {
    plataforma::registro().minimizar(id.isEmpty() ? objectName() : id);
}
void Pantalla::cerrarPantalla(const QString& id) {
    plataforma::registro().cerrar(id.isEmpty() ? objectName() : id);
}

void Pantalla::pasarA(const QString& id, bool soloVisible) {
    if (!soloVisible)
        mostrarPantalla(id);
    hacerVisiblePantalla(id);
    // If the registry does not know `id`, this screen stays in view.
    if (plataforma::registro().existe(id))
        ocultarPantalla();
}

// ---- Typed answers --------------------------------------------------------------

QString Pantalla::preguntarTexto(const QString& texto, const QString& titulo) {
    return plataforma::dialogos().entrada(texto, titulo, posicionPregunta());
}

bool Pantalla::esRespuesta(const QString& texto, double esperado) {
    const std::optional<double> n = leerNumero(texto);
    // An exact comparison: "3", " +3 ", "3,0" and "3.0" all equal 3. An empty or unreadable text
    // gives no number and counts as wrong.
    return n && *n == esperado;
}

bool Pantalla::preguntarRespuesta(const QString& texto, const QString& titulo, double esperado) {
    return esRespuesta(preguntarTexto(texto, titulo), esperado);
}

bool Pantalla::puedePreguntar() const {
    return isVisible() && !(windowState() & Qt::WindowMinimized) && !plataforma::dialogos().cajaAbierta();
}

// ---- Stacking -------------------------------------------------------------------

void Pantalla::encimaDePrueba(std::initializer_list<Control*> controles) {
    encimaDePrueba(std::vector<Control*>(controles));
}

void Pantalla::encimaDePrueba(const std::vector<Control*>& controles) {
    // Null pointers and controls already listed are skipped, so repeated calls add nothing twice.
    for (Control* c : controles)
        if (c && std::find(encimaDePrueba_.begin(), encimaDePrueba_.end(), c) == encimaDePrueba_.end())
            encimaDePrueba_.push_back(c);
}

void Pantalla::apilar() {
    // Children are listed bottom to top; raising in that order keeps the
    // order within each layer.
    std::vector<QWidget*> fondos, encima, resto;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Top-level children such as dialogs are left alone, and the right-button area is placed
        // separately between the layers.
        if (!w || w->isWindow() || (lblPrueba && w == lblPrueba))
            continue;
        const bool sobre = std::any_of(encimaDePrueba_.begin(), encimaDePrueba_.end(),
                                       [w](Control* c) { return c->widget() == w; });
        (sobre ? encima : esFondo(w) ? fondos : resto).push_back(w);
    }
    // The final order is background pieces, then the area, then the controls named by
    // encimaDePrueba, then everything else.
    std::vector<QWidget*> orden = std::move(fondos);
    if (lblPrueba)
        orden.push_back(lblPrueba);
    orden.insert(orden.end(), encima.begin(), encima.end());
    orden.insert(orden.end(), resto.begin(), resto.end());
    // Those already in place at the bottom stay; the rest are raised in order.
    std::size_t enSuSitio = 0;
    // This finds how many widgets at the bottom already stand in order. For children A, lblPrueba,
    // B, C with labels A and C and button B, the order wanted is A, C, lblPrueba, B; A matches,
    // lblPrueba stops the scan, and C, lblPrueba and B are raised in turn, which ends with A, C,
    // lblPrueba, B. Children that are not widgets are passed over.
    for (QObject* o : children()) {
        if (enSuSitio == orden.size())
            break;
        if (o == orden[enSuSitio])
            ++enSuSitio;
        else if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            break;
    }
    for (std::size_t i = enSuSitio; i < orden.size(); ++i)
        orden[i]->raise();
}

void Pantalla::resizeEvent(QResizeEvent* e) {
    Ventana::resizeEvent(e);
    // After the window's own resize, the right-button area is stretched to the new size.
    ajustarPrueba();
}

void Pantalla::ajustarPrueba() {
    // The constructor stores an EtiquetaPrueba in lblPrueba, and the cast relies on it still
    // holding that.
    if (auto* e = static_cast<EtiquetaPrueba*>(lblPrueba))
        e->ajustar();
}

bool Pantalla::alCerrarPorTitulo() {
    // Closing through the title bar is the screen's Exit; the Exit itself
    // hides or closes the window, or leaves it as it is on No.
    salida();
    return false;
}

// ---- Marks and notices ------------------------------------------------------------

void Pantalla::crearMarcas(const DisenoMarcas& d) {
    // ::crearMarcas gives back the tick and the cross together, and std::tie unpacks them into
    // their members.
    std::tie(lblTrue, lblFalse) = ::crearMarcas(this, d);
}

void Pantalla::crearAviso(const DisenoAviso& d) { lblExc = ::crearAviso(this, d); }

static bool mismoLugar(const Control* a, const Control* b) {
    // A null on either side means no shared place, so nothing is hidden.
    return a && b && a->izquierda() == b->izquierda() && a->arriba() == b->arriba();
}

void Pantalla::mostrarTick() {
    if (lblTrue) {
        lblTrue->show();
        // Marks at different places can both stay shown; only one that shares the tick's place
        // gives way.
        if (mismoLugar(lblTrue, lblFalse))
            lblFalse->hide();
    }
    estadoMarca = 1;
}

void Pantalla::mostrarCruz(int pitidos) {
    if (lblFalse) {
        lblFalse->show();
        if (mismoLugar(lblTrue, lblFalse))
            lblTrue->hide();
    }
    estadoMarca = 2;
    // A count of zero or less gives no beep.
    for (int i = 0; i < pitidos; ++i)
        plataforma::dialogos().beep();
}

void Pantalla::ocultarMarcas() {
    if (lblTrue)
        lblTrue->hide();
    if (lblFalse)
        lblFalse->hide();
}

void Pantalla::mostrarAviso(const QString& texto, int estado) {
    if (lblExc) {
        lblExc->ponerTexto(texto);
        lblExc->show();
    }
    // The state is stored even without a notice label, so the timer duties still clear it.
    estadoAviso = estado;
}

void Pantalla::ocultarAviso() {
    if (lblExc)
        lblExc->hide();
}

// ---- Stage box ------------------------------------------------------------------------

void Pantalla::colorearCaja() {
    if (!cajaEtapa)
        return;
    // Both colours come from the background table: pair 4 is maroon and pair 17 is yellow.
    // Colores() must have run first, or the colours are default-constructed QColors.
    cajaEtapa->ponerColorFondo(paletaFondo[4]);
    cajaEtapa->ponerColorTexto(paletaFondo[17]);
    cajaEtapa->ponerOpaca(true);
}

// ---- Timer duties -----------------------------------------------------------------------

bool Pantalla::tareaMarcas(int trasCruz) {
    // The second test reads the value the first one left: one tick hides at most one mark.
    if (estadoMarca == 1) {
        if (lblTrue)
            lblTrue->hide();
        estadoMarca = 0;
        return true;
    }
    if (estadoMarca == 2) {
        if (lblFalse)
            lblFalse->hide();
        // With trasCruz 1, the next call takes the tick branch and returns true once more before
        // the state reaches 0.
        estadoMarca = trasCruz;
        return true;
    }
    return false;
}

void Pantalla::tareaMarcasSinBorrar() {
    // The state is left unchanged, so every call hides the same mark again.
    if (estadoMarca == 1 && lblTrue)
        lblTrue->hide();
    else if (estadoMarca == 2 && lblFalse)
        lblFalse->hide();
}

bool Pantalla::tareaAviso1() {
    // Each notice duty clears only its own state value, so the timer for state 1 and the timer for
    // state 2 never hide each other's notice.
    if (estadoAviso != 1)
        return false;
    ocultarAviso();
    estadoAviso = 0;
    return true;
}

bool Pantalla::tareaAviso2() {
    if (estadoAviso != 2)
        return false;
    ocultarAviso();
    estadoAviso = 0;
    return true;
}

void Pantalla::tareaAspectos() {
    if (paneles.size() == 1) {
        aplicarAspecto(paneles.front(), paletaFondo);
        return;
    }
    for (const Panel& p : paneles)
        if (!p.etiqueta->isHidden() && aplicarAspecto(p, paletaFondo))
            return;
}

void Pantalla::tareaParpadeoEncender() {
    // iniciarParpadeo sets 1, so the first duty to act is the one that turns the border off; after
    // that the state alternates 1 and 2. State 0 and half steps match neither duty.
    if (estadoParpadeo != 2 || !cajaEtapa)
        return;
    cajaEtapa->ponerBorde(true);
    estadoParpadeo = 1;
}

void Pantalla::tareaParpadeoApagar() {
    if (estadoParpadeo != 1 || !cajaEtapa)
        return;
    cajaEtapa->ponerBorde(false);
    estadoParpadeo = 2;
}

Temporizador* Pantalla::crearTemporizador(const QString& nombre, int ms, std::function<void()> tick) {
    // The timer is a child of this screen.
    return new Temporizador(this, nombre, ms, std::move(tick));
}
