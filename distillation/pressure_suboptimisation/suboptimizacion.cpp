/*
 * Runs the pressure-suboptimisation screen through four levels. Each level's set-up reloads the
 * whole-dollar table into the screen's copy, stores the cheapest pressure of each of the level's
 * separations (a tie keeps the lower pressure), and writes their costs into the grid. Clicks or
 * the automatic choice then fill the top table and count hits in aciertosNivel. The level timer
 * notices a full count, zeroes it, and either sets up the next level or hands over to frmPrDnM2.
 */
#include "suboptimizacion.h"

#include "distillation/model/presion_optima.h"
#include "distillation/model/textos.h"

namespace {

const QString textoCompleto = QStringLiteral("Observa los resultados, y espera unos segundos");
const QString tituloExplicacion = QStringLiteral("SUBOPTIMIZACIÓN CON RESPECTO A LA PRESIÓN.");
const QString pie = QStringLiteral(
    " Selecciona el subóptimo de cada columna con respecto a la presión.              "
    "NOTA:Hacer click en [Adelante] para hacer la elección en forma automática.");

// The colour pair of a level's chosen cells (green, red, magenta, yellow).
constexpr int parejaNivel[5] = {0, 13, 14, 16, 17};

}  // namespace

frmPrDnM1::frmPrDnM1()
    : Pantalla(QStringLiteral("frmPrDnM1"), DisenoPantalla{
                                                .prueba = std::nullopt,
                                                .encabezadoCorrecto = encabezados::PrDnM1,
                                                .fuentePorAncho = true,
                                            }) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0 (Suboptimización a Presión Variable  Ejemplo 2)"));
    ponerColorFondo(QColor(255, 255, 255));
    crearControles();
    // Half-step pages choose a level's sub-optima, whole-step pages set up the next level, and
    // page 4 hands over to frmPrDnM2.
    declararPaginas<frmPrDnM1>({
        {0.5, &frmPrDnM1::eleccionNivel1},
        {1, &frmPrDnM1::preparaNivel2},
        {1.5, &frmPrDnM1::eleccionNivel2},
        {2, &frmPrDnM1::preparaNivel3},
        {2.5, &frmPrDnM1::eleccionNivel3},
        {3, &frmPrDnM1::preparaNivel4},
        {3.5, &frmPrDnM1::eleccionNivel4},
        {4, &frmPrDnM1::entregar},
    });
    // Starts at 2 seconds; tickNivel later resets it to 10 or 15 seconds.
    tmr3 = crearTemporizador(QStringLiteral("tmr3"), 2000, [this] { tickNivel(); });
    crearTemporizador(QStringLiteral("tmrTrue"), 500, [this] { tareaMarcasSinBorrar(); });
}

int frmPrDnM1::primerCorte(int n) { return destilacion::primerCorteNivel(n); }
int frmPrDnM1::columnas(int n) {
    return destilacion::ultimoCorteNivel(n) - destilacion::primerCorteNivel(n) + 1;
}

QString frmPrDnM1::tituloNivel(int n) {
    return n == 1 ? QStringLiteral("Secuencias de 1 Columna")
                  : QStringLiteral("Secuencias de %1 Columnas").arg(n);
}

// ---- Neutral look and the reset to level 1 -----------------------------------------

void frmPrDnM1::inicio() {
    Colores();
    Pantalla::inicio();  // the text pieces
    lblExp->ponerColorTexto(paletaFondo[14]);
    lblExp->ponerNegrita(false);
    lblExp->ponerTexto(QStringLiteral(" "));
    lblExp->hide();
    shpMca->hide();
    frmHerr->hide();
    for (QWidget* b : {static_cast<QWidget*>(cmdatr), static_cast<QWidget*>(cmdExit),
                       static_cast<QWidget*>(cmdAdel)})
        b->hide();
    for (BotonImagen* b : ocultos_)
        b->hide();
    lblExc->ponerTexto(QStringLiteral(" "));
    ocultarAviso();
    ocultarMarcas();
    // Element 0 of each row is hidden but keeps its text, because element 0 of row 1 holds the
    // level title that primeraPagina and preparaNivel rewrite.
    for (int r = 1; r <= numPresiones; ++r)
        for (int c = 0; c <= 6; ++c) {
            lblICCol[r][c]->hide();
            if (c > 0)
                lblICCol[r][c]->ponerTexto(QStringLiteral(" "));
        }
    for (Etiqueta* e : lblCol) {
        e->hide();
        e->ponerTexto(QStringLiteral(" "));
    }
    for (Etiqueta* e : lblFix)
        e->hide();
    // Only entries 1..19 are blanked here; primeraPagina blanks entries 0..3, and preparaNivel
    // blanks the rows of its level's separations.
    for (int k = 0; k < 24; ++k) {
        lblIColOp[k]->hide();
        lblPOp[k]->hide();
        lblICColOp[k]->hide();
        if (k >= 1 && k <= 19) {
            lblPOp[k]->ponerTexto(QStringLiteral(" "));
            lblICColOp[k]->ponerTexto(QStringLiteral(" "));
        }
    }
    for (Etiqueta* e : LBLTIT)
        e->hide();
}

void frmPrDnM1::primeraPagina() {
    // `Forma1` after the neutral look.
    aciertosNivel = {};
    // Clearing every count here keeps tickNivel from finding a stale complete level.
    contado_ = {};
    Colores();
    cortes();
    frmHerr->show();
    cmdExit->show();
    cmdAdel->show();
    cmdatr->show();
    explicarNivel(1);
    nivel = 1;

    for (int r = 1; r <= numPresiones; ++r)
        for (int c = 1; c <= 4; ++c)
            colorearCelda(lblICCol[r][c], 20);
    colorearCelda(lblICCol[1][0], 20);
    for (Etiqueta* e : LBLTIT)
        e->show();
    for (Etiqueta* e : lblFix)
        e->show();
    // Level 1 fills only grid columns 1..4, so these two stay hidden, as they do for level 4.
    lblFix[5]->hide();
    lblFix[6]->hide();

    for (int k = 0; k < 24; ++k) {
        lblIColOp[k]->show();
        lblPOp[k]->show();
        lblICColOp[k]->show();
        if (k <= 3) {
            lblPOp[k]->ponerTexto(QStringLiteral(" "));
            lblICColOp[k]->ponerTexto(QStringLiteral(" "));
        }
    }

    // As at level 4, the title sits in grid row 1, element 0, rather than in lblCol[0].
    lblCol[0]->hide();
    lblICCol[1][0]->ponerTexto(tituloNivel(1));
    for (int c = 1; c <= 4; ++c) {
        lblCol[c]->ponerTexto(nombreCorte(c));
        lblCol[c]->show();
    }
    // Fills presionOptima, indiceOptimo and costoSubOptimo for level 1; eleccionCelda depends on
    // these values.
    SecN1();
    pagina = 0.5;
}

void frmPrDnM1::explicarNivel(int n) {
    shpMca->ponerColorBorde(paletaFondo[15]);
    shpMca->show();
    lblExp->ponerColorTexto(paletaFondo[14]);
    lblExp->ponerAlineacion(Qt::AlignLeft);
    // Level n's columns are fed by n+1 components, so level 1 reads "2 componentes".
    lblExp->ponerTexto(tituloExplicacion + saltoLinea + QStringLiteral("En la tabla inferior se muestran") +
                       QStringLiteral(" los costos de las columnas alimentadas por %1 componentes.").arg(n + 1) +
                       pie);
    lblExp->show();
}

// ---- Levels ---------------------------------------------------------------------------

void frmPrDnM1::preparaNivel(int n) {
    nivel = n;
    // Zeroing all four counts at every set-up means at most one level can be complete when
    // tickNivel looks.
    aciertosNivel = {};
    contado_ = {};

    const int ultima = columnas(n);
    for (int r = 1; r <= numPresiones; ++r)
        for (int c = 1; c <= ultima; ++c)
            colorearCelda(lblICCol[r][c], 20);
    colorearCelda(lblICCol[1][0], 20);
    for (Etiqueta* e : lblFix)
        e->show();
    if (n == 4) {
        lblFix[5]->hide();
        lblFix[6]->hide();
    }

    explicarNivel(n);

    if (n == 4) {
        lblCol[0]->hide();
        lblICCol[1][0]->ponerTexto(tituloNivel(n));
        lblICCol[1][0]->show();
        for (int c : {5, 6}) {
            lblCol[c]->hide();
            for (int r = 1; r <= numPresiones; ++r)
                lblICCol[r][c]->hide();
        }
    } else {
        lblICCol[1][0]->hide();
        lblCol[0]->ponerTexto(tituloNivel(n));
        lblCol[0]->show();
    }
    for (int c = 1; c <= ultima; ++c) {
        lblCol[c]->ponerTexto(nombreCorte(primerCorte(n) + c - 1));
        lblCol[c]->show();
    }

    // Top-table arrays count from 0 while separations count from 1, hence s - 1.
    for (int s = primerCorte(n); s < primerCorte(n) + ultima; ++s) {
        lblICColOp[s - 1]->ponerTexto(QStringLiteral(" "));
        lblPOp[s - 1]->ponerTexto(QStringLiteral(" "));
    }
    for (int b = 1; b <= 4; ++b)
        LBLTIT[b]->show();

    SecN(n);
    // For example, level 2 gives 1.5; atras sends 1.5 back to Forma1, and 2 or 2.5 back to
    // preparaNivel2.
    pagina = n - 0.5;
}

void frmPrDnM1::eleccionNivel(int n) {
    // Level 1 is reached by the full reset, because nothing earlier prepares it.
    if (n == 1)
        Forma1();
    else
        preparaNivel(n);
    const int primero = primerCorte(n);
    for (int s = primero; s < primero + columnas(n); ++s) {
        escribirSubOptimo(s);
        colorearCelda(lblICCol[indiceOptimo(s)][s - primero + 1], parejaNivel[n]);
        contado_(s) = true;
    }
    // A full count lets the next tickNivel advance past this level.
    aciertosNivel(n) = columnas(n);
    mostrarCompleto();
    pagina = n;
}

void frmPrDnM1::mostrarCompleto() {
    mostrarAviso(textoCompleto, 0);
    lblExp->ponerTexto(tituloExplicacion + saltoLinea + encabezadoCorrecto + saltoLinea +
                       QStringLiteral("Los subóptimos han sido elegidos correctamente."));
    lblExp->ponerColorTexto(paletaFondo[15]);
    lblExp->ponerAlineacion(Qt::AlignHCenter);
    shpMca->ponerColorBorde(paletaFondo[13]);
}

void frmPrDnM1::escribirSubOptimo(int s) {
    // Array index s - 1 holds separation s, as in preparaNivel.
    lblPOp[s - 1]->ponerTexto(QString::fromStdString(destilacion::textoPresionAtm(presionOptima(s))));
    lblICColOp[s - 1]->ponerTexto(QString::fromStdString(destilacion::textoEnteroConBlanco(costoSubOptimo(s))));
}

void frmPrDnM1::colorearCelda(Etiqueta* celda, int pareja) {
    celda->ponerColorFondo(paletaFondo[pareja]);
    celda->ponerColorTexto(paletaTexto[pareja]);
    celda->show();
}

// ---- Picks in the grid ------------------------------------------------------------------

void frmPrDnM1::eleccionCelda(int fila, int columna) {
    const int n = nivel;
    // Only the level's own columns are judged.
    if (columna < 1 || columna > columnas(n))
        return;
    const int s = primerCorte(n) + columna - 1;
    // The pick is judged by pressure, so a cell whose cost ties the cheapest but sits at a higher
    // pressure gets the cross. Both sides come from the same Presiones copy, so exact equality
    // holds.
    if (Presiones(fila) != presionOptima(s)) {
        mostrarCruz(1);
        return;
    }
    mostrarTick();
    escribirSubOptimo(s);
    colorearCelda(lblICCol[fila][columna], parejaNivel[n]);
    // Each separation counts once until the level's count is zeroed again.
    if (!contado_(s)) {
        contado_(s) = true;
        ++aciertosNivel(n);
    }
    // Further right clicks after completion show the completion look again.
    if (aciertosNivel(n) >= columnas(n))
        mostrarCompleto();
}

void frmPrDnM1::borrarCuenta(int n) {
    // Clears only level n's separations, so another level's marks stay counted.
    aciertosNivel(n) = 0;
    for (int s = primerCorte(n); s < primerCorte(n) + columnas(n); ++s)
        contado_(s) = false;
}

void frmPrDnM1::tickNivel() {
    // At most one level can be complete: every set-up zeroes all four counts.
    for (int n = 1; n <= 4; ++n) {
        if (aciertosNivel(n) < columnas(n))
            continue;
        ocultarAviso();
        borrarCuenta(n);
        // The new interval applies from the next tick onward.
        tmr3->ponerIntervalo(n == 1 ? 10000 : 15000);
        if (n < 4) {
            // preparaNivel zeroes all counts again, so the following tick finds nothing complete
            // until the next level is finished.
            preparaNivel(n + 1);
        } else {
            // The variable-pressure screen comes into view before this one goes.
            mostrarPantalla(QStringLiteral("frmPrDnM2"));
            ocultarPantalla();
        }
        return;
    }
}

// ---- Toolbar ------------------------------------------------------------------------------

void frmPrDnM1::adelante() {
    ocultarAviso();
    Pantalla::adelante();
}

void frmPrDnM1::entregar() {
    // The next screen is shown and made visible before this one hides, then this screen resets to
    // level 1 for its next use.
    mostrarPantalla(QStringLiteral("frmPrDnM2"));
    hacerVisiblePantalla(QStringLiteral("frmPrDnM2"));
    ocultarPantalla();
    Forma1();
}

void frmPrDnM1::atras() {
    ocultarAviso();
    // Exact comparison works because pagina only ever holds the halves assigned in this file.
    if (pagina == 0.5) {
        Forma1();
        // Back from the first page resets and then asks whether to leave to frmPrDn2I.
        salida();
    } else if (pagina == 1 || pagina == 1.5) {
        Forma1();
    } else if (pagina == 2 || pagina == 2.5) {
        preparaNivel2();
    } else if (pagina == 3 || pagina == 3.5) {
        preparaNivel3();
    } else if (pagina == 4) {
        preparaNivel4();
    }
}

void frmPrDnM1::salida() {
    // The steps are listed in the order they are to run: reset, show and raise frmPrDn2I, then
    // hide frmPrDnM2 and this screen.
    preguntarSalida(salidas::presionVariable,
                    {pasoReinicio(), pasoMostrar(QStringLiteral("frmPrDn2I")),
                     pasoHacerVisible(QStringLiteral("frmPrDn2I")), pasoOcultar(QStringLiteral("frmPrDnM2")),
                     pasoOcultar()});
}

// ---- Data ------------------------------------------------------------------------------------

void frmPrDnM1::costos(int k) {
    // Fills column k of every separation's row; Presiones(k) is copied alongside so that grid rows
    // and pressures stay paired.
    for (int s = 1; s <= numCortes; ++s)
        TablaCostos(s)(k) = destilacion::tablaCostos().costoEntero(s, k);
    Presiones(k) = destilacion::Presiones(k);
}

void frmPrDnM1::cortes() {
    for (int s = 1; s <= numCortes; ++s)
        nombreCorte(s) = QString::fromUtf8(destilacion::corte(s).nombreEntreParentesis);
}

void frmPrDnM1::SecN(int n) {
    // All five columns and the names are reloaded each time, so the screen's copy always matches
    // the model before the level's optima are computed.
    Costos68();
    Costos8();
    Costos10();
    Costos12();
    Costos15();
    cortes();
    const int primero = primerCorte(n);
    for (int s = primero; s < primero + columnas(n); ++s) {
        const destilacion::SubOptimoPresion o = destilacion::subOptimoPresion(TablaCostos(s));
        indiceOptimo(s) = o.indicePresion;
        // Both the pressure and the cost are read back from the screen's own copy using the
        // returned index, so they agree with the grid cell that eleccionCelda compares against.
        presionOptima(s) = Presiones(o.indicePresion);
        costoSubOptimo(s) = TablaCostos(s)(o.indicePresion);
        for (int r = 1; r <= numPresiones; ++r)
            lblICCol[r][s - primero + 1]->ponerTexto(
                QString::fromStdString(destilacion::textoEnteroConBlanco(TablaCostos(s)(r))));
    }
}
