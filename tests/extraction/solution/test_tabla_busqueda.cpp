// The search table: direct rows, graph rows and the automatic optimum.
// Expected numbers are the stage optima worked out by hand and with the
// reference script of the model tests (x* to three decimals, W* and P* whole).
#include "solucion_prueba.h"

namespace {

// x(n+1), then x*, W*, P* of stage 1 and of stage 2, for the inputs 0.03 to 0.20.
struct Optimo {
    // The texts each cell should show: x*, W* and P* of stage 1, then of stage 2.
    const char *x1, *w1, *p1, *x2, *w2, *p2;
};
// Index k−4 is table row k: optimos[0] is row 4 with input 0.03, and optimos[17] is row 21 with
// input 0.20.
const Optimo optimos[18] = {
    {"0.026", "63", "1", "0.026", "63", "1"},     {"0.030", "131", "3", "0.032", "97", "4"},
    {"0.032", "217", "7", "0.038", "115", "9"},   {"0.036", "247", "12", "0.042", "149", "15"},
    {"0.038", "306", "17", "0.048", "149", "21"}, {"0.042", "314", "22", "0.052", "167", "28"},
    {"0.044", "355", "28", "0.056", "180", "35"}, {"0.046", "390", "34", "0.060", "189", "42"},
    {"0.048", "420", "41", "0.062", "214", "50"}, {"0.050", "445", "48", "0.066", "216", "58"},
    {"0.052", "466", "55", "0.070", "216", "66"}, {"0.054", "484", "62", "0.074", "214", "74"},
    {"0.056", "499", "69", "0.076", "228", "83"}, {"0.058", "510", "76", "0.080", "223", "91"},
    {"0.060", "520", "84", "0.082", "234", "100"}, {"0.060", "567", "92", "0.084", "243", "108"},
    {"0.062", "572", "99", "0.088", "235", "117"}, {"0.064", "575", "107", "0.090", "242", "126"},
};

class Tabla : public PruebaSolucion {};

// A direct row click writes only that row and sets indiceEntrada to k−1. Phase, mark, notice and
// beeps are left alone.
TEST_F(Tabla, FilaDirectaMuestraSuOptimoAlInstante) {
    struct Caso {
        int etapa, k;
        std::array<QString, 3> fila;
    };
    // Stage 2 direct rows keep the leading zero of x, unlike the header fill.
    const Caso casos[] = {
        {1, 4, {"0.026", "63", "1"}},   {1, 5, {"0.030", "131", "3"}},  {1, 21, {"0.064", "575", "107"}},
        {2, 4, {"0.026", "63", "1"}},   {2, 6, {"0.038", "115", "9"}},  {2, 11, {"0.060", "189", "42"}},
        {2, 21, {"0.090", "242", "126"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "stage " << c.etapa << " row " << c.k);
        SolucionEtapa* s = abrir(c.etapa);
        clic(w(s, QStringLiteral("lblxi1(%1)").arg(c.k)));
        EXPECT_EQ(fila(s, c.k), c.fila);
        EXPECT_EQ(s->indiceEntrada, c.k - 1);
        EXPECT_EQ(s->faseSolucion, 2);  // a direct row leaves the phase alone
        EXPECT_EQ(s->estadoMarca, 0);
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblTrue"))));
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblExc"))));
        EXPECT_EQ(dialogos.beeps, 0);
        EXPECT_TRUE(visible(w(s, QStringLiteral("lblxi(4)"))));
        // Only that row changed.
        for (int k = 4; k <= 21; ++k) {
            if (k != c.k) {
                EXPECT_EQ(celda(s, "lblxi", k), QStringLiteral(" ")) << k;
            }
        }
        // Exit with a queued Yes blanks the table. The next case on the same stage then starts
        // from empty rows, so the only-that-row check holds.
        dialogos.si();  // leave by Exit: the screen resets itself
        clic(w(s, QStringLiteral("cmdExit")));
    }
}

// After the header fill, a direct row keeps phase 3 and every other filled row.
TEST_F(Tabla, FilaDirectaEnFase3ConservaLaFase) {
    SolucionEtapa* s = abrir(1);
    clic(w(s, QStringLiteral("lblxi1(0)")));
    ASSERT_EQ(s->faseSolucion, 3);
    clic(w(s, QStringLiteral("lblxi1(21)")));
    EXPECT_EQ(s->faseSolucion, 3);
    EXPECT_EQ(fila(s, 21), (std::array<QString, 3>{"0.064", "575", "107"}));
    EXPECT_EQ(fila(s, 7), (std::array<QString, 3>{"0.036", "247", "12"}));
}

TEST_F(Tabla, FilaDeGraficaOcultaLaTabla) {
    struct Caso {
        int etapa, k, indice;
        const char* leyenda;
    };
    // Each row here opens the graph instead of writing. indice is k−1, and leyenda is the graph's
    // input legend, whose stage-3 form has other spacing.
    const Caso casos[] = {{1, 6, 5, "x(2) = 0.05"}, {1, 20, 19, "x(2) = 0.19"}, {2, 7, 6, "x(3) = 0.06"},
                          {2, 10, 9, "x(3) = 0.09"}, {3, 4, 3, "x(F) =0.2 "}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "stage " << c.etapa << " row " << c.k);
        SolucionEtapa* s = abrir(c.etapa);
        clic(w(s, QStringLiteral("cmdatr")));  // phase 1: a graph row moves it to 2
        clic(w(s, QStringLiteral("lblxi1(%1)").arg(c.k)));
        EXPECT_EQ(s->indiceEntrada, c.indice);
        EXPECT_EQ(s->faseSolucion, 2);
        EXPECT_EQ(t(s, QStringLiteral("lblTit(1)")), QString::fromUtf8(c.leyenda));
        // The row's input cell and the headers hide, and no result is written into the row.
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblxi1(%1)").arg(c.k))));
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblFi(0)"))));
        EXPECT_EQ(celda(s, "lblxi", c.k), QStringLiteral(" "));
        registro->ocultar(nombre(c.etapa));
    }
}

// The header click fills every row, shows the result and colours the stage's flow sheet.
TEST_F(Tabla, CabeceraLlenaTodasLasFilas) {
    // The header fills rows 4 to 21 from optimos. Stage 1 uses them as written. Stage 2 drops the
    // leading zero of x, as in 0.026 → .026, except row 8, input 0.07, whose cells match the stage
    // 2 row 8 graph case.
    for (int etapa : {1, 2}) {
        SCOPED_TRACE(etapa);
        SolucionEtapa* s = abrir(etapa);
        clic(w(s, QStringLiteral("cmdatr")));  // from phase 1 too
        clic(w(s, QStringLiteral("lblxi1(0)")));
        for (int k = 4; k <= 21; ++k) {
            const Optimo& o = optimos[k - 4];
            std::array<QString, 3> esperada =
                etapa == 1 ? std::array<QString, 3>{o.x1, o.w1, o.p1}
                           : std::array<QString, 3>{QString::fromLatin1(o.x2).mid(1), o.w2, o.p2};  // no leading zero
            if (etapa == 2 && k == 8)
                esperada = {".047", "162", "21"};  // fixed data of the screen
            EXPECT_EQ(fila(s, k), esperada) << "row " << k;
        }
        EXPECT_EQ(s->faseSolucion, 3);
        // The fill also sets refrescarTabla, which TrasLaCabeceraLaEleccionBlanqueaLaTabla relies
        // on.
        EXPECT_EQ(s->refrescarTabla, 1);
        registro->ocultar(nombre(etapa));
    }
    SolucionEtapa* s3 = abrir(3);
    clic(w(s3, QStringLiteral("lblxi1(0)")));
    // Stage 3 fills its single row, with x printed as 0.1.
    EXPECT_EQ(fila(s3, 4), (std::array<QString, 3>{"0.1", "569", "106"}));
    EXPECT_EQ(s3->faseSolucion, 3);
}

TEST_F(Tabla, CabeceraMuestraElResultado) {
    struct Caso {
        int etapa;
        const char* frase;
        // lblFig1 index -> (background, text)
        std::vector<std::tuple<int, QColor, QColor>> colores;
    };
    const QColor granate(128, 0, 0), amarillo(255, 255, 0), blanco(255, 255, 255);
    const QColor verdeAzul(0, 128, 128), marino(0, 0, 128), azul(0, 0, 255), rojoOscuro(64, 0, 0);
    const Caso casos[] = {
        {1,
         "Se muestran los valores máximos de la Función Objetivo a cualquier valor posible de x(2) en el rango de "
         "valores análizado.",
         {{9, granate, amarillo}, {10, granate, amarillo}, {7, marino, blanco}, {11, azul, blanco}, {12, rojoOscuro, blanco}}},
        {2,
         "Se muestran los valores máximos de la Función Objetivo a cualquier valor posible de x(3) en el rango de "
         "valores análizado.",
         {{5, granate, amarillo}, {6, granate, amarillo}, {3, marino, blanco}, {7, azul, blanco}, {8, rojoOscuro, blanco}}},
        {3,
         "Se muestran los valores máximos de la Función Objetivo para la alimentación con una concentración "
         "x(F)=0.2. ",
         {{0, granate, amarillo}, {1, granate, amarillo}, {13, marino, blanco}, {2, QColor(0, 128, 0), blanco},
          {3, azul, blanco}, {4, rojoOscuro, blanco}}},
    };
    // After the header click the panel gets the stage's result sentence, and the mark, the check
    // and the CORRECTO notice show. The flash stops with resalteEntrada and resalteSalida at 0,
    // and the flow-sheet labels take their result colours.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etapa);
        SolucionEtapa* s = abrir(c.etapa);
        clic(w(s, QStringLiteral("lblxi1(0)")));
        EXPECT_EQ(t(s, QStringLiteral("lblExp(1)")),
                  QStringLiteral("Búsqueda de la cantidad óptima de solvente para el Extractor %1 **W(%1)(lb/h)**\r\n")
                          .arg(c.etapa) +
                      QString::fromUtf8(c.frase) +
                      QStringLiteral("\r\nNOTA: Hacer click en [Adelante] para análizar la siguiente Etapa."));
        EXPECT_TRUE(visible(w(s, QStringLiteral("shpMca"))));
        EXPECT_TRUE(etiqueta(s, QStringLiteral("lblExp(1)"))->borde());
        EXPECT_TRUE(visible(w(s, QStringLiteral("lblTrue"))));
        EXPECT_EQ(s->estadoMarca, 1);
        EXPECT_TRUE(visible(w(s, QStringLiteral("lblExc"))));
        EXPECT_EQ(t(s, QStringLiteral("lblExc")), QStringLiteral("* * ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** * *"));
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblExp(2)"))));
        EXPECT_EQ(s->estadoAviso, 1);
        EXPECT_EQ(s->resalteEntrada, 0);
        EXPECT_EQ(s->resalteSalida, 0);
        for (const auto& [i, fondo, letra] : c.colores) {
            Etiqueta* e = etiqueta(s, QStringLiteral("lblFig1(%1)").arg(i));
            EXPECT_EQ(e->colorFondo(), fondo) << i;
            EXPECT_EQ(e->colorTexto(), letra) << i;
        }
        // The next tmr3 tick gives the note back; the next tmrTrue tick takes the tick away.
        disparar(s, QStringLiteral("tmr3"));
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblExc"))));
        EXPECT_TRUE(visible(w(s, QStringLiteral("lblExp(2)"))));
        disparar(s, QStringLiteral("tmrTrue"));
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblTrue"))));
        EXPECT_EQ(s->estadoMarca, 0);
        registro->ocultar(nombre(c.etapa));
    }
}

TEST_F(Tabla, ElReinicioBorraLaMarcaDeRefresco) {
    SolucionEtapa* s = abrir(1);
    clic(w(s, QStringLiteral("lblxi1(0)")));
    ASSERT_EQ(s->refrescarTabla, 1);
    clic(w(s, QStringLiteral("cmdatr")));
    // Back clears the refrescarTabla mark that the header fill set.
    EXPECT_EQ(s->refrescarTabla, 0);
}

}  // namespace
