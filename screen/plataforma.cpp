/*
 * Holds the installed display, dialogs and registry. The display and the dialogs fall back to
 * built-in defaults while none is installed, and reading the registry before one is installed
 * aborts the program.
 */
#include "plataforma.h"

#include <cstdlib>

namespace {
Monitor* display_ = nullptr;
Dialogos* dialogos_ = nullptr;
Registro* registro_ = nullptr;

template <class T> T& requerido(T* p) {
    if (!p)
        std::abort();  // a service used before start-up installed it
    return *p;
}
}  // namespace

namespace plataforma {
Monitor& display() {
    // Built on the first call and kept for the rest of the program. It is used only while no
    // display is installed, and installing null brings it back.
    static MonitorPrimario primario;
    return display_ ? *display_ : primario;
}
Dialogos& dialogos() {
    static DialogosQt qt;
    return dialogos_ ? *dialogos_ : qt;
}
Registro& registro() { return requerido(registro_); }
void ponerDisplay(Monitor* d) { display_ = d; }
void ponerDialogos(Dialogos* d) { dialogos_ = d; }
void ponerRegistro(Registro* r) { registro_ = r; }
}  // namespace plataforma
