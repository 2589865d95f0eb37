#pragma once
// The texts of the statement and the formulation of example 2, joined from
// the screen's text pieces, which the caller passes in. Every text is the
// student's exactly: blanks, missing blanks and spellings included.
#include <QString>

namespace enunciado2 {

struct Piezas {
    QString saltoLinea, lineaVacia;
};

// ---- The statement (frmDfPb2) -------------------------------------------------

QString textoEnunciado(const Piezas& p);
// The explanation of pages 2 to 5, one level of the problem each.
QString textoPagina(int pagina, const Piezas& p);
// The captions of the mixture labels: ABC, BCD, CDE (page 3), ABCD, BCDE
// (page 4) and the whole feed (page 5).
QString rotuloMezclaNivel2(const QString& mezcla, const Piezas& p);
QString rotuloMezclaNivel3(const QString& mezcla, const Piezas& p);
QString rotuloAlimentacion(const Piezas& p);
// The heads of the grid's fixed row, columns 0 to 6.
QString encabezadoRejilla(int columna);

// ---- The formulation (frmPlant2) -------------------------------------------------

QString ecuacionesCosto(const Piezas& p);
QString textoObjetivo(const Piezas& p);
// The legend of the first page; `encabezado` is its heading ("Donde:" and a line break).
QString leyenda(const QString& encabezado, const Piezas& p);
QString encabezadoLeyenda(const Piezas& p);

// The two counting questions, their second tries and the title of each.
inline const QString tituloPregunta = QStringLiteral("Pregunta");
inline const QString tituloError = QStringLiteral("Error");
inline const QString preguntaEtapas = QStringLiteral(
    "Se tiene una mezcla de 5 componentes ¿Cuántas etapas son necesarias para separarlos?");
inline const QString reintentoEtapas = QStringLiteral(
    "Vuelve a intentarlo. Se tiene una mezcla de 5 componentes ¿Cuántas etapas son necesarias "
    "para separarlos?");
inline const QString preguntaSecuencias = QStringLiteral(
    "Si se utilizará el método de Fuerza Bruta, ¿Cuántas Secuencias de 4 columnas serián "
    "analizadas?");
inline const QString reintentoSecuencias = QStringLiteral(
    "Vuelve a intentarlo. Si se utilizará el método de Fuerza Bruta para resolver el problema "
    "isobárico, ¿Cuántas Secuencias de 4 columnas serián analizadas?");

// Page 11: the counts, the sentence above them and the legend of NC.
QString conteos(const Piezas& p);
inline const QString textoPosibilidades = QStringLiteral(
    "Cálculo del número de posibilidades a analizar como el número de separaciones que pueden "
    "darse en cada secuencia.");
QString leyendaComponentes(const QString& encabezado);

}  // namespace enunciado2
