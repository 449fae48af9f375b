#!/usr/bin/env python3
"""Writes every picture and cursor of Aleatorium as SVG.

The formula banners are laid out from each prize tier's combinations by a
small box layout engine (fractions, two-row binomial coefficients in
parentheses, powers), so every number in a banner is computed here rather
than typed, and checked against the counts the game pages compute.
The emblems, the side-bar and tool-bar icons and the cursors are drawn
from geometry below.

Usage:
    python3 resources/tools/pictures.py            # (re)write the files
    python3 resources/tools/pictures.py --check    # exit 1 if a file is stale
    python3 resources/tools/pictures.py --out DIR  # write DIR/pictures, DIR/cursors

Only the Python standard library is used. Text is set in "Arial" and laid
out with the advance widths of Liberation Sans, which is metric-compatible
(fontconfig serves it for Arial on Linux); every glyph run is centred on
its box, so another sans fallback only shifts it slightly.

Cursors (32 x 32, hotspot in SVG user units = pixels at 1x):
    NEWCURSOR  hand pointer in the program's blue, hotspot (11, 2)
    MYCURSOR   black-and-white hand pointer,      hotspot (11, 2)
Each cursor SVG also carries an invisible element with id "hotspot"
centred on that point, so code can read it with
QSvgRenderer::boundsOnElement("hotspot").center().

The preview tool bar keeps separate enabled and disabled pictures:
ICON_<Action>.svg and ICON_<Action>_disabled.svg. The thumbnails button has
a second state, ICON_ActionThumbnails_hidden.svg, shown while the
thumbnail column is hidden.
"""

import argparse
import math
import os
import sys

# --------------------------------------------------------------------------
# Font metrics: advance widths in 1/1000 em of Liberation Sans (= Arial),
# for the printable ASCII range 32..126; italic has the same advances.

# Qt's SVG renderer takes font-family as one name, not a list: "Arial" is
# Arial on Windows and Liberation Sans through fontconfig's metric aliases.
FONT_FAMILY = "Arial"

_REGULAR = [int(v) for v in """
278 278 355 556 556 889 667 191 333 333 389 584 278 333 278 278 556 556 556
556 556 556 556 556 556 556 278 278 584 584 584 556 1015 667 667 722 722 667
611 778 722 278 500 667 556 833 722 778 667 778 722 667 611 722 667 944 667
667 611 278 278 278 469 556 333 556 556 500 556 556 278 556 556 222 222 500
222 833 556 556 556 556 333 500 278 556 500 722 500 500 500 334 260 334 584
""".split()]
_BOLD = [int(v) for v in """
278 333 474 556 556 889 722 238 333 333 389 584 278 333 278 278 556 556 556
556 556 556 556 556 556 556 333 333 584 584 584 611 975 722 722 722 722 667
611 778 722 278 556 722 611 833 722 778 667 778 722 667 611 722 667 944 667
667 611 333 278 333 584 556 333 556 611 556 611 556 333 611 611 278 278 556
278 889 611 611 611 611 389 556 333 611 556 778 556 556 500 389 280 389 584
""".split()]
_EXTRA = {"\u00d7": 584, "\u2212": 584, "\u00b7": 278}

# Vertical metrics in em: digits and capitals reach 0.72, descenders and
# parentheses go 0.21 below the baseline; the maths axis (centre of + and
# =, where fraction bars sit) is at 0.333.
ASCENT = 0.72
DESCENT = 0.21
AXIS = 0.333
_DESCENDERS = set("gjpqy(),;[]{}|")


def text_width(text, size, bold=False):
    table = _BOLD if bold else _REGULAR
    total = 0
    for ch in text:
        code = ord(ch)
        if 32 <= code <= 126:
            total += table[code - 32]
        else:
            total += _EXTRA.get(ch, 556)
    return total * size / 1000.0


def num(value):
    """Coordinates with at most two decimals and no trailing zeros."""
    text = "%.2f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def grouped(value):
    """Thousands grouped with blanks, as the step edits show them."""
    digits = str(value)
    groups = []
    while digits:
        groups.insert(0, digits[-3:])
        digits = digits[:-3]
    return " ".join(groups)


# --------------------------------------------------------------------------
# Layout boxes. Every box knows its width w, its height above the baseline
# a and its depth below it d, and draws itself with its left edge at x and
# its baseline at y.

class Text:
    def __init__(self, text, size, italic=False, bold=False, fill=None):
        self.text, self.size = text, size
        self.italic, self.bold, self.fill = italic, bold, fill
        self.w = text_width(text, size, bold)
        self.a = ASCENT * size
        self.d = DESCENT * size if set(text) & _DESCENDERS else 0.0

    def draw(self, x, y):
        attrs = ['x="%s"' % num(x + self.w / 2), 'y="%s"' % num(y),
                 'font-size="%s"' % num(self.size), 'text-anchor="middle"']
        if self.italic:
            attrs.append('font-style="italic"')
        if self.bold:
            attrs.append('font-weight="bold"')
        if self.fill:
            attrs.append('fill="%s"' % self.fill)
        return ['<text %s>%s</text>' % (" ".join(attrs), escape(self.text))]


class Space:
    def __init__(self, width):
        self.w, self.a, self.d = width, 0.0, 0.0

    def draw(self, x, y):
        return []


class Row:
    def __init__(self, items):
        self.items = items
        self.w = sum(i.w for i in items)
        self.a = max([i.a for i in items] + [0.0])
        self.d = max([i.d for i in items] + [0.0])

    def draw(self, x, y):
        out = []
        for item in self.items:
            out += item.draw(x, y)
            x += item.w
        return out


class Fraction:
    """Numerator over denominator, the bar on the maths axis."""

    def __init__(self, numerator, denominator, size, ink):
        self.n, self.dn, self.ink = numerator, denominator, ink
        self.bar = 0.055 * size
        self.gap = 0.16 * size
        self.pad = 0.12 * size
        self.axis = AXIS * size
        self.w = max(numerator.w, denominator.w) + 2 * self.pad
        self.a = self.axis + self.bar / 2 + self.gap + numerator.d + numerator.a
        self.d = -self.axis + self.bar / 2 + self.gap + denominator.a + denominator.d

    def draw(self, x, y):
        bar_y = y - self.axis
        out = ['<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
            num(x + self.pad / 2), num(bar_y - self.bar / 2),
            num(self.w - self.pad), num(self.bar), self.ink)]
        top = bar_y - self.bar / 2 - self.gap - self.n.d
        bottom = bar_y + self.bar / 2 + self.gap + self.dn.a
        out += self.n.draw(x + (self.w - self.n.w) / 2, top)
        out += self.dn.draw(x + (self.w - self.dn.w) / 2, bottom)
        return out


class Binomial:
    """C(n,k) in its two-row form between tall parentheses."""

    def __init__(self, top, bottom, size, ink):
        self.top, self.bottom, self.ink, self.size = top, bottom, ink, size
        self.gap = 0.16 * size
        self.axis = AXIS * size
        self.paren = 0.34 * size
        self.inner = max(top.w, bottom.w) + 0.12 * size
        self.w = self.inner + 2 * self.paren
        over = 0.06 * size
        self.a = self.axis + self.gap / 2 + top.d + top.a + over
        self.d = -self.axis + self.gap / 2 + bottom.a + bottom.d + over

    def _paren(self, x, y_top, y_bottom, left):
        # A crescent: thin at the ends, thickest in the middle.
        h = y_bottom - y_top
        thick = 0.075 * self.size
        bulge = self.paren * 0.78
        if left:
            tip, outer = x + self.paren * 0.9, x + self.paren * 0.9 - bulge
            inner = outer + thick * 1.9
        else:
            tip, outer = x + self.paren * 0.1, x + self.paren * 0.1 + bulge
            inner = outer - thick * 1.9
        return ('<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="%s"/>' % (
            num(tip), num(y_top),
            num(outer), num(y_top + h * 0.22), num(outer), num(y_bottom - h * 0.22),
            num(tip), num(y_bottom),
            num(inner), num(y_bottom - h * 0.25), num(inner), num(y_top + h * 0.25),
            num(tip), num(y_top), self.ink))

    def draw(self, x, y):
        axis_y = y - self.axis
        top_y = axis_y - self.gap / 2 - self.top.d
        bottom_y = axis_y + self.gap / 2 + self.bottom.a
        cx = x + self.paren + self.inner / 2
        out = [self._paren(x, y - self.a, y + self.d, True),
               self._paren(x + self.paren + self.inner, y - self.a, y + self.d, False)]
        out += self.top.draw(cx - self.top.w / 2, top_y)
        out += self.bottom.draw(cx - self.bottom.w / 2, bottom_y)
        return out


class Power:
    def __init__(self, base, exponent, size):
        self.base, self.exp = base, exponent
        self.rise = 0.42 * size
        self.kern = 0.04 * size
        self.w = base.w + self.kern + exponent.w
        self.a = max(base.a, self.rise + exponent.a)
        self.d = base.d

    def draw(self, x, y):
        return (self.base.draw(x, y)
                + self.exp.draw(x + self.base.w + self.kern, y - self.rise))


# --------------------------------------------------------------------------
# Formula vocabulary on top of the boxes.

INK = "#22324a"
SUPERSCRIPT = 0.68


class Typesetter:
    def __init__(self, size, ink=INK):
        self.size, self.ink = size, ink

    def t(self, text, **kw):
        return Text(text, self.size, **kw)

    def var(self, name):
        return Text(name, self.size, italic=True)

    def seq(self, *pieces):
        """Pieces are strings (upright) or ('x',) tuples (italic)."""
        return Row([self.var(p[0]) if isinstance(p, tuple) else self.t(p) for p in pieces])

    def op(self, symbol, space=0.26):
        s = Space(space * self.size)
        return Row([s, self.t(symbol), s])

    def join(self, items, symbol="\u00d7"):
        out = []
        for i, item in enumerate(items):
            if i:
                out.append(self.op(symbol))
            out.append(item)
        return Row(out)

    def chain(self, stages):
        return self.join(stages, "=")

    def frac(self, top, bottom):
        return Fraction(top, bottom, self.size, self.ink)

    def binom(self, top, bottom):
        return Binomial(top, bottom, self.size, self.ink)

    def power(self, base, exponent):
        small = Text(exponent, self.size * SUPERSCRIPT,
                     italic=not exponent.isdigit())
        return Power(base, small, self.size)


def factor_notation(ts, factor):
    """A factor as combination (or power), as factorials, and its value."""
    kind, a, b = factor
    if kind == "C":
        combination = ts.binom(ts.t(str(a)), ts.t(str(b)))
        factorial = ts.frac(ts.t("%d!" % a),
                            Row([ts.t("%d!" % b), ts.t("\u00b7"), ts.t("%d!" % (a - b))]))
        return combination, factorial, math.comb(a, b)
    power = ts.power(ts.t(str(a)), str(b))
    return power, None, a ** b


def tier_formula(size, label, factors, colour):
    """label = C(..) x C(..) = a!/(b!c!) x ... = v1 x v2 = total."""
    ts = Typesetter(size)
    parts = [factor_notation(ts, f) for f in factors]
    total = 1
    for _, _, value in parts:
        total *= value
    stages = [Row([Text(label, size, bold=True, fill=colour)])] if label else []
    stages.append(ts.join([p[0] for p in parts]))
    if any(p[1] for p in parts):
        stages.append(ts.join([p[1] if p[1] else ts.power(ts.t(str(f[1])), str(f[2]))
                               for p, f in zip(parts, factors)]))
    if len(parts) > 1:
        stages.append(ts.join([ts.t(grouped(p[2])) for p in parts]))
    stages.append(Text(grouped(total), size, bold=True, fill=colour))
    return ts.chain(stages), total


def general_formula(size):
    """C(n,r) x C(p,q) = n!/(r!(n-r)!) x p!/(q!(p-q)!)"""
    ts = Typesetter(size)
    minus = "\u2212"

    def comb(n, r):
        return ts.binom(ts.var(n), ts.var(r))

    def fact(n, r):
        return ts.frac(ts.seq((n,), "!"),
                       ts.seq((r,), "!(", (n,), minus, (r,), ")!"))

    return ts.chain([ts.join([comb("n", "r"), comb("p", "q")]),
                     ts.join([fact("n", "r"), fact("p", "q")])])


def powers_formula(size, names, values, colour):
    """n^p x r^s = 26^3 x 10^5 = 17 576 x 100 000 = total (any count of powers)."""
    ts = Typesetter(size)
    general = ts.join([ts.power(ts.var(b), e) for b, e in names])
    numeric = ts.join([ts.power(ts.t(str(b)), str(e)) for b, e in values])
    total = 1
    for b, e in values:
        total *= b ** e
    stages = [general, numeric]
    if len(values) > 1:
        stages.append(ts.join([ts.t(grouped(b ** e)) for b, e in values]))
    stages.append(Text(grouped(total), size, bold=True, fill=colour))
    return ts.chain(stages), total


# --------------------------------------------------------------------------
# SVG documents.

class Svg:
    """One SVG document; every colour goes through `paint` so that the
    disabled form of an icon is the same drawing in greys."""

    def __init__(self, width, height, paint=None):
        self.width, self.height = width, height
        self.paint = paint or (lambda c: c)
        self.defs, self.body = [], []
        self._ids = 0

    def c(self, colour):
        return self.paint(colour)

    def add(self, element):
        self.body.append(element)

    def gradient(self, stops, x1, y1, x2, y2):
        self._ids += 1
        gid = "g%d" % self._ids
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            num(o), self.c(col), ' stop-opacity="%s"' % num(op) if op < 1 else "")
            for o, col, op in [(st + (1,))[:3] for st in stops])
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, num(x1), num(y1), num(x2), num(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        self._ids += 1
        gid = "g%d" % self._ids
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            num(o), self.c(col), ' stop-opacity="%s"' % num(op) if op < 1 else "")
            for o, col, op in [(st + (1,))[:3] for st in stops])
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
            % (gid, num(cx), num(cy), num(r), num(cx if fx is None else fx),
               num(cy if fy is None else fy), s))
        return "url(#%s)" % gid

    def text(self, x, y, text, size, fill, bold=True, anchor="middle", italic=False):
        self.add('<text x="%s" y="%s" font-size="%s"%s%s text-anchor="%s" fill="%s">%s</text>' % (
            num(x), num(y), num(size), ' font-weight="bold"' if bold else "",
            ' font-style="italic"' if italic else "", anchor, self.c(fill), escape(text)))

    def render(self, comment=None):
        out = ['<?xml version="1.0" encoding="UTF-8"?>']
        if comment:
            out.append("<!-- %s -->" % comment)
        out.append('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                   'width="%s" height="%s" viewBox="%s %s %s %s">' % (
                       num(self.width), num(self.height), 0, 0, num(self.width), num(self.height)))
        if self.defs:
            out.append("<defs>")
            out += self.defs
            out.append("</defs>")
        out.append('<g font-family="%s" fill="%s">' % (FONT_FAMILY, self.c(INK)))
        out += self.body
        out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"


def banner(build, width, height, max_size, margin_x=8.0, margin_y=3.0):
    """Lays a formula out at the largest size (up to max_size) that fits
    the banner, centred. `build(size)` returns a box; boxes scale linearly."""
    probe = build(100.0)
    scale = min((width - 2 * margin_x) / probe.w,
                (height - 2 * margin_y) / (probe.a + probe.d))
    size = min(max_size, 100.0 * scale)
    box = build(size)
    svg = Svg(width, height)
    x = (width - box.w) / 2
    y = (height - box.a - box.d) / 2 + box.a
    for element in box.draw(x, y):
        svg.add(element)
    return svg


# --------------------------------------------------------------------------
# Palette. The side bar is blue (126, 168, 228); each game has a colour of
# its own, as its side-bar group header.

SIDEBAR = "#7ea8e4"
BLUE = "#2f6cc4"
BLUE_DARK = "#1d3f78"
BLUE_LIGHT = "#cfe0f8"
GREEN = "#2e9a48"
RED = "#d3362d"
GOLD = "#e9a90c"
PURPLE = "#7d4cb0"
ORANGE = "#e8772e"
GREY = "#6b7686"
PAPER = "#ffffff"
PAPER_EDGE = "#7d8ca3"
WHITE = "#ffffff"

GAME_COLOUR = {
    "BOLA": GREEN, "LOTO": RED, "EURO": BLUE, "MILHAO": "#c48a00", "DREAMS": PURPLE,
}

# --------------------------------------------------------------------------
# Prize tiers: the combinations (or powers) whose product is each tier's
# count, and the count the game page's steps arrive at.

def C(n, k):
    """The combinations of k out of n."""
    return ("C", n, k)


def P(base, exponent):
    return ("P", base, exponent)

TIERS = {
    "DREAMS": [  # 6 of 40 and a dream number, 1 of 5
        ("ncp", [C(40, 6), C(5, 1)], 19191900),
        ("ncf", [C(6, 6), C(4, 1)], 4),
        ("ncf", [C(6, 5), C(34, 1), C(5, 1)], 1020),
        ("ncf", [C(6, 4), C(34, 2), C(5, 1)], 42075),
        ("ncf", [C(6, 3), C(34, 3), C(5, 1)], 598400),
        ("ncf", [C(6, 2), C(34, 4), C(5, 1)], 3478200),
    ],
    "LOTO": [  # 5 of 49 and a lucky number, 1 of 13
        ("ncp", [C(49, 5), C(13, 1)], 24789492),
        ("ncf", [C(5, 5), C(12, 1)], 12),
        ("ncf", [C(5, 4), C(44, 1), C(13, 1)], 2860),
        ("ncf", [C(5, 3), C(44, 2), C(13, 1)], 122980),
        ("ncf", [C(5, 2), C(44, 3), C(13, 1)], 1721720),
        ("ncp", [C(13, 1)], 13),
    ],
    "EURO": [  # 5 of 50 and 2 stars of 12
        ("ncp", [C(50, 5), C(12, 2)], 139838160),
        ("ncf", [C(5, 5), C(2, 1), C(10, 1)], 20),
        ("ncf", [C(5, 5), C(10, 2)], 45),
        ("ncf", [C(5, 4), C(45, 1), C(2, 2)], 225),
        ("ncf", [C(5, 4), C(45, 1), C(2, 1), C(10, 1)], 4500),
        ("ncf", [C(5, 3), C(45, 2), C(2, 2)], 9900),
        ("ncf", [C(5, 4), C(45, 1), C(10, 2)], 10125),
        ("ncf", [C(5, 2), C(45, 3), C(2, 2)], 141900),
        ("ncf", [C(5, 3), C(45, 2), C(2, 1), C(10, 1)], 198000),
        ("ncf", [C(5, 3), C(45, 2), C(10, 2)], 445500),
        ("ncf", [C(5, 1), C(45, 4), C(2, 2)], 744975),
        ("ncf", [C(5, 2), C(45, 3), C(2, 1), C(10, 1)], 2838000),
        ("ncf", [C(5, 2), C(45, 3), C(10, 2)], 6385500),
    ],
    "BOLA": [  # 14 matches, 3 outcomes each; k wrong: C(14, 14-k) x 1^(14-k) x 2^k
        ("ncp", [P(3, 14)], 4782969),
        ("ncf", [C(14, 13), P(1, 13), P(2, 1)], 28),
        ("ncf", [C(14, 12), P(1, 12), P(2, 2)], 364),
        ("ncf", [C(14, 11), P(1, 11), P(2, 3)], 2912),
    ],
}

BANNER_W, BANNER_H = 770, 51


def formula_pictures():
    pictures = {}
    for game, tiers in TIERS.items():
        colour = GAME_COLOUR[game]
        for number, (label, factors, expected) in enumerate(tiers, 1):
            _, total = tier_formula(10, label, factors, colour)
            if total != expected:
                raise SystemExit("BMP_%s%dP: the formula gives %d, the steps %d"
                                 % (game, number, total, expected))
            svg = banner(lambda s, l=label, f=factors, c=colour: tier_formula(s, l, f, c)[0],
                         BANNER_W, BANNER_H, 17)
            name = "BMP_%s%dP" % (game, number)
            pictures[name] = svg.render("%s: tier %d, generated by resources/tools/pictures.py"
                                        % (name, number))

    svg = banner(general_formula, BANNER_W, BANNER_H, 18)
    pictures["BMP_EUROGERAL"] = svg.render(
        "C(n,r) x C(p,q) = n!/(r!(n-r)!) x p!/(q!(p-q)!), generated by resources/tools/pictures.py")

    def totobola(size):
        ts = Typesetter(size)
        box = powers_formula(size, [("n", "p")], [(3, 14)], GAME_COLOUR["BOLA"])[0]
        return Row([Text("ncp", size, bold=True, fill=GAME_COLOUR["BOLA"]), ts.op("="), box])
    pictures["BMP_TOTOBOLA"] = banner(totobola, BANNER_W, BANNER_H, 19).render(
        "ncp = n^p = 3^14, generated by resources/tools/pictures.py")

    def milhao(size):
        return powers_formula(size, [("n", "p"), ("r", "s")], [(26, 3), (10, 5)],
                              GAME_COLOUR["MILHAO"])
    if milhao(10)[1] != 1757600000:
        raise SystemExit("BMP_MILHAO: 26^3 x 10^5 is not the count of codes the page computes")
    pictures["BMP_MILHAO"] = banner(lambda s: milhao(s)[0], 770, 70, 24).render(
        "n^p x r^s = 26^3 x 10^5, generated by resources/tools/pictures.py")
    return pictures


# --------------------------------------------------------------------------
# Emblems of the about window.

def omega_path(cx, cy, r, foot):
    """The outline of an omega as one stroked path: an arc open at the
    bottom whose ends drop into two feet turned outwards."""
    open_angle = math.radians(52)
    lx, ly = cx - r * math.sin(open_angle), cy + r * math.cos(open_angle)
    rx, ry = cx + r * math.sin(open_angle), ly
    base = cy + r * 1.02
    return ("M%s %sH%sC%s %s %s %s %s %sA%s %s 0 1 1 %s %sC%s %s %s %s %s %sH%s" % (
        num(lx - foot), num(base), num(lx - r * 0.06),
        num(lx - r * 0.02), num(base - r * 0.12), num(lx + r * 0.02), num(ly + r * 0.1),
        num(lx), num(ly),
        num(r), num(r), num(rx), num(ry),
        num(rx - r * 0.02), num(ly + r * 0.1), num(rx + r * 0.02), num(base - r * 0.12),
        num(rx + r * 0.06), num(base), num(rx + foot)))


def ball(svg, cx, cy, r, colour, label=None, label_size=None):
    """A lottery ball: shaded sphere with a white disc and its number."""
    fill = svg.radial([(0, WHITE), (0.25, colour), (1, shade(colour, 0.55))],
                      cx, cy, r * 1.35, cx - r * 0.45, cy - r * 0.5)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(cx), num(cy), num(r), fill))
    if label:
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
            num(cx), num(cy), num(r * 0.62), svg.c(WHITE)))
        size = label_size or r * (0.8 if len(label) < 2 else 0.68)
        svg.text(cx, cy + size * 0.36, label, size, INK)


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) colour."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (round(v * factor) for v in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (round(v + (255 - v) * t) for v in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def omega_emblem():
    svg = Svg(128, 128)
    body = svg.gradient([(0, "#9cc0f0"), (0.55, "#4f86d6"), (1, "#1f4f98")], 0, 4, 0, 124)
    svg.add('<rect x="4" y="4" width="120" height="120" rx="28" fill="%s"/>' % body)
    rim = svg.gradient([(0, WHITE, 0.9), (1, WHITE, 0.1)], 0, 4, 0, 124)
    svg.add('<rect x="5" y="5" width="118" height="118" rx="27" fill="none" stroke="%s" stroke-width="2"/>' % rim)
    gloss = svg.gradient([(0, WHITE, 0.45), (1, WHITE, 0)], 0, 6, 0, 62)
    svg.add('<path d="M8 60C30 50 98 50 120 60V32C120 17 111 8 96 8H32C17 8 8 17 8 32Z" fill="%s"/>' % gloss)
    path = omega_path(64, 60, 29, 17)
    svg.add('<path d="%s" transform="translate(1.5 3)" fill="none" stroke="%s" stroke-opacity="0.35" '
            'stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>' % (path, svg.c(BLUE_DARK)))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (path, svg.c(WHITE)))
    # Three drawn balls in the games' colours sit in the omega's opening.
    for cx, colour in ((50, RED), (64, GOLD), (78, PURPLE)):
        ball(svg, cx, 104, 6.5, colour)
    return svg.render("BMP_OMEGA: the program's emblem, generated by resources/tools/pictures.py")


def combinations_picture():
    """Seven numbered balls of which three are drawn, and how many such
    draws there are: C(7,3) = 7!/(3!4!) = 35."""
    svg = Svg(354, 64)

    def formula(size):
        ts = Typesetter(size)
        return ts.chain([ts.binom(ts.t("7"), ts.t("3")),
                         ts.frac(ts.t("7!"), Row([ts.t("3!"), ts.t("\u00b7"), ts.t("4!")])),
                         Text("35", size, bold=True, fill=BLUE)])
    box = formula(20)
    # Balls from x = 4, the arrow, then the formula from x = 196: centre the lot.
    svg.add('<g transform="translate(%s 0)">' % num((354 - (196 + box.w - 4)) / 2 - 4))
    drawn = {2: RED, 4: BLUE, 7: PURPLE}
    for i in range(1, 8):
        cx = 14 + (i - 1) * 22
        if i in drawn:
            ball(svg, cx, 25, 10, drawn[i], str(i))
        else:
            ball(svg, cx, 38, 8.5, "#aab4c3", str(i))
    svg.add('<path d="M163 32H176" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % svg.c(BLUE_DARK))
    svg.add('<path d="M173 27L179 32L173 37Z" fill="%s"/>' % svg.c(BLUE_DARK))
    y = (64 - box.a - box.d) / 2 + box.a
    for element in box.draw(196, y):
        svg.add(element)
    svg.add("</g>")
    return svg.render("BMP_COMBINATIONS: choosing 3 of 7, generated by resources/tools/pictures.py")


def divider_picture():
    svg = Svg(346, 36)
    line = svg.gradient([(0, SIDEBAR, 0), (0.3, BLUE, 1), (0.7, BLUE, 1), (1, SIDEBAR, 0)], 8, 0, 338, 0)
    svg.add('<rect x="8" y="17.25" width="330" height="1.5" fill="%s"/>' % line)
    svg.add('<path d="M173 11L180 18L173 25L166 18Z" fill="%s"/>' % svg.c(BLUE))
    svg.add('<path d="M173 14.5L176.5 18L173 21.5L169.5 18Z" fill="%s"/>' % svg.c(WHITE))
    for dx, r in ((14, 2.6), (24, 1.8), (32, 1.2)):
        for sign in (-1, 1):
            svg.add('<circle cx="%s" cy="18" r="%s" fill="%s"/>' % (num(173 + sign * dx), num(r), svg.c(BLUE)))
    return svg.render("BMP_DIVIDER, generated by resources/tools/pictures.py")


def emblem_pictures():
    return {"BMP_OMEGA": omega_emblem(),
            "BMP_COMBINATIONS": combinations_picture(),
            "BMP_DIVIDER": divider_picture()}


# --------------------------------------------------------------------------
# Icons, drawn on a 32 x 32 grid.

def greyed(colour):
    """The disabled form of a colour: its luminance, washed out."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    lum = 0.299 * r + 0.587 * g + 0.114 * b
    v = round(118 + lum * 0.52)
    return "#%02x%02x%02x" % (v, v, v)


def fill_path(svg, d, fill, stroke=None, width=1.0, extra=""):
    svg.add('<path d="%s" fill="%s"%s%s/>' % (
        d, fill if fill.startswith("url(") or fill == "none" else svg.c(fill),
        ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (svg.c(stroke), num(width))
        if stroke else "", extra))


def rect(svg, x, y, w, h, fill, rx=0, stroke=None, width=1.0):
    svg.add('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>' % (
        num(x), num(y), num(w), num(h), ' rx="%s"' % num(rx) if rx else "",
        fill if fill.startswith("url(") or fill == "none" else svg.c(fill),
        ' stroke="%s" stroke-width="%s"' % (svg.c(stroke), num(width)) if stroke else ""))


def line(svg, x1, y1, x2, y2, colour, width=1.0, cap="round"):
    svg.add('<path d="M%s %sL%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s"/>' % (
        num(x1), num(y1), num(x2), num(y2), svg.c(colour), num(width), cap))


def document(svg, x, y, w, h, fold=6):
    paper = svg.gradient([(0, PAPER), (1, "#e4e9f1")], 0, y, 0, y + h)
    fill_path(svg, "M%s %sH%sL%s %sV%sH%sZ" % (
        num(x + 0.5), num(y + 0.5), num(x + w - fold - 0.5), num(x + w - 0.5), num(y + fold + 0.5),
        num(y + h - 0.5), num(x + 0.5)), paper, PAPER_EDGE)
    fill_path(svg, "M%s %sV%sH%sZ" % (
        num(x + w - fold - 0.5), num(y + 0.5), num(y + fold + 0.5), num(x + w - 0.5)),
        "#c9d3e2", PAPER_EDGE)


def text_lines(svg, x, y, w, count, colour="#9aa9c0", step=3.0, width=1.4):
    for i in range(count):
        line(svg, x, y + i * step, x + (w if i % 3 != 2 else w * 0.6), y + i * step, colour, width)


def badge(svg, x, y, w, h, label, colour, size):
    body = svg.gradient([(0, shade(colour, 1.25)), (1, shade(colour, 0.8))], 0, y, 0, y + h)
    rect(svg, x + 0.5, y + 0.5, w - 1, h - 1, body, 2, shade(colour, 0.6), 1)
    svg.text(x + w / 2, y + h / 2 + size * 0.36, label, size, WHITE)


def magnifier(svg, cx, cy, r):
    handle = svg.gradient([(0, "#6b5a4a"), (1, "#3a2e24")], cx, cy, cx + r * 1.6, cy + r * 1.6)
    svg.add('<path d="M%s %sL%s %s" stroke="%s" stroke-width="4.2" stroke-linecap="round"/>' % (
        num(cx + r * 0.75), num(cy + r * 0.75), num(cx + r * 1.75), num(cy + r * 1.75), handle))
    glass = svg.radial([(0, WHITE), (1, BLUE_LIGHT)], cx - r * 0.3, cy - r * 0.3, r * 1.3)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.2"/>' % (
        num(cx), num(cy), num(r), glass, svg.c("#4a5a72")))


def triangle(svg, points):
    body = svg.gradient([(0, "#6fa3ea"), (1, BLUE)], 0, 6, 0, 26)
    fill_path(svg, "M" + "L".join("%s %s" % (num(x), num(y)) for x, y in points) + "Z",
              body, BLUE_DARK, 1.2)


def arrow(svg, points, colour):
    body = svg.gradient([(0, shade(colour, 1.3)), (1, colour)], 0, min(p[1] for p in points),
                        0, max(p[1] for p in points))
    fill_path(svg, "M" + "L".join("%s %s" % (num(x), num(y)) for x, y in points) + "Z",
              body, shade(colour, 0.6), 1.1)


def icon_print(svg):
    rect(svg, 8.5, 2.5, 15, 11, PAPER, 0.5, PAPER_EDGE)
    text_lines(svg, 11, 6, 10, 2, "#9aa9c0", 3)
    body = svg.gradient([(0, "#a9b8cf"), (1, "#52647f")], 0, 11, 0, 24)
    rect(svg, 2.5, 11.5, 27, 12, body, 3, "#38465c")
    rect(svg, 7, 19, 18, 2.2, "#2a3446", 1)
    fill_path(svg, "M8.5 20.5H23.5V29.5H8.5Z", PAPER, PAPER_EDGE)
    text_lines(svg, 11, 23.5, 10, 2, BLUE, 3)
    svg.add('<circle cx="25.5" cy="15" r="1.3" fill="%s"/>' % svg.c("#5fd16f"))


def icon_open(svg):
    back = svg.gradient([(0, "#f5cf62"), (1, "#cf9412")], 0, 6, 0, 28)
    fill_path(svg, "M2.5 7.5H11L13 9.5H26.5V27.5H2.5Z", back, "#9a6b06")
    document(svg, 7, 4, 17, 17, 4)
    text_lines(svg, 10, 10, 9, 3, "#9aa9c0", 2.6)
    front = svg.gradient([(0, "#fbe08a"), (1, "#e5a91b")], 0, 14, 0, 28)
    fill_path(svg, "M2.5 27.5L6.5 14.5H30L26.5 27.5Z", front, "#9a6b06")


def icon_floppy(svg, label):
    body = svg.gradient([(0, "#5b8fdc"), (1, "#1f4f98")], 0, 3, 0, 29)
    fill_path(svg, "M3.5 5.5Q3.5 3.5 5.5 3.5H25L28.5 7V26.5Q28.5 28.5 26.5 28.5H5.5Q3.5 28.5 3.5 26.5Z",
              body, "#163a70")
    metal = svg.gradient([(0, "#eef1f5"), (1, "#aab4c3")], 0, 3, 0, 12)
    rect(svg, 9.5, 3.5, 13, 8, metal, 0.5, "#6f7b8c")
    rect(svg, 17, 5, 3, 5, "#4a5568", 0.5)
    rect(svg, 6.5, 15.5, 19, 11, PAPER, 1, "#c8d2e0")
    svg.text(16, 23.5, label, 7, BLUE_DARK)


def icon_file(svg, label, colour, size=8):
    document(svg, 6, 2, 20, 28, 6)
    text_lines(svg, 9.5, 8.5, 10, 3, "#9aa9c0", 3)
    badge(svg, 2, 17, 28, 11, label, colour, size)


def icon_first(svg):
    body = svg.gradient([(0, "#6fa3ea"), (1, BLUE)], 0, 6, 0, 26)
    rect(svg, 5.5, 6.5, 4.5, 19, body, 1, BLUE_DARK, 1.2)
    triangle(svg, [(26.5, 6.5), (12.5, 16), (26.5, 25.5)])


def icon_prior(svg):
    triangle(svg, [(23.5, 5.5), (8.5, 16), (23.5, 26.5)])


def icon_next(svg):
    triangle(svg, [(8.5, 5.5), (23.5, 16), (8.5, 26.5)])


def icon_last(svg):
    body = svg.gradient([(0, "#6fa3ea"), (1, BLUE)], 0, 6, 0, 26)
    triangle(svg, [(5.5, 6.5), (19.5, 16), (5.5, 25.5)])
    rect(svg, 22, 6.5, 4.5, 19, body, 1, BLUE_DARK, 1.2)


def small_page(svg, x, y, w, h, selected=False):
    rect(svg, x + 0.5, y + 0.5, w - 1, h - 1, BLUE_LIGHT if selected else PAPER, 0.5,
         BLUE if selected else PAPER_EDGE)
    text_lines(svg, x + 2, y + 2.5, w - 4, 2, "#9aa9c0", 2, 1)


def icon_thumbnails(svg):
    rect(svg, 1.5, 2.5, 11, 27, "#dfe6f1", 1.5, "#8a9bb5")
    for i, y in enumerate((4, 12.5, 21)):
        small_page(svg, 3.5, y, 7, 7.5, i == 0)
    document(svg, 15, 2, 15, 28, 4)
    text_lines(svg, 17.5, 9, 9, 6, "#9aa9c0", 3)


def icon_thumbnails_hidden(svg):
    svg.add('<rect x="1.5" y="2.5" width="11" height="27" rx="1.5" fill="none" stroke="%s" '
            'stroke-width="1" stroke-dasharray="2 2"/>' % svg.c("#8a9bb5"))
    arrow(svg, [(3.5, 13), (7.5, 13), (7.5, 10), (11.5, 16), (7.5, 22), (7.5, 19), (3.5, 19)], BLUE)
    document(svg, 15, 2, 15, 28, 4)
    text_lines(svg, 17.5, 9, 9, 6, "#9aa9c0", 3)


def icon_goto(svg):
    document(svg, 11, 2, 19, 28, 5)
    text_lines(svg, 14, 9, 12, 6, "#9aa9c0", 3)
    arrow(svg, [(1.5, 12.5), (10, 12.5), (10, 8), (18.5, 16), (10, 24), (10, 19.5), (1.5, 19.5)], GREEN)


def icon_zoom_fit(svg):
    document(svg, 8, 1, 16, 30, 4)
    arrow(svg, [(16, 4), (21, 9.5), (18, 9.5), (18, 22.5), (21, 22.5), (16, 28), (11, 22.5),
                (14, 22.5), (14, 9.5), (11, 9.5)], BLUE)


def icon_zoom_width(svg):
    document(svg, 1, 6, 30, 20, 4)
    arrow(svg, [(3.5, 16), (9, 11), (9, 14), (23, 14), (23, 11), (28.5, 16), (23, 21), (23, 18),
                (9, 18), (9, 21)], BLUE)


def icon_zoom(svg, mark):
    magnifier(svg, 13, 13, 9.5)
    if mark == "+":
        line(svg, 8.5, 13, 17.5, 13, BLUE_DARK, 2.6, "butt")
        line(svg, 13, 8.5, 13, 17.5, BLUE_DARK, 2.6, "butt")
    elif mark == "-":
        line(svg, 8.5, 13, 17.5, 13, BLUE_DARK, 2.6, "butt")
    else:
        svg.text(13, 16.2, mark, 8.5, BLUE_DARK)


def icon_exit(svg):
    frame = svg.gradient([(0, "#9a7b5c"), (1, "#5c4630")], 0, 2, 0, 30)
    rect(svg, 3.5, 2.5, 16, 27, frame, 1, "#3e2f20")
    rect(svg, 6, 5, 11, 22, "#2b2118", 0.5)
    door = svg.gradient([(0, "#c79a6b"), (1, "#8e6640")], 4, 0, 16, 0)
    fill_path(svg, "M6 5L14.5 7.5V29L6 27Z", door, "#4d3823")
    svg.add('<circle cx="12.6" cy="18" r="0.9" fill="%s"/>' % svg.c(GOLD))
    arrow(svg, [(15, 13.5), (22, 13.5), (22, 9.5), (30, 16), (22, 22.5), (22, 18.5), (15, 18.5)], RED)


def icon_search_text(svg):
    document(svg, 2, 1, 20, 26, 5)
    text_lines(svg, 5, 8, 12, 5, "#9aa9c0", 3)
    magnifier(svg, 19, 19, 7)
    text_lines(svg, 15.5, 17.5, 7, 2, BLUE, 3, 1.3)


# Side bar.

def icon_abstract(svg):
    document(svg, 5, 1, 22, 30, 6)
    header = svg.gradient([(0, "#7ea8e4"), (1, BLUE)], 0, 5, 0, 17)
    rect(svg, 8, 6, 13, 11, header, 1.5)
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (omega_path(14.5, 10.6, 3.4, 1.9), svg.c(WHITE)))
    text_lines(svg, 8.5, 21, 15, 3, "#9aa9c0", 3)


def icon_about(svg):
    body = svg.radial([(0, "#9cc4f5"), (1, BLUE)], 12, 10, 18)
    svg.add('<circle cx="16" cy="16" r="13.5" fill="%s" stroke="%s" stroke-width="1.2"/>' % (body, svg.c(BLUE_DARK)))
    svg.add('<circle cx="16" cy="9.2" r="2.3" fill="%s"/>' % svg.c(WHITE))
    fill_path(svg, "M12.5 13H17.8V22.5H19.8V25H12.5V22.5H14.5V15.5H12.5Z", WHITE)


def arc_arrow(svg, cx, cy, r, start, end, colour, width=3.4):
    """An arc from angle `start` to `end` (degrees, clockwise) ending in a head."""
    a0, a1 = math.radians(start), math.radians(end - 14)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if (end - 14 - start) % 360 > 180 else 0
    svg.add('<path d="M%s %sA%s %s 0 %d 1 %s %s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round"/>' % (num(x0), num(y0), num(r), num(r), large,
                                          num(x1), num(y1), svg.c(colour), num(width)))
    tip = math.radians(end)
    tx, ty = cx + r * math.cos(tip), cy + r * math.sin(tip)
    # The head: a triangle across the arc, pointing along its tangent.
    tangent = (-math.sin(a1), math.cos(a1))
    normal = (math.cos(a1), math.sin(a1))
    hw = width * 1.45
    p1 = (x1 + normal[0] * hw, y1 + normal[1] * hw)
    p2 = (x1 - normal[0] * hw, y1 - normal[1] * hw)
    p3 = (tx + tangent[0] * 1.2, ty + tangent[1] * 1.2)
    fill_path(svg, "M%s %sL%s %sL%s %sZ" % (num(p1[0]), num(p1[1]), num(p2[0]), num(p2[1]),
                                            num(p3[0]), num(p3[1])), colour)


def icon_updates(svg):
    arc_arrow(svg, 16, 16, 10.5, 200, 340, GREEN)
    arc_arrow(svg, 16, 16, 10.5, 20, 160, GREEN)
    body = svg.gradient([(0, "#6fa3ea"), (1, BLUE)], 0, 10, 0, 22)
    fill_path(svg, "M14 9.5H18V15.5H21L16 21.5L11 15.5H14Z", body, BLUE_DARK, 1)


def clamp(points, cx, cy, r):
    out = []
    for x, y in points:
        dx, dy = x - cx, y - cy
        dist = math.hypot(dx, dy)
        if dist > r:
            x, y = cx + dx * r / dist, cy + dy * r / dist
        out.append((x, y))
    return out


def polygon_points(cx, cy, r, count, rotation):
    return [(cx + r * math.cos(math.radians(rotation + 360.0 * k / count)),
             cy + r * math.sin(math.radians(rotation + 360.0 * k / count))) for k in range(count)]


def subdivided(points, parts=6):
    out = []
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        for j in range(parts):
            t = j / parts
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
    return out


def icon_football(svg):
    cx = cy = 16
    r = 13.5
    body = svg.radial([(0, WHITE), (0.7, "#eef1f4"), (1, "#aab4c0")], 12, 11, 17)
    svg.add('<circle cx="16" cy="16" r="%s" fill="%s"/>' % (num(r), body))
    patch = "#1f2a36"
    centre = polygon_points(cx, cy, 5.0, 5, -90)
    svg.add('<path d="M%sZ" fill="%s"/>' % ("L".join("%s %s" % (num(x), num(y)) for x, y in centre), svg.c(patch)))
    for k in range(5):
        angle = -90 + 72 * k
        vx, vy = centre[k]
        ex = cx + 9.2 * math.cos(math.radians(angle))
        ey = cy + 9.2 * math.sin(math.radians(angle))
        line(svg, vx, vy, ex, ey, "#56616e", 0.9)
        outer = polygon_points(cx + 14.2 * math.cos(math.radians(angle)),
                               cy + 14.2 * math.sin(math.radians(angle)), 5.0, 5, angle + 180)
        pts = clamp(subdivided(outer), cx, cy, r - 0.2)
        svg.add('<path d="M%sZ" fill="%s"/>' % ("L".join("%s %s" % (num(x), num(y)) for x, y in pts), svg.c(patch)))
    svg.add('<circle cx="16" cy="16" r="%s" fill="none" stroke="%s" stroke-width="1.2"/>' % (
        num(r), svg.c(shade(GREEN, 0.8))))


def icon_ball(svg, colour, label, star=False, moon=False):
    ball(svg, 16, 16, 13.5, colour, label, 9 if len(label) > 1 else 11)
    svg.add('<circle cx="16" cy="16" r="13.5" fill="none" stroke="%s" stroke-width="1"/>' % svg.c(shade(colour, 0.5)))
    if star:
        pts = []
        for k in range(10):
            rad = 6.2 if k % 2 == 0 else 2.6
            a = math.radians(-90 + 36 * k)
            pts.append((24.5 + rad * math.cos(a), 24 + rad * math.sin(a)))
        fill_path(svg, "M" + "L".join("%s %s" % (num(x), num(y)) for x, y in pts) + "Z",
                  svg.gradient([(0, "#ffe27a"), (1, GOLD)], 0, 18, 0, 30), "#a36f00", 0.9)


def icon_dreams(svg):
    ball(svg, 16, 16, 13.5, PURPLE)
    svg.add('<circle cx="16" cy="16" r="13.5" fill="none" stroke="%s" stroke-width="1"/>' % svg.c(shade(PURPLE, 0.5)))
    # A crescent moon: the outer arc and a larger inner arc.
    fill_path(svg, "M17 7.5A8.5 8.5 0 1 0 24.5 20A7 7 0 0 1 17 7.5Z", "#fff6d6")
    for x, y, rr in ((21.5, 9.5, 1.3), (25, 13.5, 0.9)):
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(x), num(y), num(rr), svg.c("#fff6d6")))


def icon_m1lhao(svg):
    body = svg.gradient([(0, "#ffe07a"), (1, "#e0a000")], 0, 7, 0, 25)
    rect(svg, 1.5, 7.5, 29, 17, body, 3, "#9a6b00")
    svg.add('<path d="M9.5 9V23" stroke="%s" stroke-width="1" stroke-dasharray="1.5 1.5"/>' % svg.c("#9a6b00"))
    svg.text(20, 20.6, "M1", 11, "#5a3d00")
    for y in (11.5, 15, 18.5):
        line(svg, 4, y, 7, y, "#9a6b00", 1.2)


def icon_close(svg):
    body = svg.radial([(0, "#f27c6f"), (1, "#b3221a")], 12, 10, 18)
    svg.add('<circle cx="16" cy="16" r="13.5" fill="%s" stroke="%s" stroke-width="1.2"/>' % (body, svg.c("#7d1610")))
    svg.add('<path d="M11.2 10.6A7.3 7.3 0 1 0 20.8 10.6" fill="none" stroke="%s" stroke-width="2.6" '
            'stroke-linecap="round"/>' % svg.c(WHITE))
    line(svg, 16, 7, 16, 15.5, WHITE, 2.6)


# Flags, simplified, 28 x 20 at (2, 6).

FLAG = (2, 6, 28, 20)


def flag_bands(svg, colours, vertical, weights=None):
    x, y, w, h = FLAG
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    stops, at = [], 0.0
    for colour, weight in zip(colours, weights):
        stops.append((at / total, colour))
        at += weight
        stops.append((at / total, colour))
    grad = svg.gradient(stops, x, y, x + w, y) if vertical else svg.gradient(stops, x, y, x, y + h)
    rect(svg, x, y, w, h, grad, 1.5)


def flag_finish(svg):
    x, y, w, h = FLAG
    gloss = svg.gradient([(0, WHITE, 0.35), (0.5, WHITE, 0.05), (1, "#000000", 0.12)], 0, y, 0, y + h)
    rect(svg, x, y, w, h, gloss, 1.5)
    svg.add('<rect x="%s" y="%s" width="%s" height="%s" rx="1.5" fill="none" stroke="%s" '
            'stroke-opacity="0.55" stroke-width="1"/>' % (num(x + 0.5), num(y + 0.5), num(w - 1), num(h - 1),
                                                          svg.c("#3b4658")))


def flag_portugal(svg):
    flag_bands(svg, ["#046a38", "#da291c"], True, [2, 3])
    cx, cy = 2 + 28 * 0.4, 16
    svg.add('<circle cx="%s" cy="%s" r="4.6" fill="none" stroke="%s" stroke-width="1.6"/>' % (
        num(cx), num(cy), svg.c("#ffe100")))
    rect(svg, cx - 2.2, cy - 2.6, 4.4, 5, WHITE, 1, "#da291c", 1)
    rect(svg, cx - 0.9, cy - 1.2, 1.8, 2.2, "#002d8f", 0.3)
    flag_finish(svg)


def flag_germany(svg):
    flag_bands(svg, ["#000000", "#dd0000", "#ffce00"], False)
    flag_finish(svg)


def flag_england(svg):
    x, y, w, h = FLAG
    rect(svg, x, y, w, h, "#012169", 1.5)

    def diagonal(half, colour):
        k = h / w
        v = half * math.sqrt(1 + k * k)
        for pts in ([(x, y), (x + v / k, y), (x + w, y + h - v), (x + w, y + h), (x + w - v / k, y + h), (x, y + v)],
                    [(x, y + h), (x, y + h - v), (x + w - v / k, y), (x + w, y), (x + w, y + v), (x + v / k, y + h)]):
            fill_path(svg, "M" + "L".join("%s %s" % (num(px), num(py)) for px, py in pts) + "Z", colour)

    diagonal(2.0, WHITE)
    diagonal(0.7, "#c8102e")
    rect(svg, x, y + h / 2 - 3.35, w, 6.7, WHITE)
    rect(svg, x + w / 2 - 3.35, y, 6.7, h, WHITE)
    rect(svg, x, y + h / 2 - 2, w, 4, "#c8102e")
    rect(svg, x + w / 2 - 2, y, 4, h, "#c8102e")
    flag_finish(svg)


def flag_spain(svg):
    flag_bands(svg, ["#aa151b", "#f1bf00", "#aa151b"], False, [1, 2, 1])
    rect(svg, 8, 13, 4, 6, "#aa151b", 0.8)
    rect(svg, 8.9, 14, 2.2, 2, "#f1bf00", 0.3)
    flag_finish(svg)


def flag_france(svg):
    flag_bands(svg, ["#002395", "#ffffff", "#ed2939"], True)
    flag_finish(svg)


def flag_italy(svg):
    flag_bands(svg, ["#009246", "#ffffff", "#ce2b37"], True)
    flag_finish(svg)


SIDEBAR_ICONS = {
    "ActionAbstract": icon_abstract,
    "ActionAbout": icon_about,
    "ActUpdates": icon_updates,
    "ActionBola": icon_football,
    "ActionLoto": lambda svg: icon_ball(svg, RED, "49"),
    "ActionMillions": lambda svg: icon_ball(svg, BLUE, "50", star=True),
    "ActionM1lhao": icon_m1lhao,
    "ActionDreams": icon_dreams,
    "ActionOther": lambda svg: icon_ball(svg, GREEN, "N/k"),
    "ActPortuguese": flag_portugal,
    "ActGerman": flag_germany,
    "ActEnglish": flag_england,
    "ActSpanish": flag_spain,
    "ActFrench": flag_france,
    "ActItalian": flag_italy,
    "ActionClose": icon_close,
}

TOOLBAR_ICONS = {
    "ActionPrint": icon_print,
    "ActionLoadReport": icon_open,
    "ActionSaveQRP": lambda svg: icon_floppy(svg, "QRP"),
    "ActionSavePDF": lambda svg: icon_file(svg, "PDF", RED),
    "ActionSaveXLS": lambda svg: icon_file(svg, "XLS", GREEN),
    "ActionSaveHTML": lambda svg: icon_file(svg, "HTML", ORANGE, 7.2),
    "ActionSaveTXT": lambda svg: icon_file(svg, "TXT", GREY),
    "ActionFirstPage": icon_first,
    "ActionPriorPage": icon_prior,
    "ActionNextPage": icon_next,
    "ActionLastPage": icon_last,
    "ActionThumbnails": icon_thumbnails,
    "ActionGotoPage": icon_goto,
    "ActionZoomToFit": icon_zoom_fit,
    "ActionZoomToWidth": icon_zoom_width,
    "ActionZoomTo100": lambda svg: icon_zoom(svg, "1:1"),
    "ActionLessZoom": lambda svg: icon_zoom(svg, "-"),
    "ActionMoreZoom": lambda svg: icon_zoom(svg, "+"),
    "ActionExit": icon_exit,
    "ActionSearchText": icon_search_text,
}


def icon_pictures():
    pictures = {}

    def draw(name, painter, paint=None, note=""):
        svg = Svg(32, 32, paint)
        painter(svg)
        pictures[name] = svg.render("%s%s, generated by resources/tools/pictures.py" % (name, note))

    for action, painter in SIDEBAR_ICONS.items():
        draw("ICON_" + action, painter)
    toolbar = dict(TOOLBAR_ICONS)
    toolbar["ActionThumbnails_hidden"] = icon_thumbnails_hidden
    for action, painter in toolbar.items():
        draw("ICON_" + action, painter)
        draw("ICON_%s_disabled" % action, painter, greyed, " (disabled)")
    return pictures


# --------------------------------------------------------------------------
# Cursors: a pointing hand on a 32 x 32 grid, the index fingertip at the
# hotspot.

HOTSPOT = (11, 2)

HAND = ("M9 3.5A2 2 0 0 1 13 3.5V12.2A2 2 0 0 1 17 12.6V13.4A2 2 0 0 1 21 13.9V15A1.75 1.75 0 0 1 "
        "24.5 15.2V21.5C24.5 24.6 23.3 26.4 21.8 27.6V30.5H11.2V28C9.7 26.8 7.3 23.6 4.6 19.6"
        "A1.9 1.9 0 0 1 7.4 17.1L9 18.9Z")
KNUCKLES = "M13 12.4V17M17 13.2V17.2M21 14.6V17.6"


def cursor(outline, fill, cuff):
    svg = Svg(32, 32)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>' % (
        HAND, fill, outline))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="1" stroke-linecap="round"/>' % (
        KNUCKLES, outline))
    svg.add('<rect x="11.2" y="27.2" width="10.6" height="3.3" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
        cuff, outline))
    svg.add('<circle id="hotspot" cx="%d" cy="%d" r="0.5" fill="none"/>' % HOTSPOT)
    return svg


def cursor_files():
    note = "hotspot (%d, %d): the index fingertip; generated by resources/tools/pictures.py" % HOTSPOT
    return {
        "NEWCURSOR": cursor(BLUE_DARK, WHITE, SIDEBAR).render("NEWCURSOR, " + note),
        "MYCURSOR": cursor("#000000", WHITE, "#000000").render("MYCURSOR, " + note),
    }


# --------------------------------------------------------------------------
# Output.

def all_files():
    files = {}
    for name, text in list(formula_pictures().items()) + list(emblem_pictures().items()) \
            + list(icon_pictures().items()):
        files["pictures/%s.svg" % name] = text
    for name, text in cursor_files().items():
        files["cursors/%s.svg" % name] = text
    return files


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.dirname(here),
                        help="folder that receives pictures/ and cursors/ (default: resources/)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file differs from what would be written")
    args = parser.parse_args()

    stale = []
    for relative, text in sorted(all_files().items()):
        path = os.path.join(args.out, relative)
        current = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                current = f.read()
        if current == text:
            continue
        if args.check:
            stale.append(relative)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print("wrote", relative)
    if stale:
        print("out of date:", " ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
