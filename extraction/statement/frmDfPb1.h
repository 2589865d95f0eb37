#pragma once
// The statement of example 1: the extraction problem in three stages beside
// its flow diagram, and three quizzes on it (which expressions are true, which
// two equations are independent for each extractor, how many degrees of
// freedom a stage has) before the stage-1 optimisation screen opens.
#include "pantalla.h"
#include "textos_enunciado.h"

#include <array>

class Casilla;

class frmDfPb1 : public Pantalla {
    Q_OBJECT
public:
    frmDfPb1();

    void alCargar() override;
    void inicio() override;
    void primeraPagina() override;
    void atras() override;
    void salida() override;

    // The pages: each writes the next value of `pagina` (Pag_7 leaves it at 7).
    void Pag_0();
    void Pag_1();
    void Pag_2();
    void Pag_3();
    void Pag_4();
    void Pag_5();
    void Pag_6();
    void Pag_7();

    // Statement, explanation panels and error boxes.
    Etiqueta *lblProb, *lblExp, *lblExp2, *lblError, *lblError2, *lblError3;
    Figura *shpMca, *shpMca2;
    // Buttons of the toolbar that this screen never shows.
    BotonImagen *cmdSuma, *cmdOK, *cmdStop, *cmdStop1;
    // Quiz controls, numbered from 1 as the student reads them (element 0 unused).
    std::array<Casilla*, 13> FV{};
    std::array<Casilla*, 5> chkRel{};
    std::array<Etiqueta*, 6> lblRel{};
    std::array<Etiqueta*, 6> chkVar{};
    // The flow diagram: labels and arrow strokes.
    std::array<Etiqueta*, 14> lblFig1{};
    std::array<Linea*, 30> lnFig1{};

private:
    void crearControles();
    void crearCuestionarios();
    void crearFigura();
    void ajustarRotulosFigura();
    // The first page, with the first wording of the texts at the load and the
    // second after a reset.
    void paginaInicial(bool primeraVez);

    enunciado1::Piezas piezas() const;
    std::array<bool, 13> marcadasExpresiones() const;
    std::array<bool, 5> marcadasEcuaciones() const;
    void mostrarListas(const enunciado1::ListasError& listas);
    void mostrarRespuestaExpresiones(bool redaccionB);
    void mostrarErrorEcuaciones(const std::array<bool, 5>& marcadas);
    void aciertoEcuaciones();
    void pintarEcuacionesCorrectas();
    // A notice or a mark shown without arming its timer: it stays until a page hides it.
    void avisoFijo(const QString& texto);
    void colorear(Control* c, int entrada);

    Panel panelExp_, panelExp2_;
    bool cargando_ = false;
};
