#include "registro_pantallas.h"
#include "pantallas.h"
#include "plataforma.h"
#include "recursos.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Only the menu's "Salir" ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    iniciarRecursos();

    RegistroPantallas registro;
    plataforma::ponerRegistro(&registro);
    registrarPantallas(registro);
    registro.mostrar(QStringLiteral("FrmPrinc"));
    return app.exec();
}
