#!/usr/bin/env python3
"""Writes the 36 Eurodreams tier documents (EURODREAMS_<t>P_<LANGUAGE>.html).

Every number in them is computed here from factorials and binomial
coefficients, never typed, so the prose and the step tables cannot drift
from the mathematics. The prose itself is written per language below, in the
words of the shared glossary.

Run from anywhere:  python3 resources/tools/make_eurodreams_tiers.py
"""

import re
from math import comb, factorial
from pathlib import Path

import glossary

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
    words = glossary.terms(L["lang"])
    head = "".join(f"<th>{words[h]}</th>" for h in ("th_step", "th_button", "th_what"))
    out = ['<table border="1" cellspacing="0" cellpadding="3" style="border-collapse: collapse">',
           f"<tr>{head}</tr>"]
    for number, (mark, caption, calc) in enumerate(steps(t, L["sep"]), start=1):
        if mark == "odds":
            label = L["odds_label"]
            caption = L["odds_button"] if caption is None else caption
        else:
            label = f"{glossary.terms(L['lang'])['step']} {number}"
            if mark:
                label += f" ({mark})"
        out.append(f"<tr><td>{label}</td><td><tt>{caption}</tt></td><td>{calc}</td></tr>")
    out.append("</table>")
    return "\n".join(out)


# ------------------------------------------------------------------ languages
#
# Each tier text says why its count is what it is and what that count gives;
# the table below it shows what each step computes. The words shared with the
# other games (prize names, steps heading, the odds sentence) come from the
# glossary.

PHRASES = {
    "pt": dict(
        hits1="6 números + número de sonho", hits2="6 números", hitsk="{k} números",
        intro1="Uma aposta simples escolhe <b>6 números entre 40</b> e <b>1 número de sonho entre 5</b>. "
               "A ordem não interessa, por isso contam-se combinações; o número de casos possíveis, "
               "<b>ncp</b>, é o de todas as apostas simples diferentes:",
        list1=["C(40,6) = 40! / (6! × 34!) = {c406} maneiras de escolher os 6 números;",
               "C(5,1) = 5! / (1! × 4!) = 5 maneiras de escolher o número de sonho;",
               "ncp = C(40,6) × C(5,1) = {c406} × 5 = {ncp}."],
        after1="Só uma destas apostas acerta em tudo (ncf = 1). Os separadores dos outros prémios "
               "dividem este ncp pelo seu próprio ncf.",
        intro2="O 2.º prémio é de quem acerta nos 6 números sorteados mas não no número de sonho. "
               "São favoráveis as apostas com:",
        list2=["os 6 números sorteados: C(6,6) = 1 maneira;",
               "um dos 4 números de sonho que não saíram: C(4,1) = 4! / (1! × 3!) = 4 maneiras;",
               "ncf = C(6,6) × C(4,1) = 1 × 4 = 4."],
        introk="O {prize} é de quem acerta em exactamente {k} dos 6 números sorteados, seja qual for "
               "o número de sonho. São favoráveis as apostas com:",
        listk=["{k} dos 6 números sorteados: C(6,{k}) = 6! / ({k}! × {m}!) = {a} maneiras;",
               "{miss} que não saíram: C(34,{m}) = 34! / ({m}! × {r}!) = {b} maneiras;",
               "qualquer um dos 5 números de sonho: C(5,1) = 5 maneiras;",
               "ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {a} × {b} × 5 = {ncf}."],
        miss1="1 dos 34 números", missm="{m} dos 34 números",
        stored="O valor exacto, ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%, é um pouco menor, "
               "porque a parte decimal do quociente se perde.",
        tier6="É o prémio mais fácil de ganhar, por isso o último passo divide com casas decimais: "
              "ncp / ncf = {ncp} / {ncf} ≈ {q}, ou seja, a probabilidade é de <b>1 em {q}</b>, cerca de "
              "uma aposta em cada cinco e meia. A percentagem usa o quociente completo: "
              "ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%.",
    ),
    "de": dict(
        hits1="6 Richtige + Traumzahl", hits2="6 Richtige", hitsk="{k} Richtige",
        intro1="Ein einfacher Tipp besteht aus <b>6 Zahlen aus 40</b> und <b>1 Traumzahl aus 5</b>. "
               "Die Reihenfolge spielt keine Rolle, deshalb zählt man Kombinationen; die Anzahl der "
               "möglichen Fälle, <b>ncp</b>, ist die aller verschiedenen einfachen Tipps:",
        list1=["C(40,6) = 40! / (6! × 34!) = {c406} Möglichkeiten für die 6 Zahlen;",
               "C(5,1) = 5! / (1! × 4!) = 5 Möglichkeiten für die Traumzahl;",
               "ncp = C(40,6) × C(5,1) = {c406} × 5 = {ncp}."],
        after1="Nur einer dieser Tipps trifft alles (ncf = 1). Die Registerkarten der anderen Preise "
               "teilen dieses ncp durch ihr eigenes ncf.",
        intro2="Den 2. Preis gewinnt, wer die 6 gezogenen Zahlen trifft, nicht aber die Traumzahl. "
               "Günstig sind die Tipps mit:",
        list2=["den 6 gezogenen Zahlen: C(6,6) = 1 Möglichkeit;",
               "einer der 4 nicht gezogenen Traumzahlen: C(4,1) = 4! / (1! × 3!) = 4 Möglichkeiten;",
               "ncf = C(6,6) × C(4,1) = 1 × 4 = 4."],
        introk="Den {prize} gewinnt, wer genau {k} der 6 gezogenen Zahlen trifft; die Traumzahl spielt "
               "keine Rolle. Günstig sind die Tipps mit:",
        listk=["{k} der 6 gezogenen Zahlen: C(6,{k}) = 6! / ({k}! × {m}!) = {a} Möglichkeiten;",
               "{miss}: C(34,{m}) = 34! / ({m}! × {r}!) = {b} Möglichkeiten;",
               "einer beliebigen der 5 Traumzahlen: C(5,1) = 5 Möglichkeiten;",
               "ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {a} × {b} × 5 = {ncf}."],
        miss1="1 der 34 nicht gezogenen Zahlen", missm="{m} der 34 nicht gezogenen Zahlen",
        stored="Der exakte Wert ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;% ist etwas kleiner, weil "
               "die Nachkommastellen des Quotienten wegfallen.",
        tier6="Diesen Preis gewinnt man am leichtesten, deshalb rechnet der letzte Schritt mit "
              "Nachkommastellen: ncp / ncf = {ncp} / {ncf} ≈ {q}, die Gewinnchance beträgt also "
              "<b>1 zu {q}</b>, etwa einer von fünfeinhalb Tipps. Der Prozentsatz nimmt den vollen "
              "Quotienten: ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%.",
    ),
    "en": dict(
        hits1="6 numbers + Dream Number", hits2="6 numbers", hitsk="{k} numbers",
        intro1="A simple bet picks <b>6 numbers out of 40</b> and <b>1 Dream Number out of 5</b>. "
               "The order does not matter, so we count combinations; the number of possible cases, "
               "<b>ncp</b>, is the number of different simple bets:",
        list1=["C(40,6) = 40! / (6! × 34!) = {c406} ways of choosing the 6 numbers;",
               "C(5,1) = 5! / (1! × 4!) = 5 ways of choosing the Dream Number;",
               "ncp = C(40,6) × C(5,1) = {c406} × 5 = {ncp}."],
        after1="Only one of these bets matches everything (ncf = 1). The tabs of the other prizes "
               "divide this ncp by their own ncf.",
        intro2="The 2nd prize goes to bets that match the 6 numbers drawn but not the Dream Number. "
               "The favourable bets have:",
        list2=["the 6 numbers drawn: C(6,6) = 1 way;",
               "one of the 4 Dream Numbers not drawn: C(4,1) = 4! / (1! × 3!) = 4 ways;",
               "ncf = C(6,6) × C(4,1) = 1 × 4 = 4."],
        introk="The {prize} goes to bets that match exactly {k} of the 6 numbers drawn, whatever the "
               "Dream Number. The favourable bets have:",
        listk=["{k} of the 6 numbers drawn: C(6,{k}) = 6! / ({k}! × {m}!) = {a} ways;",
               "{miss} not drawn: C(34,{m}) = 34! / ({m}! × {r}!) = {b} ways;",
               "any of the 5 Dream Numbers: C(5,1) = 5 ways;",
               "ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {a} × {b} × 5 = {ncf}."],
        miss1="1 of the 34 numbers", missm="{m} of the 34 numbers",
        stored="The exact value, ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%, is slightly smaller, "
               "because the fraction of the quotient is dropped.",
        tier6="This is the easiest prize to win, so the last step divides with decimals: "
              "ncp / ncf = {ncp} / {ncf} ≈ {q}, so the odds are <b>1 in {q}</b>, on average about one "
              "bet in five and a half. The percentage uses the full quotient: "
              "ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%.",
    ),
    "es": dict(
        hits1="6 números + número Sueño", hits2="6 números", hitsk="{k} números",
        intro1="Una apuesta simple elige <b>6 números de 40</b> y <b>1 número Sueño de 5</b>. El orden "
               "no importa, así que se cuentan combinaciones; el número de casos posibles, "
               "<b>ncp</b>, es el de todas las apuestas simples distintas:",
        list1=["C(40,6) = 40! / (6! × 34!) = {c406} maneras de elegir los 6 números;",
               "C(5,1) = 5! / (1! × 4!) = 5 maneras de elegir el número Sueño;",
               "ncp = C(40,6) × C(5,1) = {c406} × 5 = {ncp}."],
        after1="Solo una de estas apuestas lo acierta todo (ncf = 1). Las pestañas de los demás premios "
               "dividen este ncp entre su propio ncf.",
        intro2="El 2.º premio es para quien acierta los 6 números sorteados pero no el número Sueño. "
               "Son favorables las apuestas con:",
        list2=["los 6 números sorteados: C(6,6) = 1 manera;",
               "uno de los 4 números Sueño que no han salido: C(4,1) = 4! / (1! × 3!) = 4 maneras;",
               "ncf = C(6,6) × C(4,1) = 1 × 4 = 4."],
        introk="El {prize} es para quien acierta exactamente {k} de los 6 números sorteados, sea cual "
               "sea el número Sueño. Son favorables las apuestas con:",
        listk=["{k} de los 6 números sorteados: C(6,{k}) = 6! / ({k}! × {m}!) = {a} maneras;",
               "{miss} que no han salido: C(34,{m}) = 34! / ({m}! × {r}!) = {b} maneras;",
               "cualquiera de los 5 números Sueño: C(5,1) = 5 maneras;",
               "ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {a} × {b} × 5 = {ncf}."],
        miss1="1 de los 34 números", missm="{m} de los 34 números",
        stored="El valor exacto, ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%, es algo menor, porque se "
               "pierde la parte decimal del cociente.",
        tier6="Es el premio más fácil de ganar, así que el último paso divide con decimales: "
              "ncp / ncf = {ncp} / {ncf} ≈ {q}, es decir, la probabilidad es de <b>1 entre {q}</b>, "
              "más o menos una apuesta de cada cinco y media. El porcentaje usa el cociente completo: "
              "ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%.",
    ),
    "fr": dict(
        hits1="6 numéros + numéro Dream", hits2="6 numéros", hitsk="{k} numéros",
        intro1="Une grille simple comporte <b>6 numéros sur 40</b> et <b>1 numéro Dream sur 5</b>. "
               "L’ordre ne compte pas : on dénombre donc des combinaisons ; le nombre de cas possibles, "
               "le <b>ncp</b>, est celui de toutes les grilles simples différentes :",
        list1=["C(40,6) = 40! / (6! × 34!) = {c406} façons de choisir les 6 numéros ;",
               "C(5,1) = 5! / (1! × 4!) = 5 façons de choisir le numéro Dream ;",
               "ncp = C(40,6) × C(5,1) = {c406} × 5 = {ncp}."],
        after1="Une seule de ces grilles trouve tout (ncf = 1). Les onglets des autres prix divisent "
               "ce ncp par leur propre ncf.",
        intro2="Le 2<sup>e</sup> prix revient aux grilles qui ont les 6 numéros tirés mais pas le numéro "
               "Dream. Les grilles favorables ont :",
        list2=["les 6 numéros tirés : C(6,6) = 1 façon ;",
               "l’un des 4 numéros Dream non tirés : C(4,1) = 4! / (1! × 3!) = 4 façons ;",
               "ncf = C(6,6) × C(4,1) = 1 × 4 = 4."],
        introk="Le {prize} revient aux grilles qui ont exactement {k} des 6 numéros tirés, quel que "
               "soit le numéro Dream. Les grilles favorables ont :",
        listk=["{k} des 6 numéros tirés : C(6,{k}) = 6! / ({k}! × {m}!) = {a} façons ;",
               "{miss} non tirés : C(34,{m}) = 34! / ({m}! × {r}!) = {b} façons ;",
               "n’importe lequel des 5 numéros Dream : C(5,1) = 5 façons ;",
               "ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {a} × {b} × 5 = {ncf}."],
        miss1="1 des 34 numéros", missm="{m} des 34 numéros",
        stored="La valeur exacte, ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%, est un peu plus petite, "
               "car la partie décimale du quotient est perdue.",
        tier6="C’est le prix le plus facile à gagner : la dernière étape divise donc avec des "
              "décimales, ncp / ncf = {ncp} / {ncf} ≈ {q}, soit une probabilité de <b>1 sur {q}</b>, "
              "environ une grille sur cinq et demie. Le pourcentage utilise le quotient complet : "
              "ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%.",
    ),
    "it": dict(
        hits1="6 numeri + numero Dream", hits2="6 numeri", hitsk="{k} numeri",
        intro1="Una giocata semplice sceglie <b>6 numeri su 40</b> e <b>1 numero Dream su 5</b>. "
               "L’ordine non conta, quindi si contano combinazioni; il numero dei casi possibili, "
               "l’<b>ncp</b>, è quello di tutte le giocate semplici diverse:",
        list1=["C(40,6) = 40! / (6! × 34!) = {c406} modi di scegliere i 6 numeri;",
               "C(5,1) = 5! / (1! × 4!) = 5 modi di scegliere il numero Dream;",
               "ncp = C(40,6) × C(5,1) = {c406} × 5 = {ncp}."],
        after1="Una sola di queste giocate indovina tutto (ncf = 1). Le schede degli altri premi "
               "dividono questo ncp per il proprio ncf.",
        intro2="Il 2º premio va a chi indovina i 6 numeri estratti ma non il numero Dream. "
               "Sono favorevoli le giocate con:",
        list2=["i 6 numeri estratti: C(6,6) = 1 modo;",
               "uno dei 4 numeri Dream non estratti: C(4,1) = 4! / (1! × 3!) = 4 modi;",
               "ncf = C(6,6) × C(4,1) = 1 × 4 = 4."],
        introk="Il {prize} va a chi indovina esattamente {k} dei 6 numeri estratti, qualunque sia il "
               "numero Dream. Sono favorevoli le giocate con:",
        listk=["{k} dei 6 numeri estratti: C(6,{k}) = 6! / ({k}! × {m}!) = {a} modi;",
               "{miss} non estratti: C(34,{m}) = 34! / ({m}! × {r}!) = {b} modi;",
               "uno qualsiasi dei 5 numeri Dream: C(5,1) = 5 modi;",
               "ncf = C(6,{k}) × C(34,{m}) × C(5,1) = {a} × {b} × 5 = {ncf}."],
        miss1="1 dei 34 numeri", missm="{m} dei 34 numeri",
        stored="Il valore esatto, ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%, è un po’ più piccolo, "
               "perché la parte decimale del quoziente va persa.",
        tier6="È il premio più facile da vincere, perciò l’ultimo passo divide con i decimali: "
              "ncp / ncf = {ncp} / {ncf} ≈ {q}, cioè una probabilità di <b>1 su {q}</b>, in media circa "
              "una giocata ogni cinque e mezza. La percentuale usa il quoziente completo: "
              "ncf / ncp = {ncf} / {ncp} ≈ {exact}&nbsp;%.",
    ),
}


def text(L, t, n):
    lang, sep = L["lang"], L["sep"]
    P = PHRASES[lang]
    words = glossary.terms(lang)
    N, ncf = n["N"], n["ncf"]
    prize = words["prize"](t)
    k = HITS.get(t, 6)
    m = 6 - k
    fill = dict(prize=prize, k=k, m=m, r=34 - m, a=g(comb(6, k)), b=g(comb(34, m)), ncf=g(ncf),
                ncp=g(NCP), c406=g(comb(40, 6)), q=dec(n["q"], 2, sep),
                exact=dec(n["exact_pct"], 11, sep))
    fill["miss"] = P["miss1"] if m == 1 else P["missm"].format(m=m)
    key = {1: "1", 2: "2"}.get(t, "k")
    hits = P["hits" + key].format(k=k)
    # The factors in one sentence; their product is the banner's formula and the steps' last value.
    items = [item.format(**fill).rstrip(" ;") for item in P["list" + key][:-1]]
    lead = f"<b>{prize} — {hits}.</b> {P['intro' + key].format(**fill)} {(' ; ' if lang == 'fr' else '; ').join(items)}."
    parts = []
    if t == 6:
        parts.append(f"<p>{lead} {P['tier6'].format(**fill)}</p>")
    else:
        pct = glossary.percent(g(N), dec(n["prog_pct"], 11, sep), rel(N) == "=", NBSP)
        q = None if NCP % ncf == 0 else fill["q"]
        odds = glossary.odds_sentence(lang, g(NCP), g(ncf), g(N), pct, q)
        if t == 1:
            # The one favourable case first, so that ncf = 1 is known when the sentence uses it.
            one, others = P["after1"].split(" (ncf = 1). ")
            parts.append(f"<p>{lead} {one} (ncf = 1). {odds} {others}</p>")
        else:
            extra = "" if t == 2 else " " + P["stored"].format(**fill)
            parts.append(f"<p>{lead} {odds}{extra}</p>")
    parts.append(f"<h4>{words['steps_heading']}</h4>")
    parts.append(table(t, L))
    return "\n".join(parts)


PT = {"word": "PORTUGUESE", "lang": "pt", "sep": ",", "odds_label": "Probabilidade", "odds_button": "1 em"}
DE = {"word": "GERMAN", "lang": "de", "sep": ",", "odds_label": "Wahrscheinlichkeit", "odds_button": "1 in"}
EN = {"word": "ENGLISH", "lang": "en", "sep": ".", "odds_label": "Odd", "odds_button": "1 in"}
ES = {"word": "SPANISH", "lang": "es", "sep": ",", "odds_label": "Probabilidad", "odds_button": "1 en"}
FR = {"word": "FRENCH", "lang": "fr", "sep": ",", "odds_label": "Probabilité", "odds_button": "1 à"}
IT = {"word": "ITALIAN", "lang": "it", "sep": ",", "odds_label": "Probabilità", "odds_button": "1 a"}


def title(L, t):
    return "Eurodreams — " + glossary.terms(L["lang"])["prize"](t, False)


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
            body = text(L, t, tier_numbers(t))
            if L is FR:
                body = french_typography(body)
            html = (f'<!DOCTYPE html>\n<html lang="{L["lang"]}">\n<head><meta charset="utf-8">'
                    f'<title>{title(L, t)}</title></head>\n<body>\n{body}\n</body>\n</html>\n')
            (OUT / f"EURODREAMS_{t}P_{L['word']}.html").write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
