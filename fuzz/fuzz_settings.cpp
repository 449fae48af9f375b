// The settings reader (d/sets.dat): any file gives a language of the six and
// a position, and what it then writes reads back the same.
#include "fuzzcommon.h"

#include "core/datafiles/settings.h"
#include "core/i18n/languagedispatcher.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(data, size, QStringLiteral("sets.dat"));
    LanguageDispatcher dispatcher;
    QPoint position(7, 7);
    const WindowPosition window{[&] { return position; }, [&](const QPoint &p) { position = p; },
                                [] { return QSize(640, 480); }};
    LoadSettings(dispatcher, window, path);
    const int language = languageNumber(dispatcher.languageCode());
    if (language < 1 || language > 6)
        std::abort();

    const QPoint loaded = position;
    if (!SaveSettings(dispatcher, window, path))
        return 0;
    LanguageDispatcher again;
    position = QPoint(-1, -1);
    LoadSettings(again, window, path);
    if (again.languageCode() != dispatcher.languageCode() || position != loaded)
        std::abort();
    return 0;
}
