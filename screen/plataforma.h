#pragma once
// The services every screen reaches: the display, the dialogs and the screen
// registry. The program installs the real ones at start-up; tests install
// fixed sizes, scripted dialogs and a registry of the screens they need.
#include "dialogos.h"
#include "monitor.h"
#include "registro.h"

namespace plataforma {
Monitor& display();
Dialogos& dialogos();
Registro& registro();
void ponerDisplay(Monitor* d);
void ponerDialogos(Dialogos* d);
void ponerRegistro(Registro* r);
}  // namespace plataforma
