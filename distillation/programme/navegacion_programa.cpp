// Moving through the steps: Forward, Back, the level's finish button and the
// right button. Forward opens the step that a whole page value names; Back
// reopens the step before the one under way (or before the one just
// completed); the right button does what the student would do next.
#include "pantalla_programa.h"

#include "botones.h"

#include <cmath>

namespace {
bool entero(double v) { return v == std::floor(v); }
}  // namespace

bool PantallaPrograma::pasoDeSecuencia() const {
    const double p = pagina;
    if (entero(p))
        return false;
    return (p >= 2.5 && p <= 7.5) || (p >= 9.5 && p <= 14.5) || (p >= 16.5 && p <= 19.5);
}

void PantallaPrograma::abrirPaso(int k) {
    switch (k) {
    case 1: Pag4_1(); break;
    case 2: Pag4_2(); break;
    case 3: Pag4_3(); break;
    case 4: Pag4_4(); break;
    case 5: Pag4_5(); break;
    case 6: Pag4_6(); break;
    case 7: Pag4_7(); break;
    case 8: Pag4_8(); break;
    case 9: Pag4_9(); break;
    case 10: Pag4_10(); break;
    case 11: Pag4_11(); break;
    case 12: Pag4_12(); break;
    case 13: Pag4_13(); break;
    case 14: Pag4_14(); break;
    case 15: Pag4_15(); break;
    case 16: Pag4_16(); break;
    case 17: Pag4_17(); break;
    case 18: Pag4_18(); break;
    case 19: Pag4_19(); break;
    case 20: Pag4_20(); break;
    case 21: Pag4_21(); break;
    default: break;
    }
}

void PantallaPrograma::adelante() {
    errores = 0;
    const double p = pagina;
    if (p == 2) {
        estadoParpadeo = 0;
        inicio();
        Pag4_2();
    } else if (entero(p) && p >= 3 && p <= 21) {
        ocultarAviso();
        abrirPaso(int(p));
    } else if (p == 10.5 || p == 17.5) {
        ocultarAviso();
    } else if (p == 22) {
        adelanteFin();
    }
}

void PantallaPrograma::atras() {
    ocultarMarcas();
    for (int i = 1; i <= 20; ++i)
        lblISep(i).colores(paletaTexto[20], paletaFondo[20]);
    ocultarTrenes();
    for (int i = 1; i <= 20; ++i)
        hechos[i] = 0;

    const double p = pagina;
    if (p < 2.5) {
        atrasInicio();  // the start of the problem is the screen's own
    } else if (p == 2.5) {
        inicio();
        lblSec(secActual).ocultar();
        Pag4_1();
    } else if (!entero(p) && p <= 19.5) {
        lblSec(secActual).ocultar();
        abrirPaso(int(p) - 1);
    } else if (entero(p) && p >= 3 && p <= 19) {
        lblSec(secActual + 1).ocultar();
        abrirPaso(int(p) - 2);
    } else if (p == 20) {
        abrirPaso(18);
    } else if (p == 20.5 || p == 21) {
        abrirPaso(19);
    } else if (p == 21.5 || p == 22) {
        abrirPaso(20);
    }
}

void PantallaPrograma::cmdStop_Click() {
    // Each choice step sets a half level, so at most one of the three applies.
    if (nivel == 2) {
        cmdSuma->hide();
        Pag4_8();
    }
    if (nivel == 3) {
        cmdSuma->hide();
        abrirPaso(15);
    }
    if (nivel == 4) {
        cmdSuma->hide();
        abrirPaso(20);
    }
}

void PantallaPrograma::DOBLE() {
    // A choice under way: [Ok]; the choice is closed only when [Ok] took it.
    if (nivel == 1 || nivel == 2.5 || nivel == 3.5 || nivel == 4.5 || nivel == 5) {
        if (cmdOK_Click())
            nivel = 0;
        return;
    }
    // A sequence under way: [Sumar].
    if (pasoDeSecuencia()) {
        cmdSuma_Click();
        return;
    }
    if (pagina == 20 || pagina == 21 || pagina == 22)
        adelante();
    // A choice just accepted: Forward, by the picks it was made of.
    auto hecho = [this](int k) { return hechos[k] == k; };
    if (hecho(1) && hecho(2) && hecho(3) && hecho(4)) {
        adelante();
        for (int k = 1; k <= 4; ++k)
            hechos[k] = 0;
    } else if (hecho(5) && hecho(6) && hecho(7)) {
        adelante();
    } else if (hecho(10) && hecho(11)) {
        adelante();
        hechos[10] = hechos[11] = 0;
    } else if (hecho(14)) {
        adelante();
        hechos[14] = 0;
    } else if (hecho(15) && hecho(16) && hecho(17) && hecho(18)) {
        adelante();
        for (int k = 15; k <= 18; ++k)
            hechos[k] = 0;
    }
}
