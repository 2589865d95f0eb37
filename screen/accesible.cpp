/*
 * Gives assistive technology an interface for the program's buttons and grids through a factory
 * registered with the toolkit. The factory matches the class name and the object's type: the three
 * button classes get BotonAccesible, Rejilla gets RejillaAccesible, and anything else is left to
 * the toolkit. BotonAccesible reads role, state, name and shortcut from the QAbstractButton, and
 * its actions go through trasUnaCaja, which blocks them while a box is open. The factory is
 * registered by the first call of instalarAccesibilidad only.
 */
#include "accesible.h"

#include "plataforma.h"
#include "rejilla.h"
#include "rejilla_accesible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>

namespace {

// A box is open over the button: one of the program's boxes, or any modal
// window the button does not belong to.
bool trasUnaCaja(const QWidget* w) {
    // The program's own boxes are asked about first; otherwise a modal window blocks the button
    // only when the button is not inside that window.
    if (plataforma::dialogos().cajaAbierta())
        return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != w->window();
}

// A button, check box or option button as the toolkit presents one, with
// its actions held back while a box is open.
class BotonAccesible : public QAccessibleWidget {
public:
    explicit BotonAccesible(QAbstractButton* b) : QAccessibleWidget(b) {
        // Checkable buttons report their changes through toggled, the others through clicked.
        addControllingSignal(b->isCheckable() ? QStringLiteral("toggled(bool)")
                                              : QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override {
        // A checkable, auto-exclusive button is announced as an option button.
        if (boton()->isCheckable())
            return boton()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = boton();
        if (b->isCheckable())
            s.checkable = true;
        if (b->isChecked())
            s.checked = true;
        if (b->isDown())
            s.pressed = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        QString s;
        if (t == QAccessible::Name) {
            // The accessible name set on the widget wins; otherwise the caption is used with its
            // mnemonic marks removed, so "&Adelante" is read as "Adelante".
            s = widget()->accessibleName();
            if (s.isEmpty())
                s = QString(boton()->text()).remove(QChar('&'));
        } else if (t == QAccessible::Accelerator) {
            s = boton()->shortcut().toString(QKeySequence::NativeText);
        }
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }

    QStringList actionNames() const override {
        QStringList nombres;
        // A disabled button offers no press or toggle of its own, only the base actions.
        if (widget()->isEnabled())
            nombres << (boton()->isCheckable() ? toggleAction() : pressAction());
        return nombres + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& accion) override {
        if (!widget()->isEnabled() || trasUnaCaja(widget()))
            return;
        if (accion == pressAction())
            boton()->animateClick();
        else if (accion == toggleAction())
            boton()->toggle();
        else
            QAccessibleWidget::doAction(accion);
    }

    QStringList keyBindingsForAction(const QString& accion) const override {
        if (accion == pressAction() || accion == toggleAction())
            return {boton()->shortcut().toString()};
        return {};
    }

private:
    // The cast holds because this interface is only ever built from a QAbstractButton in its
    // constructor.
    QAbstractButton* boton() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
    // A matching class name whose object is not of the expected type falls through and ends up
    // with nullptr.
    if (clase == QLatin1String("BotonImagen") || clase == QLatin1String("Casilla") ||
        clase == QLatin1String("Opcion"))
        if (auto* b = qobject_cast<QAbstractButton*>(objeto))
            return new BotonAccesible(b);
    if (clase == QLatin1String("Rejilla"))
        if (auto* r = qobject_cast<Rejilla*>(objeto))
            return new RejillaAccesible(r);
    return nullptr;
}

}  // namespace

void instalarAccesibilidad() {
    // The lambda runs only on the first call, so the factory is registered once however many
    // buttons call this.
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
}
