// [Sumar] and [Ok] reduced to how they move the page value, until their own
// rules are written: [Sumar] takes a sequence whose parts are all picked and
// opens the next step; [Ok] takes a complete choice of levels 1 and 2.5.
#include "pantalla_programa.h"

void PantallaPrograma::cmdSuma_Click() {
    if (secActual < 1 || secActual > 16)
        return;
    const bool tres = secActual == 7 || secActual == 8 || secActual == 13 || secActual == 14;
    if (elegidos[1] != secActual || elegidos[2] != secActual || (tres && elegidos[3] != secActual))
        return;
    pagina += 0.5;
    if (secActual != 16)
        adelante();
}

bool PantallaPrograma::cmdOK_Click() {
    if (nivel == 1 && elegidos[1] == 1 && elegidos[2] == 1 && elegidos[3] == 1 && elegidos[4] == 1) {
        pagina = 2;
        nivel = 0;
        return true;
    }
    if (nivel == 2.5 && aciertosNivel2 > 2) {
        pagina = 9;
        return true;
    }
    return false;
}
