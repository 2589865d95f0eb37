#!/usr/bin/env python3
"""Draws the column-train pictures of example 2 and the four objective-function
strips as SVG files in resources/.

    python3 tools/dibujar_trenes.py                # check every drawing, then write them
    python3 tools/dibujar_trenes.py --comprobar    # check only
    python3 tools/dibujar_trenes.py --destino DIR  # write them elsewhere, to look at them

Nothing in the build or the tests runs this script: the SVG files it writes are
committed with the program. Run it by hand after changing a drawing here.

Every picture is drawn at its own size in pixels (its box on the design screen
in twips / 15); on a larger display the program draws it grown uniformly. The
pieces of a train are drawn in the coordinates of the whole train, so that each
one lies in its box exactly where its column stands in the whole train, and the
pieces build up the train as the student finds its separations.

Before writing anything the script checks each picture: every text, column and
arrow inside its picture, no text over another text, a column or a stream, the
area that the summary screen covers with its total label left blank, and the
column costs adding up to the optimum of the programme.
"""

import argparse
import math
import os
import sys
from dataclasses import dataclass, field

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RECURSOS = os.path.join(RAIZ, "resources")
TWIPS_POR_PIXEL = 15

# ---------------------------------------------------------------------------
# Fonts: advance widths of Liberation Serif (what "Times New Roman" resolves
# to), in thousandths of the pixel size, as Qt measures them.

_ANCHOS = {
    False: {32: 250.0, 36: 500.0, 40: 333.0, 41: 333.0, 42: 500.0, 43: 564.0, 44: 250.0, 46: 250.0,
            47: 277.8, 48: 500.0, 49: 500.0, 50: 500.0, 51: 500.0, 52: 500.0, 53: 500.0, 54: 500.0,
            55: 500.0, 56: 500.0, 57: 500.0, 58: 277.8, 61: 564.0, 65: 722.2, 66: 667.0, 67: 667.0,
            68: 722.2, 69: 610.8, 80: 556.1, 84: 610.8, 91: 333.0, 93: 333.0, 97: 443.8, 105: 277.8,
            108: 277.8, 109: 777.8, 110: 500.0, 111: 500.0, 116: 277.8},
    True: {32: 250.0, 36: 500.0, 40: 333.0, 41: 333.0, 42: 500.0, 43: 569.8, 44: 250.0, 46: 250.0,
           47: 277.8, 48: 500.0, 49: 500.0, 50: 500.0, 51: 500.0, 52: 500.0, 53: 500.0, 54: 500.0,
           55: 500.0, 56: 500.0, 57: 500.0, 58: 333.0, 61: 569.8, 65: 722.2, 66: 667.0, 67: 722.2,
           68: 722.2, 69: 667.0, 80: 610.8, 84: 667.0, 91: 333.0, 93: 333.0, 97: 500.0, 105: 277.8,
           108: 277.8, 109: 833.0, 110: 556.1, 111: 500.0, 116: 333.0},
}
ALTURA_MAYUSCULA = 0.655  # cap height over pixel size
ALTURA_DOLAR = 0.75       # "$" and "(" rise above the capitals
BAJADA = 0.22             # "$", "(", "," and "[" go below the base line


def ancho_texto(texto, tam, negrita=False):
    return sum(_ANCHOS[negrita][ord(c)] for c in texto) * tam / 1000.0


# ---------------------------------------------------------------------------
# Example-2 data: separations, cost table (dollars a year, two decimals) and
# the optimal train of each pressure with the optimum the programme finds.

CORTES = ["A/B", "B/C", "C/D", "D/E", "A/BC", "AB/C", "B/CD", "BC/D", "C/DE", "CD/E",
          "A/BCD", "AB/CD", "ABC/D", "B/CDE", "BC/DE", "BCD/E", "A/BCDE", "AB/CDE", "ABC/DE",
          "ABCD/E"]
PRESIONES = ["6.8", "8.0", "10.0", "12.0", "15.0"]
TABLA_COSTOS = [  # one row per separation, one column per pressure
    (61833.41, 67852.74, 63659.08, 71861.77, 14582.71),
    (121603.57, 111271.43, 130208.67, 248757.98, 134036.58),
    (61409.83, 78534.55, 79292.12, 2303684.20, 106791.99),
    (363181.26, 427447.08, 407887.18, 603610.93, 603456.85),
    (103636.78, 111778.24, 108811.97, 123813.96, 22792.24),
    (427295.39, 112755.62, 130672.59, 215873.56, 127823.84),
    (137187.74, 127819.60, 148821.82, 366545.40, 197347.27),
    (77673.64, 98521.72, 98963.62, 1815898.30, 131472.57),
    (107336.24, 110113.35, 120377.81, 4343831.50, 156364.34),
    (380465.26, 413354.75, 422065.52, 10151275.00, 582681.25),
    (123301.42, 132910.96, 130780.39, 160438.16, 32816.40),
    (482080.21, 129404.74, 148951.54, 315531.16, 186439.34),
    (82541.30, 103989.36, 103486.43, 1639682.40, 136493.69),
    (159082.09, 190476.62, 225031.18, 435999.55, 303385.40),
    (124631.22, 126615.55, 139515.23, 3087430.00, 175407.78),
    (379834.64, 406004.83, 427489.61, 7353887.50, 569845.38),
    (153667.03, 166096.92, 180501.41, 205256.48, 41460.80),
    (560492.87, 192262.83, 226938.41, 375311.95, 286285.41),
    (130243.70, 131697.94, 145645.45, 2727824.10, 179112.11),
    (380103.38, 404037.45, 433585.69, 6567654.10, 567098.51),
]


def costo_entero(corte, presion):
    """Whole-dollar cost as the programme screens hold it: cents cut off, and
    at 12.0 atm the screens' own values of CD/E and BC/DE."""
    i, j = CORTES.index(corte), PRESIONES.index(presion)
    if presion == "12.0" and corte == "CD/E":
        return 7151275
    if presion == "12.0" and corte == "BC/DE":
        return 3087429
    return int(TABLA_COSTOS[i][j])


def presion_optima(corte):
    """Cheapest pressure of a separation: a later pressure wins only when
    strictly cheaper, so a tie keeps the lower pressure."""
    mejor = PRESIONES[0]
    for p in PRESIONES[1:]:
        if costo_entero(corte, p) < costo_entero(corte, mejor):
            mejor = p
    return mejor


# Optimal train (top column first) and the optimum of each problem.
OPTIMOS = {
    "6.8": (["ABCD/E", "ABC/D", "A/BC", "B/C"], 687883),
    "8.0": (["ABCD/E", "AB/CD", "C/D", "A/B"], 679827),
    "10.0": (["ABCD/E", "AB/CD", "C/D", "A/B"], 725487),
    "12.0": (["ABC/DE", "AB/C", "D/E", "A/B"], 3619168),
    "15.0": (["ABCD/E", "ABC/D", "AB/C", "A/B"], 845996),
    "var": (["ABCD/E", "AB/CD", "C/D", "A/B"], 585498),
}


def costo_columna(problema, corte):
    if problema == "var":
        return costo_entero(corte, presion_optima(corte))
    return costo_entero(corte, problema)


def comprobar_costos():
    for problema, (tren, optimo) in OPTIMOS.items():
        total = sum(costo_columna(problema, c) for c in tren)
        assert total == optimo, f"{problema}: {total} != {optimo}"
    # The variable-pressure train with the pressure of each of its columns.
    assert [presion_optima(c) for c in OPTIMOS["var"][0]] == ["6.8", "8.0", "6.8", "15.0"]


# ---------------------------------------------------------------------------
# Looks, after the menu picture of the program (resources/columnas.svg).

FUENTE = "Times New Roman"
TINTA = "#202020"          # streams
ROJO_DESTILADO = "#c0392b"  # arrow of a top product
CUERPO = "#d8e8ff"
BORDE_CUERPO = "#0a1a50"
PLATOS = "#5a85c0"
ESTILOS = {  # colour, bold
    "mezcla": ("#0a1a50", False),
    "nombre": ("#202020", True),
    "costo": ("#800000", False),
    "presion": ("#008000", False),
    "titulo": ("#008000", True),
    "total": ("#800000", True),
}
TRAZO = 1.3
FLECHA_LARGO, FLECHA_MEDIO_ANCHO = 5.0, 2.6


# ---------------------------------------------------------------------------
# Drawing: SVG elements and the boxes the checks look at.

@dataclass
class Caja:
    x0: float
    y0: float
    x1: float
    y1: float
    que: str

    def corta(self, otra, holgura=0.0):
        return (self.x0 < otra.x1 - holgura and otra.x0 < self.x1 - holgura
                and self.y0 < otra.y1 - holgura and otra.y0 < self.y1 - holgura)


def _n(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


class Dibujo:
    def __init__(self, ancho, alto, titulo, origen=(0.0, 0.0), fondo=None):
        self.ancho, self.alto, self.titulo = ancho, alto, titulo
        self.ox, self.oy = origen
        self.fondo = fondo
        self.partes = []
        self.textos, self.cuerpos, self.trazos = [], [], []

    def _x(self, x):
        return x - self.ox

    def _y(self, y):
        return y - self.oy

    def linea(self, puntos):
        pts = " ".join(f"{_n(self._x(x))},{_n(self._y(y))}" for x, y in puntos)
        self.partes.append(f'<polyline points="{pts}" fill="none" stroke="{TINTA}" '
                           f'stroke-width="{_n(TRAZO)}" stroke-linejoin="round"/>')
        for (xa, ya), (xb, yb) in zip(puntos, puntos[1:]):
            m = TRAZO / 2
            self.trazos.append(Caja(min(xa, xb) - m, min(ya, yb) - m, max(xa, xb) + m,
                                    max(ya, yb) + m, "corriente"))

    def flecha(self, punta, direccion, destilado):
        x, y = punta
        dx, dy = direccion
        bx, by = x - dx * FLECHA_LARGO, y - dy * FLECHA_LARGO
        px, py = -dy * FLECHA_MEDIO_ANCHO, dx * FLECHA_MEDIO_ANCHO
        pts = [(x, y), (bx + px, by + py), (bx - px, by - py)]
        color = ROJO_DESTILADO if destilado else TINTA
        self.partes.append('<polygon points="' + " ".join(
            f"{_n(self._x(a))},{_n(self._y(b))}" for a, b in pts) + f'" fill="{color}"/>')
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.trazos.append(Caja(min(xs), min(ys), max(xs), max(ys), "flecha"))

    def columna(self, cx, arriba, abajo, ancho):
        x0 = cx - ancho / 2
        self.partes.append(
            f'<rect x="{_n(self._x(x0))}" y="{_n(self._y(arriba))}" width="{_n(ancho)}" '
            f'height="{_n(abajo - arriba)}" rx="{_n(ancho / 2)}" fill="{CUERPO}" '
            f'stroke="{BORDE_CUERPO}" stroke-width="1.2"/>')
        platos = []
        y = arriba + ancho / 2 + 2
        while y <= abajo - ancho / 2 - 2:
            platos.append(f"M{_n(self._x(x0 + 2))},{_n(self._y(y))}H{_n(self._x(x0 + ancho - 2))}")
            y += 6
        if platos:
            self.partes.append(f'<path d="{"".join(platos)}" fill="none" stroke="{PLATOS}" '
                               f'stroke-width="0.9"/>')
        self.cuerpos.append(Caja(x0 - 0.6, arriba - 0.6, x0 + ancho + 0.6, abajo + 0.6, "columna"))

    def texto(self, texto, x, y, tam, estilo, ancla="start"):
        color, negrita = ESTILOS[estilo]
        w = ancho_texto(texto, tam, negrita)
        x0 = {"start": x, "middle": x - w / 2, "end": x - w}[ancla]
        alto = ALTURA_DOLAR if any(c in "$([" for c in texto) else ALTURA_MAYUSCULA
        bajo = BAJADA if any(c in "$([,*" for c in texto) else 0.02
        self.textos.append(Caja(x0, y - alto * tam, x0 + w, y + bajo * tam, texto))
        peso = ' font-weight="bold"' if negrita else ""
        anc = "" if ancla == "start" else f' text-anchor="{ancla}"'
        t = texto.replace("&", "&amp;").replace("<", "&lt;")
        self.partes.append(f'<text x="{_n(self._x(x))}" y="{_n(self._y(y))}" '
                           f'font-family="{FUENTE}" font-size="{_n(tam)}"{peso}{anc} '
                           f'fill="{color}">{t}</text>')

    def svg(self):
        cab = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
               f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               f'width="{self.ancho}" height="{self.alto}" viewBox="0 0 {self.ancho} {self.alto}">\n'
               f'  <title>{self.titulo}</title>\n')
        fondo = (f'  <rect x="0" y="0" width="{self.ancho}" height="{self.alto}" '
                 f'fill="{self.fondo}"/>\n') if self.fondo else ""
        return cab + fondo + "".join(f"  {p}\n" for p in self.partes) + "</svg>\n"

    def problemas(self, vacios=()):
        """What a reader could not read: things outside the picture, texts over
        texts, columns or streams, and anything in the area left blank."""
        malos = []
        marco = Caja(self.ox, self.oy, self.ox + self.ancho, self.oy + self.alto, "marco")
        for c in self.textos + self.cuerpos + self.trazos:
            m = TRAZO / 2 + 0.01 if c.que == "corriente" else 0.01  # a line may end at the edge
            if c.x0 < marco.x0 - m or c.y0 < marco.y0 - m or c.x1 > marco.x1 + m or \
                    c.y1 > marco.y1 + m:
                malos.append(f"fuera del dibujo: {c}")
        for i, a in enumerate(self.textos):
            for b in self.textos[i + 1:]:
                if a.corta(b) and (a.x0, a.y0, a.que) != (b.x0, b.y0, b.que):
                    malos.append(f"texto sobre texto: {a.que!r} {b.que!r}")
            for b in self.cuerpos + self.trazos:
                if a.corta(b, 0.3):
                    malos.append(f"texto sobre {b.que}: {a.que!r} en {b}")
        for vacio in vacios:
            v = Caja(*vacio, "vacío")
            for c in self.textos + self.cuerpos + self.trazos:
                if c.corta(v):
                    malos.append(f"en una zona que debe quedar vacía: {c}")
        return malos


# ---------------------------------------------------------------------------
# Trains. A train is given in the coordinates of its whole-train picture:
# each column by its place, each stream by the height of its horizontal run.

@dataclass
class Columna:
    corte: str
    cx: float
    arriba: float
    abajo: float
    # height of the horizontal run of a product that leaves the train
    y_destilado: float = None
    y_fondos: float = None
    # arrow tip of a product that leaves the train (default: 12 px after the turn)
    x_destilado: float = None
    x_fondos: float = None

    @property
    def alimentacion(self):
        return self.corte.replace("/", "")

    @property
    def destilado(self):
        return self.corte.split("/")[0]

    @property
    def fondos(self):
        return self.corte.split("/")[1]

    @property
    def medio(self):
        return (self.arriba + self.abajo) / 2


@dataclass
class Texto:
    texto: str
    x: float
    y: float
    estilo: str
    ancla: str = "start"
    piezas: tuple = (0,)   # where it shows: 0 the whole train, 1..4 the pieces
    tam: float = None      # default: the train's mixture size


@dataclass
class Tren:
    archivo: str            # file name stem, e.g. "tren_68"
    descripcion: str
    ancho: int
    alto: int
    columnas: dict          # element (4 = top column .. 1) -> Columna
    x_entrada: float        # where the feed line starts
    tam: float = 11.0       # size of the mixture labels
    ancho_columna: float = 10.0
    # mixture -> (x, y, anchor) of its label, where the default does not fit
    etiquetas: dict = field(default_factory=dict)
    textos: list = field(default_factory=list)
    # areas (x0, y0, x1, y1) to leave blank, such as where the summary lays its total
    vacios: tuple = ()

    def consumidor(self, mezcla):
        for e, c in self.columnas.items():
            if c.alimentacion == mezcla:
                return e
        return None

    def corrientes(self):
        """(mixture, producer element or None, consumer element or None,
        polyline, is a top product) of every stream."""
        resultado = []
        e4 = max(self.columnas)
        c4 = self.columnas[e4]
        resultado.append((c4.alimentacion, None, e4,
                          [(self.x_entrada, c4.medio), (c4.cx - self.ancho_columna / 2, c4.medio)],
                          False))
        for e, c in self.columnas.items():
            for mezcla, arriba in ((c.destilado, True), (c.fondos, False)):
                y0 = c.arriba if arriba else c.abajo
                d = self.consumidor(mezcla)
                if d is not None:
                    dc = self.columnas[d]
                    y = dc.medio
                    assert (y < y0) if arriba else (y > y0), f"{self.archivo}: {mezcla} turns back"
                    fin = dc.cx - self.ancho_columna / 2
                else:
                    y = c.y_destilado if arriba else c.y_fondos
                    if y is None:
                        y = y0 - 7 if arriba else y0 + 7
                    fin = c.x_destilado if arriba else c.x_fondos
                    if fin is None:
                        fin = c.cx + 12
                resultado.append((mezcla, e, d, [(c.cx, y0), (c.cx, y), (fin, y)], arriba))
        return resultado

    def lugar_etiqueta(self, mezcla, origen, destino, puntos):
        if mezcla in self.etiquetas:
            return self.etiquetas[mezcla]
        (xa, _), (xb, yb) = puntos[-2], puntos[-1]
        if origen is None:  # the feed: above its line, ending before the column
            return (xb - 3, yb - 3, "end")
        if destino is None:  # a product leaving the train: after its arrow
            return (xb + 2, yb + ALTURA_MAYUSCULA * self.tam / 2, "start")
        return (xa + 3, yb - 3, "start")  # between two columns: above the run


def _recortar(puntos, caja):
    """The part of an axis-parallel polyline inside a box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = caja
    trozos = []
    for (xa, ya), (xb, yb) in zip(puntos, puntos[1:]):
        if ya == yb:
            if not y0 <= ya <= y1:
                continue
            a, b = max(min(xa, xb), x0), min(max(xa, xb), x1)
            if a >= b:
                continue
            seg = [(a, ya), (b, ya)] if xa <= xb else [(b, ya), (a, ya)]
        else:
            if not x0 <= xa <= x1:
                continue
            a, b = max(min(ya, yb), y0), min(max(ya, yb), y1)
            if a >= b:
                continue
            seg = [(xa, a), (xa, b)] if ya <= yb else [(xa, b), (xa, a)]
        if trozos and trozos[-1][-1] == seg[0]:
            trozos[-1].append(seg[1])
        else:
            trozos.append(seg)
    return trozos


def _direccion(puntos):
    (xa, ya), (xb, yb) = puntos[-2], puntos[-1]
    largo = math.hypot(xb - xa, yb - ya)
    return ((xb - xa) / largo, (yb - ya) / largo)


def dibujar_tren(tren, pieza=None, caja=None, titulo=None):
    """The whole train, or (pieza = 1..4) the column of that element alone with
    its feed and products, drawn in the box `caja` of the whole train."""
    if caja is None:
        caja = (0.0, 0.0, float(tren.ancho), float(tren.alto))
    x0, y0, x1, y1 = caja
    d = Dibujo(round(x1 - x0), round(y1 - y0), titulo or tren.descripcion, (x0, y0))
    for e, c in sorted(tren.columnas.items(), reverse=True):
        if pieza is None or e == pieza:
            d.columna(c.cx, c.arriba, c.abajo, tren.ancho_columna)
    for mezcla, origen, destino, puntos, arriba in tren.corrientes():
        # Every stream has one arrow, where it enters its column or leaves the
        # train, and its line stops inside the arrow's head, not at its tip.
        # A piece draws its part of the whole train's line; where its box cuts
        # off a product on its way to the next column, the line runs to the
        # edge and the next column's piece brings the arrow, so that the pieces
        # build up one line with one arrow.
        punta = puntos[-1]
        direccion = _direccion(puntos)
        con_flecha = math.dist(*puntos[-2:]) >= FLECHA_LARGO + 3
        linea = list(puntos)
        if con_flecha:
            linea[-1] = (punta[0] - direccion[0] * (FLECHA_LARGO - 1),
                         punta[1] - direccion[1] * (FLECHA_LARGO - 1))
        if pieza is None:
            dibujados = [linea]
        elif origen == pieza:
            dibujados = _recortar(linea, caja)
        elif destino == pieza:  # its feed: the last run only
            dibujados = _recortar(linea[-2:], caja)
        else:
            continue
        if pieza is not None:
            con_flecha = con_flecha and x0 <= punta[0] <= x1 and y0 <= punta[1] <= y1
        for trozo in dibujados:
            d.linea(trozo)
        if con_flecha:
            d.flecha(punta, direccion, arriba)
        x, y, ancla = tren.lugar_etiqueta(mezcla, origen, destino, puntos)
        d.texto(mezcla, x, y, tren.tam, "mezcla", ancla)
    for t in tren.textos:
        if (pieza or 0) in t.piezas:
            d.texto(t.texto, t.x, t.y, t.tam or tren.tam, t.estilo, t.ancla)
    return d


# ---------------------------------------------------------------------------
# Boxes on the design screen (twips: left, top, width, height).

def _caja_relativa(caja, marco):
    """A box in the pixel coordinates of a picture whose box is `marco`."""
    (x, y, w, h), (mx, my, _, _) = caja, marco
    return ((x - mx) / TWIPS_POR_PIXEL, (y - my) / TWIPS_POR_PIXEL,
            (x - mx + w) / TWIPS_POR_PIXEL, (y - my + h) / TWIPS_POR_PIXEL)


def _pixeles(caja):
    return caja[2] // TWIPS_POR_PIXEL, caja[3] // TWIPS_POR_PIXEL


# Programme screens: whole train (element 0), pieces 1..4, final picture.
CAJAS = {
    "68": ((6000, 3240, 3075, 2385),
           {1: (8040, 3630, 1050, 1425), 2: (7365, 3240, 1110, 1305),
            3: (6630, 3660, 1245, 1410), 4: (6000, 4200, 1260, 1440)}),
    "8": ((6840, 3240, 2640, 2625),
          {1: (8280, 3360, 1095, 1260), 2: (8280, 4560, 1125, 1275),
           3: (7560, 3720, 1200, 1605), 4: (6855, 4245, 1275, 1425)}),
    "12": ((6480, 3240, 3060, 3030),
           {1: (8400, 3270, 1110, 1245), 2: (7800, 4995, 1065, 1260),
            3: (7695, 3525, 1155, 1440), 4: (6885, 4125, 1350, 1560)}),
    "15": ((6960, 3240, 2595, 2895),
           {1: (8520, 3300, 990, 1230), 2: (7875, 3735, 1020, 1320),
            3: (7470, 4290, 900, 1305), 4: (6885, 4725, 1080, 1425)}),
    "var": ((5880, 2880, 3690, 3690),
            {1: (7650, 2910, 1830, 1725), 2: (7695, 4830, 1845, 1695),
             3: (6810, 3405, 1815, 2595), 4: (5925, 4125, 1815, 2070)}),
}
# Summary screen: the final picture of each pressure and the total label that
# stands on it (1335 x 255 twips).
RESUMEN = {
    "68": ((2880, 720, 3465, 2400), (4680, 2640)),
    "8": ((6360, 600, 3075, 2640), (6600, 1080)),
    "10": ((120, 3240, 2790, 2640), (120, 5640)),
    "12": ((3000, 3120, 3060, 3030), (2880, 5280)),
    "15": ((6480, 3360, 2925, 2910), (8040, 5760)),
}
TOTAL_RESUMEN = (1335, 255)


def zona_total(clave):
    """The part of a final picture that the summary's total label covers."""
    marco, (x, y) = RESUMEN[clave]
    return _caja_relativa((x, y) + TOTAL_RESUMEN, marco)


# ---------------------------------------------------------------------------
# The trains, one layout per optimal train (8.0 and 10.0 atm share one).

TREN_68 = Tren(
    "tren_68", "Tren óptimo a P = 6.8 atm", 205, 159, x_entrada=0,
    columnas={
        4: Columna("ABCD/E", 46, 82, 140, y_fondos=148),
        3: Columna("ABC/D", 89, 47, 105, y_fondos=113),
        2: Columna("A/BC", 123, 14, 68, y_destilado=6),
        1: Columna("B/C", 159, 47, 105),
    },
    etiquetas={"BC": (136, 73, "start")},
)

TREN_8 = Tren(
    "tren_8", "Tren óptimo a P = 8.0 atm y a P = 10.0 atm", 176, 175, x_entrada=1,
    columnas={
        4: Columna("ABCD/E", 47, 84, 140, y_fondos=148),
        3: Columna("AB/CD", 89, 50, 106),
        2: Columna("C/D", 121, 100, 148),
        1: Columna("A/B", 121, 20, 68),
    },
    etiquetas={"AB": (97, 41, "start"), "CD": (97, 121, "start")},
)

TREN_12 = Tren(
    "tren_12", "Tren óptimo a P = 12.0 atm", 204, 202, x_entrada=27,
    columnas={
        4: Columna("ABC/DE", 73, 76, 136),
        3: Columna("AB/C", 115, 44, 96, y_fondos=104),
        2: Columna("D/E", 111, 128, 172, y_destilado=122),
        1: Columna("A/B", 152, 14, 58),
    },
    etiquetas={"ABC": (82, 67, "start"), "DE": (88, 147, "start"), "AB": (129, 33, "start")},
)

TREN_15 = Tren(
    "tren_15", "Tren óptimo a P = 15.0 atm", 173, 193, x_entrada=0,
    columnas={
        4: Columna("ABCD/E", 45, 116, 176, y_fondos=184),
        3: Columna("ABC/D", 72, 87, 133, y_fondos=141),
        2: Columna("AB/C", 100, 60, 102, y_fondos=112),
        1: Columna("A/B", 130, 28, 72, y_destilado=20, y_fondos=80),
    },
    etiquetas={"ABCDE": (0, 143, "start"), "ABCD": (35, 107, "start"),
               "ABC": (63, 78, "start"), "AB": (104, 47, "start")},
)

# Variable pressure: every column at its cheapest pressure, marked with it and
# with its cost (cents written as the screen's pictures write them).
def _marcas_var():
    textos = []
    lugares = {  # element -> (x, y of the first line, anchor); two lines 12 px apart
        4: (57, 168, "end"), 3: (141, 111, "end"), 2: (189, 189, "end"), 1: (189, 22, "end")}
    for e, corte in zip((4, 3, 2, 1), OPTIMOS["var"][0]):
        x, y, ancla = lugares[e]
        presion = f"P = {presion_optima(corte)} atm"
        costo = f"${costo_columna('var', corte)}.00"
        if e == 2:  # the piece of C/D: its cost first, and its pressure without the unit
            textos.append(Texto(costo, x, y, "costo", ancla, (e,), 11))
            textos.append(Texto(presion[:-4], x, y + 12, "presion", ancla, (e,), 11))
            textos.append(Texto(presion, x, y, "presion", ancla, (0,), 11))
            textos.append(Texto(costo, x, y + 12, "costo", ancla, (0,), 11))
        else:
            textos.append(Texto(presion, x, y, "presion", ancla, (0, e), 11))
            textos.append(Texto(costo, x, y + 12, "costo", ancla, (0, e), 11))
    return textos


TREN_VAR = Tren(
    "tren_var", "Tren óptimo a presión variable", 246, 246, x_entrada=3, tam=12,
    ancho_columna=12,
    columnas={
        4: Columna("ABCD/E", 66, 120, 190, y_fondos=198),
        3: Columna("AB/CD", 150, 62, 134),
        2: Columna("C/D", 198, 150, 202, y_destilado=142, y_fondos=210),
        1: Columna("A/B", 198, 26, 74, y_destilado=18, y_fondos=82),
    },
    etiquetas={"ABCD": (70, 95, "start"), "AB": (154, 47, "start"), "CD": (154, 173, "start")},
    textos=_marcas_var(),
)


# Final pictures: the optimal train of each pressure headed by the pressure,
# every column marked with its separation and its whole-dollar cost. They
# serve the programme screen at the end of the problem and the summary screen,
# which lays the total of the train over the area `vacio`.
def _final(problema, ancho, alto, columnas, x_entrada, titulo, marcas, etiquetas=None, vacios=()):
    """marcas: element -> (x, y, anchor) of the separation's name; its cost
    stands on the next line."""
    textos = [Texto(f"P = {problema} atm", titulo[0], titulo[1], "titulo", "start", tam=12)]
    for e, (x, y, ancla) in marcas.items():
        corte = columnas[e].corte
        textos.append(Texto(corte, x, y, "nombre", ancla, tam=10))
        textos.append(Texto(f"${costo_columna(problema, corte)}", x, y + 11, "costo", ancla, tam=10))
    clave = problema.replace(".0", "").replace(".", "")
    return Tren(f"tren_{clave}", f"Tren óptimo a P = {problema} atm, con el costo de cada columna",
                ancho, alto, columnas, x_entrada, etiquetas=etiquetas or {}, textos=textos,
                vacios=vacios)


FINAL_68 = _final(
    "6.8", 231, 160, x_entrada=0, titulo=(2, 46),
    columnas={
        4: Columna("ABCD/E", 49, 88, 146),
        3: Columna("ABC/D", 103, 52, 108),
        2: Columna("A/BC", 158, 18, 70),
        1: Columna("B/C", 204, 54, 106),
    },
    marcas={4: (41, 129, "end"), 3: (95, 92, "end"), 2: (150, 56, "end"), 1: (196, 92, "end")},
    etiquetas={"BC": (166, 77, "start")},
    vacios=(zona_total("68"),),
)

FINAL_8 = _final(
    "8.0", 205, 176, x_entrada=0, titulo=(140, 12),
    columnas={
        4: Columna("ABCD/E", 48, 110, 160),
        3: Columna("AB/CD", 102, 76, 124),
        2: Columna("C/D", 151, 118, 162),
        1: Columna("A/B", 151, 28, 72),
    },
    marcas={4: (40, 147, "end"), 3: (94, 112, "end"), 2: (143, 152, "end"), 1: (143, 62, "end")},
    etiquetas={"AB": (108, 47, "start")},
    vacios=(zona_total("8"),),
)

FINAL_10 = _final(
    "10.0", 186, 176, x_entrada=0, titulo=(2, 14),
    columnas={
        4: Columna("ABCD/E", 48, 95, 145),
        3: Columna("AB/CD", 102, 64, 112),
        2: Columna("C/D", 148, 108, 152),
        1: Columna("A/B", 148, 22, 66),
    },
    marcas={4: (40, 132, "end"), 3: (94, 100, "end"), 2: (140, 142, "end"), 1: (140, 56, "end")},
    # the programme screen shows it in a box of 176 x 175 pixels, cut off beyond
    vacios=(zona_total("10"), (176, 0, 186, 176), (0, 175, 186, 176)),
)

FINAL_12 = _final(
    "12.0", 204, 202, x_entrada=0, titulo=(2, 44),
    columnas={
        4: Columna("ABC/DE", 48, 72, 124),
        3: Columna("AB/C", 104, 40, 84),
        2: Columna("D/E", 136, 114, 158),
        1: Columna("A/B", 166, 14, 46),
    },
    marcas={4: (40, 110, "end"), 3: (96, 74, "end"), 2: (128, 148, "end"), 1: (158, 42, "end")},
    vacios=(zona_total("12"),),
)

FINAL_15 = _final(
    "15.0", 195, 194, x_entrada=0, titulo=(2, 44),
    columnas={
        4: Columna("ABCD/E", 46, 104, 154),
        3: Columna("ABC/D", 88, 72, 120),
        2: Columna("AB/C", 123, 42, 86),
        1: Columna("A/B", 148, 16, 52),
    },
    marcas={4: (42, 175, "start"), 3: (84, 141, "start"), 2: (119, 107, "start"),
            1: (144, 73, "start")},
    vacios=(zona_total("15"),),
)

# The variable-pressure train with the total of the train.
FINAL_VAR = Tren(
    "tren_var", "Tren óptimo a presión variable, con su costo total", TREN_VAR.ancho,
    TREN_VAR.alto, TREN_VAR.columnas, TREN_VAR.x_entrada, TREN_VAR.tam,
    TREN_VAR.ancho_columna, TREN_VAR.etiquetas,
    textos=TREN_VAR.textos + [Texto(f"Total = ${OPTIMOS['var'][1]}.00", 5, 236, "total", tam=12)])


# ---------------------------------------------------------------------------
# Objective-function strips of the four levels (design boxes in twips, the
# picture's own size): the cheapest cost of a level's feed is the minimum, over
# the ways of splitting it, of the first column plus the level below.

OBJETIVOS = {1: 2295, 2: 3525, 3: 3555, 4: 3570}
ALTO_OBJETIVO = 285
TAM_OBJETIVO = 12


def formula_objetivo(nivel):
    if nivel == 1:
        return "P1[Col(i*,1)] = min[$Col(i,1)]"
    k, j = nivel, nivel - 1
    return f"P{k}[Col(i*,{k})] = min[$Col(i,{k}) + P{j}[Col(i*,{j})]]"


def dibujar_objetivo(nivel):
    ancho, alto = OBJETIVOS[nivel] // TWIPS_POR_PIXEL, ALTO_OBJETIVO // TWIPS_POR_PIXEL
    d = Dibujo(ancho, alto, f"Función objetivo del nivel {nivel}: {formula_objetivo(nivel)}",
               fondo="#ffffff")
    d.partes.append(f'<rect x="0.5" y="0.5" width="{ancho - 1}" height="{alto - 1}" fill="none" '
                    f'stroke="{BORDE_CUERPO}" stroke-width="1"/>')
    d.texto(formula_objetivo(nivel), ancho / 2, 13.5, TAM_OBJETIVO, "mezcla", "middle")
    return d


# ---------------------------------------------------------------------------

def dibujos():
    """file name -> (Dibujo, areas to leave blank)"""
    salida = {}
    for clave, tren in (("68", TREN_68), ("8", TREN_8), ("12", TREN_12), ("15", TREN_15),
                        ("var", TREN_VAR)):
        marco, piezas = CAJAS[clave]
        assert _pixeles(marco) == (tren.ancho, tren.alto), tren.archivo
        salida[f"{tren.archivo}_0.svg"] = (dibujar_tren(tren), ())
        for e, caja in piezas.items():
            rel = _caja_relativa(caja, marco)
            corte = tren.columnas[e].corte
            salida[f"{tren.archivo}_{e}.svg"] = (
                dibujar_tren(tren, e, rel, titulo=f"Columna {corte}"), ())
    finales = (("tren_68_5", FINAL_68), ("tren_8_5", FINAL_8), ("tren_10_5", FINAL_10),
               ("tren_12_5", FINAL_12), ("tren_15_5", FINAL_15), ("tren_var_5", FINAL_VAR))
    for nombre, tren in finales:
        salida[nombre + ".svg"] = (dibujar_tren(tren), tren.vacios)
    for nivel in OBJETIVOS:
        salida[f"objetivo_{nivel}.svg"] = (dibujar_objetivo(nivel), ())
    return salida


def main():
    opciones = argparse.ArgumentParser(description="Draws the train pictures of example 2.")
    opciones.add_argument("--comprobar", action="store_true", help="check only, write nothing")
    opciones.add_argument("--destino", default=RECURSOS, help="folder to write the SVG files in")
    args = opciones.parse_args()
    comprobar_costos()
    todos = dibujos()
    malos = []
    for nombre, (dibujo, vacios) in sorted(todos.items()):
        malos += [f"{nombre}: {m}" for m in dibujo.problemas(vacios)]
    for m in malos:
        print(m)
    if malos:
        return 1
    if not args.comprobar:
        for nombre, (dibujo, _) in todos.items():
            with open(os.path.join(args.destino, nombre), "w", encoding="utf-8") as f:
                f.write(dibujo.svg())
    print(f"{len(todos)} dibujos")
    return 0


if __name__ == "__main__":
    sys.exit(main())
