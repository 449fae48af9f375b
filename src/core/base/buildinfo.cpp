/*
 * Turns the build's ALEATORIUM_* macros into strings; each function returns one unchanged.
 */
#include "core/base/buildinfo.h"

QString programVersion()
{
    return QStringLiteral(ALEATORIUM_VERSION);
}
QString builtInUpdateAddress()
{
    return QStringLiteral(ALEATORIUM_UPDATE_URL);
}
QString makerWebSite()
{
    return QStringLiteral(ALEATORIUM_WEB_SITE);
}
