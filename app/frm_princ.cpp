/*
 * Builds the main menu from the button tables below and wires each button to a handler by its
 * index. The handlers act only through the shared screen registry. A description or about button
 * closes the other side windows and shows its own. A solve button closes all three, shows the
 * example's statement and hides the menu. Exit, from the button or the title bar, closes the side
 * windows and ends the program when the question returns true.
 */
#include "frm_princ.h"

#include "botones.h"
#include "etiqueta.h"
#include "plataforma.h"

namespace {
const QString frmExpEj1 = QStringLiteral("frmExpEj1");
const QString frmExpEj2 = QStringLiteral("frmExpEj2");
const QString frmAcerca = QStringLiteral("frmAcerca");
const QString frmDfPb1 = QStringLiteral("frmDfPb1");
const QString frmDfPb2 = QStringLiteral("frmDfPb2");

const QColor azul(0, 0, 128);

// imagen is the base name of an SVG that crear expands to :/imagenes/<name>.svg; the four numbers
// go to colocar unchanged.
struct Boton {
    const char* nombre;
    const char* caption;
    const char* imagen;
    double izquierda, arriba, ancho, alto;
};

// The buttons, in design twips: example 1 in the upper row, example 2 below,
// the about button between them and "Salir" at the foot.
constexpr Boton botonesEje1[] = {
    {"cmdEje1(0)", "Resolver Ejemplo 1", "extractores", 900, 1400, 1850, 1500},
    {"cmdEje1(1)", "Descripción Ejemplo 1", "extractores", 7080, 1400, 1965, 1500},
    {"cmdEje1(2)", "Acerca de....", "logo", 3840, 2520, 2325, 1500},
};
constexpr Boton botonesEje2[] = {
    {"cmdEje2(0)", "Resolver Ejemplo 2", "columnas", 900, 3500, 1850, 1500},
    {"cmdEje2(1)", "Descripción Ejemplo 2", "columnas", 7080, 3500, 1965, 1500},
};
constexpr Boton botonSalir = {"cmdExit", "Salir", "salir", 4080, 5400, 1485, 840};

// Every menu button gets 9-point bold black text on white; only name, caption, picture and
// placement come from the table.
BotonImagen* crear(Ventana* v, const Boton& b) {
    auto* boton = new BotonImagen(v, QString::fromUtf8(b.nombre), QString::fromUtf8(b.caption),
                                  QStringLiteral(":/imagenes/%1.svg").arg(QString::fromUtf8(b.imagen)));
    boton->colocar(b.izquierda, b.arriba, b.ancho, b.alto);
    boton->fuente(9, true);
    boton->ponerColorFondo(Qt::white);
    boton->ponerColorTexto(Qt::black);
    return boton;
}

// Both headings are opaque, centred, bold and on the menu's navy; the caller picks text, point
// size and colour.
Etiqueta* titulo(Ventana* v, const QString& nombre, const QString& texto, double puntos,
                 const QColor& color) {
    auto* e = new Etiqueta(v, nombre, texto);
    e->ponerAlineacion(Qt::AlignHCenter);
    e->ponerOpaca(true);
    e->ponerColorFondo(azul);
    e->ponerColorTexto(color);
    e->fuente(puntos, true);
    return e;
}
}  // namespace

FrmPrinc::FrmPrinc() : Ventana(QStringLiteral("FrmPrinc")) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0"));
    ponerColorFondo(azul);

    lbltit_ = titulo(this, QStringLiteral("lbltit"), QStringLiteral("ZANVEL 1.0"), 48, QColor(0, 255, 255));
    lbltit_->colocar(2160, 0, 6015, 1095);
    cmdInicio_ = titulo(this, QStringLiteral("cmdInicio"),
                        QStringLiteral("SOFTWARE DIDÁCTICO DE PROGRAMACIÓN DINÁMICA EN DISEÑO DE PROCESOS"),
                        9.75, Qt::white);
    cmdInicio_->colocar(75, 1080, 9320, 255);

    // i is captured by value so each lambda keeps its own index; the third button, for instance,
    // calls cmdEje1_Click(2) and opens the about window.
    for (int i = 0; i < 3; ++i) {
        cmdEje1_[i] = crear(this, botonesEje1[i]);
        connect(cmdEje1_[i], &QToolButton::clicked, this, [this, i] { cmdEje1_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        cmdEje2_[i] = crear(this, botonesEje2[i]);
        connect(cmdEje2_[i], &QToolButton::clicked, this, [this, i] { cmdEje2_Click(i); });
    }
    cmdExit_ = crear(this, botonSalir);
    connect(cmdExit_, &QToolButton::clicked, this, [this] { cmdExit_Click(); });
}

void FrmPrinc::cargar() {
    Registro& registro = plataforma::registro();
    // The set-up of the statement of example 1 hides the menu, so the menu
    // makes itself visible only after both statement screens exist.
    registro.hacerInvisible(frmDfPb1);
    registro.hacerInvisible(frmDfPb2);
    // hacerVisible shows the menu without raising or activating it, unlike mostrar.
    registro.hacerVisible(objectName());
    tamaño();
}

// With RegistroPantallas, a name with no open window is only removed from the table, so any of the
// names can be passed whether open or not.
void FrmPrinc::cerrar(const QStringList& ventanas) {
    for (const QString& v : ventanas)
        plataforma::registro().cerrar(v);
}

// mostrar builds the statement through its factory when none exists and raises it; the menu hides
// only afterwards.
void FrmPrinc::abrirEjemplo(const QString& enunciado) {
    Registro& registro = plataforma::registro();
    cerrar({frmExpEj1, frmExpEj2, frmAcerca});
    registro.mostrar(enunciado);
    registro.hacerVisible(enunciado);
    registro.ocultar(objectName());
}

void FrmPrinc::cmdEje1_Click(int indice) {
    Registro& registro = plataforma::registro();
    switch (indice) {
    case 0:  // Resolver Ejemplo 1: the statement as the student left it
        abrirEjemplo(frmDfPb1);
        break;
    case 1:  // Descripción Ejemplo 1
        // Closing the other two first keeps the menu's side windows to one at a time; pressing the
        // same button again raises the open window, or restores it if minimised.
        cerrar({frmExpEj2, frmAcerca});
        registro.mostrar(frmExpEj1);
        break;
    case 2:  // Acerca de....
        cerrar({frmExpEj1, frmExpEj2});
        registro.mostrar(frmAcerca);
        break;
    }
}

void FrmPrinc::cmdEje2_Click(int indice) {
    Registro& registro = plataforma::registro();
    // Example 2 has no about button, so only indices 0 and 1 act; any other index does nothing.
    switch (indice) {
    case 0:  // Resolver Ejemplo 2: created anew if the student closed it
        abrirEjemplo(frmDfPb2);
        break;
    case 1:  // Descripción Ejemplo 2
        cerrar({frmExpEj1, frmAcerca});
        registro.mostrar(frmExpEj2);
        break;
    }
}

void FrmPrinc::cmdExit_Click() {
    // The side windows close before the question, so they stay closed even when the student
    // answers No.
    cerrar({frmExpEj1, frmExpEj2, frmAcerca});
    // Any answer but No ends the program at once, whatever the hidden screens hold.
    if (plataforma::dialogos().preguntar(QStringLiteral("¿Desea salir del Programa?"),
                                         QStringLiteral("SALIR")))
        plataforma::registro().terminarPrograma();
}

bool FrmPrinc::alCerrarPorTitulo() {
    cmdExit_Click();
    return false;
}
