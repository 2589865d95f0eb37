/*
 * Builds the four solution-alternatives windows of example 1 from one table indexed by stage, 0
 * being the whole train. Each row supplies the window's name, title and caller, the size of its
 * single exit bar and the place of a red hint label. Exit brings the caller back maximised and
 * hides the window. registrarSustitutos registers one factory per row under the row's name.
 */
#include "sustitutos.h"

#include "registro_pantallas.h"

namespace {

struct DatosAlternativas {
    const char* nombre;
    const char* titulo;
    const char* llamador;
    double anchoSalida;
    QRectF marco;
    const char* aviso;
    double izquierdaAviso;
    bool avisoFijo;  // the hint keeps its design place and font on every display
};

// The row index is the constructor's etapa: row 0 is frmResGlo, rows 1 to 3 the stages. The
// constructor indexes this array directly, so etapa must be 0 to 3.
const DatosAlternativas datosAlternativas[4] = {
    {"frmResGlo", "ZANVEL 1.0 (Alternativas de Solución para Ejemplo 1)", "FrmOpt", 2925,
     {-120, -120, 11985, 550}, "lbltxt(26)", 720, true},
    {"frmRes_1", "ZANVEL 1.0 (Alternativas de Solución para la Etapa 1 del Ejemplo 1)", "frmEtapa1",
     3285, {-120, -120, 11385, 550}, "lbltxt(25)", 840, false},
    {"frmRes_2", "ZANVEL 1.0 (Alternativas de Solución para la Etapa 2 del Ejemplo 1)", "frmEtapa2",
     2805, {0, -120, 11505, 550}, "lbltxt(25)", 600, false},
    {"frmRes_3", "ZANVEL 1.0 (Alternativas de Solución para la Etapa 3 del Ejemplo 1)", "frmEtapa3",
     3165, {-120, -120, 11985, 550}, "lbltxt(26)", 840, true},
};

// barras::soloSalida takes the row's exit width and frame; every other setting is the same for all
// four windows.
DisenoPantalla disenoAlternativas(const DatosAlternativas& d) {
    DisenoPantalla p;
    p.barra = barras::soloSalida(d.anchoSalida, d.marco);
    p.prueba = std::nullopt;
    p.escalarPrimero = false;
    p.sangria = 3;
    return p;
}

}  // namespace

SustitutoAlternativas::SustitutoAlternativas(int etapa)
    : Pantalla(QString::fromUtf8(datosAlternativas[etapa].nombre),
               disenoAlternativas(datosAlternativas[etapa])),
      llamador_(QString::fromUtf8(datosAlternativas[etapa].llamador)) {
    const DatosAlternativas& d = datosAlternativas[etapa];
    setWindowTitle(QString::fromUtf8(d.titulo));
    ponerColorFondo(Qt::white);
    auto* aviso = new Etiqueta(this, QString::fromUtf8(d.aviso),
                               QStringLiteral("Para salir dar click en el botón"));
    aviso->colocar(d.izquierdaAviso, 480, 3015, 255);
    aviso->fuente(12);
    aviso->ponerAlineacion(Qt::AlignHCenter);
    aviso->ponerColorTexto(QColor(192, 0, 0));
    aviso->ponerColorFondo(Qt::white);
    aviso->ponerOpaca(true);
    // Rows 0 and 3 keep the hint unscaled; rows 1 and 2 let it scale with the window.
    if (d.avisoFijo)
        aviso->ponerEscala(Escala::NoEscalar);
}

void SustitutoAlternativas::inicio() {
    Colores();
    Pantalla::inicio();
}

void SustitutoAlternativas::salida() {
    // No question: the caller comes back maximised and this window hides.
    hacerVisiblePantalla(llamador_);
    maximizarPantalla(llamador_);
    ocultarPantalla();
}

// The names registered are the ones the constructor gives the windows, so a lookup by name builds
// the matching row.
void registrarSustitutos(RegistroPantallas& registro) {
    for (int i = 0; i < 4; ++i)
        registro.registrar(QString::fromUtf8(datosAlternativas[i].nombre),
                           [i] { return new SustitutoAlternativas(i); });
}
