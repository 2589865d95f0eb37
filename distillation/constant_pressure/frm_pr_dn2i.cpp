/*
 * Runs the constant-pressure programme screen of example 2. Built on PantallaPrograma with the
 * constant variant, it adds a start screen offering the isobaric problem, the variable-pressure
 * problem and later the summary, plus five pressure buttons and links to the other example-2
 * screens. Control passes from Form_Load or Forma1 to pantallaInicio; cmdIso_Click then reveals
 * the pressure buttons, and presionElegida(k) computes the programme for pressure k and opens it
 * at step 1. The fields avance and pagina decide what the start screen shows and where atrasInicio
 * leads back.
 */
#include "frm_pr_dn2i.h"

#include "botones.h"
#include "plataforma.h"
#include "trazos.h"
#include "variante_constante.h"

#include "distillation/model/programa.h"

#include <QAbstractButton>

namespace {

// Ids of the other example-2 screens this one shows or hides.
const QString frmTotal = QStringLiteral("frmTotal");
const QString frmDfPb2 = QStringLiteral("frmDfPb2");
const QString frmPlant2 = QStringLiteral("frmPlant2");
const QString frmPrDnM1 = QStringLiteral("frmPrDnM1");
const QString frmPrDnM2 = QStringLiteral("frmPrDnM2");

const QColor gris(192, 192, 192);
const QColor amarillo(255, 255, 0);

// izquierda is the button's left edge in the layout units that colocar takes.
struct BotonPresion {
    const char* nombre;
    const char* caption;
    double izquierda;
};
// Entry k-1 belongs to pressure k, since cmdPresiones is indexed from 1 to 5.
constexpr BotonPresion botonesPresion[5] = {
    {"cmdIso6", "P = 6.8 atm", 600},     {"cmdIso8", "P = 8.0 atm", 2280},
    {"cmdIsoA10", "P = 10.0 atm", 4320}, {"cmdIsoA12", "P = 12.0 atm", 6120},
    {"cmdIsoA15", "P = 15.0 atm", 7920},
};

}  // namespace

frmPrDn2I::frmPrDn2I() : PantallaPrograma(varianteConstante()) {
    // Makes one image button from its rectangle in layout units, font size in points, bold flag
    // and background colour.
    auto boton = [this](const QString& nombre, const QString& texto, QRectF r, double puntos, bool negrita,
                        const QColor& fondo) {
        auto* b = new BotonImagen(this, nombre, texto);
        b->colocar(r.x(), r.y(), r.width(), r.height());
        b->fuente(puntos, negrita);
        b->ponerColorFondo(fondo);
        return b;
    };
    cmdStop1 = boton(QStringLiteral("cmdStop1"), QStringLiteral("Ver &Definición del Problema."),
                     {6960, 0, 2415, 375}, 8.25, false, gris);
    cmdIso = boton(QStringLiteral("cmdIso"), QStringLiteral("Problema Isobárico"), {3720, 2520, 2200, 495}, 9.75,
                   true, QColor(192, 255, 192));
    cmdTotal = boton(QStringLiteral("cmdTotal"), QStringLiteral("&Ver Resumen de Resultados"),
                     {3720, 3600, 2200, 495}, 9.75, true, QColor(192, 255, 255));
    cmdPresion = boton(QStringLiteral("cmdPresion"), QStringLiteral("Problema de Presión Variable"),
                       {3720, 4680, 2200, 495}, 9.75, true, QColor(255, 255, 192));
    // The start-screen buttons are created hidden; pantallaInicio shows those it needs.
    for (QWidget* w : {static_cast<QWidget*>(cmdIso), static_cast<QWidget*>(cmdTotal),
                       static_cast<QWidget*>(cmdPresion)})
        w->hide();
    for (int k = 1; k <= 5; ++k) {
        const BotonPresion& p = botonesPresion[k - 1];
        // All five share top 2520 and size 1245 x 495, and only the left edge differs; for k = 2
        // the rectangle is 2280, 2520, 1245, 495.
        cmdPresiones[k] = boton(QLatin1String(p.nombre), QLatin1String(p.caption), {p.izquierda, 2520, 1245, 495},
                                7.5, true, QColor(255, 255, 255));
        // k is captured by value, so each button passes its own pressure.
        connect(cmdPresiones[k], &QAbstractButton::clicked, this, [this, k] { presionElegida(k); });
    }
    connect(cmdIso, &QAbstractButton::clicked, this, [this] { cmdIso_Click(); });
    connect(cmdTotal, &QAbstractButton::clicked, this, [this] { cmdTotal_Click(); });
    connect(cmdPresion, &QAbstractButton::clicked, this, [this] { cmdPresion_Click(); });
    connect(cmdStop1, &QAbstractButton::clicked, this, [this] { cmdStop1_Click(); });

    // The instruction line of the start screen, and its frame (never shown).
    lblExp2 = new Etiqueta(this, QStringLiteral("lblExp2"));
    lblExp2->colocar(240, 550, 8595, 825);
    lblExp2->fuente(12);
    lblExp2->ponerBorde(true);
    lblExp2->ponerOpaca(true);
    shpMca2 = new Figura(this, QStringLiteral("shpMca2"));
    shpMca2->colocar(135, 445, 8805, 1035);
    shpMca2->ponerBorde(3, QColor(255, 0, 0));
    shpMca2->hide();
}

// ---- Load and reset ------------------------------------------------------------------

void frmPrDn2I::Form_Load() {
    if (!yaEscalado()) {  // once per screen: a second run of the load keeps the layout
        // The texts are shrunk only after tamaño has scaled the layout, because the scaling
        // changes the sizes they must fit.
        tamaño();
        for (BotonImagen* b : {cmdIso, cmdTotal, cmdPresion, cmdStop1, cmdStop})
            b->encogerHastaCaber();
        for (int k = 1; k <= 5; ++k)
            cmdPresiones[k]->encogerHastaCaber();
    }
    // The load marks its instruction line blue on yellow, while Forma1 only makes the text red.
    pantallaInicio(true);
}

void frmPrDn2I::Forma1() { pantallaInicio(false); }

void frmPrDn2I::pantallaInicio(bool carga) {
    // inicio hides everything first, so only what follows is shown.
    inicio();
    nivelObjetivo = 0;
    // Checked before avance is reset to 1 below. For example, if avance is still 1.5 from
    // cmdIso_Click, adelanteFin raises it to 3.5, and this shows the summary button.
    if (avance >= 2)
        cmdTotal->show();
    Colores();
    lblExp2->ponerTexto(QStringLiteral("Como se explica al plantear el problema puedes seleccionar cualquiera de "
                                       "las dos formas de solución."));
    lblExp2->show();
    if (carga) {
        lblExp2->ponerColorTexto(QColor(0, 0, 255));
        lblExp2->ponerColorFondo(amarillo);
    } else {
        lblExp2->ponerColorTexto(QColor(255, 0, 0));
    }
    avance = 1;
    nivel = 0;
    // pagina 0 marks the start screen for atrasInicio.
    pagina = 0;
    cmdPresion->show();
    cmdIso->show();
    cmdAdel->hide();
}

void frmPrDn2I::inicio() {
    PantallaPrograma::inicio();
    lblExp2->ponerTexto(QStringLiteral("  "));
    for (QWidget* w : {static_cast<QWidget*>(cmdTotal), static_cast<QWidget*>(cmdPresion),
                       static_cast<QWidget*>(cmdIso), static_cast<QWidget*>(lblExp2)})
        w->hide();
    for (int k = 1; k <= 5; ++k)
        cmdPresiones[k]->hide();
}

// ---- Start screen ------------------------------------------------------------------------

void frmPrDn2I::cmdIso_Click() {
    // pagina 1 makes going back return to the start screen.
    pagina = 1;
    avance = 1.5;
    lblExp2->ponerColorTexto(QColor(0, 0, 255));
    lblExp2->ponerTexto(QStringLiteral("Ahora selecciona la presión a la cual deseas resolver el problema."));
    cmdIso->hide();
    for (int k = 1; k <= 5; ++k)
        cmdPresiones[k]->show();
}

void frmPrDn2I::presionElegida(int k) {
    // The pressure's whole-dollar costs into the cost cells, the programme over
    // them into the sequence cells, then step 1.
    const destilacion::ProgramaPresion p = destilacion::programaPresion(k);
    // The pressure, its index, the results and the optimal sequence go to the base screen, which
    // fills the cells from them.
    ponerPrograma(p.presion, p.indicePresion, p.resultado, p.secuenciaOptima);
    Pag4_1();
    cmdAdel->show();
}

void frmPrDn2I::cmdPresion_Click() {
    // The variable-pressure screen is shown before this one is hidden.
    mostrarPantalla(frmPrDnM1);
    ocultarPantalla();
}

void frmPrDn2I::cmdStop1_Click() {
    // The definition is opened maximised, and this screen is minimised rather than hidden.
    mostrarPantalla(frmDfPb2);
    maximizarPantalla(frmDfPb2);
    minimizarPantalla();
}

void frmPrDn2I::cmdTotal_Click() {
    mostrarPantalla(frmTotal);
    ocultarPantalla();
}

// ---- Before step 1 and after step 21 ----------------------------------------------------

void frmPrDn2I::atrasInicio() {
    // Only pagina 0, 1 and 2 are handled; any other value leaves the screen as it is.
    if (pagina == 0) {  // the start screen: back to the formulation
        Forma1();
        ocultarPantalla();
        hacerVisiblePantalla(frmPlant2);
    } else if (pagina == 1) {  // the pressure choice, or step 1: the start screen
        inicio();
        Forma1();
        lblSec(secActual + 1).ocultar();
    } else if (pagina == 2) {  // step 1 complete: the start screen, as the load leaves it
        inicio();
        // Form_Load keeps the existing layout here, because the screen is already scaled.
        Form_Load();
        lblSec(secActual + 1).ocultar();
    }
}

void frmPrDn2I::adelanteFin() {
    // The problem is finished: the start screen, which now offers the summary.
    inicio();
    // Raised by 2 before Forma1, so pantallaInicio offers the summary.
    avance += 2;
    Forma1();
}

// ---- Leaving ------------------------------------------------------------------------------

void frmPrDn2I::ocultarSiExiste(const QString& id) {
    // Hiding a screen that was never opened shows nothing: it is not created for it.
    if (plataforma::registro().existe(id))
        ocultarPantalla(id);
}

void frmPrDn2I::salida() {
    // On the start screen (the variable-pressure button is there) the student
    // leaves example 2; inside a problem, only the problem.
    if (cmdPresion->isHidden()) {
        // Inside a problem, the only step is a return to the start screen.
        preguntarSalida(salidas::isobarico, {[this] { Forma1(); }});
        return;
    }
    preguntarSalida(salidas::problema2, {[this] { Forma1(); }, pasoMostrar(QStringLiteral("FrmPrinc")),
                                         [this] {
                                             // objectName() is this screen's own id, so it hides
                                             // itself along with the rest of example 2.
                                             for (const QString& id : {frmDfPb2, objectName(), frmTotal,
                                                                       frmPlant2, frmPrDnM1, frmPrDnM2})
                                                 ocultarSiExiste(id);
                                         }});
}
