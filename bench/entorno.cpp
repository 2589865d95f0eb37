/*
 * Builds the environment the screen benchmarks share. Before the application exists,
 * elegirPlataforma points Qt at the offscreen platform, sized by a configuration file to the
 * display. After it exists, prepararPlataforma installs a fixed display and dialogs that answer
 * No. Then nuevoRegistro and descartar, always paired, install and remove a registry of every
 * screen as the program's own. Readings come from the process itself (CPU clock, getrusage) and
 * from an application-wide event filter that counts paints, timer events and the allocations made
 * since the filter was created.
 */
#include "entorno.h"

#include "asignaciones.h"
#include "monitor.h"
#include "pantallas.h"
#include "plataforma.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <sys/resource.h>

// Each question is counted and answered No, so code that asks always follows its No branch.
bool DialogosNo::hacerPregunta(const QString&, const QString&) {
    ++preguntas;
    return false;
}

// An empty string stands for a cancelled input box.
QString DialogosNo::hacerEntrada(const QString&, const QString&, std::optional<QPointF>) {
    ++entradas;
    return {};
}

void elegirPlataforma() {
    const QByteArray pedida = qgetenv("QT_QPA_PLATFORM");
    // Another platform named in the environment is left as it is; an unset, empty or plain
    // offscreen value gets the sized screen below.
    if (!pedida.isEmpty() && pedida != "offscreen")
        return;
    // Static, because the platform reads the file later, when the application is built, and
    // QTemporaryFile deletes its file when destroyed.
    static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/zanvel_offscreen_XXXXXX.json"));
    if (config.open()) {
        config.write(QStringLiteral("{\"screens\": [{\"name\": \"display\", \"x\": 0, \"y\": 0, "
                                    "\"width\": %1, \"height\": %2}]}")
                         .arg(anchoDisplay)
                         .arg(altoDisplay)
                         .toUtf8());
        // Flushed so the JSON is on disk before the platform opens the file by name.
        config.flush();
        // With 1920 x 1080 this names one screen, "display", at 0,0, 1920 wide and 1080 high.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    } else {
        // Without a file, plain offscreen with the platform's default screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

void prepararPlataforma() {
    // Static because the platform keeps these pointers for the whole run; the size is each side
    // times 15, 28800 x 16200 for 1920 x 1080.
    static MonitorFijo display(QSizeF(anchoDisplay * 15, altoDisplay * 15));
    static DialogosNo dialogos;
    plataforma::ponerDisplay(&display);
    plataforma::ponerDialogos(&dialogos);
}

std::unique_ptr<RegistroPantallas> nuevoRegistro(bool menu) {
    auto r = std::make_unique<RegistroPantallas>([] {});
    // Installed as the program's before the screens are registered or the menu shown.
    plataforma::ponerRegistro(r.get());
    registrarPantallas(*r);
    if (menu)
        r->mostrar(QStringLiteral("FrmPrinc"));
    return r;
}

void descartar(std::unique_ptr<RegistroPantallas>& registro) {
    // The registry and its windows are destroyed first, then uninstalled, then deferred deletions
    // are delivered so nothing from this registry remains for the next measure.
    registro.reset();
    plataforma::ponerRegistro(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void asentar() {
    // Posted events first, then processEvents for the expose and paint that they cause.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void correrBucle(int ms) {
    QEventLoop bucle;
    // This single-shot timer is itself one Timer event for a ContadorEventos.
    QTimer::singleShot(ms, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
    bucle.exec();
}

const QStringList& pantallasEjemplo1() {
    static const QStringList nombres = {
        QStringLiteral("frmDfPb1"),  QStringLiteral("frmEtapa1"), QStringLiteral("frmRes_1"),
        QStringLiteral("frmEt1B"),   QStringLiteral("frmEtapa2"), QStringLiteral("frmRes_2"),
        QStringLiteral("frmEt2B"),   QStringLiteral("frmEtapa3"), QStringLiteral("frmRes_3"),
        QStringLiteral("frmEt3B"),   QStringLiteral("FrmOpt"),    QStringLiteral("frmResGlo"),
    };
    return nombres;
}

const QStringList& pantallasEjemplo2() {
    static const QStringList nombres = {
        QStringLiteral("frmDfPb2"),  QStringLiteral("frmPlant2"), QStringLiteral("frmPrDn2I"),
        QStringLiteral("frmTotal"),  QStringLiteral("frmPrDnM1"), QStringLiteral("frmPrDnM2"),
    };
    return nombres;
}

QStringList pantallasDisponibles(RegistroPantallas& registro, const QStringList& pantallas) {
    QStringList r;
    for (const QString& id : pantallas) {
        registro.hacerInvisible(id);  // creates it, hidden, when the registry can
        // A screen the registry could not create is left out of the result.
        if (registro.existe(id))
            r << id;
    }
    return r;
}

int contarControles(const RegistroPantallas& registro, const QStringList& ventanas) {
    int n = 0;
    for (const QString& id : ventanas)
        if (const QWidget* w = registro.ventana(id))
            n += int(w->findChildren<QWidget*>().size());
    return n;
}

double segundosCpuProceso() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double megasPico() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

long fallosPagina() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

ContadorEventos::ContadorEventos(bool porControl)
    : porControl_(porControl), asignacionesInicio_(asignaciones::cuenta()) {
    QCoreApplication::instance()->installEventFilter(this);
}

ContadorEventos::~ContadorEventos() { QCoreApplication::instance()->removeEventFilter(this); }

long long ContadorEventos::asignaciones() const {
    return asignaciones::cuenta() - asignacionesInicio_;
}

bool ContadorEventos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint) {
        ++pintados;
        // Every paint counts in pintados, but only paints of widgets are keyed per control.
        if (auto* w = qobject_cast<QWidget*>(o); w && porControl_)
            ++pintadosPorControl[w->window()->objectName() + QLatin1Char('/') + w->objectName()];
    } else if (e->type() == QEvent::Timer)
        ++ticks;
    // Returning false lets every event continue to its target.
    return false;
}
