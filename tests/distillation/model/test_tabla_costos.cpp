// The cost table in its two forms: the statement's two-decimal texts, and the
// whole-dollar copy of the programme screens, which cuts the cents off every
// value but two at 12.0 atm.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "distillation/model/tabla_costos.h"
#include "distillation/model/textos.h"

using namespace destilacion;

namespace {

// From referencia.py: the two-decimal texts, by Corte, 6.8 to 15.0 atm.
const char* const textosEsperados[numeroCortes][numeroPresiones] = {
  {"61833.41", "67852.74", "63659.08", "71861.77", "14582.71"},  // A/B
  {"121603.57", "111271.43", "130208.67", "248757.98", "134036.58"},  // B/C
  {"61409.83", "78534.55", "79292.12", "2303684.20", "106791.99"},  // C/D
  {"363181.26", "427447.08", "407887.18", "603610.93", "603456.85"},  // D/E
  {"103636.78", "111778.24", "108811.97", "123813.96", "22792.24"},  // A/BC
  {"427295.39", "112755.62", "130672.59", "215873.56", "127823.84"},  // AB/C
  {"137187.74", "127819.60", "148821.82", "366545.40", "197347.27"},  // B/CD
  {"77673.64", "98521.72", "98963.62", "1815898.30", "131472.57"},  // BC/D
  {"107336.24", "110113.35", "120377.81", "4343831.50", "156364.34"},  // C/DE
  {"380465.26", "413354.75", "422065.52", "10151275.00", "582681.25"},  // CD/E
  {"123301.42", "132910.96", "130780.39", "160438.16", "32816.40"},  // A/BCD
  {"482080.21", "129404.74", "148951.54", "315531.16", "186439.34"},  // AB/CD
  {"82541.30", "103989.36", "103486.43", "1639682.40", "136493.69"},  // ABC/D
  {"159082.09", "190476.62", "225031.18", "435999.55", "303385.40"},  // B/CDE
  {"124631.22", "126615.55", "139515.23", "3087430.00", "175407.78"},  // BC/DE
  {"379834.64", "406004.83", "427489.61", "7353887.50", "569845.38"},  // BCD/E
  {"153667.03", "166096.92", "180501.41", "205256.48", "41460.80"},  // A/BCDE
  {"560492.87", "192262.83", "226938.41", "375311.95", "286285.41"},  // AB/CDE
  {"130243.70", "131697.94", "145645.45", "2727824.10", "179112.11"},  // ABC/DE
  {"380103.38", "404037.45", "433585.69", "6567654.10", "567098.51"},  // ABCD/E
};

// From referencia.py: every value with its cents cut off, by Corte.
const Dolares truncados[numeroCortes][numeroPresiones] = {
  {61833, 67852, 63659, 71861, 14582},  // A/B
  {121603, 111271, 130208, 248757, 134036},  // B/C
  {61409, 78534, 79292, 2303684, 106791},  // C/D
  {363181, 427447, 407887, 603610, 603456},  // D/E
  {103636, 111778, 108811, 123813, 22792},  // A/BC
  {427295, 112755, 130672, 215873, 127823},  // AB/C
  {137187, 127819, 148821, 366545, 197347},  // B/CD
  {77673, 98521, 98963, 1815898, 131472},  // BC/D
  {107336, 110113, 120377, 4343831, 156364},  // C/DE
  {380465, 413354, 422065, 10151275, 582681},  // CD/E
  {123301, 132910, 130780, 160438, 32816},  // A/BCD
  {482080, 129404, 148951, 315531, 186439},  // AB/CD
  {82541, 103989, 103486, 1639682, 136493},  // ABC/D
  {159082, 190476, 225031, 435999, 303385},  // B/CDE
  {124631, 126615, 139515, 3087430, 175407},  // BC/DE
  {379834, 406004, 427489, 7353887, 569845},  // BCD/E
  {153667, 166096, 180501, 205256, 41460},  // A/BCDE
  {560492, 192262, 226938, 375311, 286285},  // AB/CDE
  {130243, 131697, 145645, 2727824, 179112},  // ABC/DE
  {380103, 404037, 433585, 6567654, 567098},  // ABCD/E
};

TEST(TablaCostos, EveryTwoDecimalTextOfTheStatement) {
  for (int c = 1; c <= numeroCortes; ++c)
    for (int k = 1; k <= numeroPresiones; ++k) {
      SCOPED_TRACE(std::string(corte(c).nombre) + " at index " + std::to_string(k));
      EXPECT_EQ(textoDosDecimales(tablaCostos().costo(c, k)), textosEsperados[c - 1][k - 1]);
    }
}

// The whole-dollar copy equals the statement's value with its cents cut off,
// everywhere but at CD/E and BC/DE at 12.0 atm.
TEST(TablaCostos, WholeDollarCopyCutsTheCentsOffButTwoCells) {
  for (int c = 1; c <= numeroCortes; ++c)
    for (int k = 1; k <= numeroPresiones; ++k) {
      SCOPED_TRACE(std::string(corte(c).nombre) + " at index " + std::to_string(k));
      const bool excepcion = k == 4 && (c == 10 || c == 15);
      if (!excepcion) {
        EXPECT_EQ(tablaCostos().costoEntero(c, k), truncados[c - 1][k - 1]);
      }
    }
  EXPECT_EQ(tablaCostos().costoEntero(10, 4), 7151275);
  EXPECT_EQ(tablaCostos().costoEntero(15, 4), 3087429);
  EXPECT_EQ(textoDosDecimales(tablaCostos().costo(10, 4)), "10151275.00");
  EXPECT_EQ(textoDosDecimales(tablaCostos().costo(15, 4)), "3087430.00");
}

TEST(TablaCostos, ColumnsAndRowsOfTheWholeDollarCopy) {
  const Numerada<Dolares, numeroCortes> a12 = tablaCostos().costosCorte(4);
  EXPECT_EQ(a12(3), 2303684);   // C/D
  EXPECT_EQ(a12(10), 7151275);  // CD/E
  EXPECT_EQ(a12(15), 3087429);  // BC/DE
  const Numerada<Dolares, numeroCortes> a15 = tablaCostos().costosCorte(5);
  EXPECT_EQ(a15(1), 14582);  // A/B and A/BC: the two smallest costs of the table
  EXPECT_EQ(a15(5), 22792);
  for (int c = 1; c <= numeroCortes; ++c)
    for (int k = 1; k <= numeroPresiones; ++k) {
      EXPECT_EQ(tablaCostos().costosCorte(k)(c), tablaCostos().costoEntero(c, k));
      EXPECT_EQ(tablaCostos().costosPresiones(c)(k), tablaCostos().costoEntero(c, k));
    }
  EXPECT_THROW(tablaCostos().costo(21, 1), std::out_of_range);
  EXPECT_THROW(tablaCostos().costoEntero(1, 0), std::out_of_range);
  EXPECT_THROW(tablaCostos().costosCorte(6), std::out_of_range);
}

}  // namespace
