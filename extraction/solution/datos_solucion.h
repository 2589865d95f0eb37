#pragma once
// What differs between the three stage solution screens: places, captions,
// texts, the flow-sheet labels of the stage, the row classes of the search
// table and the graph's axes. One table per stage; the screen class reads it.
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct DisenoSolucion {
    int etapa;                     // 1, 2 or 3
    QString nombre;                // frmEt1B ...
    QString titulo;                // window caption
    QString tituloFondo;           // title bar text restored by a move over the background
    QString anterior, siguiente;   // screens shown by Back in phase 1 and Forward in phase 3
    QString primeraLineaAdelante;  // first line of the Forward question

    // Flow-sheet labels (index of lblFig1) of the stage.
    int caja, solvente, entrada, salida, extracto;
    std::optional<int> alimentacion;  // "Q" on stage 3: takes pair 5 after the automatic optimum
    int parEntrada;                   // pair the input label takes after the automatic optimum

    // Panels, equations and title bar.
    double anchoExp1, puntosExp1, anchoMca;
    QRectF exp2, msg, tit0;

    // Search table.
    std::array<double, 4> columnas;        // lefts of lblxi1, lblxi, lblWi, lblFi
    std::array<QString, 4> cabeceras;      // header captions
    QString tituloTabla;                   // lblTit(0) in the table view
    std::vector<int> filasDirectas;        // rows filled at once by a click
    int filaAzul;                          // a direct row whose input is drawn in (0,0,255), or 0
    QString tituloBusqueda, notaPanel, notaBusqueda;  // panel pieces of the table view (title without its line break)
    QString respuestaOptimo;               // sentence of the automatic optimum
    QString entradaGrafica;                // caption of lblTit(1): prefix before the input ("x(2) = ")

    // Graph.
    QRectF ejes;
    std::array<double, 20> ticks;
    double origenX;
    std::array<double, 10> ejeX;
    QRectF tit1, tit3, tit4;
    QString textoTit3, textoTit4;
    double yb, yt;                          // design heights of the two guide lines
    QString instruccion, notaGrafica;       // end of notaPanel, and notaBusqueda, in the graph view
    QString prefijo, etiquetaX, etiquetaW, etiquetaP;  // point readout
    QString confirmacion;                   // right pick: what follows encabezadoCorrecto

    // Timers.
    int intervaloTimer, intervaloEts;
};

// The table of stage 1, 2 or 3.
const DisenoSolucion& disenoSolucion(int etapa);

// The equations text of the stage, built with the screen's text pieces.
QString textoEcuaciones(int etapa, const QString& saltoLinea, const QString& lineaVacia,
                        const QString& sangria);
