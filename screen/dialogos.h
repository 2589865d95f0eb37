#pragma once
// The modal boxes a screen asks its questions in, and the system beep.
#include <QPointF>
#include <QString>
#include <optional>

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // Yes/No question with the question icon under a title. True for Yes;
    // Esc or closing the box count as No.
    bool preguntar(const QString& texto, const QString& titulo);
    // Input box with a prompt, a title and an empty default text, its top left
    // corner at a place in twips from the display's corner when one is given.
    // Returns the typed text, or an empty text on Cancel.
    QString entrada(const QString& texto, const QString& titulo,
                    std::optional<QPointF> lugar = std::nullopt);
    virtual void beep() = 0;

    // A box is open: no other box opens over it (a question that a timer asks
    // waits) and no control of the screens acts, however it is pressed.
    bool cajaAbierta() const { return abiertas_ > 0; }

protected:
    // The box itself, shown while cajaAbierta() is true.
    virtual bool hacerPregunta(const QString& texto, const QString& titulo) = 0;
    virtual QString hacerEntrada(const QString& texto, const QString& titulo,
                                 std::optional<QPointF> lugar) = 0;

private:
    int abiertas_ = 0;
};

// The program's boxes: QMessageBox, QInputDialog and QApplication::beep. Their
// buttons read "Sí", "No", "Aceptar" and "Cancelar" whatever translations the
// system has.
class DialogosQt : public Dialogos {
public:
    void beep() override;

protected:
    bool hacerPregunta(const QString& texto, const QString& titulo) override;
    QString hacerEntrada(const QString& texto, const QString& titulo,
                         std::optional<QPointF> lugar) override;
};
