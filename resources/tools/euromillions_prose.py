"""Words and hand-written prose of the EuroMillions documents, per language.

Integers of four or more digits written plainly here are grouped by the
generator ("~2004" keeps a year as it is). Tier texts tell why
the count is what it is; the steps themselves are the table below them.
"""


def _plural(n, one, many):
    return f"{n} {one if n == 1 else many}"


# ---- labels: table headers, step descriptions, odds sentences ---------------

LABELS = {
    "pt": {
        "n_letter": "N", "s_letter": "E",
        "hits": lambda k, e: _plural(k, "número", "números")
        + (" sem estrelas" if e == 0 else " e " + _plural(e, "estrela", "estrelas")),
        "tier_heading": "{t} ({tab}): {hits}",
        "odds_caption": "1 em",
        "step_ref": "passo {}",
        "two": "2 (= 2!)",
        "fresh8": "8! (calculado na hora)",
        "fact": "factorial de {n}", "digits": "({} algarismos)",
        "odds_cell": "{ncp} ÷ {b}, só a parte inteira",
        "k_fact": "com {k} = {f}",
        "knote": {"2x10": "com {k} = 2 × 10 = C(2, 1) × C(10, 1)", "A": "com {k} = A",
                  "2xC": "com {k} = 2 × C", "C": "com {k} = C"},
        "th_tier": "Prémio", "th_hits": "Acertos", "th_odds": "Probabilidade: 1 em",
        "th_percent": "Percentagem",
    },
    "de": {
        "n_letter": "Z", "s_letter": "S",
        "hits": lambda k, e: _plural(k, "Zahl", "Zahlen")
        + (" ohne Stern" if e == 0 else " und " + _plural(e, "Stern", "Sterne")),
        "tier_heading": "{t} ({tab}): {hits}",
        "odds_caption": "1 in",
        "step_ref": "Schritt {}",
        "two": "2 (= 2!)",
        "fresh8": "8! (sofort berechnet)",
        "fact": "Fakultät von {n}", "digits": "({} Stellen)",
        "odds_cell": "{ncp} ÷ {b}, nur der ganzzahlige Teil",
        "k_fact": "mit {k} = {f}",
        "knote": {"2x10": "mit {k} = 2 × 10 = C(2, 1) × C(10, 1)", "A": "mit {k} = A",
                  "2xC": "mit {k} = 2 × C", "C": "mit {k} = C"},
        "th_tier": "Preis", "th_hits": "Treffer", "th_odds": "Chance: 1 zu",
        "th_percent": "Prozentsatz",
    },
    "en": {
        "n_letter": "N", "s_letter": "S",
        "hits": lambda k, e: _plural(k, "number", "numbers")
        + (", no star" if e == 0 else " and " + _plural(e, "star", "stars")),
        "tier_heading": "{t} ({tab}): {hits}",
        "odds_caption": "1 in",
        "step_ref": "step {}",
        "two": "2 (= 2!)",
        "fresh8": "8! (computed on the spot)",
        "fact": "factorial of {n}", "digits": "({} digits)",
        "odds_cell": "{ncp} ÷ {b}, whole part only",
        "k_fact": "with {k} = {f}",
        "knote": {"2x10": "with {k} = 2 × 10 = C(2, 1) × C(10, 1)", "A": "with {k} = A",
                  "2xC": "with {k} = 2 × C", "C": "with {k} = C"},
        "th_tier": "Prize", "th_hits": "Hits", "th_odds": "Odds: 1 in",
        "th_percent": "Percentage",
    },
    "es": {
        "n_letter": "N", "s_letter": "E",
        "hits": lambda k, e: _plural(k, "número", "números")
        + (" sin estrellas" if e == 0 else " y " + _plural(e, "estrella", "estrellas")),
        "tier_heading": "{t} ({tab}): {hits}",
        "odds_caption": "1 en",
        "step_ref": "paso {}",
        "two": "2 (= 2!)",
        "fresh8": "8! (calculado al momento)",
        "fact": "factorial de {n}", "digits": "({} cifras)",
        "odds_cell": "{ncp} ÷ {b}, solo la parte entera",
        "k_fact": "con {k} = {f}",
        "knote": {"2x10": "con {k} = 2 × 10 = C(2, 1) × C(10, 1)", "A": "con {k} = A",
                  "2xC": "con {k} = 2 × C", "C": "con {k} = C"},
        "th_tier": "Premio", "th_hits": "Aciertos", "th_odds": "Probabilidad: 1 entre",
        "th_percent": "Porcentaje",
    },
    "fr": {
        "n_letter": "N", "s_letter": "E",
        "hits": lambda k, e: _plural(k, "numéro", "numéros")
        + (" sans étoile" if e == 0 else " et " + _plural(e, "étoile", "étoiles")),
        "tier_heading": "{t} ({tab}) : {hits}",
        "odds_caption": "1 à",
        "step_ref": "étape {}",
        "two": "2 (= 2!)",
        "fresh8": "8! (calculée sur le moment)",
        "fact": "factorielle de {n}", "digits": "({} chiffres)",
        "odds_cell": "{ncp} ÷ {b}, partie entière seulement",
        "k_fact": "avec {k} = {f}",
        "knote": {"2x10": "avec {k} = 2 × 10 = C(2, 1) × C(10, 1)", "A": "avec {k} = A",
                  "2xC": "avec {k} = 2 × C", "C": "avec {k} = C"},
        "th_tier": "Prix", "th_hits": "Bons numéros", "th_odds": "Probabilité : 1 sur",
        "th_percent": "Pourcentage",
    },
    "it": {
        "n_letter": "N", "s_letter": "S",
        "hits": lambda k, e: _plural(k, "numero", "numeri")
        + (" senza stelle" if e == 0 else " e " + _plural(e, "stella", "stelle")),
        "tier_heading": "{t} ({tab}): {hits}",
        "odds_caption": "1 a",
        "step_ref": "passo {}",
        "two": "2 (= 2!)",
        "fresh8": "8! (calcolato al momento)",
        "fact": "fattoriale di {n}", "digits": "({} cifre)",
        "odds_cell": "{ncp} ÷ {b}, solo la parte intera",
        "k_fact": "con {k} = {f}",
        "knote": {"2x10": "con {k} = 2 × 10 = C(2, 1) × C(10, 1)", "A": "con {k} = A",
                  "2xC": "con {k} = 2 × C", "C": "con {k} = C"},
        "th_tier": "Premio", "th_hits": "Successi", "th_odds": "Probabilità: 1 su",
        "th_percent": "Percentuale",
    },
}


# ---- documents --------------------------------------------------------------

TEXTS = {}

TEXTS["pt"] = {
    "link": "https://pt.wikipedia.org/wiki/Euromilh%C3%B5es",
    "link_text": "https://pt.wikipedia.org/wiki/Euromilhões",
    "description": """<h1>Euromilhões</h1>
<p>O Euromilhões é uma lotaria jogada em vários países europeus com um sorteio comum. Foi lançado em Fevereiro de ~2004 pela França, pela Espanha e pelo Reino Unido; a Áustria, a Bélgica, a Irlanda, o Luxemburgo, Portugal e a Suíça aderiram no mesmo ano. Em Portugal é explorado pelos Jogos Santa Casa, da Santa Casa da Misericórdia de Lisboa. Como as apostas de todos os países formam um só bolo, os jackpots atingem valores que nenhuma lotaria nacional poderia pagar. Desde ~2011 há dois sorteios por semana, à terça e à sexta-feira à noite, realizados em Paris.</p>
<h2>As regras</h2>
<p>Uma aposta é formada por 5 números diferentes de 1 a 50 e 2 estrelas diferentes de 1 a 12. O sorteio extrai, da mesma forma, 5 números e 2 estrelas. A ordem de saída não conta, por isso tanto a aposta como o sorteio são combinações. De início havia 9 estrelas à escolha, em ~2011 passaram a 11 e desde ~2016 são 12. Uma aposta tem prémio se acertar pelo menos 2 números, ou 1 número com as duas estrelas; daí os 13 prémios, desde 5 números e 2 estrelas até 2 números sem estrelas.</p>
<h2>ncp e ncf</h2>
<p>Duas abreviaturas acompanham esta página e os seus textos. <b>ncp</b>, o número de casos possíveis, é o número de apostas diferentes; <b>ncf</b>, o número de casos favoráveis, é o número dessas apostas que ganham um determinado prémio. Sendo todas as apostas igualmente prováveis, a probabilidade de um prémio é de 1 em ncp / ncf.</p>
<p>O número de maneiras de escolher r elementos entre n, sem contar a ordem, é a combinação C(n, r) = n! / (r! × (n − r)!), em que n! = 1 × 2 × … × n é o factorial de n. Assim,<br>ncp = C(50, 5) × C(12, 2) = {c505} × {c122} = <b>{ncp}</b>.</p>
<p>Num prémio com k números e s estrelas certos, os k números acertados escolhem-se entre os 5 sorteados e os outros 5 − k números da aposta entre os 45 que não saíram; o mesmo para as estrelas, entre as 2 sorteadas e as 10 que não saíram:<br>ncf = C(5, k) × C(45, 5 − k) × C(2, s) × C(10, 2 − s).</p>
<p>Cada separador de prémio divide ncp pelo seu ncf e fica com a parte inteira: a probabilidade «1 em N». Em percentagem, (100 / N) %.</p>
<h2>Os 13 prémios</h2>
{table}<p>Ao todo, os 13 prémios somam {wins} combinações premiadas: cerca de uma aposta em cada {ratio} ganha algum prémio (ncp / {wins}). A ordem dos prémios segue a sua raridade e não apenas o número de acertos: 3 números com 2 estrelas (6.º prémio) é mais raro do que 4 números sem estrelas (7.º prémio), e 2 números com 2 estrelas (8.º) mais raro do que 3 números com 1 estrela (9.º).</p>
<h2>Como usar os passos</h2>
<p>Cada prémio tem o seu separador, com os acertos no título: «5N + 2E» quer dizer 5 números e 2 estrelas. No separador, uma coluna de passos numerados conduz à probabilidade do prémio. Carregue nos botões de cima para baixo: um botão só fica disponível quando os resultados de que precisa já existem. Cada passo calcula de forma exacta e mostra o resultado completo na caixa ao lado, os factoriais em grupos de três algarismos; um factorial como 50! tem 65 algarismos. As marcas (A), (B) e (C) assinalam os resultados que um passo seguinte combina, e «(ncf)» o passo que dá o número de casos favoráveis do prémio.</p>
<p>O último passo, «1 em», dá a probabilidade e escreve-a, com a percentagem, na linha do prémio da tabela deste separador. Carregar de novo num passo anterior recalcula só esse passo. «Eliminar» apaga os valores guardados, depois de pedir confirmação; os resultados dos separadores ficam. «Imprimir» abre uma pré-visualização da tabela, a partir da qual pode imprimi-la ou guardá-la em PDF e noutros formatos.</p>
<h2>A calculadora</h2>
<p>O painel no topo da página permite verificar qualquer passo à mão. «Calcular !» mostra o factorial do número indicado em «Número:» (de 0 a 100). «Valor A:» e «Valor B:» aceitam números inteiros de qualquer tamanho: «A * B» multiplica-os, «A / B» dá o quociente inteiro, deixando cair o resto como fazem os passos de probabilidade, e «A div B» dá o quociente com casas decimais. Por exemplo, com A = 139838160 e B = 4500, «A / B» dá 31075 e «A div B» dá ~31075,1466666667.</p>
<h2>Saber mais</h2>
<p>O artigo sobre o Euromilhões na Wikipédia: {link}</p>
""",
    "tiers": [
        "O 1.º prémio exige os 5 números e as 2 estrelas. De todas as combinações que se podem jogar, só uma o consegue; por isso este separador conta todas: ncp, o número de casos possíveis. Os 5 números formam uma combinação de 50 elementos 5 a 5, as 2 estrelas uma combinação de 12 elementos 2 a 2, e qualquer escolha de números pode juntar-se a qualquer escolha de estrelas, pelo que as duas contagens se multiplicam.",
        "O 2.º prémio exige os 5 números e exactamente uma das duas estrelas. Os números só podem ser acertados de uma maneira, C(5, 5) = 1. Uma das 2 estrelas sorteadas tem de estar na aposta, o que pode acontecer de C(2, 1) = 2 maneiras, e a outra estrela da aposta tem de ser uma das 10 que não saíram, de C(10, 1) = 10 maneiras.",
        "Cinco números e nenhuma estrela: os números, de novo, de C(5, 5) = 1 maneira, enquanto as duas estrelas da aposta têm de estar entre as 10 que não saíram, de C(10, 2) = 45 maneiras.",
        "Quatro números e as duas estrelas. Os 4 números acertados podem ser quaisquer 4 dos 5 sorteados, C(5, 4) = 5 maneiras; o quinto número da aposta é um dos 45 que não saíram, C(45, 1) = 45 maneiras; e as duas estrelas estão certas, C(2, 2) = 1.",
        "Quatro números e uma estrela: C(5, 4) = 5 maneiras para os números acertados, C(45, 1) = 45 para o número falhado e, nas estrelas, as mesmas 2 × 10 = 20 maneiras do 2.º prémio.",
        "Três números e as duas estrelas. Os 3 números acertados são 3 dos 5 sorteados, C(5, 3) = 10 maneiras; os outros 2 números da aposta vêm dos 45 que não saíram, C(45, 2) = 990 maneiras; as duas estrelas estão certas, C(2, 2) = 1.",
        "Quatro números e nenhuma estrela: C(5, 4) = 5 maneiras para os números acertados, C(45, 1) = 45 para o quinto número e as duas estrelas entre as 10 que não saíram, C(10, 2) = 45 maneiras.",
        "Dois números e as duas estrelas. Os 2 números acertados são 2 dos 5 sorteados, C(5, 2) = 10 maneiras; os outros 3 números da aposta vêm dos 45 que não saíram, C(45, 3) = 14190 maneiras; as duas estrelas estão certas, C(2, 2) = 1.",
        "Três números e uma estrela: C(5, 3) = 10 e C(45, 2) = 990 para os números, e 2 × 10 = 20 maneiras para as estrelas, como no 2.º e no 5.º prémios.",
        "Três números e nenhuma estrela: C(5, 3) = 10 e C(45, 2) = 990 para os números, e as duas estrelas entre as 10 que não saíram, C(10, 2) = 45 maneiras.",
        "Um número e as duas estrelas. O número acertado é um dos 5 sorteados, C(5, 1) = 5 maneiras; os outros 4 números da aposta vêm dos 45 que não saíram, C(45, 4) = 148995 maneiras; as duas estrelas estão certas, C(2, 2) = 1. Um só número só dá prémio acompanhado das duas estrelas.",
        "Dois números e uma estrela: C(5, 2) = 10 e C(45, 3) = 14190 para os números, e 2 × 10 = 20 maneiras para as estrelas.",
        "O último prémio: dois números e nenhuma estrela. C(5, 2) = 10 e C(45, 3) = 14190 para os números, e as duas estrelas entre as 10 que não saíram, C(10, 2) = 45 maneiras. É o prémio mais frequente do jogo.",
    ],
}

TEXTS["en"] = {
    "link": "https://en.wikipedia.org/wiki/EuroMillions",
    "link_text": "https://en.wikipedia.org/wiki/EuroMillions",
    "description": """<h1>EuroMillions</h1>
<p>EuroMillions is a lottery played in several European countries with one common draw. It was launched in February ~2004 by France, Spain and the United Kingdom; Austria, Belgium, Ireland, Luxembourg, Portugal and Switzerland joined in the same year. Because the stakes of all countries go into one pool, its jackpots reach sums that no national lottery could pay. Since ~2011 there have been two draws a week, on Tuesday and Friday evenings, held in Paris.</p>
<h2>The rules</h2>
<p>A bet consists of 5 different main numbers from 1 to 50 and 2 different stars (the “Lucky Stars”) from 1 to 12. The draw picks 5 numbers and 2 stars in the same way. The order in which they come out does not matter, so both the bet and the draw are combinations. At first there were 9 stars to choose from, in ~2011 they became 11, and since ~2016 there have been 12. A bet wins if it matches at least 2 numbers, or 1 number together with both stars; that gives 13 prizes, from 5 numbers and 2 stars down to 2 numbers and no star.</p>
<h2>ncp and ncf</h2>
<p>Two abbreviations run through this page and its texts; they come from the Portuguese “número de casos possíveis” and “número de casos favoráveis”. <b>ncp</b>, the number of possible cases, is the number of different bets; <b>ncf</b>, the number of favourable cases, is the number of those bets that win a given prize. As every bet is equally likely, the odds of a prize are 1 in ncp / ncf.</p>
<p>The number of ways to choose r elements out of n, regardless of order, is the combination C(n, r) = n! / (r! × (n − r)!), where n! = 1 × 2 × … × n is the factorial of n. So<br>ncp = C(50, 5) × C(12, 2) = {c505} × {c122} = <b>{ncp}</b>.</p>
<p>For a prize with k numbers and s stars right, the k numbers hit are chosen among the 5 drawn and the other 5 − k numbers of the bet among the 45 not drawn; the same goes for the stars, among the 2 drawn and the 10 not drawn:<br>ncf = C(5, k) × C(45, 5 − k) × C(2, s) × C(10, 2 − s).</p>
<p>The tab of each prize divides ncp by its ncf and keeps the whole part: the odds “1 in N”. As a percentage, that is (100 / N) %.</p>
<h2>The 13 prizes</h2>
{table}<p>Together the 13 prizes hold {wins} winning combinations: roughly one bet in {ratio} wins some prize (ncp / {wins}). The order of the prizes follows their rarity, not just the number of hits: 3 numbers with 2 stars (6th prize) is rarer than 4 numbers without a star (7th prize), and 2 numbers with 2 stars (8th prize) rarer than 3 numbers with 1 star (9th prize).</p>
<h2>How to use the steps</h2>
<p>Each prize has a tab of its own, captioned with its hits: “5N + 2S” means 5 numbers and 2 stars. On the tab a column of numbered steps leads to the odds of the prize. Press the buttons from top to bottom: a button becomes available only when the results it needs are there. Every step computes exactly and shows the whole result in the box beside it, factorials in groups of three digits; a factorial such as 50! has 65 digits. The marks (A), (B) and (C) point out the results that a later step combines, and “(ncf)” the step that yields the prize’s number of favourable cases.</p>
<p>The last step, “1 in”, yields the odds and writes them, with the percentage, into the prize’s row of the table on this tab. Pressing an earlier step again recomputes that step only. “Delete” blanks the stored values after asking for confirmation; the results on the tabs stay. “Print” opens a preview of the table, from which you can print it or save it as PDF and in other formats.</p>
<h2>The calculator</h2>
<p>The panel at the top of the page lets you check any step by hand. “Calculate !” shows the factorial of the number in “Number:” (0 to 100). “Value A:” and “Value B:” take whole numbers of any length: “A * B” multiplies them, “A / B” gives the whole quotient, dropping the remainder as the odds steps do, and “A div B” gives the quotient with decimals. For example, with A = 139838160 and B = 4500, “A / B” gives 31075 and “A div B” gives ~31075.1466666667.</p>
<h2>Learn more</h2>
<p>The EuroMillions article in Wikipedia: {link}</p>
""",
    "tiers": [
        "The jackpot needs all 5 numbers and both stars. Of all the combinations that can be played, only one does that, so this tab counts all of them: ncp, the number of possible cases. The 5 numbers form a combination of 50 taken 5 at a time, the 2 stars a combination of 12 taken 2 at a time, and any choice of numbers can go with any choice of stars, so the two counts multiply.",
        "The 2nd prize needs all 5 numbers and exactly one of the two stars. The numbers can be hit in one way only, C(5, 5) = 1. One of the 2 stars drawn must be in the bet, which can happen in C(2, 1) = 2 ways, and the other star in the bet must be one of the 10 that were not drawn, in C(10, 1) = 10 ways.",
        "Five numbers and no star: the numbers, again, in C(5, 5) = 1 way, while both stars in the bet have to be among the 10 that were not drawn, in C(10, 2) = 45 ways.",
        "Four numbers and both stars. The 4 numbers hit can be any 4 of the 5 drawn, C(5, 4) = 5 ways; the fifth number in the bet is one of the 45 not drawn, C(45, 1) = 45 ways; and both stars are right, C(2, 2) = 1.",
        "Four numbers and one star: C(5, 4) = 5 ways for the numbers hit, C(45, 1) = 45 for the number missed, and for the stars the same 2 × 10 = 20 ways as in the 2nd prize.",
        "Three numbers and both stars. The 3 numbers hit are 3 of the 5 drawn, C(5, 3) = 10 ways; the other 2 numbers in the bet come from the 45 not drawn, C(45, 2) = 990 ways; both stars are right, C(2, 2) = 1.",
        "Four numbers and no star: C(5, 4) = 5 ways for the numbers hit, C(45, 1) = 45 for the fifth number, and both stars among the 10 not drawn, C(10, 2) = 45 ways.",
        "Two numbers and both stars. The 2 numbers hit are 2 of the 5 drawn, C(5, 2) = 10 ways; the other 3 numbers in the bet come from the 45 not drawn, C(45, 3) = 14190 ways; both stars are right, C(2, 2) = 1.",
        "Three numbers and one star: C(5, 3) = 10 and C(45, 2) = 990 for the numbers, and 2 × 10 = 20 ways for the stars, as in the 2nd and 5th prizes.",
        "Three numbers and no star: C(5, 3) = 10 and C(45, 2) = 990 for the numbers, and both stars among the 10 not drawn, C(10, 2) = 45 ways.",
        "One number and both stars. The number hit is one of the 5 drawn, C(5, 1) = 5 ways; the other 4 numbers in the bet come from the 45 not drawn, C(45, 4) = 148995 ways; both stars are right, C(2, 2) = 1. A single number wins only together with both stars.",
        "Two numbers and one star: C(5, 2) = 10 and C(45, 3) = 14190 for the numbers, and 2 × 10 = 20 ways for the stars.",
        "The last prize: two numbers and no star. C(5, 2) = 10 and C(45, 3) = 14190 for the numbers, and both stars among the 10 not drawn, C(10, 2) = 45 ways. It is the most frequent prize of the game.",
    ],
}

TEXTS["de"] = {
    "link": "https://de.wikipedia.org/wiki/EuroMillionen",
    "link_text": "https://de.wikipedia.org/wiki/EuroMillionen",
    "description": """<h1>EuroMillionen</h1>
<p>EuroMillionen (international EuroMillions) ist eine Lotterie, die in mehreren europäischen Ländern mit einer gemeinsamen Ziehung gespielt wird. Sie startete im Februar ~2004 in Frankreich, Spanien und dem Vereinigten Königreich; Belgien, Irland, Luxemburg, Österreich, Portugal und die Schweiz kamen noch im selben Jahr hinzu. Weil die Einsätze aller Länder in einen gemeinsamen Topf fließen, erreichen die Jackpots Summen, die keine nationale Lotterie zahlen könnte. Seit ~2011 gibt es zwei Ziehungen pro Woche, am Dienstag- und am Freitagabend, in Paris.</p>
<h2>Die Regeln</h2>
<p>Ein Tipp besteht aus 5 verschiedenen Zahlen von 1 bis 50 und 2 verschiedenen Sternzahlen von 1 bis 12. Die Ziehung ermittelt auf dieselbe Weise 5 Zahlen und 2 Sterne. Die Reihenfolge spielt keine Rolle, Tipp und Ziehung sind also Kombinationen. Anfangs standen 9 Sterne zur Wahl, ~2011 wurden es 11, seit ~2016 sind es 12. Ein Tipp gewinnt, wenn er mindestens 2 Zahlen trifft oder 1 Zahl zusammen mit beiden Sternen; so entstehen 13 Preise, von 5 Zahlen und 2 Sternen bis zu 2 Zahlen ohne Stern.</p>
<h2>ncp und ncf</h2>
<p>Zwei Abkürzungen ziehen sich durch diese Seite und ihre Texte; sie stammen aus dem Portugiesischen, „número de casos possíveis“ und „número de casos favoráveis“. <b>ncp</b>, die Anzahl der möglichen Fälle, ist die Anzahl der verschiedenen Tipps; <b>ncf</b>, die Anzahl der günstigen Fälle, ist die Anzahl der Tipps, die einen bestimmten Preis gewinnen. Da jeder Tipp gleich wahrscheinlich ist, beträgt die Chance auf einen Preis 1 zu ncp / ncf.</p>
<p>Die Anzahl der Möglichkeiten, r von n Elementen ohne Beachtung der Reihenfolge auszuwählen, ist der Binomialkoeffizient C(n, r) = n! / (r! × (n − r)!), wobei n! = 1 × 2 × … × n die Fakultät von n ist. Also gilt<br>ncp = C(50, 5) × C(12, 2) = {c505} × {c122} = <b>{ncp}</b>.</p>
<p>Bei einem Preis mit k richtigen Zahlen und s richtigen Sternen werden die k getroffenen Zahlen unter den 5 gezogenen gewählt und die übrigen 5 − k Zahlen des Tipps unter den 45 nicht gezogenen; ebenso bei den Sternen unter den 2 gezogenen und den 10 nicht gezogenen:<br>ncf = C(5, k) × C(45, 5 − k) × C(2, s) × C(10, 2 − s).</p>
<p>Die Registerkarte jedes Preises teilt ncp durch ihr ncf und behält den ganzzahligen Teil: die Chance „1 zu N“. In Prozent sind das (100 / N) %.</p>
<h2>Die 13 Preise</h2>
{table}<p>Zusammen haben die 13 Preise {wins} Gewinnkombinationen: Im Schnitt gewinnt etwa einer von {ratio} Tipps irgendeinen Preis (ncp / {wins}). Die Reihenfolge der Preise folgt ihrer Seltenheit, nicht allein der Zahl der Treffer: 3 Zahlen mit 2 Sternen (6. Preis) sind seltener als 4 Zahlen ohne Stern (7. Preis), und 2 Zahlen mit 2 Sternen (8. Preis) seltener als 3 Zahlen mit 1 Stern (9. Preis).</p>
<h2>So benutzen Sie die Schritte</h2>
<p>Jeder Preis hat eine eigene Registerkarte, deren Titel die Treffer nennt: „5Z + 2S“ bedeutet 5 Zahlen und 2 Sterne. Auf der Registerkarte führt eine Reihe nummerierter Schritte zur Gewinnchance der Klasse. Drücken Sie die Schaltflächen von oben nach unten: Eine Schaltfläche wird erst verfügbar, wenn die Ergebnisse vorliegen, die sie braucht. Jeder Schritt rechnet exakt und zeigt das vollständige Ergebnis im Feld daneben, Fakultäten in Dreiergruppen; eine Fakultät wie 50! hat 65 Stellen. Die Marken (A), (B) und (C) kennzeichnen die Ergebnisse, die ein späterer Schritt verknüpft, und „(ncf)“ den Schritt, der die Anzahl der günstigen Fälle liefert.</p>
<p>Der letzte Schritt, „1 in“, liefert die Gewinnchance und trägt sie mit dem Prozentsatz in die Zeile des Preises in der Tabelle dieser Registerkarte ein. Wird ein früherer Schritt erneut gedrückt, rechnet nur dieser Schritt neu. „Eliminieren“ löscht nach einer Rückfrage die gespeicherten Werte; die Ergebnisse auf den Registerkarten bleiben stehen. „Ausdrucken“ öffnet eine Vorschau der Tabelle, aus der Sie sie drucken oder als PDF und in anderen Formaten speichern können.</p>
<h2>Der Rechner</h2>
<p>Mit dem Bereich oben auf der Seite lässt sich jeder Schritt von Hand nachprüfen. „Berechnung !“ zeigt die Fakultät der Zahl im Feld „Nummer:“ (0 bis 100). „Wert A:“ und „Wert B:“ nehmen ganze Zahlen beliebiger Länge auf: „A * B“ multipliziert sie, „A / B“ liefert den ganzzahligen Quotienten und lässt den Rest weg wie die Schritte der Gewinnchance, und „A div B“ liefert den Quotienten mit Nachkommastellen. Mit A = 139838160 und B = 4500 ergibt „A / B“ zum Beispiel 31075 und „A div B“ ~31075,1466666667.</p>
<h2>Mehr erfahren</h2>
<p>Der Artikel über EuroMillionen in der Wikipedia: {link}</p>
""",
    "tiers": [
        "Für den 1. Preis, den Jackpot, braucht man alle 5 Zahlen und beide Sterne. Von allen Kombinationen, die man spielen kann, schafft das genau eine; deshalb zählt diese Registerkarte alle: ncp, die Anzahl der möglichen Fälle. Die 5 Zahlen sind eine Kombination von 5 aus 50, die 2 Sterne eine Kombination von 2 aus 12, und jede Wahl der Zahlen lässt sich mit jeder Wahl der Sterne verbinden, also werden die beiden Anzahlen multipliziert.",
        "Der 2. Preis verlangt alle 5 Zahlen und genau einen der beiden Sterne. Die Zahlen lassen sich nur auf eine Weise treffen, C(5, 5) = 1. Einer der 2 gezogenen Sterne muss im Tipp stehen, dafür gibt es C(2, 1) = 2 Möglichkeiten, und der andere Stern des Tipps muss einer der 10 nicht gezogenen sein, C(10, 1) = 10 Möglichkeiten.",
        "Fünf Zahlen ohne Stern: die Zahlen wieder auf C(5, 5) = 1 Weise, während beide Sterne des Tipps unter den 10 nicht gezogenen liegen müssen, C(10, 2) = 45 Möglichkeiten.",
        "Vier Zahlen und beide Sterne. Die 4 getroffenen Zahlen können beliebige 4 der 5 gezogenen sein, C(5, 4) = 5 Möglichkeiten; die fünfte Zahl des Tipps ist eine der 45 nicht gezogenen, C(45, 1) = 45 Möglichkeiten; beide Sterne stimmen, C(2, 2) = 1.",
        "Vier Zahlen und ein Stern: C(5, 4) = 5 Möglichkeiten für die getroffenen Zahlen, C(45, 1) = 45 für die verfehlte Zahl und bei den Sternen dieselben 2 × 10 = 20 Möglichkeiten wie beim 2. Preis.",
        "Drei Zahlen und beide Sterne. Die 3 getroffenen Zahlen sind 3 der 5 gezogenen, C(5, 3) = 10 Möglichkeiten; die beiden übrigen Zahlen des Tipps stammen aus den 45 nicht gezogenen, C(45, 2) = 990 Möglichkeiten; beide Sterne stimmen, C(2, 2) = 1.",
        "Vier Zahlen ohne Stern: C(5, 4) = 5 Möglichkeiten für die getroffenen Zahlen, C(45, 1) = 45 für die fünfte Zahl und beide Sterne unter den 10 nicht gezogenen, C(10, 2) = 45 Möglichkeiten.",
        "Zwei Zahlen und beide Sterne. Die 2 getroffenen Zahlen sind 2 der 5 gezogenen, C(5, 2) = 10 Möglichkeiten; die 3 übrigen Zahlen des Tipps stammen aus den 45 nicht gezogenen, C(45, 3) = 14190 Möglichkeiten; beide Sterne stimmen, C(2, 2) = 1.",
        "Drei Zahlen und ein Stern: C(5, 3) = 10 und C(45, 2) = 990 für die Zahlen und 2 × 10 = 20 Möglichkeiten für die Sterne, wie beim 2. und 5. Preis.",
        "Drei Zahlen ohne Stern: C(5, 3) = 10 und C(45, 2) = 990 für die Zahlen und beide Sterne unter den 10 nicht gezogenen, C(10, 2) = 45 Möglichkeiten.",
        "Eine Zahl und beide Sterne. Die getroffene Zahl ist eine der 5 gezogenen, C(5, 1) = 5 Möglichkeiten; die 4 übrigen Zahlen des Tipps stammen aus den 45 nicht gezogenen, C(45, 4) = 148995 Möglichkeiten; beide Sterne stimmen, C(2, 2) = 1. Eine einzelne Zahl gewinnt nur zusammen mit beiden Sternen.",
        "Zwei Zahlen und ein Stern: C(5, 2) = 10 und C(45, 3) = 14190 für die Zahlen und 2 × 10 = 20 Möglichkeiten für die Sterne.",
        "Der letzte Preis: zwei Zahlen ohne Stern. C(5, 2) = 10 und C(45, 3) = 14190 für die Zahlen und beide Sterne unter den 10 nicht gezogenen, C(10, 2) = 45 Möglichkeiten. Es ist der häufigste Gewinn des Spiels.",
    ],
}

TEXTS["es"] = {
    "link": "https://es.wikipedia.org/wiki/Euromillones",
    "link_text": "https://es.wikipedia.org/wiki/Euromillones",
    "description": """<h1>Euromillones</h1>
<p>Euromillones (EuroMillions) es una lotería que se juega en varios países europeos con un sorteo común. Nació en febrero de ~2004 en Francia, España y el Reino Unido; Austria, Bélgica, Irlanda, Luxemburgo, Portugal y Suiza se unieron ese mismo año. En España la gestiona Loterías y Apuestas del Estado. Como las apuestas de todos los países van a un fondo común, sus botes alcanzan cifras que ninguna lotería nacional podría pagar. Desde ~2011 hay dos sorteos por semana, los martes y los viernes por la noche, celebrados en París.</p>
<h2>Las reglas</h2>
<p>Una apuesta consta de 5 números distintos del 1 al 50 y 2 estrellas distintas del 1 al 12. El sorteo extrae del mismo modo 5 números y 2 estrellas. El orden de salida no importa, así que tanto la apuesta como el sorteo son combinaciones. Al principio había 9 estrellas para elegir, en ~2011 pasaron a ser 11 y desde ~2016 son 12. Una apuesta tiene premio si acierta al menos 2 números, o 1 número junto con las dos estrellas; de ahí los 13 premios, desde 5 números y 2 estrellas hasta 2 números sin estrellas.</p>
<h2>ncp y ncf</h2>
<p>Dos abreviaturas recorren esta página y sus textos; vienen del portugués «número de casos possíveis» y «número de casos favoráveis». <b>ncp</b>, el número de casos posibles, es el número de apuestas distintas; <b>ncf</b>, el número de casos favorables, es el número de esas apuestas que ganan un premio dado. Como todas las apuestas son igual de probables, la probabilidad de un premio es de 1 entre ncp / ncf.</p>
<p>El número de maneras de elegir r elementos entre n, sin tener en cuenta el orden, es la combinación C(n, r) = n! / (r! × (n − r)!), donde n! = 1 × 2 × … × n es el factorial de n. Así,<br>ncp = C(50, 5) × C(12, 2) = {c505} × {c122} = <b>{ncp}</b>.</p>
<p>En un premio con k números y s estrellas acertados, los k números acertados se eligen entre los 5 extraídos y los otros 5 − k números de la apuesta entre los 45 no extraídos; igual con las estrellas, entre las 2 extraídas y las 10 no extraídas:<br>ncf = C(5, k) × C(45, 5 − k) × C(2, s) × C(10, 2 − s).</p>
<p>La pestaña de cada premio divide ncp entre su ncf y se queda con la parte entera: la probabilidad «1 entre N». En porcentaje, (100 / N) %.</p>
<h2>Los 13 premios</h2>
{table}<p>En total, los 13 premios reúnen {wins} combinaciones premiadas: aproximadamente una apuesta de cada {ratio} gana algún premio (ncp / {wins}). El orden de los premios sigue su rareza y no solo el número de aciertos: 3 números con 2 estrellas (6.º) es más raro que 4 números sin estrellas (7.º), y 2 números con 2 estrellas (8.º) más raro que 3 números con 1 estrella (9.º).</p>
<h2>Cómo usar los pasos</h2>
<p>Cada premio tiene su propia pestaña, con los aciertos en el título: «5N + 2E» significa 5 números y 2 estrellas. En la pestaña, una columna de pasos numerados lleva a la probabilidad del premio. Pulse los botones de arriba abajo: un botón solo se activa cuando ya existen los resultados que necesita. Cada paso calcula de forma exacta y muestra el resultado completo en la casilla de al lado, los factoriales en grupos de tres cifras; un factorial como 50! tiene 65 cifras. Las marcas (A), (B) y (C) señalan los resultados que un paso posterior combina, y «(ncf)» el paso que da el número de casos favorables del premio.</p>
<p>El último paso, «1 en», da la probabilidad y la escribe, junto con el porcentaje, en la fila del premio de la tabla de esta pestaña. Si se pulsa de nuevo un paso anterior, solo se recalcula ese paso. «Eliminar» borra los valores guardados tras pedir confirmación; los resultados de las pestañas se mantienen. «Imprimir» abre una vista previa de la tabla desde la que puede imprimirla o guardarla en PDF y en otros formatos.</p>
<h2>La calculadora</h2>
<p>El panel de la parte superior de la página permite comprobar cualquier paso a mano. «Calcular !» muestra el factorial del número indicado en «Número:» (de 0 a 100). «Valor A:» y «Valor B:» admiten números enteros de cualquier longitud: «A * B» los multiplica, «A / B» da el cociente entero, descartando el resto como hacen los pasos de probabilidad, y «A div B» da el cociente con decimales. Por ejemplo, con A = 139838160 y B = 4500, «A / B» da 31075 y «A div B» da ~31075,1466666667.</p>
<h2>Más información</h2>
<p>El artículo sobre Euromillones en Wikipedia: {link}</p>
""",
    "tiers": [
        "El 1.<sup>er</sup> premio, el bote, exige los 5 números y las 2 estrellas. De todas las combinaciones que se pueden jugar, solo una lo consigue; por eso esta pestaña las cuenta todas: ncp, el número de casos posibles. Los 5 números son una combinación de 50 elementos tomados de 5 en 5, las 2 estrellas una combinación de 12 elementos tomados de 2 en 2, y cualquier elección de números puede ir con cualquier elección de estrellas, así que las dos cantidades se multiplican.",
        "El 2.º premio exige los 5 números y exactamente una de las dos estrellas. Los números solo se pueden acertar de una manera, C(5, 5) = 1. Una de las 2 estrellas extraídas tiene que estar en la apuesta, lo que puede ocurrir de C(2, 1) = 2 maneras, y la otra estrella de la apuesta tiene que ser una de las 10 que no salieron, de C(10, 1) = 10 maneras.",
        "Cinco números y ninguna estrella: los números, otra vez, de C(5, 5) = 1 manera, mientras que las dos estrellas de la apuesta tienen que estar entre las 10 que no salieron, de C(10, 2) = 45 maneras.",
        "Cuatro números y las dos estrellas. Los 4 números acertados pueden ser 4 cualesquiera de los 5 extraídos, C(5, 4) = 5 maneras; el quinto número de la apuesta es uno de los 45 que no salieron, C(45, 1) = 45 maneras; y las dos estrellas son correctas, C(2, 2) = 1.",
        "Cuatro números y una estrella: C(5, 4) = 5 maneras para los números acertados, C(45, 1) = 45 para el número fallado y, en las estrellas, las mismas 2 × 10 = 20 maneras que en el 2.º premio.",
        "Tres números y las dos estrellas. Los 3 números acertados son 3 de los 5 extraídos, C(5, 3) = 10 maneras; los otros 2 números de la apuesta salen de los 45 no extraídos, C(45, 2) = 990 maneras; las dos estrellas son correctas, C(2, 2) = 1.",
        "Cuatro números y ninguna estrella: C(5, 4) = 5 maneras para los números acertados, C(45, 1) = 45 para el quinto número y las dos estrellas entre las 10 que no salieron, C(10, 2) = 45 maneras.",
        "Dos números y las dos estrellas. Los 2 números acertados son 2 de los 5 extraídos, C(5, 2) = 10 maneras; los otros 3 números de la apuesta salen de los 45 no extraídos, C(45, 3) = 14190 maneras; las dos estrellas son correctas, C(2, 2) = 1.",
        "Tres números y una estrella: C(5, 3) = 10 y C(45, 2) = 990 para los números, y 2 × 10 = 20 maneras para las estrellas, como en el 2.º y el 5.º premio.",
        "Tres números y ninguna estrella: C(5, 3) = 10 y C(45, 2) = 990 para los números, y las dos estrellas entre las 10 que no salieron, C(10, 2) = 45 maneras.",
        "Un número y las dos estrellas. El número acertado es uno de los 5 extraídos, C(5, 1) = 5 maneras; los otros 4 números de la apuesta salen de los 45 no extraídos, C(45, 4) = 148995 maneras; las dos estrellas son correctas, C(2, 2) = 1. Un solo número tiene premio únicamente si lo acompañan las dos estrellas.",
        "Dos números y una estrella: C(5, 2) = 10 y C(45, 3) = 14190 para los números, y 2 × 10 = 20 maneras para las estrellas.",
        "El último premio: dos números y ninguna estrella. C(5, 2) = 10 y C(45, 3) = 14190 para los números, y las dos estrellas entre las 10 que no salieron, C(10, 2) = 45 maneras. Es el premio más frecuente del juego.",
    ],
}

TEXTS["fr"] = {
    "link": "https://fr.wikipedia.org/wiki/EuroMillions",
    "link_text": "https://fr.wikipedia.org/wiki/EuroMillions",
    "description": """<h1>EuroMillions</h1>
<p>EuroMillions est une loterie jouée dans plusieurs pays européens avec un tirage commun. Elle a été lancée en février ~2004 en France, en Espagne et au Royaume-Uni ; l’Autriche, la Belgique, l’Irlande, le Luxembourg, le Portugal et la Suisse l’ont rejointe la même année. En France, elle est organisée par la Française des Jeux. Comme les mises de tous les pays alimentent une cagnotte commune, les jackpots atteignent des sommes qu’aucune loterie nationale ne pourrait verser. Depuis ~2011, il y a deux tirages par semaine, le mardi et le vendredi soir, à Paris.</p>
<h2>Les règles</h2>
<p>Une grille comporte 5 numéros différents de 1 à 50 et 2 étoiles différentes de 1 à 12. Le tirage désigne de la même façon 5 numéros et 2 étoiles. L’ordre de sortie ne compte pas : la grille comme le tirage sont des combinaisons. Au début, il y avait 9 étoiles au choix, 11 à partir de ~2011 et 12 depuis ~2016. Une grille gagne si elle trouve au moins 2 bons numéros, ou 1 bon numéro avec les deux étoiles ; d’où 13 prix, de 5 numéros et 2 étoiles jusqu’à 2 numéros sans étoile.</p>
<h2>ncp et ncf</h2>
<p>Deux abréviations parcourent cette page et ses textes ; elles viennent du portugais « número de casos possíveis » et « número de casos favoráveis ». <b>ncp</b>, le nombre de cas possibles, est le nombre de grilles différentes ; <b>ncf</b>, le nombre de cas favorables, est le nombre de ces grilles qui gagnent un prix donné. Toutes les grilles étant également probables, la probabilité d’un prix est de 1 sur ncp / ncf.</p>
<p>Le nombre de façons de choisir r éléments parmi n, sans tenir compte de l’ordre, est la combinaison C(n, r) = n! / (r! × (n − r)!), où n! = 1 × 2 × … × n est la factorielle de n. Ainsi,<br>ncp = C(50, 5) × C(12, 2) = {c505} × {c122} = <b>{ncp}</b>.</p>
<p>Pour un prix avec k bons numéros et s bonnes étoiles, les k bons numéros se choisissent parmi les 5 tirés et les 5 − k autres numéros de la grille parmi les 45 non tirés ; de même pour les étoiles, parmi les 2 tirées et les 10 non tirées :<br>ncf = C(5, k) × C(45, 5 − k) × C(2, s) × C(10, 2 − s).</p>
<p>L’onglet de chaque prix divise ncp par son ncf et garde la partie entière : la probabilité « 1 sur N ». En pourcentage, cela fait (100 / N) %.</p>
<h2>Les 13 prix</h2>
{table}<p>Au total, les 13 prix comptent {wins} combinaisons gagnantes : environ une grille sur {ratio} gagne quelque chose (ncp / {wins}). L’ordre des prix suit leur rareté et non le seul nombre de bons numéros : 3 numéros avec 2 étoiles (6<sup>e</sup> prix) est plus rare que 4 numéros sans étoile (7<sup>e</sup> prix), et 2 numéros avec 2 étoiles (8<sup>e</sup>) plus rare que 3 numéros avec 1 étoile (9<sup>e</sup>).</p>
<h2>Utiliser les étapes</h2>
<p>Chaque prix a son propre onglet, dont le titre indique les bons numéros : « 5N + 2E » signifie 5 numéros et 2 étoiles. Sur l’onglet, une colonne d’étapes numérotées mène à la probabilité du prix. Appuyez sur les boutons de haut en bas : un bouton ne devient disponible que lorsque les résultats dont il a besoin existent. Chaque étape calcule de façon exacte et affiche le résultat complet dans la case voisine, les factorielles par groupes de trois chiffres ; une factorielle comme 50! compte 65 chiffres. Les marques (A), (B) et (C) signalent les résultats qu’une étape suivante combine, et « (ncf) » l’étape qui donne le nombre de cas favorables du prix.</p>
<p>La dernière étape, « 1 à », donne la probabilité et l’inscrit, avec le pourcentage, à la ligne du prix dans le tableau de cet onglet. Appuyer de nouveau sur une étape antérieure ne recalcule que cette étape. « Éliminer » efface les valeurs enregistrées après confirmation ; les résultats des onglets restent affichés. « Imprimer » ouvre un aperçu du tableau, d’où vous pouvez l’imprimer ou l’enregistrer en PDF et dans d’autres formats.</p>
<h2>La calculatrice</h2>
<p>Le panneau en haut de la page permet de vérifier n’importe quelle étape à la main. « Calculer ! » affiche la factorielle du nombre indiqué dans « Nombre: » (de 0 à 100). « Valeur A: » et « Valeur B: » acceptent des entiers de n’importe quelle longueur : « A * B » les multiplie, « A / B » donne le quotient entier, en laissant tomber le reste comme les étapes de probabilité, et « A div B » donne le quotient décimal. Par exemple, avec A = 139838160 et B = 4500, « A / B » donne 31075 et « A div B » donne ~31075,1466666667.</p>
<h2>En savoir plus</h2>
<p>L’article sur EuroMillions dans Wikipédia : {link}</p>
""",
    "tiers": [
        "Le 1<sup>er</sup> prix, le jackpot, demande les 5 bons numéros et les 2 étoiles. Parmi toutes les combinaisons que l’on peut jouer, une seule y parvient ; cet onglet les compte donc toutes : ncp, le nombre de cas possibles. Les 5 numéros forment une combinaison de 5 parmi 50, les 2 étoiles une combinaison de 2 parmi 12, et chaque choix de numéros peut aller avec chaque choix d’étoiles : les deux nombres se multiplient.",
        "Le 2<sup>e</sup> prix demande les 5 bons numéros et exactement une des deux étoiles. Les numéros ne peuvent être trouvés que d’une seule façon, C(5, 5) = 1. L’une des 2 étoiles tirées doit figurer sur la grille, ce qui peut se faire de C(2, 1) = 2 façons, et l’autre étoile de la grille doit être l’une des 10 qui ne sont pas sorties, de C(10, 1) = 10 façons.",
        "Cinq numéros sans étoile : les numéros, encore une fois, d’une seule façon, C(5, 5) = 1, tandis que les deux étoiles de la grille doivent se trouver parmi les 10 qui ne sont pas sorties, de C(10, 2) = 45 façons.",
        "Quatre numéros et les deux étoiles. Les 4 bons numéros peuvent être 4 quelconques des 5 tirés, C(5, 4) = 5 façons ; le cinquième numéro de la grille est l’un des 45 non tirés, C(45, 1) = 45 façons ; et les deux étoiles sont bonnes, C(2, 2) = 1.",
        "Quatre numéros et une étoile : C(5, 4) = 5 façons pour les bons numéros, C(45, 1) = 45 pour le numéro manqué et, pour les étoiles, les mêmes 2 × 10 = 20 façons qu’au 2<sup>e</sup> prix.",
        "Trois numéros et les deux étoiles. Les 3 bons numéros sont 3 des 5 tirés, C(5, 3) = 10 façons ; les 2 autres numéros de la grille viennent des 45 non tirés, C(45, 2) = 990 façons ; les deux étoiles sont bonnes, C(2, 2) = 1.",
        "Quatre numéros sans étoile : C(5, 4) = 5 façons pour les bons numéros, C(45, 1) = 45 pour le cinquième numéro, et les deux étoiles parmi les 10 non sorties, C(10, 2) = 45 façons.",
        "Deux numéros et les deux étoiles. Les 2 bons numéros sont 2 des 5 tirés, C(5, 2) = 10 façons ; les 3 autres numéros de la grille viennent des 45 non tirés, C(45, 3) = 14190 façons ; les deux étoiles sont bonnes, C(2, 2) = 1.",
        "Trois numéros et une étoile : C(5, 3) = 10 et C(45, 2) = 990 pour les numéros, et 2 × 10 = 20 façons pour les étoiles, comme aux 2<sup>e</sup> et 5<sup>e</sup> prix.",
        "Trois numéros sans étoile : C(5, 3) = 10 et C(45, 2) = 990 pour les numéros, et les deux étoiles parmi les 10 non sorties, C(10, 2) = 45 façons.",
        "Un numéro et les deux étoiles. Le bon numéro est l’un des 5 tirés, C(5, 1) = 5 façons ; les 4 autres numéros de la grille viennent des 45 non tirés, C(45, 4) = 148995 façons ; les deux étoiles sont bonnes, C(2, 2) = 1. Un seul bon numéro ne gagne qu’accompagné des deux étoiles.",
        "Deux numéros et une étoile : C(5, 2) = 10 et C(45, 3) = 14190 pour les numéros, et 2 × 10 = 20 façons pour les étoiles.",
        "Le dernier prix : deux numéros sans étoile. C(5, 2) = 10 et C(45, 3) = 14190 pour les numéros, et les deux étoiles parmi les 10 non sorties, C(10, 2) = 45 façons. C’est le gain le plus fréquent du jeu.",
    ],
}

TEXTS["it"] = {
    "link": "https://it.wikipedia.org/wiki/EuroMillions",
    "link_text": "https://it.wikipedia.org/wiki/EuroMillions",
    "description": """<h1>EuroMillions</h1>
<p>EuroMillions è una lotteria giocata in diversi paesi europei con un’estrazione comune. È nata nel febbraio ~2004 in Francia, Spagna e Regno Unito; Austria, Belgio, Irlanda, Lussemburgo, Portogallo e Svizzera si sono aggiunti nello stesso anno. Poiché le giocate di tutti i paesi confluiscono in un unico montepremi, i jackpot raggiungono somme che nessuna lotteria nazionale potrebbe pagare. Dal ~2011 ci sono due estrazioni a settimana, il martedì e il venerdì sera, a Parigi.</p>
<h2>Le regole</h2>
<p>Una giocata è formata da 5 numeri diversi da 1 a 50 e da 2 stelle diverse da 1 a 12. L’estrazione sceglie allo stesso modo 5 numeri e 2 stelle. L’ordine di uscita non conta, quindi sia la giocata sia l’estrazione sono combinazioni. All’inizio c’erano 9 stelle fra cui scegliere, nel ~2011 diventarono 11 e dal ~2016 sono 12. Una giocata vince se indovina almeno 2 numeri, oppure 1 numero insieme a entrambe le stelle; da qui i 13 premi, da 5 numeri e 2 stelle fino a 2 numeri senza stelle.</p>
<h2>ncp e ncf</h2>
<p>Due abbreviazioni percorrono questa pagina e i suoi testi; vengono dal portoghese «número de casos possíveis» e «número de casos favoráveis». <b>ncp</b>, il numero di casi possibili, è il numero di giocate diverse; <b>ncf</b>, il numero di casi favorevoli, è il numero di quelle giocate che vincono un dato premio. Poiché tutte le giocate sono ugualmente probabili, la probabilità di un premio è di 1 su ncp / ncf.</p>
<p>Il numero di modi di scegliere r elementi fra n, senza tener conto dell’ordine, è la combinazione C(n, r) = n! / (r! × (n − r)!), dove n! = 1 × 2 × … × n è il fattoriale di n. Quindi<br>ncp = C(50, 5) × C(12, 2) = {c505} × {c122} = <b>{ncp}</b>.</p>
<p>Per un premio con k numeri e s stelle indovinati, i k numeri indovinati si scelgono fra i 5 estratti e gli altri 5 − k numeri della giocata fra i 45 non estratti; lo stesso per le stelle, fra le 2 estratte e le 10 non estratte:<br>ncf = C(5, k) × C(45, 5 − k) × C(2, s) × C(10, 2 − s).</p>
<p>La scheda di ogni premio divide ncp per il suo ncf e tiene la parte intera: la probabilità «1 su N». In percentuale, (100 / N) %.</p>
<h2>I 13 premi</h2>
{table}<p>In tutto i 13 premi contano {wins} combinazioni vincenti: circa una giocata su {ratio} vince qualcosa (ncp / {wins}). L’ordine dei premi segue la loro rarità e non solo il numero di successi: 3 numeri con 2 stelle (6º) è più raro di 4 numeri senza stelle (7º), e 2 numeri con 2 stelle (8º) più raro di 3 numeri con 1 stella (9º).</p>
<h2>Come usare i passi</h2>
<p>Ogni premio ha la sua scheda, con i successi nel titolo: «5N + 2S» significa 5 numeri e 2 stelle. Nella scheda una colonna di passi numerati porta alla probabilità del premio. Premere i pulsanti dall’alto in basso: un pulsante si attiva solo quando esistono i risultati di cui ha bisogno. Ogni passo calcola in modo esatto e mostra il risultato completo nella casella accanto, i fattoriali in gruppi di tre cifre; un fattoriale come 50! ha 65 cifre. I contrassegni (A), (B) e (C) indicano i risultati che un passo successivo combina, e «(ncf)» il passo che dà il numero di casi favorevoli del premio.</p>
<p>L’ultimo passo, «1 a», dà la probabilità e la scrive, con la percentuale, nella riga del premio nella tabella di questa scheda. Premendo di nuovo un passo precedente si ricalcola solo quel passo. «Eliminare» cancella i valori salvati dopo una conferma; i risultati nelle schede restano. «Stampare» apre un’anteprima della tabella, da cui la si può stampare o salvare in PDF e in altri formati.</p>
<h2>La calcolatrice</h2>
<p>Il pannello in cima alla pagina permette di verificare a mano qualsiasi passo. «Calcolare !» mostra il fattoriale del numero indicato in «Numero:» (da 0 a 100). «Valore A:» e «Valore B:» accettano numeri interi di qualsiasi lunghezza: «A * B» li moltiplica, «A / B» dà il quoziente intero, scartando il resto come fanno i passi di probabilità, e «A div B» dà il quoziente con i decimali. Per esempio, con A = 139838160 e B = 4500, «A / B» dà 31075 e «A div B» dà ~31075,1466666667.</p>
<h2>Per saperne di più</h2>
<p>La voce su EuroMillions in Wikipedia: {link}</p>
""",
    "tiers": [
        "Il 1º premio, il jackpot, richiede tutti e 5 i numeri e le 2 stelle. Fra tutte le combinazioni che si possono giocare, una sola ci riesce; perciò questa scheda le conta tutte: ncp, il numero di casi possibili. I 5 numeri formano una combinazione di 50 elementi presi 5 alla volta, le 2 stelle una combinazione di 12 elementi presi 2 alla volta, e ogni scelta di numeri può accompagnarsi a ogni scelta di stelle, quindi i due conteggi si moltiplicano.",
        "Il 2º premio richiede tutti e 5 i numeri ed esattamente una delle due stelle. I numeri si possono indovinare in un solo modo, C(5, 5) = 1. Una delle 2 stelle estratte deve essere nella giocata, il che può avvenire in C(2, 1) = 2 modi, e l’altra stella della giocata deve essere una delle 10 non estratte, in C(10, 1) = 10 modi.",
        "Cinque numeri senza stelle: i numeri, di nuovo, in C(5, 5) = 1 modo, mentre entrambe le stelle della giocata devono trovarsi fra le 10 non estratte, in C(10, 2) = 45 modi.",
        "Quattro numeri ed entrambe le stelle. I 4 numeri indovinati possono essere 4 qualsiasi dei 5 estratti, C(5, 4) = 5 modi; il quinto numero della giocata è uno dei 45 non estratti, C(45, 1) = 45 modi; ed entrambe le stelle sono giuste, C(2, 2) = 1.",
        "Quattro numeri e una stella: C(5, 4) = 5 modi per i numeri indovinati, C(45, 1) = 45 per il numero mancato e, per le stelle, gli stessi 2 × 10 = 20 modi del 2º premio.",
        "Tre numeri ed entrambe le stelle. I 3 numeri indovinati sono 3 dei 5 estratti, C(5, 3) = 10 modi; gli altri 2 numeri della giocata vengono dai 45 non estratti, C(45, 2) = 990 modi; entrambe le stelle sono giuste, C(2, 2) = 1.",
        "Quattro numeri senza stelle: C(5, 4) = 5 modi per i numeri indovinati, C(45, 1) = 45 per il quinto numero ed entrambe le stelle fra le 10 non estratte, C(10, 2) = 45 modi.",
        "Due numeri ed entrambe le stelle. I 2 numeri indovinati sono 2 dei 5 estratti, C(5, 2) = 10 modi; gli altri 3 numeri della giocata vengono dai 45 non estratti, C(45, 3) = 14190 modi; entrambe le stelle sono giuste, C(2, 2) = 1.",
        "Tre numeri e una stella: C(5, 3) = 10 e C(45, 2) = 990 per i numeri, e 2 × 10 = 20 modi per le stelle, come nel 2º e nel 5º premio.",
        "Tre numeri senza stelle: C(5, 3) = 10 e C(45, 2) = 990 per i numeri, ed entrambe le stelle fra le 10 non estratte, C(10, 2) = 45 modi.",
        "Un numero ed entrambe le stelle. Il numero indovinato è uno dei 5 estratti, C(5, 1) = 5 modi; gli altri 4 numeri della giocata vengono dai 45 non estratti, C(45, 4) = 148995 modi; entrambe le stelle sono giuste, C(2, 2) = 1. Un solo numero vince soltanto insieme a entrambe le stelle.",
        "Due numeri e una stella: C(5, 2) = 10 e C(45, 3) = 14190 per i numeri, e 2 × 10 = 20 modi per le stelle.",
        "L’ultimo premio: due numeri senza stelle. C(5, 2) = 10 e C(45, 3) = 14190 per i numeri, ed entrambe le stelle fra le 10 non estratte, C(10, 2) = 45 modi. È la vincita più frequente del gioco.",
    ],
}
