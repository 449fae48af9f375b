/*
 * Implements the data-file cipher: one RC4 keystream keyed from SHA-1 of the pass phrase, run over
 * 512-byte blocks by transform, which the file overload, the stream overload and DataFileMatches
 * share. The file overload writes a fresh file beside the target, checks every write, forces it
 * onto the disk and renames it over the target, discarding the new file on any failure. Failures
 * go through a Failure functor that fills an optional message and an optional cause. A
 * process-wide byte budget, set only by tests, makes writes fail as on a full disk.
 */
#include "core/datafiles/datafilecipher.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Existing data files depend on these exact 57 characters.
constexpr char kPassPhrase[] = "Aleatorium/odds: 1 em 139838160; 5+2 de 50+12 & 6+1 (v1).";
// The assertion fixes the phrase length, because keyFor hashes exactly that many bytes of the
// UTF-16LE form, and any change to the phrase changes every key.
static_assert(sizeof(kPassPhrase) - 1 == 57);

constexpr qsizetype kBlockSize = 512;
constexpr qsizetype kKeyLength = 16;

class Rc4
{
public:
    // RC4 key schedule: the state starts as the identity permutation, and each position is swapped
    // with one chosen by a running sum of state and key bytes, the key repeating as needed. The
    // key must not be empty, since the modulo uses its size; keyFor always gives 16 bytes.
    explicit Rc4(const QByteArray &key)
    {
        for (int n = 0; n < 256; ++n)
            m_state[n] = static_cast<quint8>(n);
        quint8 j = 0;
        for (int n = 0; n < 256; ++n) {
            j += m_state[n] + static_cast<quint8>(key.at(n % key.size()));
            std::swap(m_state[n], m_state[j]);
        }
    }

    // Each byte advances i and j, swaps the two state entries and XORs the data with the entry at
    // their sum. Because i, j and the state persist between calls, successive blocks continue one
    // keystream, so the split into 512-byte blocks never changes the output.
    void apply(char *data, qsizetype length)
    {
        for (qsizetype n = 0; n < length; ++n) {
            ++m_i;
            m_j += m_state[m_i];
            std::swap(m_state[m_i], m_state[m_j]);
            data[n] ^= static_cast<char>(m_state[static_cast<quint8>(m_state[m_i] + m_state[m_j])]);
        }
    }

private:
    std::array<quint8, 256> m_state{};
    quint8 m_i = 0;
    quint8 m_j = 0;
};

// Example: a 57-character ASCII phrase gives 114 bytes, of which the first 57 are hashed, namely
// the first 28 characters each followed by a zero byte, then the low byte of the 29th. SHA-1
// yields 20 bytes, and the first 16 become the key.
QByteArray keyFor(const QString &passPhrase)
{
    // As many bytes of the UTF-16LE form as the phrase has characters: for ASCII,
    // the first half of the characters with their zero high bytes.
    QByteArray utf16le;
    utf16le.reserve(passPhrase.size() * 2);
    for (const QChar c : passPhrase) {
        utf16le.append(static_cast<char>(c.unicode() & 0xff));
        utf16le.append(static_cast<char>(c.unicode() >> 8));
    }
    const QByteArray material = utf16le.left(passPhrase.size());
    return QCryptographicHash::hash(material, QCryptographicHash::Sha1).left(kKeyLength);
}

// Remaining byte budget for tests; without a value there is no limit, and takeSpace always
// succeeds.
std::optional<qint64> s_space;

// The seam's disk: false (as ENOSPC) when the write does not fit.
bool takeSpace(qint64 length)
{
    if (!s_space)
        return true;
    // A write that does not fit uses up the whole budget, so later writes fail too, as they would
    // on a full disk.
    if (*s_space < length) {
        *s_space = 0;
        return false;
    }
    *s_space -= length;
    return true;
}

// Returns the bytes of a discarded file to the budget, so that a test can retry after a failure.
void giveSpace(qint64 length)
{
    if (s_space)
        *s_space += length;
}

struct Failure
{
    QString *error;
    platform::FileProblem *problem;

    // Always returns false, so callers can write return fail(...).
    bool operator()(const QString &text, platform::FileProblem cause) const
    {
        if (error)
            *error = text;
        if (problem)
            *problem = cause;
        return false;
    }
};

QString cannot(const char *verb, const QString &name, platform::FileProblem cause, const QString &fallback)
{
    // For Other the system gives no useful wording, so the device's own error string is shown
    // instead.
    const QString why = cause == platform::FileProblem::Other ? fallback : fileProblemText(cause);
    return QStringLiteral("Cannot %1 '%2': %3").arg(QLatin1String(verb), QDir::toNativeSeparators(name), why);
}

// A name for the new file that no one else uses.
QString newFileName(const QString &dst)
{
    // A random base-36 suffix keeps the new file in the same folder as dst, so the later rename
    // stays within one file system.
    return dst + QStringLiteral(".new-") + QString::number(QRandomGenerator::global()->generate(), 36);
}

// Writes all of data or nothing more: false with the cause when any byte did not reach the file.
bool writeAll(QFile &out, const char *data, qint64 length, platform::FileProblem *cause)
{
    // The test budget is checked before writing, so a simulated full disk writes no byte of this
    // block.
    if (!takeSpace(length)) {
        *cause = platform::FileProblem::DiskFull;
        return false;
    }
    // errno is cleared before the call whose failure lastFileProblem then classifies.
    errno = 0;
    if (out.write(data, length) != length || !out.flush()) {
        *cause = platform::lastFileProblem();
        // A short write or a failed flush that left no system cause is still reported as a
        // failure, with the cause Other.
        if (*cause == platform::FileProblem::None)
            *cause = platform::FileProblem::Other;
        return false;
    }
    return true;
}

// Runs the keystream from in to out; out is written through writeAll's checks.
bool transform(QIODevice &in, const QString &inName, QIODevice &out, const QString &outName, const QString &passPhrase,
               QFile *checkedOut, const Failure &fail)
{
    // A fresh Rc4 for each call starts the keystream at the first byte of in.
    Rc4 rc4(keyFor(passPhrase));
    char block[kBlockSize];
    for (;;) {
        errno = 0;
        // read gives -1 on error, 0 at the end, and otherwise the number of bytes read, which may
        // be fewer than a block.
        const qint64 got = in.read(block, kBlockSize);
        if (got < 0) {
            const platform::FileProblem cause = platform::lastFileProblem();
            return fail(cannot("read", inName, cause, in.errorString()), cause);
        }
        if (got == 0)
            return true;
        rc4.apply(block, got);
        platform::FileProblem cause = platform::FileProblem::Other;
        // Files go through writeAll's checks. Devices and streams get a plain write, whose failure
        // keeps the cause Other and so shows the device's error string.
        const bool written = checkedOut ? writeAll(*checkedOut, block, got, &cause) : out.write(block, got) == got;
        if (!written)
            return fail(cannot("write", outName, cause, out.errorString()), cause);
    }
}

} // namespace

QString fileProblemText(platform::FileProblem problem)
{
    switch (problem) {
    case platform::FileProblem::DiskFull: return QStringLiteral("the disk is full.");
    case platform::FileProblem::PermissionDenied: return QStringLiteral("permission denied.");
    case platform::FileProblem::Missing: return QStringLiteral("no such file or folder.");
    case platform::FileProblem::None:
    case platform::FileProblem::Other: break;
    }
    return QStringLiteral("the system reports an error.");
}

void setDataFileSpaceForTesting(std::optional<qint64> bytes)
{
    s_space = bytes;
}

QString builtInPassPhrase()
{
    return QString::fromLatin1(kPassPhrase);
}

bool DataFileCipher(QIODevice &in, QIODevice &out, const QString &passPhrase, QString *error)
{
    return transform(in, QStringLiteral("standard input"), out, QStringLiteral("standard output"), passPhrase, nullptr,
                     Failure{error, nullptr});
}

bool DataFileCipher(const QString &src, const QString &dst, const QString &passPhrase, bool encipher, QString *error,
                    platform::FileProblem *problem)
{
    Q_UNUSED(encipher);
    const Failure fail{error, problem};
    using platform::FileProblem;

    QFile in(src);
    if (!in.exists())
        return fail(QStringLiteral("File '%1' does not exist.").arg(QDir::toNativeSeparators(src)),
                    FileProblem::Missing);
    errno = 0;
    if (!in.open(QIODevice::ReadOnly)) {
        const FileProblem cause = platform::lastFileProblem();
        return fail(cannot("read", src, cause, in.errorString()), cause);
    }

    QFileInfo dstInfo(dst);
    // Paths under /dev/ or /proc/, and existing entries that are neither a file nor a folder
    // (pipes, devices), are written in place.
    const bool special = dst.startsWith(QLatin1String("/dev/")) || dst.startsWith(QLatin1String("/proc/"));
    if (special || (dstInfo.exists() && !dstInfo.isFile() && !dstInfo.isDir())) {
        // A device or a pipe (/dev/stdout) cannot be replaced by a rename; it is what the
        // caller asked to write to. Appending keeps what a shell's ">>" put before.
        QFile device(dst);
        errno = 0;
        if (!device.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            const FileProblem cause = platform::lastFileProblem();
            return fail(cannot("write", dst, cause, device.errorString()), cause);
        }
        return transform(in, src, device, dst, passPhrase, nullptr, fail);
    }
    // A link stays a link: the file it names is the one replaced, as an editor would.
    const QString target = dstInfo.isSymLink() && dstInfo.exists() ? dstInfo.canonicalFilePath() : dst;
    // The link target is resolved, so the new file is created beside it and the rename replaces
    // the target while the link stays. A dangling link has no target, so dst itself is replaced.
    dstInfo = QFileInfo(target);
    if (dstInfo.isDir())
        return fail(QStringLiteral("Cannot write '%1': it is a folder.").arg(QDir::toNativeSeparators(dst)),
                    FileProblem::Other);

    QFile out(newFileName(target));
    errno = 0;
    // NewOnly makes the open fail rather than reuse a leftover file with the same random name.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const FileProblem cause = platform::lastFileProblem();
        return fail(cannot("write", dst, cause, out.errorString()), cause);
    }
    // Discarding closes and removes the partial file and gives its size back to the test budget,
    // so a failure leaves neither a stray new file nor a changed dst.
    const auto discard = [&out] {
        const qint64 written = out.size();
        out.close();
        out.remove();
        giveSpace(written);
    };
    if (!transform(in, src, out, dst, passPhrase, &out, fail)) {
        discard();
        return false;
    }
    errno = 0;
    // The data is forced onto the disk before the rename, so a power cut after the rename cannot
    // leave dst naming data that was never stored.
    if (!platform::syncFile(out.handle())) {
        const FileProblem cause = platform::lastFileProblem();
        discard();
        return fail(cannot("write", dst, cause, QStringLiteral("the data could not be forced onto the disk.")), cause);
    }
    out.close();
    // close flushes whatever remains, so a late write error can only show up here.
    if (out.error() != QFileDevice::NoError) {
        discard();
        return fail(cannot("write", dst, FileProblem::Other, out.errorString()), FileProblem::Other);
    }
    // The new file takes over the permissions of the file it replaces; a dst that did not exist
    // keeps the permissions it was created with.
    if (dstInfo.exists())
        out.setPermissions(QFile::permissions(target));
    errno = 0;
    if (!platform::replaceFile(out.fileName(), target)) {
        const FileProblem cause = platform::lastFileProblem();
        discard();
        return fail(cannot("replace", dst, cause, QStringLiteral("the rename failed.")), cause);
    }
    // Without this the rename may be lost in a power cut after we have removed the plain copy.
    platform::syncFolder(dstInfo.absolutePath());
    return true;
}

bool DataFileMatches(const QString &enciphered, const QString &plain, const QString &passPhrase, QString *error)
{
    QFile in(enciphered);
    QFile original(plain);
    if (!in.open(QIODevice::ReadOnly) || !original.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read '%1' back.").arg(QDir::toNativeSeparators(enciphered));
        return false;
    }
    Rc4 rc4(keyFor(passPhrase));
    char block[kBlockSize];
    char expected[kBlockSize];
    // Files of different sizes fail at once. Otherwise the blocks are deciphered with a keystream
    // started afresh and compared byte by byte with plain.
    bool same = in.size() == original.size();
    while (same) {
        const qint64 got = in.read(block, kBlockSize);
        if (got <= 0) {
            // At the end of enciphered, plain must be at its end too; a read error also counts as
            // a mismatch.
            same = got == 0 && original.atEnd();
            break;
        }
        rc4.apply(block, got);
        same = original.read(expected, got) == got && std::memcmp(block, expected, size_t(got)) == 0;
    }
    if (!same && error)
        *error = QStringLiteral("'%1' does not read back as written.").arg(QDir::toNativeSeparators(enciphered));
    return same;
}
