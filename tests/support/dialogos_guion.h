#pragma once
// Scripted dialogs: every question and input box is answered from a queue,
// and every prompt, title, place and beep is recorded.
#include "dialogos.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class DialogosGuion : public Dialogos {
public:
    struct Pregunta {
        QString texto, titulo;
    };
    struct Entrada {
        QString texto, titulo;
        std::optional<QPointF> lugar;
    };

    // Answers, in the order the boxes will come.
    void si() { siNo.push_back(true); }
    void no() { siNo.push_back(false); }
    void escribir(const QString& t) { textos.push_back(t); }
    void cancelar() { textos.push_back(std::nullopt); }

    void beep() override { ++beeps; }

    // A box with nothing scripted for it is a test failure; such a box answers No / Cancel.
    std::deque<bool> siNo;
    std::deque<std::optional<QString>> textos;
    std::vector<Pregunta> preguntas;
    std::vector<Entrada> entradas;
    int beeps = 0;
    // Runs while a box is "open", before it answers (to fire timers meanwhile).
    std::function<void()> mientrasAbierta;

protected:
    bool hacerPregunta(const QString& texto, const QString& titulo) override;
    QString hacerEntrada(const QString& texto, const QString& titulo,
                         std::optional<QPointF> lugar) override;
};
