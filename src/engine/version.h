// The program's version, four numbers set by the build.
#pragma once

#include <QString>

inline QString programVersion() { return QStringLiteral(ALEATORIUM_VERSION); }
