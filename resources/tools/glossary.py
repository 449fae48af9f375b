"""One vocabulary per language, shared by every document generator.

The games are named as the side bar names them, the prize tiers as the
results grid names them (with the correct ordinal marks), and the sentence
that turns ncp and ncf into "1 in N" and a percentage is phrased here once,
so the Totoloto, Totobola, EuroMillions and Eurodreams texts cannot drift
apart again. Numbers reach these functions already formatted: each
generator groups its digits its own way (a no-break space or "&nbsp;").
"""

LANGUAGES = ("pt", "de", "en", "es", "fr", "it")


def _en_ordinal(t):
    if 10 <= t % 100 <= 20:
        return f"{t}th"
    return f"{t}" + {1: "st", 2: "nd", 3: "rd"}.get(t % 10, "th")


def _es_ordinal(t, rich):
    # "primer" and "tercer" before a masculine noun: 1.er, 3.er; the others 2.º, 4.º, ...
    if t in (1, 3):
        return f"{t}.<sup>er</sup>" if rich else f"{t}.er"
    return f"{t}.º"


def _fr_ordinal(t, rich):
    suffix = "er" if t == 1 else "e"
    return f"{t}<sup>{suffix}</sup>" if rich else f"{t}{suffix}"


TERMS = {
    "pt": dict(
        odds_meaning="A probabilidade de um prémio é ncf / ncp, que se escreve «1 em N», "
                     "com N = ncp / ncf; em percentagem, (100 / N) %.",
        games={"TOTOBOLA": "Totobola", "TOTOLOTO": "Totoloto", "EUROMILLIONS": "Euromilhões",
               "MILHAO": "M1lhão", "EURODREAMS": "Eurodreams"},
        prize=lambda t, rich=True: f"{t}.º prémio",
        prize_noun="prémio", bet="aposta", bets="apostas",
        tab="separador",
        steps_heading="Os passos deste separador",
        th_step="Passo", th_button="Botão", th_result="Resultado",
        th_what="O que o passo calcula", step="Passo",
        odds_exact="ncp / ncf = {ncp} / {ncf} = {n}: a probabilidade é de <b>1 em {n}</b>; "
                   "em percentagem, {pct}.",
        odds_cut="ncp / ncf = {ncp} / {ncf} ≈ {q}; o programa fica com a parte inteira do "
                 "quociente: a probabilidade é de <b>1 em {n}</b>; em percentagem, {pct}.",
    ),
    "de": dict(
        odds_meaning="Die Gewinnchance eines Preises ist ncf / ncp, geschrieben „1 zu N“ "
                     "mit N = ncp / ncf; in Prozent (100 / N) %.",
        games={"TOTOBOLA": "Totobola", "TOTOLOTO": "Totoloto", "EUROMILLIONS": "EuroMillionen",
               "MILHAO": "M1lhão", "EURODREAMS": "Eurodreams"},
        prize=lambda t, rich=True: f"{t}. Preis",
        prize_noun="Preis", bet="Tipp", bets="Tipps",
        tab="Registerkarte",
        steps_heading="Die Schritte auf dieser Registerkarte",
        th_step="Schritt", th_button="Schaltfläche", th_result="Ergebnis",
        th_what="Was der Schritt rechnet", step="Schritt",
        odds_exact="ncp / ncf = {ncp} / {ncf} = {n}: Die Gewinnchance beträgt <b>1 zu {n}</b>, "
                   "in Prozent {pct}.",
        odds_cut="ncp / ncf = {ncp} / {ncf} ≈ {q}; das Programm behält den ganzzahligen Teil "
                 "des Quotienten: Die Gewinnchance beträgt <b>1 zu {n}</b>, in Prozent {pct}.",
    ),
    "en": dict(
        odds_meaning="The probability of a prize is ncf / ncp, written “1 in N” with N = "
                     "ncp / ncf; as a percentage, (100 / N) %.",
        games={"TOTOBOLA": "Totobola", "TOTOLOTO": "Totoloto", "EUROMILLIONS": "EuroMillions",
               "MILHAO": "M1lhão", "EURODREAMS": "Eurodreams"},
        prize=lambda t, rich=True: f"{_en_ordinal(t)} prize",
        prize_noun="prize", bet="bet", bets="bets",
        tab="tab",
        steps_heading="The steps on this tab",
        th_step="Step", th_button="Button", th_result="Result",
        th_what="What the step computes", step="Step",
        odds_exact="ncp / ncf = {ncp} / {ncf} = {n}: the odds are <b>1 in {n}</b>; "
                   "as a percentage, {pct}.",
        odds_cut="ncp / ncf = {ncp} / {ncf} ≈ {q}; the program keeps the whole part of the "
                 "quotient: the odds are <b>1 in {n}</b>; as a percentage, {pct}.",
    ),
    "es": dict(
        odds_meaning="La probabilidad de un premio es ncf / ncp, que se escribe «1 entre "
                     "N», con N = ncp / ncf; en porcentaje, (100 / N) %.",
        games={"TOTOBOLA": "Totobola", "TOTOLOTO": "Totoloto", "EUROMILLIONS": "Euromillones",
               "MILHAO": "M1lhão", "EURODREAMS": "Eurodreams"},
        prize=lambda t, rich=True: f"{_es_ordinal(t, rich)} premio",
        prize_noun="premio", bet="apuesta", bets="apuestas",
        tab="pestaña",
        steps_heading="Los pasos de esta pestaña",
        th_step="Paso", th_button="Botón", th_result="Resultado",
        th_what="Qué calcula el paso", step="Paso",
        odds_exact="ncp / ncf = {ncp} / {ncf} = {n}: la probabilidad es de <b>1 entre {n}</b>; "
                   "en porcentaje, {pct}.",
        odds_cut="ncp / ncf = {ncp} / {ncf} ≈ {q}; el programa se queda con la parte entera del "
                 "cociente: la probabilidad es de <b>1 entre {n}</b>; en porcentaje, {pct}.",
    ),
    "fr": dict(
        odds_meaning="La probabilité d’un prix est ncf / ncp, notée « 1 sur N » avec N = "
                     "ncp / ncf ; en pourcentage, (100 / N) %.",
        games={"TOTOBOLA": "Totobola", "TOTOLOTO": "Totoloto", "EUROMILLIONS": "EuroMillions",
               "MILHAO": "M1lhão", "EURODREAMS": "Eurodreams"},
        prize=lambda t, rich=True: f"{_fr_ordinal(t, rich)} prix",
        prize_noun="prix", bet="grille", bets="grilles",
        tab="onglet",
        steps_heading="Les étapes de cet onglet",
        th_step="Étape", th_button="Bouton", th_result="Résultat",
        th_what="Ce que calcule l’étape", step="Étape",
        odds_exact="ncp / ncf = {ncp} / {ncf} = {n}&nbsp;: la probabilité est de <b>1 sur {n}</b>&nbsp;; "
                   "en pourcentage, {pct}.",
        odds_cut="ncp / ncf = {ncp} / {ncf} ≈ {q}&nbsp;; le programme garde la partie entière du "
                 "quotient&nbsp;: la probabilité est de <b>1 sur {n}</b>&nbsp;; en pourcentage, {pct}.",
    ),
    "it": dict(
        odds_meaning="La probabilità di un premio è ncf / ncp, scritta «1 su N», con N = "
                     "ncp / ncf; in percentuale, (100 / N) %.",
        games={"TOTOBOLA": "Totobola", "TOTOLOTO": "Totoloto", "EUROMILLIONS": "EuroMillions",
               "MILHAO": "M1lhão", "EURODREAMS": "Eurodreams"},
        prize=lambda t, rich=True: f"{t}º premio",
        prize_noun="premio", bet="giocata", bets="giocate",
        tab="scheda",
        steps_heading="I passi di questa scheda",
        th_step="Passo", th_button="Pulsante", th_result="Risultato",
        th_what="Che cosa calcola il passo", step="Passo",
        odds_exact="ncp / ncf = {ncp} / {ncf} = {n}: la probabilità è di <b>1 su {n}</b>; "
                   "in percentuale, {pct}.",
        odds_cut="ncp / ncf = {ncp} / {ncf} ≈ {q}; il programma tiene la parte intera del "
                 "quoziente: la probabilità è di <b>1 su {n}</b>; in percentuale, {pct}.",
    ),
}

WORDS = {"PORTUGUESE": "pt", "GERMAN": "de", "ENGLISH": "en",
         "SPANISH": "es", "FRENCH": "fr", "ITALIAN": "it"}


def terms(lang):
    """The table of one language, by code ("pt") or resource word ("PORTUGUESE")."""
    return TERMS[WORDS.get(lang, lang)]


def percent(n, value, exact, nbsp):
    """The percentage of "1 in n": 1 / n = x % when x is exact, else 1 / n ≈ x %."""
    return f"1 / {n} {'=' if exact else '≈'} {value}{nbsp}%"


def odds_sentence(lang, ncp, ncf, n, pct, q=None):
    """ncp / ncf and what it means: N, read as "1 in N", and the percentage.

    q is the exact quotient (rounded) when the division is not exact; the
    program then keeps the whole part n.
    """
    t = terms(lang)
    if q is None:
        return t["odds_exact"].format(ncp=ncp, ncf=ncf, n=n, pct=pct)
    return t["odds_cut"].format(ncp=ncp, ncf=ncf, n=n, q=q, pct=pct)
