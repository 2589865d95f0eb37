/*
 * Assembles the fixed layout and texts of the three solution screens as DisenoSolucion values, one
 * per stage, and hands them out through disenoSolucion; textoEcuaciones builds the equation text.
 * etapa1 sets every field itself. etapa2 and etapa3 first take the shared right-half placements
 * from lugaresEt23 and then set the rest, so a field written in both keeps the stage's value. The
 * designs are built together on the first call and reused.
 */
#include "datos_solucion.h"

#include <stdexcept>

namespace {

// One entry per graph point, 20 in all, for stage 1; ticksEt23 holds the set for stages 2 and 3.
const std::array<double, 20> ticksEt1{4750, 5000, 5250, 5500, 5775, 6000, 6250, 6500, 6775, 7000,
                                      7250, 7500, 7750, 8000, 8250, 8500, 8750, 9000, 9250, 9500};
const std::array<double, 20> ticksEt23{4635, 4875, 5130, 5385, 5655, 5880, 6135, 6375, 6660, 6885,
                                       7125, 7380, 7635, 7875, 8130, 8385, 8625, 8880, 9135, 9375};
// Ten entries for the axis labels of stage 1; ejeEt23 holds those of stages 2 and 3.
const std::array<double, 10> ejeEt1{4800, 5300, 5800, 6300, 6800, 7300, 7800, 8300, 8800, 9300};
const std::array<double, 10> ejeEt23{4680, 5175, 5685, 6180, 6675, 7185, 7680, 8175, 8685, 9180};

// %1 is the input index, filled with 2 on stage 1 and 3 on stage 2; stage 3 writes a text of its
// own.
const QString notaClic = QStringLiteral("NOTA:Hacer click sobre al valor de x(%1) en purpura que te interese analizar."
                                        "Si haces click en el titulo 'x(%1)', "
                                        "aparecerán los valores óptimos automáticamente.");
// Chained arg fills the lowest placeholder first, so notaFijan.arg(2).arg(1) puts x(2) at %1 and
// x(1) at %2.
const QString notaFijan = QStringLiteral("Para la búsqueda se fijan valores de x(%1) de 0.0 a 0.2 en intervalos de 0.01,probando "
                                         "con valores de x(%2) en el mismo rango.");
// Both %1 take the same value from one arg: arg(1) gives Extractor 1 and W(1).
const QString tituloExtractor = QStringLiteral("Búsqueda de la cantidad óptima de "
                                               "solvente para el Extractor %1 **W(%1)(lb/h)**");
const QString respuestaRango = QStringLiteral("Se muestran los valores máximos de la Función Objetivo a cualquier valor "
                                              "posible de x(%1) en el rango de valores análizado.");
const QString elegiste = QStringLiteral("Elegiste el valor máximo de la Función Objetivo a un x(%1)=");

// Expands inclusive pairs in order: {{4, 6}, {11, 21}} gives 4, 5, 6, 11, ..., 21, fourteen values
// in all; an empty list gives an empty vector.
std::vector<int> filas(std::initializer_list<std::pair<int, int>> tramos) {
    std::vector<int> v;
    for (auto [a, b] : tramos)
        for (int k = a; k <= b; ++k)
            v.push_back(k);
    return v;
}

DisenoSolucion etapa1() {
    // d{} leaves every field not written below at its default; alimentacion, for one, is set only
    // by etapa3.
    DisenoSolucion d{};
    d.etapa = 1;
    d.nombre = QStringLiteral("frmEt1B");
    d.titulo = QStringLiteral("ZANVEL 1.0 (Solución Etapa 1  Ejemplo 1)");
    d.tituloFondo = QStringLiteral("Etapa No.1 ");
    d.anterior = QStringLiteral("frmEtapa1");
    d.siguiente = QStringLiteral("frmEtapa2");
    d.primeraLineaAdelante = QStringLiteral("Si deseas analizar la siguiente Etapa elige SI ");
    d.caja = 9, d.solvente = 10, d.entrada = 7, d.salida = 11, d.extracto = 12;
    d.parEntrada = 5;
    d.anchoExp1 = 6225, d.puntosExp1 = 9, d.anchoMca = 6285;
    d.exp2 = {50, 2400, 4150, 1005};
    d.msg = {120, 3000, 4155, 2955};
    d.tit0 = {4515, 1440, 4995, 275};
    d.columnas = {5040, 6045, 7065, 8070};
    d.cabeceras = {QStringLiteral("x(2)"), QStringLiteral("x*(1)"), QStringLiteral("W*(1)"),
                   QStringLiteral("P1[x(2)]*")};
    d.tituloTabla = QStringLiteral("Cantidades Óptimás de Solvente para el Extractor 1");
    // Three single rows, 4, 5 and 21, listed directly rather than expanded by filas.
    d.filasDirectas = {4, 5, 21};
    d.filaAzul = 0;
    d.tituloBusqueda = tituloExtractor.arg(1);
    d.notaPanel = notaClic.arg(2);
    // This gives x(2) then x(1): stage 1 takes x(2) in and gives x(1) out.
    d.notaBusqueda = notaFijan.arg(2).arg(1);
    d.respuestaOptimo = respuestaRango.arg(2);
    d.entradaGrafica = QStringLiteral("x(2) = ");
    d.ejes = {4515, 1725, 4995, 4365};
    d.ticks = ticksEt1;
    d.origenX = 4485;
    d.ejeX = ejeEt1;
    d.tit1 = {5880, 6400, 2355, 255};
    d.tit3 = {3720, 5850, 735, 255};
    d.tit4 = {6000, 5730, 1935, 255};
    d.textoTit3 = QStringLiteral("P1[x(2)]");
    d.textoTit4 = QStringLiteral("x(1)");
    d.yb = 5640, d.yt = 1943;
    d.instruccion = QStringLiteral("hacer click para seleccionar el mejor valor de P1[x(2)].");
    d.notaGrafica = QStringLiteral("Sólo se gráfican lo valores positivos para P1[x(2)]");
    d.prefijo = QStringLiteral("Etapa No.1 ");
    d.etiquetaX = QStringLiteral("x(1)=");
    d.etiquetaW = QStringLiteral("  W(1)=");
    d.etiquetaP = QStringLiteral("  P1[x(2)]=");
    d.confirmacion = elegiste.arg(2);
    d.intervaloTimer = 2000, d.intervaloEts = 1500;
    return d;
}

// Stages 2 and 3 share the places of the right half.
void lugaresEt23(DisenoSolucion& d) {
    // Placement fields shared by stages 2 and 3. The callers write their own fields afterwards,
    // and etapa3 overwrites anchoExp1, puntosExp1 and anchoMca again.
    d.anchoExp1 = 6225, d.puntosExp1 = 9, d.anchoMca = 6285;
    d.exp2 = {45, 2400, 4155, 765};
    d.msg = {45, 2880, 4155, 4155};
    d.tit0 = {4395, 1440, 4995, 300};
    d.columnas = {4920, 5925, 6945, 7950};
    d.ejes = {4395, 1725, 4995, 4365};
    d.ticks = ticksEt23;
    d.origenX = 4365;
    d.ejeX = ejeEt23;
    d.tit1 = {5760, 6405, 2355, 255};
    d.tit3 = {3600, 5850, 735, 255};
    d.tit4 = {5880, 5730, 1935, 255};
    d.yb = 5865, d.yt = 1950;
    d.intervaloTimer = 1500, d.intervaloEts = 500;
}

DisenoSolucion etapa2() {
    DisenoSolucion d{};
    lugaresEt23(d);
    d.etapa = 2;
    d.nombre = QStringLiteral("frmEt2B");
    d.titulo = QStringLiteral("ZANVEL 1.0 (Solución Etapa 2  Ejemplo 1)");
    d.tituloFondo = QStringLiteral("Etapa No.2 ");
    // anterior and siguiente use the same names as nombre: stage 2's anterior is stage 1's
    // frmEt1B, and stage 3's is frmEt2B.
    d.anterior = QStringLiteral("frmEt1B");
    d.siguiente = QStringLiteral("frmEtapa3");
    d.primeraLineaAdelante = QStringLiteral("Si deseas analizar la siguiente Etapa elige SI ");
    d.caja = 5, d.solvente = 6, d.entrada = 3, d.salida = 7, d.extracto = 8;
    d.parEntrada = 5;
    d.cabeceras = {QStringLiteral("x(3)"), QStringLiteral("x*(2)"), QStringLiteral("W*(2)"),
                   QStringLiteral("P2[x(3)]*")};
    d.tituloTabla = QStringLiteral("Cantidades Óptimás de Solvente para el Extractor 2");
    // Fourteen rows, 4 to 6 and 11 to 21, leaving out 7 to 10.
    d.filasDirectas = filas({{4, 6}, {11, 21}});
    d.filaAzul = 6;
    d.tituloBusqueda = tituloExtractor.arg(2);
    d.notaPanel = notaClic.arg(3);
    // arg(3).arg(2) gives x(3) as the input and x(2) as the output.
    d.notaBusqueda = notaFijan.arg(3).arg(2);
    d.respuestaOptimo = respuestaRango.arg(3);
    d.entradaGrafica = QStringLiteral("x(3) = ");
    d.textoTit3 = QStringLiteral("P2[x(3)]");
    d.textoTit4 = QStringLiteral("x(2)");
    d.instruccion = QStringLiteral("hacer click para seleccionar el mejor valor de P1[x(3)]");
    d.notaGrafica = QStringLiteral("Sólo se gráfican lo valores positivos para P2[x(3)]");
    d.prefijo = QStringLiteral("Etapa No.2 ");
    d.etiquetaX = QStringLiteral("x(2)=");
    d.etiquetaW = QStringLiteral("  W(2)=");
    d.etiquetaP = QStringLiteral("  P2[x(3)]=");
    d.confirmacion = elegiste.arg(3);
    return d;
}

DisenoSolucion etapa3() {
    DisenoSolucion d{};
    lugaresEt23(d);
    d.etapa = 3;
    d.nombre = QStringLiteral("frmEt3B");
    // The stage-3 screen carries the stage-2 caption and titles.
    d.titulo = QStringLiteral("ZANVEL 1.0 (Solución Etapa 2  Ejemplo 1)");
    d.tituloFondo = QStringLiteral("Etapa No.2 ");
    d.anterior = QStringLiteral("frmEt2B");
    d.siguiente = QStringLiteral("FrmOpt");
    d.primeraLineaAdelante = QStringLiteral("Si deseas analizar el sistema en forma global elige SI ");
    d.caja = 0, d.solvente = 1, d.entrada = 2, d.salida = 3, d.extracto = 4;
    d.alimentacion = 13;
    d.parEntrada = 9;
    // Overrides the values lugaresEt23 wrote; puntosExp1 takes the fractional value 8.25.
    d.anchoExp1 = 6300, d.puntosExp1 = 8.25, d.anchoMca = 6405;
    d.cabeceras = {QStringLiteral("x(F)"), QStringLiteral("x*(3)"), QStringLiteral("W*(3)"),
                   QStringLiteral("P3[x(4)]*")};
    d.tituloTabla = QStringLiteral("Cantidades Óptimás de Solvente para el Extractor 3");
    d.filasDirectas = {};
    d.filaAzul = 0;
    d.tituloBusqueda = tituloExtractor.arg(3);
    d.notaPanel = QStringLiteral("NOTA:Hacer click sobre x(F)=0.2 para analizar los resultados."
                                 "Si haces click en el titulo 'x(F)', "
                                 "aparecerán los valores óptimos automáticamente.");
    d.notaBusqueda = QStringLiteral("Para la búsqueda se prueban valores de x(3) de 0.0 a 0.2 en intervalos de 0.01,"
                                    "para x(F)=0.2.");
    d.respuestaOptimo = QStringLiteral("Se muestran los valores máximos de la Función Objetivo para la "
                                       "alimentación con una concentración x(F)=0.2. ");
    d.entradaGrafica = QStringLiteral("x(F) =0.2 ");
    d.textoTit3 = QStringLiteral("P3[x(F)]");
    d.textoTit4 = QStringLiteral("x(3)");
    d.instruccion = QStringLiteral("hacer click para seleccionar el mejor valor de P3[x(F)]");
    d.notaGrafica = QStringLiteral("Sólo se gráfican lo valores positivos para P3[x(F)]");
    // The stage-3 readout keeps the stage-2 prefix and labels for W and P.
    d.prefijo = QStringLiteral("Etapa No.2 ");
    d.etiquetaX = QStringLiteral("x(3)=");
    d.etiquetaW = QStringLiteral("  W(2)=");
    d.etiquetaP = QStringLiteral("  P2[x(3)]=");
    d.confirmacion = QStringLiteral("Elegiste el valor máximo de la Función Objetivo a un x(F)=0.2 "
                                    "que es la concentración de la alimentación");
    return d;
}

}  // namespace

const DisenoSolucion& disenoSolucion(int etapa) {
    // Function-local static: the three designs are built once, in stage order, on the first call,
    // and later calls return references into the same array.
    static const std::array<DisenoSolucion, 3> disenos{etapa1(), etapa2(), etapa3()};
    // The check runs after the static is built, so an invalid first call still builds all three
    // designs before it throws.
    if (etapa < 1 || etapa > 3)
        throw std::out_of_range("stage 1 to 3");
    return disenos[etapa - 1];
}

QString textoEcuaciones(int etapa, const QString& s, const QString& v, const QString& sangria) {
    // n is the stage number as text, used for W(n) and y(n).
    const QString n = QString::number(etapa);
    // Stage 3 takes the feed x(F); any other stage n takes x(n+1), for example x(3) on stage 2.
    const QString entrada = etapa == 3 ? QStringLiteral("x(F)") : QStringLiteral("x(%1)").arg(etapa + 1);
    const QString xn = QStringLiteral("x(%1)").arg(etapa);
    // Stage 1 writes the powers with brackets, the other stages without.
    const QString p = etapa == 1 ? QStringLiteral("[x(1)]") : xn;
    // Stage 3 has plain line breaks after the global objective and between the stage objectives.
    const QString tras = etapa == 3 ? s : v;

    // Multi-argument arg fills %1, %2 and %3 in one pass. On stage 2 the balance reads
    // Qx(3)=Qx(2)+W(2)y(2) and the curve line begins y(2)=606.8x(2)^4; on stage 1 the curve line
    // begins y(1)=606.8[x(1)]^4.
    QString t = QStringLiteral("Función Objetivo Global:") + s +
                QStringLiteral("max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]}") + tras +
                QStringLiteral("Ecuaciones a usar:") + s +
                QStringLiteral("Q%1=Q%2+W(%3)y(%3)").arg(entrada, xn, n) + s + QStringLiteral("====>") + s +
                QStringLiteral("W(%1)={Q[%2-%3]}/y(%1)").arg(n, entrada, xn) + v +
                QStringLiteral("y(%1)=606.8%2^4+199.3%2^3+").arg(n, p) + s +
                QStringLiteral("10.2%1^2+2.1%1-.002").arg(p) + v +
                QStringLiteral("Función Objetivo Etapa 1") + s + sangria +
                QStringLiteral("P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L}");
    // Each further stage appends its own objective, so stage 1 lists one, stage 2 two and stage 3
    // all three.
    if (etapa >= 2)
        t += tras + QStringLiteral("Función Objetivo Etapa 2") + s + sangria +
             QStringLiteral("P2[x(3)]=Max{Q[x(3)-x(2)]-W(2)L+P1[x(2)]}");
    // Only stage 3 adds P3, whose term P2[x(3)] ties it to the stage-2 line above.
    if (etapa == 3)
        t += tras + QStringLiteral("Función Objetivo Etapa 3") + s + sangria +
             QStringLiteral("P3[x(F)]=Max{Q[x(F)-x(3)]-W(3)L+P2[x(3)]}");
    return t;
}
