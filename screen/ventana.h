#pragma once
// A top-level window of the program that holds controls placed in design twips.
#include "control.h"
#include "escalado.h"

#include <QWidget>
#include <vector>

class Ventana : public QWidget {
    Q_OBJECT
public:
    // The window's object name is its screen name ("frmEtapa2", "FrmPrinc").
    explicit Ventana(const QString& nombre);

    void registrar(Control* c) { controles_.push_back(c); }
    const std::vector<Control*>& controles() const { return controles_; }
    Control* control(const QString& nombre) const;

    // Scales the layout once to the display; later calls do nothing.
    void tamaño();
    bool yaEscalado() const { return escalado_.has_value(); }
    const Escalado* escalado() const { return escalado_ ? &*escalado_ : nullptr; }
    OpcionesEscala opcionesEscala;

    void ponerColorFondo(const QColor& c);

    // The load: runs once, right after the registry has created the window.
    virtual void cargar() {}
    // Example screens and the menu open maximised; the side windows do not.
    bool abreMaximizada() const { return abreMaximizada_; }
    void ponerAbreMaximizada(bool si) { abreMaximizada_ = si; }

signals:
    // The window has been closed (through its title bar or by the program).
    void cerrada();

protected:
    // Closing through the title bar: by default the window simply closes.
    // Screens that must not be left half-closed override it with their Exit.
    virtual bool alCerrarPorTitulo() { return true; }
    void closeEvent(QCloseEvent* e) override;

private:
    bool abreMaximizada_ = true;
    std::vector<Control*> controles_;
    std::optional<Escalado> escalado_;
};
