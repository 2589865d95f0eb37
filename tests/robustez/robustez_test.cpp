// A seeded stream of random student actions against the whole program:
// clicks, right presses and mouse moves on visible controls and on the
// background, timer ticks, and random answers to every question and input box.
// After every action the program must still show a window, and no screen may
// be on view twice; a run of 20 000 actions must bring every window of both
// examples into view. ZANVEL_SEMILLA and ZANVEL_EVENTOS choose the seed and
// the number of actions; a failure prints the seed and the step to replay it.
#include "pantallas.h"
#include "plataforma.h"
#include "prueba.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <map>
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

// The student's hand: which control of a window the next click goes to.
class Mano {
public:
    explicit Mano(std::mt19937& azar) : azar_(azar) {}

    // The cells of example 2 (the programme tables and the pressure grid) are
    // favoured, so that a run works its problems through to their end.
    QWidget* control(QWidget* ventana) {
        std::vector<QWidget*> celdas, otros;
        for (QWidget* c : ventana->findChildren<QWidget*>())
            if (c->isVisible() && c->isEnabled() && (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c)))
                (esCelda(c) ? celdas : otros).push_back(c);
        if (!celdas.empty() && (otros.empty() || uno(20) != 0))
            return celdas[uno(celdas.size())];
        return menosPulsado(ventana, otros);
    }
    // The toolbar: Forward; on a window without one, one of its buttons.
    QWidget* barra(QWidget* ventana) {
        QWidget* adelante = ventana->findChild<QWidget*>(QStringLiteral("cmdAdel"));
        if (adelante && adelante->isVisible() && adelante->isEnabled())
            return adelante;
        std::vector<QWidget*> botones;
        for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled())
                botones.push_back(b);
        return menosPulsado(ventana, botones);
    }

private:
    static bool esCelda(const QWidget* c) {
        const QString n = c->objectName();
        for (const char* prefijo : {"lblCte(", "lblSec(", "lblISep(", "lblICCol_"})
            if (n.startsWith(QLatin1String(prefijo)))
                return true;
        return false;
    }
    // Among the other controls, those pressed least so far are favoured, so
    // that a run tries each way on (a button that has just come into view, say)
    // rather than the same few again and again.
    QWidget* menosPulsado(const QWidget* ventana, const std::vector<QWidget*>& candidatos) {
        if (candidatos.empty())
            return nullptr;
        std::vector<int> pesos;
        int total = 0;
        for (const QWidget* c : candidatos)
            total += pesos.emplace_back(std::max(1, 1000 / (1 + pulsados_[clave(ventana, c)])));
        int x = uno(total);
        std::size_t i = 0;
        while (x >= pesos[i])
            x -= pesos[i++];
        ++pulsados_[clave(ventana, candidatos[i])];
        return candidatos[i];
    }
    static QString clave(const QWidget* ventana, const QWidget* c) {
        return ventana->objectName() + QLatin1Char('/') + c->objectName();
    }
    int uno(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }

    std::mt19937& azar_;
    std::map<QString, int> pulsados_;
};

class Robustez : public PruebaVentanas {};

TEST_F(Robustez, NingunaSecuenciaDeAccionesRompeElPrograma) {
    const unsigned semilla = qEnvironmentVariableIsSet("ZANVEL_SEMILLA")
                                 ? qEnvironmentVariableIntValue("ZANVEL_SEMILLA") : 20261214u;
    const int eventos = qEnvironmentVariableIsSet("ZANVEL_EVENTOS")
                            ? qEnvironmentVariableIntValue("ZANVEL_EVENTOS") : 20000;
    std::mt19937 azar(semilla);
    auto uno = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar); };
    DialogosAlAzar alAzar(azar);
    Mano mano(azar);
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
        // Of twenty actions: 2 the toolbar, 11 a left click on a control, 4 a
        // press somewhere on the window, 1 a mouse move, 2 a timer's tick.
        const int accion = uno(20);
        if (accion < 2) {
            if (QWidget* b = mano.barra(v))
                clic(b);
        } else if (accion < 13) {
            if (QWidget* c = mano.control(v))
                clic(c);
        } else if (accion < 17) {
            presionarEn(v, QPoint(uno(std::max(1, v->width())), uno(std::max(1, v->height()))),
                        uno(3) ? Qt::RightButton : Qt::LeftButton);
        } else if (accion < 18) {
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
    // A full run reaches every window of both examples: example 1 up to the
    // alternatives of the whole train, example 2 up to the summary of the
    // constant-pressure problems and the variable-pressure programme.
    if (eventos >= 20000) {
        for (const char* id : {"frmDfPb1", "frmEtapa1", "frmRes_1", "frmEt1B", "frmEtapa2", "frmRes_2",
                               "frmEt2B", "frmEtapa3", "frmRes_3", "frmEt3B", "FrmOpt", "frmResGlo",
                               "frmDfPb2", "frmPlant2", "frmPrDn2I", "frmTotal", "frmPrDnM1", "frmPrDnM2"})
            EXPECT_TRUE(vistas.contains(QString::fromLatin1(id))) << "never in view: " << id;
    }
    registro.reset();
    plataforma::ponerDialogos(&dialogos);
}

}  // namespace
