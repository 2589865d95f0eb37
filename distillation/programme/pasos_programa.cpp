// The step procedures: each sets the screen up for its step (which cells,
// titles and texts show, in which colours) and writes the state values that
// the picks, [Sumar], [Ok] and the timers then read. A step judges nothing and
// computes nothing, and writes `pagina` last.
#include "pantalla_programa.h"

#include "botones.h"
#include "trazos.h"

namespace {
const QString notaCarita = QStringLiteral("NOTA:Haga click en la carita para detener el parpadeo.");
}

// The question look of the panel with the step's text: the label's border on,
// its frame hidden, applied at the next tick of the panel timer.
void PantallaPrograma::panelPregunta(const QString& texto) {
    aplicarAspecto = 1;
    lblExp->ponerBorde(true);
    shpMca->hide();
    textoPanel = texto;
    lblExp->ponerTexto(textoPanel);
    lblExp->show();
}

// The titles of blocks 1 to `bloques` shown, those of the other blocks hidden.
void PantallaPrograma::mostrarTitulos(int bloques) {
    for (int b = 1; b <= 4; ++b)
        for (int i = 1; i <= 4; ++i)
            if (Etiqueta* t = titulo(b, i))
                t->setVisible(b <= bloques);
}

// Step 1: the four one-column separations, all of them sub-optima.
void PantallaPrograma::Pag4_1() {
    inicio();
    if (lblExp2)
        lblExp2->hide();
    nivelObjetivo = 1;
    for (int i = 1; i <= 20; ++i)
        lblCte(i).par(19).cursiva(false).negrita(false);
    for (int i = 1; i <= 16; ++i)
        lblSec(i).par(20).negrita(false);
    for (int i = 1; i <= 4; ++i)
        hechos[i] = 0;
    mostrarTitulos(1);
    ocultarAviso();
    panelPregunta(v_.textos.paso1(piezas()));
    lblExp->ponerTexto(textoPanel + lineaVacia + notaCarita);
    for (int i = 1; i <= 4; ++i) {
        lblISep(i).mostrar();
        lblCte(i).mostrar();
    }
    nivel = 1;
    estadoParpadeo = 1;
    elegidos = {};
    secActual = 0;
    elementos = {0, 1, 2, 3, 4};
    pagina = 1;
}
