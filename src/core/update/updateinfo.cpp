/*
 * Parses the update control file and holds the checks its names, versions and addresses must pass.
 * parseUpdateInfo first screens the raw bytes for size, NUL, UTF-8 and control characters. It then
 * reads INI lines section by section and hands each [Files] entry to parseFileEntry, which relies
 * on isSafeRelativePath and isDataFileName. Any bad line rejects the whole file rather than being
 * skipped, so a caller gets either a complete UpdateInfo or nothing. compareVersions expects both
 * strings to have passed isValidVersion.
 */
#include "core/update/updateinfo.h"

#include <QHostAddress>
#include <QSet>
#include <QStringDecoder>

// Three passes in order: a case-insensitive match on the requested code, then an entry coded "EN",
// then the first entry given. With entries [("PT",a),("EN",b)], text("ge") gives b and text("pt")
// gives a; no entries gives a null QString.
QString LocalizedText::text(const QString &languageCode) const
{
    for (const auto &[code, value] : entries) {
        if (code.compare(languageCode, Qt::CaseInsensitive) == 0)
            return value;
    }
    for (const auto &[code, value] : entries) {
        if (code.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0)
            return value;
    }
    return entries.isEmpty() ? QString() : entries.first().second;
}

qint64 UpdateInfo::totalSize() const
{
    // Sums the sizes the control file announces, not bytes received, so progress totals are known
    // before any download starts.
    qint64 total = 0;
    for (const UpdateFile &file : files)
        total += file.size;
    return total;
}

namespace {

// "\n" becomes a line break so one INI line can carry a paragraph.
QString unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A lone backslash at the very end is copied as is, since there is no next character to
        // read.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QStringView(value).mid(i - 1, 2);
    }
    return out;
}

bool isDigits(QStringView s)
{
    // Empty input is not a number, so "" and the middle of "1..0.2" fail wherever this guards a
    // field.
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool isHexDigit(QChar c)
{
    // Only the ASCII ranges count, so hex digits from other scripts or full-width forms are
    // refused.
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

std::optional<UpdateFile> parseFileEntry(const QString &name, const QString &value)
{
    // The name is screened before the value, so a data file name fails even with a valid size and
    // digest.
    if (!isSafeRelativePath(name) || isDataFileName(name))
        return std::nullopt;
    const QStringList parts = value.split(QLatin1Char(','));
    // Exactly "size,digest"; an extra comma or a missing field fails here.
    if (parts.size() != 2)
        return std::nullopt;
    const QString size = parts[0].trimmed();
    const QString digest = parts[1].trimmed();
    // At most twelve digits keeps the number below 10^12, so toLongLong cannot overflow before the
    // MaxFileSize test.
    if (!isDigits(size) || size.size() > 12)
        return std::nullopt;
    const qint64 bytes = size.toLongLong();
    if (bytes > UpdateFormat::MaxFileSize)
        return std::nullopt;
    // 64 hex characters decode to the 32-byte SHA-256 digest the installer compares against.
    if (digest.size() != 64)
        return std::nullopt;
    for (QChar c : digest) {
        if (!isHexDigit(c))
            return std::nullopt;
    }
    return UpdateFile{name, bytes, QByteArray::fromHex(digest.toLatin1())};
}

} // namespace

std::optional<UpdateInfo> parseUpdateInfo(const QByteArray &data)
{
    // Checked before decoding, so an oversized or binary reply costs no conversion.
    if (data.size() > UpdateFormat::MaxControlFileSize || data.contains('\0'))
        return std::nullopt;
    // Stateless decoding plus hasError rejects any invalid UTF-8 sequence instead of keeping
    // replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    // A leading byte-order mark would otherwise stick to the first line and break its section
    // test.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    // Tabs and line ends pass; any other character below 0x20 marks the data as not text.
    for (QChar c : std::as_const(text)) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t'))
            return std::nullopt;
    }

    UpdateInfo info;
    QString section;
    QString signature;
    QString date;
    bool ended = false;
    QSet<QString> fileKeys;
    // Splitting on '\n' alone still handles CRLF files, because trimmed() drops the trailing '\r'.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (ended)
            return std::nullopt; // nothing may follow the closing marker
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Section names are compared in lowercase, so "[Files]" and "[FILES]" match; key lines
            // before any header or in an unknown section are parsed but ignored.
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            ended = section == QLatin1String("end");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A missing '=' (eq is -1) or an empty key (eq is 0) rejects the file.
        if (eq <= 0)
            return std::nullopt;
        const QString key = line.left(eq).trimmed();
        // Only values are unescaped; keys are used as written.
        const QString value = unescape(QStringView(line).mid(eq + 1).trimmed());

        if (section == QLatin1String("update")) {
            if (key.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0)
                info.version = value;
            else if (key.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
                date = value;
            else if (key.compare(QLatin1String("Signature"), Qt::CaseInsensitive) == 0)
                signature = value;
        } else if (section == QLatin1String("whatsnew")) {
            // Language entries keep file order, which LocalizedText::text falls back on when no
            // code matches.
            info.whatsNew.entries.append({key, value});
        } else if (section == QLatin1String("license")) {
            info.license.entries.append({key, value});
        } else if (section == QLatin1String("files")) {
            const auto file = parseFileEntry(key, value);
            // Case-folded so two entries never race for one file on Windows.
            if (!file || fileKeys.contains(key.toLower()))
                return std::nullopt;
            // Recorded only after parseFileEntry accepted the entry, in lowercase so "A.dll" and
            // "a.dll" collide.
            fileKeys.insert(key.toLower());
            info.files.append(*file);
        }
    }

    // Without "[End]", a truncated download would otherwise pass as a shorter file list.
    if (!ended || signature != QLatin1String(UpdateFormat::Signature) || !isValidVersion(info.version))
        return std::nullopt;
    // The date is optional; when present, any text not in the dd/MM/yyyy form, or an impossible
    // day, rejects the file.
    if (!date.isEmpty()) {
        info.date = QDate::fromString(date, QLatin1String(UpdateFormat::DateFormat));
        if (!info.date.isValid())
            return std::nullopt;
    }
    return info;
}

bool isValidVersion(const QString &version)
{
    // Exactly four parts of one to nine digits each, so every part fits easily in the qint64
    // compareVersions uses.
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (!isDigits(part) || part.size() > 9)
            return false;
    }
    return true;
}

int compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < 4; ++i) {
        const qint64 l = left.value(i).toLongLong();
        const qint64 r = right.value(i).toLongLong();
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

bool isSafeRelativePath(const QString &name)
{
    // Names over 260 characters are refused before any other test.
    if (name.isEmpty() || name.size() > 260)
        return false;
    for (QChar c : name) {
        // Backslash and ':' are refused, so a name cannot carry a Windows separator or a drive
        // letter such as "C:".
        if (c.unicode() < 0x20 || c == QChar(0x7f) || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
    }
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // An empty part also catches a leading or trailing '/' and "a//b".
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        // Windows drops trailing dots and blanks, so "d." or "d " would resolve to the folder d.
        if (part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char(' ')))
            return false;
    }
    return true;
}

bool isDataFileName(const QString &name)
{
    // The first path component decides the folder rules, so "d/x.txt", "D" and "WUpdate-abc/y" all
    // count; the three named files match only as whole names at the top level.
    const QString first = name.section(QLatin1Char('/'), 0, 0);
    const auto is = [](const QString &part, const char *reserved) {
        return part.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0;
    };
    if (is(first, "d") || first.startsWith(QLatin1String("wupdate-"), Qt::CaseInsensitive))
        return true;
    return is(name, "probable.dll") || is(name, "sets.dll") || is(name, "aleatorium.lock");
}

bool isAllowedUpdateUrl(const QUrl &url)
{
    // A URL without a host is refused before the scheme is looked at.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}
