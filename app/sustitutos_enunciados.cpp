#include "sustitutos_enunciados.h"

#include "botones.h"
#include "plataforma.h"

static const QString menu = QStringLiteral("FrmPrinc");

SustitutoEnunciado::SustitutoEnunciado(int ejemplo)
    : Ventana(QStringLiteral("frmDfPb%1").arg(ejemplo)), ejemplo_(ejemplo) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0 (Planteamiento Problema %1)").arg(ejemplo));
    cmdExit_ = new BotonImagen(this, QStringLiteral("cmdExit"), {}, QStringLiteral(":/imagenes/salida.svg"));
    cmdExit_->colocar(ejemplo == 1 ? 680 : 675, 0, 760, 375);
    cmdExit_->ponerColorFondo(QColor(192, 192, 192));
    connect(cmdExit_, &QToolButton::clicked, this, [this] { salir(); });
}

void SustitutoEnunciado::cargar() {
    tamaño();
    reinicio();
}

void SustitutoEnunciado::reinicio() {
    ++reinicios;
    pagina = ejemplo_ == 1 ? 0 : 1;
    // The statement of example 1 hides the menu whenever it sets itself up.
    if (ejemplo_ == 1)
        plataforma::registro().ocultar(menu);
}

void SustitutoEnunciado::salir() {
    const QString pregunta = QStringLiteral("¿Desea salir del Problema No. %1?").arg(ejemplo_);
    if (!plataforma::dialogos().preguntar(pregunta, QStringLiteral("SALIR")))
        return;
    Registro& registro = plataforma::registro();
    if (ejemplo_ == 1) {
        reinicio();  // hides the menu, so the menu is shown after it
        registro.mostrar(menu);
        registro.ocultar(objectName());
    } else {
        registro.mostrar(menu);
        registro.cerrar(objectName());
    }
}

bool SustitutoEnunciado::alCerrarPorTitulo() {
    salir();
    return false;
}
