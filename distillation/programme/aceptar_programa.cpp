// [Ok]: the judge of the five choices (the one-column sub-optima, the
// sub-optima of levels 2 and 3, the optimum, the optimal train). A complete
// choice is answered with the level's result text and look and moves the page
// value on, so that Forward opens the next step; an incomplete one is told so
// on the notice line (silently in the global analysis).
#include "pantalla_programa.h"

#include "botones.h"
#include "trazos.h"

namespace {
const QString avisoSubOptimos = QStringLiteral("No has elegido todos los subóptimos");
const QColor blanco(255, 255, 255);
}  // namespace

// The cells get back the borders the blinking may have taken, and the blinking stops.
void PantallaPrograma::marcosDeVuelta() {
    for (int i = 1; i <= 20; ++i)
        lblCte(i).borde(true);
    for (int i = 1; i <= 16; ++i)
        lblSec(i).borde(true);
    estadoParpadeo = 0;
}

// The panel as an answer: frame shown, border on, applied at the next panel-timer tick.
void PantallaPrograma::panelRespuesta() {
    aplicarAspecto = 1;
    lblExp->ponerBorde(true);
    shpMca->show();
    lblExp->show();
}

bool PantallaPrograma::cmdOK_Click() {
    ocultarAviso();
    const programa::Reglas& r = v_.reglas;
    const programa::Textos& t = v_.textos;
    auto rechazo = [this] {
        mostrarAviso(avisoSubOptimos, 1);
        return false;
    };
    auto cierra = [&] {
        if (r.okCierraNivel)
            nivel = 0;
        return true;
    };

    if (nivel == 1) {  // the four one-column sub-optima
        for (int k = 1; k <= 4; ++k)
            if (elegidos[k] != 1)
                return rechazo();
        marcosDeVuelta();
        cmdOK->hide();
        lblTrue->ponerColorFondo(paletaFondo[5]);
        lblFalse->hide();
        estadoMarca = 0;
        lblTrue->show();
        if (r.okFijaMarca)
            estadoMarca = 1;
        if (autoCompletado == 1)
            lblTrue->hide();
        panelRespuesta();
        textoPanel = t.resultado1(piezas());
        lblExp->ponerTexto(textoPanel);
        for (int i = 1; i <= 4; ++i)
            lblCte(i).par(17);
        pagina = 2;
        nivel = 0;
        return true;
    }
    if (nivel == 2.5) {  // the sub-optima of ABC, BCD and CDE
        if (aciertosNivel2 <= 2)
            return rechazo();
        pagina = 9;
        marcosDeVuelta();
        cmdStop->hide();
        for (int s = 1; s <= 8; ++s)
            lblSec(s).colores(blanco, paletaTexto[19]);
        for (int s : {secSubOptimoABC(), secSubOptimoBCD(), secSubOptimoCDE()})
            lblSec(s).par(13);
        if (r.okFijaMarca)
            estadoMarca = 1;
        lblTrue->show();
        panelRespuesta();
        if (t.titulo2)
            textoPanel = t.titulo2(piezas());
        lblExp->ponerTexto(t.resultado2(piezas()));
        cmdOK->hide();
        return cierra();
    }
    if (nivel == 3.5) {  // the sub-optima of ABCD and BCDE
        if (aciertosNivel3 <= 1)
            return rechazo();
        pagina = 16;
        marcosDeVuelta();
        for (int s = 1; s <= 16; ++s)
            lblSec(s).par(19);
        cmdOK->hide();
        for (int i = 1; i <= 4; ++i)
            lblCte(i).negrita(true).cursiva(true);
        for (int s : {secSubOptimoABC(), secSubOptimoBCD(), secSubOptimoCDE(), secSubOptimoABCD(),
                      secSubOptimoBCDE()})
            lblSec(s).negrita(true).cursiva(true);
        for (int s : {secSubOptimoABCD(), secSubOptimoBCDE()})
            lblSec(s).par(16);
        panelRespuesta();
        if (t.titulo3)
            textoPanel = t.titulo3(piezas());
        lblExp->ponerTexto(t.resultado3(piezas()));
        return cierra();
    }
    if (nivel == 4.5) {  // the optimum
        if (optimoElegido <= 0)
            return rechazo();
        marcosDeVuelta();
        cmdOK->hide();
        for (int s = 1; s <= 12; ++s)
            lblSec(s).par(20);
        // Its background stays as the pick left it.
        if (Etiqueta* e = lblSec(secOptimoGlobal()).etiqueta())
            e->ponerColorTexto(paletaTexto[18]);
        panelRespuesta();
        if (t.titulo4)
            textoPanel = t.titulo4(piezas());
        lblExp->ponerTexto(t.resultado4(piezas()));
        pagina = 21;
        return cierra();
    }
    if (nivel == 5) {  // the separations of the optimal train; a refusal says nothing
        if (aciertosGlobal <= 2)
            return false;
        estadoParpadeo = 0;
        for (int k = 15; k <= 18; ++k)
            hechos[k] = 0;
        panelRespuesta();
        lblExp->ponerNegrita(true);
        lblExp->ponerTexto(t.resultadoGlobal(piezas()));
        mostrarTrenFinal();
        lblCte(secuenciaOptimaCte(1)).colores(QColor(0, 128, 128), blanco);
        lblTrue->ponerColorFondo(paletaFondo[9]);
        lblTrue->show();
        estadoMarca = 1;
        lblFalse->hide();
        pagina = 22;
        return cierra();
    }
    return false;
}
