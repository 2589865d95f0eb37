// What the screens cost: the start-up against a floor of plain labels, the
// load of each screen of both examples and of each pressure of example 2, the
// idle cost of their timers, and the peak memory of the program. Runs
// offscreen on a display of 1920 x 1080 unless QT_QPA_PLATFORM names another platform.

#include "entorno.h"
#include "frm_pr_dn2i.h"
#include "recursos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const QString menu = QStringLiteral("FrmPrinc");
const QStringList ventanasArranque = {menu, QStringLiteral("frmDfPb1"), QStringLiteral("frmDfPb2")};

// What one look at the program, before the benchmarks, found.
struct Sondeo {
    int controlesArranque = 0;
    QStringList pantallas;  // the screens of both examples this build holds
    double arranqueFrioMs = 0;
    double megasAlEmpezar = 0;
    QSize pantallaPlataforma;
};
Sondeo sondeo;

void sondear() {
    sondeo.megasAlEmpezar = megasPico();
    QElapsedTimer reloj;
    reloj.start();
    auto r = nuevoRegistro(true);
    asentar();
    sondeo.arranqueFrioMs = double(reloj.nsecsElapsed()) / 1e6;
    sondeo.controlesArranque = contarControles(*r, ventanasArranque);
    sondeo.pantallas = pantallasDisponibles(*r, pantallasEjemplo1() + pantallasEjemplo2());
    sondeo.pantallaPlataforma = QGuiApplication::primaryScreen()->geometry().size();
    descartar(r);
}

int milisegundosDe(const char* variable, int porDefecto) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : porDefecto;
}

// ---- Start-up -------------------------------------------------------------------

// One start-up or one floor, in milliseconds: creating the windows (up to
// their show) and then delivering what that left pending (layouts, expose,
// the first paint). What they create is destroyed afterwards, untimed.
struct Tiempos {
    double crear = 0, pintar = 0;
    double total() const { return crear + pintar; }
};

double milisegundos(const QElapsedTimer& reloj) { return double(reloj.nsecsElapsed()) / 1e6; }

// The menu in view, with both statement screens created hidden and scaled.
Tiempos unArranque() {
    Tiempos t;
    QElapsedTimer reloj;
    reloj.start();
    auto r = nuevoRegistro(true);
    t.crear = milisegundos(reloj);
    reloj.start();
    asentar();
    t.pintar = milisegundos(reloj);
    descartar(r);
    return t;
}

// The floor: as many plain labels with a short text in one window, shown.
Tiempos unPiso(int etiquetas) {
    Tiempos t;
    QElapsedTimer reloj;
    reloj.start();
    auto* w = new QWidget;
    for (int i = 0; i < etiquetas; ++i) {
        auto* l = new QLabel(QStringLiteral("Etiqueta %1").arg(i), w);
        l->setGeometry((i % 10) * 80, (i / 10) * 14, 78, 14);
    }
    w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w->show();
    t.crear = milisegundos(reloj);
    reloj.start();
    asentar();
    t.pintar = milisegundos(reloj);
    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return t;
}

double mediana(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The time of the benchmark is the creation; the first paint is a counter.
void informarArranque(benchmark::State& state, const std::vector<Tiempos>& tiempos,
                      const ContadorEventos& eventos, long fallos) {
    std::vector<double> pintar;
    for (const Tiempos& t : tiempos)
        pintar.push_back(t.pintar);
    state.counters["pintar_ms"] = mediana(pintar);
    state.counters["pintados"] = benchmark::Counter(double(eventos.pintados),
                                                     benchmark::Counter::kAvgIterations);
    state.counters["fallos_pag"] = benchmark::Counter(double(fallosPagina() - fallos),
                                                       benchmark::Counter::kAvgIterations);
}

void BM_Arranque(benchmark::State& state) {
    ContadorEventos eventos(qEnvironmentVariableIsSet("ZANVEL_DETALLE"));
    const long fallos = fallosPagina();
    std::vector<Tiempos> tiempos;
    for (auto _ : state) {
        tiempos.push_back(unArranque());
        state.SetIterationTime(tiempos.back().crear / 1e3);
    }
    informarArranque(state, tiempos, eventos, fallos);
    state.counters["controles"] = sondeo.controlesArranque;
    for (const auto& [control, veces] : eventos.pintadosPorControl)
        std::fprintf(stderr, "  painted %4d  %s\n", veces, qPrintable(control));
}

void BM_PisoEtiquetas(benchmark::State& state) {
    const int n = int(state.range(0));
    ContadorEventos eventos;
    const long fallos = fallosPagina();
    std::vector<Tiempos> tiempos;
    for (auto _ : state) {
        tiempos.push_back(unPiso(n));
        state.SetIterationTime(tiempos.back().crear / 1e3);
    }
    informarArranque(state, tiempos, eventos, fallos);
    state.counters["controles"] = n;
}

// The two side by side, a floor and a start-up in every iteration (in turns
// which goes first), so that both meet the same load of a shared machine: the
// medians of the ratios start-up / floor, for the creation and with the first
// paint.
void BM_ArranqueFrentePiso(benchmark::State& state) {
    const int n = sondeo.controlesArranque;
    std::vector<double> creacion, conPintado;
    bool pisoPrimero = true;
    for (auto _ : state) {
        Tiempos piso, arranque;
        if (pisoPrimero) {
            piso = unPiso(n);
            arranque = unArranque();
        } else {
            arranque = unArranque();
            piso = unPiso(n);
        }
        pisoPrimero = !pisoPrimero;
        creacion.push_back(arranque.crear / piso.crear);
        conPintado.push_back(arranque.total() / piso.total());
        state.SetIterationTime((arranque.total() + piso.total()) / 1e3);
    }
    state.counters["creacion_x"] = mediana(creacion);
    state.counters["con_pintado_x"] = mediana(conPintado);
}

// ---- Load of one screen ------------------------------------------------------------

// Creation, layout scaling and first page of one screen, hidden, in a program
// that has started (the time measured), then its first paint when it comes into
// view (counted apart); whatever else the load creates is closed again after it.
void cargaDe(benchmark::State& state, const QString& id) {
    auto r = nuevoRegistro(true);
    asentar();
    int controles = 0;
    std::vector<double> pintar;
    for (auto _ : state) {
        state.PauseTiming();
        if (r->existe(id))
            r->cerrar(id);
        const QWidgetList antes = QApplication::topLevelWidgets();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();

        r->hacerInvisible(id);

        state.PauseTiming();
        controles = contarControles(*r, {id});
        QElapsedTimer reloj;
        reloj.start();
        r->mostrar(id);
        asentar();
        pintar.push_back(milisegundos(reloj));
        r->hacerInvisible(id);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!antes.contains(w) && w->objectName() != id && r->ventana(w->objectName()) == w)
                r->cerrar(w->objectName());
        state.ResumeTiming();
    }
    state.counters["controles"] = controles;
    state.counters["pintar_ms"] = mediana(pintar);
    descartar(r);
}

// ---- A pressure ---------------------------------------------------------------------

// A pressure button pressed on the constant-pressure screen in view: the
// pressure's costs into the cells, the programme over them and step 1, then
// the paint that follows. The start screen is set up again, untimed, before each.
void presionDe(benchmark::State& state, int k) {
    auto r = nuevoRegistro(true);
    r->mostrar(QStringLiteral("frmPrDn2I"));
    asentar();
    auto* w = static_cast<frmPrDn2I*>(r->ventana(QStringLiteral("frmPrDn2I")));
    std::vector<double> pulsar, pintar;
    for (auto _ : state) {
        w->Forma1();
        w->cmdIso->click();
        asentar();
        QElapsedTimer reloj;
        reloj.start();
        w->cmdPresiones[k]->click();
        pulsar.push_back(milisegundos(reloj));
        reloj.start();
        asentar();
        pintar.push_back(milisegundos(reloj));
        state.SetIterationTime((pulsar.back() + pintar.back()) / 1e3);
    }
    state.counters["pulsar_ms"] = mediana(pulsar);
    state.counters["pintar_ms"] = mediana(pintar);
    descartar(r);
}

// ---- Idle -------------------------------------------------------------------------

// The programme screen of example 2 in view with a problem at 6.8 atm on step 1,
// its cells blinking and its level timer ticking 50 times a second.
void ponerPrograma(RegistroPantallas& r) {
    r.mostrar(QStringLiteral("frmPrDn2I"));
    auto* w = static_cast<frmPrDn2I*>(r.ventana(QStringLiteral("frmPrDn2I")));
    w->cmdIso_Click();
    w->presionElegida(1);
}

// Every screen of both examples created, with the menu in view (hidden
// screens), or every one of them in view at once; or the programme screen of
// example 2 in view on its own (with the screens of the start-up, hidden);
// the real timers tick while the event loop runs. After a settling time (the
// stage-order questions, answered No, and their marks and notices), process
// CPU time per second of wall time.
void BM_Reposo(benchmark::State& state, int cual) {
    const bool enVista = cual == 1;
    const int asentamiento = milisegundosDe("ZANVEL_ASENTAR_MS", 3000);
    const int medida = milisegundosDe("ZANVEL_REPOSO_MS", 5000);
    // ZANVEL_DETALLE=1 lists what was painted while idle.
    const bool detalle = qEnvironmentVariableIsSet("ZANVEL_DETALLE");
    for (auto _ : state) {
        auto r = nuevoRegistro(true);
        if (cual != 2)
            for (const QString& id : sondeo.pantallas)
                r->hacerInvisible(id);
        if (cual == 2)
            ponerPrograma(*r);
        else if (enVista)
            for (const QString& id : sondeo.pantallas)
                r->hacerVisible(id);
        else
            r->mostrar(menu);
        asentar();
        correrBucle(asentamiento);

        ContadorEventos eventos(detalle);
        const auto inicio = std::chrono::steady_clock::now();
        const double cpu0 = segundosCpuProceso();
        correrBucle(medida);
        const double cpu = segundosCpuProceso() - cpu0;
        const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        state.SetIterationTime(pared);

        // The quitting timer of the loop is not the program's.
        const double ticks = double(eventos.ticks - 1);
        state.counters["cpu_%"] = 100.0 * cpu / pared;
        state.counters["ticks/s"] = ticks / pared;
        state.counters["pintados/s"] = double(eventos.pintados) / pared;
        state.counters["asign/tick"] = ticks > 0 ? double(eventos.asignaciones()) / ticks : 0;
        for (const auto& [control, veces] : eventos.pintadosPorControl)
            std::fprintf(stderr, "  painted %4d  %s\n", veces, qPrintable(control));
        descartar(r);
    }
}

// ---- Memory ------------------------------------------------------------------------

// The peak resident memory after both examples walked: start-up, then every
// screen shown and painted in turn, the constant-pressure screen once at each
// pressure.
void BM_MemoriaPico(benchmark::State& state) {
    for (auto _ : state) {
        auto r = nuevoRegistro(true);
        asentar();
        for (const QString& id : sondeo.pantallas) {
            r->mostrar(id);
            asentar();
            if (auto* w = qobject_cast<frmPrDn2I*>(r->ventana(id)))
                for (int k = 1; k <= 5; ++k) {
                    w->Forma1();
                    w->cmdIso->click();
                    w->cmdPresiones[k]->click();
                    asentar();
                }
            r->hacerInvisible(id);
        }
        state.counters["pico_MiB"] = megasPico();
        state.counters["al_empezar_MiB"] = sondeo.megasAlEmpezar;
        state.counters["pantallas"] = double(sondeo.pantallas.size());
        descartar(r);
    }
}

// ---- Summary ---------------------------------------------------------------------------

// The console report, then the medians that the Performance notes quote.
class Resumen : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            auto& v = valores_[r.run_name.function_name];
            v["ms"].push_back(r.GetAdjustedRealTime());
            for (const auto& [nombre, c] : r.counters)
                v[nombre].push_back(c.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nMedians:\n");
        if (valores_.count("BM_Arranque") && valores_.count("BM_PisoEtiquetas"))
            std::printf("  start-up: creation %.2f ms + first paint %.2f ms; floor of %d plain labels: "
                        "%.2f ms + %.2f ms\n",
                        mediana("BM_Arranque", "ms"), mediana("BM_Arranque", "pintar_ms"),
                        sondeo.controlesArranque, mediana("BM_PisoEtiquetas", "ms"),
                        mediana("BM_PisoEtiquetas", "pintar_ms"));
        if (valores_.count("BM_ArranqueFrentePiso"))
            std::printf("  start-up / floor, paired: creation %.2f times, with the first paint %.2f times\n",
                        mediana("BM_ArranqueFrentePiso", "creacion_x"),
                        mediana("BM_ArranqueFrentePiso", "con_pintado_x"));
        for (const char* nombre : {"BM_Reposo/ocultas", "BM_Reposo/en_vista", "BM_Reposo/programa"})
            if (valores_.count(nombre))
                std::printf("  %s: %.3f %% of one core, %.1f ticks/s, %.2f paints/s, %.2f allocations/tick\n",
                            nombre, mediana(nombre, "cpu_%"), mediana(nombre, "ticks/s"),
                            mediana(nombre, "pintados/s"), mediana(nombre, "asign/tick"));
        // A screen's load and a pressure's press, each with the paint that follows.
        for (const auto& [grupo, antesDePintar] :
             {std::pair{"BM_Carga/", "ms"}, std::pair{"BM_Presion/", "pulsar_ms"}}) {
            std::string linea;
            for (const auto& [nombre, v] : valores_)
                if (nombre.rfind(grupo, 0) == 0) {
                    char cifra[96];
                    std::snprintf(cifra, sizeof cifra, "%s %.2f + %.2f", nombre.substr(std::strlen(grupo)).c_str(),
                                  mediana(nombre, antesDePintar), mediana(nombre, "pintar_ms"));
                    linea += (linea.empty() ? "" : ", ") + std::string(cifra);
                }
            if (!linea.empty())
                std::printf("  %s (ms, then the paint): %s\n", grupo, linea.c_str());
        }
        if (valores_.count("BM_MemoriaPico"))
            std::printf("  peak resident memory %.1f MiB (%.1f MiB before any window)\n",
                        mediana("BM_MemoriaPico", "pico_MiB"), sondeo.megasAlEmpezar);
        std::printf("  first start-up in the process (cold, once): %.2f ms\n", sondeo.arranqueFrioMs);
        std::printf("  screens in this build: %s\n", qPrintable(sondeo.pantallas.join(QStringLiteral(", "))));
        std::printf("  display %d x %d; the platform's screen %d x %d\n", anchoDisplay, altoDisplay,
                    sondeo.pantallaPlataforma.width(), sondeo.pantallaPlataforma.height());
    }

private:
    double mediana(const std::string& nombre, const std::string& medida) const {
        auto f = valores_.find(nombre);
        if (f == valores_.end() || !f->second.count(medida))
            return 0;
        return ::mediana(f->second.at(medida));
    }
    std::map<std::string, std::map<std::string, std::vector<double>>> valores_;
};

void registrarBenchmarks() {
    // Peak memory first: the process's high-water mark only rises.
    benchmark::RegisterBenchmark("BM_MemoriaPico", BM_MemoriaPico)
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Arranque", BM_Arranque)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PisoEtiquetas", BM_PisoEtiquetas)
        ->Arg(sondeo.controlesArranque)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ArranqueFrentePiso", BM_ArranqueFrentePiso)
        ->Iterations(300)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const QString& id : sondeo.pantallas)
        benchmark::RegisterBenchmark(("BM_Carga/" + id.toStdString()).c_str(),
                                     [id](benchmark::State& s) { cargaDe(s, id); })
            ->Unit(benchmark::kMillisecond);
    const char* presiones[] = {"", "6.8_atm", "8.0_atm", "10.0_atm", "12.0_atm", "15.0_atm"};
    for (int k = 1; k <= 5; ++k)
        benchmark::RegisterBenchmark((std::string("BM_Presion/") + presiones[k]).c_str(),
                                     [k](benchmark::State& s) { presionDe(s, k); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    const char* reposos[] = {"BM_Reposo/ocultas", "BM_Reposo/en_vista", "BM_Reposo/programa"};
    for (int cual = 0; cual < 3; ++cual)
        benchmark::RegisterBenchmark(reposos[cual], [cual](benchmark::State& s) { BM_Reposo(s, cual); })
            ->Iterations(1)
            ->Repetitions(3)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
}

// The offscreen platform cannot raise windows and says so at every raise.
QtMessageHandler anterior = nullptr;
void filtrarMensajes(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje) {
    if (mensaje.contains(QStringLiteral("does not support raise()")) ||
        mensaje.contains(QStringLiteral("does not support activateWindow()")))
        return;
    if (anterior)
        anterior(tipo, contexto, mensaje);
}

}  // namespace

int main(int argc, char** argv) {
    elegirPlataforma();
    QApplication app(argc, argv);
    anterior = qInstallMessageHandler(filtrarMensajes);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    iniciarRecursos();
    prepararPlataforma();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    sondear();
    registrarBenchmarks();
    Resumen resumen;
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    return 0;
}
