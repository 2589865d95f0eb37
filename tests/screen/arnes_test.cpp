// The harness drives a small window the way a student would.
#include "botones.h"
#include "dialogos.h"
#include "etiqueta.h"
#include "plataforma.h"
#include "prueba.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QTimer>

namespace {

// Test window: a background label filling 15000 x 12000 twips, an exit button, a warning label
// that starts hidden, and a timer that hides the warning again.
class VentanaPrueba : public Ventana {
public:
    VentanaPrueba() : Ventana(QStringLiteral("frmPrueba")) {
        fondo = new Etiqueta(this, QStringLiteral("lblPrueba"));
        // Measures are in twips, 15 to a pixel, so the background covers 1000 x 800 pixels and
        // lies under every other control.
        fondo->colocar(0, 0, 15000, 12000);
        boton = new BotonImagen(this, QStringLiteral("cmdExit"), {}, QStringLiteral(":/imagenes/salida.svg"));
        boton->colocar(555, 0, 760, 375);
        aviso = new Etiqueta(this, QStringLiteral("lblExc"));
        aviso->colocar(50, 2400, 4150, 375);
        aviso->hide();
        // The warning label was created after the button and so stacks above it; raising the
        // button keeps presses on its area going to the button, which the press at its centre
        // below depends on.
        boton->raise();
        // The test fires this 2000 ms timer by its name, "tmr3", instead of waiting for it.
        new Temporizador(this, QStringLiteral("tmr3"), 2000, [this] { aviso->hide(); });
        // Only right presses on the background are counted; a left press leaves derechos
        // unchanged.
        connect(fondo, &Etiqueta::presion, this, [this](Qt::MouseButton b, QPointF) {
            if (b == Qt::RightButton)
                ++derechos;
        });
        connect(boton, &QToolButton::clicked, this, [this] {
            // A yes answer hides the window; a no answer shows "ERROR" in the warning label.
            if (plataforma::dialogos().preguntar(QStringLiteral("¿Desea salir?"), QStringLiteral("SALIR")))
                hide();
            else {
                aviso->ponerTexto(QStringLiteral("ERROR"));
                aviso->show();
            }
        });
    }
    // Public, so the tests can read the controls and the right-press count directly.
    Etiqueta *fondo, *aviso;
    BotonImagen* boton;
    int derechos = 0;
};

class Arnes : public PruebaVentanas {};

// One pass over the window: a refused exit, the timer, presses, then an accepted exit.
TEST_F(Arnes, ClicPresionDerechaPreguntaYTemporizador) {
    VentanaPrueba v;
    v.show();
    // Sets the recording dialogs to answer the next question with no.
    dialogos.no();
    clic(buscar(&v, QStringLiteral("cmdExit")));
    // The click must raise exactly one question, and its title must be "SALIR".
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    EXPECT_TRUE(visible(buscar(&v, QStringLiteral("lblExc"))));
    EXPECT_EQ(texto(buscar(&v, QStringLiteral("lblExc"))), QStringLiteral("ERROR"));

    disparar(&v, QStringLiteral("tmr3"));
    EXPECT_FALSE(visible(buscar(&v, QStringLiteral("lblExc"))));

    // Expected count is 1: the right press on the background counts, the left one does not, and
    // the right press on the button is kept by the button.
    presionarEn(&v, QPoint(300, 200), Qt::RightButton);
    presionarEn(&v, QPoint(300, 200), Qt::LeftButton);
    // a press on the button does not reach the label under it
    presionarEn(&v, buscar(&v, QStringLiteral("cmdExit"))->geometry().center(), Qt::RightButton);
    EXPECT_EQ(v.derechos, 1);

    // Now the question is answered yes, so the window hides and nothing beeps.
    dialogos.si();
    clic(buscar(&v, QStringLiteral("cmdExit")));
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(dialogos.beeps, 0);
}

TEST_F(Arnes, LosCuadrosRealesSeContestan) {
    // With no dialogs set, the real message boxes open and block, so each answer is queued
    // beforehand.
    plataforma::ponerDialogos(nullptr);  // the program's own boxes
    auto contestar = [](QMessageBox::StandardButton b) {
        // A zero-delay timer runs once the box's own modal loop is turning, while preguntar is
        // still waiting.
        QTimer::singleShot(0, [b] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // ASSERT_NE here leaves only this lambda, not the test.
            ASSERT_NE(caja, nullptr);
            EXPECT_EQ(caja->windowTitle(), QStringLiteral("SALIR"));
            EXPECT_EQ(caja->icon(), QMessageBox::Question);
            caja->button(b)->click();
        });
    };
    contestar(QMessageBox::Yes);
    EXPECT_TRUE(plataforma::dialogos().preguntar(QStringLiteral("¿Desea salir del Programa?"), QStringLiteral("SALIR")));
    contestar(QMessageBox::No);
    EXPECT_FALSE(plataforma::dialogos().preguntar(QStringLiteral("¿Desea salir del Programa?"), QStringLiteral("SALIR")));
    // Closing the box without pressing a button counts as a no.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(plataforma::dialogos().preguntar(QStringLiteral("x"), QStringLiteral("SALIR")));
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // An input box closed without an answer yields an empty string.
    EXPECT_EQ(plataforma::dialogos().entrada(QStringLiteral("¿?"), QStringLiteral("Pregunta"), QPointF(4320, 4200)), QString());
    // Puts the recording dialogs back so later tests open no real boxes.
    plataforma::ponerDialogos(&dialogos);
}

// The real boxes speak Spanish with no translation loaded: "Sí" and "No",
// "Aceptar" and "Cancelar".
TEST_F(Arnes, LosCuadrosRealesTienenSusBotonesEnEspanol) {
    plataforma::ponerDialogos(nullptr);
    // Drops the '&' shortcut marks and sorts, so the button order the style uses does not matter.
    const auto textos = [](const QList<QAbstractButton*>& botones) {
        QStringList t;
        for (const QAbstractButton* b : botones)
            t << QString(b->text()).remove(QChar('&'));
        t.sort();
        return t;
    };
    QStringList pregunta, entrada;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        pregunta = textos(caja->buttons());
        caja->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(plataforma::dialogos().preguntar(QStringLiteral("¿Desea salir del Programa?"), QStringLiteral("SALIR")));
    EXPECT_EQ(pregunta, QStringList({QStringLiteral("No"), QStringLiteral("Sí")}));
    QTimer::singleShot(0, [&] {
        QWidget* caja = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<QInputDialog*>(caja), nullptr);
        auto* botones = caja->findChild<QDialogButtonBox*>();
        ASSERT_NE(botones, nullptr);
        entrada = textos(botones->buttons());
        botones->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(plataforma::dialogos().entrada(QStringLiteral("¿?"), QStringLiteral("Pregunta")), QString());
    EXPECT_EQ(entrada, QStringList({QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
    // After both boxes are closed, no box is left reported open.
    EXPECT_FALSE(plataforma::dialogos().cajaAbierta());
    plataforma::ponerDialogos(&dialogos);
}

TEST_F(Arnes, EtiquetasExponenSuTexto) {
    VentanaPrueba v;
    v.aviso->ponerTexto(QStringLiteral("\r\nERROR: Vuelve a intentarlo"));
    EXPECT_EQ(v.aviso->texto(), QStringLiteral("\r\nERROR: Vuelve a intentarlo"));
    // The accessible name keeps the text but turns its "\r\n" into "\n".
    EXPECT_EQ(v.aviso->accessibleName(), QStringLiteral("\nERROR: Vuelve a intentarlo"));
    // A button with only a picture takes its object name as its accessible name.
    EXPECT_EQ(v.boton->accessibleName(), QStringLiteral("cmdExit"));
}

}  // namespace
