// The 20-point graph of a stage objective for one input: the frame, the axis
// ticks and numbers, the points placed by their objective, the readout of a
// point under the mouse and the pick of the highest point.
#include "solucion_etapa.h"

#include "formato.h"
#include "tabla_controles.h"

namespace {

const QColor granate(128, 0, 0);
const QColor azul(0, 0, 255);
// Side of each square point label.
constexpr double ladoPunto = 75;
// Top of every point at creation; Graf moves points 1 to 20 to their objective height, and the
// origin stays here.
constexpr double arribaOrigen = 6090;

QString texto(const std::optional<double>& v, const QString& patron) {
    // An absent value shows as an empty text.
    return v ? formato(*v, patron) : QString();
}

}  // namespace

void SolucionEtapa::crearGrafica() {
    shpEjes = new Figura(this, QStringLiteral("shpEjes"));
    shpEjes->colocar(d_.ejes.x(), d_.ejes.y(), d_.ejes.width(), d_.ejes.height());
    shpEjes->ponerBorde(3, QColor(0, 0, 192));
    // Kept hidden until VerGraf.
    shpEjes->hide();

    // The two guide lines are never shown: only their heights are read.
    const double izq = d_.ejes.left(), der = d_.ejes.right();
    // The last field keeps the guides hidden; Graf reads their y1 after the display has scaled
    // them.
    const std::vector<Linea*> guias = crearLineas(this, {
        {QStringLiteral("lnP1x2(2)"), izq, d_.yb, der, d_.yb, Qt::black, 1, false},
        {QStringLiteral("lnP1x2(19)"), izq, d_.yt, der, d_.yt, Qt::black, 1, false},
    });
    lnP1x2_2 = guias[0];
    lnP1x2_19 = guias[1];

    const std::vector<Etiqueta*> titulos = crearEtiquetas(this, {
        {QStringLiteral("lblTit(1)"), d_.tit1, {}, 9.75, true, Qt::AlignHCenter, azul, {}, true, false},
        {QStringLiteral("lblTit(3)"), d_.tit3, d_.textoTit3, 9.75, true, Qt::AlignHCenter, granate, {}, false, false},
        {QStringLiteral("lblTit(4)"), d_.tit4, d_.textoTit4, 9.75, true, Qt::AlignHCenter, granate, {}, false, false},
    });
    lblTit[1] = titulos[0];
    lblTit[3] = titulos[1];
    lblTit[4] = titulos[2];

    std::vector<FilaEtiqueta> numeros;
    for (int m = 1; m <= 10; ++m)
        numeros.push_back({QStringLiteral("lblX1(%1)").arg(m), {d_.ejeX[m - 1], 6210, 495, 255}, {}, 9, false,
                           m == 10 ? Qt::AlignLeft : Qt::AlignHCenter, {}, {}, false, false});
    const std::vector<Etiqueta*> hechos = crearEtiquetas(this, numeros);
    // Copied from index 1, so lblX1 is indexed by m from 1 to 10, and its slot 0 is not filled
    // here.
    std::copy(hechos.begin(), hechos.end(), lblX1.begin() + 1);

    std::vector<FilaLinea> ticks;
    for (int k = 1; k <= 20; ++k) {
        const double x = d_.ticks[k - 1];
        // The first tick starts 15 higher than the rest; every tick is 240 long.
        const double y1 = k == 1 ? 5955 : 5970;
        ticks.push_back({QStringLiteral("lnX1(%1)").arg(k), x, y1, x, y1 + 240, QColor(0, 255, 255), 2, false});
    }
    const std::vector<Linea*> lineas = crearLineas(this, ticks);
    std::copy(lineas.begin(), lineas.end(), lnX1.begin() + 1);

    // The points last, so that they lie over the axis titles and take the mouse.
    std::vector<FilaEtiqueta> puntos;
    // Point 0 is the origin at origenX; points 1 to 20 sit on the ticks of the same number.
    for (int k = 0; k <= 20; ++k)
        puntos.push_back({QStringLiteral("lblPunto(%1)").arg(k),
                          {k == 0 ? d_.origenX : d_.ticks[k - 1], arribaOrigen, ladoPunto, ladoPunto}, {}, 0, false,
                          Qt::AlignLeft, {}, granate, false, false});
    const std::vector<Etiqueta*> hechas = crearEtiquetas(this, puntos);
    for (int k = 0; k <= 20; ++k) {
        Etiqueta* p = hechas[k];
        lblPunto[k] = p;
        p->setAccessibleName(k == 0 ? QStringLiteral("Origen") : QStringLiteral("Punto %1").arg(k));
        // Hover gives the readout, and a click is a pick.
        connect(p, &Etiqueta::movimiento, this, [this, k] { lecturaPunto(k); });
        connect(p, &Etiqueta::clic, this, [this, k] { eleccionPunto(k); });
    }
}

void SolucionEtapa::Graf() {
    VerGraf();
    // Stage 3 always uses input index 3 and stores it in indiceEntrada; the other stages keep the
    // input already chosen.
    const int j = d_.etapa == 3 ? 3 : indiceEntrada;
    if (d_.etapa == 3) {
        indiceEntrada = 3;
        puntosGrafica = extraccion::graficaEtapa3();
        // salidaOptima3_ changes only when the graph has a highest output; otherwise the earlier
        // value stays.
        if (std::optional<double> x = puntosGrafica.salidaMaxima())
            salidaOptima3_ = x;
    } else {
        // Replaces salidaOptima(j) with the x of the highest point, for good.
        puntosGrafica = busqueda_->muestrearGrafica(j);
    }

    // Placed between the two guide lines as the display has scaled them.
    const double yb = lnP1x2_2->y1(), yt = lnP1x2_19->y1();
    for (int k = 1; k <= 20; ++k)
        lblPunto[k]->moverA(lnX1[k]->x1(), puntosGrafica.superior(k, yb, yt));

    // The accepted point is the first with the greatest objective, judged on
    // the values themselves: points of nearly equal objective may share a
    // pixel row on small displays, and the true maximum must stay right.
    puntoMaximo = puntosGrafica.puntoMasAlto.value_or(0);
    // Fallback when puntoMasAlto is absent or 0. Absent P counts as 0 and k == 1 seeds the search;
    // since the test is strictly greater, objectives 3, 5, 5 pick point 2.
    if (!puntoMaximo) {
        double mejor = 0;
        for (int k = 1; k <= 20; ++k) {
            const double p = puntosGrafica.punto(k).P.value_or(0);
            if (k == 1 || p > mejor)
                mejor = p, puntoMaximo = k;
        }
    }

    for (int m = 1; m <= 10; ++m)
        lblX1[m]->ponerTexto(texto(puntosGrafica.numeroEje(m), QStringLiteral(".000")));
    // Marks the graph phase.
    faseSolucion = 2;
}

void SolucionEtapa::VerGraf() {
    Etiqueta* tit = lblTit.at(0);
    tit->show();
    tit->ponerColorTexto(paletaFondo[20]);
    tit->ponerTexto(QStringLiteral("ETAPA 1"));
    // Resets the input and output highlight indices.
    resalteEntrada = 0;
    resalteSalida = 1;
    notaBusqueda = d_.notaGrafica;
    notaPanel = QStringLiteral("NOTA: Colocar el puntero sobre cualquier punto para ver los valores, ") + d_.instruccion;
    // The panel joins the search title with the graph's note, in the question look.
    mostrarPanel(tituloBusqueda + notaPanel, Aspecto::Pregunta);
    lblExp2->ponerTexto(notaBusqueda);
    for (int m = 1; m <= 10; ++m)
        lblX1[m]->show();
    for (Etiqueta* p : lblPunto)
        p->show();
    for (int k = 1; k <= 20; ++k)
        lnX1[k]->show();
    for (int i : {0, 1, 3, 4})
        lblTit.at(i)->show();
    shpEjes->show();
    estadoMarca = 5;
}

void SolucionEtapa::NVGraf() {
    for (int m = 1; m <= 10; ++m)
        lblX1[m]->hide();
    for (Etiqueta* p : lblPunto) {
        p->hide();
        // Restores every point to paletaFondo[4], clearing the green of a picked point before the
        // next graph.
        p->ponerColorFondo(paletaFondo[4]);
    }
    for (int k = 1; k <= 20; ++k)
        lnX1[k]->hide();
    for (int i : {0, 1, 3, 4})
        lblTit.at(i)->hide();
    shpEjes->hide();
}

void SolucionEtapa::lecturaPunto(int k) {
    // The origin has no readout.
    if (k == 0)
        return;
    Etiqueta* tit = lblTit.at(0);
    tit->ponerColorTexto(paletaFondo[17]);
    // For stage 2 with input 0.07, the best point shows this fixed text instead of its computed
    // values.
    if (d_.etapa == 2 && indiceEntrada == 7 && k == puntoMaximo) {
        // Fixed readout of the best point of input 0.07.
        tit->ponerTexto(QStringLiteral("Etapa No.2 x(2)=.047  W(2)=161.63  P2[x(3)]=21.00"));
        return;
    }
    const extraccion::PuntoGrafica& p = puntosGrafica.punto(k);
    tit->ponerTexto(d_.prefijo + d_.etiquetaX + texto(p.x, QStringLiteral("0.0000")) + d_.etiquetaW +
                    texto(p.W, QStringLiteral("0.00")) + d_.etiquetaP + texto(p.P, QStringLiteral("0.000")));
}

void SolucionEtapa::eleccionPunto(int k) {
    // The table is blanked once, the first time a point is picked while refrescarTabla is 1.
    if (refrescarTabla == 1) {
        blanquearTabla();
        refrescarTabla = 0;
    }
    // The origin and every point but puntoMaximo count as wrong; only stage 1 keeps lblExp2
    // visible on a wrong pick.
    if (k == 0 || k != puntoMaximo) {
        if (d_.etapa != 1)
            lblExp2->hide();
        mostrarAviso(avisosComunes::error, 1);
        mostrarCruz(1);
        return;
    }

    const int j = indiceEntrada;
    lblExp2->hide();
    mostrarAviso(encabezadoCorrecto, 1);
    mostrarTick();
    // Stage 3 has no input number in its confirmation sentence.
    const QString entrada = d_.etapa == 3 ? QString() : numeroATexto(extraccion::mallaEntrada(j));
    mostrarPanel(tituloBusqueda + encabezadoCorrecto + d_.confirmacion + entrada + lineaVacia +
                     QStringLiteral("NOTA: Espera unos segundos."),
                 Aspecto::Respuesta);
    lblPunto[k]->ponerColorFondo(paletaFondo[13]);

    if (d_.etapa == 3) {
        const extraccion::FilaResultado& f = extraccion::eleccionEtapa3;
        // Stage 3 always writes table row 4, with the output kept by Graf.
        escribirFila(4, texto(salidaOptima3_, QStringLiteral(".000")), formato(f.solvente, QStringLiteral("0")),
                     formato(f.objetivo, QStringLiteral("0")));
    } else {
        const extraccion::FilaResultado f = busqueda_->filaEleccionGrafica(j);
        // Rows are j + 1. Stage 1 formats the output with a leading zero ("0.000"), the other
        // stages without (".000").
        escribirFila(j + 1, formato(f.salida, d_.etapa == 1 ? QStringLiteral("0.000") : QStringLiteral(".000")),
                     formato(f.solvente, QStringLiteral("0")), formato(f.objetivo, QStringLiteral("0")));
        if (d_.etapa == 2 && j == 7)
            escribirFila(8, QStringLiteral(".047"), QStringLiteral("162"), QStringLiteral("21"));
    }
    // The graph is hidden before the table view is shown again.
    NVGraf();
    VerTbl();
}
