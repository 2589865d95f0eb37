// The layout scaling on a small test window, at the display sizes whose
// results were worked out by hand.
#include "botones.h"
#include "etiqueta.h"
#include "formato.h"
#include "prueba.h"
#include "trazos.h"

namespace {

class VentanaPrueba : public Ventana {
public:
    VentanaPrueba() : Ventana(QStringLiteral("frmPrueba")) {
        boton = new BotonImagen(this, QStringLiteral("cmdAdel"));
        boton->colocar(1300, 0, 555, 375);
        marco = new Marco(this, QStringLiteral("frmHerr"));
        marco->colocar(0, -120, 9700, 550);
        texto = new Etiqueta(this, QStringLiteral("lblExc"), QStringLiteral("ERROR"));
        texto->colocar(4320, 4080, 4995, 255);
        texto->fuente(9.75, true);
        linea = new Linea(this, QStringLiteral("lnFig(0)"), 3420, 1470, 3520, 1575);
        vertical = new Linea(this, QStringLiteral("lnFig(1)"), 500, 100, 500, 900);
        prueba = new Etiqueta(this, QStringLiteral("lblPrueba"));
        prueba->colocar(0, 0, 15000, 12000);
        prueba->ponerEscala(Escala::NoEscalar);
        fija = new Etiqueta(this, QStringLiteral("lbltxt(26)"), QStringLiteral("Para salir"));
        fija->colocar(840, 480, 3015, 255);
        fija->fuente(12);
        fija->ponerEscala(Escala::NoEscalar);
        dibujo = new Imagen(this, QStringLiteral("imgCol3"), QStringLiteral(":/imagenes/columnas.svg"));
        dibujo->colocar(100, 200, 2640, 2625);
        dibujo->ponerEscala(Escala::SinEstirar);
        // A piece and a total that stand on the drawing.
        pieza = new Imagen(this, QStringLiteral("imgCol2(1)"), QStringLiteral(":/imagenes/logo.svg"));
        pieza->colocar(400, 500, 1000, 800);
        pieza->ponerEscala(Escala::SinEstirar);
        pieza->ponerSobre(dibujo);
        total = new Etiqueta(this, QStringLiteral("lblCto(1)"));
        total->colocar(300, 2700, 1335, 255);
        total->fuente(8.25);
        total->ponerSobre(dibujo);
        opcionesEscala.puntoPregunta = QPointF(4320, 4200);
        opcionesEscala.anchos = {1100, 1100};
    }
    BotonImagen* boton;
    Marco* marco;
    Etiqueta *texto, *prueba, *fija, *total;
    Linea *linea, *vertical;
    Imagen *dibujo, *pieza;
};

class Escalado : public PruebaVentanas {};


TEST_F(Escalado, DisplayDeDisenoEsIdentidad) {
    VentanaPrueba v;
    v.tamaño();
    EXPECT_EQ(v.boton->izquierda(), 1300);
    EXPECT_EQ(v.boton->ancho(), 555);
    EXPECT_EQ(v.marco->arriba(), -120);
    EXPECT_EQ(*v.texto->puntos(), 9.75);
    EXPECT_EQ(*v.escalado()->posicionPregunta, QPointF(4320, 4200));
    EXPECT_EQ(v.linea->x2(), 3520);
    EXPECT_EQ(v.boton->geometry(), QRect(87, 0, 37, 25));  // 15 twips a pixel
}

TEST_F(Escalado, RazonUnoPuntoSeis) {
    display(15360, 11520);
    VentanaPrueba v;
    v.tamaño();
    EXPECT_DOUBLE_EQ(v.boton->izquierda(), 2080);
    EXPECT_DOUBLE_EQ(v.boton->ancho(), 888);
    EXPECT_DOUBLE_EQ(v.marco->arriba(), -192);
    EXPECT_DOUBLE_EQ(v.marco->alto(), 880);
    EXPECT_DOUBLE_EQ(*v.texto->puntos(), 15.6);
    EXPECT_DOUBLE_EQ(v.texto->font().pointSizeF(), 15.6);
    EXPECT_EQ(*v.escalado()->posicionPregunta, QPointF(6912, 6720));
    ASSERT_EQ(v.escalado()->anchos.size(), 2u);
    EXPECT_DOUBLE_EQ(v.escalado()->anchos[0], 1760);
    EXPECT_EQ(redondearPar(v.escalado()->anchos[0]), 1760);
    // the exit hint that is not scaled keeps its design place, size and font
    EXPECT_EQ(v.fija->izquierda(), 840);
    EXPECT_EQ(v.fija->arriba(), 480);
    EXPECT_EQ(v.fija->ancho(), 3015);
    EXPECT_EQ(*v.fija->puntos(), 12);
    EXPECT_EQ(v.prueba->ancho(), 15000);
    // Both ratios alike: a picture and what stands on it scale as everything does.
    EXPECT_DOUBLE_EQ(v.dibujo->ancho(), 4224);
    EXPECT_FALSE(v.dibujo->estirar());
    EXPECT_EQ(dibujoEnVentana(&v, v.dibujo), enPixeles({160, 320, 4224, 4200}));
    EXPECT_DOUBLE_EQ(v.pieza->izquierda(), 640);
    EXPECT_DOUBLE_EQ(v.pieza->arriba(), 800);
    EXPECT_DOUBLE_EQ(v.pieza->ancho(), 1600);
    EXPECT_DOUBLE_EQ(v.total->alto(), 408);
    EXPECT_DOUBLE_EQ(*v.total->puntos(), 13.2);
}

TEST_F(Escalado, PreguntaDeEtapasYOtraPosicion) {
    display(15360, 11520);
    VentanaPrueba v;
    v.opcionesEscala.puntoPregunta = QPointF(3800, 3400);
    v.tamaño();
    EXPECT_EQ(*v.escalado()->posicionPregunta, QPointF(6080, 5440));
}

TEST_F(Escalado, RazonesDistintasYLineas) {
    display(19200, 15360);
    VentanaPrueba v;
    v.tamaño();
    EXPECT_DOUBLE_EQ(*v.texto->puntos(), 20.8);
    EXPECT_DOUBLE_EQ(v.linea->x1(), 6840);
    EXPECT_DOUBLE_EQ(v.linea->y1(), 3136);
    EXPECT_DOUBLE_EQ(v.linea->x2(), 7040);
    EXPECT_DOUBLE_EQ(v.linea->y2(), 3360);
    EXPECT_EQ(v.vertical->x1(), v.vertical->x2());
    // Pictures grow by the smaller ratio, 2: the drawing 5280 x 5250 in the
    // middle of its box of 5280 x 5600, whose top is 200 x 2.1333 = 426.67.
    EXPECT_DOUBLE_EQ(v.dibujo->alto(), 5600);
    EXPECT_EQ(dibujoEnVentana(&v, v.dibujo), enPixeles({200, 200 * 15360 / 7200.0 + 175, 5280, 5250}));
    const double arribaDibujo = 200 * 15360 / 7200.0 + 175;
    // A piece and a total keep their design offsets from the drawing's corner, doubled.
    EXPECT_DOUBLE_EQ(v.pieza->izquierda(), 200 + 300 * 2);
    EXPECT_DOUBLE_EQ(v.pieza->arriba(), arribaDibujo + 300 * 2);
    EXPECT_DOUBLE_EQ(v.pieza->ancho(), 2000);
    EXPECT_DOUBLE_EQ(v.pieza->alto(), 1600);
    EXPECT_EQ(dibujoEnVentana(&v, v.pieza),
              enPixeles({v.pieza->izquierda(), v.pieza->arriba(), 2000, 1600}));
    EXPECT_DOUBLE_EQ(v.total->izquierda(), 200 + 200 * 2);
    EXPECT_DOUBLE_EQ(v.total->arriba(), arribaDibujo + 2500 * 2);
    EXPECT_DOUBLE_EQ(v.total->ancho(), 2670);
    EXPECT_DOUBLE_EQ(*v.total->puntos(), 16.5);
    // the design measures stay recorded beside the scaled ones
    const auto* fila = v.escalado()->fila(v.texto);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(*fila->base.fuente, 9.75);
    EXPECT_EQ(v.escalado()->fila(v.prueba), nullptr);
}

TEST_F(Escalado, FuentePorAnchoYUnaSolaVez) {
    display(19200, 15360);
    VentanaPrueba v;
    v.opcionesEscala.fuentePorAncho = true;
    v.tamaño();
    EXPECT_DOUBLE_EQ(*v.texto->puntos(), 19.5);
    display(9600, 7200);
    v.tamaño();  // a second call never scales a scaled layout
    EXPECT_DOUBLE_EQ(*v.texto->puntos(), 19.5);
    EXPECT_DOUBLE_EQ(v.boton->izquierda(), 2600);
}

}  // namespace
