// The controls of the suboptimisation screen at their design places: the
// toolbar's hidden buttons, the explanation panel, the marks and notice, the
// table of sub-optima at the top and the pressure grid below it.
#include "suboptimizacion.h"

#include "distillation/model/cortes.h"
#include "tabla_controles.h"

namespace {

const QColor blanco(255, 255, 255);
const QColor purpura(128, 0, 128);
const QColor marino(0, 0, 128);
const QColor azulOscuro(0, 0, 192);
const QColor verde(0, 128, 0);

// A label of the two tables: opaque, with a single-line border, centred unless told.
FilaEtiqueta celda(QString n, QRectF lugar, double puntos, QColor texto, QColor fondo,
                   bool negrita = false, Qt::Alignment alineacion = Qt::AlignHCenter,
                   QString t = {}) {
    return {.nombre = std::move(n),
            .lugar = lugar,
            .texto = std::move(t),
            .puntos = puntos,
            .negrita = negrita,
            .alineacion = alineacion,
            .colorTexto = texto,
            .colorFondo = fondo,
            .borde = true};
}

// Table of sub-optima: block b (1 to 4) holds the separations of level b.
constexpr double izquierdaTitulo[5] = {0, 0, 2340, 4710, 7080};
constexpr double izquierdaNombre[5] = {0, -30, 2340, 4710, 7080};
constexpr double izquierdaPresion[5] = {0, 780, 3150, 5520, 7890};
constexpr double izquierdaCosto[5] = {0, 1510, 3880, 6250, 8620};
constexpr double anchoNombre = 830, anchoPresion = 750, anchoCosto = 850;
constexpr double arribaFila[7] = {0, 2370, 2655, 2940, 3225, 3525, 3810};  // n-th row of a block
constexpr double altoCelda = 300;

// Pressure grid: columns 1 to 6 and rows 1 to 5 (one per pressure).
constexpr double izquierdaColumna[7] = {0, 1305, 2700, 4095, 5505, 6900, 8295};
constexpr double anchoColumna = 1305;
constexpr double arribaPresion[6] = {0, 4950, 5235, 5535, 5820, 6105};
constexpr const char* cabeceraPresion[6] = {"", "6.8 atm", "8.0 atm", "10.0 atm", "12.0 atm",
                                            "15.0 atm"};

}  // namespace

void frmPrDnM1::crearControles() {
    // Buttons that other screens show; here they exist hidden and stay hidden.
    const char* ocultos[5] = {"cmdTin", "cmdSuma", "cmdOK", "cmdStop", "cmdStop1"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new BotonImagen(this, QLatin1String(ocultos[i]),
                                  i == 4 ? QStringLiteral("Ver &Definición del Problema.") : QString());
        b->colocar(i == 4 ? 4635 : 1860 + 555 * i, 0, i == 4 ? 2640 : 555, 375);
        b->hide();
        ocultos_[i] = b;
    }

    shpMca = new Figura(this, QStringLiteral("shpMca"));
    shpMca->colocar(20, 700, 9450, 855);
    shpMca->ponerBorde(3, QColor(0, 0, 255));
    lblExp = new Etiqueta(this, QStringLiteral("lblExp"));
    lblExp->colocar(120, 800, 9250, 705);
    lblExp->fuente(8.25);
    lblExp->ponerColorTexto(azulOscuro);

    crearMarcas(marcas::PrDnM1);
    crearAviso(avisos::PrDnM1);
    crearTablaSubOptimos();
    crearRejilla();
}

void frmPrDnM1::crearTablaSubOptimos() {
    // The table's title reaches 60 twips down over the block titles: it lies
    // above them, so that its own letters show whole and theirs still clear it.
    std::vector<FilaEtiqueta> titulos;
    for (int b = 1; b <= 4; ++b)
        titulos.push_back(celda(nombreDe("LBLTIT", b), {izquierdaTitulo[b], 1800, 2400, 300}, 9, blanco,
                                purpura, false, Qt::AlignHCenter, tituloNivel(b)));
    titulos.push_back(celda(nombreDe("LBLTIT", 0), {0, 1560, 9675, 300}, 9.75, purpura, blanco, true,
                            Qt::AlignHCenter,
                            QStringLiteral("Valores Subóptimos para cada grupo de Secuencias")));
    const auto t = crearEtiquetas(this, titulos);
    std::copy(t.begin(), t.end() - 1, LBLTIT.begin() + 1);
    LBLTIT[0] = t.back();

    // Elements 0 to 19 are the separations, 20 to 23 the column heads of the four blocks.
    std::vector<FilaEtiqueta> nombres(24), presiones(24), costos(24);
    for (int b = 1; b <= 4; ++b) {
        const int k = 19 + b;
        nombres[k] = celda(nombreDe("lblIColOp", k), {izquierdaNombre[b], 2085, anchoNombre, altoCelda}, 9,
                           marino, blanco, true, Qt::AlignHCenter, QStringLiteral("Columna"));
        presiones[k] = celda(nombreDe("lblPOp", k), {izquierdaPresion[b], 2085, anchoPresion, altoCelda}, 9,
                             blanco, verde, false, Qt::AlignHCenter, QStringLiteral("Presión"));
        costos[k] = celda(nombreDe("lblICColOp", k), {izquierdaCosto[b], 2085, anchoCosto, altoCelda}, 9,
                          blanco, marino, false, Qt::AlignHCenter, QStringLiteral("$Columna"));
        for (int s = primerCorte(b); s < primerCorte(b) + columnas(b); ++s) {
            const int k = s - 1;
            const double arriba = arribaFila[s - primerCorte(b) + 1];
            nombres[k] = celda(nombreDe("lblIColOp", k), {izquierdaNombre[b], arriba, anchoNombre, altoCelda},
                               9, blanco, marino, true, Qt::AlignHCenter, QString::fromUtf8(destilacion::corte(s).nombre));
            presiones[k] = celda(nombreDe("lblPOp", k), {izquierdaPresion[b], arriba, anchoPresion, altoCelda},
                                 9.75, verde, blanco);
            costos[k] = celda(nombreDe("lblICColOp", k), {izquierdaCosto[b], arriba, anchoCosto, altoCelda},
                              9.75, k < 10 ? azulOscuro : marino, blanco, false, Qt::AlignRight);
        }
    }
    // Two cells stand a little apart from their column and row in the design.
    costos[16].lugar = {8640, costos[16].lugar.y(), 855, altoCelda};
    costos[19].lugar.moveTop(3240);

    const auto n = crearEtiquetas(this, nombres), p = crearEtiquetas(this, presiones),
               c = crearEtiquetas(this, costos);
    for (int k = 0; k < 24; ++k) {
        lblIColOp[k] = n[k];
        lblPOp[k] = p[k];
        lblICColOp[k] = c[k];
    }
}

void frmPrDnM1::crearRejilla() {
    std::vector<FilaEtiqueta> filas;
    // Title row: over four columns (levels 1 and 4) and over six (levels 2 and 3).
    filas.push_back(celda(QStringLiteral("lblICCol_1(0)"), {1305, 4080, 5505, altoCelda}, 9.75, purpura,
                          blanco, true));
    filas.push_back(celda(nombreDe("lblCol", 0), {1305, 4080, 8295, altoCelda}, 9.75, purpura, blanco, true));
    // The corner: a solid green block over the title and separation rows of the heading column.
    filas.push_back(celda(nombreDe("lblFix", 12), {0, 4080, 1305, 600}, 9.75, verde, verde));
    filas.push_back(celda(nombreDe("lblFix", 0), {0, 4665, anchoColumna, altoCelda}, 9.75, verde, blanco, true,
                          Qt::AlignHCenter, QStringLiteral("Presión")));
    for (int c = 1; c <= 6; ++c) {
        filas.push_back(celda(nombreDe("lblCol", c), {izquierdaColumna[c], 4365, anchoColumna, altoCelda}, 9.75,
                              purpura, blanco));
        filas.push_back(celda(nombreDe("lblFix", c), {izquierdaColumna[c], 4665, anchoColumna, altoCelda}, 9.75,
                              blanco, azulOscuro, false, Qt::AlignHCenter, QStringLiteral("$ Columna")));
    }
    for (int r = 1; r <= numPresiones; ++r) {
        filas.push_back(celda(nombreDe("lblFix", 6 + r), {0, arribaPresion[r], anchoColumna, altoCelda}, 9.75,
                              blanco, verde, true, Qt::AlignHCenter, QLatin1String(cabeceraPresion[r])));
        const QString fila = QStringLiteral("lblICCol_%1(%2)").arg(r);
        // Element 0 of rows 2 to 5 lies below the visible area and is never seen.
        if (r > 1)
            filas.push_back(celda(fila.arg(0), {1305, 8280, anchoColumna, altoCelda}, 9.75, azulOscuro, blanco,
                                  false, Qt::AlignRight));
        for (int c = 1; c <= 6; ++c)
            filas.push_back(celda(fila.arg(c), {izquierdaColumna[c], arribaPresion[r], anchoColumna, altoCelda},
                                  9.75, azulOscuro, blanco, false, Qt::AlignRight));
    }
    for (Etiqueta* e : crearEtiquetas(this, filas)) {
        const QString n = e->objectName();
        const int i = n.section(QChar('('), 1).chopped(1).toInt();
        if (n.startsWith(QLatin1String("lblCol(")))
            lblCol[i] = e;
        else if (n.startsWith(QLatin1String("lblFix(")))
            lblFix[i] = e;
        else {
            const int r = n.mid(9, 1).toInt();  // "lblICCol_r(i)"
            lblICCol[r][i] = e;
            connect(e, &Etiqueta::clic, this, [this, r, i] { eleccionCelda(r, i); });
        }
    }
}
