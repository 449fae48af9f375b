/*
 * Tests the update client: version comparison, the path and URL rules, control-file parsing and
 * the language fallback of localized text. A local TestHttpServer plays the update server, with a
 * route per path and a body, status, mode and redirect target for each. UpdateChecker::checkNow is
 * run against it and its status compared, and UpdateInstaller is run in a temporary program folder
 * while its finished signal is read for an InstallResult. The install tests check that nothing is
 * put in place unless every file arrives intact, that wupdate-* working folders are removed and
 * what WUPDATE.LOG records. The last test seeds a journalled folder to exercise recovery after a
 * crash.
 */
#include <QtTest>

#include "common/files.h"
#include "common/testhttpserver.h"
#include "core/update/updatechecker.h"
#include "core/update/updateinstaller.h"
#include "core/base/buildinfo.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

// QFETCH columns and QSignalSpy arguments hold these enums in QVariant, which needs them
// registered as metatypes.
Q_DECLARE_METATYPE(UpdateStatus)
Q_DECLARE_METATYPE(InstallError)

namespace {

QByteArray sha256Hex(const QByteArray &data)
{
    // Lower-case hex text of the SHA-256 digest.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray fileEntry(const QString &name, const QByteArray &content)
{
    // Builds one [Files] line as name=size,digest. For example, fileEntry("a.txt", "abc") gives
    // "a.txt=3," followed by the 64 hex digits of the digest of "abc" and a newline.
    return name.toUtf8() + '=' + QByteArray::number(content.size()) + ',' + sha256Hex(content) + '\n';
}

bool hasDownloadFolder(const QString &dir)
{
    // Any entry named wupdate-* counts, hidden ones included, so a leftover working folder is
    // always noticed.
    return !QDir(dir).entryList({QStringLiteral("wupdate-*")}, QDir::AllEntries | QDir::Hidden).isEmpty();
}

} // namespace

class TestUpdate : public QObject
{
    Q_OBJECT
private slots:
    void compareVersions_data();
    void compareVersions();
    void safeRelativePath_data();
    void safeRelativePath();
    void allowedUrl_data();
    void allowedUrl();
    void parseReadsEveryField();
    void parseRejects_data();
    void parseRejects();
    void localizedTextFallsBack();
    void addressComesFromEnvironment();

    void check_data();
    void check();
    void checkWithoutServer();
    void checkHitsTimeLimit();

    void installReplacesAndLogs();
    void installRefuses_data();
    void installRefuses();
    void installRefusesEscapingNames_data();
    void installRefusesEscapingNames();
    void installRollsBackWhenReplaceFails();
    void interruptedUpdateIsFinishedAtNextStart();
    void cancelLeavesProgramAsItWas();

private:
    UpdateOptions options(const QUrl &address, const QString &programDir = {}) const
    {
        UpdateOptions o;
        o.address = address;
        o.programDir = programDir;
        o.currentVersion = QStringLiteral("1.0.0.1");
        o.checkTimeLimit = std::chrono::milliseconds(1000);
        o.transferTimeout = std::chrono::milliseconds(1000);
        return o;
    }
    // Runs one install and waits up to ten seconds for finished. On timeout it returns
    // InstallError::None with "no answer", which no refusal row expects, so the comparison fails
    // and shows that text.
    InstallResult install(const UpdateOptions &o, const UpdateInfo &info)
    {
        UpdateInstaller installer(o, info);
        QSignalSpy spy(&installer, &UpdateInstaller::finished);
        installer.start();
        if (!spy.wait(10000))
            return {InstallError::None, QStringLiteral("no answer")};
        return spy.at(0).at(0).value<InstallResult>();
    }
};

void TestUpdate::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // compareVersions answers -1, 0 or 1, and the rows give the answer for a against b.
    QTest::addColumn<int>("expected");
    // clang-format off
    QTest::newRow("equal") << "1.0.0.1" << "1.0.0.1" << 0;
    QTest::newRow("build newer") << "1.0.0.2" << "1.0.0.1" << 1;
    // Parts compare as numbers: 10 > 9, though as text "10" sorts before "9".
    QTest::newRow("numeric, not text") << "1.0.0.10" << "1.0.0.9" << 1;
    QTest::newRow("major decides") << "1.9.9.9" << "2.0.0.0" << -1;
    // "01" and "1" are the same number, so these versions are equal.
    QTest::newRow("leading zeros") << "01.0.0.1" << "1.0.0.1" << 0;
    // clang-format on
}

void TestUpdate::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(::compareVersions(a, b), expected);
    // Swapping the arguments must negate the answer.
    QCOMPARE(::compareVersions(b, a), -expected);
    QVERIFY(isValidVersion(a));
    // Rejected: three or five parts, a letter, an empty part, an empty string, a sign and a
    // trailing space.
    for (const char *bad : {"1.0.0", "1.0.0.1.2", "1.0.0.x", "1..0.1", "", "1.0.0.-1", "1.0.0.1 "})
        QVERIFY2(!isValidVersion(QLatin1String(bad)), bad);
}

void TestUpdate::safeRelativePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    // clang-format off
    QTest::newRow("plain") << "aleatorium" << true;
    QTest::newRow("subfolder") << "texts/ABSTRACT_ENGLISH.html" << true;
    QTest::newRow("dotted name") << "lib/libx.so.6" << true;
    QTest::newRow("parent") << "../aleatorium" << false;
    QTest::newRow("parent inside") << "texts/../../x" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    // Windows drive, backslash and UNC forms are rejected on every platform, not only where they
    // mean something.
    QTest::newRow("drive letter") << "C:/Windows/x.dll" << false;
    QTest::newRow("drive relative") << "C:x.dll" << false;
    QTest::newRow("backslash parent") << "..\\x.dll" << false;
    QTest::newRow("unc") << "\\\\server\\share\\x" << false;
    // Even harmless "." parts, empty parts and trailing dots are refused, so each name has only
    // one written form.
    QTest::newRow("current folder") << "./x" << false;
    QTest::newRow("empty part") << "a//b" << false;
    QTest::newRow("trailing dot") << "x.dll." << false;
    QTest::newRow("dots only") << "..." << false;
    QTest::newRow("control character") << "a\nb" << false;
    QTest::newRow("empty") << "" << false;
    // clang-format on
}

void TestUpdate::safeRelativePath()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeRelativePath(name), safe);
}

void TestUpdate::allowedUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    // clang-format off
    QTest::newRow("https remote") << "https://example.org/a.inf" << true;
    QTest::newRow("http remote") << "http://example.org/a.inf" << false;
    QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/a.inf" << true;
    QTest::newRow("http loopback range") << "http://127.1.2.3/a.inf" << true;
    QTest::newRow("http loopback v6") << "http://[::1]:8080/a.inf" << true;
    QTest::newRow("http localhost") << "http://LocalHost/a.inf" << true;
    // A host name that merely starts with a loopback address is not loopback.
    QTest::newRow("http lookalike") << "http://127.0.0.1.example.org/a.inf" << false;
    QTest::newRow("http private lan") << "http://192.168.1.2/a.inf" << false;
    QTest::newRow("ftp") << "ftp://example.org/a.inf" << false;
    QTest::newRow("file") << "file:///tmp/a.inf" << false;
    QTest::newRow("no host") << "https:///a.inf" << false;
    // clang-format on
}

void TestUpdate::allowedUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(isAllowedUpdateUrl(QUrl(url)), allowed);
}

void TestUpdate::parseReadsEveryField()
{
    // The data mixes CRLF and LF line ends and has an unknown section. Its second entry has spaces
    // around '=' and ',', upper-case hex, a space and a non-ASCII letter in its name, and a size
    // of 0.
    const QByteArray data =
        "\xEF\xBB\xBF[Update]\r\nSignature=WebUpdate\r\nVersion=1.2.3.4\r\nDate=05/11/2025\r\n"
        "[WhatsNew]\nPT=Novidades\\nSegunda linha\nEN=News\n"
        "[License]\nEN=Free to use\n"
        "[Future]\nSomething=ignored\n"
        "[Files]\n"
        "aleatorium=3,ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n"
        "texts/Ajuda é.html = 0 , E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855\n"
        "[End]\n";
    const auto info = parseUpdateInfo(data);
    QVERIFY(info);
    QCOMPARE(info->version, QStringLiteral("1.2.3.4"));
    QCOMPARE(info->date, QDate(2025, 11, 5));
    // The two-character sequence backslash-n in a value becomes a real newline.
    QCOMPARE(info->whatsNew.text(QStringLiteral("PT")), QStringLiteral("Novidades\nSegunda linha"));
    // License has only EN, so a request for IT falls back to it.
    QCOMPARE(info->license.text(QStringLiteral("IT")), QStringLiteral("Free to use"));
    QCOMPARE(info->files.size(), 2);
    QCOMPARE(info->files[0].name, QStringLiteral("aleatorium"));
    QCOMPARE(info->files[0].size, 3);
    // The stored digest is the raw bytes, not the hex text.
    QCOMPARE(info->files[0].sha256, QCryptographicHash::hash("abc", QCryptographicHash::Sha256));
    QCOMPARE(info->files[1].name, QStringLiteral("texts/Ajuda é.html"));
    QCOMPARE(info->files[1].sha256, QCryptographicHash::hash("", QCryptographicHash::Sha256));
    // totalSize adds the announced sizes: 3 + 0.
    QCOMPARE(info->totalSize(), 3);
}

void TestUpdate::parseRejects_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray file = fileEntry(QStringLiteral("a.txt"), "abc");
    // The unaltered file must parse, so each row below fails because of its own change alone.
    const QByteArray good = controlFile(QStringLiteral("1.0.0.2"), file);
    QVERIFY(parseUpdateInfo(good));

    QByteArray huge =
        controlFile(QStringLiteral("1.0.0.2"), file, "[WhatsNew]\nEN=" + QByteArray(70 * 1024, 'x') + '\n');
    QTest::newRow("larger than 64 KiB") << huge;
    QByteArray binary = good;
    binary.insert(20, '\0');
    QTest::newRow("NUL byte") << binary;
    QTest::newRow("control bytes") << QByteArray(good).replace("Faster", "\x01\x02\x03");
    QTest::newRow("not UTF-8") << QByteArray(good).replace("Faster", "\xff\xfe");
    QTest::newRow("cut before end") << good.left(good.indexOf("[End]"));
    // Cutting ten hex digits into the digest leaves a short digest and no [End].
    QTest::newRow("cut inside digest") << good.left(good.indexOf(sha256Hex("abc")) + 10);
    // Anything after [End] makes the whole file invalid.
    QTest::newRow("text after end") << good + "x=1\n";
    QTest::newRow("no signature") << QByteArray(good).replace("Signature=WebUpdate\n", "");
    QTest::newRow("bad version") << controlFile(QStringLiteral("1.0.2"), file);
    QTest::newRow("bad date") << QByteArray(good).replace("21/03/2025", "2025-03-21");
    QTest::newRow("line without key") << QByteArray(good).replace("EN=Faster steps", "Faster steps");
    QTest::newRow("short digest") << controlFile(QStringLiteral("1.0.0.2"), "a.txt=3,abcdef\n");
    QTest::newRow("digest not hex") << controlFile(QStringLiteral("1.0.0.2"), "a.txt=3," + QByteArray(64, 'g') + '\n');
    QTest::newRow("negative size") << controlFile(QStringLiteral("1.0.0.2"), "a.txt=-3," + sha256Hex("abc") + '\n');
    QTest::newRow("size too big") << controlFile(QStringLiteral("1.0.0.2"),
                                                 "a.txt=99999999999," + sha256Hex("abc") + '\n');
    QTest::newRow("escaping name") << controlFile(QStringLiteral("1.0.0.2"),
                                                  fileEntry(QStringLiteral("../a.txt"), "abc"));
    QTest::newRow("absolute name") << controlFile(QStringLiteral("1.0.0.2"),
                                                  fileEntry(QStringLiteral("/tmp/a.txt"), "abc"));
    // "A.TXT" and "a.txt" count as the same file, so names are compared without regard to case.
    QTest::newRow("same file twice") << controlFile(QStringLiteral("1.0.0.2"),
                                                    file + fileEntry(QStringLiteral("A.TXT"), "abc"));
    // The data files and the working folder are the user's, never an update's.
    for (const char *name : {"d/probable.db", "D/sets.dat", "d", "probable.dll", "PROBABLE.DLL", "sets.dll", "Sets.Dll",
                             "aleatorium.lock", "ALEATORIUM.LOCK", "wupdate-x1/0"})
        QTest::newRow(name) << controlFile(QStringLiteral("1.0.0.2"), fileEntry(QLatin1String(name), "abc"));
    // An HTML error page served with status 200 must not pass as a control file.
    QTest::newRow("html error page") << QByteArray("<html><body>Not found</body></html>\n");
    QTest::newRow("empty") << QByteArray();
}

void TestUpdate::parseRejects()
{
    QFETCH(QByteArray, data);
    QVERIFY(!parseUpdateInfo(data));
}

void TestUpdate::localizedTextFallsBack()
{
    // Lookup order: the requested language, then EN, then the first entry, else empty.
    LocalizedText text;
    QVERIFY(text.text(QStringLiteral("PT")).isEmpty());
    text.entries = {{QStringLiteral("FR"), QStringLiteral("fr")}};
    QCOMPARE(text.text(QStringLiteral("PT")), QStringLiteral("fr"));
    text.entries.append({QStringLiteral("EN"), QStringLiteral("en")});
    QCOMPARE(text.text(QStringLiteral("GE")), QStringLiteral("en"));
    text.entries.append({QStringLiteral("ge"), QStringLiteral("de")});
    // Language codes match without regard to case: "ge" answers "GE".
    QCOMPARE(text.text(QStringLiteral("GE")), QStringLiteral("de"));
}

void TestUpdate::addressComesFromEnvironment()
{
    // The variable's current value is saved, and the end of the test restores it. isNull tells an
    // unset variable from an empty one.
    const QByteArray saved = qgetenv("ALEATORIUM_UPDATE_URL");
    qunsetenv("ALEATORIUM_UPDATE_URL");
    // With the variable unset, the built-in address is used, and it must itself pass the URL
    // rules.
    QCOMPARE(updateAddress(), QUrl(builtInUpdateAddress()));
    QVERIFY(isAllowedUpdateUrl(updateAddress()));
    qputenv("ALEATORIUM_UPDATE_URL", "http://127.0.0.1:9/x.inf");
    // UpdateOptions::defaults takes the address from the variable.
    QCOMPARE(UpdateOptions::defaults().address, QUrl(QStringLiteral("http://127.0.0.1:9/x.inf")));
    if (saved.isNull())
        qunsetenv("ALEATORIUM_UPDATE_URL");
    else
        qputenv("ALEATORIUM_UPDATE_URL", saved);
}

void TestUpdate::check_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<UpdateStatus>("expected");
    const QByteArray files = fileEntry(QStringLiteral("a.txt"), "abc");
    const int normal = int(TestHttpServer::Mode::Normal);
    QTest::newRow("newer") << controlFile(QStringLiteral("1.0.0.2"), files) << 200 << normal << QByteArray()
                           << UpdateStatus::Newer;
    QTest::newRow("much newer") << controlFile(QStringLiteral("2.0.0.0"), files) << 200 << normal << QByteArray()
                                << UpdateStatus::Newer;
    QTest::newRow("equal") << controlFile(QStringLiteral("1.0.0.1"), files) << 200 << normal << QByteArray()
                           << UpdateStatus::NotNewer;
    QTest::newRow("older") << controlFile(QStringLiteral("0.9.9.99"), files) << 200 << normal << QByteArray()
                           << UpdateStatus::NotNewer;
    QTest::newRow("newer without files") << controlFile(QStringLiteral("1.0.0.2"), {}) << 200 << normal << QByteArray()
                                         << UpdateStatus::NoFiles;
    // A 404 means no update is published, which is not a connection failure.
    QTest::newRow("not found") << QByteArray("gone") << 404 << normal << QByteArray() << UpdateStatus::NoUpdateOnServer;
    // Oversized or binary bodies are reported as Malformed, not as no update.
    QTest::newRow("huge") << QByteArray(200 * 1024, 'x') << 200 << normal << QByteArray() << UpdateStatus::Malformed;
    QTest::newRow("binary") << QByteArray("[Update]\0\x01\x02", 11) << 200 << normal << QByteArray()
                            << UpdateStatus::Malformed;
    QTest::newRow("path escaping file name")
        << controlFile(QStringLiteral("1.0.0.2"), fileEntry(QStringLiteral("../../bin/sh"), "abc")) << 200 << normal
        << QByteArray() << UpdateStatus::Malformed;
    // A body cut short by the connection counts as a connection failure, not a malformed file.
    QTest::newRow("connection cut short")
        << controlFile(QStringLiteral("1.0.0.2"), files) << 200 << int(TestHttpServer::Mode::Truncated) << QByteArray()
        << UpdateStatus::CannotConnect;
    // A redirect to plain HTTP on a remote host is refused.
    QTest::newRow("redirect to plain http")
        << QByteArray() << 302 << normal << QByteArray("http://example.org/x.inf") << UpdateStatus::Refused;
}

void TestUpdate::check()
{
    QFETCH(QByteArray, body);
    QFETCH(int, httpStatus);
    QFETCH(int, mode);
    QFETCH(QByteArray, location);
    QFETCH(UpdateStatus, expected);

    TestHttpServer server;
    QVERIFY(server.listen());
    server.setRoute(QStringLiteral("/update/aleatorium.inf"), {body, httpStatus, TestHttpServer::Mode(mode), location});
    const UpdateCheck result = UpdateChecker::checkNow(options(server.url(QStringLiteral("/update/aleatorium.inf"))));
    QCOMPARE(result.status, expected);
    QCOMPARE(result.isNewer(), expected == UpdateStatus::Newer);
    // Every row makes exactly one request, with this User-Agent; the redirect row does not reach
    // another request on this server.
    QCOMPARE(server.userAgents, QStringList{QStringLiteral("TWebUpdate")});
    if (result.isNewer())
        QCOMPARE(result.info.files.size(), 1);
}

void TestUpdate::checkWithoutServer()
{
    // The probe takes a free port and frees it again at the end of its block, so nothing listens
    // there when the check connects.
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    const UpdateCheck result =
        UpdateChecker::checkNow(options(QUrl(QStringLiteral("http://127.0.0.1:%1/a.inf").arg(port))));
    QCOMPARE(result.status, UpdateStatus::CannotConnect);

    // A plain address off this machine is never contacted.
    QCOMPARE(UpdateChecker::checkNow(options(QUrl(QStringLiteral("http://example.org/a.inf")))).status,
             UpdateStatus::Refused);
}

void TestUpdate::checkHitsTimeLimit()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    // Silent mode accepts the request and never answers, so the one-second check limit decides.
    server.setRoute(QStringLiteral("/a.inf"), {{}, 200, TestHttpServer::Mode::Silent, {}});
    const UpdateCheck result = UpdateChecker::checkNow(options(server.url(QStringLiteral("/a.inf"))));
    QCOMPARE(result.status, UpdateStatus::TimedOut);
    // The request did reach the server once before the time ran out.
    QCOMPARE(server.paths, QStringList{QStringLiteral("/a.inf")});
}

void TestUpdate::installReplacesAndLogs()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    QVERIFY(writeFile(program.filePath(QStringLiteral("aleatorium")), "old program"));
    // The execute bit set here must still be on the replaced file afterwards.
    QFile::setPermissions(program.filePath(QStringLiteral("aleatorium")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray newProgram = "new program, longer";
    const QByteArray newText = "<p>Ajuda</p>";

    TestHttpServer server;
    QVERIFY(server.listen());
    server.setRoute(QStringLiteral("/up/aleatorium"), {newProgram});
    server.setRoute(QStringLiteral("/up/texts/ajuda%20nova.html"), {newText});
    const auto info = parseUpdateInfo(
        controlFile(QStringLiteral("1.0.0.2"), fileEntry(QStringLiteral("aleatorium"), newProgram)
                                                   + fileEntry(QStringLiteral("texts/ajuda nova.html"), newText)));
    QVERIFY(info);

    // The files are fetched from the folder of the control-file address, without its query. The
    // space in "ajuda nova.html" is sent percent-encoded, as the route expects.
    UpdateInstaller installer(options(server.url(QStringLiteral("/up/aleatorium.inf?x=1")), program.path()), *info);
    QSignalSpy finished(&installer, &UpdateInstaller::finished);
    QSignalSpy total(&installer, &UpdateInstaller::totalProgress);
    installer.start();
    QVERIFY(finished.wait(10000));
    const auto result = finished.at(0).at(0).value<InstallResult>();
    QVERIFY2(result.ok(), qPrintable(result.fileName));

    QCOMPARE(readFile(program.filePath(QStringLiteral("aleatorium"))), newProgram);
    QCOMPARE(readFile(program.filePath(QStringLiteral("texts/ajuda nova.html"))), newText);
    QVERIFY(QFile::permissions(program.filePath(QStringLiteral("aleatorium"))) & QFile::ExeOwner);
    QVERIFY(!hasDownloadFolder(program.path()));
    // The last total progress equals the sum of the downloaded sizes.
    QCOMPARE(total.last().at(0).toLongLong(), newProgram.size() + newText.size());
    QCOMPARE(server.userAgents.size(), 2);
    QVERIFY(server.userAgents.at(1) == QStringLiteral("TWebUpdate"));

    // The log lists each verified download, each replacement or addition, and the completed
    // version.
    const QString log = QString::fromUtf8(readFile(program.filePath(QStringLiteral("WUPDATE.LOG"))));
    QVERIFY2(log.contains(QStringLiteral("Downloaded and verified aleatorium")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Replaced aleatorium")));
    QVERIFY(log.contains(QStringLiteral("Added texts/ajuda nova.html")));
    QVERIFY(log.contains(QStringLiteral("Update to 1.0.0.2 complete")));
}

void TestUpdate::installRefuses_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<InstallError>("expected");
    // "new Program" has the announced length but a different digest. The next two rows differ only
    // in length.
    QTest::newRow("bad digest") << QByteArray("new Program") << 200 << InstallError::Corrupt;
    QTest::newRow("longer than announced") << QByteArray("new program and more") << 200 << InstallError::Corrupt;
    QTest::newRow("shorter than announced") << QByteArray("new") << 200 << InstallError::Corrupt;
    // A 404 for a listed file is a network error, not corruption.
    QTest::newRow("missing on server") << QByteArray("no") << 404 << InstallError::Network;
}

void TestUpdate::installRefuses()
{
    QFETCH(QByteArray, served);
    QFETCH(int, httpStatus);
    QFETCH(InstallError, expected);

    QTemporaryDir program;
    QVERIFY(writeFile(program.filePath(QStringLiteral("aleatorium")), "old program"));
    const QByteArray good = "good file";
    const QByteArray announced = "new program";
    TestHttpServer server;
    QVERIFY(server.listen());
    server.setRoute(QStringLiteral("/good.txt"), {good});
    server.setRoute(QStringLiteral("/aleatorium"), {served, httpStatus});
    // The good file comes first: it must not be put in place either.
    const auto info = parseUpdateInfo(
        controlFile(QStringLiteral("1.0.0.2"),
                    fileEntry(QStringLiteral("good.txt"), good) + fileEntry(QStringLiteral("aleatorium"), announced)));
    QVERIFY(info);

    const InstallResult result = install(options(server.url(QStringLiteral("/a.inf")), program.path()), *info);
    QCOMPARE(result.error, expected);
    // fileName names the file that failed.
    QCOMPARE(result.fileName, QStringLiteral("aleatorium"));
    QCOMPARE(readFile(program.filePath(QStringLiteral("aleatorium"))), QByteArray("old program"));
    QVERIFY(!QFile::exists(program.filePath(QStringLiteral("good.txt"))));
    QVERIFY(!hasDownloadFolder(program.path()));
    // The log states that no file was replaced.
    QVERIFY(readFile(program.filePath(QStringLiteral("WUPDATE.LOG"))).contains("nothing was replaced"));
}

void TestUpdate::installRefusesEscapingNames_data()
{
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("parent") << "../outside.txt";
    QTest::newRow("absolute") << "%1/outside.txt";
    QTest::newRow("through a link") << "link/outside.txt";
    QTest::newRow("data folder") << "d/probable.db";
    QTest::newRow("database") << "Probable.dll";
    QTest::newRow("lock") << "aleatorium.lock";
    QTest::newRow("through a link to d") << "dlink/probable.db";
    // clang-format on
}

void TestUpdate::installRefusesEscapingNames()
{
    QFETCH(QString, name);
    QTemporaryDir root;
    const QString programDir = root.filePath(QStringLiteral("program"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(programDir));
    QVERIFY(QDir().mkpath(outside));
    // "link" leads outside the program folder, and "dlink" leads to its data folder "d".
    QVERIFY(QFile::link(outside, programDir + QStringLiteral("/link")));
    QVERIFY(QDir().mkpath(programDir + QStringLiteral("/d")));
    QVERIFY(QFile::link(programDir + QStringLiteral("/d"), programDir + QStringLiteral("/dlink")));
    if (name.contains(QLatin1String("%1")))
        name = name.arg(outside);

    TestHttpServer server;
    QVERIFY(server.listen());
    UpdateInfo info;
    info.version = QStringLiteral("1.0.0.2");
    // UpdateInfo is built by hand so that the installer's own name check is tested, not the
    // parser's.
    info.files = {{name, 3, QCryptographicHash::hash("abc", QCryptographicHash::Sha256)}};
    const InstallResult result = install(options(server.url(QStringLiteral("/a.inf")), programDir), info);
    QCOMPARE(result.error, InstallError::UnsafeName);
    // No request was made at all, so the name is refused before any download starts.
    QVERIFY(server.paths.isEmpty());
    QVERIFY(QDir(outside).isEmpty());
    QVERIFY(QDir(programDir + QStringLiteral("/d")).isEmpty());
    QVERIFY(!QFile::exists(programDir + QStringLiteral("/Probable.dll")));
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("outside.txt"))));
}

void TestUpdate::installRollsBackWhenReplaceFails()
{
    QTemporaryDir program;
    QVERIFY(writeFile(program.filePath(QStringLiteral("first.txt")), "old first"));
    // A folder with content cannot be replaced by a file.
    QVERIFY(writeFile(program.filePath(QStringLiteral("second/keep.txt")), "keep"));
    TestHttpServer server;
    QVERIFY(server.listen());
    server.setRoute(QStringLiteral("/first.txt"), {"new first"});
    server.setRoute(QStringLiteral("/second"), {"new second"});
    const auto info = parseUpdateInfo(
        controlFile(QStringLiteral("1.0.0.2"), fileEntry(QStringLiteral("first.txt"), "new first")
                                                   + fileEntry(QStringLiteral("second"), "new second")));
    QVERIFY(info);
    const InstallResult result = install(options(server.url(QStringLiteral("/a.inf")), program.path()), *info);
    QCOMPARE(result.error, InstallError::CannotReplace);
    QCOMPARE(result.fileName, QStringLiteral("second"));
    QCOMPARE(readFile(program.filePath(QStringLiteral("first.txt"))), QByteArray("old first"));
    QCOMPARE(readFile(program.filePath(QStringLiteral("second/keep.txt"))), QByteArray("keep"));
    QVERIFY(!hasDownloadFolder(program.path()));
    // The log records the restore.
    QVERIFY(readFile(program.filePath(QStringLiteral("WUPDATE.LOG"))).contains("Restored"));
}

void TestUpdate::cancelLeavesProgramAsItWas()
{
    QTemporaryDir program;
    QVERIFY(writeFile(program.filePath(QStringLiteral("aleatorium")), "old program"));
    TestHttpServer server;
    QVERIFY(server.listen());
    server.setRoute(QStringLiteral("/first.txt"), {"first"});
    // The second download never gets an answer, so the installer is still waiting when cancel is
    // called.
    server.setRoute(QStringLiteral("/aleatorium"), {{}, 200, TestHttpServer::Mode::Silent, {}});
    const auto info = parseUpdateInfo(
        controlFile(QStringLiteral("1.0.0.2"), fileEntry(QStringLiteral("first.txt"), "first")
                                                   + fileEntry(QStringLiteral("aleatorium"), "new program")));
    QVERIFY(info);

    UpdateInstaller installer(options(server.url(QStringLiteral("/a.inf")), program.path()), *info);
    QSignalSpy started(&installer, &UpdateInstaller::fileStarted);
    QSignalSpy finished(&installer, &UpdateInstaller::finished);
    installer.start();
    // Waits until both downloads have started, by which time the working folder exists.
    QTRY_COMPARE(started.size(), 2);
    QVERIFY(hasDownloadFolder(program.path()));
    installer.cancel();
    // finished is emitted before cancel returns, with no waiting.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<InstallResult>().error, InstallError::Cancelled);
    QCOMPARE(readFile(program.filePath(QStringLiteral("aleatorium"))), QByteArray("old program"));
    // first.txt had finished downloading but is still not put in place.
    QVERIFY(!QFile::exists(program.filePath(QStringLiteral("first.txt"))));
    QVERIFY(!hasDownloadFolder(program.path()));
    QVERIFY(readFile(program.filePath(QStringLiteral("WUPDATE.LOG"))).contains("cancelled"));
}

// A crash between the renames: the journal written before the first one lets the next
// start put the remaining verified files in place; downloads that never got that far go.
void TestUpdate::interruptedUpdateIsFinishedAtNextStart()
{
    // The seeded state is a crash after the first rename. backup-0 holds the old first.txt,
    // entries 1 and 2 are still pending, and a folder without a journal holds only a download.
    QTemporaryDir program;
    QVERIFY(writeFile(program.filePath(QStringLiteral("first.txt")), "new first")); // renamed before the crash
    QVERIFY(writeFile(program.filePath(QStringLiteral("texts/second.txt")), "old second"));
    QVERIFY(writeFile(program.filePath(QStringLiteral("probable.dll")), "the user's data"));
    const QString journalled = program.filePath(QStringLiteral("wupdate-AbC123"));
    QVERIFY(writeFile(journalled + QStringLiteral("/1"), "new second"));
    QVERIFY(writeFile(journalled + QStringLiteral("/2"), "planted"));
    QVERIFY(writeFile(journalled + QStringLiteral("/backup-0"), "old first"));
    // Journal lines are an index, a tab and the target name. Entry 2 names probable.dll, a
    // reserved name, so it must fail and leave the user's data as it is.
    QVERIFY(writeFile(journalled + QStringLiteral("/journal"), "0\tfirst.txt\n1\ttexts/second.txt\n2\tprobable.dll\n"));
    const QString downloadOnly = program.filePath(QStringLiteral("wupdate-XyZ789"));
    QVERIFY(writeFile(downloadOnly + QStringLiteral("/0"), "half a download"));

    const UpdateRecovery recovery = finishInterruptedUpdates(program.path());
    // One journalled folder is finished and the download-only folder is thrown away.
    QCOMPARE(recovery.finished, 1);
    QCOMPARE(recovery.discarded, 1);
    // Only the reserved name fails; texts/second.txt is still put in place.
    QCOMPARE(recovery.failed, QStringList{QStringLiteral("probable.dll")});
    QCOMPARE(readFile(program.filePath(QStringLiteral("first.txt"))), QByteArray("new first"));
    QCOMPARE(readFile(program.filePath(QStringLiteral("texts/second.txt"))), QByteArray("new second"));
    QCOMPARE(readFile(program.filePath(QStringLiteral("probable.dll"))), QByteArray("the user's data"));
    QVERIFY(!QFileInfo::exists(downloadOnly));
    QVERIFY(readFile(program.filePath(QStringLiteral("WUPDATE.LOG"))).contains("texts/second.txt"));

    // Once nothing is left to do, the folder goes too.
    QFile::remove(journalled + QStringLiteral("/2"));
    const UpdateRecovery again = finishInterruptedUpdates(program.path());
    QCOMPARE(again.finished, 1);
    QVERIFY(again.failed.isEmpty());
    QVERIFY(!hasDownloadFolder(program.path()));
}

QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
