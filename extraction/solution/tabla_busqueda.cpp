// The search table of a stage solution screen: the input column, the optimal
// output, solvent and objective of each row, the row choice and the automatic
// optimum that fills every row at once.
#include "solucion_etapa.h"

#include "formato.h"
#include "tabla_controles.h"

#include <algorithm>

namespace {

const QColor marino(0, 0, 128);
const QColor amarillo(255, 255, 0);
const QColor blanco(255, 255, 255);
const QColor purpura(128, 0, 128);

// Row k of the table sits at arribaFila + altoFila·(k − 4): row 4 at 1935 and row 21 at 1935 +
// 240·17 = 6015 twips.
constexpr double arribaCabecera = 1680, altoCabecera = 255, arribaFila = 1935, altoFila = 240;
constexpr double anchoCelda = 1005;
const char* const columnas[4] = {"lblxi1", "lblxi", "lblWi", "lblFi"};
// Text colour of the three result columns.
const QColor colorColumna[4] = {{}, {128, 0, 0}, {0, 128, 128}, {128, 0, 128}};

}  // namespace

// Builds 4 columns, each with a header and rows 4..21, so 76 labels in one batch. The donde list
// records each label's column and row in creation order, which is how the returned labels are
// placed into the four arrays afterwards.
void SolucionEtapa::crearTabla() {
    std::array<std::array<Etiqueta*, 22>*, 4> arrays{&lblxi1, &lblxi, &lblWi, &lblFi};
    std::vector<FilaEtiqueta> filas;
    std::vector<std::pair<int, int>> donde;  // column, row of each created cell
    for (int c = 0; c < 4; ++c) {
        const double izq = d_.columnas[c];
        filas.push_back({QStringLiteral("%1(0)").arg(QLatin1String(columnas[c])),
                         {izq, arribaCabecera, anchoCelda, altoCabecera}, d_.cabeceras[c], 9, true,
                         Qt::AlignHCenter, amarillo, marino, true});
        donde.push_back({c, 0});
        for (int k = 4; k <= 21; ++k) {
            QColor texto = colorColumna[c];
            bool negrita = false;
            if (c == 0) {
                negrita = !esFilaDirecta(k);
                // In the input column, rows not listed as direct are bold purple. Direct rows are
                // blue for d_.filaAzul and dark blue otherwise.
                texto = negrita ? purpura : k == d_.filaAzul ? QColor(0, 0, 255) : QColor(0, 0, 192);
            }
            filas.push_back({QStringLiteral("%1(%2)").arg(QLatin1String(columnas[c])).arg(k),
                             {izq, arribaFila + altoFila * (k - 4), anchoCelda, altoFila}, QStringLiteral(" "), 9,
                             negrita, Qt::AlignHCenter, texto, blanco, true});
            donde.push_back({c, k});
        }
    }
    const std::vector<Etiqueta*> hechas = crearEtiquetas(this, filas);
    for (size_t n = 0; n < hechas.size(); ++n)
        (*arrays[donde[n].first])[donde[n].second] = hechas[n];
    // Only the input column reacts to clicks. Clicking its header (0) fills every row, and
    // clicking a row picks that input.
    for (int k : {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
        connect(lblxi1[k], &Etiqueta::clic, this, [this, k] { clicEntrada(k); });
}

bool SolucionEtapa::esFilaDirecta(int k) const {
    return std::find(d_.filasDirectas.begin(), d_.filasDirectas.end(), k) != d_.filasDirectas.end();
}

// Stages 1 and 2 read the search result. Stage 3 only knows input 3, and only once its graph has
// stored an optimum.
std::optional<double> SolucionEtapa::salidaOptima(int j) const {
    if (busqueda_)
        return busqueda_->resultado(j).salidaOptima;
    return j == 3 ? salidaOptima3_ : std::nullopt;
}

void SolucionEtapa::escribirFila(int k, const QString& x, const QString& w, const QString& p) {
    lblxi[k]->ponerTexto(x);
    lblWi[k]->ponerTexto(w);
    lblFi[k]->ponerTexto(p);
}

void SolucionEtapa::blanquearTabla() {
    for (int k = 4; k <= 21; ++k) {
        // Row k shows input j = k − 1, so rows 4..21 cover mallaEntrada(3..20). Stage 3 shows the
        // fixed feed value in every row.
        lblxi1[k]->ponerTexto(d_.etapa == 3 ? QStringLiteral("0.2")
                                            : formato(extraccion::mallaEntrada(k - 1), QStringLiteral("0.00")));
        escribirFila(k, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "));
    }
}

void SolucionEtapa::celdasTabla(bool visibles) {
    for (auto* columna : {&lblxi1, &lblxi, &lblWi, &lblFi}) {
        (*columna)[0]->setVisible(visibles);
        for (int k = 4; k <= 21; ++k)
            (*columna)[k]->setVisible(visibles && (d_.etapa != 3 || k == 4));
    }
}

void SolucionEtapa::mostrarPanel(const QString& texto, Aspecto aspecto) {
    ponerAspecto(paneles.front(), aspecto);
    lblExp1->ponerTexto(texto);
}

void SolucionEtapa::colorearPar(int indice, int par) {
    Etiqueta* e = lblFig1.at(indice);
    e->ponerColorFondo(paletaFondo[par]);
    e->ponerColorTexto(paletaTexto[par]);
}

void SolucionEtapa::VerTbl() {
    // Both marks go: a cross left from the graph must not stay on the table.
    ocultarMarcas();
    lblTit.at(0)->show();
    lblTit.at(0)->ponerColorTexto(paletaFondo[20]);
    // Starts the input-label flash: tickColor2 sees 1 and highlights it.
    resalteEntrada = 1;
    resalteSalida = 0;
    tituloBusqueda = d_.tituloBusqueda + saltoLinea;
    notaPanel = d_.notaPanel;
    notaBusqueda = d_.notaBusqueda;
    mostrarPanel(tituloBusqueda + notaPanel, Aspecto::Pregunta);
    lblExp2->ponerTexto(notaBusqueda);
    lblTit.at(0)->ponerTexto(d_.tituloTabla);
    celdasTabla(true);
    // Leaving state 5 stops mouseMoveEvent from restoring the graph's title over the table's.
    estadoMarca = 0;
}

void SolucionEtapa::NVTbl() {
    celdasTabla(false);
    lblTit.at(0)->ponerTexto(QStringLiteral(" "));
}

void SolucionEtapa::clicEntrada(int k) {
    // Header click: the automatic optimum for every row.
    if (k == 0) {
        xi1();
        return;
    }
    // Stage 3 has a single input, so any row leads to its graph for input 3.
    if (d_.etapa == 3) {
        indiceEntrada = 3;
        lblTit.at(1)->ponerTexto(d_.entradaGrafica);
        NVTbl();
        Graf();
        return;
    }
    const int j = k - 1;
    indiceEntrada = j;
    // A direct row is computed and written in place without leaving the table. Any other row hides
    // the table and draws its 20-point graph.
    if (esFilaDirecta(k)) {
        const extraccion::FilaResultado f = busqueda_->filaDirecta(j);
        escribirFila(k, formato(f.salida, QStringLiteral("0.000")), formato(f.solvente, QStringLiteral("0")),
                     formato(f.objetivo, QStringLiteral("0")));
        return;
    }
    lblTit.at(1)->ponerTexto(d_.entradaGrafica + formato(extraccion::mallaEntrada(j), QStringLiteral("0.00")));
    NVTbl();
    Graf();
}

void SolucionEtapa::xi1() {
    if (d_.etapa == 1)
        inicio();
    // Both flashes stop before the flow sheet is recoloured in its fixed answer colours.
    resalteEntrada = 0;
    resalteSalida = 0;
    colorearCaja();
    colorearPar(d_.solvente, 4);
    // With a feed label, the feed takes pair 5 and the entering stream its own pair. Without one,
    // the entering stream takes pair 5.
    colorearPar(d_.alimentacion.value_or(d_.entrada), 5);
    if (d_.alimentacion)
        colorearPar(d_.entrada, d_.parEntrada);
    colorearPar(d_.salida, 15);
    colorearPar(d_.extracto, 7);
    // Makes the next graph pick blank the table, so the filled optimum does not mix with new
    // picks.
    refrescarTabla = 1;

    if (d_.etapa == 3) {
        escribirFila(4, QStringLiteral("0.1"), QStringLiteral("569"), QStringLiteral("106"));
    } else {
        // Stage 1 writes the output with a leading zero (0.047), stage 2 without (.047).
        const QString patronX = d_.etapa == 1 ? QStringLiteral("0.000") : QStringLiteral(".000");
        for (int k = 4; k <= 21; ++k) {
            const extraccion::ResultadoEntrada& r = busqueda_->resultado(k - 1);
            auto texto = [](const std::optional<double>& v, const QString& patron) {
                // A row with no stored optimum gets empty cells.
                return v ? formato(*v, patron) : QString();
            };
            escribirFila(k, texto(r.salidaOptima, patronX), texto(r.solventeOptimo, QStringLiteral("0")),
                         texto(r.objetivoOptimo, QStringLiteral("0")));
        }
    }

    lblExp2->hide();
    mostrarAviso(encabezadoCorrecto, 1);
    mostrarTick();
    mostrarPanel(tituloBusqueda + d_.respuestaOptimo + saltoLinea +
                     QStringLiteral("NOTA: Hacer click en [Adelante] para análizar la siguiente Etapa."),
                 Aspecto::Respuesta);
    // Runs after the loop, so on stage 2 row 8 shows these fixed values instead of the search
    // result.
    if (d_.etapa == 2)
        escribirFila(8, QStringLiteral(".047"), QStringLiteral("162"), QStringLiteral("21"));
    // Forward now asks to go on to the next screen.
    faseSolucion = 3;
}
