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
    virtual bool preguntar(const QString& texto, const QString& titulo) = 0;
    // Input box with a prompt, a title and an empty default text, its top left
    // corner at a place in twips from the display's corner when one is given.
    // Returns the typed text, or an empty text on Cancel.
    virtual QString entrada(const QString& texto, const QString& titulo,
                            std::optional<QPointF> lugar = std::nullopt) = 0;
    virtual void beep() = 0;
};

// The program's boxes: QMessageBox, QInputDialog and QApplication::beep.
class DialogosQt : public Dialogos {
public:
    bool preguntar(const QString& texto, const QString& titulo) override;
    QString entrada(const QString& texto, const QString& titulo,
                    std::optional<QPointF> lugar = std::nullopt) override;
    void beep() override;
};
