#include "frm_exp_ej.h"

#include "etiqueta.h"
#include "plataforma.h"

frmExpEj::frmExpEj(int ejemplo)
    : VentanaLateral(QStringLiteral("frmExpEj%1").arg(ejemplo),
                     QStringLiteral("Explicación del Ejemplo %1 ").arg(ejemplo)),
      ejemplo_(ejemplo) {
    ponerColorFondo(QColor(128, 0, 0));
    lblExpEj1_ = new Etiqueta(this, QStringLiteral("lblExpEj1"));
    lblExpEj1_->colocar(240, 240, 6855, 4455);
    lblExpEj1_->ponerBorde(true);
    lblExpEj1_->ponerOpaca(true);
    lblExpEj1_->ponerColorTexto(QColor(128, 0, 0));
    lblExpEj1_->ponerColorFondo(QColor(255, 255, 192));
    lblExpEj1_->fuente(puntos(), true);
}

double frmExpEj::puntos() const { return ejemplo_ == 1 ? 12.75 : 12; }

void frmExpEj::cargar() {
    Registro& registro = plataforma::registro();
    // A statement screen that does not exist (the student closed example 2) is
    // created here, hidden, with its set-up; one that exists only stays hidden.
    registro.hacerInvisible(QStringLiteral("frmDfPb1"));
    registro.hacerInvisible(QStringLiteral("frmDfPb2"));
    registro.hacerVisible(QStringLiteral("FrmPrinc"));
    // The window never grows: where the fonts at hand set the text larger
    // than the label, the label draws it a little smaller, so that all of it,
    // the closing line too, stays in view.
    lblExpEj1_->ponerTexto(texto(ejemplo_));
}

QString frmExpEj::texto(int ejemplo) {
    const QString saltoLinea = QStringLiteral("\r\n");
    const QString lineaVacia = saltoLinea + QStringLiteral(" ") + saltoLinea;
    const QString leeme = QStringLiteral(
        "Checar el Archivo LEEME.DOC incluido en el software para ver más detalles del Ejemplo.");
    if (ejemplo == 1)
        return lineaVacia +
               QStringLiteral("* ** ** ** ** ** ** ** ** EXTRACCIÓN ** ** ** ** ** ** *") +
               lineaVacia +
               QStringLiteral("Se tiene un extractor líquido-líquido de tres módulos secuenciales "
                              "optimizando el flujo de solvente alimentado a cada etapa.") +
               lineaVacia +
               QStringLiteral("Este problema se resuelve en forma discreta para mostrar en forma "
                              "detallada cada operación utilizada hasta llegar a los resultados "
                              "óptimos utilizando como función objetivo la ganancia.") +
               QStringLiteral(" (adaptado de un texto de optimización de procesos, 2000)") +
               lineaVacia + leeme;
    // The three middle sentences run together, with no blank between them.
    return QStringLiteral("* ** ** ** ** ** ** ** * DESTILACIÓN * ** ** ** ** ** ** ** *") +
           lineaVacia +
           QStringLiteral("El objetivo de este problema es obtener la secuencia de separación que "
                          "minimice el costo anual de operación considerando la amortización del "
                          "equipo") +
           QStringLiteral(" (adaptado de un artículo sobre secuencias de destilación, 1987).") +
           lineaVacia +
           QStringLiteral("Se consideran cortes perfectos para una mezcla de cinco componentes y "
                          "cada columna considerada se optimiza respecto a la relación de reflujo.") +
           QStringLiteral("La Programación Dinámica puede aplicarse a secuencias en donde todas las "
                          "columnas operan a la misma presión; el usuario puede escoger entre cinco "
                          "presiones de operación posibles.") +
           QStringLiteral("Además, se considera el problema de optimizar la secuencia considerando "
                          "la presión de operación óptima para cada columna.") +
           lineaVacia + leeme;
}
