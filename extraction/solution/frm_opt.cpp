/*
 * Builds and runs the global-analysis screen: three blocks of stage-optimum tables, a flow sheet
 * of three stages with arrows, and two text panels. The constructor creates every control once.
 * Load and reset copy the optimum tables, write the row texts and put the panel back in its
 * question look. A click on any cell passes its row to eleccionFila, which checks that row against
 * the optimal route. A right row is coloured, counted once in aciertos and fills the flow sheet,
 * and once three distinct right rows are counted the panel shows the success text.
 */
#include "frm_opt.h"

#include "formato.h"
#include "tabla_controles.h"

#include <cmath>

namespace {

const QColor blanco(255, 255, 255);
const QColor amarillo(255, 255, 0);
const QColor marino(0, 0, 128);
// The platform's colour for title-bar text: white in the standard scheme.
const QColor textoTitulo = blanco;

// The four columns of every block: display format, design text colour of a
// data cell, and the palette pair a right row takes.
struct Columna {
    const char* nombre;
    // Display pattern handed to formato by escribirFilas when it writes the cell texts.
    const char* patron;
    QColor texto;
    // Index into both paletaFondo and paletaTexto, applied by eleccionFila to the cells of a right
    // row.
    int pareja;
};
const std::array<Columna, 4> columnas{{
    {"lblxi1", "0.00", QColor(0, 0, 192), 15},  // input x(n+1)
    {"lblxi", "0.000", QColor(128, 0, 0), 4},   // optimal output x*(n)
    {"lblWi", "0", QColor(0, 128, 128), 10},    // optimal solvent W*(n)
    {"lblFi", "0", QColor(128, 0, 128), 11},    // optimal objective Pn*
}};

// One block per stage: its title, its header row, its columns, and the stage
// box and solvent label of the flow sheet that a right pick fills.
struct Bloque {
    int etapa;
    int titulo;  // index in lblExc
    QPointF lugarTitulo;
    int cabecera;  // row of the column headers
    double arribaCabecera;
    std::array<double, 4> izquierdas;
    double izquierdaCabeceraP;  // the header of the objective column
    std::array<const char*, 4> cabeceras;
    int caja, solvente;  // indices in lblFig1
    const char* prefijo;
};
// Indexed by stage minus one, since eleccionFila takes bloques[paso.etapa - 1]. All three blocks
// share one row index space per column: header rows 0, 37 and 38 and every data row that filaDe
// gives must be distinct, or crearTablas overwrites one cell's entry with another's.
const std::array<Bloque, 3> bloques{{
    {1, 2, {120, 1560}, 0, 1800, {120, 870, 1620, 2370}, 2370,
     {"x(2)", "x*(1)", "W*(1)", "P1[x(2)]*"}, 9, 1, "W*(1) = "},
    {2, 1, {3250, 1560}, 37, 1800, {3255, 4005, 4755, 5505}, 5505,
     {"x(3)", "x*(2)", "W*(2)", "P2[x(3)]*"}, 5, 6, "W*(2) = "},
    {3, 0, {6375, 2000}, 38, 2250, {6375, 7125, 7875, 8625}, 8640,
     {"x(F)", "x*(3)", "W*(3)", "P3[x(F)]*"}, 0, 10, "W*(3) = "},
}};

constexpr double anchoCelda = 750;

// Row of the stage-n table entry with input j/100. Stage 1 lists its inputs
// downwards from row 1, stage 2 upwards to row 36 (so that each input stands
// level in both blocks), stage 3 has its one row at the bottom.
int filaDe(int etapa, int j) {
    // Example: input 0.05 gives j = 5, which is row 3 in stage 1 and row 34 in stage 2; stage 3
    // ignores j.
    if (etapa == 1)
        return j - 2;
    if (etapa == 2)
        return 39 - j;
    return 39;
}

// Top of a data cell. Rows are 240 high: j = 3 starts at 2040 and j = 5 at 2520, ending at 2760,
// and j = 6 starts again at 2775, 15 lower. Stage 3's single row sits at 2500.
double arribaDe(int etapa, int j) {
    if (etapa == 3)
        return 2500;
    if (j < 6)
        return 2040 + 240 * (j - 3);
    return 2775 + 240 * (j - 6);
}

// Rounds to the nearest integer, so an input stored as 0.0699999 still gives 7 where truncation
// would give 6.
int indiceEntrada(double x) { return static_cast<int>(std::lround(x * 100)); }

}  // namespace

FrmOpt::FrmOpt()
    : Pantalla(QStringLiteral("FrmOpt"), DisenoPantalla{
                                             .barra = barras::Opt,
                                             .prueba = std::nullopt,
                                             .escalarPrimero = false,
                                             .sangria = 7,
                                             .encabezadoCorrecto = encabezados::ejemplo1,
                                             .fuentePorAncho = true,
                                         }) {
    setWindowTitle(QStringLiteral("ZANVEL (Análisis Global del Sistema  Ejemplo 1)"));
    ponerColorFondo(blanco);

    cmdSuma_ = new BotonImagen(this, QStringLiteral("cmdSuma"),
                               QStringLiteral("&Resumen de Alternativas de solución"));
    cmdSuma_->colocar(2280, 0, 4545, 375);
    cmdSuma_->fuente(12);
    connect(cmdSuma_, &QAbstractButton::clicked, this, [this] { resumen(); });

    crearTablas();

    lblExp1_ = new Etiqueta(this, QStringLiteral("lblExp(1)"));
    lblExp1_->colocar(200, 550, 5500, 900);
    lblExp1_->fuente(9);
    lblExp1_->ponerAlineacion(Qt::AlignHCenter);
    // The panel background takes the title-bar text colour, which is white.
    lblExp1_->ponerColorFondo(textoTitulo);
    lblExp1_->ponerOpaca(true);
    lblExp1_->ponerBorde(true);
    shpMca_ = new Figura(this, QStringLiteral("shpMca"));
    shpMca_->colocar(150, 500, 5600, 1000);
    shpMca_->ponerBorde(3, Qt::black);
    shpMca_->hide();
    // Registers the explanation label together with its frame, and the frame stays hidden here.
    agregarPanel(lblExp1_, shpMca_);

    lblExp2_ = new Etiqueta(this, QStringLiteral("lblExp(2)"));
    lblExp2_->colocar(6360, 2760, 3075, 3675);
    lblExp2_->fuente(9);
    lblExp2_->ponerColorTexto(QColor(0, 0, 192));

    crearDiagrama();
    // The marks lie over the panel, at its right end.
    crearMarcas(marcas::Opt);

    // Two 1500 ms timers: one drives the tick and cross marks, the other the panel looks.
    crearTemporizador(QStringLiteral("tmrTrue"), 1500, [this] { tareaMarcas(); });
    crearTemporizador(QStringLiteral("tmrTimer"), 1500, [this] { tareaAspectos(); });
}

void FrmOpt::crearTablas() {
    std::vector<FilaEtiqueta> titulos;
    for (const Bloque& b : bloques)
        titulos.push_back({.nombre = nombreDe("lblExc", b.titulo),
                           .lugar = {b.lugarTitulo, QSizeF(3000, 255)},
                           .texto = QStringLiteral("ETAPA %1").arg(b.etapa),
                           .puntos = 9,
                           .negrita = true,
                           .alineacion = Qt::AlignHCenter,
                           .colorTexto = amarillo,
                           .colorFondo = QColor(255, 0, 0),
                           .borde = true});
    crearEtiquetas(this, titulos);

    // Every cell of the 40 rows, column by column; the texts of the data rows
    // are written by the load and the reset.
    for (int c = 0; c < 4; ++c) {
        // One entry per row, so rows that no block fills stay default entries. The loop below
        // reads a created label for every one of the 40 rows.
        std::vector<FilaEtiqueta> celdas(filas);
        for (const Bloque& b : bloques) {
            const double izquierda = b.izquierdas[c];
            // The objective column's header takes its own left edge; only stage 3 differs from the
            // data column (8640 against 8625).
            celdas[b.cabecera] = {.nombre = nombreDe(columnas[c].nombre, b.cabecera),
                                  .lugar = {c == 3 ? b.izquierdaCabeceraP : izquierda,
                                            b.arribaCabecera, anchoCelda, 255},
                                  .texto = QLatin1String(b.cabeceras[c]),
                                  .puntos = 9,
                                  .negrita = true,
                                  .alineacion = Qt::AlignHCenter,
                                  .colorTexto = amarillo,
                                  .colorFondo = marino,
                                  .borde = true};
            // Data rows are laid out from the stage's optimum table with no text; the texts come
            // later from escribirFilas.
            for (const extraccion::FilaOptimo& f : extraccion::tablaOptimos(b.etapa).filas) {
                const int j = indiceEntrada(f.entrada);
                const int k = filaDe(b.etapa, j);
                celdas[k] = {.nombre = nombreDe(columnas[c].nombre, k),
                             .lugar = {izquierda, arribaDe(b.etapa, j), anchoCelda, 240},
                             .puntos = 9,
                             .alineacion = Qt::AlignHCenter,
                             .colorTexto = columnas[c].texto,
                             .colorFondo = blanco,
                             .borde = true};
            }
        }
        const std::vector<Etiqueta*> hechas = crearEtiquetas(this, celdas);
        for (int k = 0; k < filas; ++k) {
            celdas_[c][k] = hechas[k];
            // Every cell is connected, headers and unfilled rows included. eleccionFila decides
            // from the row index alone which column was clicked.
            connect(hechas[k], &Etiqueta::clic, this, [this, k] { eleccionFila(k); });
        }
    }
}

void FrmOpt::crearDiagrama() {
    const QColor azul(0, 0, 255);
    auto caja = [&](int i, const char* numero, double izquierda) {
        return FilaEtiqueta{.nombre = nombreDe("lblFig1", i),
                            .lugar = {izquierda, 1080, 495, 495},
                            .texto = QLatin1String(numero),
                            .puntos = 20.25,
                            .negrita = true,
                            .alineacion = Qt::AlignHCenter,
                            .colorTexto = azul,
                            .colorFondo = textoTitulo,
                            .borde = true};
    };
    auto corriente = [&](int i, const QString& texto, double izquierda, double arriba, double ancho,
                         bool negrita = false) {
        return FilaEtiqueta{.nombre = nombreDe("lblFig1", i),
                            .lugar = {izquierda, arriba, ancho, 255},
                            .texto = texto,
                            .puntos = 9,
                            .negrita = negrita,
                            .alineacion = Qt::AlignHCenter,
                            .colorTexto = marino};
    };
    // These indices tie to bloques: stage 1 has box 9 and solvent label 1, stage 2 has box 5 and
    // 6, stage 3 has box 0 and 10. eleccionFila finds them by name.
    crearEtiquetas(this, {
        caja(0, "3", 6480),
        caja(5, "2", 7440),
        caja(9, "1", 8400),
        corriente(10, QStringLiteral("W(3)"), 6120, 480, 1095),
        corriente(6, QStringLiteral("W(2)"), 7320, 480, 975),
        corriente(1, QStringLiteral("W(1)"), 8280, 480, 1095),
        corriente(13, QStringLiteral("Q"), 5880, 720, 495, true),
        corriente(2, QStringLiteral("x(F)=.2"), 5880, 960, 615, true),
        corriente(3, QStringLiteral("x(3)"), 6960, 1080, 495),
        corriente(7, QStringLiteral("x(2)"), 7920, 1080, 495),
        corriente(11, QStringLiteral("x(1)"), 8880, 960, 735),
        corriente(4, QStringLiteral("y(3)"), 6720, 1590, 495),
        corriente(8, QStringLiteral("y(2)"), 7680, 1590, 495),
        corriente(12, QStringLiteral("y(1)"), 8640, 1590, 495),
    });

    // Ten arrows, each a shaft and a head of two strokes running 100 across
    // and 100 along to the tip.
    struct Flecha {
        double x1, y1, x2, y2;
    };
    const Flecha flechas[] = {
        {5985, 1320, 6485, 1320},  // feed into stage 3
        {6960, 1305, 7460, 1305},  // stage 3 to stage 2
        {7920, 1305, 8420, 1305},  // stage 2 to stage 1
        {8880, 1305, 9380, 1305},  // raffinate out of stage 1
        {6720, 765, 6720, 1090},   // solvent into stages 3, 2, 1
        {7680, 765, 7680, 1090},
        {8640, 765, 8640, 1090},
        {6705, 1575, 6705, 1975},  // extract out of stages 3, 2, 1
        {7665, 1575, 7665, 1975},
        {8625, 1575, 8625, 1975},
    };
    const QColor purpura(128, 0, 128);
    std::vector<FilaLinea> trazos;
    for (const Flecha& f : flechas) {
        // Each arrow runs either left to right or top to bottom, so the head strokes start 100
        // back, in the negative direction, from the tip.
        const bool horizontal = f.y1 == f.y2;
        // Back along the shaft, and to either side of it.
        const double atrasX = horizontal ? -100 : 0, atrasY = horizontal ? 0 : -100;
        const double ladoX = horizontal ? 0 : 100, ladoY = horizontal ? 100 : 0;
        // Names are numbered by the strokes made so far, lnFig1(0) to lnFig1(29).
        const auto n = [&] { return nombreDe("lnFig1", static_cast<int>(trazos.size())); };
        trazos.push_back({n(), f.x1, f.y1, f.x2, f.y2, purpura});
        // Example: the feed arrow's tip (6485, 1320) gets strokes from (6385, 1220) and (6385,
        // 1420).
        trazos.push_back({n(), f.x2 + atrasX - ladoX, f.y2 + atrasY - ladoY, f.x2, f.y2, purpura});
        trazos.push_back({n(), f.x2 + atrasX + ladoX, f.y2 + atrasY + ladoY, f.x2, f.y2, purpura});
    }
    crearLineas(this, trazos);
}

// ---- Load and reset -----------------------------------------------------------

void FrmOpt::alCargar() {
    // datos and inicio must run before primeraPagina, which writes from TablaOptimos and
    // textoObjetivos. The scaling runs only here, on load.
    datos();
    inicio();
    tamaño();
    primeraPagina();
}

void FrmOpt::reinicio() {
    // `Forma`: the load without the scaling. The picks stay as they are.
    datos();
    inicio();
    primeraPagina();
}

void FrmOpt::datos() {
    for (int n = 1; n <= 3; ++n) {
        // Takes the rows by value and copies them into the screen's own table.
        const auto filasEtapa = extraccion::tablaOptimos(n).filas;
        TablaOptimos[n - 1].assign(filasEtapa.begin(), filasEtapa.end());
    }
}

void FrmOpt::inicio() {
    Colores();
    Pantalla::inicio();
    // Built from the screen's line-break, blank-line and indent pieces, so the layout follows
    // them.
    textoObjetivos =
        QStringLiteral("Función Objetivo Etapa 1") + saltoLinea + sangria +
        QStringLiteral("P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L}") + lineaVacia +
        QStringLiteral("Función Objetivo Etapa 2") + saltoLinea + QStringLiteral("P2[x(3)]=") +
        saltoLinea + QStringLiteral("    Max{Q[x(3)-x(2)]-W(2)L+P1[x(2)]}") + lineaVacia +
        QStringLiteral("Función Objetivo Etapa 3") + saltoLinea + QStringLiteral("P3[x(F)]=") +
        saltoLinea + QStringLiteral("    Max{Q[x(F)-x(3)]-W(3)L+P2[x(3)]}") + lineaVacia +
        QStringLiteral("Al sumar las 3 Funciones Objetivos para cada Etapa individual") +
        QStringLiteral("obtendremos la Función Objetivo Global:") + saltoLinea +
        QStringLiteral("max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]}");
}

void FrmOpt::primeraPagina() {
    lblExp2_->ponerTexto(textoObjetivos);
    escribirFilas();
    // Shows all 160 cells. Colours and the aciertos count are left untouched, so earlier picks
    // keep their look.
    for (const auto& columna : celdas_)
        for (Etiqueta* celda : columna)
            celda->show();
    // The question look; the panel timer colours it.
    ponerAspecto(paneles.front(), Aspecto::Pregunta);
    lblExp1_->ponerTexto(saltoLinea +
                         QStringLiteral("Selecciona los valores óptimos de solvente para cada Etapa."));
}

void FrmOpt::escribirFilas() {
    for (const Bloque& b : bloques)
        for (const extraccion::FilaOptimo& f : TablaOptimos[b.etapa - 1]) {
            // The row depends only on the stage and the input, the same mapping crearTablas used
            // to place the cells.
            const int k = filaDe(b.etapa, indiceEntrada(f.entrada));
            // The order matches the columns array: input, optimal output, optimal solvent,
            // objective.
            const double valores[4] = {f.entrada, f.salidaOptima, f.solventeOptimo,
                                       f.objetivoOptimo};
            for (int c = 0; c < 4; ++c)
                celdas_[c][k]->ponerTexto(formato(valores[c], QLatin1String(columnas[c].patron)));
        }
}

// ---- Row choice -------------------------------------------------------------------

void FrmOpt::eleccionFila(int k) {
    const Bloque* bloque = nullptr;
    // Every route step is checked; if two steps mapped to row k, the last one would choose the
    // block.
    for (const extraccion::PasoRuta& paso : extraccion::rutaOptima())
        if (filaDe(paso.etapa, paso.j) == k)
            bloque = &bloques[paso.etapa - 1];
    // A row not on the route changes nothing except showing the cross.
    if (!bloque) {
        mostrarCruz();
        return;
    }

    for (int c = 0; c < 4; ++c) {
        Etiqueta* celda = celdas_[c][k];
        celda->ponerColorFondo(paletaFondo[columnas[c].pareja]);
        celda->ponerColorTexto(paletaTexto[columnas[c].pareja]);
        celda->ponerNegrita(true);
    }
    // Counting each row once keeps repeated clicks on the same right row from advancing aciertos.
    if (!contada_[k]) {
        contada_[k] = true;
        ++aciertos;
    }
    mostrarTick();
    // Once three rows are counted, every later right click shows the success text again.
    if (aciertos > 2)
        bien();

    // The stage box takes palette background colours for both its fill (14) and its text (17).
    auto* caja = qobject_cast<Etiqueta*>(control(nombreDe("lblFig1", bloque->caja))->widget());
    caja->ponerColorFondo(paletaFondo[14]);
    caja->ponerColorTexto(paletaFondo[17]);
    auto* solvente = qobject_cast<Etiqueta*>(control(nombreDe("lblFig1", bloque->solvente))->widget());
    // The solvent label reads the W* cell's displayed text, e.g. "W*(1) = " followed by that
    // cell's "0"-pattern text.
    solvente->ponerTexto(QLatin1String(bloque->prefijo) + celdas_[2][k]->texto());
}

void FrmOpt::bien() {
    ponerAspecto(paneles.front(), Aspecto::Respuesta);
    lblExp1_->ponerTexto(encabezadoCorrecto + lineaVacia +
                         QStringLiteral("La cantidad de solvente óptima para cada etapa ") +
                         QStringLiteral("se muestra en la figura."));
}

// ---- Toolbar ------------------------------------------------------------------------

void FrmOpt::atras() {
    // Shows the previous stage screen, resets this one, then hides it.
    mostrarPantalla(QStringLiteral("frmEt3B"));
    Forma();
    ocultarPantalla();
}

void FrmOpt::salida() {
    // Passes the exit question three steps: show the main screen, reset this one, hide it.
    preguntarSalida(salidas::problema1,
                    {pasoMostrar(QStringLiteral("FrmPrinc")), pasoReinicio(), pasoOcultar()});
}

void FrmOpt::resumen() {
    // Opens the summary and minimizes this screen without resetting it, so its picks stay.
    mostrarPantalla(QStringLiteral("frmResGlo"));
    minimizarPantalla();
}
