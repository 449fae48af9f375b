// The translation-table readers: the compiled form the program loads and the
// readable form the build compiles. A table read back from its own binary
// form must be the same table.
#include "core/i18n/translationtable.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TranslationTable binary = TranslationTable::fromBinary(bytes, QStringLiteral("fuzz.lng"));
    const TranslationTable source = TranslationTable::fromSource(QString::fromUtf8(bytes), QStringLiteral("fuzz.txt"));
    for (const TranslationTable *table : {&binary, &source}) {
        const QByteArray written = table->toBinary();
        const TranslationTable again = TranslationTable::fromBinary(written);
        if (again.toBinary() != written)
            std::abort();
    }
    return 0;
}
