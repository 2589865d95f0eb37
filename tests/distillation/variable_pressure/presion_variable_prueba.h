#pragma once
// Fixture of the variable-pressure programme screen frmPrDnM2, with plain
// stand-ins for the screens it reaches (the constant-pressure screen and the
// suboptimisation screen), the values it must show typed from the printed
// tables of example 2, and helpers that read the screen as a student sees it.
#include "botones.h"
#include "frm_pr_dn_m2.h"
#include "plataforma.h"
#include "prueba.h"

#include <QAbstractButton>
#include <QApplication>
#include <vector>

namespace esperadoVariable {

// Per separation 1..20 (A/B .. ABCD/E): the cheapest pressure's cell text and
// the whole-dollar cost there, read off the cost table of example 2 by hand.
struct Fila {
    const char* presion;
    const char* costo;
};
inline const Fila cortes[20] = {
    {"15.0atm", "14582"},  {"8.0atm", "111271"}, {"6.8atm", "61409"},  {"6.8atm", "363181"},
    {"15.0atm", "22792"},  {"8.0atm", "112755"}, {"8.0atm", "127819"}, {"6.8atm", "77673"},
    {"6.8atm", "107336"},  {"6.8atm", "380465"}, {"15.0atm", "32816"}, {"8.0atm", "129404"},
    {"6.8atm", "82541"},   {"6.8atm", "159082"}, {"6.8atm", "124631"}, {"6.8atm", "379834"},
    {"15.0atm", "41460"},  {"8.0atm", "192262"}, {"6.8atm", "130243"}, {"6.8atm", "380103"},
};
// The sixteen sequence costs, added up by hand from the costs above.
inline const char* const secuencias[16] = {
    "134063", "127337", "189228", "188944", "470517", "441874", "205395", "599083",
    "221760", "209878", "600956", "568778", "648718", "620761", "610238", "585498",
};
// Sub-optimum cells of ABC, BCD, CDE, ABCD, BCDE and the optimum's cell.
inline constexpr int subOptimos[5] = {2, 4, 6, 7, 12};
inline constexpr int optimo = 16;
// The optimal train ABCD/E, AB/CD, C/D, A/B: name cells, cost cells, sequence cells.
inline constexpr int trenISep[4] = {20, 11, 3, 1};
inline constexpr int trenCte[4] = {20, 12, 3, 1};
inline constexpr int trenSec[4] = {16, 7, 0, 0};

// The right picks of each step 1..21, worked out from the tables above: the
// cost cells (c), sequence cells (s) and name cells (n) the student clicks.
struct Eleccion {
    char celda;
    int numero;
};
inline const std::vector<Eleccion> elecciones[22] = {
    {},
    {{'c', 1}, {'c', 2}, {'c', 3}, {'c', 4}},
    {{'c', 2}, {'c', 5}},
    {{'c', 1}, {'c', 6}},
    {{'c', 3}, {'c', 7}},
    {{'c', 2}, {'c', 8}},
    {{'c', 4}, {'c', 9}},
    {{'c', 3}, {'c', 10}},
    {{'s', 2}, {'s', 4}, {'s', 6}},
    {{'c', 11}, {'s', 4}},
    {{'c', 1}, {'c', 3}, {'c', 12}},
    {{'c', 13}, {'s', 2}},
    {{'c', 14}, {'s', 6}},
    {{'c', 2}, {'c', 4}, {'c', 15}},
    {{'c', 16}, {'s', 4}},
    {{'s', 7}, {'s', 12}},
    {{'c', 17}, {'s', 12}},
    {{'c', 1}, {'c', 18}, {'s', 6}},
    {{'c', 4}, {'c', 19}, {'s', 2}},
    {{'c', 20}, {'s', 7}},
    {{'s', 16}},
    {{'n', 11}, {'n', 3}, {'n', 1}},
};

}  // namespace esperadoVariable

class PruebaPresionVariable : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrar();
    }
    void registrar() override {
        registro->registrar("frmPrDnM2", [] { return new frmPrDnM2; });
        for (const char* id : {"FrmPrinc", "frmPrDn2I", "frmPrDnM1"})
            registro->registrar(id, [id] { return new Ventana(QString::fromLatin1(id)); });
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        PruebaVentanas::TearDown();
    }

    // The screen as the suboptimisation screen opens it: shown, then made visible.
    frmPrDnM2* abrir() {
        registro->mostrar("frmPrDnM2");
        registro->hacerVisible("frmPrDnM2");
        return static_cast<frmPrDnM2*>(ventana("frmPrDnM2"));
    }

    static QColor fondo(QWidget* w, const QString& nombre) { return controlDe(w, nombre)->colorFondo(); }
    static QColor tinta(QWidget* w, const QString& nombre) { return controlDe(w, nombre)->colorTexto(); }
    static QString cte(int i) { return QStringLiteral("lblCte(%1)").arg(i); }
    static QString sec(int i) { return QStringLiteral("lblSec(%1)").arg(i); }
    static QString isep(int i) { return QStringLiteral("lblISep(%1)").arg(i); }
    static QString pop(int i) { return QStringLiteral("lblPOp(%1)").arg(i); }
    static QString celda(const esperadoVariable::Eleccion& e) {
        return e.celda == 'c' ? cte(e.numero) : e.celda == 's' ? sec(e.numero) : isep(e.numero);
    }

    void derecho(frmPrDnM2* w) { presionar(w->lblPrueba, Qt::RightButton); }
    // The right picks of step k, by left clicks.
    void elegir(frmPrDnM2* w, int k) {
        for (const esperadoVariable::Eleccion& e : esperadoVariable::elecciones[k])
            clic(en(w, celda(e)));
    }
    // The blinking of a choice under way has shown [Ok] (the panel timer's first
    // tick starts it, the second shows the button).
    void mostrarOk(frmPrDnM2* w) {
        for (int i = 0; i < 3 && !visible(w->cmdOK); ++i)
            disparar(w, "tmrTimer");
    }
    // [Ok] clicked by the student.
    void ok(frmPrDnM2* w) {
        mostrarOk(w);
        clic(w->cmdOK);
    }
    // From the step under way to step k (up to 21), with right picks and the
    // right button in place of every [Ok], [Sumar] and Forward.
    void irAlPaso(frmPrDnM2* w, int k) {
        if (w->pagina >= 2 && w->pagina == int(w->pagina))  // a step complete: Forward opens the next
            clic(w->cmdAdel);
        for (int paso = int(w->pagina); paso < k; ++paso) {
            ASSERT_EQ(w->pagina, paso == 1 ? 1 : paso + 0.5) << "step " << paso;
            elegir(w, paso);
            // A sequence step moves on at the first press; a choice takes a
            // press for [Ok] (unless the pick pressed it) and one for Forward.
            for (int veces = 0; veces < 3 && w->pagina != paso + 1.5; ++veces)
                derecho(w);
        }
        ASSERT_EQ(w->pagina, k == 1 ? 1 : k + 0.5);
    }
};

// The text pieces as the screen joins them, and its banner.
inline const QString SL = QStringLiteral("\r\n");
inline const QString LV = QStringLiteral("\r\n \r\n");
inline const QString banner = QStringLiteral("*** ** ** ** ** ** ** ** *CORRECTO* ** ** ** ** ** ** ** ** ***");
