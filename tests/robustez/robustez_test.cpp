// A seeded stream of random student actions against the whole program:
// clicks, right presses and mouse moves on visible controls and on the
// background, timer ticks, and random answers to every question and input box.
// After every action the program must still show a window, and no screen may
// be on view twice. ZANVEL_SEMILLA and ZANVEL_EVENTOS choose the seed and the
// number of actions; a failure prints the seed and the step to replay it.
#include "pantallas.h"
#include "plataforma.h"
#include "prueba.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <random>

namespace {

// Answers every box at random: Yes or No, numbers, words, blanks, Cancel,
// very long and odd texts.
class DialogosAlAzar : public Dialogos {
public:
    explicit DialogosAlAzar(std::mt19937& azar) : azar_(azar) {}
    bool hacerPregunta(const QString& texto, const QString&) override {
        ++preguntas;
        // Leaving the program ends the run; the driver starts a new one.
        if (texto == QStringLiteral("¿Desea salir del Programa?"))
            return uno(4) == 0;
        return uno(2) == 0;
    }
    QString hacerEntrada(const QString&, const QString&, std::optional<QPointF>) override {
        ++entradas;
        static const QString textos[] = {
            QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral(" 2 "),
            QStringLiteral("2.0"), QStringLiteral("2,0"), QStringLiteral("4"), QStringLiteral("14"),
            QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("1e400"), QStringLiteral("-1"),
            QStringLiteral("nan"), QStringLiteral("0"), QStringLiteral("¿?ñ\t\r\n"),
            QString(5000, QChar('9')), QString(20000, QChar('x')),
        };
        return textos[uno(std::size(textos))];
    }
    void beep() override {}
    int preguntas = 0, entradas = 0;

private:
    int uno(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }
    std::mt19937& azar_;
};

// The program's windows in the order of their names: the toolkit lists its
// top-level windows in no fixed order, and the run must replay from its seed.
std::vector<QWidget*> ventanasDelPrograma() {
    std::vector<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Ventana*>(w))
            r.push_back(w);
    std::sort(r.begin(), r.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    return r;
}

std::vector<QWidget*> ventanasVisibles() {
    std::vector<QWidget*> r;
    for (QWidget* w : ventanasDelPrograma())
        if (w->isVisible())
            r.push_back(w);
    return r;
}

class Robustez : public PruebaVentanas {};

TEST_F(Robustez, NingunaSecuenciaDeAccionesRompeElPrograma) {
    const unsigned semilla = qEnvironmentVariableIsSet("ZANVEL_SEMILLA")
                                 ? qEnvironmentVariableIntValue("ZANVEL_SEMILLA") : 20261214u;
    const int eventos = qEnvironmentVariableIsSet("ZANVEL_EVENTOS")
                            ? qEnvironmentVariableIntValue("ZANVEL_EVENTOS") : 20000;
    std::mt19937 azar(semilla);
    auto uno = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar); };
    DialogosAlAzar alAzar(azar);
    plataforma::ponerDialogos(&alAzar);

    auto arrancar = [&] {
        registro = std::make_unique<RegistroPantallas>([this] { ++terminaciones; });
        plataforma::ponerRegistro(registro.get());
        registrarPantallas(*registro);
        registro->mostrar(QStringLiteral("FrmPrinc"));
    };
    arrancar();
    QSet<QString> vistas;  // every window that was in view

    for (int paso = 0; paso < eventos; ++paso) {
        SCOPED_TRACE(testing::Message() << "seed " << semilla << ", step " << paso);
        const auto ventanas = ventanasVisibles();
        ASSERT_FALSE(ventanas.empty()) << "no window on view";
        QWidget* v = ventanas[uno(ventanas.size())];
        // The toolbar is favoured a little over the other controls (Forward,
        // or where there is none Back or Exit), so that the run walks the
        // whole of each example rather than staying on one screen of many labels.
        const int accion = uno(20);
        auto boton = [&](const char* nombre) -> QWidget* {
            QWidget* b = v->findChild<QWidget*>(QString::fromLatin1(nombre));
            return b && b->isVisible() && b->isEnabled() ? b : nullptr;
        };
        QWidget* barra = boton("cmdAdel");
        if (!barra)  // a screen without Forward: its Back or its Exit
            barra = boton(uno(2) ? "cmdatr" : "cmdExit");
        if (accion < 2 && barra) {
            clic(barra);
        } else if (accion < 10) {
            // a left click on a visible, enabled control of that window
            std::vector<QWidget*> controles;
            for (QWidget* c : v->findChildren<QWidget*>())
                if (c->isVisible() && c->isEnabled() &&
                    (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c)))
                    controles.push_back(c);
            if (!controles.empty())
                clic(controles[uno(controles.size())]);
        } else if (accion < 14) {
            presionarEn(v, QPoint(uno(std::max(1, v->width())), uno(std::max(1, v->height()))),
                        uno(3) ? Qt::RightButton : Qt::LeftButton);
        } else if (accion < 16) {
            QWidget* c = v->childAt(uno(std::max(1, v->width())), uno(std::max(1, v->height())));
            if (c)
                moverSobre(c, c->rect().center());
        } else {
            // a tick of any timer of any screen, shown or hidden
            std::vector<Temporizador*> timers;
            for (QWidget* w : ventanasDelPrograma())
                for (Temporizador* t : w->findChildren<Temporizador*>())
                    timers.push_back(t);
            if (!timers.empty())
                timers[uno(timers.size())]->disparar();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (terminaciones > 0) {
            // The student left the program: start it again.
            terminaciones = 0;
            registro.reset();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            arrancar();
            continue;
        }
        // Invariants: a window on view that is not minimised; no screen twice.
        const auto ahora = ventanasVisibles();
        bool alguna = false;
        QSet<QString> nombres;
        for (QWidget* w : ahora) {
            alguna = alguna || !(w->windowState() & Qt::WindowMinimized);
            ASSERT_FALSE(nombres.contains(w->objectName())) << "twice: " << w->objectName().toStdString();
            nombres.insert(w->objectName());
        }
        ASSERT_TRUE(alguna) << "only minimised windows on view";
        for (QWidget* w : ahora)
            vistas.insert(w->objectName());
    }
    // A full run reaches every window of example 1, up to the alternatives of
    // the whole train, and example 2 up to its programme screen.
    if (eventos >= 20000) {
        for (const char* id : {"frmDfPb1", "frmEtapa1", "frmRes_1", "frmEt1B", "frmEtapa2", "frmRes_2",
                               "frmEt2B", "frmEtapa3", "frmRes_3", "frmEt3B", "FrmOpt", "frmResGlo",
                               "frmDfPb2", "frmPlant2", "frmPrDn2I"})
            EXPECT_TRUE(vistas.contains(QString::fromLatin1(id))) << "never in view: " << id;
    }
    registro.reset();
    plataforma::ponerDialogos(&dialogos);
}

}  // namespace
