#pragma once
// What sets the four solution-alternatives windows apart, and the design
// layout of their flow sheet. Places and sizes are twips on the 9600 x 7200
// design display.
#include <QString>

// Which alternatives window: one per stage of example 1, and one for the
// whole extraction train.
enum class Alternativas { Etapa1, Etapa2, Etapa3, Global };

struct DisenoAlternativas {
    QString nombre;      // the window's screen name
    QString titulo;      // its caption
    QString llamador;    // the screen that opens it and that its Exit brings back
    int etapa;           // 1 to 3; 0 for the whole train
    double herrIzq, herrAncho;  // toolbar band frmHerr (top -120, 550 high)
    double anchoSalir;   // the wide Exit button at (720, 0), 375 high
    int indiceAviso;     // the exit hint: lbltxt(25), or lbltxt(26) with a spare lbltxt(25)
    double izqAviso;     // its left edge (top 480, 3015 x 255)
    bool avisoEscalado;  // whether the layout scaling moves the hint
    double anchoOpcion3; // width of the option-3 column of the table
    int filasConTitulo;  // table rows (stage 1, 2, 3, sum) whose title shows
    int filasConCeldas;  // table rows whose cells show
    int cajaPropia;      // the stage box drawn white on blue at design
};

const DisenoAlternativas& disenoDe(Alternativas cual);

// A label of the flow sheet: its index in lblFig1, caption and design box.
struct EtiquetaDiagrama {
    int indice;
    const char* texto;
    double izq, arriba, ancho, alto;
    bool caja;  // a stage box: large bold digit with a border
    bool negrita;
};

// A stroke of the flow sheet's arrows, lnFig1(indice).
struct TrazoDiagrama {
    double x1, y1, x2, y2;
};

inline constexpr int etiquetasDiagrama = 14;
inline constexpr int trazosDiagrama = 30;

// The flow sheet as the given window lays it out at design.
EtiquetaDiagrama etiquetaDiagrama(Alternativas cual, int indice);
TrazoDiagrama trazoDiagrama(Alternativas cual, int indice);
