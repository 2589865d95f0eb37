#pragma once
// What the screen benchmarks share: the program's services with a fixed
// display and boxes that answer No, a fresh registry started as the program
// starts, and readings of the process (CPU time, peak memory, events).
#include "dialogos.h"
#include "registro_pantallas.h"

#include <QEvent>
#include <QObject>
#include <QStringList>
#include <map>
#include <memory>

// Every question answered No, every input box cancelled, beeps counted.
class DialogosNo : public Dialogos {
public:
    void beep() override { ++pitidos; }
    int preguntas = 0, entradas = 0, pitidos = 0;

protected:
    bool hacerPregunta(const QString&, const QString&) override;
    QString hacerEntrada(const QString&, const QString&, std::optional<QPointF>) override;
};

// The display every measure runs at, in pixels: the screens scale to it and,
// offscreen, the platform's screen has its size.
inline constexpr int anchoDisplay = 1920, altoDisplay = 1080;
// Before the application exists: the offscreen platform with a screen of the
// display's size, unless QT_QPA_PLATFORM names another platform.
void elegirPlataforma();
// Installs the display and the dialogs above; call once, after the application exists.
void prepararPlataforma();

// A registry holding every screen of the program, installed as the program's;
// with `menu` the program has started (the menu and both statement screens).
std::unique_ptr<RegistroPantallas> nuevoRegistro(bool menu);
// Destroys a registry with every window it holds, and what it left to delete.
void descartar(std::unique_ptr<RegistroPantallas>& registro);
// Delivers what is pending (layouts, expose and paint of the windows in view).
void asentar();
// Runs the event loop for `ms` milliseconds of wall time.
void correrBucle(int ms);

// The screens of each example, in the order the student meets them.
const QStringList& pantallasEjemplo1();
const QStringList& pantallasEjemplo2();
// Those of `pantallas` that the registry holds, each created hidden.
QStringList pantallasDisponibles(RegistroPantallas& registro, const QStringList& pantallas);

// Controls (widgets) inside the windows named.
int contarControles(const RegistroPantallas& registro, const QStringList& ventanas);

double segundosCpuProceso();
double megasPico();  // peak resident memory of the process so far, MiB
long fallosPagina();  // minor page faults of the process so far

// Counts, from the application's event filter, paints, timer events and the
// heap blocks taken while it is installed; with `porControl`, the paints of
// each control too ("window/control").
class ContadorEventos : public QObject {
public:
    explicit ContadorEventos(bool porControl = false);
    ~ContadorEventos() override;
    long long pintados = 0, ticks = 0;
    long long asignaciones() const;
    std::map<QString, int> pintadosPorControl;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool porControl_;
    long long asignacionesInicio_;
};
