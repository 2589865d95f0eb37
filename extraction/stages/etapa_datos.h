#pragma once
// What differs between the three stage optimisation screens of example 1:
// names of the neighbouring screens, places of the relation panel and of the
// answer options, the captions of both questions and which of them are right,
// the streams of the stage highlight and the fixed phrases of the texts.
#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace etapas {

struct Caja {
    double izquierda, arriba, ancho, alto;
};

// A label of the relation panel below the diagram.
struct Relacion {
    Caja caja;
    double puntos;
    bool negrita;
    QColor color;
    bool transparente;
};

// A stream label of the stage highlight and the palette pair it takes.
struct Resalte {
    int etiqueta;  // element of lblFig1
    int par;       // background paletaFondo(par), text paletaTexto(par)
};

// The text pieces a screen builds and joins with its fixed phrases.
struct Piezas {
    QString saltoLinea, lineaVacia, sangria;
};
using Texto = std::function<QString(const Piezas&)>;

struct DatosEtapa {
    int etapa;                     // 1, 2 or 3
    QString nombre;                // "frmEtapa1"
    QString titulo;                // window caption
    QString encabezado;            // text of lblEtapa
    QString anterior;              // screen that Back on page 0 shows
    QString solucion;              // screen the hand-over shows
    QString alternativas;          // window that correccion opens
    int caja;                      // own stage box, element of lblFig1
    int intervaloTrue;             // tmrTrue, ms
    double subidaDiagrama;         // twips the diagram stands higher
    double altoAviso;              // height of lblExc
    std::vector<Relacion> relaciones;  // lblRel(0) .. lblRel(7 or 8)
    Caja mensaje;                  // lblMsg
    double puntosMensaje;
    double izquierdaFun;           // optFun(1..5)
    double arribaFun;
    std::array<double, 5> anchosFun;
    double izquierdaLim;           // optLim(1..4)
    double arribaLim;
    std::array<double, 4> anchosLim;

    // Stage-order question.
    QString preguntaOrden;
    QString respuestaOrden;        // stated after two wrong tries
    std::vector<Resalte> resalte;  // stream labels of the stage highlight
    bool resalteTrasDosErrores;    // the highlight after two wrong tries too
    bool adelanteTrasOrden;        // presses Forward once the question is settled

    // Objective-function question.
    QString preguntaFuncion;
    std::array<QString, 5> opcionesFun;
    int funCorrecta;  // 1..5

    // Variable-limits question.
    QString primeraLineaLimites;
    std::array<QString, 4> opcionesLim;
    int limCorrecta;      // 1..4
    int limParcial;       // 1..4
    bool resalteLimites;  // a right first try applies the stage highlight

    // Fixed phrases of the texts that inicio builds.
    bool notaAlCargar;         // the load writes the principle note
    bool mensajeAlCargar;      // the load shows lblMsg
    bool reinicioAdelante;     // reinicio presses Forward (lands on page 1)
    QString planInicio, planFin;
    Texto principio;           // empty text where the screen has none
    Texto resumen;             // the stage's equation summary
    Texto relacion8;           // caption of lblRel(8); null where there is none
};

const DatosEtapa& datosEtapa(int etapa);

}  // namespace etapas
