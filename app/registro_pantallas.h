#pragma once
// The screen registry: at most one window per screen name, created on first
// use by its factory, after which the registry runs the window's load.
#include "registro.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class Ventana;

class RegistroPantallas : public Registro {
public:
    using Fabrica = std::function<Ventana*()>;

    explicit RegistroPantallas(std::function<void()> terminar = {});
    ~RegistroPantallas() override;

    void registrar(const QString& id, Fabrica fabrica);

    void mostrar(const QString& id) override;
    void hacerVisible(const QString& id) override;
    void hacerInvisible(const QString& id) override;
    void ocultar(const QString& id) override;
    void minimizar(const QString& id) override;
    void maximizar(const QString& id) override;
    void alFrente(const QString& id) override;
    void cerrar(const QString& id) override;
    bool existe(const QString& id) const override;
    QWidget* ventana(const QString& id) const override;
    void terminarPrograma() override;

    // How many times each screen's load has run (a closed screen loads again).
    int cargas(const QString& id) const { return cargas_.value(id); }

private:
    Ventana* obtener(const QString& id);
    Ventana* existente(const QString& id) const;
    void mostrarVentana(Ventana* v, bool primerPlano);

    QHash<QString, Fabrica> fabricas_;
    QHash<QString, QPointer<Ventana>> ventanas_;
    QHash<QString, int> cargas_;
    std::function<void()> terminar_;
};
