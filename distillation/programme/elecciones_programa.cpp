// The student's picks and [Sumar]. A left click on a cell is judged against
// the step under way: a right pick is ticked (and coloured, where the step
// says so) and recorded; a wrong one gets the cross, two beeps and a count,
// and the fourth wrong pick of a sequence step completes the sequence for the
// student. [Sumar] takes a sequence whose parts are all picked: it reveals its
// cost in the sequence's colour and opens the next step.
#include "pantalla_programa.h"

#include "botones.h"
#include "plataforma.h"
#include "trazos.h"

#include "distillation/model/cortes.h"

namespace {

const QString avisoAdelante =
    QStringLiteral("Haz click en [Adelante] para continuar, o en [Atras] para rectificar");
const QString avisoSecuencia = QStringLiteral("No has elegido todos los elementos de la secuencia.");

bool deTresElementos(int s) { return s == 7 || s == 8 || s == 13 || s == 14; }

// Which cost cells of the current sequence a pick may hit: the element, the
// tick's background and the slot of `elegidos` a right pick fills.
struct Juicio {
    int elemento, fondoTick, ranura;
};
std::vector<Juicio> juiciosCosto(int s) {
    if (s <= 6)
        return {{1, 4, 2}, {2, 8, 1}};
    if (s <= 8)
        return {{1, 5, 1}, {2, 4, 2}, {3, 5, 3}};
    if (s <= 12)
        return {{1, 6, 2}};
    if (s <= 14)
        return {{1, 7, 1}, {2, 8, 2}};
    return {{1, 9, 2}};
}

}  // namespace

// The sub-optimum a sequence is built on (its sequence cell), 0 for the sequences of single columns.
int PantallaPrograma::subOptimoDe(int s) const {
    if (s < 1 || s > destilacion::numeroSecuencias)
        return 0;
    for (const destilacion::Parte& p : destilacion::secuencia(s).listaPartes())
        if (p.tipo == destilacion::Parte::Tipo::subOptimo)
            return resultado.subOptimoMezcla(p.mezcla).secuencia;
    return 0;
}

void PantallaPrograma::mostrarTickSobre(int fondo) {
    if (fondo >= 0)
        lblTrue->ponerColorFondo(paletaFondo[fondo]);
    Pantalla::mostrarTick();
}

// ---- Cost cells ---------------------------------------------------------------------

void PantallaPrograma::lblCte_Click(int i) {
    if (nivel == 2.5 || nivel == 3.5)
        return;
    if (secActual >= 1 && secActual <= 16) {
        for (const Juicio& j : juiciosCosto(secActual))
            if (i == elementos[j.elemento]) {
                lblCte(i).par(colorAcierto - 1);
                mostrarTickSobre(j.fondoTick);
                elegidos[j.ranura] = secActual;
                return;
            }
        mostrarCruz(2);
        ++errores;
        finEleccion();
        return;
    }
    if (nivel == 1) {  // step 1: the four one-column separations, all right
        static constexpr int fondos[] = {0, 10, 11, 12, 4};
        for (int k = 1; k <= 4; ++k)
            if (i == elementos[k]) {
                mostrarTickSobre(fondos[k]);
                elegidos[k] = 1;
                hechos[k] = k;
            }
    }
    finEleccion();
}

// ---- Sequence cells --------------------------------------------------------------------

void PantallaPrograma::lblSec_Click(int i) {
    auto eleccion = [&](std::initializer_list<std::pair<int, int>> derechas, int par, int& aciertos) {
        // Right: ticked, coloured, counted once per cell.
        for (const auto& [celda, ranura] : derechas)
            if (i == celda) {
                mostrarTickSobre(-1);
                lblSec(i).par(par);
                if (hechos[ranura] != ranura)
                    ++aciertos;
                hechos[ranura] = ranura;
                return true;
            }
        mostrarCruz(2);
        ++errores;
        return false;
    };

    if (nivel == 2.5) {
        if (!eleccion({{secSubOptimoABC(), 5}, {secSubOptimoBCD(), 6}, {secSubOptimoCDE(), 7}}, 13,
                      aciertosNivel2) &&
            errores == 4) {
            autoCompletado = 1;  // the screen completes the choice for the student
            aciertosNivel2 = 3;
            cmdOK_Click();
        }
        return;
    }
    if (nivel == 3.5) {
        if (!eleccion({{secSubOptimoABCD(), 10}, {secSubOptimoBCDE(), 11}}, 16, aciertosNivel3) &&
            errores == 4) {
            autoCompletado = 1;
            aciertosNivel3 = 2;
            cmdOK_Click();
        }
        return;
    }
    if (nivel == 4.5) {
        if (i == secOptimoGlobal()) {
            optimoElegido = 1;
            mostrarTickSobre(9);
            lblSec(i).par(18).borde(true);
            hechos[14] = 14;
            cmdOK_Click();
            return;
        }
        mostrarCruz(2);
        ++errores;
        if (errores == 4) {  // the optimum counts as chosen; the student still confirms
            autoCompletado = 1;
            optimoElegido = 1;
        } else {
            finEleccion();
        }
        return;
    }

    const bool nivel3 = nivel == 3, nivel4 = nivel == 4;
    if (nivel3 && (i == 7 || i == 8)) {
        // The three-column sequences built of single columns contain no sequence cell.
        lblFalse->show();
        plataforma::dialogos().beep();
    }
    if ((nivel3 && secActual >= 9 && secActual <= 12) || (nivel4 && secActual >= 13 && secActual <= 16)) {
        static constexpr int fondos[17] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 7, 8, 9, 10, 11, 12, 4};
        if (i == subOptimoDe(secActual)) {
            lblSec(i).par(colorAcierto - 1);
            mostrarTickSobre(fondos[secActual]);
            elegidos[secActual == 13 || secActual == 14 ? 3 : 1] = secActual;
            return;
        }
        errorPendiente = 3;
    }
    finEleccion();
}

// A wrong pick waiting to be counted is counted; the fourth wrong pick of a
// sequence step completes the sequence; beyond it the notice tells the way on.
void PantallaPrograma::finEleccion() {
    if (errorPendiente == 3) {
        mostrarCruz(2);
        ++errores;
        errorPendiente = 0;
    }
    if (errores == 4)
        completarSecuencia();
    if (errores > 4)
        mostrarAviso(avisoAdelante, 1);
}

void PantallaPrograma::completarSecuencia() {
    // Only while a sequence is being formed: on a choice step, or once the
    // level's last sequence is summed, there is no sequence to complete.
    const int s = secActual;
    if (s < 1 || s > 16 || !pasoDeSecuencia())
        return;
    elegidos[1] = elegidos[2] = s;
    if (deTresElementos(s))
        elegidos[3] = s;
    cmdSuma_Click();
}

// ---- Name cells ----------------------------------------------------------------------------

void PantallaPrograma::lblISep_Click(int i) {
    if (nivel != 5)
        return;
    bool derecha = false;
    for (int k = 1; k <= 4 && !derecha; ++k)
        if (i == secuenciaOptimaISep(k)) {
            derecha = true;
            mostrarTickSobre(4 + k);
            if (hechos[14 + k] != 14 + k)
                ++aciertosGlobal;
            hechos[14 + k] = 14 + k;
        }
    if (!derecha) {
        mostrarCruz(2);
        ++errores;
    }
    if (errores == 4) {
        // The screen shows the optimal train; the student still has to pick it.
        aplicarAspecto = 1;
        lblExp->ponerBorde(false);
        shpMca->show();
        lblExp->ponerTexto(v_.textos.trenMostrado(piezas()));
        lblExp->show();
        for (int k = 1; k <= 4; ++k) {
            lblISep(secuenciaOptimaISep(k)).colores(QColor(128, 0, 128), QColor(192, 255, 255));
            lblCte(secuenciaOptimaCte(k)).colores(QColor(0, 128, 128), QColor(255, 255, 255));
        }
    }
}

// ---- [Sumar] ---------------------------------------------------------------------------------

// The plain looks the table returns to before a sequence is shown in its colour.
void PantallaPrograma::restyle(char aspecto, int s) {
    if (aspecto == 'A') {
        for (int i = 1; i <= 4; ++i)
            lblCte(i).par(19).negrita(true).cursiva(true);
        for (int i = 5; i <= 10; ++i)
            lblCte(i).mostrar().par(19);
        for (int i = 1; i <= 6; ++i)
            lblSec(i).par(20).negrita(true);
    } else if (aspecto == 'B') {
        for (int i = 1; i <= 16; ++i)
            lblSec(i).par(20).negrita(false);
        for (int i = 1; i <= 20; ++i)
            lblCte(i).par(19).negrita(false).cursiva(false);
        for (int i = 1; i <= 4; ++i)
            lblCte(i).negrita(true).cursiva(true);
        subOptimosNivel2();
    } else {
        tablaHasta(20);
        for (int i = 1; i <= 12; ++i) {
            lblSec(i).mostrar().negrita(false).par(20);
            if (v_.reglas.sumaNivel4SinCursiva)
                lblSec(i).cursiva(false);
        }
        // The four-column sequences reached so far.
        const int desde = s == 16 || s == 14 ? 13 : 15;
        const int hasta = s == 16 ? 16 : 15;
        for (int i = desde; i <= hasta; ++i)
            lblSec(i).mostrar().negrita(true).par(20);
        for (int c : {secSubOptimoABC(), secSubOptimoBCD(), secSubOptimoCDE(), secSubOptimoABCD(),
                      secSubOptimoBCDE()})
            lblSec(c).negrita(true).cursiva(true).par(20);
    }
}

void PantallaPrograma::cmdSuma_Click() {
    const int s = secActual;
    if (s < 1 || s > 16)
        return;
    const programa::FilaSuma& f = v_.reglas.suma[s - 1];
    if (s == 16)
        estadoParpadeo = 0;
    if (f.antes)
        restyle(f.aspecto, s);
    const bool completa = elegidos[1] == s && elegidos[2] == s && (!deTresElementos(s) || elegidos[3] == s);
    if (!completa) {
        mostrarAviso(avisoSecuencia, 1);
        plataforma::dialogos().beep();
        lblFalse->hide();
        return;
    }
    if (!f.antes)
        restyle(f.aspecto, s);
    if (s == 14)
    {
        for (int i = 1; i <= 20; ++i)
            lblCte(i).borde(true);
        for (int i = 1; i <= 16; ++i)
            lblSec(i).borde(true);
    }
    // The sequence's cost and the parts it adds up, in the sequence's colour.
    const int par = colorSecuencia - 1;
    lblSec(s).mostrar().par(par);
    for (int e = 1; e <= 4; ++e)
        lblCte(elementos[e]).par(par);
    lblSec(subOptimoDe(s)).par(par);
    if (f.fondoTick >= 0)
        lblTrue->ponerColorFondo(paletaFondo[f.fondoTick]);
    if (f.tintaTickSecuencia)
        lblTrue->ponerColorTexto(paletaTexto[par]);
    lblTrue->show();
    if (f.fijaMarca)
        estadoMarca = 1;
    pagina += 0.5;
    if (s == 16)
        resumenNivel4();
    else
        adelante();
}

// After the last four-column sequence: the level's summary, and the student opens the choice.
void PantallaPrograma::resumenNivel4() {
    shpMca->show();
    aplicarAspecto = 1;
    lblExp->ponerBorde(true);
    cmdSuma->hide();
    textoPanel = v_.textos.tituloSuma16(piezas());
    lblExp->ponerTexto(textoPanel + lineaVacia + encabezadoCorrecto + lineaVacia +
                       QStringLiteral("Elegiste correctamente los elementos de cada secuencia.") + lineaVacia +
                       QStringLiteral("NOTA: Hacer click en [Adelante] para continuar."));
    lblExp->show();
}
