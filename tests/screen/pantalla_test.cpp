// The behaviour every example screen shares, on a small statement-like screen.
#include "pantalla_prueba.h"
#include "plataforma.h"
#include "prueba.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QElapsedTimer>
#include <algorithm>
#include <utility>

namespace {

class PantallaTest : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registro->registrar(QStringLiteral("FrmPrinc"), [] { return new Ventana(QStringLiteral("FrmPrinc")); });
        registro->registrar(QStringLiteral("frmDfPb1"), [] { return new PantallaPrueba; });
    }
    PantallaPrueba* abrir() {
        registro->hacerInvisible(QStringLiteral("frmDfPb1"));
        registro->mostrar(QStringLiteral("frmDfPb1"));
        return static_cast<PantallaPrueba*>(ventana(QStringLiteral("frmDfPb1")));
    }
    void adelante(PantallaPrueba* p, double hasta) {
        for (int i = 0; i < 10 && p->pagina < hasta; ++i)
            clic(p->cmdAdel);
        ASSERT_EQ(p->pagina, hasta);
    }
    static QPoint centro(const QWidget* w) { return w->geometry().center(); }
};

TEST_F(PantallaTest, CargaUnaVezYElReinicioNoVuelveAEscalar) {
    display(15360, 11520);  // 1024 x 768 pixels: both ratios 1.6
    PantallaPrueba* p = abrir();
    EXPECT_EQ(p->inicios, 1);
    EXPECT_EQ(p->sangria, QStringLiteral("       "));
    EXPECT_EQ(p->lineaVacia, QStringLiteral("\r\n \r\n"));
    EXPECT_EQ(p->encabezadoErrores, QStringLiteral("** ** ** * ERRORES * ** ** **\r\n"));
    EXPECT_EQ(p->posicionPregunta(), QPointF(6912, 6720));
    // The toolbar of this screen: Forward at 1420, frame at -120, -120.
    EXPECT_DOUBLE_EQ(p->cmdAdel->izquierda(), 2272);
    EXPECT_DOUBLE_EQ(p->frmHerr->arriba(), -192);
    EXPECT_DOUBLE_EQ(p->lblPrueba->ancho(), 15000);
    EXPECT_FALSE(visible(ventana(QStringLiteral("FrmPrinc"))));

    p->reinicio();
    EXPECT_EQ(p->inicios, 2);
    EXPECT_DOUBLE_EQ(p->cmdAdel->izquierda(), 2272);
    EXPECT_DOUBLE_EQ(p->cmdAdel->ancho(), 888);
}

TEST_F(PantallaTest, BotonDerechoEsAdelanteConAdelanteAnidado) {
    PantallaPrueba* p = abrir();
    adelante(p, 2);
    // A right press on the statement text runs Pag_2, which presses Forward itself.
    presionarEn(p, centro(p->lblEnunciado), Qt::RightButton);
    EXPECT_EQ(p->pagina, 4);
    EXPECT_EQ(p->corridas, QStringList({"Pag_0", "Pag_1", "Pag_2", "Pag_3"}));

    // Left presses, and right presses on controls that take their own presses, do nothing.
    presionarEn(p, centro(p->lblEnunciado), Qt::LeftButton);
    presionarEn(p, centro(p->lblEnunciado), Qt::MiddleButton);
    presionarEn(p, centro(p->chkVer), Qt::RightButton);
    presionarEn(p, centro(p->lblCelda), Qt::RightButton);
    presionarEn(p, centro(p->cmdExit), Qt::RightButton);
    presionarEn(p, centro(p->frmHerr) + QPoint(200, 0), Qt::RightButton);
    EXPECT_EQ(p->pagina, 4);
    EXPECT_FALSE(p->chkVer->isChecked());

    // On a window much larger than 15000 x 12000 twips the whole background answers.
    p->setWindowState(Qt::WindowNoState);
    p->resize(1800, 1300);
    ASSERT_GT(p->width() * twipsPorPixel, 15000 + 6000);
    presionarEn(p, QPoint(p->width() - 20, p->height() - 20), Qt::RightButton);
    EXPECT_EQ(p->pagina, 5);
}

TEST_F(PantallaTest, TablaDeAtras) {
    struct Caso {
        double desde, hasta;
        QString quiz;
        QStringList corridas;  // what ran after reaching `desde`
    };
    const Caso casos[] = {
        {1, 0, "primero", {}},
        {4, 0, "primero", {}},
        {5, 4, "segundo", {"Pag_2", "Pag_3"}},
        {6, 4, "segundo", {"Pag_2", "Pag_3"}},
        {7, 4, "segundo", {"Pag_2", "Pag_3"}},
    };
    PantallaPrueba* p = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        p->reinicio();
        adelante(p, c.desde);
        const qsizetype antes = p->corridas.size();
        clic(p->cmdatr);
        EXPECT_EQ(p->pagina, c.hasta);
        EXPECT_EQ(p->quiz, c.quiz);
        EXPECT_EQ(p->corridas.mid(c.corridas.isEmpty() ? 0 : antes), c.corridas);
        EXPECT_TRUE(p->lblExp2->isHidden());
        EXPECT_TRUE(visible(p));
    }
    EXPECT_TRUE(dialogos.preguntas.empty());
}

TEST_F(PantallaTest, PreguntaDeSalidaEnSuOrden) {
    PantallaPrueba* p = abrir();
    QWidget* menu = ventana(QStringLiteral("FrmPrinc"));

    // Back on page 0: reset first, then the question; No leaves it reset on page 0.
    p->chkVer->setChecked(true);
    p->quiz = QStringLiteral("tocado");
    dialogos.no();
    clic(p->cmdatr);
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    EXPECT_EQ(p->pagina, 0);
    EXPECT_EQ(p->quiz, QStringLiteral("primero"));
    EXPECT_FALSE(p->chkVer->isChecked());
    EXPECT_TRUE(visible(p));

    // Exit on a later page, No: nothing changes.
    adelante(p, 5);
    dialogos.no();
    clic(p->cmdExit);
    EXPECT_EQ(p->pagina, 5);
    EXPECT_TRUE(visible(p));

    // Yes: reset, show the menu, hide the screen. The reset hides the menu, so
    // only that order leaves the menu in view.
    dialogos.si();
    clic(p->cmdExit);
    EXPECT_EQ(p->pagina, 0);
    EXPECT_TRUE(visible(menu));
    EXPECT_FALSE(visible(p));

    // The title bar's close button is the Exit: No keeps the screen, Yes leaves it.
    registro->mostrar(QStringLiteral("frmDfPb1"));
    adelante(p, 2);
    dialogos.no();
    cerrarPorTitulo(p);
    EXPECT_TRUE(visible(p));
    EXPECT_EQ(p->pagina, 2);
    dialogos.si();
    cerrarPorTitulo(p);
    EXPECT_FALSE(visible(p));
    EXPECT_TRUE(visible(menu));
    EXPECT_TRUE(registro->existe(QStringLiteral("frmDfPb1")));
    EXPECT_EQ(dialogos.preguntas.size(), 5u);
    menu->hide();
}

TEST_F(PantallaTest, RespuestasEscritas) {
    struct Caso {
        std::optional<QString> escrito;  // nullopt: Cancel
        bool correcta;
    };
    const Caso casos[] = {
        {" 2 ", true}, {"2", true},     {"2.0", true},   {"dos", false},
        {"", false},   {std::nullopt, false}, {"1e400", false}, {"3", false},
        {"2abc", false},
    };
    PantallaPrueba* p = abrir();
    for (const Caso& c : casos) {
        if (c.escrito)
            dialogos.escribir(*c.escrito);
        else
            dialogos.cancelar();
        EXPECT_EQ(p->preguntarRespuesta(QStringLiteral("¿Cuántos grados de libertad hay para cada Etapa individual?"),
                                        QStringLiteral("Grados de Libertad"), 2),
                  c.correcta)
            << c.escrito.value_or(QStringLiteral("<Cancel>")).toStdString();
        ASSERT_FALSE(dialogos.entradas.empty());
        EXPECT_EQ(dialogos.entradas.back().lugar, std::optional<QPointF>(QPointF(4320, 4200)));
        EXPECT_EQ(dialogos.entradas.back().titulo, QStringLiteral("Grados de Libertad"));
    }
}

TEST_F(PantallaTest, AvisosConSusTemporizadores) {
    PantallaPrueba* p = abrir();
    auto enVista = [p] { return !p->lblExc->isHidden(); };

    // 1: the next tmr3 tick takes it away.
    p->mostrarAviso(QStringLiteral("ERROR"), 1);
    EXPECT_EQ(texto(p->lblExc), QStringLiteral("ERROR"));
    EXPECT_TRUE(enVista());
    disparar(p, QStringLiteral("timerPag"));
    EXPECT_TRUE(enVista());
    disparar(p, QStringLiteral("tmr3"));
    EXPECT_FALSE(enVista());
    EXPECT_EQ(p->estadoAviso, 0);

    // 2 then 1: hidden at the next tmr3 tick; timerPag then finds 0, and a
    // notice shown with 0 afterwards stays.
    p->mostrarAviso(QStringLiteral("a"), 2);
    p->mostrarAviso(QStringLiteral("b"), 1);
    disparar(p, QStringLiteral("tmr3"));
    EXPECT_FALSE(enVista());
    p->mostrarAviso(QStringLiteral("c"), 0);
    disparar(p, QStringLiteral("timerPag"));
    disparar(p, QStringLiteral("tmr3"));
    EXPECT_TRUE(enVista());

    // 1 then 2: tmr3 finds 2 and leaves it; only timerPag takes it away.
    p->mostrarAviso(QStringLiteral("a"), 1);
    p->mostrarAviso(QStringLiteral("b"), 2);
    disparar(p, QStringLiteral("tmr3"), 3);
    EXPECT_TRUE(enVista());
    disparar(p, QStringLiteral("timerPag"));
    EXPECT_FALSE(enVista());
    EXPECT_EQ(p->estadoAviso, 0);
}

TEST_F(PantallaTest, MarcasYSuTemporizador) {
    PantallaPrueba* p = abrir();
    Etiqueta *tick = p->lblTrue, *cruz = p->lblFalse;
    ASSERT_EQ(tick->objectName(), QStringLiteral("lblTrue"));
    ASSERT_EQ(cruz->objectName(), QStringLiteral("lblFalse"));

    p->mostrarTick();
    EXPECT_TRUE(visible(tick));
    EXPECT_EQ(dialogos.beeps, 0);
    disparar(p, QStringLiteral("tmrTrue"));
    EXPECT_TRUE(tick->isHidden());
    EXPECT_EQ(p->estadoMarca, 0);

    // A cross after a tick takes the tick away at once; the next tick of the
    // timer takes the cross, and no mark stays behind.
    p->mostrarTick();
    p->mostrarCruz();
    EXPECT_TRUE(tick->isHidden());
    EXPECT_TRUE(visible(cruz));
    EXPECT_EQ(dialogos.beeps, 1);
    disparar(p, QStringLiteral("tmrTrue"));
    EXPECT_TRUE(cruz->isHidden());
    EXPECT_TRUE(tick->isHidden());
    // ... and a tick after a cross likewise.
    p->mostrarCruz(2);
    EXPECT_EQ(dialogos.beeps, 3);
    p->mostrarTick();
    EXPECT_TRUE(cruz->isHidden());
    disparar(p, QStringLiteral("tmrTrue"));
    EXPECT_TRUE(tick->isHidden());

    // Hidden right after a mark, the screen shows none when it comes back.
    p->mostrarCruz(0);
    p->ocultarPantalla();
    disparar(p, QStringLiteral("tmrTrue"));
    registro->mostrar(QStringLiteral("frmDfPb1"));
    EXPECT_FALSE(visible(cruz));

    // The solution screens leave 5 after a cross; the programme screens hide
    // the named mark at every tick and keep the value.
    p->mostrarCruz(0);
    EXPECT_TRUE(p->tareaMarcas(5));
    EXPECT_EQ(p->estadoMarca, 5);
    EXPECT_FALSE(p->tareaMarcas(5));
    p->mostrarTick();
    p->tareaMarcasSinBorrar();
    EXPECT_TRUE(tick->isHidden());
    tick->show();
    p->tareaMarcasSinBorrar();
    EXPECT_TRUE(tick->isHidden());
    EXPECT_EQ(p->estadoMarca, 1);
}

TEST_F(PantallaTest, MarcasDelEjemplo2UnaJuntoALaOtra) {
    Pantalla p(QStringLiteral("frmPrDnM1"), {.prueba = std::nullopt});
    p.crearMarcas(marcas::PrDnM1);
    EXPECT_EQ(p.lblTrue->objectName(), QStringLiteral("lbltrue"));
    EXPECT_EQ(p.lblFalse->objectName(), QStringLiteral("lblfalse"));
    EXPECT_FALSE(p.lblFalse->isHidden());  // visible at design
    EXPECT_EQ(p.lblFalse->colorTexto(), QColor(255, 255, 255));
    // Side by side, a tick does not take the cross away.
    p.mostrarTick();
    EXPECT_FALSE(p.lblFalse->isHidden());
    EXPECT_FALSE(p.lblTrue->isHidden());
}

TEST_F(PantallaTest, AspectosDeUnPanel) {
    struct Caso {
        Aspecto aspecto;
        QColor texto, marco;
        bool cursiva;
    };
    const QColor azul(0, 0, 255), magenta(255, 0, 255), morado(128, 0, 128), verde(0, 255, 0),
        rojo(255, 0, 0);
    // After each look, the next case starts from its colours; "Ninguno" keeps them.
    const Caso casos[] = {
        {Aspecto::Resumen, morado, magenta, false},
        {Aspecto::Pregunta, azul, magenta, true},  // the frame's colour is not touched
        {Aspecto::Ninguno, azul, magenta, true},
        {Aspecto::Respuesta, rojo, verde, false},
        {Aspecto::Ninguno, rojo, verde, false},
    };
    Pantalla p(QStringLiteral("frmEtapa1"));
    p.Colores();
    auto* lbl = new Etiqueta(&p, QStringLiteral("lblExp"));
    auto* shp = new Figura(&p, QStringLiteral("shpMca"));
    p.agregarPanel(lbl, shp);
    p.crearTemporizador(QStringLiteral("tmrTimer"), 1500, [&p] { p.tareaAspectos(); });
    lbl->hide();  // with one panel, the label is examined whether visible or not
    for (const Caso& c : casos) {
        ponerAspecto(p.paneles[0], c.aspecto);
        disparar(&p, QStringLiteral("tmrTimer"));
        EXPECT_EQ(lbl->colorTexto(), c.texto);
        EXPECT_EQ(shp->colorBorde(), c.marco);
        EXPECT_EQ(lbl->cursiva(), c.cursiva);
    }
}

TEST_F(PantallaTest, AspectosDeDosPaneles) {
    PantallaPrueba* p = abrir();
    const Panel segundo{p->lblExp2, p->shpMca2}, primero{p->lblExp, p->shpMca};
    const QColor antes(1, 2, 3);
    p->lblExp->ponerColorTexto(antes);

    // lblExp2 visible in a look: it takes it and lblExp keeps its colours.
    p->lblExp2->show();
    ponerAspecto(segundo, Aspecto::Respuesta);
    ponerAspecto(primero, Aspecto::Resumen);
    disparar(p, QStringLiteral("tmrTimer"));
    EXPECT_EQ(p->lblExp2->colorTexto(), QColor(255, 0, 0));
    EXPECT_EQ(p->lblExp->colorTexto(), antes);

    // lblExp2 visible without a look: lblExp takes its own.
    ponerAspecto(segundo, Aspecto::Ninguno);
    disparar(p, QStringLiteral("tmrTimer"));
    EXPECT_EQ(p->lblExp->colorTexto(), QColor(128, 0, 128));

    // A hidden panel is left alone, also while the whole screen is hidden.
    p->lblExp2->hide();
    ponerAspecto(segundo, Aspecto::Pregunta);
    ponerAspecto(primero, Aspecto::Respuesta);
    p->ocultarPantalla();
    disparar(p, QStringLiteral("tmrTimer"));
    EXPECT_EQ(p->lblExp2->colorTexto(), QColor(255, 0, 0));
    EXPECT_EQ(p->lblExp->colorTexto(), QColor(255, 0, 0));
    EXPECT_EQ(p->shpMca->colorBorde(), QColor(0, 255, 0));
}

TEST_F(PantallaTest, PreguntaDeUnTemporizadorSeHaceUnaVez) {
    PantallaPrueba* p = abrir();
    p->estadoMarca = 7;
    // More ticks of the same timer come while its box is open.
    dialogos.mientrasAbierta = [p] { disparar(p, QStringLiteral("tmrTimer"), 3); };
    dialogos.escribir(QStringLiteral("2"));
    disparar(p, QStringLiteral("tmrTimer"));
    EXPECT_EQ(p->preguntasOrden, 1);
    EXPECT_EQ(dialogos.entradas.size(), 1u);
    EXPECT_EQ(p->estadoMarca, 7);
    // Once the box has closed, the next tick asks again.
    dialogos.escribir(QStringLiteral("3"));
    disparar(p, QStringLiteral("tmrTimer"));
    EXPECT_EQ(p->preguntasOrden, 2);
    EXPECT_EQ(p->estadoMarca, 0);
    dialogos.mientrasAbierta = nullptr;
}

// Nor over another box: while the leaving question is open the timer's
// question waits, and comes at the first tick after it has closed.
TEST_F(PantallaTest, PreguntaDeUnTemporizadorEsperaAOtraCaja) {
    PantallaPrueba* p = abrir();
    p->estadoMarca = 7;
    dialogos.mientrasAbierta = [p] { disparar(p, QStringLiteral("tmrTimer"), 3); };
    dialogos.no();
    clic(p->cmdExit);
    dialogos.mientrasAbierta = nullptr;
    EXPECT_EQ(p->preguntasOrden, 0);
    EXPECT_TRUE(dialogos.entradas.empty());
    dialogos.escribir(QStringLiteral("3"));
    disparar(p, QStringLiteral("tmrTimer"));
    EXPECT_EQ(p->preguntasOrden, 1);
    EXPECT_EQ(p->estadoMarca, 0);
}

// Pressed through assistive technology (as a screen reader presses), the
// toolbar's buttons and a check box act as a click does; behind an open box
// none of them acts, as no click reaches them then.
TEST_F(PantallaTest, DetrasDeUnaCajaNingunControlActuaAunqueLoPulseLaAccesibilidad) {
    PantallaPrueba* p = abrir();
    adelante(p, 2);
    const auto accion = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(a, nullptr);
        return a;
    };
    const auto pulsar = [&](QWidget* w, const QString& que) {
        accion(w)->actionInterface()->doAction(que);
        // a press shows the button down for a moment, then clicks it
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    const QString pulsa = QAccessibleActionInterface::pressAction();
    const QString alterna = QAccessibleActionInterface::toggleAction();
    // What assistive technology reads of them.
    EXPECT_EQ(accion(p->cmdExit)->text(QAccessible::Name), QStringLiteral("Salir"));
    EXPECT_EQ(accion(p->cmdExit)->role(), QAccessible::Button);
    EXPECT_TRUE(accion(p->cmdExit)->actionInterface()->actionNames().contains(pulsa));
    EXPECT_EQ(accion(p->chkVer)->role(), QAccessible::CheckBox);
    EXPECT_EQ(accion(p->chkVer)->text(QAccessible::Name), QStringLiteral("x + y = 1"));
    EXPECT_TRUE(accion(p->chkVer)->actionInterface()->actionNames().contains(alterna));

    bool pulsados = false;
    dialogos.mientrasAbierta = [&] {
        if (std::exchange(pulsados, true))
            return;  // a box that those presses opened after all
        pulsar(p->cmdExit, pulsa);
        pulsar(p->cmdAdel, pulsa);
        pulsar(p->cmdatr, pulsa);
        pulsar(p->chkVer, alterna);
    };
    dialogos.escribir(QStringLiteral("2"));
    p->preguntarRespuesta(QStringLiteral("¿Cuántos grados de libertad hay para cada Etapa individual?"),
                          QStringLiteral("Grados de Libertad"), 2);
    dialogos.mientrasAbierta = nullptr;
    EXPECT_TRUE(dialogos.preguntas.empty());
    EXPECT_EQ(p->pagina, 2);
    EXPECT_FALSE(p->chkVer->isChecked());
    EXPECT_FALSE(p->cmdExit->isDown());

    // With no box open the same presses act.
    pulsar(p->chkVer, alterna);
    EXPECT_TRUE(p->chkVer->isChecked());
    pulsar(p->cmdAdel, pulsa);
    EXPECT_EQ(p->pagina, 4);  // page 2 goes on to page 3 by itself
    dialogos.no();
    pulsar(p->cmdExit, pulsa);
    EXPECT_EQ(dialogos.preguntas.size(), 1u);
}

TEST_F(PantallaTest, CapasDeControles) {
    PantallaPrueba* p = abrir();
    auto orden = [p] {
        std::vector<QWidget*> r;
        for (QObject* o : p->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                r.push_back(w);
        return r;
    };
    // Labels, pictures, shapes and lines; the right-button area; the labels
    // named above it; buttons, check boxes and frames.
    auto capa = [p](QWidget* w) {
        if (w == p->lblPrueba)
            return 1;
        if (w == p->lblCelda)
            return 2;
        return qobject_cast<QLabel*>(w) || qobject_cast<Linea*>(w) || qobject_cast<Figura*>(w) ? 0 : 3;
    };
    auto enCapas = [&] {
        const auto o = orden();
        for (std::size_t i = 1; i < o.size(); ++i)
            if (capa(o[i - 1]) > capa(o[i]))
                return false;
        return true;
    };
    EXPECT_TRUE(enCapas());

    // A label raised over everything and a button lowered under everything go
    // back to their layers, on top of the labels and under the buttons.
    p->lblEnunciado->raise();
    p->cmdAdel->lower();
    p->apilar();
    EXPECT_TRUE(enCapas());
    const auto o = orden();
    const auto prueba = std::find(o.begin(), o.end(), p->lblPrueba);
    ASSERT_NE(prueba, o.end());
    EXPECT_EQ(*(prueba - 1), p->lblEnunciado);
    EXPECT_EQ(*(prueba + 2), p->cmdAdel);
    p->apilar();
    EXPECT_EQ(orden(), o);
}

}  // namespace
