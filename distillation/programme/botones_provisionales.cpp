// [Ok] reduced to how it moves the page value, until its own rules are
// written: it takes a complete choice.
#include "pantalla_programa.h"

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
    if (nivel == 3.5 && aciertosNivel3 > 1) {
        pagina = 16;
        return true;
    }
    if (nivel == 4.5 && optimoElegido > 0) {
        pagina = 21;
        return true;
    }
    if (nivel == 5 && aciertosGlobal > 2) {
        pagina = 22;
        return true;
    }
    return false;
}
