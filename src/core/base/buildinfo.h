// What the build decides: the version and the addresses. Kept out of headers so that changing an
// address rebuilds one file.
#pragma once

#include <QString>

// Four numbers, "1.0.0.1".
QString programVersion();
// The update control file the program asks when $ALEATORIUM_UPDATE_URL does not say otherwise.
QString builtInUpdateAddress();
// The maker's web site; empty when the build sets none.
QString makerWebSite();
