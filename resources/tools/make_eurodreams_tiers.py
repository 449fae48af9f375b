#!/usr/bin/env python3
"""Writes the 36 Eurodreams tier documents (EURODREAMS_<t>P_<LANGUAGE>.html).

Every number in them is computed here from factorials and binomial
coefficients, never typed, so the prose and the step tables cannot drift
from the mathematics. The prose itself is written per language below.

Run from anywhere:  python3 resources/tools/make_eurodreams_tiers.py
"""

import re
from math import comb, factorial
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "texts"

NBSP = "&nbsp;"
NCP = comb(40, 6) * comb(5, 1)


def g(n):
    """Integer with its digits grouped in threes by no-break spaces."""
    s = str(n)
    head = len(s) % 3 or 3
    parts = [s[:head]] + [s[i:i + 3] for i in range(head, len(s), 3)]
    return NBSP.join(parts)


def dec(x, places, sep):
    """Fixed-point text with grouped integer part and the language's separator."""
    whole, frac = f"{x:.{places}f}".split(".")
    return g(int(whole)) + sep + frac


def rel(n):
    """"=" when 100 / n has at most 11 decimals, so the shown percentage is exact."""
    return "=" if (100 * 10**11) % n == 0 else "≈"


# Tier t: k of the 6 drawn numbers hit, m = 6 - k missed among the 34 others.
HITS = {3: 5, 4: 4, 5: 3, 6: 2}


def tier_numbers(t):
    """ncf, integer odds N (tier 6: the floating quotient) and the parts."""
    if t == 1:
        ncf = 1
    elif t == 2:
        ncf = comb(6, 6) * comb(4, 1)
    else:
        k = HITS[t]
        ncf = comb(6, k) * comb(34, 6 - k) * comb(5, 1)
    return {
        "t": t,
        "ncf": ncf,
        "N": NCP // ncf,
        "q": NCP / ncf,
        "exact_pct": 100 * ncf / NCP,
        "prog_pct": 100 / (NCP // ncf) if t != 6 else 100 * ncf / NCP,
    }


# ---------------------------------------------------------------- step tables
# Each row: (label mark, button caption, what the step computes). A caption of
# None is the odds step, whose caption differs per language.


def steps(t, sep):
    f = factorial
    if t == 1:
        return [
            ("", "40 !", f"40! = {g(f(40))}"),
            ("", "6 !", f"6! = {g(f(6))}"),
            ("", "34 !", f"34! = {g(f(34))}"),
            ("", "6 ! * 34 !", f"6! × 34! = {g(f(6) * f(34))}"),
            ("", "5 !", f"5! = {g(f(5))}"),
            ("", "1 !", f"1! = {g(f(1))}"),
            ("", "4 !", f"4! = {g(f(4))}"),
            ("", "1 ! * 4 !", f"1! × 4! = {g(f(1) * f(4))}"),
            ("A", "40 ! / (6 ! * 34 !)", f"40! / (6! × 34!) = C(40,6) = {g(comb(40, 6))}"),
            ("B", "5 ! / (1 ! * 4 !)", f"5! / (1! × 4!) = C(5,1) = {g(comb(5, 1))}"),
            ("odds", "A * B", f"A × B = {g(comb(40, 6))} × {g(5)} = ncp = {g(NCP)}"),
        ]
    if t == 2:
        return [
            ("", "4 !", f"4! = {g(f(4))}"),
            ("", "3 !", f"3! = {g(f(3))}"),
            ("ncf", "4 ! / 3 !", f"4! / 3! = C(4,1) = {g(comb(4, 1))}"),
            ("odds", None, f"ncp / ncf = {g(NCP)} / {g(4)} = {g(NCP // 4)}"),
        ]
    k = HITS[t]
    m = 6 - k
    a, b = comb(6, k), comb(34, m)
    nums = tier_numbers(t)
    ncf = nums["ncf"]
    # The first two operands of each tier, as the chain computes them.
    if t == 3:
        rows = [
            ("", "6 !", f"6! = {g(f(6))}"),
            ("", "5 ! * 1 !", f"5! × 1! = {g(f(5))}"),
            ("A", "6 ! / (5 ! * 1 !)", f"6! / (5! × 1!) = C(6,5) = {g(a)}"),
            ("", "34 !", f"34! = {g(f(34))}"),
            ("", "1 ! * 33 !", f"1! × 33! = {g(f(33))}"),
            ("B", "34 ! / (1 ! * 33 !)", f"34! / (1! × 33!) = C(34,1) = {g(b)}"),
        ]
    else:
        low = f(k) * f(m)
        tail = 34 - m
        falling = f(34) // f(tail)  # 34 × 33 × … × (35 − m)
        first = {4: "4 !", 5: "3 !", 6: "2 !"}[t]
        rows = [
            ("", "6 !", f"6! = {g(f(6))}"),
            ("", first, f"{first.replace(' ', '')} = {g(f(int(first.split()[0])))}"),
            ("A", f"6 ! / ({k} ! * {m} !)",
             f"6! / ({k}! × {m}!) = {g(f(6))} / {g(low)} = C(6,{k}) = {g(a)}"),
            ("", "34 !", f"34! = {g(f(34))}"),
            ("", f"{tail} !", f"{tail}! = {g(f(tail))}"),
        ]
        factors = " × ".join(str(34 - i) for i in range(m))
        if t == 4:
            calc = (f"34! / (2! × 32!) = ({factors}) / 2! = 17 × 33 = C(34,2) = {g(b)}")
        else:
            calc = (f"34! / ({m}! × {tail}!) = ({factors}) / {m}! = "
                    f"{g(falling)} / {g(f(m))} = C(34,{m}) = {g(b)}")
        rows.append(("B", f"34 ! / ({m} ! * {tail} !)", calc))
    rows += [
        ("", "5 !", f"5! = {g(f(5))}"),
        ("", "1 ! * 4 !", f"1! × 4! = {g(f(4))}"),
        ("C", "5 ! / ( 1 ! * 4 !)", f"5! / (1! × 4!) = C(5,1) = {g(5)}"),
        ("ncf", "A * B * C", f"A × B × C = {g(a)} × {g(b)} × {g(5)} = ncf = {g(ncf)}"),
    ]
    if t == 6:
        rows.append(("odds", None,
                     f"ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(nums['q'], 2, sep)}"))
    else:
        rows.append(("odds", None,
                     f"ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(nums['q'], 2, sep)} → {g(nums['N'])}"))
    return rows


def table(t, L):
    head = "".join(f"<th>{h}</th>" for h in L["headers"])
    out = ['<table border="1" cellspacing="0" cellpadding="3" style="border-collapse: collapse">',
           f"<tr>{head}</tr>"]
    for number, (mark, caption, calc) in enumerate(steps(t, L["sep"]), start=1):
        if mark == "odds":
            label = L["odds_label"]
            caption = L["odds_button"] if caption is None else caption
        else:
            label = f"{L['step']} {number}"
            if mark:
                label += f" ({mark})"
        out.append(f"<tr><td>{label}</td><td><tt>{caption}</tt></td><td>{calc}</td></tr>")
    out.append("</table>")
    return "\n".join(out)


# ------------------------------------------------------------------ languages

def pt(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    p = lambda x, d=11: dec(x, d, sep)
    intro_steps = (
        "<h3>Os passos deste separador</h3>\n"
        "<p>Carregue nos botões de cima para baixo: cada botão só fica activo quando "
        "os resultados de que precisa já estão preenchidos, e cada passo mostra o valor "
        "exacto, com todos os algarismos. Os resultados marcados com (A), (B) e (C) são "
        "os factores do produto final.</p>")
    if t == 1:
        body = f"""<h2>1.º prémio — 6 números + número de sonho</h2>
<p>Uma aposta simples escolhe <b>6 números entre 40</b> e <b>1 número de sonho entre 5</b>.
A ordem não interessa, por isso contam-se combinações: C(n,r) = n! / (r! × (n − r)!)
é o número de maneiras de escolher r elementos entre n.</p>
<p>O número de casos possíveis (<b>ncp</b>) é o número de apostas simples diferentes:</p>
<ul>
<li>C(40,6) = 40! / (6! × 34!) = {g(comb(40, 6))} maneiras de escolher os 6 números;</li>
<li>C(5,1) = 5! / (1! × 4!) = 5 maneiras de escolher o número de sonho;</li>
<li>ncp = C(40,6) × C(5,1) = {g(comb(40, 6))} × 5 = {g(NCP)}.</li>
</ul>
<p>Só uma dessas apostas acerta em tudo, por isso o número de casos favoráveis é
ncf = 1 e a probabilidade do 1.º prémio é de <b>1 em {g(N)}</b>; em percentagem,
1 / {g(N)} {rel(N)} {p(n['prog_pct'])}&nbsp;%.</p>
{intro_steps}
{table(t, PT)}
<p>O produto A × B é o ncp de todo o jogo: os separadores dos outros prémios dividem-no
pelo seu ncf. O último passo guarda a probabilidade e a percentagem na linha do
1.º prémio da tabela do separador «Prémios».</p>"""
    elif t == 2:
        body = f"""<h2>2.º prémio — 6 números</h2>
<p>O 2.º prémio é de quem acerta nos 6 números sorteados mas não no número de sonho.
Os casos possíveis são os de todo o jogo, ncp = {g(NCP)} (ver o separador do 1.º prémio);
os casos favoráveis são as apostas com:</p>
<ul>
<li>os 6 números sorteados: C(6,6) = 1 maneira;</li>
<li>um dos 4 números de sonho que não saíram: C(4,1) = 4! / (1! × 3!) = 4 maneiras;</li>
<li>ncf = C(6,6) × C(4,1) = 1 × 4 = 4.</li>
</ul>
<p>A probabilidade é ncp / ncf = {g(NCP)} / 4 = {g(N)}, ou seja <b>1 em {g(N)}</b> (a divisão
é exacta); em percentagem, 1 / {g(N)} {rel(N)} {p(n['prog_pct'])}&nbsp;%.</p>
{intro_steps}
{table(t, PT)}
<p>Como 1! = 1, o passo 3 obtém C(4,1) simplesmente como 4! / 3!. O último passo divide
o ncp pelo ncf e guarda o resultado na linha do 2.º prémio da tabela do separador «Prémios».</p>"""
    else:
        k = HITS[t]
        m = 6 - k
        a, b = comb(6, k), comb(34, m)
        miss = "1 número entre os 34" if m == 1 else f"{m} números entre os 34"
        body = f"""<h2>{t}.º prémio — {k} números</h2>
<p>O {t}.º prémio é de quem acerta em exactamente {k} dos 6 números sorteados, seja qual
for o número de sonho. Os casos possíveis são os de todo o jogo, ncp = {g(NCP)};
os casos favoráveis são as apostas com:</p>
<ul>
<li>{k} números entre os 6 sorteados: C(6,{k}) = 6! / ({k}! × {m}!) = {g(a)} maneiras;</li>
<li>{miss} que não saíram: C(34,{m}) = 34! / ({m}! × {34 - m}!) = {g(b)} maneiras;</li>
<li>qualquer um dos 5 números de sonho: C(5,1) = 5 maneiras;</li>
<li>ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {g(a)} × {g(b)} × 5 = {g(ncf)}.</li>
</ul>
{pt_odds(t, n)}
{intro_steps}
{table(t, PT)}
<p>O passo 10 multiplica A por B e pelo factor fixo 5, que é o valor C mostrado no passo 9;
por isso só fica activo depois dos passos 3, 6 e 9. O último passo guarda a probabilidade
e a percentagem na linha do {t}.º prémio da tabela do separador «Prémios».</p>"""
    return body


def pt_odds(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    if t == 6:
        return f"""<p>Este é o prémio mais fácil, por isso o último passo faz uma divisão decimal em vez
da divisão inteira: ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}, ou seja
<b>1 em {dec(n['q'], 2, sep)}</b> — em média, cerca de uma aposta em cada cinco e meia. A percentagem usa o
quociente completo: ncf / ncp = {g(ncf)} / {g(NCP)} ≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%.</p>"""
    return f"""<p>A probabilidade é ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}. O programa divide números
inteiros e fica com o quociente inteiro: <b>1 em {g(N)}</b>. A percentagem que guarda é
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%; o valor exacto, ncf / ncp = {g(ncf)} / {g(NCP)}
≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%, é um pouco menor, porque a parte decimal do quociente foi posta de lado.</p>"""


def de(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    intro_steps = (
        "<h3>Die Schritte auf dieser Registerkarte</h3>\n"
        "<p>Drücken Sie die Schaltflächen von oben nach unten: Jede wird erst aktiv, wenn "
        "die Ergebnisse vorliegen, die sie braucht, und jeder Schritt zeigt den exakten Wert "
        "mit allen Ziffern. Die mit (A), (B) und (C) markierten Ergebnisse sind die Faktoren "
        "des abschließenden Produkts.</p>")
    if t == 1:
        body = f"""<h2>1. Preis — 6 Richtige + Traumzahl</h2>
<p>Ein einfacher Tipp besteht aus <b>6 Zahlen aus 40</b> und <b>1 Traumzahl aus 5</b>.
Die Reihenfolge spielt keine Rolle, deshalb zählt man Kombinationen: C(n,r) = n! / (r! × (n − r)!)
ist die Anzahl der Möglichkeiten, r Elemente aus n auszuwählen.</p>
<p>Die Anzahl der möglichen Fälle (<b>ncp</b>) ist die Anzahl aller verschiedenen einfachen Tipps:</p>
<ul>
<li>C(40,6) = 40! / (6! × 34!) = {g(comb(40, 6))} Möglichkeiten für die 6 Zahlen;</li>
<li>C(5,1) = 5! / (1! × 4!) = 5 Möglichkeiten für die Traumzahl;</li>
<li>ncp = C(40,6) × C(5,1) = {g(comb(40, 6))} × 5 = {g(NCP)}.</li>
</ul>
<p>Nur einer dieser Tipps trifft alles, die Anzahl der günstigen Fälle ist also
ncf = 1, und die Chance auf den 1. Preis beträgt <b>1 zu {g(N)}</b>; in Prozent sind das
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, DE)}
<p>Das Produkt A × B ist die Anzahl der möglichen Fälle des ganzen Spiels: Die Registerkarten
der anderen Preise teilen sie durch ihr ncf. Der letzte Schritt speichert die Gewinnchance und
den Prozentsatz in der Zeile des 1. Preises in der Tabelle auf der Registerkarte „Auszeichnungen“.</p>"""
    elif t == 2:
        body = f"""<h2>2. Preis — 6 Richtige</h2>
<p>Den 2. Preis gewinnt, wer die 6 gezogenen Zahlen trifft, nicht aber die Traumzahl.
Die möglichen Fälle sind die des ganzen Spiels, ncp = {g(NCP)} (siehe die Registerkarte
des 1. Preises); günstig sind die Tipps mit:</p>
<ul>
<li>den 6 gezogenen Zahlen: C(6,6) = 1 Möglichkeit;</li>
<li>einer der 4 nicht gezogenen Traumzahlen: C(4,1) = 4! / (1! × 3!) = 4 Möglichkeiten;</li>
<li>ncf = C(6,6) × C(4,1) = 1 × 4 = 4.</li>
</ul>
<p>Die Gewinnchance ist ncp / ncf = {g(NCP)} / 4 = {g(N)}, also <b>1 zu {g(N)}</b> (die Division
geht auf); in Prozent 1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, DE)}
<p>Wegen 1! = 1 berechnet Schritt 3 den Wert C(4,1) einfach als 4! / 3!. Der letzte Schritt
teilt ncp durch ncf und speichert das Ergebnis in der Zeile des 2. Preises in der Tabelle auf
der Registerkarte „Auszeichnungen“.</p>"""
    else:
        k = HITS[t]
        m = 6 - k
        a, b = comb(6, k), comb(34, m)
        miss = "1 der 34 nicht gezogenen Zahlen" if m == 1 else f"{m} der 34 nicht gezogenen Zahlen"
        body = f"""<h2>{t}. Preis — {k} Richtige</h2>
<p>Den {t}. Preis gewinnt, wer genau {k} der 6 gezogenen Zahlen trifft; die Traumzahl spielt
dabei keine Rolle. Die möglichen Fälle sind die des ganzen Spiels, ncp = {g(NCP)};
günstig sind die Tipps mit:</p>
<ul>
<li>{k} der 6 gezogenen Zahlen: C(6,{k}) = 6! / ({k}! × {m}!) = {g(a)} Möglichkeiten;</li>
<li>{miss}: C(34,{m}) = 34! / ({m}! × {34 - m}!) = {g(b)} Möglichkeiten;</li>
<li>einer beliebigen der 5 Traumzahlen: C(5,1) = 5 Möglichkeiten;</li>
<li>ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {g(a)} × {g(b)} × 5 = {g(ncf)}.</li>
</ul>
{de_odds(t, n)}
{intro_steps}
{table(t, DE)}
<p>Schritt 10 multipliziert A mit B und mit dem festen Faktor 5, dem Wert C aus Schritt 9;
deshalb wird er erst nach den Schritten 3, 6 und 9 aktiv. Der letzte Schritt speichert die
Gewinnchance und den Prozentsatz in der Zeile des {t}. Preises in der Tabelle auf der
Registerkarte „Auszeichnungen“.</p>"""
    return body


def de_odds(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    if t == 6:
        return f"""<p>Dies ist der am leichtesten zu gewinnende Preis; deshalb rechnet der letzte Schritt mit
Dezimalzahlen statt ganzzahlig: ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}, also
<b>1 zu {dec(n['q'], 2, sep)}</b> — im Mittel gewinnt also etwa einer von fünfeinhalb Tipps. Der Prozentsatz verwendet
den vollen Quotienten: ncf / ncp = {g(ncf)} / {g(NCP)} ≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%.</p>"""
    return f"""<p>Die Gewinnchance ist ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}. Das Programm teilt
ganze Zahlen und behält den ganzzahligen Quotienten: <b>1 zu {g(N)}</b>. Der gespeicherte
Prozentsatz ist 1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%; der exakte Wert
ncf / ncp = {g(ncf)} / {g(NCP)} ≈ {dec(n['exact_pct'], 11, sep)}&nbsp;% ist etwas kleiner, weil die
Nachkommastellen des Quotienten weggefallen sind.</p>"""


def en(t, n):
    sep = "."
    N, ncf = n["N"], n["ncf"]
    ordinal = {1: "1st", 2: "2nd", 3: "3rd", 4: "4th", 5: "5th", 6: "6th"}[t]
    intro_steps = (
        "<h3>The steps on this tab</h3>\n"
        "<p>Press the buttons from top to bottom: a button becomes available only once the "
        "results it needs are filled in, and every step shows the exact value with all its "
        "digits. The results marked (A), (B) and (C) are the factors of the final product.</p>")
    if t == 1:
        body = f"""<h2>1st prize — 6 numbers + Dream Number</h2>
<p>A simple entry picks <b>6 numbers out of 40</b> and <b>1 Dream Number out of 5</b>.
The order does not matter, so we count combinations: C(n,r) = n! / (r! × (n − r)!)
is the number of ways of choosing r items out of n.</p>
<p>The number of possible cases (<b>ncp</b>) is the number of different simple entries:</p>
<ul>
<li>C(40,6) = 40! / (6! × 34!) = {g(comb(40, 6))} ways of choosing the 6 numbers;</li>
<li>C(5,1) = 5! / (1! × 4!) = 5 ways of choosing the Dream Number;</li>
<li>ncp = C(40,6) × C(5,1) = {g(comb(40, 6))} × 5 = {g(NCP)}.</li>
</ul>
<p>Only one of those entries matches everything, so the number of favourable cases is
ncf = 1, and the odds of the 1st prize are <b>1 in {g(N)}</b>; as a percentage,
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, EN)}
<p>The product A × B is the ncp of the whole game: the tabs of the other prizes divide it by
their own ncf. The last step stores the odds and the percentage in the 1st prize row of the
table on the “Awards” tab.</p>"""
    elif t == 2:
        body = f"""<h2>2nd prize — 6 numbers</h2>
<p>The 2nd prize goes to entries that match the 6 numbers drawn but not the Dream Number.
The possible cases are those of the whole game, ncp = {g(NCP)} (see the 1st prize tab);
the favourable cases are the entries with:</p>
<ul>
<li>the 6 numbers drawn: C(6,6) = 1 way;</li>
<li>one of the 4 Dream Numbers that were not drawn: C(4,1) = 4! / (1! × 3!) = 4 ways;</li>
<li>ncf = C(6,6) × C(4,1) = 1 × 4 = 4.</li>
</ul>
<p>The odds are ncp / ncf = {g(NCP)} / 4 = {g(N)}, that is <b>1 in {g(N)}</b> (the division
is exact); as a percentage, 1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, EN)}
<p>Since 1! = 1, step 3 obtains C(4,1) simply as 4! / 3!. The last step divides ncp by ncf
and stores the result in the 2nd prize row of the table on the “Awards” tab.</p>"""
    else:
        k = HITS[t]
        m = 6 - k
        a, b = comb(6, k), comb(34, m)
        miss = "1 of the 34 numbers" if m == 1 else f"{m} of the 34 numbers"
        body = f"""<h2>{ordinal} prize — {k} numbers</h2>
<p>The {ordinal} prize goes to entries that match exactly {k} of the 6 numbers drawn, whatever
the Dream Number. The possible cases are those of the whole game, ncp = {g(NCP)};
the favourable cases are the entries with:</p>
<ul>
<li>{k} of the 6 numbers drawn: C(6,{k}) = 6! / ({k}! × {m}!) = {g(a)} ways;</li>
<li>{miss} not drawn: C(34,{m}) = 34! / ({m}! × {34 - m}!) = {g(b)} ways;</li>
<li>any of the 5 Dream Numbers: C(5,1) = 5 ways;</li>
<li>ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {g(a)} × {g(b)} × 5 = {g(ncf)}.</li>
</ul>
{en_odds(t, n)}
{intro_steps}
{table(t, EN)}
<p>Step 10 multiplies A by B and by the fixed factor 5, which is the value C shown by step 9;
that is why it becomes available only after steps 3, 6 and 9. The last step stores the odds and
the percentage in the {ordinal} prize row of the table on the “Awards” tab.</p>"""
    return body


def en_odds(t, n):
    sep = "."
    N, ncf = n["N"], n["ncf"]
    if t == 6:
        return f"""<p>This is the easiest prize to win, so the last step divides with decimals instead of whole
numbers: ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}, that is <b>1 in {dec(n['q'], 2, sep)}</b> —
on average about one entry in five and a half. The percentage uses the full quotient:
ncf / ncp = {g(ncf)} / {g(NCP)} ≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%.</p>"""
    return f"""<p>The odds are ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}. The program divides whole
numbers and keeps only the whole part of the quotient: <b>1 in {g(N)}</b>. The percentage it stores is
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%; the exact value, ncf / ncp = {g(ncf)} / {g(NCP)}
≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%, is slightly smaller because the fraction of the quotient was dropped.</p>"""


def es(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    ordinal = {1: "1.er", 2: "2.º", 3: "3.er", 4: "4.º", 5: "5.º", 6: "6.º"}[t]
    intro_steps = (
        "<h3>Los pasos de esta pestaña</h3>\n"
        "<p>Pulse los botones de arriba abajo: cada botón solo se activa cuando ya están "
        "los resultados que necesita, y cada paso muestra el valor exacto con todas sus cifras. "
        "Los resultados marcados con (A), (B) y (C) son los factores del producto final.</p>")
    if t == 1:
        body = f"""<h2>1.er premio — 6 números + número Sueño</h2>
<p>Una apuesta sencilla elige <b>6 números de 40</b> y <b>1 número Sueño de 5</b>.
El orden no importa, así que se cuentan combinaciones: C(n,r) = n! / (r! × (n − r)!)
es el número de maneras de elegir r elementos de entre n.</p>
<p>El número de casos posibles (<b>ncp</b>) es el número de apuestas sencillas distintas:</p>
<ul>
<li>C(40,6) = 40! / (6! × 34!) = {g(comb(40, 6))} maneras de elegir los 6 números;</li>
<li>C(5,1) = 5! / (1! × 4!) = 5 maneras de elegir el número Sueño;</li>
<li>ncp = C(40,6) × C(5,1) = {g(comb(40, 6))} × 5 = {g(NCP)}.</li>
</ul>
<p>Solo una de esas apuestas acierta todo, de modo que el número de casos favorables es
ncf = 1 y la probabilidad del 1.er premio es de <b>1 entre {g(N)}</b>; en porcentaje,
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, ES)}
<p>El producto A × B es el ncp de todo el juego: las pestañas de los demás premios lo dividen
por su propio ncf. El último paso guarda la probabilidad y el porcentaje en la fila del
1.er premio de la tabla de la pestaña «Premios».</p>"""
    elif t == 2:
        body = f"""<h2>2.º premio — 6 números</h2>
<p>El 2.º premio es para quien acierta los 6 números extraídos pero no el número Sueño.
Los casos posibles son los de todo el juego, ncp = {g(NCP)} (véase la pestaña del 1.er premio);
los casos favorables son las apuestas con:</p>
<ul>
<li>los 6 números extraídos: C(6,6) = 1 manera;</li>
<li>uno de los 4 números Sueño que no salieron: C(4,1) = 4! / (1! × 3!) = 4 maneras;</li>
<li>ncf = C(6,6) × C(4,1) = 1 × 4 = 4.</li>
</ul>
<p>La probabilidad es ncp / ncf = {g(NCP)} / 4 = {g(N)}, es decir, <b>1 entre {g(N)}</b> (la división
es exacta); en porcentaje, 1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, ES)}
<p>Como 1! = 1, el paso 3 obtiene C(4,1) simplemente como 4! / 3!. El último paso divide el ncp
por el ncf y guarda el resultado en la fila del 2.º premio de la tabla de la pestaña «Premios».</p>"""
    else:
        k = HITS[t]
        m = 6 - k
        a, b = comb(6, k), comb(34, m)
        miss = "1 de los 34 números" if m == 1 else f"{m} de los 34 números"
        body = f"""<h2>{ordinal} premio — {k} números</h2>
<p>El {ordinal} premio es para quien acierta exactamente {k} de los 6 números extraídos, sea cual
sea el número Sueño. Los casos posibles son los de todo el juego, ncp = {g(NCP)};
los casos favorables son las apuestas con:</p>
<ul>
<li>{k} de los 6 números extraídos: C(6,{k}) = 6! / ({k}! × {m}!) = {g(a)} maneras;</li>
<li>{miss} no extraídos: C(34,{m}) = 34! / ({m}! × {34 - m}!) = {g(b)} maneras;</li>
<li>cualquiera de los 5 números Sueño: C(5,1) = 5 maneras;</li>
<li>ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {g(a)} × {g(b)} × 5 = {g(ncf)}.</li>
</ul>
{es_odds(t, n)}
{intro_steps}
{table(t, ES)}
<p>El paso 10 multiplica A por B y por el factor fijo 5, que es el valor C del paso 9; por eso
solo se activa después de los pasos 3, 6 y 9. El último paso guarda la probabilidad y el
porcentaje en la fila del {ordinal} premio de la tabla de la pestaña «Premios».</p>"""
    return body


def es_odds(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    if t == 6:
        return f"""<p>Es el premio más fácil, así que el último paso divide con decimales en lugar de con
números enteros: ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}, es decir, <b>1 entre {dec(n['q'], 2, sep)}</b>:
en promedio, alrededor de una apuesta de cada cinco y media. El porcentaje usa el cociente completo:
ncf / ncp = {g(ncf)} / {g(NCP)} ≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%.</p>"""
    return f"""<p>La probabilidad es ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}. El programa divide números
enteros y se queda con el cociente entero: <b>1 entre {g(N)}</b>. El porcentaje que guarda es
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%; el valor exacto, ncf / ncp = {g(ncf)} / {g(NCP)}
≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%, es algo menor porque se descartó la parte decimal del cociente.</p>"""


def fr(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    ordinal = "1<sup>er</sup>" if t == 1 else f"{t}<sup>e</sup>"
    intro_steps = (
        "<h3>Les étapes de cet onglet</h3>\n"
        "<p>Appuyez sur les boutons de haut en bas : un bouton ne devient actif que lorsque "
        "les résultats dont il a besoin sont remplis, et chaque étape affiche la valeur exacte "
        "avec tous ses chiffres. Les résultats marqués (A), (B) et (C) sont les facteurs du "
        "produit final.</p>")
    if t == 1:
        body = f"""<h2>1er prix — 6 bons numéros + numéro Dream</h2>
<p>Une grille simple comporte <b>6 numéros parmi 40</b> et <b>1 numéro Dream parmi 5</b>.
L’ordre ne compte pas : on dénombre donc des combinaisons, C(n,r) = n! / (r! × (n − r)!)
étant le nombre de façons de choisir r éléments parmi n.</p>
<p>Le nombre de cas possibles (<b>ncp</b>) est le nombre de grilles simples différentes :</p>
<ul>
<li>C(40,6) = 40! / (6! × 34!) = {g(comb(40, 6))} façons de choisir les 6 numéros ;</li>
<li>C(5,1) = 5! / (1! × 4!) = 5 façons de choisir le numéro Dream ;</li>
<li>ncp = C(40,6) × C(5,1) = {g(comb(40, 6))} × 5 = {g(NCP)}.</li>
</ul>
<p>Une seule de ces grilles trouve tout : le nombre de cas favorables est
ncf = 1, et la probabilité du 1er prix est de <b>1 sur {g(N)}</b> ; en pourcentage,
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, FR)}
<p>Le produit A × B est le ncp du jeu tout entier : les onglets des autres prix le divisent par
leur propre ncf. La dernière étape enregistre la probabilité et le pourcentage dans la ligne du
1er prix du tableau de l’onglet « Prix ».</p>"""
    elif t == 2:
        body = f"""<h2>2e prix — 6 bons numéros</h2>
<p>Le 2e prix revient aux grilles qui trouvent les 6 numéros tirés mais pas le numéro Dream.
Les cas possibles sont ceux du jeu tout entier, ncp = {g(NCP)} (voir l’onglet du 1er prix) ;
les cas favorables sont les grilles qui ont :</p>
<ul>
<li>les 6 numéros tirés : C(6,6) = 1 façon ;</li>
<li>l’un des 4 numéros Dream non tirés : C(4,1) = 4! / (1! × 3!) = 4 façons ;</li>
<li>ncf = C(6,6) × C(4,1) = 1 × 4 = 4.</li>
</ul>
<p>La probabilité vaut ncp / ncf = {g(NCP)} / 4 = {g(N)}, soit <b>1 sur {g(N)}</b> (la division
tombe juste) ; en pourcentage, 1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, FR)}
<p>Comme 1! = 1, l’étape 3 obtient C(4,1) simplement par 4! / 3!. La dernière étape divise le ncp
par le ncf et enregistre le résultat dans la ligne du 2e prix du tableau de l’onglet « Prix ».</p>"""
    else:
        k = HITS[t]
        m = 6 - k
        a, b = comb(6, k), comb(34, m)
        miss = "1 des 34 numéros" if m == 1 else f"{m} des 34 numéros"
        body = f"""<h2>{ordinal} prix — {k} bons numéros</h2>
<p>Le {ordinal} prix revient aux grilles qui trouvent exactement {k} des 6 numéros tirés, quel que
soit le numéro Dream. Les cas possibles sont ceux du jeu tout entier, ncp = {g(NCP)} ;
les cas favorables sont les grilles qui ont :</p>
<ul>
<li>{k} des 6 numéros tirés : C(6,{k}) = 6! / ({k}! × {m}!) = {g(a)} façons ;</li>
<li>{miss} non tirés : C(34,{m}) = 34! / ({m}! × {34 - m}!) = {g(b)} façons ;</li>
<li>n’importe lequel des 5 numéros Dream : C(5,1) = 5 façons ;</li>
<li>ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {g(a)} × {g(b)} × 5 = {g(ncf)}.</li>
</ul>
{fr_odds(t, n)}
{intro_steps}
{table(t, FR)}
<p>L’étape 10 multiplie A par B et par le facteur fixe 5, qui est la valeur C affichée à
l’étape 9 ; c’est pourquoi elle ne devient active qu’après les étapes 3, 6 et 9. La dernière étape
enregistre la probabilité et le pourcentage dans la ligne du {ordinal} prix du tableau de
l’onglet « Prix ».</p>"""
    return body


def fr_odds(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    if t == 6:
        return f"""<p>C’est le prix le plus facile à gagner ; la dernière étape divise donc avec des décimales
au lieu de nombres entiers : ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}, soit
<b>1 sur {dec(n['q'], 2, sep)}</b> — en moyenne, environ une grille sur cinq et demie. Le pourcentage utilise le quotient
complet : ncf / ncp = {g(ncf)} / {g(NCP)} ≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%.</p>"""
    return f"""<p>La probabilité vaut ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}. Le programme divise des
nombres entiers et garde le quotient entier : <b>1 sur {g(N)}</b>. Le pourcentage enregistré est
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;% ; la valeur exacte, ncf / ncp = {g(ncf)} / {g(NCP)}
≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%, est un peu plus petite, car la partie décimale du quotient a été abandonnée.</p>"""


def it(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    intro_steps = (
        "<h3>I passi di questa scheda</h3>\n"
        "<p>Premete i pulsanti dall’alto verso il basso: ogni pulsante si attiva solo quando "
        "i risultati di cui ha bisogno sono già presenti, e ogni passo mostra il valore esatto "
        "con tutte le cifre. I risultati indicati con (A), (B) e (C) sono i fattori del prodotto "
        "finale.</p>")
    if t == 1:
        body = f"""<h2>1° premio — 6 numeri + numero Dream</h2>
<p>Una giocata semplice sceglie <b>6 numeri su 40</b> e <b>1 numero Dream su 5</b>.
L’ordine non conta, quindi si contano combinazioni: C(n,r) = n! / (r! × (n − r)!)
è il numero di modi di scegliere r elementi tra n.</p>
<p>Il numero dei casi possibili (<b>ncp</b>) è il numero delle diverse giocate semplici:</p>
<ul>
<li>C(40,6) = 40! / (6! × 34!) = {g(comb(40, 6))} modi di scegliere i 6 numeri;</li>
<li>C(5,1) = 5! / (1! × 4!) = 5 modi di scegliere il numero Dream;</li>
<li>ncp = C(40,6) × C(5,1) = {g(comb(40, 6))} × 5 = {g(NCP)}.</li>
</ul>
<p>Una sola di queste giocate indovina tutto, quindi il numero dei casi favorevoli è
ncf = 1 e la probabilità del 1° premio è di <b>1 su {g(N)}</b>; in percentuale,
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, IT)}
<p>Il prodotto A × B è l’ncp dell’intero gioco: le schede degli altri premi lo dividono per il
proprio ncf. L’ultimo passo registra la probabilità e la percentuale nella riga del 1° premio
della tabella della scheda «Premi».</p>"""
    elif t == 2:
        body = f"""<h2>2° premio — 6 numeri</h2>
<p>Il 2° premio va a chi indovina i 6 numeri estratti ma non il numero Dream.
I casi possibili sono quelli dell’intero gioco, ncp = {g(NCP)} (vedi la scheda del 1° premio);
i casi favorevoli sono le giocate con:</p>
<ul>
<li>i 6 numeri estratti: C(6,6) = 1 modo;</li>
<li>uno dei 4 numeri Dream non estratti: C(4,1) = 4! / (1! × 3!) = 4 modi;</li>
<li>ncf = C(6,6) × C(4,1) = 1 × 4 = 4.</li>
</ul>
<p>La probabilità è ncp / ncf = {g(NCP)} / 4 = {g(N)}, cioè <b>1 su {g(N)}</b> (la divisione
è esatta); in percentuale, 1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%.</p>
{intro_steps}
{table(t, IT)}
<p>Poiché 1! = 1, il passo 3 ottiene C(4,1) semplicemente come 4! / 3!. L’ultimo passo divide
l’ncp per l’ncf e registra il risultato nella riga del 2° premio della tabella della scheda «Premi».</p>"""
    else:
        k = HITS[t]
        m = 6 - k
        a, b = comb(6, k), comb(34, m)
        miss = "1 dei 34 numeri" if m == 1 else f"{m} dei 34 numeri"
        body = f"""<h2>{t}° premio — {k} numeri</h2>
<p>Il {t}° premio va a chi indovina esattamente {k} dei 6 numeri estratti, qualunque sia il
numero Dream. I casi possibili sono quelli dell’intero gioco, ncp = {g(NCP)};
i casi favorevoli sono le giocate con:</p>
<ul>
<li>{k} dei 6 numeri estratti: C(6,{k}) = 6! / ({k}! × {m}!) = {g(a)} modi;</li>
<li>{miss} non estratti: C(34,{m}) = 34! / ({m}! × {34 - m}!) = {g(b)} modi;</li>
<li>uno qualsiasi dei 5 numeri Dream: C(5,1) = 5 modi;</li>
<li>ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {g(a)} × {g(b)} × 5 = {g(ncf)}.</li>
</ul>
{it_odds(t, n)}
{intro_steps}
{table(t, IT)}
<p>Il passo 10 moltiplica A per B e per il fattore fisso 5, che è il valore C mostrato dal
passo 9; per questo si attiva solo dopo i passi 3, 6 e 9. L’ultimo passo registra la probabilità
e la percentuale nella riga del {t}° premio della tabella della scheda «Premi».</p>"""
    return body


def it_odds(t, n):
    sep = ","
    N, ncf = n["N"], n["ncf"]
    if t == 6:
        return f"""<p>È il premio più facile da vincere, perciò l’ultimo passo divide con i decimali invece che
con i numeri interi: ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}, cioè
<b>1 su {dec(n['q'], 2, sep)}</b> — in media circa una giocata ogni cinque e mezza. La percentuale usa il quoziente
completo: ncf / ncp = {g(ncf)} / {g(NCP)} ≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%.</p>"""
    return f"""<p>La probabilità è ncp / ncf = {g(NCP)} / {g(ncf)} ≈ {dec(n['q'], 2, sep)}. Il programma divide numeri
interi e tiene il quoziente intero: <b>1 su {g(N)}</b>. La percentuale che registra è
1 / {g(N)} {rel(N)} {dec(n['prog_pct'], 11, sep)}&nbsp;%; il valore esatto, ncf / ncp = {g(ncf)} / {g(NCP)}
≈ {dec(n['exact_pct'], 11, sep)}&nbsp;%, è un po’ più piccolo perché la parte decimale del quoziente è stata scartata.</p>"""


PT = {"word": "PORTUGUESE", "lang": "pt", "sep": ",", "step": "Passo", "odds_label": "Probabilidade",
      "odds_button": "1 em", "headers": ("Passo", "Botão", "O que calcula"),
      "text": pt}
DE = {"word": "GERMAN", "lang": "de", "sep": ",", "step": "Schritt", "odds_label": "Wahrscheinlichkeit",
      "odds_button": "1 in", "headers": ("Schritt", "Schaltfläche", "Was er berechnet"),
      "text": de}
EN = {"word": "ENGLISH", "lang": "en", "sep": ".", "step": "Step", "odds_label": "Odd",
      "odds_button": "1 in", "headers": ("Step", "Button", "What it computes"),
      "text": en}
ES = {"word": "SPANISH", "lang": "es", "sep": ",", "step": "Paso", "odds_label": "Probabilidad",
      "odds_button": "1 en", "headers": ("Paso", "Botón", "Qué calcula"),
      "text": es}
FR = {"word": "FRENCH", "lang": "fr", "sep": ",", "step": "Étape", "odds_label": "Probabilité",
      "odds_button": "1 à", "headers": ("Étape", "Bouton", "Ce qu’elle calcule"),
      "text": fr}
IT = {"word": "ITALIAN", "lang": "it", "sep": ",", "step": "Passo", "odds_label": "Probabilità",
      "odds_button": "1 a", "headers": ("Passo", "Pulsante", "Che cosa calcola"),
      "text": it}

TITLES = {
    "pt": "Eurodreams — {t}.º prémio",
    "de": "Eurodreams — {t}. Preis",
    "en": "Eurodreams — {o} prize",
    "es": "Eurodreams — {e} premio",
    "fr": "Eurodreams — {f} prix",
    "it": "Eurodreams — {t}° premio",
}


def title(L, t):
    return TITLES[L["lang"]].format(
        t=t,
        o={1: "1st", 2: "2nd", 3: "3rd"}.get(t, f"{t}th"),
        e={1: "1.er", 3: "3.er"}.get(t, f"{t}.º"),
        f="1er" if t == 1 else f"{t}e")


def french_typography(html):
    """No-break spaces before the high punctuation and inside the guillemets,
    and superscript ordinals, in the text between the tags."""
    def fix(text):
        text = re.sub(r" ([:;?!»])", r"&nbsp;\1", text)
        text = text.replace("« ", "«&nbsp;")
        return re.sub(r"\b(\d+)(er|e)\b", r"\1<sup>\2</sup>", text)
    parts = re.split(r"(<[^>]*>)", html)
    return "".join(p if p.startswith("<") else fix(p) for p in parts)


def main():
    for L in (PT, DE, EN, ES, FR, IT):
        for t in range(1, 7):
            body = L["text"](t, tier_numbers(t))
            if L is FR:
                body = french_typography(body)
            html = (f'<!DOCTYPE html>\n<html lang="{L["lang"]}">\n<head><meta charset="utf-8">'
                    f'<title>{title(L, t)}</title></head>\n<body>\n{body}\n</body>\n</html>\n')
            (OUT / f"EURODREAMS_{t}P_{L['word']}.html").write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
