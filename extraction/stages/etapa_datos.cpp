/*
 * Builds the three DatosEtapa records of example 1 and serves them by stage number. etapa1 fills
 * every field except relacion8. etapa2 starts from a copy of etapa1, and etapa3 from a copy of
 * etapa2, so a field that a later stage does not set keeps the earlier stage's value. Texts that
 * contain line breaks are Texto functions that take the screen's Piezas, so the breaks and indents
 * come from the screen, while the fixed phrases between them are stored here.
 */
#include "etapa_datos.h"

namespace etapas {
namespace {

const QColor marino(0, 0, 128), granate(128, 0, 0), rojo(192, 0, 0), azul(0, 0, 255);

// The relation labels 0 to 7 as they stand on the first stage; the others move some of them.
std::vector<Relacion> relacionesEtapa1() {
    // Each entry is box, font points, bold, text colour and transparency, in lblRel order. Stage 1
    // uses the list as it stands, so it has no lblRel(8); lblRel(7), for instance, is 11.25-point
    // bold red and transparent.
    return {
        {{2640, 5520, 1095, 615}, 12, false, marino, false},
        {{120, 2400, 2295, 255}, 12, false, marino, false},
        {{360, 2760, 3015, 375}, 12, false, granate, false},
        {{360, 3720, 3975, 375}, 12, false, granate, false},
        {{360, 4200, 3975, 1095}, 12, false, granate, true},
        {{360, 5280, 1695, 1215}, 12, false, marino, false},
        {{360, 3240, 3255, 255}, 12, false, granate, false},
        {{4320, 3360, 4815, 735}, 11.25, true, rojo, true},
    };
}

// Moves the labels of a later stage: new left and top of lblRel(0), new tops
// of lblRel(1), (2), (3), (5), (6) and (7), the whole of lblRel(4), the font of
// lblRel(7), and lblRel(8).
std::vector<Relacion> relacionesDesplazadas(double izq0, double arr0, std::array<double, 6> tops,
                                            Relacion rel4, double puntos7, Caja caja8) {
    // Starting from stage 1's list keeps every value not named here, such as the colours, widths
    // and heights of labels 1 to 3 and 5 to 7.
    auto r = relacionesEtapa1();
    r[0].caja.izquierda = izq0;
    r[0].caja.arriba = arr0;
    // tops[i] goes to label cuales[i]. For stage 2, {2400, 2700, 3400, 3840, 3050, 3480} puts
    // lblRel(1) at 2400, (2) at 2700, (3) at 3400, (5) at 3840, (6) at 3050 and (7) at 3480.
    // lblRel(4) is left out because rel4 replaces it whole.
    const int cuales[6] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i)
        r[cuales[i]].caja.arriba = tops[i];
    r[4] = rel4;
    r[7].puntos = puntos7;
    // Appended last, so it becomes lblRel(8), 11.25-point bold blue and transparent; the list now
    // has nine entries against stage 1's eight.
    r.push_back({caja8, 11.25, true, azul, true});
    return r;
}

// The Piezas supply the line break and the indent. Each later stage's summary repeats the
// functions of the stages before it.
QString funcionEtapa1(const Piezas& p) {
    return QStringLiteral("Función Objetivo Etapa 1") + p.saltoLinea + p.sangria +
           QStringLiteral("P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L}");
}

QString funcionEtapa2(const Piezas& p) {
    return QStringLiteral("Función Objetivo Etapa 2") + p.saltoLinea + p.sangria +
           QStringLiteral("P2[x(3)]=Max{Q[x(3)-x(2)]-W(2)L+P1[x(2)]}");
}

QString funcionEtapa3(const Piezas& p) {
    return QStringLiteral("Función Objetivo Etapa 3") + p.saltoLinea + p.sangria +
           QStringLiteral("P3[x(F)]=Max{Q[x(F)-x(3)]-W(3)L+P2[x(3)]}");
}

// Shared body of the principle: stage 1 puts a title and a blank line before it, stage 3 uses it
// bare, and stage 2 has no principle text.
const QString cuerpoPrincipio =
    QStringLiteral("Dado un sistema acíclico, éste se optmiza si cada Componente o Unidad ") +
    QStringLiteral("se optimiza a su vez para todo el conjunto de posibles valores de las variables ") +
    QStringLiteral("que provienen de las Etapas anteriores");

QString preguntaFuncion(int n) {
    return QStringLiteral("¿Cuál de las siguientes expresiones sería la Función Objetivo "
                          "correspondiente a la Etapa %1?")
        .arg(n);
}

// QString::arg fills all three %1 markers with the same number, so n = 2 gives x(2) and W(2) in
// one call.
QString primeraLineaLimites(int n) {
    return QStringLiteral("Se usará como variable de optimización la fracción de soluto saliendo "
                          "de la Etapa %1 [x(%1)] pues es más fácil de acotar que el solvente de "
                          "lavado [W(%1)].")
        .arg(n);
}

const QString preguntaSiguiente = QStringLiteral(
    "Según el Método de Programación Dinámica ¿Qué Etapa es la siguiente a suboptimizar. (1,2, o 3)?");

// relacion8 is never set here, so it stays an empty std::function, which the screen tests before
// writing lblRel(8).
DatosEtapa etapa1() {
    DatosEtapa d;
    d.etapa = 1;
    d.nombre = QStringLiteral("frmEtapa1");
    d.titulo = QStringLiteral("ZANVEL 1.0  (Etapa 1  Ejemplo 1)");
    d.encabezado = QStringLiteral("OPTIMIZANDO ETAPA 1");
    d.anterior = QStringLiteral("frmDfPb1");
    d.solucion = QStringLiteral("frmEt1B");
    d.alternativas = QStringLiteral("frmRes_1");
    // Index into lblFig1: 9 is the box "1" of the screen's diagram table, just as stage 2 uses 5
    // for "2" and stage 3 uses 0 for "3".
    d.caja = 9;
    d.intervaloTrue = 1500;
    d.subidaDiagrama = 0;
    d.altoAviso = 615;
    d.relaciones = relacionesEtapa1();
    d.mensaje = {4320, 4200, 5295, 2415};
    d.puntosMensaje = 12;
    d.izquierdaFun = 4560;
    d.arribaFun = 4560;
    d.anchosFun = {4095, 4095, 4095, 4455, 4455};
    d.izquierdaLim = 5280;
    d.arribaLim = 4680;
    d.anchosLim = {2175, 2295, 2415, 2415};

    d.preguntaOrden = QStringLiteral(
        "Según el Método de Programación Dinámica ¿Qué Etapa se analizara primero (1,2, o 3)?");
    d.respuestaOrden = QStringLiteral(
        "Según el Método de Programación Dinámica, primero se analiza la última Etapa de la "
        "serie, en este caso la Etapa 1");
    // Pairs of lblFig1 index and palette pair: W(1) (10) takes pair 4, x(2) (7) pair 5, x(1) (11)
    // pair 15 and y(1) (12) pair 7. Stage 2 names the same streams around its own box.
    d.resalte = {{10, 4}, {7, 5}, {11, 15}, {12, 7}};
    d.resalteTrasDosErrores = false;
    d.adelanteTrasOrden = false;

    d.preguntaFuncion = preguntaFuncion(1);
    d.opcionesFun = {
        QStringLiteral("(1) P1[x(2)]=Max{Q[x(2)-x(1)]-L}"),
        QStringLiteral("(2) P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L}"),
        QStringLiteral("(3) P1[x(3)]=Max{Q[x(3)-x(2)]-W(3)L}"),
        QStringLiteral("(4) P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L+ P2[x(3)]}"),
        QStringLiteral("(5) P1[x(1)]=Max{Qx(1)-W(1)L+P2[x(2)]+P3[x(3)]}"),
    };
    d.funCorrecta = 2;

    d.primeraLineaLimites = primeraLineaLimites(1);
    d.opcionesLim = {
        QStringLiteral("0 =< x(1) =< 0.2"),
        QStringLiteral("0 =< x(1) =< x(2)"),
        QStringLiteral("0.2 =< x(1) =< x(2)"),
        QStringLiteral("x(2) =< x(1) =< 0.2"),
    };
    // Option 2, 0 =< x(1) =< x(2), is right. Option 1, 0 =< x(1) =< 0.2, is partial: it earns the
    // tick, but its explanation calls the next option better.
    d.limCorrecta = 2;
    d.limParcial = 1;
    d.resalteLimites = true;

    // Only stage 1 shows lblMsg on its first load.
    d.notaAlCargar = true;
    d.mensajeAlCargar = true;
    d.reinicioAdelante = false;
    d.planInicio = QStringLiteral(
        "Se prueban valores de x(1), fijando el valor de x(2); que van desde 0.0 ");
    d.planFin = QStringLiteral("que dé el máximo valor de P1[x(2)].");
    d.principio = [](const Piezas& p) {
        return QStringLiteral("PRINCIPIO DE OPTIMALIDAD DE BELLMAN") + p.lineaVacia +
               cuerpoPrincipio;
    };
    d.resumen = [](const Piezas& p) {
        return QStringLiteral("Qx(2)=Qx(1)+W(1)y(1)=======> W(1)={Q[x(2)-x(1)]}/y(1)") +
               p.lineaVacia +
               QStringLiteral("y(1)=606.8x(1)^4+199.3x(1)^3         +10.2x(1)^2+2.1x(1)-.002") +
               p.lineaVacia + funcionEtapa1(p);
    };
    return d;
}

DatosEtapa etapa2() {
    // Copy of stage 1: subidaDiagrama 0, izquierdaLim 5280 and arribaLim 4680 are not reassigned
    // below, so they carry over.
    DatosEtapa d = etapa1();
    d.etapa = 2;
    d.nombre = QStringLiteral("frmEtapa2");
    d.titulo = QStringLiteral("ZANVEL 1.0  (Etapa 2  Ejemplo 1)");
    d.encabezado = QStringLiteral("OPTIMIZANDO ETAPA 2");
    d.anterior = QStringLiteral("frmEt1B");
    d.solucion = QStringLiteral("frmEt2B");
    d.alternativas = QStringLiteral("frmRes_2");
    d.caja = 5;
    d.intervaloTrue = 500;
    d.altoAviso = 735;
    d.relaciones = relacionesDesplazadas(2640, 4080, {2400, 2700, 3400, 3840, 3050, 3480},
                                         {{120, 0, 3975, 255}, 12, false, granate, true}, 12,
                                         {240, 5160, 4815, 1815});
    d.mensaje = {4440, 4080, 5295, 3255};
    d.puntosMensaje = 11.25;
    d.izquierdaFun = 5160;
    d.arribaFun = 4320;
    d.anchosFun = {4700, 4700, 4700, 4700, 4700};
    d.anchosLim = {2175, 2500, 2500, 2500};

    d.preguntaOrden = preguntaSiguiente;
    d.respuestaOrden = QStringLiteral(
        "Según el Método de Programación Dinámica, y siguiendo el tren de separación la "
        "siguiente etapa en analizar es la Etapa 2");
    d.resalte = {{6, 4}, {3, 5}, {7, 15}, {8, 7}};
    // Stage 2 also shows the highlight after two wrong tries, and it alone moves on to the
    // function question by itself. Stage 3 keeps the first setting and turns the second off.
    d.resalteTrasDosErrores = true;
    d.adelanteTrasOrden = true;

    d.preguntaFuncion = preguntaFuncion(2);
    d.opcionesFun = {
        QStringLiteral("(1) P2[x(2)]=Max{Qx(2)-W(2)L+P1x(1)+P3x(3)}"),
        QStringLiteral("(2) P2[x(3)]=Max{Q[x(3)-x(2)]-W(2)L}"),
        QStringLiteral("(3) P2[x(3)]=Max{Q[x(3)-x(2)]- L}"),
        QStringLiteral("(4) P2[x(3)]=Max{Q[x(3)-x(2)]-W(2)L+ P1[x(2)]}"),
        QStringLiteral("(5) P2[x(2)]=Max{Qx(2)-W(2)L}"),
    };
    d.funCorrecta = 4;

    d.primeraLineaLimites = primeraLineaLimites(2);
    d.opcionesLim = {
        QStringLiteral("0 =< x(2) =< 0.2"),
        QStringLiteral("x(3) =< x(2) =< 0.2"),
        QStringLiteral("x(1)  =< x(2) =< x(3)"),
        QStringLiteral("0.2 =< x(2) =< x(3)"),
    };
    d.limCorrecta = 3;
    d.limParcial = 1;
    d.resalteLimites = true;

    d.notaAlCargar = false;
    d.mensajeAlCargar = false;
    // Its reset presses Forward and lands on the function question, and its load shows no lblMsg,
    // so neither path writes the empty principle text below.
    d.reinicioAdelante = true;
    d.planInicio = QStringLiteral(
        "Se prueban valores de x(2), fijando el valor de x(3); que van desde 0.0 ");
    d.planFin = QStringLiteral("que dé el máximo valor de P2[x(3)].");
    d.principio = [](const Piezas&) { return QString(); };
    d.resumen = [](const Piezas& p) {
        return QStringLiteral("Qx(3)=Qx(2)+W(2)y(2)=======> W(2)={Q[x(3)-x(2)]}/y(2)") +
               p.lineaVacia +
               QStringLiteral("y(2)=606.8x(2)^4+199.3x(2)^3+10.2x(2)^2+2.1x(2)-.002") +
               p.saltoLinea + funcionEtapa1(p) + p.saltoLinea + funcionEtapa2(p);
    };
    d.relacion8 = [](const Piezas& p) {
        return QStringLiteral("Función Objetivo Etapa 1:") + p.saltoLinea +
               QStringLiteral("        P1(x2)= max{Q[x(2)-x(1)]-W(1)L}");
    };
    return d;
}

DatosEtapa etapa3() {
    // Copy of stage 2, so stage 3 keeps its 500 ms tmrTrue, 735-high lblExc, 4700-wide function
    // options, order question and highlight after two wrong tries.
    DatosEtapa d = etapa2();
    d.etapa = 3;
    d.nombre = QStringLiteral("frmEtapa3");
    d.titulo = QStringLiteral("ZANVEL 1.0  (Etapa 3  Ejemplo 1)");
    d.encabezado = QStringLiteral("OPTIMIZANDO ETAPA 3");
    d.anterior = QStringLiteral("frmEt2B");
    d.solucion = QStringLiteral("frmEt3B");
    d.alternativas = QStringLiteral("frmRes_3");
    d.caja = 0;
    d.subidaDiagrama = 120;
    d.relaciones = relacionesDesplazadas(2520, 4080, {2300, 2550, 3200, 3600, 2850, 3480},
                                         {{0, 0, 1095, 255}, 12, false, marino, false}, 12.75,
                                         {120, 5040, 4815, 1215});
    d.mensaje = {4200, 4080, 5295, 3495};
    d.puntosMensaje = 9.75;
    d.izquierdaFun = 4800;
    d.arribaFun = 4680;
    d.izquierdaLim = 4920;
    d.arribaLim = 4920;
    d.anchosLim = {2175, 2595, 2595, 2595};

    d.respuestaOrden = QStringLiteral(
        "Según el Método de Programación Dinámica, la primera etapa de la serie es la última "
        "en analizarse, en este caso la Etapa 3");
    // Q (13) takes pair 5, which the other stages give to the raffinate coming in, and x(F) (2)
    // adds pair 9.
    d.resalte = {{1, 4}, {13, 5}, {3, 15}, {4, 7}, {2, 9}};
    d.adelanteTrasOrden = false;

    d.preguntaFuncion = preguntaFuncion(3);
    d.opcionesFun = {
        QStringLiteral("(1) P3[x(F)]=Max{Qx(F)-W(3)L+P1x(2)+P3x(2)}"),
        QStringLiteral("(2) P3[x(F)]=Max{Q[x(F)-x(3)]-W(3)L}"),
        QStringLiteral("(3) P3[x(F)]=Max{Q[x(F)-x(3)]- L}"),
        QStringLiteral("(4) P3[x(F)]=Max{Q[x(F)-x(1)]-W(3)L+ P2[x(3)]}"),
        QStringLiteral("(5)  P3[x(F)]=Max{Q[x(F)-x(3)]-W(3)L+ P2[x(3)]}"),
    };
    d.funCorrecta = 5;

    d.primeraLineaLimites = primeraLineaLimites(3);
    d.opcionesLim = {
        QStringLiteral("x(2)  =< x(3) =< 0.2"),
        QStringLiteral("0 =< x(3) =< 0.2"),
        QStringLiteral("x(F)  =< x(3) =< 0.2"),
        QStringLiteral(" 0.2 =< x(3) =< x(F)"),
    };
    // Option 1 is right and option 2, 0 =< x(3) =< 0.2, is partial. With resalteLimites false, a
    // right first try brings no highlight here.
    d.limCorrecta = 1;
    d.limParcial = 2;
    d.resalteLimites = false;

    d.notaAlCargar = true;
    d.mensajeAlCargar = false;
    d.reinicioAdelante = false;
    d.planInicio = QStringLiteral(
        "Se prueban valores de x(3), para el valor de la concentración en la alimentación "
        "x(F); que van desde 0.0 ");
    d.planFin = QStringLiteral("que dé el máximo valor de P3[x(F)].");
    d.principio = [](const Piezas&) { return cuerpoPrincipio; };
    d.resumen = [](const Piezas& p) {
        return QStringLiteral("Qx(F)=Qx(3)+W(3)y(3)=======> W(3)={Q[x(F)-x(3)]}/y(3)") +
               p.lineaVacia +
               QStringLiteral("y(3)=606.8x(3)^4+199.3x(3)^3+10.2x(3)^2+2.1x(3)-.002") +
               p.saltoLinea + funcionEtapa1(p) + p.saltoLinea + funcionEtapa2(p) +
               p.saltoLinea + funcionEtapa3(p);
    };
    d.relacion8 = [](const Piezas& p) {
        return funcionEtapa1(p) + p.saltoLinea + funcionEtapa2(p);
    };
    return d;
}

}  // namespace

const DatosEtapa& datosEtapa(int etapa) {
    // Built once, on the first call, from the three builders in stage order. etapa must be 1 to 3,
    // since at() throws std::out_of_range otherwise; this includes 0, which the cast turns into a
    // very large index.
    static const std::array<DatosEtapa, 3> tabla{etapa1(), etapa2(), etapa3()};
    return tabla.at(static_cast<std::size_t>(etapa - 1));
}

}  // namespace etapas
