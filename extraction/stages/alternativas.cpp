#include "alternativas.h"

#include "botones.h"
#include "etiqueta.h"
#include "plataforma.h"
#include "temporizador.h"
#include "trazos.h"

namespace {

const QColor blanco(255, 255, 255);

// The table of options: a column of row titles and one column per option;
// a header row, then the rows of stages 1 to 3 and of the sum.
struct Columna {
    double izq, ancho;
    QColor celdas;  // text colour of the column's cells
};
constexpr double arribaFila[5] = {2910, 3405, 3915, 4410, 4905};
constexpr double altoFila = 255;

// Index of the text shown in column c (0 = row titles) and row r (0 = header).
int indiceCelda(int c, int r) {
    if (c == 0)
        return r == 0 ? 1 : 4 + r;
    return r == 0 ? 1 + c : 9 + 4 * (c - 1) + (r - 1);
}

}  // namespace

frmRes::frmRes(Alternativas cual) : Ventana(disenoDe(cual).nombre), diseno_(disenoDe(cual)), cual_(cual) {
    setWindowTitle(diseno_.titulo);
    ponerColorFondo(blanco);  // the system colour of title-bar text
    crearControles();
}

void frmRes::crearControles() {
    // Labels first: frames and buttons lie above them.
    crearTabla();

    auto* aviso = new Etiqueta(this, nombreDe("lbltxt", diseno_.indiceAviso),
                               QStringLiteral("Para salir dar click en el botón"));
    aviso->colocar(diseno_.izqAviso, 480, 3015, 255);
    aviso->fuente(12);
    aviso->ponerAlineacion(Qt::AlignHCenter);
    aviso->ponerColorTexto(QColor(192, 0, 0));
    aviso->ponerColorFondo(blanco);
    aviso->ponerOpaca(true);
    if (!diseno_.avisoEscalado)
        aviso->ponerEscala(Escala::NoEscalar);
    if (diseno_.indiceAviso != 25) {
        // A spare label that lies behind the toolbar band and never shows.
        auto* oculta = new Etiqueta(this, QStringLiteral("lbltxt(25)"), QStringLiteral("Label1"));
        oculta->colocar(3000, 120, 5055, 255);
        oculta->fuente(9.75);
        oculta->ponerColorTexto(QColor(0, 0, 128));
        oculta->ponerColorFondo(blanco);
        oculta->ponerOpaca(true);
        oculta->hide();
    }

    crearDiagrama();

    frmHerr_ = new Marco(this, QStringLiteral("frmHerr"));
    frmHerr_->colocar(diseno_.herrIzq, -120, diseno_.herrAncho, 550);
    frmHerr_->fuente(8.25);
    frmHerr_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frmHerr_->ponerColorFondo(QColor(192, 192, 192));
    frmHerr_->ponerOpaco(true);
    // The toolbar's timers: nothing is bound to them on these windows.
    new Temporizador(frmHerr_, QStringLiteral("timerPag"), 30000, {});
    new Temporizador(frmHerr_, QStringLiteral("tmrTimer"), 1500, {});
    new Temporizador(frmHerr_, QStringLiteral("tmrTrue"), 500, {});
    new Temporizador(frmHerr_, QStringLiteral("tmr3"), 2000, {});

    cmdExit_ = new BotonImagen(this, QStringLiteral("cmdExit"), {},
                               QStringLiteral(":/imagenes/salida.svg"));
    cmdExit_->colocar(720, 0, diseno_.anchoSalir, 375);
    cmdExit_->fuente(8.25);
    cmdExit_->ponerColorFondo(QColor(192, 192, 192));
    cmdExit_->setAccessibleName(QStringLiteral("Salir"));
    connect(cmdExit_, &QToolButton::clicked, this, &frmRes::cmdExit_Click);

    // A hint the scaling leaves at its design place would sit under the
    // scaled band and Exit button: it is laid above them, to be read.
    if (!diseno_.avisoEscalado)
        aviso->raise();
}

void frmRes::crearTabla() {
    auto etiqueta = [this](int k, double izq, double arriba, double ancho, double alto,
                           double puntos, bool negrita, QColor color) {
        auto* e = new Etiqueta(this, nombreDe("lbltxt", k));
        e->colocar(izq, arriba, ancho, alto);
        e->fuente(puntos, negrita);
        e->ponerColorTexto(color);
        e->ponerColorFondo(blanco);  // never painted: the labels are transparent
        lbltxt_[k] = e;
        return e;
    };

    etiqueta(0, 4200, 480, 5055, 2055, 9.75, false, QColor(0, 0, 128));
    etiqueta(24, 4200, 2400, 5055, 375, 12, true, QColor(0, 0, 255))
        ->ponerAlineacion(Qt::AlignHCenter);

    const Columna columnas[4] = {
        {45, 1005, QColor(128, 0, 128)},
        {1000, 2800, QColor(0, 0, 255)},
        {4000, 2750, QColor(255, 0, 0)},
        {6900, diseno_.anchoOpcion3, QColor(0, 128, 0)},
    };
    const QColor tituloOpcion(0, 128, 128);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 5; ++r) {
            const bool titulo = c == 0 || r == 0;
            const QColor color = c == 0 ? columnas[0].celdas : r == 0 ? tituloOpcion : columnas[c].celdas;
            Etiqueta* e = etiqueta(indiceCelda(c, r), columnas[c].izq, arribaFila[r],
                                   columnas[c].ancho, altoFila, 9.75, titulo, color);
            // The cells hold formulas without blanks: nothing to wrap at, so a
            // formula wider than its cell runs on and is cut at the cell's edge
            // (rather than broken at a minus sign onto a line that is cut off).
            e->setWordWrap(false);
            const int filasVisibles = c == 0 ? diseno_.filasConTitulo : diseno_.filasConCeldas;
            if (r > filasVisibles)
                e->hide();
        }
    }

    struct Comentario {
        double izq, ancho;
        QColor color;
    };
    const Comentario comentarios[3] = {
        {1005, 2805, QColor(0, 0, 128)},
        {4005, 2745, QColor(128, 0, 0)},
        {6900, 2655, QColor(128, 128, 0)},
    };
    for (int i = 0; i < 3; ++i)
        etiqueta(21 + i, comentarios[i].izq, 5280, comentarios[i].ancho, 1395, 9.75, false,
                 comentarios[i].color);
}

void frmRes::crearDiagrama() {
    for (int i = 0; i < etiquetasDiagrama; ++i) {
        const EtiquetaDiagrama d = etiquetaDiagrama(cual_, i);
        auto* e = new Etiqueta(this, nombreDe("lblFig1", i), QString::fromUtf8(d.texto));
        e->colocar(d.izq, d.arriba, d.ancho, d.alto);
        e->fuente(d.caja ? 20.25 : 9, d.negrita);
        e->ponerAlineacion(Qt::AlignHCenter);
        e->setWordWrap(false);  // single words, as in the table
        e->ponerBorde(d.caja);
        e->ponerOpaca(true);
        if (i == diseno_.cajaPropia) {
            e->ponerColorTexto(blanco);
            e->ponerColorFondo(QColor(0, 0, 255));
        } else {
            e->ponerColorTexto(d.caja ? QColor(0, 0, 255) : QColor(0, 0, 128));
            e->ponerColorFondo(blanco);
        }
        lblFig1_[i] = e;
    }
    for (int i = 0; i < trazosDiagrama; ++i) {
        const TrazoDiagrama t = trazoDiagrama(cual_, i);
        auto* l = new Linea(this, nombreDe("lnFig1", i), t.x1, t.y1, t.x2, t.y2);
        l->ponerColor(QColor(128, 0, 128));
    }
}

void frmRes::cargar() {
    inicio();
    colorearDiagrama();
    tamaño();
}

void frmRes::Colores() { ::Colores(paletaFondo, paletaTexto); }

void frmRes::inicio() {
    Colores();
    saltoLinea = QStringLiteral("\r\n");
    lineaVacia = saltoLinea + QStringLiteral(" ") + saltoLinea;

    textosAlternativas[0] =
        QStringLiteral("Se debe observar que la Función Objetivo Global puede ser fragmentada") +
        QStringLiteral(" en diferentes formas para analizar cada etapa en forma individual. A continuación ") +
        QStringLiteral("se incluyen tres alternativas que se pueden elegir, la representación esquemática del Ejemplo 1,") +
        QStringLiteral("servirá de guía para comprender el enfoque de las diferentes funciones objetivo.") +
        lineaVacia + QStringLiteral("FUNCIÓN OBJETIVO GLOBAL");
    static const char* const fijos[] = {
        "1ra. Opción.",
        "2da. Opción.",
        "3ra. Opción.",
        "Etapa 1",
        "Etapa 2",
        "Etapa 3",
        "Suma",
        "P1(x2)=Max{Q[x2-x1]-LW1}",
        "P2(x3)=Max{Q[x3-x2]-LW2+P1(x2)}",
        "P3(xF)=Max{Q[xF-x3]-LW3+P2(x3)}",
        "Q[xF-x1]-L[W1+W2+W3]",
        "P1(x2)=Max{Q[-x(1)]-LW1}",
        "P2(x3)=Max{P1(x2)-LW2}",
        "P3(xF)=Max{Q[xF]+P2(x3)-LW3}",
        "Q[xF-x1]-L[W1+W2+W3]",
        "P1(x2)=Max{Q[xF-x1]-LW1}",
        "P2(x3)=Max{P1(x2)-LW2}",
        "P3(xF)=Max{P2(x3)-LW3}",
        "Q[xF-x1]-L[W1+W2+W3]",
        "Es la usada en ZANVEL 1.0 para el Ejemplo 1. Se observa que la función objetivo de cada "
        "etapa tiene significado físico del modulo analizado.",
        "Esta forma de segmentar la función objetivo global, da como resultado que las funciones "
        "individuales de cada módulo sean positivas.",
        "Esta opción disminuye en buena medida el número de cálculos a realizar.",
        "Max{Q[xF-x1]-L[W1+W2+W3]}",
    };
    for (int k = 2; k < numeroTextos; ++k)
        textosAlternativas[k] = QString::fromUtf8(fijos[k - 2]);

    for (int k = 0; k < numeroTextos; ++k)
        lbltxt_[k]->ponerTexto(textosAlternativas[k]);
    if (QWidget* aviso = findChild<QWidget*>(nombreDe("lbltxt", diseno_.indiceAviso)))
        aviso->show();
}

// Colours the part of the flow sheet the window is about: on a stage window
// the stage's box and the labels of its streams, on the whole-train window
// every label.
void frmRes::colorearDiagrama() {
    auto pintar = [this](int i, const QColor& fondo, const QColor& texto) {
        lblFig1_[i]->ponerColorFondo(fondo);
        lblFig1_[i]->ponerColorTexto(texto);
    };
    if (diseno_.etapa == 0) {
        for (int i : {1, 6, 10})
            pintar(i, paletaFondo[4], paletaTexto[4]);
        for (int i : {3, 7, 11})
            pintar(i, paletaFondo[5], paletaTexto[5]);
        for (int i : {4, 8, 12})
            pintar(i, paletaFondo[7], paletaTexto[7]);
        for (int i : {13, 2})
            pintar(i, paletaFondo[9], paletaTexto[9]);
        for (int i : {0, 5, 9})
            pintar(i, paletaFondo[14], paletaTexto[14]);
        return;
    }
    // Per stage: box, wash solvent, stream entering, raffinate leaving,
    // extract, and feed concentration (stage 3 only, -1 elsewhere).
    struct Etapa {
        int caja, solvente, entrada, salida, extracto, alimentacion;
    };
    static constexpr Etapa etapas[3] = {
        {9, 10, 7, 11, 12, -1},
        {5, 6, 3, 7, 8, -1},
        {0, 1, 13, 3, 4, 2},
    };
    const Etapa& e = etapas[diseno_.etapa - 1];
    pintar(e.caja, paletaFondo[4], paletaFondo[17]);
    pintar(e.solvente, paletaFondo[4], paletaTexto[4]);
    pintar(e.entrada, paletaFondo[5], paletaTexto[5]);
    pintar(e.salida, paletaFondo[15], paletaTexto[15]);
    pintar(e.extracto, paletaFondo[7], paletaTexto[7]);
    if (e.alimentacion >= 0)
        pintar(e.alimentacion, paletaFondo[9], paletaTexto[9]);
}

void frmRes::cmdExit_Click() {
    Registro& registro = plataforma::registro();
    registro.hacerVisible(diseno_.llamador);
    registro.maximizar(diseno_.llamador);
    hide();
}

bool frmRes::alCerrarPorTitulo() {
    cmdExit_Click();
    return false;
}
