// Exact n! as decimal text in groups of three, on its own digit array.
#pragma once

#include <QString>

// n! with the digit groups separated by U+0020 whatever the locale; any n
// below 2 gives "1". The caller owns the returned text.
QString DecimalFactorial(int n);
