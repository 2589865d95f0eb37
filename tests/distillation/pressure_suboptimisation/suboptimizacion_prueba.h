#pragma once
// Fixture of the suboptimisation screen: the screen itself, plain windows in
// place of the constant-pressure and variable-pressure screens it leads to,
// and the expected sub-optima worked out by hand from the cost table (the
// cheapest of each separation's five costs, the lower pressure on a tie).
#include "suboptimizacion.h"
#include "prueba.h"

#include <QApplication>

namespace subopt {

const QString id = QStringLiteral("frmPrDnM1");
const QString constante = QStringLiteral("frmPrDn2I");
const QString variable = QStringLiteral("frmPrDnM2");

const QString completo = QStringLiteral("Observa los resultados, y espera unos segundos");
const QString textoCorrecto = QStringLiteral(
    "SUBOPTIMIZACIÓN CON RESPECTO A LA PRESIÓN.\r\n"
    "* ** ** ** ** ** ** ** ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** ** ** ** ** ** ** ** *\r\n"
    "Los subóptimos han sido elegidos correctamente.");
// The explanation of level n (feeds of n + 1 components).
inline QString textoNivel(int n) {
    return QStringLiteral("SUBOPTIMIZACIÓN CON RESPECTO A LA PRESIÓN.\r\nEn la tabla inferior se muestran"
                          " los costos de las columnas alimentadas por %1 componentes."
                          " Selecciona el subóptimo de cada columna con respecto a la presión."
                          "              NOTA:Hacer click en [Adelante] para hacer la elección en forma "
                          "automática.")
        .arg(n + 1);
}

// The cheapest pressure of each separation 1..20: its grid row (pressure
// index), the pressure cell's text and the cost cell's text.
struct SubOptimo {
    const char* nombre;
    int fila;
    const char* presion;
    const char* costo;
};
inline constexpr SubOptimo esperados[21] = {
    {},
    {"A/B", 5, " 15 atm", " 14582"},     {"B/C", 2, " 8 atm", " 111271"},
    {"C/D", 1, " 6.8 atm", " 61409"},    {"D/E", 1, " 6.8 atm", " 363181"},
    {"A/BC", 5, " 15 atm", " 22792"},    {"AB/C", 2, " 8 atm", " 112755"},
    {"B/CD", 2, " 8 atm", " 127819"},    {"BC/D", 1, " 6.8 atm", " 77673"},
    {"C/DE", 1, " 6.8 atm", " 107336"},  {"CD/E", 1, " 6.8 atm", " 380465"},
    {"A/BCD", 5, " 15 atm", " 32816"},   {"AB/CD", 2, " 8 atm", " 129404"},
    {"ABC/D", 1, " 6.8 atm", " 82541"},  {"B/CDE", 1, " 6.8 atm", " 159082"},
    {"BC/DE", 1, " 6.8 atm", " 124631"}, {"BCD/E", 1, " 6.8 atm", " 379834"},
    {"A/BCDE", 5, " 15 atm", " 41460"},  {"AB/CDE", 2, " 8 atm", " 192262"},
    {"ABC/DE", 1, " 6.8 atm", " 130243"}, {"ABCD/E", 1, " 6.8 atm", " 380103"},
};
inline constexpr int primero[5] = {0, 1, 5, 11, 17};
inline constexpr int columnas[5] = {0, 4, 6, 6, 4};
// The colour pair of a level's chosen cells: green/black, red/white, magenta/white, yellow/maroon.
const QColor fondoNivel[5] = {{}, {0, 255, 0}, {255, 0, 0}, {255, 0, 255}, {255, 255, 0}};
const QColor textoNivel_[5] = {{}, {0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {128, 0, 0}};
const QColor blanco(255, 255, 255), marino(0, 0, 128);

inline QString celda(int fila, int c) { return QStringLiteral("lblICCol_%1(%2)").arg(fila).arg(c); }
inline QString elem(const char* arreglo, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(arreglo)).arg(i);
}

}  // namespace subopt

class PruebaSubOptimos : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrar();
        abrir();
    }
    void registrar() override {
        registro->registrar(subopt::id, [] { return new frmPrDnM1; });
        for (const QString& otra : {subopt::constante, subopt::variable})
            registro->registrar(otra, [otra] { return new Ventana(otra); });
    }
    void abrir() {
        registro->mostrar(subopt::id);
        v = static_cast<frmPrDnM1*>(ventana(subopt::id));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        PruebaVentanas::TearDown();
    }

    QWidget* w(const QString& nombre) const { return buscar(v, nombre); }
    QString t(const QString& nombre) const { return texto(w(nombre)); }
    Control* c(const QString& nombre) const { return controlDe(v, nombre); }
    bool ve(const QString& nombre) const { return visible(w(nombre)); }
    void elegir(int fila, int columna) { clic(w(subopt::celda(fila, columna))); }
    void adelante() { clic(w(QStringLiteral("cmdAdel"))); }
    void atras() { clic(w(QStringLiteral("cmdatr"))); }
    void tick3(int veces = 1) { disparar(v, QStringLiteral("tmr3"), veces); }
    // The right cell of column `col` of level n, and one wrong cell of it.
    static int filaCorrecta(int n, int col) { return subopt::esperados[subopt::primero[n] + col - 1].fila; }

    // Everything a pick may change, except the marks, to show what a pick leaves alone.
    QStringList estado() const {
        QStringList s{QString::number(v->pagina), QString::number(v->nivel), t(QStringLiteral("lblExp")),
                      c(QStringLiteral("lblExp"))->colorTexto().name(),
                      QString::number(ve(QStringLiteral("LBLEXC"))), t(QStringLiteral("LBLEXC"))};
        for (int n = 1; n <= 4; ++n)
            s << QString::number(v->aciertosNivel(n));
        for (int fila = 1; fila <= 5; ++fila)
            for (int col = 0; col <= 6; ++col) {
                const QString n = subopt::celda(fila, col);
                s << n + t(n) + QString::number(ve(n)) + c(n)->colorFondo().name() + c(n)->colorTexto().name();
            }
        for (int k = 0; k < 24; ++k)
            for (const char* a : {"lblPOp", "lblICColOp"})
                s << t(subopt::elem(a, k));
        return s;
    }

    frmPrDnM1* v = nullptr;
};
