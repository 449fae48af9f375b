#include "core/datafiles/datafilecipher.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <array>
#include <utility>

namespace {

// Existing data files depend on these exact 57 characters.
constexpr char kPassPhrase[] = "Aleatorium/odds: 1 em 139838160; 5+2 de 50+12 & 6+1 (v1).";
static_assert(sizeof(kPassPhrase) - 1 == 57);

constexpr qsizetype kBlockSize = 512;
constexpr qsizetype kKeyLength = 16;

class Rc4
{
public:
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

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

QString builtInPassPhrase()
{
    return QString::fromLatin1(kPassPhrase);
}

bool DataFileCipher(const QString &src, const QString &dst, const QString &passPhrase,
                    bool encipher, QString *error)
{
    Q_UNUSED(encipher);
    const QString srcName = QDir::toNativeSeparators(src);
    const QString dstName = QDir::toNativeSeparators(dst);

    QFile in(src);
    if (!in.exists())
        return fail(error, QStringLiteral("File '%1' does not exist.").arg(srcName));
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("Cannot read '%1': %2").arg(srcName, in.errorString()));

    QSaveFile out(dst);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("Cannot write '%1': %2").arg(dstName, out.errorString()));

    Rc4 rc4(keyFor(passPhrase));
    char block[kBlockSize];
    for (;;) {
        const qint64 got = in.read(block, kBlockSize);
        if (got < 0) {
            out.cancelWriting();
            return fail(error, QStringLiteral("Cannot read '%1': %2").arg(srcName, in.errorString()));
        }
        if (got == 0)
            break;
        rc4.apply(block, got);
        if (out.write(block, got) != got) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return fail(error, QStringLiteral("Cannot write '%1': %2").arg(dstName, reason));
        }
    }
    if (!out.commit())
        return fail(error, QStringLiteral("Cannot write '%1': %2").arg(dstName, out.errorString()));
    return true;
}
