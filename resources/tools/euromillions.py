#!/usr/bin/env python3
"""Writes the 84 EuroMillions documents into resources/texts/.

The numbers (formulas, step tables, odds, percentages) come from the tier
data below, replayed exactly as the page's steps compute them and checked
against the binomial counts before anything is written. The prose of each
language lives in euromillions_prose.py.

Run from anywhere:  python3 resources/tools/euromillions.py
"""

import html
import math
import os
import re
from decimal import ROUND_HALF_EVEN, Decimal, getcontext

import euromillions_prose as prose
import glossary

getcontext().prec = 60

NBSP = "\u00a0"
NCP = math.comb(50, 5) * math.comb(12, 2)

# Resource word, html lang, decimal separator.
LANGUAGES = [
    ("PORTUGUESE", "pt", ","),
    ("GERMAN", "de", ","),
    ("ENGLISH", "en", "."),
    ("SPANISH", "es", ","),
    ("FRENCH", "fr", ","),
    ("ITALIAN", "it", ","),
]

# Operands: ("e", s) the edit of step s, ("l", "2") a fixed text,
# ("f", n) n! computed on the spot, ("ncp",) the fixed constant.
def E(s):
    return ("e", s)


TWO = ("l", "2")
NCP_OP = ("ncp",)


def fact(n, meaning=None):
    return {"kind": "fact", "n": n, "caption": f"{n} !", "meaning": meaning}


def prod(caption, a, b, k=None, mark=None, meaning=None, knote=None):
    return {"kind": "prod", "caption": caption, "a": a, "b": b, "k": k,
            "mark": mark, "meaning": meaning, "knote": knote}


def quot(caption, a, b, k=None, mark=None, meaning=None):
    return {"kind": "quot", "caption": caption, "a": a, "b": b, "k": k,
            "mark": mark, "meaning": meaning}


def odds_prod(a, b):
    return {"kind": "odds", "caption": "A * B", "a": a, "b": b, "op": "prod"}


def odds_quot(b):
    return {"kind": "odds", "caption": None, "a": NCP_OP, "b": b, "op": "quot"}


# Tiers: numbers hit k, stars hit e, steps as the page runs them (tier 12 with
# step 3 showing 10 and step 10 multiplying by 2 x C = 20).
TIERS = [
    (5, 2, [fact(50), fact(5), fact(45), prod("5 ! * 45 !", E(2), E(3)),
            fact(12), fact(2), fact(10), prod("2 ! * 10 !", E(6), E(7)),
            quot("50 ! / (5 ! * 45 !)", E(1), E(4), mark="A", meaning="C(50, 5)"),
            quot("12 ! / (2 ! * 10 !)", E(5), E(8), mark="B", meaning="C(12, 2)"),
            odds_prod(E(9), E(10))]),
    (5, 1, [fact(5), fact(2), fact(10), prod("5 ! * 2 !", E(1), E(2)),
            prod("5 ! * 2 ! * 10 !", E(3), E(4), mark="A"), fact(9),
            prod("5 ! * 9 !", E(1), E(6), mark="B"),
            quot("A / B", E(5), E(7), mark="ncf"), odds_quot(E(8))]),
    (5, 0, [fact(10), fact(2), fact(8), prod("2 ! * 8 !", E(2), E(3)),
            quot("10 ! / (2 ! * 8 !)", E(1), E(4), mark="ncf", meaning="C(10, 2)"),
            odds_quot(E(5))]),
    (4, 2, [fact(5), fact(45), prod("5 ! * 45 !", E(1), E(2), mark="A"), fact(4),
            fact(44), prod("4 ! * 44 !", E(4), E(5), mark="B"),
            quot("A / B", E(3), E(6), mark="ncf"), odds_quot(E(7))]),
    (4, 1, [fact(5), fact(4), quot("5 ! / 4 !", E(1), E(2), mark="A", meaning="C(5, 4)"),
            fact(45), fact(44),
            quot("45 ! / 44 !", E(4), E(5), mark="B", meaning="C(45, 1)"),
            prod("A * B * 2 * 10", E(3), E(6), k=20, mark="ncf", knote="2x10"),
            odds_quot(E(7))]),
    (3, 2, [fact(5), fact(3), prod("3 ! * 2 !", E(2), TWO),
            quot("5 ! / (3 ! * 2 !)", E(1), E(2), k=2, mark="A", meaning="C(5, 3)"),
            fact(45), fact(43), prod("2 ! * 43 !", TWO, E(6)),
            quot("45 ! / (2 ! * 43 !)", E(5), E(7), mark="B", meaning="C(45, 2)"),
            prod("A * B", E(4), E(8), mark="ncf"), odds_quot(E(9))]),
    (4, 0, [fact(5), fact(4), quot("5! / 4 !", E(1), E(2), mark="A", meaning="C(5, 4)"),
            fact(45), fact(44),
            quot("45 ! / 44 !", E(4), E(5), mark="B", meaning="C(45, 1)"),
            fact(10), prod("2! * 8 !", ("f", 8), TWO),
            quot("10 ! / (2 ! * 8 !)", E(7), E(8), mark="C", meaning="C(10, 2)"),
            prod("A * B * C", E(6), E(9), k=5, mark="ncf", knote="A"),
            odds_quot(E(10))]),
    (2, 2, [fact(5), fact(3), prod("2 ! * 3 !", TWO, E(2)),
            quot("5 ! / (2 ! * 3 !)", E(1), E(3), mark="A", meaning="C(5, 2)"),
            fact(45), fact(42), prod("3 ! * 42 !", E(2), E(6)),
            quot("45 ! / (3 ! * 42 !)", E(5), E(7), mark="B", meaning="C(45, 3)"),
            prod("A * B", E(4), E(8), mark="ncf"), odds_quot(E(9))]),
    (3, 1, [fact(5), fact(3), prod("3 ! * 2 !", E(2), TWO),
            quot("5 ! / (3 ! * 2 !)", E(1), E(3), mark="A", meaning="C(5, 3)"),
            fact(45), fact(43), prod("2 ! * 43 !", E(6), TWO),
            quot("45 ! / (2 ! * 43 !)", E(5), E(7), mark="B", meaning="C(45, 2)"),
            prod("A * B * 2 * 10", E(4), E(8), k=20, mark="ncf", knote="2x10"),
            odds_quot(E(9))]),
    (3, 0, [fact(5), fact(3),
            quot("5 ! / (3 ! * 2 !)", E(1), E(2), k=2, mark="A", meaning="C(5, 3)"),
            fact(45), fact(43),
            quot("45 ! / (2 ! * 43 !)", E(4), E(5), k=2, mark="B", meaning="C(45, 2)"),
            fact(10), fact(8),
            quot("10 ! / (2 ! * 8 !)", E(7), E(8), k=2, mark="C", meaning="C(10, 2)"),
            prod("A * B * C", E(6), E(9), k=10, mark="ncf", knote="A"),
            odds_quot(E(10))]),
    (1, 2, [fact(5), fact(4), quot("5 ! / 4 !", E(1), E(2), mark="A", meaning="C(5, 1)"),
            fact(45), fact(41),
            quot("45 ! / (4 ! * 41 !)", E(4), E(5), k=24, mark="B", meaning="C(45, 4)"),
            prod("A * B", E(3), E(6), mark="ncf"), odds_quot(E(7))]),
    (2, 1, [fact(5), fact(3),
            quot("5 ! / (2 ! * 3 !)", E(1), E(2), k=2, mark="A", meaning="C(5, 2)"),
            fact(45), fact(42),
            quot("45 ! / (3 ! * 42 !)", E(4), E(5), k=6, mark="B", meaning="C(45, 3)"),
            fact(10), fact(9),
            quot("10 ! / 9 !", E(7), E(8), mark="C", meaning="C(10, 1)"),
            prod("A * B * 2 * C", E(3), E(6), k=20, mark="ncf", knote="2xC"),
            odds_quot(E(10))]),
    (2, 0, [fact(5), fact(3),
            quot("5 ! / (2 ! * 3 !)", E(1), E(2), k=2, mark="A", meaning="C(5, 2)"),
            fact(45), fact(42),
            quot("45 ! / (3 ! * 42 !)", E(4), E(5), k=6, mark="B", meaning="C(45, 3)"),
            fact(10), fact(8),
            quot("10 ! / (2 ! * 8 !)", E(7), E(8), k=2, mark="C", meaning="C(10, 2)"),
            prod("A * B * C", E(3), E(6), k=45, mark="ncf", knote="C"),
            odds_quot(E(10))]),
]


def binomial_factors(k, e):
    """The factors of a tier's count as the page's headings write them."""
    if (k, e) == (5, 2):
        return [(50, 5), (12, 2)]
    factors = [(5, k)]
    if 5 - k:
        factors.append((45, 5 - k))
    if e:
        factors.append((2, e))
    if 2 - e:
        factors.append((10, 2 - e))
    return factors


def ncf_of(k, e):
    return math.comb(5, k) * math.comb(45, 5 - k) * math.comb(2, e) * math.comb(10, 2 - e)


def operand(op, values):
    if op[0] == "e":
        return values[op[1]]
    if op[0] == "l":
        return int(op[1])
    if op[0] == "f":
        return math.factorial(op[1])
    return NCP


def run_steps(steps):
    """Replays the chain as the page computes it; step number -> value."""
    values = {}
    for s, step in enumerate(steps, 1):
        if step["kind"] == "fact":
            v = math.factorial(step["n"])
        else:
            a, b = operand(step["a"], values), operand(step["b"], values)
            v = a * b if step.get("op", step["kind"]) == "prod" else a // b
            if step.get("k"):
                v = v * step["k"] if step["kind"] == "prod" else v // step["k"]
        values[s] = v
    return values


def check_all():
    assert NCP == 139838160
    assert sum(len(t[2]) for t in TIERS) == 124
    for t, (k, e, steps) in enumerate(TIERS, 1):
        values = run_steps(steps)
        last = len(steps)
        if t == 1:
            assert values[last] == NCP
        else:
            ncf_step = [s for s, st in enumerate(steps, 1) if st.get("mark") == "ncf"]
            assert len(ncf_step) == 1
            assert values[ncf_step[0]] == ncf_of(k, e), (t, values[ncf_step[0]])
            assert values[last] == NCP // ncf_of(k, e)
        # Every marked binomial is the value its meaning names.
        for s, st in enumerate(steps, 1):
            m = st.get("meaning")
            if m:
                n, r = map(int, re.findall(r"\d+", m))
                assert values[s] == math.comb(n, r), (t, s)
            # Quotients in the fixed chains are exact.
            if st["kind"] == "quot":
                a, b = operand(st["a"], values), operand(st["b"], values)
                assert a % b == 0 and (not st["k"] or (a // b) % st["k"] == 0), (t, s)
    # Tier 12 as mended: step 3 shows C(5, 2) = 10, step 10 multiplies by 20.
    v12 = run_steps(TIERS[11][2])
    assert v12[3] == 10 and v12[10] == 2838000 and v12[11] == 49


# ---- formatting -------------------------------------------------------------

def group(n, sep=NBSP):
    s = str(n)
    head = len(s) % 3 or 3
    parts = [s[:head]] + [s[i:i + 3] for i in range(head, len(s), 3)]
    return sep.join(parts)


def cell_number(n):
    # Long factorials wrap like the edit's text; short values stay whole.
    return group(n, " " if len(str(n)) > 15 else NBSP)


def decimal_text(value, places, sep):
    q = Decimal(value).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_EVEN)
    whole, frac = f"{q:f}".split(".")
    return group(int(whole)) + sep + frac


def percent_text(n, sep):
    # The program shows 100 / N with 11 decimals; rounding matches printf's on a double.
    text = f"{100.0 / n:.11f}"
    exact = Decimal(100) / Decimal(n)
    assert Decimal(text) == exact.quantize(Decimal("1e-11"))
    whole, frac = text.split(".")
    return whole + sep + frac + NBSP + "%"


_NUMBER = re.compile(r"(~?)(?<![\d.,])(\d{4,})(?!\d)")


def group_prose(text):
    """Groups every plain integer of 4 or more digits; ~2004 stays 2004."""
    return _NUMBER.sub(lambda m: m.group(2) if m.group(1) else group(int(m.group(2))), text)


def typeset(lang, text):
    """French keeps a no-break space before high punctuation and inside guillemets."""
    if lang != "fr":
        return text
    for a, b in ((" :", NBSP + ":"), (" ;", NBSP + ";"), (" ?", NBSP + "?"),
                 ("« ", "«" + NBSP), (" »", NBSP + "»")):
        text = text.replace(a, b)
    return text


# ---- documents --------------------------------------------------------------

def page(lang, title, body):
    return ("<!DOCTYPE html>\n"
            f'<html lang="{lang}"><head><meta charset="utf-8"><title>{html.escape(title)}</title>'
            "</head><body>\n" + body + "</body></html>\n")


def tab_caption(L, k, e):
    return f"{k}{L['n_letter']} + {e}{L['s_letter']}"


def step_cell(s, step):
    mark = step.get("mark")
    return f"{s} ({mark})" if mark else str(s)


def operand_text(L, op):
    if op[0] == "e":
        return L["step_ref"].format(op[1])
    if op[0] == "l":
        return L["two"]
    if op[0] == "f":
        return L["fresh8"]
    return group(NCP)


def what_cell(L, s, step, values):
    kind = step["kind"]
    if kind == "fact":
        digits = len(str(values[s]))
        text = L["fact"].format(n=step["n"])
        if digits > 9:
            text += " " + L["digits"].format(digits)
        return text
    a, b = operand_text(L, step["a"]), operand_text(L, step["b"])
    if kind == "odds":
        if step["op"] == "prod":
            return f"{a} × {b} = ncp"
        return L["odds_cell"].format(ncp=group(NCP), b=b)
    sign = "×" if kind == "prod" else "÷"
    text = f"{a} {sign} {b}"
    if step.get("k"):
        text = f"({text}) {sign} {step['k']}"
    if step.get("meaning"):
        text += " = " + step["meaning"]
    if step.get("mark") == "ncf":
        text += " = ncf"
    if step.get("k"):
        if kind == "quot":
            note = L["k_fact"].format(k=step["k"], f={2: "2!", 6: "3!", 24: "4!"}[step["k"]])
        else:
            note = L["knote"][step["knote"]].format(k=step["k"])
        # A narrow column must not split "6 = 3!" over two lines.
        text += ", " + note.replace(" = ", NBSP + "=" + NBSP).replace(" × ", NBSP + "×" + NBSP)
    return text


def steps_table(L, steps, values):
    rows = [f"<tr><th>{L['th_step']}</th><th>{L['th_button']}</th>"
            f"<th>{L['th_result']}</th><th>{L['th_what']}</th></tr>"]
    for s, step in enumerate(steps, 1):
        caption = step["caption"] or L["odds_caption"]
        rows.append(
            f"<tr><td>{step_cell(s, step)}</td><td><b>{html.escape(caption)}</b></td>"
            f'<td align="right">{cell_number(values[s])}</td>'
            f"<td>{html.escape(what_cell(L, s, step, values))}</td></tr>")
    return ('<table border="1" cellspacing="0" cellpadding="3">\n'
            + "\n".join(rows) + "\n</table>\n")


def odds_sentence(L, t, k, e):
    sep = L["sep"]
    ncf = 1 if t == 1 else ncf_of(k, e)
    n = NCP // ncf
    q = None if NCP % ncf == 0 else decimal_text(Decimal(NCP) / Decimal(ncf), 2, sep)
    pct = glossary.percent(group(n), f"<b>{percent_text(n, sep)[:-2]}</b>",
                          10 ** 13 % n == 0, NBSP)
    return typeset(L["lang"], glossary.odds_sentence(L["lang"], group(NCP), group(ncf), group(n), pct, q))


def tier_document(lang, L, P, t):
    k, e, steps = TIERS[t - 1]
    values = run_steps(steps)
    intro = P["tiers"][t - 1]
    caption = tab_caption(L, k, e)
    heading = typeset(lang, L["tier_heading"].format(
        t=L["ordinal"](t, True), tab=caption, hits=L["hits"](k, e)))
    title = f"{L['game']} – {L['ordinal'](t, False)} ({caption})"
    # Why the count is what it is, and what it gives; the banner above shows the formula and the
    # table the steps' own work, so the text reads without scrolling.
    body = (f"<p><b>{heading}.</b> {typeset(lang, group_prose(intro))} {odds_sentence(L, t, k, e)}</p>\n"
            + f"<h4>{L['h_steps']}</h4>\n"
            + steps_table(L, steps, values))
    return page(lang, title, body)


def tiers_table(L):
    sep = L["sep"]
    rows = [f"<tr><th>{L['th_tier']}</th><th>{L['th_hits']}</th><th>ncf</th>"
            f"<th>{L['th_odds']}</th><th>{L['th_percent']}</th></tr>"]
    for t, (k, e, _) in enumerate(TIERS, 1):
        ncf = ncf_of(k, e)
        n = NCP // ncf
        rows.append(f"<tr><td>{L['ordinal'](t, True)}</td><td>{tab_caption(L, k, e)}</td>"
                    f'<td align="right">{group(ncf)}</td><td align="right">{group(n)}</td>'
                    f'<td align="right">{percent_text(n, sep)}</td></tr>')
    return ('<table border="1" cellspacing="0" cellpadding="3">\n'
            + "\n".join(rows) + "\n</table>\n")


def description_document(lang, L, P):
    total = sum(ncf_of(k, e) for k, e, _ in TIERS)
    numbers = {
        "ncp": group(NCP), "c505": group(math.comb(50, 5)), "c122": group(math.comb(12, 2)),
        "table": tiers_table(L), "wins": group(total),
        "ratio": decimal_text(Decimal(NCP) / Decimal(total), 2, L["sep"]),
        "link": f'<a href="{P["link"]}">{html.escape(P["link_text"])}</a>',
    }
    template = typeset(lang, group_prose(P["description"]))
    return page(lang, L["game"], template.format(**numbers))


def main():
    check_all()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texts")
    os.makedirs(out, exist_ok=True)
    for word, lang, sep in LANGUAGES:
        words = glossary.terms(lang)
        L = dict(prose.LABELS[lang], sep=sep, lang=lang, game=words["games"]["EUROMILLIONS"],
                 ordinal=words["prize"], h_steps=words["steps_heading"],
                 th_step=words["th_step"], th_button=words["th_button"],
                 th_result=words["th_result"], th_what=words["th_what"])
        P = prose.TEXTS[lang]
        assert len(P["tiers"]) == 13
        docs = {f"EUROMILLIONS_{word}": description_document(lang, L, P)}
        for t in range(1, 14):
            docs[f"EUROMILLIONS_{t}P_{word}"] = tier_document(lang, L, P, t)
        for name, text in docs.items():
            with open(os.path.join(out, name + ".html"), "w", encoding="utf-8", newline="\n") as f:
                f.write(text)


if __name__ == "__main__":
    main()
