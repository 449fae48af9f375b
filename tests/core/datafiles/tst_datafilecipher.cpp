/*
 * Checks DataFileCipher against an RC4 and a SHA-1 written out in the test, so that both the key
 * taken from a pass phrase and the block-wise enciphering match a one-pass transform of the whole
 * file. Files are made in a QTemporaryDir with writeFile, run through DataFileCipher and read back
 * with readFile or DataFileMatches. Failure tests cover missing or unusable paths and writes cut
 * short by a file-size limit or by setDataFileSpaceForTesting, which each test resets before
 * asserting. On Unix, symbolic links and named pipes are tried as destinations.
 */
#include <QtTest>

#include "common/files.h"
#include "core/datafiles/datafilecipher.h"

#include <QTemporaryDir>

#include <array>
#include <utility>

#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// Reference SHA-1 (FIPS 180-4), written out plainly so the test does not lean on
// the hash the program uses.
QByteArray referenceSha1(const QByteArray &message)
{
    // The five 32-bit starting words the standard sets.
    std::array<quint32, 5> h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    QByteArray data = message;
    const quint64 bitLength = quint64(message.size()) * 8;
    // Padding adds a 1 bit, then zeros until the length is 56 mod 64, then the 64-bit bit length
    // big-endian; "abc" (3 bytes) grows to exactly one 64-byte block.
    data.append(char(0x80));
    while (data.size() % 64 != 56)
        data.append(char(0));
    for (int shift = 56; shift >= 0; shift -= 8)
        data.append(char(bitLength >> shift));
    // n is only 1, 5 or 30 here, so neither shift reaches 32.
    const auto rotl = [](quint32 x, int n) { return (x << n) | (x >> (32 - n)); };
    for (qsizetype chunk = 0; chunk < data.size(); chunk += 64) {
        std::array<quint32, 80> w{};
        // Each block's first 16 words are read big-endian; the other 64 are expanded from them
        // below.
        for (int t = 0; t < 16; ++t) {
            const auto *p = reinterpret_cast<const uchar *>(data.constData() + chunk + 4 * t);
            w[t] = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
        }
        for (int t = 16; t < 80; ++t)
            w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
        quint32 a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        // Four groups of 20 rounds, each with its own mixing function and constant.
        for (int t = 0; t < 80; ++t) {
            quint32 f, k;
            if (t < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (t < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (t < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            const quint32 temp = rotl(a, 5) + f + e + k + w[t];
            e = d;
            d = c;
            c = rotl(b, 30);
            b = a;
            a = temp;
        }
        // Each block's result is added onto the running state, wrapping at 32 bits.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    // The digest is the five words written big-endian, 20 bytes.
    QByteArray digest;
    for (const quint32 word : h)
        for (int shift = 24; shift >= 0; shift -= 8)
            digest.append(char(word >> shift));
    return digest;
}

// Reference RC4 over a whole buffer in one pass.
QByteArray referenceRc4(const QByteArray &key, QByteArray data)
{
    // The key schedule shuffles the identity permutation with the key bytes repeated cyclically;
    // the key must not be empty, since its size divides i.
    std::array<uchar, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[i] = uchar(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + uchar(key[i % key.size()])) & 0xff;
        std::swap(s[i], s[j]);
    }
    // i and j carry on across the whole buffer, which is the one-pass stream the program's
    // block-wise output must equal.
    int i = 0, j = 0;
    for (char &byte : data) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        byte = char(uchar(byte) ^ s[(s[i] + s[j]) & 0xff]);
    }
    return data;
}

// First 16 bytes of SHA-1 over as many bytes of the UTF-16LE form as the phrase has characters.
QByteArray referenceKey(const QString &passPhrase)
{
    QByteArray utf16le;
    for (const QChar c : passPhrase) {
        // Low byte first, as in UTF-16LE.
        utf16le.append(char(c.unicode() & 0xff));
        utf16le.append(char(c.unicode() >> 8));
    }
    // Only phrase.size() bytes are hashed, half the UTF-16 form: "ab" gives 61 00 62 00, and the
    // hash sees 61 00. The key is the first 16 of the 20 digest bytes.
    return referenceSha1(utf16le.left(passPhrase.size())).left(16);
}

QByteArray patternBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Byte n is (131·n + 7) mod 256, giving 7, 138, 13, …; since 131 is odd, every value appears
    // once in each 256 bytes.
    for (qsizetype n = 0; n < size; ++n)
        bytes[n] = char((n * 131 + 7) & 0xff);
    return bytes;
}

} // namespace

class TestDataFileCipher : public QObject
{
    Q_OBJECT

private slots:
    // The reference functions are checked against known vectors first, so a failure elsewhere
    // points at the code under test.
    void referencesMatchPublishedVectors()
    {
        QCOMPARE(referenceSha1("abc").toHex(), QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
        QCOMPARE(referenceRc4("Key", "Plaintext").toHex(), QByteArray("bbf316e8d940af0ad3"));
        QCOMPARE(referenceRc4("Secret", "Attack at dawn").toHex(), QByteArray("4543cb48deea40ac797757fb1333"));
    }

    void builtInPassPhraseIs57PrintableAsciiCharacters()
    {
        // Only the length and that each character lies between 0x20 and 0x7E are pinned.
        const QString phrase = builtInPassPhrase();
        QCOMPARE(phrase.size(), 57);
        for (const QChar c : phrase)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(phrase));
    }

    void emptyFileGivesEmptyFile()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("empty"), dst = dir.filePath("out");
        QVERIFY(writeFile(src, {}));
        // A zero-length source must still create the destination, with size 0.
        QVERIFY(DataFileCipher(src, dst, builtInPassPhrase(), true));
        QVERIFY(QFileInfo::exists(dst));
        QCOMPARE(QFileInfo(dst).size(), 0);
    }

    void equalsOnePassTransform_data()
    {
        // Sizes straddle 512-byte blocks: 1000 is one block plus 488 bytes, and 512·9 + 3 leaves a
        // 3-byte tail, so the keystream has to carry on between blocks to match the reference.
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("one byte") << qsizetype(1);
        QTest::newRow("one block") << qsizetype(512);
        QTest::newRow("512 + 488") << qsizetype(1000);
        QTest::newRow("many blocks and a tail") << qsizetype(512 * 9 + 3);
    }

    void equalsOnePassTransform()
    {
        QFETCH(qsizetype, size);
        QTemporaryDir dir;
        const QString src = dir.filePath("plain"), dst = dir.filePath("enciphered");
        const QByteArray plain = patternBytes(size);
        QVERIFY(writeFile(src, plain));
        QVERIFY(DataFileCipher(src, dst, builtInPassPhrase(), true));
        const QByteArray enciphered = readFile(dst);
        // Enciphering keeps the length byte for byte.
        QCOMPARE(enciphered.size(), size);
        QCOMPARE(enciphered, referenceRc4(referenceKey(builtInPassPhrase()), plain));
    }

    void roundTripGivesBackTheBytes()
    {
        QTemporaryDir dir;
        const QString plainPath = dir.filePath("plain"), enciphered = dir.filePath("enc"), back = dir.filePath("back"),
                      wrong = dir.filePath("wrong");
        const QByteArray plain = patternBytes(5000);
        QVERIFY(writeFile(plainPath, plain));
        QVERIFY(DataFileCipher(plainPath, enciphered, builtInPassPhrase(), true));
        // Deciphering (false) with the same phrase restores the bytes. With another phrase the
        // call still succeeds but yields other bytes, so a wrong phrase is not reported as an
        // error.
        QVERIFY(readFile(enciphered) != plain);
        QVERIFY(DataFileCipher(enciphered, back, builtInPassPhrase(), false));
        QCOMPARE(readFile(back), plain);
        QVERIFY(DataFileCipher(enciphered, wrong, QStringLiteral("another phrase"), false));
        QVERIFY(readFile(wrong) != plain);
    }

    void fixedVector()
    {
        // 51 characters with non-ASCII ones among the first 26: the key material
        // is 51 bytes and carries their high bytes; it ends with the low byte of 'h'.
        const QString phrase = QString::fromUtf8("Ação € Öl: a fixed pass phrase for one test vector.");
        const QByteArray plain("[General]\nLang=3\nLeft=120\nTop=80\n");
        const QByteArray expected =
            QByteArray::fromHex("b6c2adc2623aac92dc4261bbb6b129ad223cd400800b83649209295bea19c89544");
        // The reference key is pinned first, so a mismatch below shows whether the key or the
        // stream differs.
        QCOMPARE(referenceKey(phrase).toHex(), QByteArray("9033551af411a1215757c1075e49e30b"));
        QCOMPARE(referenceRc4(referenceKey(phrase), plain), expected);

        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("plain"), plain));
        QVERIFY(DataFileCipher(dir.filePath("plain"), dir.filePath("enc"), phrase, true));
        QCOMPARE(readFile(dir.filePath("enc")), expected);
    }

    void failuresAreReportedAndLeaveTheDestination_data()
    {
        // Paths are relative to a temporary folder that holds a file "plain" and an empty folder
        // "folder".
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("dst");
        // clang-format off
        QTest::newRow("missing source") << "missing" << "out";
        QTest::newRow("destination in a missing folder") << "plain" << "nowhere/out";
        QTest::newRow("destination is a folder") << "plain" << "folder";
        // clang-format on
    }

    void failuresAreReportedAndLeaveTheDestination()
    {
        QFETCH(QString, src);
        QFETCH(QString, dst);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("plain"), "plain"));
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QString error;
        // On failure the call must return false and fill the optional error text.
        QVERIFY(!DataFileCipher(dir.filePath(src), dir.filePath(dst), builtInPassPhrase(), true, &error));
        QVERIFY(!error.isEmpty());
        // No "out" may appear in the temporary folder, and the folder used as a destination must
        // stay a folder.
        QVERIFY(!QFileInfo(dir.filePath("out")).exists());
        QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
    }

#ifdef Q_OS_UNIX
    // The limits a full disk left in the field: a buffered writer flushed its last
    // block inside commit and renamed the cut-off file anyway.
    void failedWriteKeepsTheOldFile_data()
    {
        // Each limit lies below the 28672-byte source, so the write fails at a different point
        // each time.
        QTest::addColumn<int>("limit");
        QTest::newRow("4 KiB") << 4096;
        QTest::newRow("16 KiB") << 16384;
        QTest::newRow("20 KiB") << 20480;
        QTest::newRow("24 KiB") << 24576;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString src = dir.filePath("plain"), dst = dir.filePath("enc");
        // An existing destination, which a failed write must leave untouched.
        QVERIFY(writeFile(dst, "old enciphered file"));
        QVERIFY(writeFile(src, patternBytes(28672)));

        // A file-size limit fails the write the way a full disk does.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        rlimit small = saved;
        // Only the soft limit is lowered, so it can be raised back without privileges.
        small.rlim_cur = rlim_t(limit);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        QString error;
        const bool ok = DataFileCipher(src, dst, builtInPassPhrase(), true, &error);
        // Limit and handler are restored before any assertion, so a failing check cannot leave
        // them in force for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!ok);
        QVERIFY2(error.contains("the disk is full"), qPrintable(error));
        QCOMPARE(readFile(dst), QByteArray("old enciphered file"));
        // Hidden files are counted too, so a leftover temporary file of any name would make this
        // more than plain and enc.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
#endif

    // The write that runs out of disk, at any byte, leaves the old file and no new one.
    void fullDiskKeepsTheOldFile_data()
    {
        // Simulated free bytes, from none up to one short of the 28672-byte file.
        QTest::addColumn<qint64>("space");
        QTest::newRow("no space") << qint64(0);
        QTest::newRow("one byte") << qint64(1);
        QTest::newRow("one block") << qint64(512);
        QTest::newRow("inside a block") << qint64(4000);
        QTest::newRow("one byte short") << qint64(28671);
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(qint64, space);
        QTemporaryDir dir;
        const QString src = dir.filePath("plain"), dst = dir.filePath("enc");
        QVERIFY(writeFile(dst, "old enciphered file"));
        QVERIFY(writeFile(src, patternBytes(28672)));
        // The override holds until it is reset with std::nullopt, which happens before the
        // assertions.
        setDataFileSpaceForTesting(space);
        QString error;
        platform::FileProblem problem = platform::FileProblem::None;
        const bool ok = DataFileCipher(src, dst, builtInPassPhrase(), true, &error, &problem);
        setDataFileSpaceForTesting(std::nullopt);
        QVERIFY(!ok);
        // problem reports the kind of failure apart from the message text.
        QCOMPARE(problem, platform::FileProblem::DiskFull);
        QVERIFY2(error.contains("the disk is full"), qPrintable(error));
        QCOMPARE(readFile(dst), QByteArray("old enciphered file"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // Exactly 28672 bytes of space is enough, and the result deciphers to the source.
        setDataFileSpaceForTesting(28672);
        QVERIFY(DataFileCipher(src, dst, builtInPassPhrase(), true));
        setDataFileSpaceForTesting(std::nullopt);
        QVERIFY(DataFileMatches(dst, src, builtInPassPhrase()));
    }

    void readBackFindsEveryDifference_data()
    {
        QTest::addColumn<QByteArray>("written"); // what the enciphered file deciphers to
        const QByteArray plain = patternBytes(2000);
        QTest::newRow("same") << plain;
        QByteArray changed = plain;
        // The low bit of byte 1500 flips, which lies past the 1024 bytes kept by the cut-off row.
        changed[1500] = char(changed[1500] ^ 1);
        QTest::newRow("one bit") << changed;
        QTest::newRow("cut off") << plain.left(1024);
        QTest::newRow("longer") << plain + "x";
        QTest::newRow("empty") << QByteArray();
    }

    void readBackFindsEveryDifference()
    {
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QByteArray plain = patternBytes(2000);
        QVERIFY(writeFile(dir.filePath("plain"), plain));
        QVERIFY(writeFile(dir.filePath("written"), written));
        QVERIFY(DataFileCipher(dir.filePath("written"), dir.filePath("enc"), builtInPassPhrase(), true));
        // DataFileMatches must be true only when the deciphered file equals the plain file byte
        // for byte, so a length difference counts too.
        QCOMPARE(DataFileMatches(dir.filePath("enc"), dir.filePath("plain"), builtInPassPhrase()), written == plain);
    }

#ifdef Q_OS_UNIX
    // A link stays a link and the file it names gets the bytes; a pipe is written into.
    void linksAndPipesAreWrittenThrough()
    {
        QTemporaryDir dir;
        const QByteArray plain = patternBytes(1000);
        QVERIFY(writeFile(dir.filePath("plain"), plain));
        QVERIFY(writeFile(dir.filePath("target"), "old"));
        QVERIFY(QFile::link(dir.filePath("target"), dir.filePath("link")));
        // The destination is the link: afterwards it must still be a link, and its target must
        // decipher to the source.
        QVERIFY(DataFileCipher(dir.filePath("plain"), dir.filePath("link"), builtInPassPhrase(), true));
        QVERIFY(QFileInfo(dir.filePath("link")).isSymLink());
        QVERIFY(DataFileMatches(dir.filePath("target"), dir.filePath("plain"), builtInPassPhrase()));

        const QString fifo = dir.filePath("fifo");
        // mkfifo creates a named pipe that only the owner may read and write.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QProcess reader;
        // cat starts first so the pipe has a reader; opening a pipe for writing waits until one is
        // there.
        reader.start("cat", {fifo});
        QVERIFY(reader.waitForStarted());
        QVERIFY(DataFileCipher(dir.filePath("plain"), fifo, builtInPassPhrase(), true));
        QVERIFY(reader.waitForFinished());
        // The same source and phrase give the same bytes, so the pipe carried exactly what the
        // link's target received.
        QCOMPARE(reader.readAllStandardOutput(), readFile(dir.filePath("target")));
        // The pipe was written into and not replaced by a regular file.
        QVERIFY(!QFileInfo(fifo).isFile());
    }
#endif
};

// Builds a main around QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestDataFileCipher)
#include "tst_datafilecipher.moc"
