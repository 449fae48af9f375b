// The update control file: whatever the server sends, the parser answers, and
// what it accepts never names a file outside the program's folder.
#include "core/update/updateinfo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<UpdateInfo> info = parseUpdateInfo(bytes);
    if (!info)
        return 0;
    if (!isValidVersion(info->version) || compareVersions(info->version, info->version) != 0)
        std::abort();
    for (const UpdateFile &file : info->files) {
        if (!isSafeRelativePath(file.name) || file.size < 0 || file.size > UpdateFormat::MaxFileSize)
            std::abort();
    }
    return 0;
}
