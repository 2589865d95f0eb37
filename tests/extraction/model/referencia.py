#!/usr/bin/env python3
"""Reference values for the example-1 model tests, worked out apart from the C++ code.

Every formula is evaluated in exact rational arithmetic (fractions.Fraction) on the
decimal constants of the model, so the numbers do not share the C++ code's rounding.
Only the running sum of the graph sampler is done in binary floating point, because
the program samples the graph with that sum and its last bits choose the tablaP1
index (44.50000000000001 rounds up, 13.5 rounds to the even 14).

Run:  python3 referencia.py            (prints every table the tests quote)
"""
from fractions import Fraction as F

Q = F(1000)
L = F("0.05")
A4, A3, A2, A1, A0 = F("606.8"), F("199.3"), F("10.2"), F("2.1"), F("0.002")


def equilibrio(x):
    return A4 * x**4 + A3 * x**3 + A2 * x**2 + A1 * x - A0


def solvente(x_in, x_out):
    return Q * (x_in - x_out) / equilibrio(x_out)


def objetivo1(x_in, x_out):
    return Q * (x_in - x_out) - solvente(x_in, x_out) * L


def tabla_p1():
    """Best positive stage-1 objective at x(2) = i/500 over outputs k/500, k <= i."""
    tabla = [None]
    for i in range(1, 101):
        mejor = F(0)
        for k in range(1, i + 1):
            p = objetivo1(F(i, 500), F(k, 500))
            if p > 0 and p > mejor:
                mejor = p
        tabla.append(mejor)
    return tabla


P1 = tabla_p1()


def objetivo(etapa, j, i):
    x_in, x_out = F(j, 100), F(i, 500)
    p = objetivo1(x_in, x_out)
    return p + P1[i] if etapa == 2 else p


def busqueda(etapa):
    """Per input j: (x*, W*, P*, kmin, kmax); None where the search stores nothing."""
    filas = {}
    for j in range(1, 22):
        objetivos = [None] + [objetivo(etapa, j, i) for i in range(1, 101)]
        mejor, i_mejor = F(0), None
        for i in range(1, 101):
            if objetivos[i] > 0 and objetivos[i] > mejor:
                mejor, i_mejor = objetivos[i], i
        kmin = next((i for i in range(1, 101) if objetivos[i] > 0), None)
        kmax = next((i for i in range(kmin or 1, 101) if objetivos[i] < 0),
                    0 if etapa == 2 else None)
        if i_mejor is None:
            filas[j] = (None, None, None, kmin, kmax)
        else:
            x = F(i_mejor, 500)
            filas[j] = (x, solvente(F(j, 100), x), mejor, kmin, kmax)
    return filas


def grafica(etapa, j, filas):
    """The 20 sampled points (t, tablaP1 index, x, W, P) of input j."""
    a, b = filas[j][3] or 0, filas[j][4] or 0
    paso = (b - a) / 20          # binary floating point, like the program
    t = float(a)
    puntos = []
    for _ in range(20):
        x = F(t) / 500
        w = solvente(F(j, 100), x)
        p = Q * (F(j, 100) - x) - w * L
        r = round(t)             # Python rounds an exact half to the even neighbour
        if etapa == 2:
            p += P1[r]
        puntos.append((t, r, x, w, p))
        t += paso
    return paso, puntos


def resumen(puntos):
    ps = [p[4] for p in puntos]
    pmax = max([F(0)] + ps)
    pmin = min([F(10000)] + ps)
    mas_alto = next((k + 1 for k, p in enumerate(ps) if p == pmax and p > 0), None)
    return pmax, pmin, (pmax - pmin) * F(21, 20), mas_alto


def g(v):
    return "unset" if v is None else ("%.17g" % float(v)) if isinstance(v, F) else str(v)


if __name__ == "__main__":
    busquedas = {1: busqueda(1), 2: busqueda(2)}
    for etapa in (1, 2):
        print("stage %d search: j x* W* P* kmin kmax" % etapa)
        for j in range(1, 22):
            print(" ", j, *map(g, busquedas[etapa][j]))
    print("tablaP1 i value")
    for i in range(1, 101):
        print(" ", i, g(P1[i]))
    for etapa, j in [(1, 5), (1, 13), (2, 6), (2, 7), (2, 8), (2, 9)]:
        paso, puntos = grafica(etapa, j, busquedas[etapa])
        pmax, pmin, d, k = resumen(puntos)
        print("graph stage %d input %d: step %r Pmax %s Pmin %s D %s highest %s"
              % (etapa, j, paso, g(pmax), g(pmin), g(d), k))
        for n, (t, r, x, w, p) in enumerate(puntos, 1):
            print("  %2d t=%r r=%d x=%s W=%s P=%s" % (n, t, r, g(x), g(w), g(p)))
    # Heights of points in design twips: top = Yb - (Yb - Yt)·P/D.
    _, puntos = grafica(1, 5, busquedas[1])
    pmax, pmin, d, _ = resumen(puntos)
    for k in (8, 20):
        print("stage 1 input 5 top of point %d: %s" % (k, g(5640 - (5640 - 1943) * puntos[k - 1][4] / d)))
    _, puntos = grafica(1, 13, busquedas[1])
    d = resumen(puntos)[2]
    print("stage 1 input 13 point 6 below point 7 by %s" % g((5640 - 1943) * (puntos[6][4] - puntos[5][4]) / d))
    d3 = (F("106.184") - 0) * F(21, 20)
    print("stage 3 D %s, slot 9 below slot 10 by %s"
          % (g(d3), g((5865 - 1950) * (F("106.184") - F("105.928")) / d3)))
    for etapa, j in [(1, j) for j in range(5, 20)]:
        print("highest point stage 1 input %d: %s"
              % (j, resumen(grafica(etapa, j, busquedas[etapa])[1])[3]))
