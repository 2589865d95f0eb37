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

void registrarSustitutos(RegistroPantallas& registro) {
    for (int etapa = 1; etapa <= 3; ++etapa)
        registro.registrar(nombreEtapa(etapa), [etapa] { return new SustitutoEtapa(etapa); });
}
