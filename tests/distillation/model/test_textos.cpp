// Numbers as the example-2 screens write them.

#include <gtest/gtest.h>

#include "distillation/model/tabla_costos.h"
#include "distillation/model/textos.h"

using namespace destilacion;

namespace {

// Each pressure is checked in three forms. The title form drops a zero fraction and puts a blank
// before the number, so 8.0 gives " 8". The atm form adds " atm" to the title form. The cell form
// always keeps one decimal and has no blank, so 8.0 gives "8.0atm".
TEST(Textos, PressuresInTheirThreeForms) {
  const struct {
    double presion;
    const char *titulo, *atm, *celda;
  } casos[] = {
      {6.8, " 6.8", " 6.8 atm", "6.8atm"},
      {8.0, " 8", " 8 atm", "8.0atm"},
      {10.0, " 10", " 10 atm", "10.0atm"},
      {12.0, " 12", " 12 atm", "12.0atm"},
      {15.0, " 15", " 15 atm", "15.0atm"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(textoPresion(c.presion), c.titulo);
    EXPECT_EQ(textoPresionAtm(c.presion), c.atm);
    EXPECT_EQ(textoPresionCelda(c.presion), c.celda);
  }
  // Presiones(1) yields 6.8 here, so the index-1 pressure produces the same title text as the
  // literal 6.8 case above.
  EXPECT_EQ("P = " + textoPresion(Presiones(1)), "P =  6.8");  // two blanks in the titles
  // A value below one loses its leading zero, so 0.5 gives " .5". A negative value puts its minus
  // sign where the blank would be.
  EXPECT_EQ(textoPresion(0.5), " .5");
  EXPECT_EQ(textoPresion(-2.5), "-2.5");
}

TEST(Textos, WholeNumbers) {
  EXPECT_EQ(textoDolares(14582), "14582");
  EXPECT_EQ(textoDolares(9454959), "9454959");
  EXPECT_EQ(textoDolares(0), "0");
  // The integer cost of cell (1, 1) is 61833, the first level-1 cost. A non-negative value gets
  // one leading blank, and a negative value shows only its sign.
  EXPECT_EQ(textoEnteroConBlanco(tablaCostos().costoEntero(1, 1)), " 61833");
  EXPECT_EQ(textoEnteroConBlanco(14582), " 14582");
  EXPECT_EQ(textoEnteroConBlanco(1), " 1");
  EXPECT_EQ(textoEnteroConBlanco(20), " 20");
  EXPECT_EQ(textoEnteroConBlanco(0), " 0");
  EXPECT_EQ(textoEnteroConBlanco(-5), "-5");
}

TEST(Textos, TwoDecimals) {
  const struct {
    double valor;
    const char* texto;
  } casos[] = {
      {61833.41, "61833.41"},   {127819.6, "127819.60"}, {10151275, "10151275.00"},
      {2303684.2, "2303684.20"}, {32816.4, "32816.40"},  {0.5, ".50"},
      {0.05, ".05"},             {0, ".00"},              {-3.5, "-3.50"},
      {99.999, "100.00"},       {1.005, "1.01"},      {2.675, "2.68"},  // ties half up
  };
  // Rounding is to two decimals with ties going up. Both 1.005 and 2.675 are expected to round up,
  // even though neither is exactly representable as a double. A zero integer part is omitted, so
  // 0.05 gives ".05".
  for (const auto& c : casos) EXPECT_EQ(textoDosDecimales(c.valor), c.texto) << c.valor;
}

}  // namespace
