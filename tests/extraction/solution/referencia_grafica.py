#!/usr/bin/env python3
"""What the stage graphs show, worked out apart from the C++ code with the exact
arithmetic of ../model/referencia.py: for a few inputs, the accepted point (the
first with the greatest P), D, its readout and the row a right pick writes.

Run:  python3 referencia_grafica.py
"""
import os
import sys
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction as F

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "model"))
import referencia as r  # noqa: E402


def fmt(v, decimales, cero=True):
    s = str(Decimal(v.numerator) / Decimal(v.denominator)
            if isinstance(v, F) else Decimal(v))
    d = Decimal(s).quantize(Decimal(1).scaleb(-decimales), rounding=ROUND_HALF_UP)
    t = "%.*f" % (decimales, d) if decimales else "%d" % d
    return t if cero or not t.startswith("0.") else t[1:]


busquedas = {1: r.busqueda(1), 2: r.busqueda(2)}
for etapa, j in [(1, 5), (1, 8), (1, 13), (1, 19), (2, 6), (2, 7), (2, 8), (2, 9)]:
    _, puntos = r.grafica(etapa, j, busquedas[etapa])
    pmax, pmin, d, k = r.resumen(puntos)
    _, _, x, w, p = puntos[k - 1]
    if etapa == 1:
        fila = (fmt(x, 3), fmt(r.solvente(F(j, 100), x), 0), fmt(r.objetivo1(F(j, 100), x), 0))
    else:
        b = busquedas[2][j]
        fila = (fmt(x, 3, False), fmt(b[1], 0), fmt(b[2], 0))
    print("stage %d input %d: point %d D %s readout x=%s W=%s P=%s row %s"
          % (etapa, j, k, fmt(d, 4), fmt(x, 4), fmt(w, 2), fmt(p, 3), fila))
