/*
 * Builds the fixed summary screen of example 2 and sends the student on from it. The constructor
 * lays out three navigation buttons, five optimal-train pictures that each carry a label with
 * their total, and a framed explanation. alCargar scales the layout only on the first load, then
 * fills the totals and the explanation on every load. Every button hides this screen and opens
 * another by its registered name: the programme screen, the statement or the formulation. salida
 * asks before leaving example 2, then shows FrmPrinc and hides each example-2 screen that is
 * registered.
 */
#include "frm_total.h"

#include "botones.h"
#include "plataforma.h"
#include "trazos.h"
#include "variante_constante.h"

#include <QAbstractButton>

namespace {

// Registered names of the screens this one opens or hides.
const QString frmPrDn2I = QStringLiteral("frmPrDn2I");
const QString frmDfPb2 = QStringLiteral("frmDfPb2");
const QString frmPlant2 = QStringLiteral("frmPlant2");

// Where a pressure's picture stands, and the top-left corner of the label with its total, in the
// units colocar takes.
struct Tren {
    QRectF imagen;
    QPointF total;
};
// By indicePresion: the picture of the optimal train and, on its blank part, its total.
constexpr std::array<Tren, 5> trenes{{
    {{2880, 720, 3465, 2400}, {4680, 2640}},
    {{6360, 600, 3075, 2640}, {6600, 1080}},
    {{120, 3240, 2790, 2640}, {120, 5640}},
    {{3000, 3120, 3060, 3030}, {2880, 5280}},
    {{6480, 3360, 2925, 2910}, {8040, 5760}},
}};

}  // namespace

frmTotal::frmTotal()
    : Pantalla(QStringLiteral("frmTotal"), DisenoPantalla{.prueba = std::nullopt, .escalarPrimero = false}) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0 (Resumen de Resultados a Presión constante  Ejemplo 2)"));
    ponerColorFondo(QColor(255, 255, 255));

    // Makes one button at r with the font and grey background all three share, and returns it so
    // the caller can keep the pointer.
    auto boton = [this](const QString& nombre, const QString& texto, QRectF r) {
        auto* b = new BotonImagen(this, nombre, texto);
        b->colocar(r.x(), r.y(), r.width(), r.height());
        b->fuente(8.25);
        b->ponerColorFondo(QColor(192, 192, 192));
        return b;
    };
    cmdOk = boton(QStringLiteral("cmdOk"), QStringLiteral("&Ir a Definición del Problema"), {2160, 20, 2655, 360});
    cmdStop = boton(QStringLiteral("cmdStop"), QStringLiteral("Ir a &Planteamiento"), {5040, 0, 1575, 375});
    cmdStop1 = boton(QStringLiteral("cmdStop1"), QStringLiteral("&Aplicar Programación Dinámica"),
                     {6840, 0, 2535, 375});
    connect(cmdOk, &QAbstractButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdStop, &QAbstractButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdStop1, &QAbstractButton::clicked, this, [this] { cmdStop1_Click(); });

    // imgOpt and lblCto are indexed 1..5 like indicePresion, so slot 0 stays nullptr; trenes is
    // indexed from 0, hence k - 1.
    for (int k = 1; k <= 5; ++k) {
        const Tren& t = trenes[k - 1];
        // imagenFinal(k) names the same final picture of pressure k that the constant-pressure
        // programme screen uses.
        imgOpt[k] = new Imagen(this, QStringLiteral("imgOpt(%1)").arg(k), imagenFinal(k));
        imgOpt[k]->colocar(t.imagen.x(), t.imagen.y(), t.imagen.width(), t.imagen.height());
        imgOpt[k]->ponerEscala(Escala::SinEstirar);
    }
    // The totals stand on the blank part of their pictures, and keep their
    // place and size on them on every display.
    for (int k = 1; k <= 5; ++k) {
        // Every total label has the same 1335 x 255 size; only its corner comes from trenes.
        lblCto[k] = new Etiqueta(this, QStringLiteral("lblCto(%1)").arg(k));
        lblCto[k]->colocar(trenes[k - 1].total.x(), trenes[k - 1].total.y(), 1335, 255);
        lblCto[k]->fuente(8.25);
        lblCto[k]->ponerBorde(true);
        lblCto[k]->ponerSobre(imgOpt[k]);
    }
    shpExp = new Figura(this, QStringLiteral("shpExp"));
    shpExp->colocar(150, 975, 2595, 1875);
    shpExp->ponerBorde(3, QColor(128, 0, 128));
    lblExp = new Etiqueta(this, QStringLiteral("lblExp"));
    lblExp->colocar(255, 1080, 2400, 1680);
    lblExp->fuente(8.25);
    lblExp->ponerBorde(true);
    lblExp->ponerColorTexto(QColor(0, 128, 128));
}

void frmTotal::alCargar() {
    if (!yaEscalado()) {  // once: a second load keeps the layout
        tamaño();
        for (BotonImagen* b : {cmdOk, cmdStop, cmdStop1})
            b->encogerHastaCaber();
    }
    // This has to run before the explanation is built, because that text is joined with
    // lineaVacia.
    inicio();  // saltoLinea, lineaVacia
    // Slot 0 is left empty so that the slots match indicePresion. The lowest total is in slot 2, $
    // 679,829.48, and Presiones(2) is 8.0 atm, which is the best pressure the explanation names.
    costoTotalPresion = {QString(), QStringLiteral("$ 687,885.04"), QStringLiteral("$ 679,829.48"),
                         QStringLiteral("$ 725,488.00"), QStringLiteral("$ 3,619,170.00"),
                         QStringLiteral("$ 845,998.75")};
    for (int k = 1; k <= 5; ++k)
        lblCto[k]->ponerTexto(costoTotalPresion[k]);
    lblExp->ponerTexto(QStringLiteral("A continuación se presentan la secuencia óptima para cada una de las "
                                      "presiones analizadas.") +
                       lineaVacia + QStringLiteral("Se observa que la mejor opción es a una presión de 8.0 atm"));
}

// Back goes to the constant-pressure programme screen, and cmdStop1 does the same.
void frmTotal::atras() {
    ocultarPantalla();
    hacerVisiblePantalla(frmPrDn2I);
}

void frmTotal::cmdStop1_Click() { atras(); }

void frmTotal::cmdOk_Click() {
    ocultarPantalla();
    hacerVisiblePantalla(frmDfPb2);
}

// The formulation is hidden first if it is registered, and is then opened with mostrarPantalla
// rather than hacerVisiblePantalla.
void frmTotal::cmdStop_Click() {
    ocultarSiExiste(frmPlant2);
    ocultarPantalla();
    mostrarPantalla(frmPlant2);
}

// Only registered screens are hidden; a name that was never created is skipped.
void frmTotal::ocultarSiExiste(const QString& id) {
    if (plataforma::registro().existe(id))
        ocultarPantalla(id);
}

// The steps handed to preguntarSalida show FrmPrinc and hide six example-2 screens. This screen is
// among them under its objectName(), and any that are not registered are skipped.
void frmTotal::salida() {
    preguntarSalida(salidas::problema2,
                    {pasoHacerVisible(QStringLiteral("FrmPrinc")), [this] {
                         for (const QString& id : {frmDfPb2, frmPrDn2I, objectName(), frmPlant2,
                                                   QStringLiteral("frmPrDnM1"), QStringLiteral("frmPrDnM2")})
                             ocultarSiExiste(id);
                     }});
}
