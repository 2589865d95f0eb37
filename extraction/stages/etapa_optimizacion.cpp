#include "etapa_optimizacion.h"

#include "botones.h"
#include "etiqueta.h"
#include "formato.h"
#include "glifos.h"
#include "plataforma.h"
#include "temporizador.h"
#include "trazos.h"

using etapas::datosEtapa;

namespace {

// The screen colour behind the diagram, the relation panel and the
// explanation panel, and the window background behind the large message.
const QColor colorPantalla(255, 255, 255);
const QColor colorVentana(255, 255, 255);
const QColor grisBoton(192, 192, 192);

struct EtiquetaDiagrama {
    const char* texto;
    double izquierda, arriba, ancho, alto;
    double puntos;
    bool negrita;
    bool caja;  // a stage box: blue numeral in a single border
};

// lblFig1(0) .. lblFig1(13): the three stage boxes and the labels of their streams.
const EtiquetaDiagrama diagrama[14] = {
    {"3", 615, 1350, 495, 495, 20.25, true, true},
    {"W(3)", 615, 600, 495, 255, 9, false, false},
    {"x(F)=.2", 0, 1710, 555, 255, 9, true, false},
    {"x(3)", 1095, 1230, 450, 255, 9, false, false},
    {"y(3)", 900, 1950, 450, 255, 9, false, false},
    {"2", 1575, 1350, 495, 495, 20.25, true, true},
    {"W(2)", 1575, 600, 495, 255, 9, false, false},
    {"x(2)", 2085, 1200, 450, 255, 9, false, false},
    {"y(2)", 1875, 1950, 450, 255, 9, false, false},
    {"1", 2535, 1350, 495, 495, 20.25, true, true},
    {"W(1)", 2535, 600, 495, 255, 9, false, false},
    {"x(1)", 3045, 1200, 450, 255, 9, false, false},
    {"y(1)", 2820, 1950, 450, 255, 9, false, false},
    {"Q", 0, 1230, 555, 255, 9, true, false},
};

// lnFig1(0) .. lnFig1(29): ten arrows of a shaft and two head strokes, (X1, Y1, X2, Y2).
const double trazos[30][4] = {
    {510, 1485, 610, 1585},   {120, 1590, 620, 1590},   {510, 1690, 610, 1590},
    {750, 1245, 850, 1345},   {855, 855, 855, 1355},    {955, 1245, 855, 1345},
    {840, 1830, 840, 2330},   {735, 2235, 835, 2335},   {940, 2235, 840, 2335},
    {1095, 1575, 1595, 1575}, {1500, 1470, 1600, 1570}, {1500, 1675, 1600, 1575},
    {1815, 855, 1815, 1355},  {1710, 1245, 1810, 1345}, {1915, 1245, 1815, 1345},
    {1800, 1830, 1800, 2330}, {1695, 2235, 1795, 2335}, {1900, 2235, 1800, 2335},
    {2055, 1575, 2555, 1575}, {2460, 1470, 2560, 1570}, {2460, 1675, 2560, 1575},
    {2775, 855, 2775, 1355},  {2670, 1245, 2770, 1345}, {2875, 1245, 2775, 1345},
    {2760, 1830, 2760, 2330}, {2655, 2235, 2755, 2335}, {2860, 2235, 2760, 2335},
    {3015, 1575, 3515, 1575}, {3420, 1470, 3520, 1570}, {3420, 1660, 3520, 1560},
};

QString nombreDe(const char* arreglo, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(arreglo)).arg(i);
}

const QString textoSalir = QStringLiteral("¿Desea salir del Problema No. 1?");
const QString errorPrimero = QStringLiteral("ERROR: Lo siento.Vuelve a intentarlo");
const QString errorSegundo = QStringLiteral("ERROR");
const QString notaAdelante =
    QStringLiteral("NOTA: Hacer click en [Adelante], o click derecho sobre la pantalla.");

}  // namespace

EtapaOptimizacion::EtapaOptimizacion(int etapa)
    : Ventana(datosEtapa(etapa).nombre), d_(datosEtapa(etapa)) {
    setWindowTitle(d_.titulo);
    ponerColorFondo(colorPantalla);
    opcionesEscala.puntoPregunta = QPointF(3800, 3400);
    crearControles();

    // All five tick from the moment the screen exists, shown or not.
    new Temporizador(this, QStringLiteral("tmrEts"), 500, [this] { tickEts(); });
    new Temporizador(this, QStringLiteral("tmr3"), 2000, [this] { tick3(); });
    new Temporizador(this, QStringLiteral("tmrTrue"), d_.intervaloTrue, [this] { tickTrue(); });
    new Temporizador(this, QStringLiteral("tmrTimer"), 1500, [this] { tickTimer(); });
    new Temporizador(this, QStringLiteral("timerPag"), 30000, [this] { tickPag(); });
}

void EtapaOptimizacion::crearControles() {
    // Created from the bottom up: the right-button label lies under everything,
    // the toolbar frame over the labels it covers, buttons and options on top.
    lblPrueba_ = new Etiqueta(this, QStringLiteral("lblPrueba"));
    lblPrueba_->colocar(0, 0, 15000, 12000);
    lblPrueba_->ponerEscala(Escala::NoEscalar);
    connect(lblPrueba_, &Etiqueta::presion, this, [this](Qt::MouseButton b, QPointF) {
        if (b == Qt::RightButton)
            adelante();
    });

    crearDiagrama();

    for (std::size_t i = 0; i < d_.relaciones.size(); ++i) {
        const auto& r = d_.relaciones[i];
        auto* l = new Etiqueta(this, nombreDe("lblRel", int(i)));
        l->colocar(r.caja.izquierda, r.caja.arriba, r.caja.ancho, r.caja.alto);
        l->fuente(r.puntos, r.negrita);
        l->ponerColorTexto(r.color);
        l->ponerColorFondo(colorPantalla);
        l->ponerOpaca(!r.transparente);
        lblRel_.push_back(l);
    }

    shpMca_ = new Figura(this, QStringLiteral("shpMca"));
    shpMca_->colocar(3600, 840, 5800, 1750);
    shpMca_->ponerBorde(3, QColor(255, 0, 0));
    shpMca_->hide();

    lblExp_ = new Etiqueta(this, QStringLiteral("lblExp"));
    lblExp_->colocar(3700, 940, 5600, 1550);
    lblExp_->fuente(9);
    lblExp_->ponerBorde(true);
    lblExp_->ponerColorFondo(colorPantalla);
    lblExp_->ponerOpaca(true);

    lblMsg_ = new Etiqueta(this, QStringLiteral("lblMsg"));
    lblMsg_->colocar(d_.mensaje.izquierda, d_.mensaje.arriba, d_.mensaje.ancho, d_.mensaje.alto);
    lblMsg_->fuente(d_.puntosMensaje, false, true);
    lblMsg_->ponerAlineacion(Qt::AlignHCenter);
    lblMsg_->ponerColorTexto(QColor(128, 0, 128));
    lblMsg_->ponerColorFondo(colorVentana);
    lblMsg_->ponerOpaca(true);

    lblEtapa_ = new Etiqueta(this, QStringLiteral("lblEtapa"));
    lblEtapa_->colocar(5160, 575, 2700, 255);
    lblEtapa_->fuente(9.75, true);
    lblEtapa_->ponerBorde(true);
    lblEtapa_->ponerAlineacion(Qt::AlignHCenter);
    lblEtapa_->ponerColorTexto(QColor(192, 255, 255));
    lblEtapa_->ponerColorFondo(QColor(128, 0, 128));
    lblEtapa_->ponerOpaca(true);

    lblExc_ = new Etiqueta(this, QStringLiteral("lblExc"));
    lblExc_->colocar(3720, 2640, 4635, d_.altoAviso);
    lblExc_->fuente(9, true);
    lblExc_->ponerAlineacion(Qt::AlignHCenter);
    lblExc_->ponerColorTexto(QColor(255, 0, 0));
    lblExc_->ponerColorFondo(QColor(255, 255, 0));
    lblExc_->ponerOpaca(true);

    const auto marca = [this](const char* nombre, const QString& glifo, QColor texto, QColor fondo) {
        auto* l = new Etiqueta(this, QLatin1String(nombre), glifo);
        l->colocar(8400, 2650, 900, 900);
        l->fuente(48, true, false, glifos::familia);
        l->ponerAlineacion(Qt::AlignRight);
        l->ponerColorTexto(texto);
        l->ponerColorFondo(fondo);
        l->ponerOpaca(true);
        l->hide();
        return l;
    };
    lblTrue_ = marca("lblTrue", glifos::tick, QColor(255, 255, 255), QColor(0, 0, 192));
    lblFalse_ = marca("lblFalse", glifos::cruz, QColor(255, 255, 0), QColor(255, 0, 0));
    lblTrue_->setAccessibleName(QStringLiteral("Correcto"));
    lblFalse_->setAccessibleName(QStringLiteral("Incorrecto"));

    frmHerr_ = new Marco(this, QStringLiteral("frmHerr"));
    frmHerr_->colocar(0, -120, 9700, 550);
    frmHerr_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frmHerr_->ponerOpaco(true);

    for (int k = 1; k <= 5; ++k) {
        auto* o = new Opcion(this, nombreDe("optFun", k), d_.opcionesFun[k - 1]);
        o->colocar(d_.izquierdaFun, d_.arribaFun + 360 * (k - 1), d_.anchosFun[k - 1], 495);
        o->fuente(9.75);
        o->ponerOpaca(true);
        o->hide();
        optFun_.push_back(o);
    }
    for (int k = 1; k <= 4; ++k) {
        auto* o = new Opcion(this, nombreDe("optLim", k), d_.opcionesLim[k - 1]);
        o->colocar(d_.izquierdaLim, d_.arribaLim + 360 * (k - 1), d_.anchosLim[k - 1], 495);
        o->fuente(11.25, true);
        o->ponerOpaca(true);
        o->hide();
        optLim_.push_back(o);
    }

    const auto boton = [this](const char* nombre, double izq, double ancho, const char* imagen,
                              const QString& accesible) {
        auto* b = new BotonImagen(this, QLatin1String(nombre), {}, QLatin1String(imagen));
        b->colocar(izq, 0, ancho, 375);
        b->ponerColorFondo(grisBoton);
        b->setAccessibleName(accesible);
        return b;
    };
    cmdatr_ = boton("cmdatr", 0, 555, ":/imagenes/atras.svg", QStringLiteral("Atrás"));
    cmdExit_ = boton("cmdExit", 555, 760, ":/imagenes/salida.svg", QStringLiteral("Salir"));
    cmdAdel_ = boton("cmdAdel", 1305, 555, ":/imagenes/adelante.svg", QStringLiteral("Adelante"));
    connect(cmdatr_, &QToolButton::clicked, this, [this] { atras(); });
    connect(cmdExit_, &QToolButton::clicked, this, [this] { salir(); });
    connect(cmdAdel_, &QToolButton::clicked, this, [this] { adelante(); });
}

void EtapaOptimizacion::crearDiagrama() {
    const double subida = d_.subidaDiagrama;
    for (int i = 0; i < 14; ++i) {
        const auto& e = diagrama[i];
        auto* l = new Etiqueta(this, nombreDe("lblFig1", i), QString::fromUtf8(e.texto));
        l->colocar(e.izquierda, e.arriba - subida, e.ancho, e.alto);
        l->fuente(e.puntos, e.negrita);
        l->ponerAlineacion(Qt::AlignHCenter);
        l->ponerColorTexto(e.caja ? QColor(0, 0, 255) : QColor(0, 0, 128));
        l->ponerColorFondo(colorPantalla);
        l->ponerOpaca(true);
        l->ponerBorde(e.caja);
        lblFig1_[i] = l;
    }
    for (int i = 0; i < 30; ++i) {
        const auto* t = trazos[i];
        auto* l = new Linea(this, nombreDe("lnFig1", i), t[0], t[1] - subida, t[2], t[3] - subida);
        l->ponerColor(QColor(128, 0, 128));
        lnFig1_[i] = l;
    }
}

// ---------------------------------------------------------------- life cycle

void EtapaOptimizacion::cargar() {
    inicio();
    tamaño();
    pagina_ = 0;
    plataforma::registro().ocultar(QStringLiteral("frmDfPb1"));
    lblEtapa_->hide();
    lblEtapa_->ponerTexto(d_.encabezado);
    lblExp_->show();
    lblExp_->ponerBorde(true);
    shpMca_->show();
    if (d_.notaAlCargar)
        lblExp_->ponerTexto(QStringLiteral("Se Aplica el Principio de Optimización de Bellman.") +
                            piezas_.lineaVacia + notaAdelante);
    if (d_.mensajeAlCargar) {
        lblMsg_->show();
        lblMsg_->ponerTexto(piezas_.saltoLinea + textoPrincipio_);
    }
    estadoMarca_ = 7;
}

void EtapaOptimizacion::reinicio() {
    inicio();
    pagina_ = 0;
    plataforma::registro().ocultar(QStringLiteral("frmDfPb1"));
    lblEtapa_->show();
    lblEtapa_->ponerTexto(d_.encabezado);
    lblExp_->show();
    lblExp_->ponerBorde(true);
    shpMca_->show();
    if (d_.reinicioAdelante) {
        adelante();
    } else {
        lblExp_->ponerTexto(QStringLiteral("Se Aplica el Principio de Optimización de Bellman. ") +
                            piezas_.lineaVacia + notaAdelante);
        lblMsg_->show();
        lblMsg_->ponerTexto(piezas_.saltoLinea + textoPrincipio_);
    }
    colorearCaja();
}

void EtapaOptimizacion::inicio() {
    Colores(paletaFondo_, paletaTexto_);

    piezas_.saltoLinea = QStringLiteral("\r\n");
    piezas_.sangria = QStringLiteral("   ");
    piezas_.lineaVacia = piezas_.saltoLinea + QStringLiteral(" ") + piezas_.saltoLinea;
    encabezadoCorrecto_ = QStringLiteral("* ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** *");
    encabezadoRespuesta_ = QStringLiteral(
        "* ** ** ** ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** ** ** ** *");
    textoPrincipio_ = d_.principio(piezas_);
    resumenEtapa_ = d_.resumen(piezas_);
    planBusqueda_ = d_.planInicio + QStringLiteral("a 0.2 en intervalos de 0.01.") +
                    piezas_.saltoLinea +
                    QStringLiteral("Posteriormente se analizan los resultados y se selecciona aquel ") +
                    d_.planFin;

    cmdAdel_->show();
    cmdatr_->show();
    cmdExit_->show();
    frmHerr_->show();

    lblEtapa_->show();
    lblExp_->show();
    lblExc_->hide();
    lblTrue_->hide();
    lblFalse_->hide();
    shpMca_->hide();
    lblMsg_->hide();

    for (Opcion* o : optFun_) {
        o->hide();
        o->ponerColorFondo(paletaFondo_[19]);
        o->ponerColorTexto(paletaTexto_[19]);
    }
    for (Opcion* o : optLim_) {
        o->hide();
        o->ponerColorFondo(paletaFondo_[19]);
        o->ponerColorTexto(paletaFondo_[10]);
    }
    for (Linea* l : lnFig1_)
        l->show();

    const QString rel[8] = {
        QStringLiteral("Parámetros") + piezas_.saltoLinea + QStringLiteral("  L = 0.05"),
        QStringLiteral("Balances de Materia"),
        QStringLiteral("Total:     Q(entra)=Qsale=Q"),
        QStringLiteral("Soluto:    Qx(i+1) = Qx(i)+W(i)y(i)"),
        QStringLiteral("Relación de Equilibrio:") + piezas_.saltoLinea +
            QStringLiteral("         y(i)=606.8x(i)^4+199.3x(i)^3+") + piezas_.saltoLinea +
            QStringLiteral("              10.2x(i)^2+2.1x(i)-.002"),
        QStringLiteral("Variables:") + piezas_.saltoLinea + QStringLiteral("Q = 1,000lb/h") +
            piezas_.saltoLinea + QStringLiteral("W(i)    x(i+1)") + piezas_.saltoLinea +
            QStringLiteral("x(i)     y(i)"),
        QStringLiteral("Solvente:  W(i,entra)=W(i,sale)"),
        QStringLiteral("Función Objetivo Global:") + piezas_.saltoLinea +
            QStringLiteral("    max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]}"),
    };
    for (int k = 0; k < 8; ++k) {
        lblRel_[k]->show();
        lblRel_[k]->ponerTexto(rel[k]);
    }
    if (d_.relacion8)
        lblRel_[8]->ponerTexto(d_.relacion8(piezas_));
}

// ------------------------------------------------------------------ toolbar

void EtapaOptimizacion::adelante() {
    int16_t& p = pagina_;
    switch (p) {
    case 0: Pag1A_0(p); break;
    case 1: Pag1A_1(p); break;
    case 2: Pag1A_2(p); break;
    case 3: Pag1A_3(p); break;
    case 4: Pag1A_4(p); break;
    case 5: Pag1A_5(p); break;
    case 6: Pag1A_6(p); break;
    case 7: Pag1A_7(p); break;
    default: break;
    }
}

void EtapaOptimizacion::atras() {
    lblExc_->hide();
    auto& registro = plataforma::registro();
    switch (pagina_) {
    case 0:
        registro.hacerVisible(d_.anterior);
        if (d_.etapa != 1)
            reinicio();
        registro.ocultar(d_.nombre);
        break;
    case 1: reinicio(); break;
    case 2:
    case 3:
    case 4: Pag1A_0(pagina_); break;
    default: Pag1A_3(pagina_); break;
    }
}

void EtapaOptimizacion::salir() {
    if (!plataforma::dialogos().preguntar(textoSalir, QStringLiteral("SALIR")))
        return;
    plataforma::registro().hacerVisible(QStringLiteral("FrmPrinc"));
    reinicio();
    plataforma::registro().ocultar(d_.nombre);
}

bool EtapaOptimizacion::alCerrarPorTitulo() {
    // Closing the window counts as its Exit; the screen itself is never closed.
    salir();
    return false;
}

void EtapaOptimizacion::correccion() {
    pagina_ = 3;
    plataforma::registro().hacerVisible(d_.alternativas);
    plataforma::registro().minimizar(d_.nombre);
}

void EtapaOptimizacion::Pag1A_7(int16_t&) {
    plataforma::registro().mostrar(d_.solucion);
    plataforma::registro().hacerVisible(d_.solucion);
    plataforma::registro().ocultar(d_.nombre);
}

// --------------------------------------------------------- the stage diagram

Etiqueta* EtapaOptimizacion::cajaEtapa() const { return lblFig1_[d_.caja]; }

void EtapaOptimizacion::colorearCaja() {
    cajaEtapa()->ponerColorFondo(paletaFondo_[4]);
    cajaEtapa()->ponerColorTexto(paletaFondo_[17]);
}

void EtapaOptimizacion::resaltarEtapa() {
    colorearCaja();
    for (const auto& r : d_.resalte) {
        lblFig1_[r.etiqueta]->ponerColorFondo(paletaFondo_[r.par]);
        lblFig1_[r.etiqueta]->ponerColorTexto(paletaTexto_[r.par]);
    }
}

// ------------------------------------------------------------------ feedback

void EtapaOptimizacion::mostrarAviso(const QString& texto, int estado) {
    lblExc_->show();
    lblExc_->ponerTexto(texto);
    estadoAviso_ = estado;
}

void EtapaOptimizacion::mostrarTick() {
    lblTrue_->show();
    estadoMarca_ = 1;
}

void EtapaOptimizacion::mostrarCruz() {
    lblFalse_->show();
    estadoMarca_ = 2;
}

void EtapaOptimizacion::aplicarAspecto() {
    const bool marco = !shpMca_->isHidden();
    const bool borde = lblExp_->borde();
    if (!marco && borde) {
        lblExp_->ponerColorTexto(paletaFondo_[15]);
        lblExp_->ponerCursiva(true);
    } else if (marco && !borde) {
        lblExp_->ponerCursiva(false);
        shpMca_->ponerColorBorde(paletaFondo_[16]);
        lblExp_->ponerColorTexto(paletaFondo_[11]);
    } else if (marco && borde) {
        lblExp_->ponerCursiva(false);
        shpMca_->ponerColorBorde(paletaFondo_[13]);
        lblExp_->ponerColorTexto(paletaFondo_[14]);
    }
}

// -------------------------------------------------------------------- timers

bool EtapaOptimizacion::enVista() const {
    return isVisible() && !(windowState() & Qt::WindowMinimized);
}

void EtapaOptimizacion::tickTimer() {
    if (estadoMarca_ != 7) {
        aplicarAspecto();
        return;
    }
    // The stage-order question waits until its own screen is the one in view.
    if (!enVista())
        return;
    estadoMarca_ = 0;
    preguntarOrden();
}

void EtapaOptimizacion::preguntarOrden() {
    const auto preguntar = [this] {
        respuestaEscrita_ = plataforma::dialogos().entrada(
            d_.preguntaOrden, QStringLiteral("Pregunta"),
            escalado() ? escalado()->posicionPregunta : std::nullopt);
        const auto n = leerNumero(respuestaEscrita_);
        return n && *n == d_.etapa;
    };
    // On frmEtapa2 a settled question moves on to the objective-function
    // question, but only from the page on which it was due; the notice and the
    // mark it has just shown stay on view over that page until their timers.
    const auto seguir = [this] {
        if (!d_.adelanteTrasOrden || pagina_ != 0)
            return;
        const QString aviso = lblExc_->texto();
        const bool conAviso = lblExc_->isVisibleTo(this);
        adelante();
        if (conAviso && estadoAviso_ != 0) {
            lblExc_->ponerTexto(aviso);
            lblExc_->show();
        }
        if (estadoMarca_ == 1)
            lblTrue_->show();
        else if (estadoMarca_ == 2)
            lblFalse_->show();
    };

    const QString correcto = piezas_.saltoLinea + encabezadoCorrecto_;
    if (preguntar()) {
        mostrarAviso(correcto, 1);
        mostrarTick();
        resaltarEtapa();
        seguir();
        estadoParpadeo_ = 1;
        return;
    }
    mostrarAviso(piezas_.saltoLinea + QStringLiteral("ERROR, Vuelve a intentarlo."), 1);
    mostrarCruz();
    plataforma::dialogos().beep();
    if (preguntar()) {
        mostrarAviso(correcto, 1);
        mostrarTick();
        resaltarEtapa();
    } else {
        lblExc_->show();
        estadoAviso_ = 2;
        estadoParpadeo_ = 1;
        if (d_.resalteTrasDosErrores)
            resaltarEtapa();
        lblExc_->ponerTexto(d_.respuestaOrden);
        mostrarCruz();
        plataforma::dialogos().beep();
    }
    seguir();
}

void EtapaOptimizacion::tickTrue() {
    if (estadoMarca_ == 1) {
        lblTrue_->hide();
        estadoMarca_ = 0;
    }
    if (estadoMarca_ == 2) {
        lblFalse_->hide();
        estadoMarca_ = 0;
    }
    if (estadoParpadeo_ == 2) {
        cajaEtapa()->ponerBorde(true);
        estadoParpadeo_ = 1;
    }
}

void EtapaOptimizacion::tickEts() {
    if (estadoParpadeo_ == 1) {
        cajaEtapa()->ponerBorde(false);
        estadoParpadeo_ = 2;
    }
}

void EtapaOptimizacion::tick3() {
    if (estadoAviso_ == 1) {
        lblExc_->hide();
        estadoAviso_ = 0;
    }
}

void EtapaOptimizacion::tickPag() {
    if (estadoAviso_ == 2) {
        lblExc_->hide();
        estadoAviso_ = 0;
    }
}

// ---------------------------------------------- objective-function question

int EtapaOptimizacion::elegida(const std::vector<Opcion*>& opciones) const {
    for (std::size_t k = 0; k < opciones.size(); ++k)
        if (opciones[k]->isChecked())
            return int(k) + 1;
    return 0;
}

void EtapaOptimizacion::Pag1A_0(int16_t& pagina) {
    inicio();
    colorearCaja();
    for (Opcion* o : optFun_) {
        o->show();
        o->desmarcar();
    }
    lblExp_->show();
    lblExp_->ponerBorde(true);
    shpMca_->hide();
    lblExp_->ponerTexto(d_.preguntaFuncion + piezas_.lineaVacia +
                        QStringLiteral("NOTA: Para continuar hacer click en [Adelante], o click "
                                       "derecho sobre la pantalla."));
    pagina = 1;
}

void EtapaOptimizacion::Pag1A_1(int16_t& pagina) { juzgarFuncion(pagina, false); }
void EtapaOptimizacion::Pag1A_2(int16_t& pagina) { juzgarFuncion(pagina, true); }

void EtapaOptimizacion::juzgarFuncion(int16_t& pagina, bool segundo) {
    Opcion* correcta = optFun_[d_.funCorrecta - 1];
    const bool bien = elegida(optFun_) == d_.funCorrecta;
    if (bien) {
        mostrarAviso(piezas_.saltoLinea + encabezadoCorrecto_, estadoAviso_);
        mostrarTick();
        lblExp_->show();
        shpMca_->show();
        lblExp_->ponerTexto(
            encabezadoRespuesta_ + piezas_.saltoLinea +
            QStringLiteral("Debido al objetivo global de este problema, para la Etapa 1 se debe "
                           "buscar la máxima ganancia, recordando que:") +
            piezas_.saltoLinea +
            QStringLiteral("{Ganancia = (Valor del Producto) - (Costos de Producción)}") +
            (segundo ? piezas_.saltoLinea : piezas_.lineaVacia) +
            QStringLiteral("NOTA: Para continuar hacer click en [Adelante], o click derecho sobre "
                           "la pantalla para continuar."));
    } else {
        mostrarAviso(QString(), 1);
        mostrarCruz();
        plataforma::dialogos().beep();
        plataforma::dialogos().beep();
        lblExc_->ponerTexto(piezas_.saltoLinea + (segundo ? errorSegundo : errorPrimero));
    }
    for (Opcion* o : optFun_) {
        o->ponerColorFondo(paletaFondo_[20]);
        o->ponerColorTexto(paletaTexto_[20]);
        o->desmarcar();
    }
    if (!bien && !segundo) {
        pagina = 2;
        return;
    }
    correcta->ponerColorFondo(paletaFondo_[13]);
    correcta->ponerColorTexto(paletaTexto_[13]);
    correcta->setChecked(true);
    correccion();
}

// -------------------------------------------------- variable-limits question

void EtapaOptimizacion::Pag1A_3(int16_t& pagina) {
    inicio();
    colorearCaja();
    for (Opcion* o : optLim_) {
        o->show();
        o->desmarcar();
        o->setEnabled(true);
    }
    lblExp_->ponerBorde(true);
    shpMca_->hide();
    lblExp_->ponerTexto(d_.primeraLineaLimites + piezas_.saltoLinea +
                        QStringLiteral("Elige los límites posibles de la variable de acuerdo con "
                                       "los datos dados.") +
                        piezas_.lineaVacia + notaAdelante);
    pagina = 4;
}

void EtapaOptimizacion::Pag1A_4(int16_t& pagina) { juzgarLimites(pagina, false); }
void EtapaOptimizacion::Pag1A_5(int16_t& pagina) { juzgarLimites(pagina, true); }

void EtapaOptimizacion::juzgarLimites(int16_t& pagina, bool segundo) {
    const QString recuerda = QStringLiteral(
        "0.0 es la fracción mínima del componente. Recuerda que la etapa anterior tiene una "
        "mayor concentración que la siguiente.");
    const QString nota = QStringLiteral("NOTA: Hacer click en [Adelante] o click derecho para continuar.");
    const int eleccion = elegida(optLim_);
    const bool bien = eleccion == d_.limCorrecta;
    const bool parcial = eleccion == d_.limParcial;
    QString explicacion;
    if (bien || parcial) {
        mostrarAviso(piezas_.saltoLinea + encabezadoCorrecto_, estadoAviso_);
        mostrarTick();
        lblExp_->show();
        shpMca_->show();
        explicacion =
            encabezadoRespuesta_ + piezas_.saltoLinea +
            (bien ? recuerda
                  : QStringLiteral(
                        "La alimentación es de 0.2 y es el valor máximo de la concentración, y el "
                        "mínimo 0.0. Pero la siguiente opción es mejor, ya que 0.0 es la fracción "
                        "mínima del componente. Y se cumple la restricción: la etapa anterior debe "
                        "tener mayor concentración que la siguiente."));
        if (bien && !segundo && d_.resalteLimites)
            resaltarEtapa();
    } else {
        mostrarAviso(QString(), 1);
        mostrarCruz();
        plataforma::dialogos().beep();
        plataforma::dialogos().beep();
        lblExc_->ponerTexto(piezas_.saltoLinea + (segundo ? errorSegundo : errorPrimero));
        if (!segundo) {
            for (Opcion* o : optLim_)
                o->desmarcar();
            pagina = 5;
            return;
        }
        shpMca_->show();
        lblExp_->ponerBorde(false);
        explicacion = recuerda;
    }
    Opcion* correcta = optLim_[d_.limCorrecta - 1];
    correcta->setChecked(true);  // clears the three others: one option group
    correcta->ponerColorFondo(paletaFondo_[15]);
    correcta->ponerColorTexto(paletaTexto_[15]);
    if (segundo)
        explicacion += piezas_.saltoLinea +
                       QStringLiteral("Los límites para la variable a optimizar son los seleccionados.");
    lblExp_->ponerTexto(explicacion + piezas_.saltoLinea + nota);
    pagina = 6;
}

// ------------------------------------------------------- equation summary

void EtapaOptimizacion::Pag1A_6(int16_t& pagina) {
    inicio();
    colorearCaja();
    lblExc_->show();
    lblExc_->ponerTexto(piezas_.saltoLinea + QStringLiteral("RESUMEN DE ECUACIONES"));
    lblExp_->ponerBorde(false);
    shpMca_->show();
    lblExp_->ponerTexto(planBusqueda_ + piezas_.lineaVacia +
                        QStringLiteral("NOTA:Hacer click en [Adelante] para continuar o click "
                                       "derecho sobre la pantalla."));
    lblMsg_->show();
    lblMsg_->ponerCursiva(false);
    if (const auto* fila = escalado() ? escalado()->fila(lblMsg_) : nullptr; fila && fila->escalada.fuente)
        lblMsg_->ponerPuntos(*fila->escalada.fuente);
    lblMsg_->ponerTexto(resumenEtapa_);
    pagina = 7;
}
