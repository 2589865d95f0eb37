#pragma once
// The programme screen of example 2. The student forms the sixteen sequences
// of separation columns level by level (sequences of one, two, three and four
// columns), picks the sub-optima of each level and the optimum, and ends by
// pointing out the separations of the optimal train, whose picture builds up
// as they are found. Every pick is judged with a tick or a cross; [Sumar]
// reveals a sequence's cost once its parts are picked; [Ok] judges a choice;
// the right mouse button performs the next step; the cells still to be picked
// blink.
//
// The whole interaction lives here, in 21 step procedures driven by two
// values: the page value `pagina` (a whole number n: the step before n is
// complete and Forward opens step n; n + 0.5: step n is under way) and the
// level value `nivel` (which kind of pick the table accepts). The screens that
// run it (the constant-pressure and the variable-pressure screen) give it
// their variant description (variante_programa.h), their programme data, and
// what lies before step 1 and after step 21.
#include "celda.h"
#include "pantalla.h"
#include "variante_programa.h"

#include "distillation/model/programa.h"

#include <array>
#include <vector>

class PantallaPrograma : public Pantalla {
    Q_OBJECT
public:
    explicit PantallaPrograma(const programa::Variante& variante);

    const programa::Variante& variante() const { return v_; }

    // ---- Programme data (written when a problem starts) ---------------------------
    double presion = 0;     // the chosen pressure (6.8, 8, 10, 12, 15); 0 where there is none
    int indicePresion = 0;  // 1..5
    destilacion::ResultadoPrograma resultado{};  // sequence costs, sub-optimum and optimum cells
    destilacion::SecuenciaOptima tren{};         // the typed optimal train, top column first
    // Writes the data and the captions of the cost and sequence cells.
    void ponerPrograma(double presion, int indicePresion, const destilacion::ResultadoPrograma& r,
                       const destilacion::SecuenciaOptima& t);
    int secSubOptimoABC() const { return resultado.secSubOptimoABC(); }
    int secSubOptimoBCD() const { return resultado.secSubOptimoBCD(); }
    int secSubOptimoCDE() const { return resultado.secSubOptimoCDE(); }
    int secSubOptimoABCD() const { return resultado.secSubOptimoABCD(); }
    int secSubOptimoBCDE() const { return resultado.secSubOptimoBCDE(); }
    int secOptimoGlobal() const { return resultado.secOptimoGlobal(); }
    int secuenciaOptimaISep(int k) const { return entrada(tren.secuenciaOptimaISep, k); }
    int secuenciaOptimaCte(int k) const { return entrada(tren.secuenciaOptimaCte, k); }
    int secuenciaOptimaSec(int k) const { return entrada(tren.secuenciaOptimaSec, k); }

    // ---- State values ----------------------------------------------------------------
    // `pagina` (Pantalla) and `nivel` hold whole and half values only.
    double nivel = 0;
    int secActual = 0;                // the sequence cell being formed; 0 on step 1
    std::array<int, 5> elementos{};   // 1..4: the cost cells of the current sequence
    std::array<int, 5> elegidos{};    // 1..4: per element, set to secActual once picked
    std::array<int, 21> hechos{};     // 1..20: done marks, hechos(k) = k once pick k is made
    int errores = 0;                  // wrong picks since the last Forward
    int errorPendiente = 0;           // 3: a wrong sequence-cell pick not yet counted
    int aciertosNivel2 = 0, aciertosNivel3 = 0, aciertosGlobal = 0;
    int optimoElegido = 0;
    int autoCompletado = 0;           // 1 once the screen completed a choice itself; never cleared
    int colorAcierto = 0, colorSecuencia = 0;  // palette numbers counted from 1
    int nivelObjetivo = 0, mostrarObjetivo = 0, aplicarAspecto = 0;
    QString textoPanel;               // the panel text of the step, without its notes

    // ---- Controls --------------------------------------------------------------------
    Celda lblCte(int i) const { return celda(cte_, i); }
    Celda lblSec(int i) const { return celda(sec_, i); }
    Celda lblISep(int i) const { return celda(isep_, i); }
    // Block titles: bloque 1 is `lbltit1`, 2 to 4 `lblTit2` .. `lblTit4`; elements 1..4.
    Etiqueta* titulo(int bloque, int i) const;
    Etiqueta* imgObj(int i) const { return i >= 1 && i <= 4 ? imgObj_[i] : nullptr; }
    BotonImagen* cmdSuma = nullptr;
    BotonImagen* cmdOK = nullptr;
    BotonImagen* cmdStop = nullptr;
    BotonImagen* cmdTin = nullptr;
    Etiqueta* lblExp = nullptr;
    Figura* shpMca = nullptr;
    // The instruction line of the constant-pressure start screen and its frame; null elsewhere.
    Etiqueta* lblExp2 = nullptr;
    Figura* shpMca2 = nullptr;

    // ---- Procedures --------------------------------------------------------------------
    void inicio() override;  // neutral look of the table, panel and buttons; text pieces
    void adelante() override;
    void atras() override;
    void derecho() override { DOBLE(); }
    void cmdStop_Click();  // finish the sequences of this level: open its choice
    void DOBLE();          // the right button: whatever the student would do next

    void Pag4_1();
    void Pag4_2();
    void Pag4_3() { pasoDosColumnas(3); }
    void Pag4_4() { pasoDosColumnas(4); }
    void Pag4_5() { pasoDosColumnas(5); }
    void Pag4_6() { pasoDosColumnas(6); }
    void Pag4_7() { pasoDosColumnas(7); }
    void Pag4_8();
    void Pag4_9();
    void Pag4_10() { pasoTresColumnas(10); }
    void Pag4_11() { pasoTresColumnas(11); }
    void Pag4_12() { pasoTresColumnas(12); }
    void Pag4_13() { pasoTresColumnas(13); }
    void Pag4_14() { pasoTresColumnas(14); }
    void Pag4_15();
    void Pag4_16();
    void Pag4_17() { pasoCuatroColumnas(17); }
    void Pag4_18() { pasoCuatroColumnas(18); }
    void Pag4_19() { pasoCuatroColumnas(19); }
    void Pag4_20();
    void Pag4_21();
    void abrirPaso(int k);  // Pag4_k

    // Picks.
    void lblCte_Click(int i);
    void lblSec_Click(int i);
    void lblISep_Click(int i);

    // [Sumar] and [Ok].
    void cmdSuma_Click();
    bool cmdOK_Click();  // true when it accepted the choice

    // One row per step of what it writes of the state.
    struct FilaPaso;
    static const FilaPaso& filaPaso(int k);

    // Blinking, marks, level pictures and column pictures.
    void cmdTin_Click();  // the blink start: the blink state of the level
    void columnas();

    // The pieces the variant's texts are joined from, as they stand now.
    programa::Piezas piezas() const;

protected:
    // What lies before step 1 and after step 21 is the screen's own:
    // Back while `pagina` is below 2.5 ...
    virtual void atrasInicio() {}
    // ... Forward at 22 ...
    virtual void adelanteFin() {}
    // ... and the opening of the global analysis (step 21).
    virtual void alAbrirAnalisis() {}
    // After the mark timer has hidden its mark.
    virtual void trasMarcas() {}

    // `pagina` holds one of the sequence steps' values 2.5 .. 7.5, 9.5 .. 14.5, 16.5 .. 19.5.
    bool pasoDeSecuencia() const;

private:
    template <std::size_t N>
    Celda celda(const std::array<Etiqueta*, N>& a, int i) const {
        return Celda(i >= 1 && i < int(N) ? a[i] : nullptr, paletaFondo, paletaTexto);
    }
    template <class L>
    static int entrada(const L& lista, int k) {
        return k >= 1 && k <= 4 ? lista(k) : 0;
    }
    void crearTabla();
    void crearBotones();
    void crearPanel();
    void crearImagenes();

    // Steps.
    void fijar(const FilaPaso& f);
    void llano(const Celda& c) const;  // the plain look of a sequence cell
    void subOptimosNivel2() const;
    void tablaHasta(int cortes) const;
    void pasoDosColumnas(int k);
    void pasoTresColumnas(int k);
    void pasoCuatroColumnas(int k);
    void aspectoNivel4(int hasta, std::initializer_list<int> mas, bool candidatos, bool optimo);
    void panelPregunta(const QString& texto);
    void mostrarTitulos(int bloques);
    void ocultarTrenes();

    // Picks and [Sumar].
    void mostrarTickSobre(int fondo);  // the tick, on paletaFondo(fondo) when fondo >= 0
    void finEleccion();           // what follows a pick that is not a right one
    void completarSecuencia();
    void restyle(char aspecto, int secuencia);
    void resumenNivel4();
    void marcosDeVuelta();
    void panelRespuesta();

    // Pictures of the optimal train.
    struct Tren {
        bool (*prueba)(double presion);
        std::array<Imagen*, 5> piezas;  // element 0 (whole train) .. 4 (top column)
        Imagen* final;
    };
    void mostrarTrenFinal();  // the whole train gives way to the final picture

    // Timers.
    void tickTimer();
    void tick3();
    void tickNivel();
    template <class F> void paraCandidatos(int k, F f) const;
    void fase(int k, bool primera);
    void marcarHechos(int k);
    int subOptimoDe(int secuencia) const;  // the sub-optimum cell a sequence contains, 0 for none

    const programa::Variante& v_;
    std::array<Etiqueta*, 21> cte_{};
    std::array<Etiqueta*, 17> sec_{};
    std::array<Etiqueta*, 21> isep_{};
    std::array<std::array<Etiqueta*, 5>, 5> titulos_{};  // [bloque][i]
    std::array<Etiqueta*, 5> imgObj_{};
    std::vector<Imagen*> imagenesTren_;
    std::vector<Tren> trenes_;
};
