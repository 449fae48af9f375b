#!/usr/bin/env python3
"""Writes the Totoloto, Totobola and M1lhão documents into resources/texts/.

Every number in them is computed here from the tier data, so the texts, the
step tables and the odds cannot drift apart; the prose of each document is
written per tier and language. Run it again after changing any text:

    python3 resources/tools/gamedocs.py
"""

from fractions import Fraction
from math import comb, factorial
from pathlib import Path

import glossary

TEXTS = Path(__file__).resolve().parent.parent / "texts"

NBSP = "\u00a0"
LANGS = ["PORTUGUESE", "GERMAN", "ENGLISH", "SPANISH", "FRENCH", "ITALIAN"]
CODE = {"PORTUGUESE": "pt", "GERMAN": "de", "ENGLISH": "en",
        "SPANISH": "es", "FRENCH": "fr", "ITALIAN": "it"}
DECIMAL = {"PORTUGUESE": ",", "GERMAN": ",", "ENGLISH": ".",
           "SPANISH": ",", "FRENCH": ",", "ITALIAN": ","}

LOTTERY_URL = "https://www.jogossantacasa.pt/lotarias/totoloto"


# ---------------------------------------------------------------- numbers

def grouped(n):
    """Groups of three separated by no-break spaces: they never wrap apart."""
    return f"{n:,}".replace(",", NBSP)


def percent(n, lang):
    """1 / n as a percentage with 11 decimals, rounded, as the pages show it."""
    scaled = Fraction(100, n) * 10 ** 11
    value = int(scaled + Fraction(1, 2))
    whole, frac = divmod(value, 10 ** 11)
    text = f"<b>{grouped(whole)}{DECIMAL[lang]}{frac:011d}</b>"
    return glossary.percent(grouped(n), text, scaled.denominator == 1, NBSP)


def quotient(a, b, lang):
    """a / b rounded to two decimals."""
    hundredths = int(Fraction(a * 100, b) + Fraction(1, 2))
    whole, frac = divmod(hundredths, 100)
    return f"{grouped(whole)}{DECIMAL[lang]}{frac:02d}"


F = factorial
C = comb

LOTO_NCP = C(49, 5) * C(13, 1)
BOLA_NCP = 3 ** 14
MILHAO_NCP = 26 ** 3 * 10 ** 5
assert LOTO_NCP == 24789492 and BOLA_NCP == 4782969 and MILHAO_NCP == 1757600000

# The numbers the prose quotes, by name.
V = {
    "ncp_loto": grouped(LOTO_NCP),
    "ncp_bola": grouped(BOLA_NCP),
    "ncp_milhao": grouped(MILHAO_NCP),
    "c49_6": grouped(C(49, 6)),
    "c49_5": grouped(C(49, 5)),
    "ff49_5": grouped(F(49) // F(44)),
    "ff44_2": grouped(44 * 43),
    "c44_2": grouped(C(44, 2)),
    "ff44_3": grouped(44 * 43 * 42),
    "c44_3": grouped(C(44, 3)),
    "c44_3_plain": str(C(44, 3)),
    "ff14_2": grouped(14 * 13),
    "ff14_3": grouped(14 * 13 * 12),
    "p26_3": grouped(26 ** 3),
    "p10_5": grouped(10 ** 5),
}
assert C(49, 5) == F(49) // (F(5) * F(44)) == (F(49) // F(44)) // F(5)
assert C(44, 2) == 44 * 43 // 2 and C(44, 3) == 44 * 43 * 42 // 6
assert C(14, 12) == 14 * 13 // 2 and C(14, 11) == 14 * 13 * 12 // 6


# ---------------------------------------------------------------- words of the page

PROBABILITY = {"PORTUGUESE": "Probabilidade", "GERMAN": "Wahrscheinlichkeit",
               "ENGLISH": "Probability", "SPANISH": "Probabilidad",
               "FRENCH": "Probabilité", "ITALIAN": "Probabilità"}
CALCULATE = {"PORTUGUESE": "Calcular", "GERMAN": "Berechnung", "ENGLISH": "Calculate",
             "SPANISH": "Calcular", "FRENCH": "Calculer", "ITALIAN": "Calcolare"}
ODDS_CAPTION = {
    "TOTOLOTO": {"PORTUGUESE": "1 em", "GERMAN": "1 in", "ENGLISH": "1 in",
                 "SPANISH": "1 en", "FRENCH": "1 à", "ITALIAN": "1 a"},
    "TOTOBOLA": {"PORTUGUESE": "1 em", "GERMAN": "1 in", "ENGLISH": "1 in",
                 "SPANISH": "1 en", "FRENCH": "1 à", "ITALIAN": "da 1 a"},
}

# ---------------------------------------------------------------- tiers
#
# steps: (kind, number, caption, value) with kind "" (plain), "A", "B",
# "ncf", "odds" (the last step) or "calc" (a single-step tier); a caption
# of None is the page's odds caption in the active language.
# mode: "ncp" (the count is the odds, one favourable case) or "ncf"
# (the odds are ncp / ncf).

def steps_check(tier, game_ncp):
    last = tier["steps"][-1][3]
    count = tier["count"]
    expected = count if tier["mode"] == "ncp" else game_ncp // count
    assert last == expected, (tier["name"], last, expected)
    for kind, _, _, value, *_ in tier["steps"]:
        if kind == "ncf":
            assert value == count, tier["name"]


TOTOLOTO_TIERS = [
    dict(name="TOTOLOTO_1P", mode="ncp", count=LOTO_NCP,
         steps=[("", 1, "49 !", F(49)), ("", 2, "5 !", F(5)), ("", 3, "44 !", F(44)),
                ("", 4, "5 ! * 44 !", F(5) * F(44)), ("", 5, "13 !", F(13)), ("", 6, "1 !", F(1)),
                ("", 7, "12 !", F(12)), ("", 8, "1 ! * 12 !", F(1) * F(12)),
                ("A", 9, "49 ! / (5 ! * 44 !)", F(49) // (F(5) * F(44))),
                ("B", 10, "13 ! / (1 ! * 12 !)", F(13) // (F(1) * F(12))),
                ("odds", 11, "A * B", C(49, 5) * C(13, 1))]),
    dict(name="TOTOLOTO_2P", mode="ncf", count=C(5, 5) * C(12, 1),
         steps=[("", 1, "12 !", F(12)), ("", 2, "11 !", F(11)),
                ("ncf", 3, "12 ! / 11 !", 12), ("odds", 4, None, LOTO_NCP // 12)]),
    dict(name="TOTOLOTO_3P", mode="ncf", count=C(5, 4) * C(44, 1) * C(13, 1),
         steps=[("", 1, "44 !", F(44)), ("", 2, "43 !", F(43)), ("A", 3, "44 ! / 43 !", 44),
                ("ncf", 4, "5 * A * 13", 44 * 13 * 5), ("odds", 5, None, LOTO_NCP // 2860)]),
    dict(name="TOTOLOTO_4P", mode="ncf", count=C(5, 3) * C(44, 2) * C(13, 1),
         steps=[("A", 1, "5 ! / (3 ! * 2 !)", 20 // 2), ("B", 2, "44 ! / (2 ! * 42 !)", 1892 // 2),
                ("ncf", 3, "A * B * 13", 946 * 13 * 10), ("odds", 4, None, LOTO_NCP // 122980)]),
    dict(name="TOTOLOTO_5P", mode="ncf", count=C(5, 2) * C(44, 3) * C(13, 1),
         steps=[("A", 1, "5 ! / (2 ! * 3 !)", 10), ("B", 2, "44 ! / ( 3 ! * 41 !)", 13244, "13244"),
                ("ncf", 3, "A * B * 13", 10 * 13244 * 13), ("odds", 4, None, LOTO_NCP // 1721720)]),
    dict(name="TOTOLOTO_6P", mode="ncp", count=C(13, 1),
         steps=[("", 1, "13 !", F(13)), ("", 2, "12 !", F(12)),
                ("odds", 3, "13 ! / 12 !", F(13) // F(12))]),
]

TOTOBOLA_TIERS = [
    dict(name="TOTOBOLA_1P", mode="ncp", count=BOLA_NCP,
         steps=[("calc", 1, "3 ^ 14", 3 ** 14)]),
    dict(name="TOTOBOLA_2P", mode="ncf", count=C(14, 13) * 1 ** 13 * 2 ** 1,
         steps=[("", 1, "14 !", F(14)), ("", 2, "13 !", F(13)),
                ("ncf", 3, "(14 ! / 13 !) * 2", 14 * 2), ("odds", 4, None, BOLA_NCP // 28)]),
    dict(name="TOTOBOLA_3P", mode="ncf", count=C(14, 12) * 1 ** 12 * 2 ** 2,
         steps=[("", 1, "14 !", F(14)), ("", 2, "12 !", F(12)),
                ("A", 3, "14 ! / (12 ! * 2 !)", 182 // 2), ("B", 4, "2 ^ 2", 2 ** 2),
                ("ncf", 5, "A * B", 91 * 4), ("odds", 6, None, BOLA_NCP // 364)]),
    dict(name="TOTOBOLA_4P", mode="ncf", count=C(14, 11) * 1 ** 11 * 2 ** 3,
         steps=[("", 1, "14 !", F(14)), ("", 2, "11 !", F(11)),
                ("A", 3, "14 ! / (11 ! * 3 !)", 2184 // 6), ("B", 4, "2 ^ 3", 2 ** 3),
                ("ncf", 5, "A * B", 364 * 8), ("odds", 6, None, BOLA_NCP // 2912)]),
]

for _tier in TOTOLOTO_TIERS:
    steps_check(_tier, LOTO_NCP)
for _tier in TOTOBOLA_TIERS:
    steps_check(_tier, BOLA_NCP)


# ---------------------------------------------------------------- prose of the tiers
#
# Per tier and language: title, lead (a single-case tier's one winning bet,
# before the odds) and the paragraph that says why the count is what it is.

PROSE = {}

PROSE["TOTOLOTO_1P"] = {
    "PORTUGUESE": dict(
        title="1.º prémio: 5 números + número da sorte",
        lead="Só uma aposta acerta em tudo (ncf = 1).",
        body=["O 1.º prémio exige a chave completa; por isso a sua contagem é a de todas as apostas possíveis, o ncp. Os 5 números formam uma combinação, porque a ordem em que saem não interessa: C(49, 5) = 49! / (5! × 44!) conta as maneiras de escolher 5 dos 49 números. O número da sorte é um de 13: C(13, 1) = 13! / (1! × 12!) = 13. Cada escolha de números pode juntar-se a qualquer número da sorte, por isso as duas contagens multiplicam-se."]),
    "GERMAN": dict(
        title="1. Preis: 5 Zahlen + Glückszahl",
        lead="Nur ein einziger Tipp trifft alles (ncf = 1).",
        body=["Für den 1. Preis muss der ganze Tipp stimmen; seine Anzahl ist daher die aller möglichen Tipps, ncp. Die 5 Zahlen bilden eine Kombination, denn auf die Reihenfolge der Ziehung kommt es nicht an: C(49, 5) = 49! / (5! × 44!) zählt, auf wie viele Arten man 5 der 49 Zahlen auswählen kann. Die Glückszahl ist eine von 13: C(13, 1) = 13! / (1! × 12!) = 13. Jede Auswahl von Zahlen lässt sich mit jeder Glückszahl verbinden, also werden die beiden Anzahlen multipliziert."]),
    "ENGLISH": dict(
        title="1st prize: 5 numbers + lucky number",
        lead="Only one bet gets everything right (ncf = 1).",
        body=["The 1st prize needs the whole key, so its count is the count of all possible bets, ncp. The 5 numbers form a combination, since the order in which they are drawn does not matter: C(49, 5) = 49! / (5! × 44!) counts the ways of choosing 5 of the 49 numbers. The lucky number is one of 13: C(13, 1) = 13! / (1! × 12!) = 13. Any choice of numbers can go with any lucky number, so the two counts multiply."]),
    "SPANISH": dict(
        title="1.<sup>er</sup> premio: 5 números + número de la suerte",
        lead="Solo una apuesta lo acierta todo (ncf = 1).",
        body=["El 1.<sup>er</sup> premio exige la combinación completa, así que su recuento es el de todas las apuestas posibles, el ncp. Los 5 números forman una combinación, porque el orden en que salen no importa: C(49, 5) = 49! / (5! × 44!) cuenta las maneras de elegir 5 de los 49 números. El número de la suerte es uno de 13: C(13, 1) = 13! / (1! × 12!) = 13. Cada elección de números puede ir con cualquier número de la suerte, por lo que ambos recuentos se multiplican."]),
    "FRENCH": dict(
        title="1<sup>er</sup> prix : 5 numéros + numéro chance",
        lead="Une seule grille trouve tout (ncf = 1).",
        body=["Le 1<sup>er</sup> prix exige la grille entière : son dénombrement est donc celui de toutes les grilles possibles, le ncp. Les 5 numéros forment une combinaison, car l’ordre du tirage ne compte pas : C(49, 5) = 49! / (5! × 44!) compte les façons de choisir 5 numéros parmi 49. Le numéro chance est l’un des 13 : C(13, 1) = 13! / (1! × 12!) = 13. Chaque choix de numéros peut aller avec chaque numéro chance : les deux nombres se multiplient."]),
    "ITALIAN": dict(
        title="1º premio: 5 numeri + numero fortunato",
        lead="Una sola giocata indovina tutto (ncf = 1).",
        body=["Il 1º premio richiede la combinazione completa: il suo conteggio è quindi quello di tutte le giocate possibili, l’ncp. I 5 numeri formano una combinazione, perché l’ordine di estrazione non conta: C(49, 5) = 49! / (5! × 44!) conta i modi di scegliere 5 dei 49 numeri. Il numero fortunato è uno di 13: C(13, 1) = 13! / (1! × 12!) = 13. Ogni scelta di numeri può andare con ogni numero fortunato, quindi i due conteggi si moltiplicano."]),
}

PROSE["TOTOLOTO_2P"] = {
    "PORTUGUESE": dict(
        title="2.º prémio: 5 números",
        body=["Os cinco números têm de estar todos certos, o que só acontece de uma maneira: C(5, 5) = 1. O número da sorte, pelo contrário, tem de falhar — se estivesse certo, seria o 1.º prémio —, e restam 12 dos 13: C(12, 1) = 12! / (1! × 11!) = 12! / 11! = 12."]),
    "GERMAN": dict(
        title="2. Preis: 5 Zahlen",
        body=["Alle fünf Zahlen müssen stimmen, und das geht nur auf eine Weise: C(5, 5) = 1. Die Glückszahl dagegen muss falsch sein – eine richtige ergäbe den 1. Preis –, es bleiben also 12 der 13: C(12, 1) = 12! / (1! × 11!) = 12! / 11! = 12."]),
    "ENGLISH": dict(
        title="2nd prize: 5 numbers",
        body=["All five numbers must be right, and that can happen in only one way: C(5, 5) = 1. The lucky number, on the other hand, must be wrong – a right one would make it the 1st prize – which leaves 12 of the 13: C(12, 1) = 12! / (1! × 11!) = 12! / 11! = 12."]),
    "SPANISH": dict(
        title="2.º premio: 5 números",
        body=["Los cinco números deben ser todos correctos, y eso solo ocurre de una manera: C(5, 5) = 1. El número de la suerte, en cambio, tiene que fallar —si acertara, sería el 1.<sup>er</sup> premio—, de modo que quedan 12 de los 13: C(12, 1) = 12! / (1! × 11!) = 12! / 11! = 12."]),
    "FRENCH": dict(
        title="2<sup>e</sup> prix : 5 numéros",
        body=["Les cinq numéros doivent tous être bons, ce qui n’arrive que d’une seule façon : C(5, 5) = 1. Le numéro chance, lui, doit être faux – juste, il donnerait le 1<sup>er</sup> prix –, il en reste donc 12 sur 13 : C(12, 1) = 12! / (1! × 11!) = 12! / 11! = 12."]),
    "ITALIAN": dict(
        title="2º premio: 5 numeri",
        body=["I cinque numeri devono essere tutti esatti, e ciò avviene in un solo modo: C(5, 5) = 1. Il numero fortunato invece deve essere sbagliato – se fosse giusto si vincerebbe il 1º premio – e ne restano quindi 12 su 13: C(12, 1) = 12! / (1! × 11!) = 12! / 11! = 12."]),
}

PROSE["TOTOLOTO_3P"] = {
    "PORTUGUESE": dict(
        title="3.º prémio: 4 números",
        body=["Quatro dos cinco números sorteados estão na aposta: há C(5, 4) = 5 maneiras de dizer quais. O quinto número da aposta é um dos 44 que não saíram: C(44, 1) = 44! / (1! × 43!) = 44. O número da sorte não conta para este prémio; mas, como o ncp conta os 13 números da sorte, o ncf também os tem de contar: C(13, 1) = 13."]),
    "GERMAN": dict(
        title="3. Preis: 4 Zahlen",
        body=["Vier der fünf gezogenen Zahlen stehen im Tipp: Es gibt C(5, 4) = 5 Möglichkeiten, welche es sind. Die fünfte Zahl des Tipps ist eine der 44 nicht gezogenen: C(44, 1) = 44! / (1! × 43!) = 44. Die Glückszahl spielt für diesen Preis keine Rolle; da ncp aber alle 13 Glückszahlen mitzählt, muss ncf sie ebenfalls zählen: C(13, 1) = 13."]),
    "ENGLISH": dict(
        title="3rd prize: 4 numbers",
        body=["Four of the five numbers drawn are in the bet: there are C(5, 4) = 5 ways of saying which four. The fifth number of the bet is one of the 44 numbers not drawn: C(44, 1) = 44! / (1! × 43!) = 44. The lucky number does not matter for this prize, but since ncp counts all 13 lucky numbers, ncf must count them too: C(13, 1) = 13."]),
    "SPANISH": dict(
        title="3.<sup>er</sup> premio: 4 números",
        body=["Cuatro de los cinco números sorteados están en la apuesta: hay C(5, 4) = 5 maneras de decir cuáles. El quinto número de la apuesta es uno de los 44 que no han salido: C(44, 1) = 44! / (1! × 43!) = 44. El número de la suerte no cuenta para este premio; pero, como el ncp cuenta los 13 números de la suerte, el ncf también debe contarlos: C(13, 1) = 13."]),
    "FRENCH": dict(
        title="3<sup>e</sup> prix : 4 numéros",
        body=["Quatre des cinq numéros tirés figurent dans la grille : il y a C(5, 4) = 5 façons de dire lesquels. Le cinquième numéro de la grille est l’un des 44 numéros non tirés : C(44, 1) = 44! / (1! × 43!) = 44. Le numéro chance ne compte pas pour ce prix ; mais comme le ncp compte les 13 numéros chance, le ncf doit les compter aussi : C(13, 1) = 13."]),
    "ITALIAN": dict(
        title="3º premio: 4 numeri",
        body=["Quattro dei cinque numeri estratti sono nella giocata: ci sono C(5, 4) = 5 modi di dire quali. Il quinto numero della giocata è uno dei 44 non estratti: C(44, 1) = 44! / (1! × 43!) = 44. Il numero fortunato non conta per questo premio; ma poiché l’ncp conta tutti i 13 numeri fortunati, anche l’ncf deve contarli: C(13, 1) = 13."]),
}

PROSE["TOTOLOTO_4P"] = {
    "PORTUGUESE": dict(
        title="4.º prémio: 3 números",
        body=["Três números certos entre cinco: C(5, 3) = 5! / (3! × 2!); como 5! / 3! = 5 × 4 = 20, fica 20 / 2 = 10. Os outros dois números da aposta vêm dos 44 que não saíram: C(44, 2) = 44! / (2! × 42!) = (44 × 43) / 2 = {ff44_2} / 2 = {c44_2}. O número da sorte pode ser qualquer um dos 13: × 13."]),
    "GERMAN": dict(
        title="4. Preis: 3 Zahlen",
        body=["Drei richtige von fünf Zahlen: C(5, 3) = 5! / (3! × 2!); da 5! / 3! = 5 × 4 = 20 ist, bleibt 20 / 2 = 10. Die beiden übrigen Zahlen des Tipps stammen aus den 44 nicht gezogenen: C(44, 2) = 44! / (2! × 42!) = (44 × 43) / 2 = {ff44_2} / 2 = {c44_2}. Die Glückszahl kann jede der 13 sein: × 13."]),
    "ENGLISH": dict(
        title="4th prize: 3 numbers",
        body=["Three right numbers out of five: C(5, 3) = 5! / (3! × 2!); since 5! / 3! = 5 × 4 = 20, this is 20 / 2 = 10. The other two numbers of the bet come from the 44 not drawn: C(44, 2) = 44! / (2! × 42!) = (44 × 43) / 2 = {ff44_2} / 2 = {c44_2}. The lucky number can be any of the 13: × 13."]),
    "SPANISH": dict(
        title="4.º premio: 3 números",
        body=["Tres números acertados de cinco: C(5, 3) = 5! / (3! × 2!); como 5! / 3! = 5 × 4 = 20, queda 20 / 2 = 10. Los otros dos números de la apuesta proceden de los 44 que no han salido: C(44, 2) = 44! / (2! × 42!) = (44 × 43) / 2 = {ff44_2} / 2 = {c44_2}. El número de la suerte puede ser cualquiera de los 13: × 13."]),
    "FRENCH": dict(
        title="4<sup>e</sup> prix : 3 numéros",
        body=["Trois bons numéros sur cinq : C(5, 3) = 5! / (3! × 2!) ; comme 5! / 3! = 5 × 4 = 20, il reste 20 / 2 = 10. Les deux autres numéros de la grille viennent des 44 non tirés : C(44, 2) = 44! / (2! × 42!) = (44 × 43) / 2 = {ff44_2} / 2 = {c44_2}. Le numéro chance peut être n’importe lequel des 13 : × 13."]),
    "ITALIAN": dict(
        title="4º premio: 3 numeri",
        body=["Tre numeri esatti su cinque: C(5, 3) = 5! / (3! × 2!); poiché 5! / 3! = 5 × 4 = 20, resta 20 / 2 = 10. Gli altri due numeri della giocata provengono dai 44 non estratti: C(44, 2) = 44! / (2! × 42!) = (44 × 43) / 2 = {ff44_2} / 2 = {c44_2}. Il numero fortunato può essere uno qualsiasi dei 13: × 13."]),
}

PROSE["TOTOLOTO_5P"] = {
    "PORTUGUESE": dict(
        title="5.º prémio: 2 números",
        body=["Dois números certos entre cinco: C(5, 2) = 5! / (2! × 3!) = 10. Três números errados, escolhidos entre os 44 que não saíram: C(44, 3) = 44! / (3! × 41!) = (44 × 43 × 42) / 6 = {ff44_3} / 6 = {c44_3}. O número da sorte pode ser qualquer um dos 13: × 13."]),
    "GERMAN": dict(
        title="5. Preis: 2 Zahlen",
        body=["Zwei richtige von fünf Zahlen: C(5, 2) = 5! / (2! × 3!) = 10. Drei falsche Zahlen aus den 44 nicht gezogenen: C(44, 3) = 44! / (3! × 41!) = (44 × 43 × 42) / 6 = {ff44_3} / 6 = {c44_3}. Die Glückszahl kann jede der 13 sein: × 13."]),
    "ENGLISH": dict(
        title="5th prize: 2 numbers",
        body=["Two right numbers out of five: C(5, 2) = 5! / (2! × 3!) = 10. Three wrong numbers, taken from the 44 not drawn: C(44, 3) = 44! / (3! × 41!) = (44 × 43 × 42) / 6 = {ff44_3} / 6 = {c44_3}. The lucky number can be any of the 13: × 13."]),
    "SPANISH": dict(
        title="5.º premio: 2 números",
        body=["Dos números acertados de cinco: C(5, 2) = 5! / (2! × 3!) = 10. Tres números fallados, elegidos entre los 44 que no han salido: C(44, 3) = 44! / (3! × 41!) = (44 × 43 × 42) / 6 = {ff44_3} / 6 = {c44_3}. El número de la suerte puede ser cualquiera de los 13: × 13."]),
    "FRENCH": dict(
        title="5<sup>e</sup> prix : 2 numéros",
        body=["Deux bons numéros sur cinq : C(5, 2) = 5! / (2! × 3!) = 10. Trois numéros faux, pris parmi les 44 non tirés : C(44, 3) = 44! / (3! × 41!) = (44 × 43 × 42) / 6 = {ff44_3} / 6 = {c44_3}. Le numéro chance peut être n’importe lequel des 13 : × 13."]),
    "ITALIAN": dict(
        title="5º premio: 2 numeri",
        body=["Due numeri esatti su cinque: C(5, 2) = 5! / (2! × 3!) = 10. Tre numeri sbagliati, scelti tra i 44 non estratti: C(44, 3) = 44! / (3! × 41!) = (44 × 43 × 42) / 6 = {ff44_3} / 6 = {c44_3}. Il numero fortunato può essere uno qualsiasi dei 13: × 13."]),
}

PROSE["TOTOLOTO_6P"] = {
    "PORTUGUESE": dict(
        title="6.º prémio: número da sorte",
        body=["Para este prémio conta apenas o número da sorte. Os casos possíveis são os 13 números da sorte e o favorável é um só, o sorteado: C(13, 1) = 13! / (1! × 12!) = 13! / 12! = 13. Os cinco números não entram nesta conta. As tabelas publicadas dão para este prémio um valor um pouco maior (cerca de 1 em 14), porque contam só as apostas cujo melhor prémio é este — o número da sorte certo e, no máximo, um dos cinco números —, enquanto aqui conta todo o acerto no número da sorte."]),
    "GERMAN": dict(
        title="6. Preis: Glückszahl",
        body=["Für diesen Preis zählt nur die Glückszahl. Die möglichen Fälle sind die 13 Glückszahlen, günstig ist allein die gezogene: C(13, 1) = 13! / (1! × 12!) = 13! / 12! = 13. Die fünf Zahlen gehen in diese Rechnung nicht ein. Veröffentlichte Tabellen nennen für diesen Preis einen etwas höheren Wert (etwa 1 zu 14), weil sie nur die Tipps zählen, deren bester Preis dieser ist – die Glückszahl richtig und höchstens eine der fünf Zahlen –, während hier jeder Treffer der Glückszahl zählt."]),
    "ENGLISH": dict(
        title="6th prize: lucky number",
        body=["For this prize only the lucky number counts. The possible cases are the 13 lucky numbers and the favourable one is the number drawn: C(13, 1) = 13! / (1! × 12!) = 13! / 12! = 13. The five numbers play no part in this count. Published tables give a slightly higher figure for this prize (about 1 in 14), because they count only the bets whose best prize is this one – the lucky number right and at most one of the five numbers – while here every right lucky number counts."]),
    "SPANISH": dict(
        title="6.º premio: número de la suerte",
        body=["Para este premio solo cuenta el número de la suerte. Los casos posibles son los 13 números de la suerte y el favorable es el sorteado: C(13, 1) = 13! / (1! × 12!) = 13! / 12! = 13. Los cinco números no intervienen en esta cuenta. Las tablas publicadas dan para este premio una cifra algo mayor (cerca de 1 entre 14), porque solo cuentan las apuestas cuyo mejor premio es este —el número de la suerte acertado y, como mucho, uno de los cinco números—, mientras que aquí cuenta todo acierto del número de la suerte."]),
    "FRENCH": dict(
        title="6<sup>e</sup> prix : numéro chance",
        body=["Pour ce prix, seul le numéro chance compte. Les cas possibles sont les 13 numéros chance et le cas favorable est le numéro tiré : C(13, 1) = 13! / (1! × 12!) = 13! / 12! = 13. Les cinq numéros n’interviennent pas dans ce calcul. Les tableaux publiés donnent pour ce prix un chiffre un peu plus élevé (environ 1 sur 14), car ils ne comptent que les grilles dont le meilleur prix est celui-ci – numéro chance juste et au plus un des cinq numéros –, alors qu’ici tout numéro chance juste compte."]),
    "ITALIAN": dict(
        title="6º premio: numero fortunato",
        body=["Per questo premio conta solo il numero fortunato. I casi possibili sono i 13 numeri fortunati e quello favorevole è il numero estratto: C(13, 1) = 13! / (1! × 12!) = 13! / 12! = 13. I cinque numeri non entrano in questo calcolo. Le tabelle pubblicate danno per questo premio un valore un po’ più alto (circa 1 su 14), perché contano solo le giocate il cui premio migliore è questo – numero fortunato esatto e al massimo uno dei cinque numeri –, mentre qui conta ogni numero fortunato indovinato."]),
}

PROSE["TOTOBOLA_1P"] = {
    "PORTUGUESE": dict(
        title="1.º prémio: 13 resultados + Super 14",
        lead="Só a coluna com os 14 resultados certos ganha (ncf = 1).",
        body=["Cada jogo tem 3 sinais possíveis («1», «X», «2») e a escolha num jogo não depende da dos outros; o número de colunas é 3 × 3 × … × 3, com 14 factores, isto é, 3<sup>14</sup>: um arranjo com repetição de 3 sinais em 14 lugares."]),
    "GERMAN": dict(
        title="1. Preis: 13 Ergebnisse + Super 14",
        lead="Nur die Tippreihe mit allen 14 richtigen Ergebnissen gewinnt (ncf = 1).",
        body=["Jedes Spiel hat 3 mögliche Zeichen („1“, „X“, „2“), und das Zeichen für ein Spiel hängt nicht von den anderen ab; die Zahl der Tippreihen ist daher 3 × 3 × … × 3 mit 14 Faktoren, also 3<sup>14</sup>: eine Variation mit Wiederholung von 3 Zeichen auf 14 Plätze."]),
    "ENGLISH": dict(
        title="1st prize: 13 results + Super 14",
        lead="Only the column with all 14 results right wins (ncf = 1).",
        body=["Each match has 3 possible signs (“1”, “X”, “2”), and the sign chosen for one match does not depend on the others, so the number of columns is 3 × 3 × … × 3 with 14 factors, that is 3<sup>14</sup>: an arrangement with repetition of 3 signs in 14 places."]),
    "SPANISH": dict(
        title="1.<sup>er</sup> premio: 13 resultados + Super 14",
        lead="Solo gana la columna con los 14 resultados acertados (ncf = 1).",
        body=["Cada partido tiene 3 signos posibles («1», «X», «2») y el signo de un partido no depende de los demás; el número de columnas es 3 × 3 × … × 3, con 14 factores, es decir, 3<sup>14</sup>: una variación con repetición de 3 signos en 14 posiciones."]),
    "FRENCH": dict(
        title="1<sup>er</sup> prix : 13 résultats + Super 14",
        lead="Seule la colonne avec les 14 résultats justes gagne (ncf = 1).",
        body=["Chaque match a 3 signes possibles (« 1 », « X », « 2 ») et le signe d’un match ne dépend pas des autres ; le nombre de colonnes est donc 3 × 3 × … × 3, avec 14 facteurs, soit 3<sup>14</sup> : un arrangement avec répétition de 3 signes sur 14 places."]),
    "ITALIAN": dict(
        title="1º premio: 13 risultati + Super 14",
        lead="Vince solo la colonna con tutti i 14 risultati esatti (ncf = 1).",
        body=["Ogni partita ha 3 segni possibili («1», «X», «2») e il segno di una partita non dipende dalle altre; il numero di colonne è quindi 3 × 3 × … × 3, con 14 fattori, cioè 3<sup>14</sup>: una disposizione con ripetizione di 3 segni su 14 posti."]),
}

PROSE["TOTOBOLA_2P"] = {
    "PORTUGUESE": dict(
        title="2.º prémio: 13 resultados",
        body=["Exactamente um dos 14 resultados está errado. Qual: C(14, 13) = 14! / (13! × 1!) = 14 maneiras. Os 13 jogos certos têm um só sinal cada (1<sup>13</sup> = 1) e o jogo errado tem 2 sinais errados possíveis (2<sup>1</sup> = 2)."]),
    "GERMAN": dict(
        title="2. Preis: 13 Ergebnisse",
        body=["Genau eines der 14 Ergebnisse ist falsch. Welches: C(14, 13) = 14! / (13! × 1!) = 14 Möglichkeiten. Die 13 richtigen Spiele haben je nur ein Zeichen (1<sup>13</sup> = 1), das falsch getippte Spiel hat 2 mögliche falsche Zeichen (2<sup>1</sup> = 2)."]),
    "ENGLISH": dict(
        title="2nd prize: 13 results",
        body=["Exactly one of the 14 results is wrong. Which one: C(14, 13) = 14! / (13! × 1!) = 14 ways. The 13 right matches have one sign each (1<sup>13</sup> = 1), and the wrong match has 2 possible wrong signs (2<sup>1</sup> = 2)."]),
    "SPANISH": dict(
        title="2.º premio: 13 resultados",
        body=["Exactamente uno de los 14 resultados es erróneo. Cuál: C(14, 13) = 14! / (13! × 1!) = 14 maneras. Los 13 partidos acertados tienen un solo signo cada uno (1<sup>13</sup> = 1) y el partido fallado tiene 2 signos erróneos posibles (2<sup>1</sup> = 2)."]),
    "FRENCH": dict(
        title="2<sup>e</sup> prix : 13 résultats",
        body=["Exactement un des 14 résultats est faux. Lequel : C(14, 13) = 14! / (13! × 1!) = 14 façons. Les 13 matchs justes n’ont qu’un signe chacun (1<sup>13</sup> = 1) et le match faux a 2 signes faux possibles (2<sup>1</sup> = 2)."]),
    "ITALIAN": dict(
        title="2º premio: 13 risultati",
        body=["Esattamente uno dei 14 risultati è sbagliato. Quale: C(14, 13) = 14! / (13! × 1!) = 14 modi. Le 13 partite esatte hanno un solo segno ciascuna (1<sup>13</sup> = 1) e la partita sbagliata ha 2 segni sbagliati possibili (2<sup>1</sup> = 2)."]),
}

PROSE["TOTOBOLA_3P"] = {
    "PORTUGUESE": dict(
        title="3.º prémio: 12 resultados",
        body=["Dois dos 14 resultados estão errados. Há C(14, 12) = 14! / (12! × 2!) = (14 × 13) / 2 = {ff14_2} / 2 = 91 maneiras de escolher esses dois jogos, e cada um deles tem 2 sinais errados possíveis: 2<sup>2</sup> = 4. Os 12 jogos certos contam 1<sup>12</sup> = 1."]),
    "GERMAN": dict(
        title="3. Preis: 12 Ergebnisse",
        body=["Zwei der 14 Ergebnisse sind falsch. Es gibt C(14, 12) = 14! / (12! × 2!) = (14 × 13) / 2 = {ff14_2} / 2 = 91 Möglichkeiten, diese beiden Spiele zu wählen, und jedes hat 2 mögliche falsche Zeichen: 2<sup>2</sup> = 4. Die 12 richtigen Spiele zählen 1<sup>12</sup> = 1."]),
    "ENGLISH": dict(
        title="3rd prize: 12 results",
        body=["Two of the 14 results are wrong. There are C(14, 12) = 14! / (12! × 2!) = (14 × 13) / 2 = {ff14_2} / 2 = 91 ways of choosing these two matches, and each has 2 possible wrong signs: 2<sup>2</sup> = 4. The 12 right matches count 1<sup>12</sup> = 1."]),
    "SPANISH": dict(
        title="3.<sup>er</sup> premio: 12 resultados",
        body=["Dos de los 14 resultados son erróneos. Hay C(14, 12) = 14! / (12! × 2!) = (14 × 13) / 2 = {ff14_2} / 2 = 91 maneras de elegir esos dos partidos, y cada uno tiene 2 signos erróneos posibles: 2<sup>2</sup> = 4. Los 12 partidos acertados cuentan 1<sup>12</sup> = 1."]),
    "FRENCH": dict(
        title="3<sup>e</sup> prix : 12 résultats",
        body=["Deux des 14 résultats sont faux. Il y a C(14, 12) = 14! / (12! × 2!) = (14 × 13) / 2 = {ff14_2} / 2 = 91 façons de choisir ces deux matchs, et chacun a 2 signes faux possibles : 2<sup>2</sup> = 4. Les 12 matchs justes comptent pour 1<sup>12</sup> = 1."]),
    "ITALIAN": dict(
        title="3º premio: 12 risultati",
        body=["Due dei 14 risultati sono sbagliati. Ci sono C(14, 12) = 14! / (12! × 2!) = (14 × 13) / 2 = {ff14_2} / 2 = 91 modi di scegliere queste due partite, e ciascuna ha 2 segni sbagliati possibili: 2<sup>2</sup> = 4. Le 12 partite esatte contano 1<sup>12</sup> = 1."]),
}

PROSE["TOTOBOLA_4P"] = {
    "PORTUGUESE": dict(
        title="4.º prémio: 11 resultados",
        body=["Três dos 14 resultados estão errados. Há C(14, 11) = 14! / (11! × 3!) = (14 × 13 × 12) / 6 = {ff14_3} / 6 = 364 maneiras de escolher esses três jogos, e cada um tem 2 sinais errados possíveis: 2<sup>3</sup> = 8. Os 11 jogos certos contam 1<sup>11</sup> = 1."]),
    "GERMAN": dict(
        title="4. Preis: 11 Ergebnisse",
        body=["Drei der 14 Ergebnisse sind falsch. Es gibt C(14, 11) = 14! / (11! × 3!) = (14 × 13 × 12) / 6 = {ff14_3} / 6 = 364 Möglichkeiten, diese drei Spiele zu wählen, und jedes hat 2 mögliche falsche Zeichen: 2<sup>3</sup> = 8. Die 11 richtigen Spiele zählen 1<sup>11</sup> = 1."]),
    "ENGLISH": dict(
        title="4th prize: 11 results",
        body=["Three of the 14 results are wrong. There are C(14, 11) = 14! / (11! × 3!) = (14 × 13 × 12) / 6 = {ff14_3} / 6 = 364 ways of choosing these three matches, and each has 2 possible wrong signs: 2<sup>3</sup> = 8. The 11 right matches count 1<sup>11</sup> = 1."]),
    "SPANISH": dict(
        title="4.º premio: 11 resultados",
        body=["Tres de los 14 resultados son erróneos. Hay C(14, 11) = 14! / (11! × 3!) = (14 × 13 × 12) / 6 = {ff14_3} / 6 = 364 maneras de elegir esos tres partidos, y cada uno tiene 2 signos erróneos posibles: 2<sup>3</sup> = 8. Los 11 partidos acertados cuentan 1<sup>11</sup> = 1."]),
    "FRENCH": dict(
        title="4<sup>e</sup> prix : 11 résultats",
        body=["Trois des 14 résultats sont faux. Il y a C(14, 11) = 14! / (11! × 3!) = (14 × 13 × 12) / 6 = {ff14_3} / 6 = 364 façons de choisir ces trois matchs, et chacun a 2 signes faux possibles : 2<sup>3</sup> = 8. Les 11 matchs justes comptent pour 1<sup>11</sup> = 1."]),
    "ITALIAN": dict(
        title="4º premio: 11 risultati",
        body=["Tre dei 14 risultati sono sbagliati. Ci sono C(14, 11) = 14! / (11! × 3!) = (14 × 13 × 12) / 6 = {ff14_3} / 6 = 364 modi di scegliere queste tre partite, e ciascuna ha 2 segni sbagliati possibili: 2<sup>3</sup> = 8. Le 11 partite esatte contano 1<sup>11</sup> = 1."]),
}


# ---------------------------------------------------------------- game descriptions
#
# Written per language; {names} are the numbers of V, {url} the reference page.

DESCRIPTIONS = {}

DESCRIPTIONS["TOTOLOTO"] = {
    "PORTUGUESE": dict(title="Totoloto", body=[
        "O Totoloto é a lotaria de números da Santa Casa da Misericórdia de Lisboa, jogada em Portugal desde 1985. Durante muitos anos cada aposta era uma escolha de 6 números entre 49, o que dava C(49, 6) = {c49_6} apostas possíveis. Em 2011 o jogo ganhou a forma actual: uma aposta simples é uma escolha de <b>5 números entre 49</b> e de um <b>número da sorte entre 13</b>.",
        "Em cada sorteio saem 5 números e um número da sorte. Há seis prémios: 5 números e o número da sorte (1.º prémio), 5 números (2.º), 4 números (3.º), 3 números (4.º), 2 números (5.º) e só o número da sorte (6.º prémio, que devolve o valor da aposta).",
        "O <b>ncp</b> é o número de casos possíveis, isto é, de apostas simples diferentes: ncp = C(49, 5) × C(13, 1) = {c49_5} × 13 = <b>{ncp_loto}</b>. O <b>ncf</b> é o número de casos favoráveis, as apostas que ganham um dado prémio. {odds_meaning} A imagem acima mostra a fórmula geral C(n, r) × C(p, q) = n! / (r! (n − r)!) × p! / (q! (p − q)!).",
        "<b>Como usar:</b> cada separador, de «5 N + NS» a «Nº da sorte», calcula um prémio. Carregue nos botões de cima para baixo: cada botão fica activo logo que os resultados de que precisa estão calculados, e cada passo mostra o seu resultado exacto com todos os algarismos. O último botão, «1 em», dá a probabilidade e guarda-a, com a percentagem, na tabela abaixo; «Eliminar» apaga os valores guardados e «Imprimir» mostra a tabela como relatório, para imprimir ou exportar. A calculadora no topo da página permite verificar qualquer passo: o factorial de um número até 100 («Calcular !») e, com o Valor A e o Valor B, o produto «A *\u00a0 B», o quociente inteiro «A / B» e o quociente decimal «A div B».",
        "Mais sobre o jogo: <a href=\"{url}\">{url}</a>"]),
    "GERMAN": dict(title="Totoloto", body=[
        "Das Totoloto ist das Zahlenlotto der Santa Casa da Misericórdia de Lisboa und wird in Portugal seit 1985 gespielt. Viele Jahre lang bestand ein Tipp aus 6 von 49 Zahlen, was C(49, 6) = {c49_6} mögliche Tipps ergab. 2011 erhielt das Spiel seine heutige Form: Ein einfacher Tipp besteht aus <b>5 von 49 Zahlen</b> und einer <b>Glückszahl aus 13</b>.",
        "Bei jeder Ziehung werden 5 Zahlen und eine Glückszahl gezogen. Es gibt sechs Preise: 5 Zahlen und Glückszahl (1. Preis), 5 Zahlen (2.), 4 Zahlen (3.), 3 Zahlen (4.), 2 Zahlen (5.) und nur die Glückszahl (6. Preis, der den Einsatz erstattet).",
        "<b>ncp</b> ist die Anzahl der möglichen Fälle, also der verschiedenen einfachen Tipps: ncp = C(49, 5) × C(13, 1) = {c49_5} × 13 = <b>{ncp_loto}</b>. <b>ncf</b> ist die Anzahl der günstigen Fälle, der Tipps, die einen bestimmten Preis gewinnen. {odds_meaning} Das Bild oben zeigt die allgemeine Formel C(n, r) × C(p, q) = n! / (r! (n − r)!) × p! / (q! (p − q)!).",
        "<b>So benutzen Sie die Seite:</b> Jede Registerkarte, von „5Z + Glückszahl“ bis „Glückszahl“, berechnet einen Preis. Drücken Sie die Schaltflächen von oben nach unten: Jede wird aktiv, sobald die Ergebnisse vorliegen, die sie braucht, und jeder Schritt zeigt sein exaktes Ergebnis mit allen Ziffern. Die letzte Schaltfläche, „1 in“, liefert die Gewinnchance und speichert sie zusammen mit dem Prozentsatz in der Tabelle unten; „Eliminieren“ löscht die gespeicherten Werte, „Ausdrucken“ zeigt die Tabelle als Bericht zum Drucken oder Exportieren. Mit dem Rechner oben auf der Seite lässt sich jeder Schritt nachprüfen: die Fakultät einer Zahl bis 100 („Berechnung !“) und mit Wert A und Wert B das Produkt „A *\u00a0 B“, der ganzzahlige Quotient „A / B“ und der Dezimalquotient „A div B“.",
        "Mehr über das Spiel (auf Portugiesisch): <a href=\"{url}\">{url}</a>"]),
    "ENGLISH": dict(title="Totoloto", body=[
        "Totoloto is the number lottery of the Santa Casa da Misericórdia de Lisboa, played in Portugal since 1985. For many years a bet was a choice of 6 numbers out of 49, which gave C(49, 6) = {c49_6} possible bets. In 2011 the game took its present form: a simple bet is a choice of <b>5 numbers out of 49</b> and one <b>lucky number out of 13</b>.",
        "Each draw produces 5 numbers and one lucky number. There are six prizes: 5 numbers and the lucky number (1st prize), 5 numbers (2nd), 4 numbers (3rd), 3 numbers (4th), 2 numbers (5th) and the lucky number alone (6th prize, which refunds the stake).",
        "<b>ncp</b> is the number of possible cases, that is, of different simple bets: ncp = C(49, 5) × C(13, 1) = {c49_5} × 13 = <b>{ncp_loto}</b>. <b>ncf</b> is the number of favourable cases, the bets that win a given prize. {odds_meaning} The picture above shows the general formula C(n, r) × C(p, q) = n! / (r! (n − r)!) × p! / (q! (p − q)!).",
        "<b>Using this page:</b> each tab, from “5N + Lucky nr” to “Lucky nr”, works out one prize. Press its buttons from top to bottom: a button becomes available as soon as the results it needs are there, and each step shows its exact result with every digit. The last button, “1 in”, gives the odds and stores them, with the percentage, in the table below; “Delete” clears the stored values and “Print” shows the table as a report that you can print or export. The calculator at the top of the page lets you check any step: the factorial of a number up to 100 (“Calculate !”) and, with Value A and Value B, the product “A *\u00a0 B”, the whole-number quotient “A / B” and the decimal quotient “A div B”.",
        "More about the game (in Portuguese): <a href=\"{url}\">{url}</a>"]),
    "SPANISH": dict(title="Totoloto", body=[
        "El Totoloto es la lotería de números de la Santa Casa da Misericórdia de Lisboa, que se juega en Portugal desde 1985. Durante muchos años una apuesta consistía en elegir 6 números de 49, lo que daba C(49, 6) = {c49_6} apuestas posibles. En 2011 el juego adoptó su forma actual: una apuesta simple consiste en elegir <b>5 números de 49</b> y un <b>número de la suerte de 13</b>.",
        "En cada sorteo salen 5 números y un número de la suerte. Hay seis premios: 5 números y el número de la suerte (1.<sup>er</sup> premio), 5 números (2.º), 4 números (3.º), 3 números (4.º), 2 números (5.º) y solo el número de la suerte (6.º premio, que devuelve el importe de la apuesta).",
        "El <b>ncp</b> es el número de casos posibles, es decir, de apuestas simples distintas: ncp = C(49, 5) × C(13, 1) = {c49_5} × 13 = <b>{ncp_loto}</b>. El <b>ncf</b> es el número de casos favorables, las apuestas que ganan un premio dado. {odds_meaning} La imagen de arriba muestra la fórmula general C(n, r) × C(p, q) = n! / (r! (n − r)!) × p! / (q! (p − q)!).",
        "<b>Cómo usar esta página:</b> cada pestaña, de «5N + Nº de la suerte» a «Nº de la suerte», calcula un premio. Pulse sus botones de arriba abajo: cada botón se activa en cuanto están los resultados que necesita, y cada paso muestra su resultado exacto con todas sus cifras. El último botón, «1 en», da la probabilidad y la guarda, junto con el porcentaje, en la tabla de abajo; «Eliminar» borra los valores guardados e «Imprimir» muestra la tabla como informe para imprimirla o exportarla. La calculadora de la parte superior permite comprobar cualquier paso: el factorial de un número hasta 100 («Calcular !») y, con el Valor A y el Valor B, el producto «A *\u00a0 B», el cociente entero «A / B» y el cociente decimal «A div B».",
        "Más sobre el juego (en portugués): <a href=\"{url}\">{url}</a>"]),
    "FRENCH": dict(title="Totoloto", body=[
        "Le Totoloto est le loto de la Santa Casa da Misericórdia de Lisboa, joué au Portugal depuis 1985. Pendant de longues années, une grille consistait à choisir 6 numéros parmi 49, soit C(49, 6) = {c49_6} grilles possibles. En 2011, le jeu a pris sa forme actuelle : une grille simple consiste à choisir <b>5 numéros parmi 49</b> et un <b>numéro chance parmi 13</b>.",
        "À chaque tirage sortent 5 numéros et un numéro chance. Il y a six prix : 5 numéros et le numéro chance (1<sup>er</sup> prix), 5 numéros (2<sup>e</sup>), 4 numéros (3<sup>e</sup>), 3 numéros (4<sup>e</sup>), 2 numéros (5<sup>e</sup>) et le numéro chance seul (6<sup>e</sup> prix, qui rembourse la mise).",
        "Le <b>ncp</b> est le nombre de cas possibles, c’est-à-dire de grilles simples différentes : ncp = C(49, 5) × C(13, 1) = {c49_5} × 13 = <b>{ncp_loto}</b>. Le <b>ncf</b> est le nombre de cas favorables, les grilles qui gagnent un prix donné. {odds_meaning} L’image ci-dessus montre la formule générale C(n, r) × C(p, q) = n! / (r! (n − r)!) × p! / (q! (p − q)!).",
        "<b>Mode d’emploi :</b> chaque onglet, de « 5N + Nº chanceux » à « Nº chanceux », calcule un prix. Appuyez sur ses boutons de haut en bas : un bouton devient actif dès que les résultats dont il a besoin sont là, et chaque étape affiche son résultat exact avec tous ses chiffres. Le dernier bouton, « 1 à », donne la probabilité et l’enregistre, avec le pourcentage, dans le tableau ci-dessous ; « Éliminer » efface les valeurs enregistrées et « Imprimer » présente le tableau sous forme de rapport à imprimer ou à exporter. La calculatrice en haut de la page permet de vérifier chaque étape : la factorielle d’un nombre jusqu’à 100 (« Calculer ! ») et, avec la Valeur A et la Valeur B, le produit « A *\u00a0 B », le quotient entier « A / B » et le quotient décimal « A div B ».",
        "Pour en savoir plus sur le jeu (en portugais) : <a href=\"{url}\">{url}</a>"]),
    "ITALIAN": dict(title="Totoloto", body=[
        "Il Totoloto è il lotto a numeri della Santa Casa da Misericórdia de Lisboa, che si gioca in Portogallo dal 1985. Per molti anni una giocata era la scelta di 6 numeri su 49, per C(49, 6) = {c49_6} giocate possibili. Nel 2011 il gioco ha assunto la forma attuale: una giocata semplice è la scelta di <b>5 numeri su 49</b> e di un <b>numero fortunato su 13</b>.",
        "A ogni estrazione escono 5 numeri e un numero fortunato. I premi sono sei: 5 numeri e il numero fortunato (1º premio), 5 numeri (2º), 4 numeri (3º), 3 numeri (4º), 2 numeri (5º) e il solo numero fortunato (6º premio, che rimborsa la giocata).",
        "L’<b>ncp</b> è il numero dei casi possibili, cioè delle diverse giocate semplici: ncp = C(49, 5) × C(13, 1) = {c49_5} × 13 = <b>{ncp_loto}</b>. L’<b>ncf</b> è il numero dei casi favorevoli, le giocate che vincono un dato premio. {odds_meaning} L’immagine in alto mostra la formula generale C(n, r) × C(p, q) = n! / (r! (n − r)!) × p! / (q! (p − q)!).",
        "<b>Come usare questa pagina:</b> ogni scheda, da «5N + Nº fortunato» a «Nº fortunato», calcola un premio. Premere i pulsanti dall’alto in basso: ogni pulsante si attiva appena ci sono i risultati che gli servono, e ogni passo mostra il suo risultato esatto con tutte le cifre. L’ultimo pulsante, «1 a», dà la probabilità e la registra, con la percentuale, nella tabella sottostante; «Eliminare» cancella i valori registrati e «Stampare» mostra la tabella come resoconto da stampare o esportare. La calcolatrice in cima alla pagina permette di verificare ogni passo: il fattoriale di un numero fino a 100 («Calcolare !») e, con il Valore A e il Valore B, il prodotto «A *\u00a0 B», il quoziente intero «A / B» e il quoziente decimale «A div B».",
        "Per saperne di più sul gioco (in portoghese): <a href=\"{url}\">{url}</a>"]),
}

DESCRIPTIONS["TOTOBOLA"] = {
    "PORTUGUESE": dict(title="Totobola", body=[
        "O Totobola, o concurso de prognósticos de futebol da Santa Casa da Misericórdia de Lisboa, teve o seu primeiro concurso a 24 de Setembro de 1961 e foi o primeiro jogo de apostas desportivas mútuas em Portugal. Cada aposta prevê os resultados de 13 jogos de futebol; em 1998 juntou-se um 14.º jogo, que desde 2004 se chama «Super 14».",
        "Para cada jogo marca-se «1» (vitória da equipa da casa), «X» (empate) ou «2» (vitória da equipa visitante). Uma aposta simples é uma coluna com um sinal para cada um dos 14 jogos. Há quatro prémios: os 13 resultados e o Super 14 certos (1.º prémio, separador «13 R + S 14»), 13 resultados (2.º, «13 R»), 12 resultados (3.º, «12 R») e 11 resultados (4.º, «11 R»). Desde Agosto de 2017 o Super 14 prevê-se com «1», «X» ou «2», como os outros 13 jogos (antes prognosticava-se o número de golos de cada equipa); é esta a regra actual, e é ela que os cálculos desta página seguem.",
        "Como cada um dos 14 jogos tem 3 resultados possíveis, as colunas são arranjos com repetição: o <b>ncp</b>, número de casos possíveis, é 3<sup>14</sup> = <b>{ncp_bola}</b> (a imagem acima mostra a forma geral n<sup>p</sup>). O <b>ncf</b>, número de casos favoráveis de um prémio com k resultados errados, é C(14, 14 − k) × 1<sup>14 − k</sup> × 2<sup>k</sup>: a escolha dos jogos certos vezes os 2 sinais errados de cada jogo falhado. {odds_meaning}",
        "<b>Como usar:</b> cada separador calcula um prémio; carregue nos botões de cima para baixo — cada botão fica activo quando os resultados de que precisa estão calculados — e o último, «1 em», guarda a probabilidade e a percentagem na tabela abaixo («Eliminar» apaga-as, «Imprimir» faz um relatório da tabela). Nesta página os resultados dos passos também podem ser editados: um número escrito num passo é usado pelos passos seguintes, o que permite experimentar valores próprios; carregar de novo no passo repõe o seu resultado. No topo, a calculadora de potências eleva um número a um expoente, ambos até 100 («Calcular ^»), e o Valor A e o Valor B dão o produto «A *\u00a0 B», o quociente inteiro «A / B» e o quociente decimal «A div B»."]),
    "GERMAN": dict(title="Totobola", body=[
        "Totobola, die Fußballwette der Santa Casa da Misericórdia de Lisboa, wurde am 24. September 1961 zum ersten Mal gespielt und war Portugals erste Sportwette auf Gegenseitigkeit. Ein Tipp sagt die Ergebnisse von 13 Fußballspielen voraus; 1998 kam ein 14. Spiel hinzu, das seit 2004 „Super 14“ heißt.",
        "Für jedes Spiel kreuzt man „1“ (Heimsieg), „X“ (Unentschieden) oder „2“ (Auswärtssieg) an. Ein einfacher Tipp ist eine Tippreihe mit einem Zeichen für jedes der 14 Spiele. Es gibt vier Preise: alle 13 Ergebnisse und das Super 14 richtig (1. Preis, Registerkarte „13 E + S 14“), 13 Ergebnisse (2., „13 E“), 12 Ergebnisse (3., „12 E“) und 11 Ergebnisse (4., „11 E“). Seit August 2017 wird das Super 14 wie die anderen 13 Spiele mit „1“, „X“ oder „2“ getippt (früher tippte man die Zahl der Tore jeder Mannschaft); das ist die heutige Regel, und ihr folgen die Rechnungen auf dieser Seite.",
        "Da jedes der 14 Spiele 3 mögliche Ausgänge hat, sind die Tippreihen Variationen mit Wiederholung: <b>ncp</b>, die Anzahl der möglichen Fälle, ist 3<sup>14</sup> = <b>{ncp_bola}</b> (das Bild oben zeigt die allgemeine Form n<sup>p</sup>). <b>ncf</b>, die Anzahl der günstigen Fälle eines Preises mit k falschen Ergebnissen, ist C(14, 14 − k) × 1<sup>14 − k</sup> × 2<sup>k</sup>: die Wahl der richtigen Spiele mal die 2 falschen Zeichen jedes falsch getippten Spiels. {odds_meaning}",
        "<b>So benutzen Sie die Seite:</b> Jede Registerkarte berechnet einen Preis. Drücken Sie die Schaltflächen von oben nach unten – jede wird aktiv, sobald die Ergebnisse vorliegen, die sie braucht –; die letzte, „1 in“, speichert Gewinnchance und Prozentsatz in der Tabelle unten („Eliminieren“ löscht sie, „Ausdrucken“ erstellt einen Bericht der Tabelle). Auf dieser Seite lassen sich die Ergebnisse der Schritte auch bearbeiten: Eine in einen Schritt eingetippte Zahl verwenden die folgenden Schritte, so können Sie eigene Werte ausprobieren; ein erneuter Druck auf den Schritt stellt sein Ergebnis wieder her. Oben potenziert der Potenzrechner eine Zahl mit einem Exponenten, beide bis 100 („Berechnung ^“), und Wert A und Wert B ergeben das Produkt „A *\u00a0 B“, den ganzzahligen Quotienten „A / B“ und den Dezimalquotienten „A div B“."]),
    "ENGLISH": dict(title="Totobola", body=[
        "Totobola, the football pools of the Santa Casa da Misericórdia de Lisboa, was first played on 24 September 1961 and was Portugal’s first mutual betting game on sport. A bet predicts the results of 13 football matches; in 1998 a 14th match was added, which since 2004 has been called the “Super 14”.",
        "For each match you mark “1” (home win), “X” (draw) or “2” (away win). A simple bet is one column with one sign for each of the 14 matches. There are four prizes: all 13 results and the Super 14 right (1st prize, tab “13 R + S 14”), 13 results (2nd, “13 R”), 12 results (3rd, “12 R”) and 11 results (4th, “11 R”). Since August 2017 the Super 14 is forecast “1”, “X” or “2” like the other 13 matches (before that, the number of goals of each team was forecast); that is the current rule, and the calculations on this page follow it.",
        "As each of the 14 matches has 3 possible outcomes, the columns are arrangements with repetition: <b>ncp</b>, the number of possible cases, is 3<sup>14</sup> = <b>{ncp_bola}</b> (the picture above shows the general form n<sup>p</sup>). <b>ncf</b>, the number of favourable cases of a prize with k wrong results, is C(14, 14 − k) × 1<sup>14 − k</sup> × 2<sup>k</sup>: the choice of the right matches times the 2 wrong signs of each missed match. {odds_meaning}",
        "<b>Using this page:</b> each tab works out one prize. Press its buttons from top to bottom – a button becomes available once the results it needs are there – and the last one, “1 in”, stores the odds and the percentage in the table below (“Delete” clears them, “Print” makes a report of the table). On this page the step results can also be edited: a number typed into a step is used by the later steps, so you can try values of your own; pressing the step again puts its own result back. At the top, the power calculator raises a number to an exponent, both up to 100 (“Calculate ^”), and Value A and Value B give the product “A *\u00a0 B”, the whole-number quotient “A / B” and the decimal quotient “A div B”."]),
    "SPANISH": dict(title="Totobola", body=[
        "El Totobola, las quinielas de fútbol de la Santa Casa da Misericórdia de Lisboa, se jugó por primera vez el 24 de septiembre de 1961 y fue el primer juego de apuestas deportivas mutuas de Portugal. Cada apuesta pronostica los resultados de 13 partidos de fútbol; en 1998 se añadió un 14.º partido, que desde 2004 se llama «Super 14».",
        "En cada partido se marca «1» (victoria local), «X» (empate) o «2» (victoria visitante). Una apuesta simple es una columna con un signo para cada uno de los 14 partidos. Hay cuatro premios: los 13 resultados y el Super 14 acertados (1.<sup>er</sup> premio, pestaña «13 R + S 14»), 13 resultados (2.º, «13 R»), 12 resultados (3.º, «12 R») y 11 resultados (4.º, «11 R»). Desde agosto de 2017 el Super 14 se pronostica con «1», «X» o «2», como los otros 13 partidos (antes se pronosticaba el número de goles de cada equipo); esa es la regla actual, y es la que siguen los cálculos de esta página.",
        "Como cada uno de los 14 partidos tiene 3 resultados posibles, las columnas son variaciones con repetición: el <b>ncp</b>, número de casos posibles, es 3<sup>14</sup> = <b>{ncp_bola}</b> (la imagen de arriba muestra la forma general n<sup>p</sup>). El <b>ncf</b>, número de casos favorables de un premio con k resultados fallados, es C(14, 14 − k) × 1<sup>14 − k</sup> × 2<sup>k</sup>: la elección de los partidos acertados por los 2 signos erróneos de cada partido fallado. {odds_meaning}",
        "<b>Cómo usar esta página:</b> cada pestaña calcula un premio. Pulse los botones de arriba abajo —cada botón se activa cuando están los resultados que necesita—; el último, «1 en», guarda la probabilidad y el porcentaje en la tabla de abajo («Eliminar» los borra, «Imprimir» genera un informe de la tabla). En esta página los resultados de los pasos también se pueden editar: los pasos siguientes usan el número que se escriba en un paso, lo que permite probar valores propios; al pulsar de nuevo el paso se restablece su resultado. Arriba, la calculadora de potencias eleva un número a un exponente, ambos hasta 100 («Calcular ^»), y el Valor A y el Valor B dan el producto «A *\u00a0 B», el cociente entero «A / B» y el cociente decimal «A div B»."]),
    "FRENCH": dict(title="Totobola", body=[
        "Le Totobola, le concours de pronostics sur le football de la Santa Casa da Misericórdia de Lisboa, a été joué pour la première fois le 24 septembre 1961 ; ce fut le premier jeu de paris sportifs mutuels du Portugal. Une grille prédit les résultats de 13 matchs de football ; en 1998 s’est ajouté un 14<sup>e</sup> match, appelé « Super 14 » depuis 2004.",
        "Pour chaque match, on coche « 1 » (victoire de l’équipe qui reçoit), « X » (match nul) ou « 2 » (victoire de l’équipe visiteuse). Une grille simple est une colonne avec un signe pour chacun des 14 matchs. Il y a quatre prix : les 13 résultats et le Super 14 justes (1<sup>er</sup> prix, onglet « 13 R + S 14 »), 13 résultats (2<sup>e</sup>, « 13 R »), 12 résultats (3<sup>e</sup>, « 12 R ») et 11 résultats (4<sup>e</sup>, « 11 R »). Depuis août 2017, le Super 14 se pronostique par « 1 », « X » ou « 2 », comme les 13 autres matchs (auparavant, on pronostiquait le nombre de buts de chaque équipe) ; c’est la règle actuelle, et les calculs de cette page la suivent.",
        "Comme chacun des 14 matchs a 3 issues possibles, les colonnes sont des arrangements avec répétition : le <b>ncp</b>, nombre de cas possibles, vaut 3<sup>14</sup> = <b>{ncp_bola}</b> (l’image ci-dessus montre la forme générale n<sup>p</sup>). Le <b>ncf</b>, nombre de cas favorables d’un prix avec k résultats faux, vaut C(14, 14 − k) × 1<sup>14 − k</sup> × 2<sup>k</sup> : le choix des matchs justes multiplié par les 2 signes faux de chaque match manqué. {odds_meaning}",
        "<b>Mode d’emploi :</b> chaque onglet calcule un prix. Appuyez sur les boutons de haut en bas – un bouton devient actif dès que les résultats dont il a besoin sont là – ; le dernier, « 1 à », enregistre la probabilité et le pourcentage dans le tableau ci-dessous (« Éliminer » les efface, « Imprimer » fait un rapport du tableau). Sur cette page, les résultats des étapes peuvent aussi être modifiés : un nombre saisi dans une étape est utilisé par les étapes suivantes, ce qui permet d’essayer ses propres valeurs ; appuyer de nouveau sur l’étape rétablit son résultat. En haut, la calculatrice de puissances élève un nombre à un exposant, tous deux jusqu’à 100 (« Calculer ^ »), et la Valeur A et la Valeur B donnent le produit « A *\u00a0 B », le quotient entier « A / B » et le quotient décimal « A div B »."]),
    "ITALIAN": dict(title="Totobola", body=[
        "Il Totobola, il concorso pronostici sul calcio della Santa Casa da Misericórdia de Lisboa, si è giocato per la prima volta il 24 settembre 1961 ed è stato il primo gioco di scommesse sportive a totalizzatore del Portogallo. Una giocata pronostica i risultati di 13 partite di calcio; nel 1998 si è aggiunta una 14ª partita, che dal 2004 si chiama «Super 14».",
        "Per ogni partita si segna «1» (vittoria della squadra di casa), «X» (pareggio) o «2» (vittoria della squadra ospite). Una giocata semplice è una colonna con un segno per ciascuna delle 14 partite. I premi sono quattro: i 13 risultati e il Super 14 esatti (1º premio, scheda «13 R + S 14»), 13 risultati (2º, «13 R»), 12 risultati (3º, «12 R») e 11 risultati (4º, «11 R»). Dall’agosto 2017 il Super 14 si pronostica con «1», «X» o «2», come le altre 13 partite (prima si pronosticava il numero di gol di ciascuna squadra); è questa la regola attuale, e i calcoli di questa pagina la seguono.",
        "Poiché ciascuna delle 14 partite ha 3 esiti possibili, le colonne sono disposizioni con ripetizione: l’<b>ncp</b>, numero dei casi possibili, è 3<sup>14</sup> = <b>{ncp_bola}</b> (l’immagine in alto mostra la forma generale n<sup>p</sup>). L’<b>ncf</b>, numero dei casi favorevoli di un premio con k risultati sbagliati, è C(14, 14 − k) × 1<sup>14 − k</sup> × 2<sup>k</sup>: la scelta delle partite esatte per i 2 segni sbagliati di ogni partita mancata. {odds_meaning}",
        "<b>Come usare questa pagina:</b> ogni scheda calcola un premio. Premere i pulsanti dall’alto in basso – ogni pulsante si attiva quando ci sono i risultati che gli servono –; l’ultimo, «da 1 a», registra la probabilità e la percentuale nella tabella sottostante («Eliminare» le cancella, «Stampare» crea un resoconto della tabella). In questa pagina i risultati dei passi si possono anche modificare: un numero scritto in un passo viene usato dai passi successivi, così si possono provare valori propri; premendo di nuovo il passo se ne ripristina il risultato. In alto, la calcolatrice di potenze eleva un numero a un esponente, entrambi fino a 100 («Calcolare ^»), e il Valore A e il Valore B danno il prodotto «A *\u00a0 B», il quoziente intero «A / B» e il quoziente decimale «A div B»."]),
}

MILHAO_FORMULA = "<p align=\"center\"><b>ncp = 26<sup>3</sup> × 10<sup>5</sup> = {p26_3} × {p10_5} = {ncp_milhao}</b></p>"

DESCRIPTIONS["MILHAO"] = {
    "PORTUGUESE": dict(title="M1lhão", body=[
        "O M1lhão é um jogo da Santa Casa da Misericórdia de Lisboa associado ao Euromilhões em Portugal. Começou em Setembro de 2016: desde então, cada aposta simples do Euromilhões registada em Portugal recebe automaticamente um código de <b>3 letras seguidas de 5 algarismos</b>. Todas as sextas-feiras é sorteado um código, e quem o tem ganha um milhão de euros.",
        "Quantos códigos há? Cada um dos 3 lugares das letras recebe uma de 26 letras e cada um dos 5 lugares dos algarismos um de 10 algarismos; letras e algarismos podem repetir-se e a ordem conta. Trata-se de <b>arranjos com repetição</b>: n<sup>p</sup> para as letras, com n = 26 e p = 3, e r<sup>s</sup> para os algarismos, com r = 10 e s = 5. Pelo princípio da multiplicação, o número de casos possíveis é",
        MILHAO_FORMULA,
        "Só é sorteado um código, logo ncf = 1; mas só entram no sorteio os códigos efectivamente atribuídos. Por isso a probabilidade de ganhar é de 1 em N, sendo N o número de códigos em jogo nessa semana, e não de 1 em {ncp_milhao}: a conta acima é o número de todos os códigos que o jogo pode atribuir. É também por isso que esta página não tem prémios nem tabela de resultados.",
        "<b>Como usar:</b> carregue nos três botões por ordem: «26 ^ 3» dá A = {p26_3}, «10 ^ 5» dá B = {p10_5} e «A * B» multiplica-os. No topo, a calculadora de potências eleva um número a um expoente, ambos até 100 («Calcular ^»); o Valor A e o Valor B dão o produto «A *\u00a0 B», o quociente inteiro «A / B» e o quociente decimal «A div B»."]),
    "GERMAN": dict(title="M1lhão", body=[
        "M1lhão ist ein Spiel der Santa Casa da Misericórdia de Lisboa, das in Portugal zusammen mit EuroMillionen gespielt wird. Es begann im September 2016: Seitdem erhält jeder in Portugal abgegebene einfache EuroMillionen-Tipp automatisch einen Code aus <b>3 Buchstaben und 5 Ziffern</b>. Jeden Freitag wird ein Code gezogen, und wer ihn hat, gewinnt eine Million Euro.",
        "Wie viele Codes gibt es? Jede der 3 Buchstabenstellen nimmt einen von 26 Buchstaben auf, jede der 5 Ziffernstellen eine von 10 Ziffern; Buchstaben und Ziffern dürfen sich wiederholen, und die Reihenfolge zählt. Das sind <b>Variationen mit Wiederholung</b>: n<sup>p</sup> für die Buchstaben mit n = 26 und p = 3, r<sup>s</sup> für die Ziffern mit r = 10 und s = 5. Nach der Produktregel ist die Anzahl der möglichen Fälle",
        MILHAO_FORMULA,
        "Es wird nur ein Code gezogen, also ist ncf = 1 – doch an der Ziehung nehmen nur die tatsächlich vergebenen Codes teil. Die Gewinnchance beträgt daher 1 zu N, wobei N die Zahl der in dieser Woche vergebenen Codes ist, und nicht 1 zu {ncp_milhao}; die Zahl oben ist die Anzahl aller Codes, die das Spiel vergeben kann. Deshalb hat diese Seite weder Preise noch eine Ergebnistabelle.",
        "<b>So benutzen Sie die Seite:</b> Drücken Sie die drei Schaltflächen der Reihe nach: „26 ^ 3“ ergibt A = {p26_3}, „10 ^ 5“ ergibt B = {p10_5}, und „A * B“ multipliziert beide. Oben potenziert der Potenzrechner eine Zahl mit einem Exponenten, beide bis 100 („Berechnung ^“); Wert A und Wert B ergeben das Produkt „A *\u00a0 B“, den ganzzahligen Quotienten „A / B“ und den Dezimalquotienten „A div B“."]),
    "ENGLISH": dict(title="M1lhão", body=[
        "M1lhão is a game of the Santa Casa da Misericórdia de Lisboa played together with EuroMillions in Portugal. It began in September 2016: since then every simple EuroMillions bet registered in Portugal automatically receives a code of <b>3 letters followed by 5 digits</b>. Every Friday one code is drawn, and whoever holds it wins one million euros.",
        "How many codes are there? Each of the 3 letter places takes one of 26 letters and each of the 5 digit places one of 10 digits; letters and digits may repeat, and their order matters. These are <b>arrangements with repetition</b>: n<sup>p</sup> for the letters, with n = 26 and p = 3, and r<sup>s</sup> for the digits, with r = 10 and s = 5. By the multiplication principle the number of possible cases is",
        MILHAO_FORMULA,
        "Only one code is drawn, so ncf = 1 – but only the codes actually issued take part in the draw. The chance of winning is therefore 1 in N, where N is the number of codes in play that week, not 1 in {ncp_milhao}; the count above is the number of all the codes the game can give out. That is also why this page has neither prizes nor a results table.",
        "<b>Using this page:</b> press the three buttons in order: “26 ^ 3” gives A = {p26_3}, “10 ^ 5” gives B = {p10_5} and “A * B” multiplies them. At the top, the power calculator raises a number to an exponent, both up to 100 (“Calculate ^”); Value A and Value B give the product “A *\u00a0 B”, the whole-number quotient “A / B” and the decimal quotient “A div B”."]),
    "SPANISH": dict(title="M1lhão", body=[
        "El M1lhão es un juego de la Santa Casa da Misericórdia de Lisboa asociado al Euromillones en Portugal. Empezó en septiembre de 2016: desde entonces, cada apuesta simple del Euromillones registrada en Portugal recibe automáticamente un código de <b>3 letras seguidas de 5 cifras</b>. Cada viernes se sortea un código, y quien lo tiene gana un millón de euros.",
        "¿Cuántos códigos hay? Cada una de las 3 posiciones de letra admite una de 26 letras y cada una de las 5 posiciones de cifra una de 10 cifras; letras y cifras pueden repetirse y el orden importa. Son <b>variaciones con repetición</b>: n<sup>p</sup> para las letras, con n = 26 y p = 3, y r<sup>s</sup> para las cifras, con r = 10 y s = 5. Por el principio multiplicativo, el número de casos posibles es",
        MILHAO_FORMULA,
        "Solo se sortea un código, así que ncf = 1; pero en el sorteo solo participan los códigos realmente asignados. La probabilidad de ganar es, pues, de 1 entre N, siendo N el número de códigos en juego esa semana, y no de 1 entre {ncp_milhao}: la cifra de arriba es el número de todos los códigos que el juego puede asignar. De ahí también que esta página no tenga premios ni tabla de resultados.",
        "<b>Cómo usar esta página:</b> pulse los tres botones en orden: «26 ^ 3» da A = {p26_3}, «10 ^ 5» da B = {p10_5} y «A * B» los multiplica. Arriba, la calculadora de potencias eleva un número a un exponente, ambos hasta 100 («Calcular ^»); el Valor A y el Valor B dan el producto «A *\u00a0 B», el cociente entero «A / B» y el cociente decimal «A div B»."]),
    "FRENCH": dict(title="M1lhão", body=[
        "Le M1lhão est un jeu de la Santa Casa da Misericórdia de Lisboa associé à l’EuroMillions au Portugal. Il a commencé en septembre 2016 : depuis, chaque grille simple d’EuroMillions enregistré au Portugal reçoit automatiquement un code de <b>3 lettres suivies de 5 chiffres</b>. Chaque vendredi, un code est tiré au sort, et son détenteur gagne un million d’euros.",
        "Combien y a-t-il de codes ? Chacune des 3 places de lettre reçoit l’une des 26 lettres et chacune des 5 places de chiffre l’un des 10 chiffres ; lettres et chiffres peuvent se répéter et l’ordre compte. Ce sont des <b>arrangements avec répétition</b> : n<sup>p</sup> pour les lettres, avec n = 26 et p = 3, et r<sup>s</sup> pour les chiffres, avec r = 10 et s = 5. D’après le principe multiplicatif, le nombre de cas possibles est",
        MILHAO_FORMULA,
        "Un seul code est tiré, donc ncf = 1 ; mais seuls les codes réellement attribués participent au tirage. La probabilité de gagner est donc de 1 sur N, où N est le nombre de codes en jeu cette semaine-là, et non de 1 sur {ncp_milhao} : le nombre ci-dessus est celui de tous les codes que le jeu peut attribuer. C’est aussi pourquoi cette page n’a ni prix ni tableau de résultats.",
        "<b>Mode d’emploi :</b> appuyez sur les trois boutons dans l’ordre : « 26 ^ 3 » donne A = {p26_3}, « 10 ^ 5 » donne B = {p10_5} et « A * B » les multiplie. En haut, la calculatrice de puissances élève un nombre à un exposant, tous deux jusqu’à 100 (« Calculer ^ ») ; la Valeur A et la Valeur B donnent le produit « A *\u00a0 B », le quotient entier « A / B » et le quotient décimal « A div B »."]),
    "ITALIAN": dict(title="M1lhão", body=[
        "Il M1lhão è un gioco della Santa Casa da Misericórdia de Lisboa abbinato all’EuroMillions in Portogallo. È nato nel settembre 2016: da allora ogni giocata semplice dell’EuroMillions registrata in Portogallo riceve automaticamente un codice di <b>3 lettere seguite da 5 cifre</b>. Ogni venerdì viene estratto un codice, e chi lo possiede vince un milione di euro.",
        "Quanti codici esistono? Ciascuno dei 3 posti per le lettere accoglie una delle 26 lettere e ciascuno dei 5 posti per le cifre una delle 10 cifre; lettere e cifre possono ripetersi e l’ordine conta. Si tratta di <b>disposizioni con ripetizione</b>: n<sup>p</sup> per le lettere, con n = 26 e p = 3, e r<sup>s</sup> per le cifre, con r = 10 e s = 5. Per il principio di moltiplicazione, il numero dei casi possibili è",
        MILHAO_FORMULA,
        "Viene estratto un solo codice, quindi ncf = 1; ma all’estrazione partecipano solo i codici effettivamente assegnati. La probabilità di vincere è perciò di 1 su N, dove N è il numero di codici in gioco quella settimana, e non di 1 su {ncp_milhao}: il numero qui sopra è quello di tutti i codici che il gioco può assegnare. Anche per questo la pagina non ha premi né tabella dei risultati.",
        "<b>Come usare questa pagina:</b> premere i tre pulsanti in ordine: «26 ^ 3» dà A = {p26_3}, «10 ^ 5» dà B = {p10_5} e «A * B» li moltiplica. In alto, la calcolatrice di potenze eleva un numero a un esponente, entrambi fino a 100 («Calcolare ^»); il Valore A e il Valore B danno il prodotto «A *\u00a0 B», il quoziente intero «A / B» e il quoziente decimale «A div B»."]),
}


# ---------------------------------------------------------------- writing

def french(text):
    """French spacing: a no-break space before : ; ? and inside « »."""
    for a, b in ((" :", NBSP + ":"), (" ;", NBSP + ";"), (" ?", NBSP + "?"),
                 ("« ", "«" + NBSP), (" »", NBSP + "»")):
        text = text.replace(a, b)
    return text


def page(lang, title, body):
    plain_title = title.replace("<sup>", "").replace("</sup>", "")
    head = (f"<!DOCTYPE html><html lang=\"{CODE[lang]}\"><head><meta charset=\"utf-8\">"
            f"<title>{plain_title}</title></head><body>\n")
    return head + "\n".join(body) + "\n</body></html>\n"


def step_label(kind, number, lang):
    if kind == "odds":
        return PROBABILITY[lang]
    if kind == "calc":
        return CALCULATE[lang]
    label = f"{glossary.terms(lang)['step']} {number}"
    return f"{label} ({kind})" if kind else label


def tier_document(game, tier, lang, game_ncp):
    prose = PROSE[tier["name"]][lang]
    fix = french if lang == "FRENCH" else (lambda s: s)
    count = tier["count"]

    if tier["mode"] == "ncp":
        n = count
        odds = prose.get("lead", "") + " " + glossary.odds_sentence(
            lang, grouped(count), "1", grouped(n), percent(n, lang))
    else:
        n = game_ncp // count
        q = None if game_ncp % count == 0 else quotient(game_ncp, count, lang)
        odds = glossary.odds_sentence(lang, grouped(game_ncp), grouped(count), grouped(n),
                                      percent(n, lang), q)

    words = glossary.terms(lang)
    heading, col_step, col_button, col_result = (words["steps_heading"], words["th_step"],
                                                 words["th_button"], words["th_result"])
    rows = [f"<tr><th align=\"left\">{col_step}</th><th align=\"left\">{col_button}</th>"
            f"<th align=\"right\">{col_result}</th></tr>"]
    for kind, number, caption, value, *literal in tier["steps"]:
        shown = caption if caption is not None else ODDS_CAPTION[game][lang]
        # A step that writes its value as a literal shows it as written, ungrouped.
        result = literal[0] if literal else grouped(value)
        rows.append(f"<tr><td style=\"white-space:nowrap\">{step_label(kind, number, lang)}</td>"
                    f"<td style=\"white-space:nowrap\">{shown}</td>"
                    f"<td align=\"right\">{result}</td></tr>")

    # The why of the count, then what it gives; the banner above shows the formula and the steps
    # below show the work, so the text stays short enough to read without scrolling.
    body = [f"<p><b>{fix(prose['title'])}.</b> {fix(prose['body'][0].format(**V))} {fix(odds)}</p>"]
    body.append(f"<h4>{heading}</h4>")
    body.append("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n" + "\n".join(rows) + "\n</table>")
    return page(lang, f"{game.capitalize()} – {fix(prose['title'])}", body)


def description_document(game, lang):
    text = DESCRIPTIONS[game][lang]
    fix = french if lang == "FRENCH" else (lambda s: s)
    body = [f"<h3>{text['title']}</h3>"]
    for paragraph in text["body"]:
        filled = paragraph.format(url=LOTTERY_URL, odds_meaning=glossary.terms(lang)["odds_meaning"], **V)
        body.append(filled if filled.startswith("<p") else f"<p>{fix(filled)}</p>")
    return page(lang, text["title"], body)


def documents():
    for lang in LANGS:
        for game in ("TOTOLOTO", "TOTOBOLA", "MILHAO"):
            yield f"{game}_{lang}", description_document(game, lang)
        for tier in TOTOLOTO_TIERS:
            yield f"{tier['name']}_{lang}", tier_document("TOTOLOTO", tier, lang, LOTO_NCP)
        for tier in TOTOBOLA_TIERS:
            yield f"{tier['name']}_{lang}", tier_document("TOTOBOLA", tier, lang, BOLA_NCP)


def main():
    TEXTS.mkdir(parents=True, exist_ok=True)
    names = []
    for name, html in documents():
        (TEXTS / f"{name}.html").write_text(html, encoding="utf-8")
        names.append(name)
    print(f"{len(names)} documents written to {TEXTS}")


if __name__ == "__main__":
    main()
