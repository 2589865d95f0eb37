#include "registro_pantallas.h"
#include "pantallas.h"
#include "plataforma.h"
#include "recursos.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The toolkit's own words (the Yes and No of the questions) in Spanish,
    // where the system has them.
    QTranslator qt;
    if (qt.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);
    // Only the menu's "Salir" ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    iniciarRecursos();

    RegistroPantallas registro;
    plataforma::ponerRegistro(&registro);
    registrarPantallas(registro);
    registro.mostrar(QStringLiteral("FrmPrinc"));
    return app.exec();
}
