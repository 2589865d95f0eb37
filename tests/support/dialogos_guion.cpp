/*
 * Records each question or input box, runs the open-box hook, then answers from the front of its
 * queue. An empty queue fails the test and answers No or an empty string; a scripted Cancel also
 * gives an empty string.
 */
#include "dialogos_guion.h"

#include <gtest/gtest.h>

bool DialogosGuion::hacerPregunta(const QString& texto, const QString& titulo) {
    preguntas.push_back({texto, titulo});
    // The hook runs before this box takes its answer, so any box the hook opens takes queued
    // answers first.
    if (mientrasAbierta)
        mientrasAbierta();
    if (siNo.empty()) {
        ADD_FAILURE() << "unexpected question: " << texto.toStdString();
        return false;
    }
    const bool r = siNo.front();
    siNo.pop_front();
    return r;
}

QString DialogosGuion::hacerEntrada(const QString& texto, const QString& titulo,
                               std::optional<QPointF> lugar) {
    entradas.push_back({texto, titulo, lugar});
    if (mientrasAbierta)
        mientrasAbierta();
    if (textos.empty()) {
        ADD_FAILURE() << "unexpected input box: " << texto.toStdString();
        return {};
    }
    const auto r = textos.front();
    textos.pop_front();
    return r.value_or(QString());
}
