#include "solucion_etapa.h"

#include "plataforma.h"
#include "tabla_controles.h"

#include <QMouseEvent>

namespace {

DisenoPantalla disenoPantalla(int etapa) {
    DisenoPantalla p;
    p.barra = etapa == 2 ? barras::Et2B : barras::Et1B;
    p.prueba = std::nullopt;  // no right-button area: a right press on the background does nothing
    p.sangria = 7;
    p.encabezadoCorrecto = encabezados::ejemplo1;
    return p;
}

// The screen and the design background of its flow sheet and panel: the
// system colour of title-bar text, white in the standard colour scheme.
const QColor blanco(255, 255, 255);
const QColor azulCaja(0, 0, 255);
const QColor marino(0, 0, 128);
const QColor purpura(128, 0, 128);
const QColor azulOscuro(0, 0, 192);

// The three stage boxes: index of lblFig1, caption, left.
struct Caja {
    int indice;
    const char* texto;
    double izquierda;
};
constexpr Caja cajas[] = {{0, "3", 615}, {5, "2", 1575}, {9, "1", 2535}};
constexpr double arribaCaja = 1350, ladoCaja = 495, medioCaja = arribaCaja + ladoCaja / 2;

// Stream labels: index, caption, place.
struct Corriente {
    int indice;
    const char* texto;
    QRectF lugar;
    bool negrita;
};
const Corriente corrientes[] = {
    {13, "Q", {90, 1365, 300, 225}, true},
    {2, "x(F)=.2", {15, 1620, 600, 225}, true},
    {1, "W(3)", {352, 1080, 450, 225}, false},
    {6, "W(2)", {1312, 1080, 450, 225}, false},
    {10, "W(1)", {2272, 1080, 450, 225}, false},
    {4, "y(3)", {922, 1935, 420, 225}, false},
    {8, "y(2)", {1882, 1935, 420, 225}, false},
    {12, "y(1)", {2842, 1935, 420, 225}, false},
    {3, "x(3)", {1140, 1620, 420, 225}, false},
    {7, "x(2)", {2100, 1620, 420, 225}, false},
    {11, "x(1)", {3060, 1620, 420, 225}, false},
};

// The ten arrows of the flow sheet, each drawn as a shaft and a two-stroke head.
struct Flecha {
    double x1, y1, x2, y2;  // from the tail to the point
};
std::vector<Flecha> flechas() {
    std::vector<Flecha> f{
        {60, medioCaja, 615, medioCaja},      // feed into box 3
        {1110, medioCaja, 1575, medioCaja},   // raffinate 3 -> 2
        {2070, medioCaja, 2535, medioCaja},   // raffinate 2 -> 1
        {3030, medioCaja, 3480, medioCaja},   // raffinate out of box 1
    };
    for (const Caja& c : cajas) {
        const double x = c.izquierda + ladoCaja / 2;
        f.push_back({x, 1050, x, arribaCaja});                       // solvent into the box
        f.push_back({x, arribaCaja + ladoCaja, x, arribaCaja + ladoCaja + 300});  // extract out
    }
    return f;
}

}  // namespace

SolucionEtapa::SolucionEtapa(int etapa)
    : Pantalla(disenoSolucion(etapa).nombre, disenoPantalla(etapa)), d_(disenoSolucion(etapa)) {
    setWindowTitle(d_.titulo);
    ponerColorFondo(blanco);
    setMouseTracking(true);
    if (etapa == 1)
        busqueda_.emplace(extraccion::Etapa::uno);
    else if (etapa == 2)
        busqueda_.emplace(extraccion::Etapa::dos);

    // A sum button that these screens never show.
    cmdSuma = new BotonImagen(this, QStringLiteral("cmdSuma"), QStringLiteral("&S"));
    cmdSuma->colocar(1860, 0, 555, 375);
    cmdSuma->fuente(8.25, false, false, QStringLiteral("Symbol"));
    cmdSuma->hide();

    crearMarcas(marcas::EtB);
    crearDiagrama();
    crearPaneles();
    crearTabla();
    crearGrafica();
    crearAviso(avisos::EtB);  // over the upper part of lblExp(2)
    crearTemporizadores();
}

void SolucionEtapa::crearDiagrama() {
    std::vector<FilaEtiqueta> filas;
    for (const Caja& c : cajas)
        filas.push_back({nombreDe("lblFig1", c.indice), {c.izquierda, arribaCaja, ladoCaja, ladoCaja},
                         QString::fromLatin1(c.texto), 20.25, true, Qt::AlignHCenter, azulCaja, blanco, true});
    for (const Corriente& c : corrientes)
        filas.push_back({nombreDe("lblFig1", c.indice), c.lugar, QString::fromLatin1(c.texto), 9,
                         c.negrita, Qt::AlignHCenter, marino, blanco});
    std::vector<Etiqueta*> hechas = crearEtiquetas(this, filas);
    for (size_t n = 0; n < std::size(cajas); ++n)
        lblFig1[cajas[n].indice] = hechas[n];
    for (size_t n = 0; n < std::size(corrientes); ++n)
        lblFig1[corrientes[n].indice] = hechas[std::size(cajas) + n];
    cajaEtapa = lblFig1.at(d_.caja);

    std::vector<FilaLinea> lineas;
    int i = 0;
    for (const Flecha& f : flechas()) {
        const QColor c = purpura;
        lineas.push_back({nombreDe("lnFig1", i++), f.x1, f.y1, f.x2, f.y2, c});
        // Head: two strokes back from the point, 90 twips long, 60 to each side.
        const double dx = f.x2 > f.x1 ? -90 : 0, dy = f.y2 > f.y1 ? -90 : 0;
        const double sx = dy != 0 ? 60 : 0, sy = dx != 0 ? 60 : 0;
        lineas.push_back({nombreDe("lnFig1", i++), f.x2, f.y2, f.x2 + dx - sx, f.y2 + dy - sy, c});
        lineas.push_back({nombreDe("lnFig1", i++), f.x2, f.y2, f.x2 + dx + sx, f.y2 + dy + sy, c});
    }
    std::vector<Linea*> hechasL = crearLineas(this, lineas);
    std::copy(hechasL.begin(), hechasL.end(), lnFig1.begin());
}

void SolucionEtapa::crearPaneles() {
    shpMca = new Figura(this, QStringLiteral("shpMca"));
    shpMca->colocar(3165, 450, d_.anchoMca, 945);
    shpMca->ponerBorde(3, QColor(255, 0, 0));
    shpMca->hide();

    const std::vector<Etiqueta*> e = crearEtiquetas(this, {
        {QStringLiteral("lblExp(1)"), {3225, 495, d_.anchoExp1, 855}, {}, d_.puntosExp1, false,
         Qt::AlignLeft, {}, blanco, true},
        {QStringLiteral("lblExp(2)"), d_.exp2, {}, 9, false, Qt::AlignLeft, azulOscuro},
        {QStringLiteral("lblMsg"), d_.msg, {}, 9.75, false, Qt::AlignHCenter, purpura},
        {QStringLiteral("lblTit(0)"), d_.tit0, {}, 9, true, Qt::AlignHCenter, blanco, azulOscuro, true},
    });
    lblExp1 = e[0];
    lblExp2 = e[1];
    lblMsg = e[2];
    lblTit[0] = e[3];
    agregarPanel(lblExp1, shpMca);
}

void SolucionEtapa::crearTemporizadores() {
    crearTemporizador(QStringLiteral("tmrTrue"), 500, [this] {
        // A cross only follows a wrong graph point, and the graph stays: back to 5.
        tareaMarcas(5);
        tareaParpadeoEncender();
    });
    crearTemporizador(QStringLiteral("tmr3"), 2000, [this] { tick3(); });
    crearTemporizador(QStringLiteral("tmrTimer"), d_.intervaloTimer, [this] { tareaAspectos(); });
    crearTemporizador(QStringLiteral("tmrEts"), d_.intervaloEts, [this] { tareaParpadeoApagar(); });
    crearTemporizador(QStringLiteral("tmrColor2"), 1750, [this] { tickColor2(); });
    crearTemporizador(QStringLiteral("tmrColor"), 1000, [this] { tickColor(); });
}

// ---- Life cycle --------------------------------------------------------------------

void SolucionEtapa::alCargar() {
    Pantalla::alCargar();  // tamaño, then inicio and the first page
    faseSolucion = 2;
}

void SolucionEtapa::inicio() {
    Colores();
    Pantalla::inicio();
    ocultarAviso();
    ecuaciones = textoEcuaciones(d_.etapa, saltoLinea, lineaVacia, sangria);
}

void SolucionEtapa::primeraPagina() {
    ETAPA1();
    NVGraf();
    VerTbl();
    blanquearTabla();
    iniciarParpadeo();
    colorearCaja();
    lblExp1->show();
    ponerAspecto(paneles.front(), Aspecto::Pregunta);
    lblMsg->show();
    lblMsg->ponerTexto(ecuaciones);
    tituloBusqueda = d_.tituloBusqueda + saltoLinea;
    notaPanel = d_.notaPanel;
    notaBusqueda = d_.notaBusqueda;
    lblExp1->ponerTexto(tituloBusqueda + notaPanel);
    lblExp2->ponerTexto(notaBusqueda);
    // A flag left by the automatic optimum does not outlive the reset, so rows
    // filled after it are not wiped by the next graph pick.
    refrescarTabla = 0;
}

void SolucionEtapa::ETAPA1() {
    if (busqueda_)
        busqueda_->ETAPA1();
    else
        Graf();  // stage 3 only draws its stored graph
}

// ---- Toolbar -----------------------------------------------------------------------

void SolucionEtapa::adelante() {
    switch (faseSolucion) {
    case 2:
        xi1();
        faseSolucion = 3;
        break;
    case 3:
        if (!plataforma::dialogos().preguntar(
                d_.primeraLineaAdelante + saltoLinea + QStringLiteral("Si deseas seguir en esta Etapa elige NO"),
                salidas::titulo))
            return;
        mostrarPantalla(d_.siguiente);
        reinicio();
        ocultarPantalla();
        break;
    default:
        break;
    }
}

void SolucionEtapa::atras() {
    if (faseSolucion == 1) {
        faseSolucion = 2;
        mostrarPantalla(d_.anterior);
        ocultarPantalla();
        return;
    }
    reinicio();
    faseSolucion = 1;
}

void SolucionEtapa::salida() {
    preguntarSalida(salidas::problema1, {pasoReinicio(), pasoMostrar(QStringLiteral("FrmPrinc")), pasoOcultar()});
}

void SolucionEtapa::mouseMoveEvent(QMouseEvent* e) {
    // Over the background only (labels take their own moves): once the mouse
    // leaves a graph point the title bar gets the screen's title back.
    if (estadoMarca == 5) {
        lblTit.at(0)->ponerColorTexto(paletaFondo[20]);
        lblTit.at(0)->ponerTexto(d_.tituloFondo);
    }
    e->accept();
}

// ---- Animation ------------------------------------------------------------------------

void SolucionEtapa::tick3() {
    if (estadoAviso != 1)
        return;
    ocultarAviso();
    lblExp2->show();
    estadoAviso = 0;
}

// The stream under study flashes: the input concentration while the table is
// shown, the output concentration while the graph is. tmrColor2 turns the label
// white on navy, the next tmrColor tick back to navy on white.
void SolucionEtapa::tickColor2() {
    for (int i : {d_.solvente, d_.entrada, d_.salida, d_.extracto}) {
        Etiqueta* e = lblFig1.at(i);
        if (!e->negrita())
            e->ponerNegrita(true);
    }
    if (resalteEntrada == 1) {
        colorearPar(d_.entrada, 5);
        colorearPar(d_.salida, 20);
        resalteEntrada = 2;
    }
    if (resalteSalida == 1) {
        colorearPar(d_.salida, 5);
        colorearPar(d_.entrada, 20);
        resalteSalida = 2;
    }
}

void SolucionEtapa::tickColor() {
    auto invertido = [this](int i) {
        lblFig1.at(i)->ponerColorFondo(paletaTexto[5]);
        lblFig1.at(i)->ponerColorTexto(paletaFondo[5]);
    };
    if (resalteEntrada == 2) {
        invertido(d_.entrada);
        colorearPar(d_.salida, 20);
        resalteEntrada = 1;
    }
    if (resalteSalida == 2) {
        invertido(d_.salida);
        colorearPar(d_.entrada, 20);
        resalteSalida = 1;
    }
}

// ---- Factories -----------------------------------------------------------------------

Pantalla* crearFrmEt1B() { return new SolucionEtapa(1); }
Pantalla* crearFrmEt2B() { return new SolucionEtapa(2); }
Pantalla* crearFrmEt3B() { return new SolucionEtapa(3); }
