#pragma once
// What every example screen shares: its life from load to reset, its palette
// and text pieces, the toolbar with Back, Exit and Forward, the page value on
// which Forward dispatches, the right mouse button as a second Forward, the
// leaving questions that take the student back to the menu, typed answers,
// and the feedback machinery (marks, notice line, panel looks, stage-box
// blink) driven by the screen's own timers.
//
// A screen derives from Pantalla, creates its own controls in its
// constructor, states its pages, and overrides what its own tables say
// (inicio, primeraPagina, atras, salida ...).
#include "botones.h"
#include "etiqueta.h"
#include "paleta.h"
#include "retroalimentacion.h"
#include "temporizador.h"
#include "textos_comunes.h"
#include "trazos.h"
#include "ventana.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

// Places of the toolbar, in design twips. A button without a place is not created.
struct Barra {
    std::optional<double> atras = 0.0;     // left edge of `cmdatr` (555 wide)
    std::optional<double> salida = 555.0;  // left edge of `cmdExit`
    double anchoSalida = 760;
    std::optional<double> adelante = 1305.0;  // left edge of `cmdAdel` (555 wide)
    QRectF marco{0, -120, 9700, 550};         // the frame `frmHerr`
};

namespace barras {
inline const Barra comun{};
inline const Barra DfPb1{120.0, 680.0, 760, 1420.0, {-120, -120, 10065, 550}};
inline const Barra DfPb2{120.0, 675.0, 760, 1425.0};
inline const Barra Et1B{0.0, 560.0, 760, 1300.0};  // also frmEt3B
inline const Barra Et2B{0.0, 560.0, 760, 1320.0};
inline const Barra Plant2{0.0, 555.0, 760, 1320.0};
inline const Barra Opt{120.0, 675.0, 760, std::nullopt, {-120, -120, 9700, 550}};
// The solution-alternatives windows: one wide Exit button at 720.
inline Barra soloSalida(double ancho, QRectF marco) { return {std::nullopt, 720.0, ancho, std::nullopt, marco}; }
}  // namespace barras

// The right-button area: a transparent label at the top left corner, not
// scaled. On a window larger than its size it grows to cover the whole window.
struct AreaPrueba {
    QString nombre = QStringLiteral("lblPrueba");
    QSizeF tamano{15000, 12000};
};

// What a screen states about itself once, in its constructor.
struct DisenoPantalla {
    Barra barra = {};
    std::optional<AreaPrueba> prueba = AreaPrueba{};  // nullopt: no right-button area
    // Load order: true = tamaño, then reinicio() (inicio + first page);
    // false = inicio(), tamaño, primeraPagina().
    bool escalarPrimero = true;
    // Text pieces built by inicio (`saltoLinea` and `lineaVacia` always).
    int sangria = 0;                     // blanks of `sangria`
    QString encabezadoCorrecto = {};     // see textos_comunes.h
    bool encabezadoErrores = false;      // `encabezadoErrores` = errors heading + saltoLinea
    // Design point of the screen's input box (scaled into posicionPregunta()).
    std::optional<QPointF> puntoPregunta = std::nullopt;
    bool fuentePorAncho = false;         // font sizes scale by the width ratio
};

class Pantalla : public Ventana {
    Q_OBJECT
public:
    using Paso = std::function<void()>;

    explicit Pantalla(const QString& nombre, const DisenoPantalla& diseno = {});

    // ---- State values -------------------------------------------------
    double pagina = 0;
    int estadoMarca = 0;
    int estadoAviso = 0;
    double estadoParpadeo = 0;  // 0 = no blink yet (example 2 also blinks in half steps)
    TablaColores paletaFondo, paletaTexto;  // empty until Colores() runs
    void Colores();

    // Text pieces, built by Pantalla::inicio().
    QString saltoLinea, lineaVacia, sangria, encabezadoCorrecto, encabezadoErrores;
    // The input box's place in twips from the display's corner (scaled), when the screen has one.
    std::optional<QPointF> posicionPregunta() const;

    // ---- Life cycle ---------------------------------------------------
    // Called by the registry once: stacks the controls (apilar) and runs alCargar().
    void cargar() final;
    // The load. Default: by DisenoPantalla::escalarPrimero. Override for other orders
    // (compose tamaño(), inicio(), primeraPagina(), reinicio(), Colores()).
    virtual void alCargar();
    // Neutral look. The base builds the text pieces and shows the toolbar;
    // override, calling Pantalla::inicio() where the screen's order puts it.
    virtual void inicio();
    // What the reset does after inicio: texts of the first page, `pagina` at the first page.
    virtual void primeraPagina() {}
    // The reset (`reinicio`, `Forma`, `Forma1`): inicio() then primeraPagina(); never scales.
    virtual void reinicio();

    // ---- Toolbar and pages ----------------------------------------------
    Marco* frmHerr = nullptr;
    BotonImagen* cmdatr = nullptr;   // null when the screen has no such button
    BotonImagen* cmdExit = nullptr;
    BotonImagen* cmdAdel = nullptr;
    Etiqueta* lblPrueba = nullptr;   // the right-button area, or null

    // Page procedures by page value; Forward runs the one of the current `pagina`.
    std::map<double, Paso> paginas;
    template <class P> void declararPaginas(std::initializer_list<std::pair<double, void (P::*)()>> t) {
        for (const auto& [k, f] : t)
            paginas[k] = [this, f = f] { (static_cast<P*>(this)->*f)(); };
    }

    // Forward (cmdAdel): runs paginas[pagina]; a value without a page does nothing.
    virtual void adelante();
    // Back (cmdatr) and Exit (cmdExit, and the title bar's close button): the screen's tables.
    virtual void atras() {}
    virtual void salida() {}
    // A right-button press on the right-button area: Forward unless overridden.
    virtual void derecho() { adelante(); }
    // A page pressing Forward itself: the whole Forward runs now, nested.
    void pulsarAdelante() { adelante(); }

    // ---- Leaving question -------------------------------------------------
    // Asks `texto` (Yes/No, title "SALIR"). On No returns false and does nothing;
    // otherwise runs the steps in order and returns true.
    bool preguntarSalida(const QString& texto, const std::vector<Paso>& pasos);
    // Steps for it (and for any hand-over):
    Paso pasoReinicio();                          // this screen's reinicio()
    Paso pasoMostrar(const QString& id);          // show (creating it first)
    Paso pasoHacerVisible(const QString& id);
    Paso pasoOcultar(const QString& id = {});     // empty id: this screen
    Paso pasoMaximizar(const QString& id);
    Paso pasoCerrar(const QString& id = {});      // empty id: this screen
    // The same operations, now.
    void mostrarPantalla(const QString& id);
    void hacerVisiblePantalla(const QString& id);
    void ocultarPantalla(const QString& id = {});
    void maximizarPantalla(const QString& id);
    void minimizarPantalla(const QString& id = {});
    void cerrarPantalla(const QString& id = {});
    // Hands over to screen `id`: shows it (creating it first) and makes it
    // visible, or with `soloVisible` only makes it visible; then hides this
    // screen, once the other one is there, so that no window is left in view.
    void pasarA(const QString& id, bool soloVisible = false);

    // ---- Typed answers -----------------------------------------------------
    // The input box (empty default) at posicionPregunta() when the screen has one.
    QString preguntarTexto(const QString& texto, const QString& titulo);
    // Right when the text reads as a number equal to `esperado`; empty text
    // (also Cancel), words and numbers out of range are wrong.
    static bool esRespuesta(const QString& texto, double esperado);
    bool preguntarRespuesta(const QString& texto, const QString& titulo, double esperado);
    // A question that a timer asks waits while its screen is out of view
    // (hidden or minimised) and while any box of the program is open.
    bool puedePreguntar() const;

    // ---- Stacking -----------------------------------------------------------
    // Labels and pictures that lie above the right-button area and take the presses made on them.
    void encimaDePrueba(std::initializer_list<Control*> controles);
    void encimaDePrueba(const std::vector<Control*>& controles);
    // Orders the controls: labels, pictures, shapes and lines at the bottom, the
    // right-button area over them (below those named above), and every button,
    // check box, option button, frame and grid on top. cargar() runs it; a
    // screen that creates controls later runs it again.
    void apilar();

    // ---- Marks and notices --------------------------------------------------
    Etiqueta* lblTrue = nullptr;   // the tick (`lbltrue` on example 2)
    Etiqueta* lblFalse = nullptr;  // the cross (`lblfalse`)
    Etiqueta* lblExc = nullptr;    // the notice line (`LBLEXC` on one screen)
    void crearMarcas(const DisenoMarcas& d);
    void crearAviso(const DisenoAviso& d);
    // Tick: shown, estadoMarca = 1; a cross at the same place is hidden.
    void mostrarTick();
    // Cross: shown, estadoMarca = 2, `pitidos` system beeps; a tick at the same place is hidden.
    void mostrarCruz(int pitidos = 1);
    void ocultarMarcas();
    // Notice line: text, shown, estadoAviso = estado (0 stays, 1 tmr3, 2 timerPag).
    void mostrarAviso(const QString& texto, int estado);
    void ocultarAviso();

    // ---- Explanation panels ---------------------------------------------------
    // With one panel, the panel timer examines it whether visible or not; with
    // several, the first visible one that names a look takes it, hidden ones are left alone.
    std::vector<Panel> paneles;
    void agregarPanel(Etiqueta* etiqueta, Figura* marco) { paneles.push_back({etiqueta, marco}); }

    // ---- Stage box ----------------------------------------------------------
    Etiqueta* cajaEtapa = nullptr;  // the box of this screen's stage
    void colorearCaja();            // background paletaFondo(4), numeral paletaFondo(17)
    void iniciarParpadeo() { estadoParpadeo = 1; }

    // ---- Timer duties (compose them in the screen's own timers) -----------
    // Marks: tick (1) hidden -> 0; else cross (2) hidden -> `trasCruz`. True when one was hidden.
    bool tareaMarcas(int trasCruz = 0);
    // Hides the mark that estadoMarca names and leaves the value as it is.
    void tareaMarcasSinBorrar();
    bool tareaAviso1();  // estadoAviso 1: notice hidden, 0
    bool tareaAviso2();  // estadoAviso 2: notice hidden, 0
    void tareaAspectos();
    void tareaParpadeoEncender();  // estadoParpadeo 2: border on, 1
    void tareaParpadeoApagar();    // estadoParpadeo 1: border off, 2
    // A free-running timer of this screen (its objectName is `nombre`).
    Temporizador* crearTemporizador(const QString& nombre, int ms, std::function<void()> tick);

protected:
    bool alCerrarPorTitulo() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ajustarPrueba();
    DisenoPantalla diseno_;
    std::vector<Control*> encimaDePrueba_;
};
