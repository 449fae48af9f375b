// Translated captions of the four report layouts, from their translation tables (resources/lang/TPrint*.txt).
#pragma once

#include <QString>

enum class ReportGame { Loto, Bola, Euro, Dreams };

// The caption of a layout element (objectName such as "QRlblPrizes") in a
// language (1 Portuguese ... 6 Italian; others fall back to Portuguese).
// Unknown elements give an empty text.
QString printLayoutText(ReportGame game, const QString &element, int language);
