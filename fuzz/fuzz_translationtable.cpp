// The translation-table readers: the compiled form the program loads and the
// readable form the build compiles. What a reader keeps, written in the
// compiled form, must read back as the same table.
#include "core/i18n/translationtable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void checkRoundTrip(const TranslationTable &table, const char *form)
{
    const QByteArray written = table.toBinary();
    const TranslationTable again = TranslationTable::fromBinary(written);
    if (!again.problems().isEmpty() || again.toBinary() != written) {
        std::fprintf(stderr, "the %s form's table does not read back: %s\n", form,
                     qPrintable(again.problems().join(QLatin1String("; "))));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRoundTrip(TranslationTable::fromBinary(bytes, QStringLiteral("fuzz.lng")), "compiled");
    // A readable table with problems is never compiled.
    const TranslationTable source = TranslationTable::fromSource(QString::fromUtf8(bytes), QStringLiteral("fuzz.txt"));
    if (source.problems().isEmpty())
        checkRoundTrip(source, "readable");
    return 0;
}
