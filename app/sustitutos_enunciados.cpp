/*
 * Builds the example 2 statement window with only an Exit button. Loading scales it and returns it
 * to page 1, counting each return. Exit, by button or title bar, asks the leaving question; on yes
 * it shows the menu and closes this window, so the next open builds it anew.
 */
#include "sustitutos_enunciados.h"

#include "botones.h"
#include "plataforma.h"

SustitutoEnunciado::SustitutoEnunciado() : Ventana(QStringLiteral("frmDfPb2")) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0 (Planteamiento Problema 2)"));
    cmdExit_ = new BotonImagen(this, QStringLiteral("cmdExit"), {}, QStringLiteral(":/imagenes/salida.svg"));
    cmdExit_->colocar(675, 0, 760, 375);
    cmdExit_->ponerColorFondo(QColor(192, 192, 192));
    connect(cmdExit_, &QToolButton::clicked, this, [this] { salir(); });
}

void SustitutoEnunciado::cargar() {
    tamaño();
    reinicio();
}

void SustitutoEnunciado::reinicio() {
    ++reinicios;
    pagina = 1;
}

void SustitutoEnunciado::salir() {
    if (!plataforma::dialogos().preguntar(QStringLiteral("¿Desea salir del Problema No. 2?"),
                                          QStringLiteral("SALIR")))
        return;
    Registro& registro = plataforma::registro();
    registro.mostrar(QStringLiteral("FrmPrinc"));
    registro.cerrar(objectName());
}

bool SustitutoEnunciado::alCerrarPorTitulo() {
    salir();
    return false;
}
