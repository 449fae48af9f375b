// Build-time converter: a readable translation table (resources/lang/<Class>.txt) to the binary form windows load.
#include "core/i18n/translationtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: aleatorium-langc <table.txt> <table.lng>\n";
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        err << args[1] << ": " << in.errorString() << '\n';
        return 1;
    }
    const QByteArray utf8 = in.readAll();
    const QString text = QString::fromUtf8(utf8);
    if (text.toUtf8() != utf8) {
        err << args[1] << ": not valid UTF-8\n";
        return 1;
    }
    const TranslationTable table = TranslationTable::fromSource(text, args[1]);
    if (!table.problems().isEmpty()) {
        for (const QString &problem : table.problems())
            err << problem << '\n';
        return 1;
    }
    const QByteArray binary = table.toBinary();
    // What the program reads must come back whole.
    const TranslationTable check = TranslationTable::fromBinary(binary, args[2]);
    if (!check.problems().isEmpty()) {
        for (const QString &problem : check.problems())
            err << problem << '\n';
        return 1;
    }
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(binary) != binary.size() || !out.commit()) {
        err << args[2] << ": " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
