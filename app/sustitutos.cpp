#include "sustitutos.h"

#include "registro_pantallas.h"

namespace {

QString nombreEtapa(int etapa) { return QStringLiteral("frmEtapa%1").arg(etapa); }
QString nombreSolucion(int etapa) { return QStringLiteral("frmEt%1B").arg(etapa); }

DisenoPantalla disenoEtapa() {
    DisenoPantalla d;
    d.escalarPrimero = false;
    d.sangria = 3;
    d.encabezadoCorrecto = encabezados::etapaAviso;
    d.puntoPregunta = QPointF(3800, 3400);
    return d;
}

}  // namespace

SustitutoEtapa::SustitutoEtapa(int etapa)
    : Pantalla(nombreEtapa(etapa), disenoEtapa()), etapa_(etapa) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0"));
    crearMarcas(marcas::Etapa);
    crearAviso(etapa == 1 ? avisos::Etapa1 : avisos::Etapa23);

    lblPagina_ = new Etiqueta(this, QStringLiteral("lblPagina"));
    lblPagina_->colocar(600, 1200, 6000, 600);
    lblPagina_->fuente(14, true);

    lblExp = new Etiqueta(this, QStringLiteral("lblExp"));
    lblExp->colocar(600, 4200, 7800, 1800);
    lblExp->fuente(12, true);
    shpMca = new Figura(this, QStringLiteral("shpMca"));
    shpMca->colocar(540, 4140, 7920, 1920);
    shpMca->ponerBorde(3, Qt::black);
    agregarPanel(lblExp, shpMca);

    // The three stage boxes of the flow sheet; this screen's own one blinks.
    const int numeros[3] = {0, 5, 9};  // lblFig1(0) "3", lblFig1(5) "2", lblFig1(9) "1"
    for (int i = 0; i < 3; ++i) {
        auto* caja = new Etiqueta(this, QStringLiteral("lblFig1(%1)").arg(numeros[i]),
                                  QString::number(3 - i));
        caja->colocar(2400 + 1200 * i, 1900, 495, 495);
        caja->fuente(20.25, true);
        caja->ponerAlineacion(Qt::AlignHCenter);
        caja->ponerBorde(true);
        if (3 - i == etapa)
            cajaEtapa = caja;
    }

    for (int k = 0; k <= 7; ++k)
        paginas[k] = [this, k] { Pag1A(k); };

    crearTemporizador(QStringLiteral("tmrTrue"), etapa == 1 ? 1500 : 500, [this] {
        tareaMarcas();
        tareaParpadeoEncender();
    });
    crearTemporizador(QStringLiteral("tmr3"), 2000, [this] { tareaAviso1(); });
    crearTemporizador(QStringLiteral("timerPag"), 30000, [this] { tareaAviso2(); });
    crearTemporizador(QStringLiteral("tmrTimer"), 1500, [this] { tareaAspectos(); });
    crearTemporizador(QStringLiteral("tmrEts"), 500, [this] { tareaParpadeoApagar(); });
}

void SustitutoEtapa::inicio() {
    Colores();
    Pantalla::inicio();
    ocultarMarcas();
    ocultarAviso();
    ponerAspecto({lblExp, shpMca}, Aspecto::Ninguno);
    lblExp->ponerTexto(QString());
}

void SustitutoEtapa::primeraPagina() {
    lblPagina_->ponerTexto(QStringLiteral("Etapa %1").arg(etapa_));
    pagina = 0;
}

void SustitutoEtapa::Pag1A(int k) {
    if (k == 7) {
        // The last page hands over and keeps its page for a return by Back.
        mostrarPantalla(nombreSolucion(etapa_));
        ocultarPantalla();
        return;
    }
    lblPagina_->ponerTexto(QStringLiteral("Etapa %1 (%2)").arg(etapa_).arg(k));
    pagina = k + 1;
}

void SustitutoEtapa::atras() {
    ocultarAviso();
    if (pagina == 0) {
        if (etapa_ == 1) {
            mostrarPantalla(QStringLiteral("frmDfPb1"));
        } else {
            mostrarPantalla(nombreSolucion(etapa_ - 1));
            reinicio();
        }
        ocultarPantalla();
    } else if (pagina == 1) {
        reinicio();
    } else if (pagina <= 4) {
        Pag1A(0);
    } else {
        Pag1A(3);
    }
}

void SustitutoEtapa::salida() {
    preguntarSalida(salidas::problema1,
                    {pasoMostrar(QStringLiteral("FrmPrinc")), pasoReinicio(), pasoOcultar()});
}

namespace {

struct DatosAlternativas {
    const char* nombre;
    const char* titulo;
    const char* llamador;
    double anchoSalida;
    QRectF marco;
    const char* aviso;
    double izquierdaAviso;
    bool avisoFijo;  // the hint keeps its design place and font on every display
};

const DatosAlternativas datosAlternativas[4] = {
    {"frmResGlo", "ZANVEL 1.0 (Alternativas de Solución para Ejemplo 1)", "FrmOpt", 2925,
     {-120, -120, 11985, 550}, "lbltxt(26)", 720, true},
    {"frmRes_1", "ZANVEL 1.0 (Alternativas de Solución para la Etapa 1 del Ejemplo 1)", "frmEtapa1",
     3285, {-120, -120, 11385, 550}, "lbltxt(25)", 840, false},
    {"frmRes_2", "ZANVEL 1.0 (Alternativas de Solución para la Etapa 2 del Ejemplo 1)", "frmEtapa2",
     2805, {0, -120, 11505, 550}, "lbltxt(25)", 600, false},
    {"frmRes_3", "ZANVEL 1.0 (Alternativas de Solución para la Etapa 3 del Ejemplo 1)", "frmEtapa3",
     3165, {-120, -120, 11985, 550}, "lbltxt(26)", 840, true},
};

DisenoPantalla disenoAlternativas(const DatosAlternativas& d) {
    DisenoPantalla p;
    p.barra = barras::soloSalida(d.anchoSalida, d.marco);
    p.prueba = std::nullopt;
    p.escalarPrimero = false;
    p.sangria = 3;
    return p;
}

}  // namespace

SustitutoAlternativas::SustitutoAlternativas(int etapa)
    : Pantalla(QString::fromUtf8(datosAlternativas[etapa].nombre),
               disenoAlternativas(datosAlternativas[etapa])),
      llamador_(QString::fromUtf8(datosAlternativas[etapa].llamador)) {
    const DatosAlternativas& d = datosAlternativas[etapa];
    setWindowTitle(QString::fromUtf8(d.titulo));
    ponerColorFondo(Qt::white);
    auto* aviso = new Etiqueta(this, QString::fromUtf8(d.aviso),
                               QStringLiteral("Para salir dar click en el botón"));
    aviso->colocar(d.izquierdaAviso, 480, 3015, 255);
    aviso->fuente(12);
    aviso->ponerAlineacion(Qt::AlignHCenter);
    aviso->ponerColorTexto(QColor(192, 0, 0));
    aviso->ponerColorFondo(Qt::white);
    aviso->ponerOpaca(true);
    if (d.avisoFijo)
        aviso->ponerEscala(Escala::NoEscalar);
}

void SustitutoAlternativas::inicio() {
    Colores();
    Pantalla::inicio();
}

void SustitutoAlternativas::salida() {
    // No question: the caller comes back maximised and this window hides.
    hacerVisiblePantalla(llamador_);
    maximizarPantalla(llamador_);
    ocultarPantalla();
}

void registrarSustitutos(RegistroPantallas& registro) {
    for (int etapa = 1; etapa <= 3; ++etapa)
        registro.registrar(nombreEtapa(etapa), [etapa] { return new SustitutoEtapa(etapa); });
    for (int i = 0; i < 4; ++i)
        registro.registrar(QString::fromUtf8(datosAlternativas[i].nombre),
                           [i] { return new SustitutoAlternativas(i); });
}
