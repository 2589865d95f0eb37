#pragma once
// The roads of both examples as a student walks them: every screen of the program
// registered, the program started on its menu, driven only by clicks, right
// presses and mouse moves on the real controls, scripted answers to the boxes
// and hand-fired timers. After each step `tras` checks the state of every
// window of the program, how often each load ran and how many beeps sounded.
#include "esperados.h"
#include "prueba.h"

#include <QAbstractButton>
#include <QStringList>
#include <map>
#include <utility>

class PantallaPrograma;
class SolucionEtapa;

class Camino : public PruebaVentanas {
protected:
    // What the student can see of a window.
    enum Estado {
        N,  // not yet created
        O,  // created, hidden
        V,  // in view (maximised where the window opens maximised)
        M,  // minimised
    };
    using Cambios = std::initializer_list<std::pair<const char*, Estado>>;

    void SetUp() override;

    // After a step: the windows named change to the states given, every other
    // window keeps its expected state, a window leaving N has loaded once more,
    // `pitidos` more beeps sounded and every scripted answer was taken.
    void tras(const char* paso, Cambios cambios, int pitidos = 0);

    // ---- the student's hand -------------------------------------------------
    QWidget* v(const char* id) const { return ventana(QString::fromLatin1(id)); }
    QWidget* en(const char* id, const QString& control) const;
    void clicEn(const char* id, const QString& control) { clic(en(id, control)); }
    void adelante(const char* id) { clicEn(id, QStringLiteral("cmdAdel")); }
    void atras(const char* id) { clicEn(id, QStringLiteral("cmdatr")); }
    void salir(const char* id) { clicEn(id, QStringLiteral("cmdExit")); }
    // A right press on the screen's background, where no control lies.
    void derecho(const char* id);
    // A check box or option button picked on its indicator.
    void marcar(const char* id, const QString& control);
    bool marcada(const char* id, const QString& control) const {
        return static_cast<QAbstractButton*>(en(id, control))->isChecked();
    }
    QString textoDe(const char* id, const QString& control) const { return texto(en(id, control)); }
    bool seVe(const char* id, const QString& control) const {
        const QWidget* c = en(id, control);
        return c && !c->isHidden();
    }
    double pagina(const char* id) const;
    SolucionEtapa* solucion(const char* id) const;

    // ---- pieces of the road -------------------------------------------------
    // Menu "Resolver Ejemplo n" on a program just started: the statement on its first page.
    void abrirEjemplo(int n);
    void abrirEjemplo1() { abrirEjemplo(1); }
    // The statement answered right from its first page to the stage-1 screen.
    void enunciadoBien();
    // A stage screen answered right from its first page to its solution
    // screen; `pregunta`: its stage-order question is still to come.
    void etapaBien(int n, bool pregunta = true);
    // The same screen answered wrong at every try.
    void etapaMal(int n);
    // A solution screen in phase 2 or 3 left by Forward, the question answered Yes.
    void solucionAdelante(int n);
    // The global analysis: the three optimal rows picked.
    void filasOptimas();
    // On a graph of a solution screen: the point drawn highest.
    int puntoMasAlto(const char* id) const;

    // ---- example 2 ------------------------------------------------------------
    PantallaPrograma* programa(const char* id) const;
    // From the statement on page 1, by right presses, and the formulation's two
    // questions answered right: the constant-pressure screen's start screen.
    void hastaElPrograma();
    // frmPrDn2I on its start screen: "Problema Isobárico", then the pressure
    // button of pressure 1..5 (6.8 .. 15 atm): step 1.
    void abrirProblema(int presion);

    // What a programme screen wants picked: the cells of the sub-optima of
    // ABC .. BCDE and of the optimum, and the name cells of the optimal train.
    struct Respuestas {
        esperados::Celdas celdas;
        std::array<int, 4> tren;
    };
    static Respuestas enPresion(int presion);  // frmPrDn2I at pressure 1..5
    static Respuestas aPresionVariable();      // frmPrDnM2
    // The step under way done right, or Forward on a step complete; with
    // `botones` by [Sumar], [Ok] and Forward as the blinking shows them, else
    // by right presses. Every window is checked after it.
    void pasoBien(const char* id, const Respuestas& r, bool botones);
    // The step under way done wrong at every try until the screen completes
    // it (or, where it cannot, right at last), with its beeps counted.
    void pasoMal(const char* id, const Respuestas& r);
    // Steps taken so up to the end of the problem (page value 22); the page
    // values the student stood on, in order.
    std::vector<double> hastaElFinal(const char* id, const Respuestas& r, bool botones, bool bien = true);
    // The page values of a whole problem, step 1 to its end.
    static const std::vector<double>& paginasDeUnProblema();
    // The train pictures in view on a programme screen, by name.
    QStringList trenesEnVista(const char* id) const;
    // The suboptimisation screen: level 1..4 picked right in full, or wrong in every column.
    void nivelBien(int n);
    void nivelMal(int n);

    static QString nombre(const char* arreglo, int i) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(arreglo)).arg(i);
    }

    std::map<QString, Estado> esperado;
    std::map<QString, int> cargasEsperadas;
    int pitidosEsperados = 0;
};
