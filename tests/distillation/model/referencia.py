#!/usr/bin/env python3
"""Reference values for the example-2 model tests, worked out apart from the C++ code.

The cost table is typed here again and held in exact decimals (decimal.Decimal).
The programme is written differently from the C++ code: the cheapest way to finish
any mixture is a memoised recursion over its splits, and a sequence is named by the
separation that heads it, so no sequence table is shared with the program.

Run:  python3 referencia.py            (prints every table the tests quote)
"""
from decimal import Decimal as D, ROUND_DOWN
from functools import lru_cache

PRESIONES = ["6.8", "8.0", "10.0", "12.0", "15.0"]

# Annual cost in dollars by separation; columns 6.8, 8.0, 10.0, 12.0, 15.0 atm.
TABLA = [
    ("A/B", "61833.41 67852.74 63659.08 71861.77 14582.71"),
    ("B/C", "121603.57 111271.43 130208.67 248757.98 134036.58"),
    ("C/D", "61409.83 78534.55 79292.12 2303684.2 106791.99"),
    ("D/E", "363181.26 427447.08 407887.18 603610.93 603456.85"),
    ("A/BC", "103636.78 111778.24 108811.97 123813.96 22792.24"),
    ("AB/C", "427295.39 112755.62 130672.59 215873.56 127823.84"),
    ("B/CD", "137187.74 127819.6 148821.82 366545.4 197347.27"),
    ("BC/D", "77673.64 98521.72 98963.62 1815898.3 131472.57"),
    ("C/DE", "107336.24 110113.35 120377.81 4343831.5 156364.34"),
    ("CD/E", "380465.26 413354.75 422065.52 10151275 582681.25"),
    ("A/BCD", "123301.42 132910.96 130780.39 160438.16 32816.4"),
    ("AB/CD", "482080.21 129404.74 148951.54 315531.16 186439.34"),
    ("ABC/D", "82541.3 103989.36 103486.43 1639682.4 136493.69"),
    ("B/CDE", "159082.09 190476.62 225031.18 435999.55 303385.4"),
    ("BC/DE", "124631.22 126615.55 139515.23 3087430 175407.78"),
    ("BCD/E", "379834.64 406004.83 427489.61 7353887.5 569845.38"),
    ("A/BCDE", "153667.03 166096.92 180501.41 205256.48 41460.8"),
    ("AB/CDE", "560492.87 192262.83 226938.41 375311.95 286285.41"),
    ("ABC/DE", "130243.7 131697.94 145645.45 2727824.1 179112.11"),
    ("ABCD/E", "380103.38 404037.45 433585.69 6567654.1 567098.51"),
]
NOMBRES = [n for n, _ in TABLA]
NUMERO = {n: i + 1 for i, n in enumerate(NOMBRES)}
DOS_DECIMALES = [[D(v) for v in fila.split()] for _, fila in TABLA]

# The programme screens' whole-dollar copy: cents cut off, except these two cells
# at 12.0 atm, which the copy has always held so.
EXCEPCIONES = {("CD/E", 3): 7151275, ("BC/DE", 3): 3087429}


TRUNCADOS = [[int(v.to_integral_value(ROUND_DOWN)) for v in fila] for fila in DOS_DECIMALES]
ENTEROS = [[EXCEPCIONES.get((NOMBRES[i], k), TRUNCADOS[i][k]) for k in range(5)] for i in range(20)]

# The sequence cell of the sequence that each separation heads (the screens' numbering).
CELDA = {"A/BC": 1, "AB/C": 2, "B/CD": 3, "BC/D": 4, "C/DE": 5, "CD/E": 6,
         "AB/CD": 7, "BC/DE": 8, "A/BCD": 9, "ABC/D": 10, "B/CDE": 11, "BCD/E": 12,
         "AB/CDE": 13, "ABC/DE": 14, "A/BCDE": 15, "ABCD/E": 16}


def programa(costo):
    """costo: dict name -> whole dollars. Returns (sequence costs by cell, choices, train)."""

    def cortes_de(mezcla):
        return [mezcla[:n] + "/" + mezcla[n:] for n in range(1, len(mezcla))]

    @lru_cache(maxsize=None)
    def mejor(mezcla):
        """(cost, separation chosen) of the cheapest way to finish a mixture."""
        if len(mezcla) == 1:
            return 0, None
        if len(mezcla) == 2:
            return costo[mezcla[0] + "/" + mezcla[1]], mezcla[0] + "/" + mezcla[1]
        opciones = [(costo_secuencia(c), CELDA[c], c) for c in cortes_de(mezcla)]
        c, celda, corte = min(opciones, key=lambda o: (o[0], o[1]))  # lowest cell on a tie
        return c, corte

    def costo_secuencia(corte):
        arriba, abajo = corte.split("/")
        return costo[corte] + mejor(arriba)[0] + mejor(abajo)[0]

    secuencias = {CELDA[c]: costo_secuencia(c) for c in CELDA}
    elecciones = {}
    for m in ["ABC", "BCD", "CDE", "ABCD", "BCDE", "ABCDE"]:
        c, corte = mejor(m)
        elecciones[m] = (c, CELDA[corte])

    tren = []

    def trazar(mezcla):
        if len(mezcla) < 2:
            return
        corte = mejor(mezcla)[1]
        tren.append(corte)
        for producto in corte.split("/"):
            trazar(producto)

    trazar("ABCDE")
    tren.sort(key=lambda c: -NUMERO[c])
    return secuencias, elecciones, tren


def numeraciones(tren):
    cte = [NUMERO[c] for c in tren]
    sec = [CELDA.get(c, 0) for c in tren]
    isep = [s + 4 if s else c for c, s in zip(cte, sec)]
    return isep, cte, sec


def presion_optima(fila):
    """Index (0-based) of the cheapest pressure; a later one only when strictly lower."""
    k = 0
    for n in range(1, 5):
        if fila[n] < fila[k]:
            k = n
    return k


def texto_dos_decimales(v):
    return str(v.quantize(D("0.01")))


def lista(valores):
    return ", ".join(str(v) for v in valores)


if __name__ == "__main__":
    print("two-decimal texts, by separation: 6.8 8.0 10.0 12.0 15.0 atm")
    for i, fila in enumerate(DOS_DECIMALES):
        print("  {%s},  // %s" % (", ".join('"%s"' % texto_dos_decimales(v) for v in fila), NOMBRES[i]))
    print("cents cut off, by separation")
    for i, fila in enumerate(TRUNCADOS):
        print("  {%s},  // %s" % (lista(fila), NOMBRES[i]))
    for k, p in enumerate(PRESIONES):
        secuencias, elecciones, tren = programa({n: ENTEROS[i][k] for i, n in enumerate(NOMBRES)})
        print("programme at %s atm" % p)
        print("  sequences: {%s}" % lista(secuencias[s] for s in range(1, 17)))
        print("  choices ABC BCD CDE ABCD BCDE, optimum: %s" %
              ", ".join("{%d, %d}" % elecciones[m] for m in ["ABC", "BCD", "CDE", "ABCD", "BCDE", "ABCDE"]))
        print("  train %s: %s" % (" ".join(tren), " / ".join("{%s}" % lista(n) for n in numeraciones(tren))))
    print("cheapest pressure, by separation: index, pressure, cost")
    costo_optimo = {}
    for i, fila in enumerate(ENTEROS):
        k = presion_optima(fila)
        costo_optimo[NOMBRES[i]] = fila[k]
        print("  {%d, %s, %d},  // %s" % (k + 1, PRESIONES[k], fila[k], NOMBRES[i]))
    secuencias, elecciones, tren = programa(costo_optimo)
    print("programme at variable pressure")
    print("  sequences: {%s}" % lista(secuencias[s] for s in range(1, 17)))
    print("  choices ABC BCD CDE ABCD BCDE, optimum: %s" %
          ", ".join("{%d, %d}" % elecciones[m] for m in ["ABC", "BCD", "CDE", "ABCD", "BCDE", "ABCDE"]))
    print("  train %s: %s" % (" ".join(tren), " / ".join("{%s}" % lista(n) for n in numeraciones(tren))))
