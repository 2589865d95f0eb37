// The timers on a hand-fired clock: the blink start and its two halves, the
// level picture and its hint, the panel look, the marks, the notice, and the
// column pictures of the optimal train.
#include "programa_prueba.h"

#include "etiqueta.h"

#include <QPaintEvent>

namespace {

class Parpadeo : public PruebaPrograma {
protected:
    static bool borde(QWidget* w, const QString& n) { return static_cast<Etiqueta*>(en(w, n))->borde(); }
    static Imagen* imagen(QWidget* w, const QString& n) { return static_cast<Imagen*>(en(w, n)); }
};

const QString notaOk = QStringLiteral("NOTA: Una vez elegidos todos los subóptimos haga click en [Ok].");

TEST_F(Parpadeo, ElPaso1EmpiezaAParpadearEnElPrimerTick) {
    auto* w = problema(1);
    const QString texto = w->textoPanel;
    EXPECT_FALSE(seVe(w, "cmdOK"));
    disparar(w, "tmrTimer");
    // The blink start wrote the note and asked for the level picture; the panel took its look;
    // the first half ran in the same tick.
    EXPECT_TRUE(seVe(w, "cmdOK"));
    EXPECT_FALSE(seVe(w, "cmdSuma"));
    EXPECT_FALSE(seVe(w, "cmdTin"));
    EXPECT_EQ(w->estadoParpadeo, 2.5);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(borde(w, cte(i)));
        EXPECT_TRUE(controlDe(w, cte(i))->negrita());
    }
    EXPECT_EQ(textoDe(w, "lblExp"), texto + LV + notaOk);
    EXPECT_EQ(w->aplicarAspecto, 0);
    EXPECT_EQ(tinta(w, "lblExp"), w->paletaFondo[15]);  // the question look
    EXPECT_TRUE(controlDe(w, "lblExp")->cursiva());
    EXPECT_EQ(w->mostrarObjetivo, 1);

    // The level timer: only the level-1 picture, and its hint once.
    disparar(w, "tmrNivel", 3);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(seVe(w, QStringLiteral("imgObj(%1)").arg(k)), k == 1) << k;
    EXPECT_EQ(textoDe(w, "lblExp"),
              texto + LV + notaOk +
                  QStringLiteral(" En la parte superior se muestra la función objetivo particular para el 1er. "
                                 "nivel optimización"));
    EXPECT_EQ(w->mostrarObjetivo, 0);

    // A second tick of the same timer finds the second half due: nothing changes.
    disparar(w, "tmrTimer");
    EXPECT_EQ(w->estadoParpadeo, 2.5);
    EXPECT_TRUE(borde(w, cte(1)));
    // The other timer runs the second half: the frames go, the numbers stay where they stood.
    std::vector<QPointF> donde;
    for (int i = 1; i <= 4; ++i)
        donde.push_back(static_cast<Etiqueta*>(en(w, cte(i)))->trazado().origen);
    disparar(w, "tmr3");
    EXPECT_EQ(w->estadoParpadeo, 2);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(borde(w, cte(i)));
        EXPECT_EQ(static_cast<Etiqueta*>(en(w, cte(i)))->trazado().origen, donde[i - 1]) << i;
    }
}

TEST_F(Parpadeo, UnaCeldaElegidaConservaSuColorMientrasLasOtrasParpadean) {
    auto* w = problema(1);
    disparar(w, "tmrTimer");
    clic(en(w, cte(2)));
    for (const char* t : {"tmr3", "tmrTimer", "tmr3"}) {
        disparar(w, QLatin1String(t));
        EXPECT_EQ(fondo(w, cte(2)), w->paletaFondo[13]) << t;
        EXPECT_TRUE(borde(w, cte(2))) << t;
        EXPECT_TRUE(controlDe(w, cte(2))->negrita());
        EXPECT_EQ(fondo(w, cte(1)), QColor(255, 255, 255)) << t;
    }
    EXPECT_FALSE(borde(w, cte(1)));
}

TEST_F(Parpadeo, LaSecuenciaQueSeFormaParpadeaEnLosPasosDeDosYCuatroColumnas) {
    struct Caso {
        double pagina;
        bool parpadea;
    };
    for (const Caso& c : {Caso{3.5, true}, Caso{11.5, false}, Caso{18.5, true}}) {
        SCOPED_TRACE(c.pagina);
        auto* w = llevarA(c.pagina, 1);
        const QString s = sec(w->secActual);
        disparar(w, "tmrTimer");
        EXPECT_TRUE(seVe(w, "cmdSuma"));
        EXPECT_FALSE(seVe(w, "cmdOK"));
        EXPECT_EQ(seVe(w, s), !c.parpadea);
        disparar(w, "tmr3");
        EXPECT_TRUE(seVe(w, s));
    }
}

TEST_F(Parpadeo, LasEleccionesMuestranSuImagenYSuPista) {
    struct Caso {
        double pagina;
        int imagen;
        const char* pista;
    };
    const Caso casos[] = {{8.5, 2, "2do. nivel "}, {15.5, 3, "3er. nivel "}, {20.5, 4, "4to. y final nivel "}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina);
        auto* w = llevarA(c.pagina, 1);
        disparar(w, "tmrTimer");
        EXPECT_TRUE(seVe(w, "cmdOK"));
        EXPECT_FALSE(seVe(w, "cmdSuma"));
        disparar(w, "tmrNivel");
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(seVe(w, QStringLiteral("imgObj(%1)").arg(k)), k == c.imagen) << k;
        EXPECT_TRUE(textoDe(w, "lblExp").endsWith(QLatin1String(c.pista) + QStringLiteral("optimización")));
        EXPECT_TRUE(textoDe(w, "lblExp").contains(notaOk));
    }
    // The global analysis hides the pictures and marks its top column found.
    auto* w = llevarA(21.5, 1);
    w->imgObj(4)->show();
    disparar(w, "tmrTimer");
    EXPECT_EQ(w->hechos[15], 15);
    EXPECT_TRUE(textoDe(w, "lblExp").endsWith(QStringLiteral("NOTA: Una vez seleccionados hacer click en [Ok].")));
    disparar(w, "tmrNivel");
    EXPECT_FALSE(seVe(w, "imgObj(4)"));
    EXPECT_EQ(w->mostrarObjetivo, 1);
}

TEST_F(Parpadeo, ElAnalisisGlobalMarcaLaColumnaSuperior) {
    auto* w = llevarA(21.5, 1);  // 6.8 atm: name cells 20, 14, 5, 2; cost cells 20, 13, 5, 2; sequences 16, 10, 1
    disparar(w, "tmrTimer");
    EXPECT_EQ(fondo(w, isep(20)), w->paletaFondo[11]);
    EXPECT_TRUE(borde(w, isep(20)));
    EXPECT_EQ(fondo(w, cte(20)), w->paletaFondo[10]);
    EXPECT_EQ(fondo(w, sec(16)), w->paletaFondo[10]);
    EXPECT_FALSE(borde(w, isep(3)));  // the others blink
    // B/C, a two-component column, colours no sequence cell.
    clic(en(w, isep(2)));
    disparar(w, "tmr3");
    EXPECT_EQ(fondo(w, cte(2)), w->paletaFondo[10]);
    EXPECT_EQ(fondo(w, isep(2)), w->paletaFondo[11]);
    EXPECT_TRUE(borde(w, isep(3)));
}

TEST_F(Parpadeo, LasMarcasYElAviso) {
    auto* w = llevarA(2.5, 1);
    w->ocultarMarcas();
    clic(en(w, cte(5)));
    EXPECT_TRUE(seVe(w, "lbltrue"));
    disparar(w, "tmrTrue");
    EXPECT_FALSE(seVe(w, "lbltrue"));
    EXPECT_EQ(w->estadoMarca, 1);  // kept
    clic(en(w, cte(7)));
    EXPECT_TRUE(seVe(w, "lblfalse"));
    disparar(w, "tmrTrue");
    EXPECT_FALSE(seVe(w, "lblfalse"));
    EXPECT_EQ(w->estadoMarca, 2);
    // A tick shown while the value names the cross stays.
    w->lblTrue->show();
    disparar(w, "tmrTrue", 2);
    EXPECT_TRUE(seVe(w, "lbltrue"));
    // The notice goes at the next tick of the two-second timer.
    w->cmdSuma_Click();
    EXPECT_TRUE(seVe(w, "lblExc"));
    disparar(w, "tmrTrue");
    EXPECT_TRUE(seVe(w, "lblExc"));
    disparar(w, "tmr3");
    EXPECT_FALSE(seVe(w, "lblExc"));
    EXPECT_EQ(w->estadoAviso, 0);
}

TEST_F(Parpadeo, ElAspectoDeRespuestaSeAplicaUnaVez) {
    auto* w = problema(1);
    for (int i = 1; i <= 4; ++i)
        clic(en(w, cte(i)));
    w->cmdOK_Click();
    ASSERT_EQ(w->aplicarAspecto, 1);
    disparar(w, "tmrTimer");
    EXPECT_EQ(tinta(w, "lblExp"), w->paletaFondo[14]);
    EXPECT_EQ(static_cast<Figura*>(en(w, "shpMca"))->colorBorde(), w->paletaFondo[13]);
    EXPECT_FALSE(controlDe(w, "lblExp")->cursiva());
    EXPECT_EQ(w->aplicarAspecto, 0);
    controlDe(w, "lblExp")->ponerColorTexto(QColor(1, 2, 3));
    disparar(w, "tmrTimer");
    EXPECT_EQ(tinta(w, "lblExp"), QColor(1, 2, 3));
}

// ---- Column pictures ------------------------------------------------------------------------

TEST_F(Parpadeo, LasColumnasDelTrenSegunSusSeparaciones) {
    auto* w = llevarA(21.5, 2);  // 8.0 atm: 20, 11, 3, 1, pictures imgCol2
    auto pieza = [&](int k) { return seVe(w, QStringLiteral("imgCol2(%1)").arg(k)); };
    disparar(w, "tmrTimer");  // the top column counts as found ...
    disparar(w, "tmr3");      // ... and shows at the next tick of either timer
    EXPECT_TRUE(pieza(4));
    for (int k : {0, 1, 2, 3, 5})
        EXPECT_FALSE(pieza(k)) << k;
    clic(en(w, isep(3)));  // the third separation, out of order
    disparar(w, "tmrTimer");
    EXPECT_TRUE(pieza(4));
    EXPECT_TRUE(pieza(2));
    EXPECT_FALSE(pieza(3));
    clic(en(w, isep(11)));
    clic(en(w, isep(1)));
    disparar(w, "tmr3");
    EXPECT_TRUE(pieza(0));
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(pieza(k)) << k;
    // 10.0 atm has the same pieces; its final picture is its own.
    w->presion = 10;
    w->columnas();
    EXPECT_TRUE(pieza(0));
    // No pressure: nothing.
    w->hechos[15] = 0;
    w->presion = 0;
    for (int k = 0; k <= 5; ++k)
        w->findChild<QWidget*>(QStringLiteral("imgCol2(%1)").arg(k))->hide();
    w->hechos[15] = 15;
    w->columnas();
    for (int k = 0; k <= 5; ++k)
        EXPECT_FALSE(pieza(k)) << k;
}

TEST_F(Parpadeo, ElReinicioOcultaTodasLasImagenesDelTren) {
    auto* w = llevarA(21.5, 4);
    for (int n : esperados::trenes[3].nombres)
        clic(en(w, isep(n)));
    disparar(w, "tmrTimer");
    EXPECT_TRUE(seVe(w, "imgCol4(0)"));
    w->Forma1();
    for (int k = 0; k <= 5; ++k)
        EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("imgCol4(%1)").arg(k))->isVisibleTo(w)) << k;
}

// Every picture grows with the display as the text beside it does: drawn
// uniformly, at its design size (its own size, but for the 10.0-atm final
// picture) times the smaller of the two display ratios, in the middle of its
// box. On the design display exactly as designed; on a wide and on a 5:4
// display by the smaller ratio (2.25 and 2). The final pictures are shared with
// the summary, which draws them alike.
TEST_F(Parpadeo, CadaImagenCreceConLaMenorRazon) {
    for (QSize d : {QSize(640, 480), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(d.width());
        const double aumento = std::min(d.width() / 640.0, d.height() / 480.0);
        nuevoRegistro();
        display(d.width() * 15, d.height() * 15);
        auto* w = abrir();
        registro->mostrar("frmTotal");
        QWidget* t = ventana("frmTotal");
        std::vector<std::pair<QWidget*, Imagen*>> imagenes;
        for (Imagen* i : w->findChildren<Imagen*>())
            imagenes.emplace_back(w, i);
        for (Imagen* i : t->findChildren<Imagen*>())
            imagenes.emplace_back(t, i);
        EXPECT_EQ(imagenes.size(), 4u + 4 * 6 + 1 + 5);  // imgObj, imgCol1..5, imgOpt
        for (const auto& [v, i] : imagenes) {
            SCOPED_TRACE(i->objectName().toStdString());
            EXPECT_FALSE(i->estirar());
            const QSizeF propio = i->tamanoPropio() / 15;
            const QSizeF diseno = i->objectName() == QLatin1String("imgCol3") ? QSizeF(176, 175) : propio;
            const QRectF caja = dibujoEnVentana(v, i);
            EXPECT_NEAR(caja.width(), diseno.width() * aumento, 1e-6);
            EXPECT_NEAR(caja.height(), diseno.height() * aumento, 1e-6);
            EXPECT_NEAR(i->dibujo().width(), propio.width() * aumento, 1e-6);
            EXPECT_NEAR(i->dibujo().height(), propio.height() * aumento, 1e-6);
            EXPECT_EQ(i->dibujo().topLeft(), i->caja().topLeft());
            if (i->sobre())  // a piece: it stands on its train (below)
                continue;
            // In the middle of its box, which scales with the layout.
            const QRectF marco(QPointF(i->izquierda(), i->arriba()) / 15, QSizeF(i->ancho(), i->alto()) / 15);
            EXPECT_NEAR(caja.center().x(), marco.center().x(), 1e-6);
            EXPECT_NEAR(caja.center().y(), marco.center().y(), 1e-6);
        }
        // The 10.0-atm final picture, 186 x 176, stays cut to its box of 176 x 175 as designed.
        EXPECT_EQ(imagen(w, "imgCol3")->tamanoPropio(), QSizeF(186 * 15, 176 * 15));
        const char* finales[] = {"tren_68_5", "tren_8_5", "tren_10_5", "tren_12_5", "tren_15_5"};
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(imagen(t, QStringLiteral("imgOpt(%1)").arg(k))->imagen(),
                      QStringLiteral(":/imagenes/%1.svg").arg(QLatin1String(finales[k - 1])));
        EXPECT_EQ(imagen(w, "imgCol4(5)")->imagen(), imagen(t, "imgOpt(4)")->imagen());
        for (QWidget* v : QApplication::topLevelWidgets())
            v->hide();
    }
}

// The pieces of a train meet as they do at design on every display: each
// stands on the whole train's drawing where its column stands in the train,
// the offset grown like the drawing.
TEST_F(Parpadeo, LasPiezasArmanElTren) {
    // Design places of elements 0 (the whole train) to 4 of each set.
    const std::pair<const char*, std::array<QPointF, 5>> conjuntos[] = {
        {"imgCol1(%1)", {{{6000, 3240}, {8040, 3630}, {7365, 3240}, {6630, 3660}, {6000, 4200}}}},
        {"imgCol2(%1)", {{{6840, 3240}, {8280, 3360}, {8280, 4560}, {7560, 3720}, {6855, 4245}}}},
        {"imgCol4(%1)", {{{6480, 3240}, {8400, 3270}, {7800, 4995}, {7695, 3525}, {6885, 4125}}}},
        {"imgCol5(%1)", {{{6960, 3240}, {8520, 3300}, {7875, 3735}, {7470, 4290}, {6885, 4725}}}},
    };
    for (QSize d : {QSize(1920, 1080), QSize(1366, 768), QSize(1280, 1024), QSize(640, 480)}) {
        SCOPED_TRACE(d.width());
        const double aumento = std::min(d.width() / 640.0, d.height() / 480.0);
        nuevoRegistro();
        display(d.width() * 15, d.height() * 15);
        auto* w = abrir();
        for (const auto& [nombre, lugares] : conjuntos) {
            const QRectF entero = dibujoEnVentana(w, imagen(w, QString::fromLatin1(nombre).arg(0)));
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE(QString::fromLatin1(nombre).arg(k).toStdString());
                const QPointF desde = dibujoEnVentana(w, imagen(w, QString::fromLatin1(nombre).arg(k))).topLeft() -
                                      entero.topLeft();
                const QPointF esperado = (lugares[k] - lugares[0]) / 15 * aumento;
                EXPECT_NEAR(desde.x(), esperado.x(), 1e-6);
                EXPECT_NEAR(desde.y(), esperado.y(), 1e-6);
            }
        }
        for (QWidget* v : QApplication::topLevelWidgets())
            v->hide();
    }
}

// The table grows with the display and so do the train pictures: on every
// display no cell lies over a drawn part of any of them, as the train is built
// piece by piece, whole, and in its final picture, at every pressure.
TEST_F(Parpadeo, NingunaCeldaTapaElTren) {
    for (QSize d : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1366, 768), QSize(1920, 1080)})
        for (int p = 1; p <= 5; ++p) {
            SCOPED_TRACE(testing::Message() << d.width() << " presion " << p);
            nuevoRegistro();
            display(d.width() * 15, d.height() * 15);
            auto* w = llevarA(21.5, p);
            int vistas = 0;
            auto comprobar = [&] {
                disparar(w, "tmrTimer");
                vistas += esperarDibujosDescubiertos(w);
            };
            disparar(w, "tmrTimer");  // the blinking starts: the top column counts as found
            comprobar();
            for (int n : esperados::trenes[p - 1].nombres) {
                clic(en(w, isep(n)));
                comprobar();
            }
            for (int i = 0; i < 3 && !w->cmdOK->isVisible(); ++i)
                disparar(w, "tmrTimer");
            clic(w->cmdOK);
            ASSERT_EQ(w->pagina, 22);
            comprobar();
            EXPECT_EQ(vistas, 1 + 1 + 2 + 3 + 1 + 1);  // the pieces one by one, the whole train, the final picture
            for (QWidget* v : QApplication::topLevelWidgets())
                v->hide();
        }
}

// ---- Stacking ------------------------------------------------------------------------------------

TEST_F(Parpadeo, DeAbajoArribaYLasImagenesDejanPasarElRaton) {
    auto* w = llevarA(22, 2);
    const QObjectList hijos = w->children();
    auto posicion = [&](const char* n) { return hijos.indexOf(en(w, QLatin1String(n))); };
    EXPECT_LT(posicion("lblPrueba"), posicion("imgCol2(5)"));
    EXPECT_LT(posicion("imgCol2(5)"), posicion("lblCte(1)"));
    EXPECT_LT(posicion("lblCte(1)"), posicion("lblExp"));
    EXPECT_LT(posicion("lblExp"), posicion("lblExc"));
    EXPECT_LT(posicion("lblExc"), posicion("lbltrue"));
    EXPECT_LT(posicion("lbltrue"), posicion("frmHerr"));
    EXPECT_LT(posicion("frmHerr"), posicion("cmdAdel"));
    // A right press on the final picture is a right press on the screen: Forward ends the problem.
    QWidget* final = en(w, "imgCol2(5)");
    ASSERT_TRUE(visible(final));
    const QPoint punto = final->geometry().bottomRight() - QPoint(4, 4);
    EXPECT_NE(w->childAt(punto), final);
    presionarEn(w, punto, Qt::RightButton);
    EXPECT_EQ(w->pagina, 0);
}

// ---- Idle -----------------------------------------------------------------------------------------

// Counts the paints of the controls of one window.
class ContarPintados : public QObject {
public:
    explicit ContarPintados(QWidget* w) : w_(w) { QApplication::instance()->installEventFilter(this); }
    ~ContarPintados() override { QApplication::instance()->removeEventFilter(this); }
    int pintados = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && w_->isAncestorOf(static_cast<QWidget*>(o)))
            ++pintados;
        return false;
    }

private:
    QWidget* w_;
};

TEST_F(Parpadeo, LosTicksQueNoCambianNadaNoPintan) {
    display(1024 * 15, 768 * 15);
    for (double pagina : {1.0, 9.5, 21.5}) {
        SCOPED_TRACE(pagina);
        auto* w = llevarA(pagina, 1);
        Reloj reloj(w);
        reloj.avanzar(10000);  // the blink under way, the marks and the notices gone
        QApplication::processEvents();
        w->repaint();
        ContarPintados contar(w);
        // Only the timers whose ticks change nothing now: the level picture and the marks.
        disparar(w, "tmrNivel", 100);
        disparar(w, "tmrTrue", 10);
        disparar(w, "timerPag", 2);
        QApplication::processEvents();
        EXPECT_EQ(contar.pintados, 0);
        // A whole blink cycle repaints only what blinks.
        disparar(w, "tmrTimer");
        disparar(w, "tmr3");
        disparar(w, "tmrTimer");  // finds the other half due
        QApplication::processEvents();
        EXPECT_GT(contar.pintados, 0);
        for (QWidget* v : QApplication::topLevelWidgets())
            v->hide();
    }
}

}  // namespace
