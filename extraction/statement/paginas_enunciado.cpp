// The pages of the statement of example 1: the true-expressions quiz (pages 0
// and 1), the independent-equations quiz (pages 2 to 5), the degrees-of-freedom
// question (page 6) and the hand-over to the stage-1 screen (page 7).
#include "botones.h"
#include "diseno_enunciado.h"
#include "frmDfPb1.h"
#include "plataforma.h"

using namespace enunciado1;

namespace {
// The screen Pag_7 hands over to.
const QString etapa1 = QStringLiteral("frmEtapa1");
const QString muyBien = QStringLiteral("CORRECTO:  Muy Bien");
}  // namespace

// Element 0 stays false so the indices match the expression numbers 1..12 that revisarExpresiones
// looks up.
std::array<bool, 13> frmDfPb1::marcadasExpresiones() const {
    std::array<bool, 13> m{};
    for (int i = 1; i <= 12; ++i)
        m[i] = FV[i]->isChecked();
    return m;
}

// Element 0 stays false so the indices match equations 1..4 as ecuacionesCorrectas reads them.
std::array<bool, 5> frmDfPb1::marcadasEcuaciones() const {
    std::array<bool, 5> m{};
    for (int i = 1; i <= 4; ++i)
        m[i] = chkRel[i]->isChecked();
    return m;
}

// Each error box shows its list; a list with nothing but its heading stays hidden.
void frmDfPb1::mostrarListas(const ListasError& listas) {
    lblError->ponerTexto(listas.primera);
    lblError2->ponerTexto(listas.segunda);
    // With only expression 9 ticked, the first list is still the bare heading, so lblError is
    // hidden and only lblError2 shows its line.
    lblError->setVisible(listas.primera != encabezadoErrores);
    lblError2->setVisible(listas.segunda != encabezadoErrores);
}

// The right answer of the first quiz, ticked and in red, with its explanation.
void frmDfPb1::mostrarRespuestaExpresiones(bool redaccionB) {
    // Whatever the user ticked is replaced: exactly the five true expressions end up ticked and
    // coloured, the rest unticked.
    for (int i = 1; i <= 12; ++i) {
        if (esVerdadera(i)) {
            FV[i]->setChecked(true);
            colorear(FV[i], 14);
        } else {
            FV[i]->setChecked(false);
        }
    }
    lblExp->hide();
    shpMca->hide();
    lblExp2->show();
    ponerAspecto(panelExp2_, Aspecto::Respuesta);
    lblExp2->ponerTexto(explicacionExpresiones(piezas(), redaccionB));
}

// First try of the first quiz: a right answer jumps straight to page 2, skipping the second try; a
// wrong one shows the errors and retry prompt and moves to page 1.
void frmDfPb1::Pag_0() {
    const ListasError listas = revisarExpresiones(piezas(), marcadasExpresiones(), true);
    if (listas.correcta) {
        avisoFijo(muyBien);
        mostrarRespuestaExpresiones(false);
        mostrarTick();
        lblError->hide();
        lblError2->hide();
        pagina = 2;
        return;
    }
    mostrarCruz();
    mostrarAviso(avisosComunes::vuelve, 1);
    mostrarListas(listas);
    // The ticks are cleared after the error lists were built from them, so the second try starts
    // blank.
    for (int i = 1; i <= 12; ++i)
        FV[i]->setChecked(false);
    plataforma::dialogos().beep();
    lblExp2->hide();
    shpMca2->hide();
    ponerAspecto(panelExp_, Aspecto::Pregunta);
    lblExp->ponerTexto(reintentoExpresiones(piezas()));
    pagina = 1;
}

// Second and last try: either way the answer is shown and page 2 follows, with wording B when
// right and wording A beside the error lists when wrong.
void frmDfPb1::Pag_1() {
    const ListasError listas = revisarExpresiones(piezas(), marcadasExpresiones(), false);
    if (listas.correcta) {
        mostrarTick();
        avisoFijo(encabezadoCorrecto);
        mostrarRespuestaExpresiones(true);
        lblError->hide();
        lblError2->hide();
    } else {
        mostrarAviso(avisosComunes::error, 1);
        mostrarCruz();
        mostrarListas(listas);
        mostrarRespuestaExpresiones(false);
    }
    pagina = 2;
}

// Moves from the first quiz to the second: the expression boxes go, the four equation boxes
// appear, and the variable boxes are hidden with their colours already set for Pag_6.
void frmDfPb1::Pag_2() {
    estadoAviso = 1;
    lblError->hide();
    lblError2->hide();
    for (int i = 1; i <= 12; ++i)
        FV[i]->hide();
    for (int i = 1; i <= 5; ++i) {
        chkVar[i]->hide();
        chkVar[i]->ponerColorFondo(paletaFondo[20]);
        chkVar[i]->ponerColorTexto(paletaFondo[11]);
    }
    // The fifth label stays hidden until Pag_6 shows it with the variable boxes.
    lblRel[5]->hide();
    for (int i = 1; i <= 4; ++i) {
        chkRel[i]->show();
        chkRel[i]->ponerColorFondo(paletaFondo[20]);
        chkRel[i]->ponerColorTexto(paletaFondo[10]);
        lblRel[i]->show();
    }
    lblExp2->hide();
    shpMca2->hide();
    pagina = 3;
    pulsarAdelante();
}

void frmDfPb1::Pag_3() {
    for (int i = 1; i <= 4; ++i) {
        chkRel[i]->setChecked(false);
        chkRel[i]->setEnabled(true);
        chkRel[i]->show();
        lblRel[i]->show();
    }
    lblExp->hide();
    shpMca->hide();
    lblExp2->show();
    ponerAspecto(panelExp2_, Aspecto::Pregunta);
    lblExp2->ponerTexto(preguntaEcuaciones(piezas()));
    pagina = 4;
}

// The error box of the second quiz names the dependent equations ticked; when
// none of them is ticked its visibility stays as it was.
void frmDfPb1::mostrarErrorEcuaciones(const std::array<bool, 5>& m) {
    // With 1 and 2 ticked and neither 3 nor 4, the box gets the heading, both equation lines and
    // the "none selected" line; with no tick on 1 or 2 it holds only the heading.
    QString t = inicioErrorEcuaciones(piezas());
    if (m[1]) {
        lblError->show();
        t += errorEcuacion(1) + saltoLinea;
    }
    if (m[2]) {
        lblError->show();
        t += errorEcuacion(2);
    }
    if (m[1] && m[2] && !m[3] && !m[4]) {
        lblError->show();
        t += saltoLinea + ningunaEcuacion;
    }
    lblError->ponerTexto(t);
}

void frmDfPb1::pintarEcuacionesCorrectas() {
    colorear(chkRel[3], 13);
    colorear(chkRel[4], 13);
}

// Shared by both tries of the equations quiz, so a right answer on either one shows the same
// explanation with its heading and leads to page 6.
void frmDfPb1::aciertoEcuaciones() {
    pintarEcuacionesCorrectas();
    mostrarAviso(encabezadoCorrecto, 1);
    lblExp->hide();
    shpMca->hide();
    lblExp2->show();
    ponerAspecto(panelExp2_, Aspecto::Respuesta);
    lblExp2->ponerTexto(explicacionEcuaciones(piezas(), true));
    pagina = 6;
}

// First try of the equations quiz; a wrong answer clears the ticks, asks again and moves to page
// 5.
void frmDfPb1::Pag_4() {
    const auto m = marcadasEcuaciones();
    if (ecuacionesCorrectas(m)) {
        aciertoEcuaciones();
        return;
    }
    mostrarErrorEcuaciones(m);
    for (int i = 1; i <= 4; ++i)
        chkRel[i]->setChecked(false);
    lblExp->hide();
    shpMca->hide();
    lblExp2->show();
    ponerAspecto(panelExp2_, Aspecto::Pregunta);
    lblExp2->ponerTexto(reintentoEcuaciones(piezas()));
    mostrarCruz();
    mostrarAviso(avisosComunes::vuelve, 1);
    pagina = 5;
}

// Second try; a wrong answer shows the errors, then ticks the right answer, 3 and 4, with the
// explanation without heading.
void frmDfPb1::Pag_5() {
    const auto m = marcadasEcuaciones();
    if (ecuacionesCorrectas(m)) {
        aciertoEcuaciones();
        return;
    }
    mostrarErrorEcuaciones(m);
    mostrarAviso(avisosComunes::error, 1);
    lblExp2->show();
    ponerAspecto(panelExp2_, Aspecto::Resumen);
    lblExp2->ponerTexto(explicacionEcuaciones(piezas(), false));
    chkRel[1]->setChecked(false);
    chkRel[2]->setChecked(false);
    chkRel[3]->setChecked(true);
    chkRel[4]->setChecked(true);
    pintarEcuacionesCorrectas();
    pagina = 6;
}

// The degrees-of-freedom answer is asked in a text box up to two times and checked against 2, the
// value explicacionGrados gives; right or wrong, the explanation and the figure colours follow and
// page 7 is next.
void frmDfPb1::Pag_6() {
    lblRel[5]->show();
    for (int i = 1; i <= 5; ++i)
        chkVar[i]->show();
    for (QWidget* w : std::initializer_list<QWidget*>{lblError, lblExp, lblExp2, shpMca, shpMca2})
        w->hide();

    if (esRespuesta(preguntarTexto(preguntaGrados, tituloGrados), 2)) {
        mostrarAviso(encabezadoCorrecto, 1);
        mostrarTick();
    } else {
        // Notice and cross stay on view while the question is asked again.
        avisoFijo(avisosComunes::loSiento);
        lblFalse->show();
        plataforma::dialogos().beep();
        if (esRespuesta(preguntarTexto(preguntaGrados, tituloGrados), 2)) {
            // The cross set up for the second question goes away only when that answer is right.
            lblFalse->hide();
            mostrarAviso(encabezadoCorrecto, 1);
            mostrarTick();
        } else {
            mostrarAviso(avisosComunes::error, 1);
            mostrarCruz();
        }
    }

    lblError3->ponerTexto(explicacionGrados(piezas()));
    lblError3->show();
    // Each group colours the first g.cuantos labels of the figure listed in g.rotulos with its
    // palette entry.
    for (const GrupoColor& g : coloresFigura)
        for (int j = 0; j < g.cuantos; ++j)
            colorear(lblFig1[g.rotulos[j]], g.entrada);
    colorear(chkVar[2], 15);
    colorear(chkVar[4], 15);
    pagina = 7;
}

void frmDfPb1::Pag_7() { pasarA(etapa1); }
