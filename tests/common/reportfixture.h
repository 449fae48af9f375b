// Shared fixtures of the report tests: results rows as a model, a fixed print time, item lookup.
#pragma once

#include "core/reports/preparedreport.h"

#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

struct ResultsRow
{
    const char *premio;
    const char *acertos;
    const char *provavel;
    const char *percent;
};

inline std::unique_ptr<QStandardItemModel> resultsModel(std::initializer_list<ResultsRow> rows)
{
    auto model = std::make_unique<QStandardItemModel>(0, 5);
    int id = 1;
    for (const ResultsRow &row : rows) {
        QList<QStandardItem *> items{new QStandardItem(QString::number(id++))};
        for (const char *text : {row.premio, row.acertos, row.provavel, row.percent})
            items << new QStandardItem(QString::fromUtf8(text));
        model->appendRow(items);
    }
    return model;
}

// Totoloto with the odds computed, as the odds steps store them (line break included).
inline std::unique_ptr<QStandardItemModel> lotoModel()
{
    return resultsModel({
        {"1º prémio", "5N + 1S", "13 983 816\r\n", "0,0000071511 %"},
        {"2º prémio", "5N", "1 165 318\r\n", "0,0000858132 %"},
        {"3º prémio", "4N + 1S", "55 491\r\n", "0,0018021120 %"},
        {"4º prémio", "4N", "4 624\r\n", "0,0216253443 %"},
        {"5º prémio", "3N + 1S", "1 256\r\n", "0,0796178344 %"},
        {"6º prémio", "\"2N\", 1S", "104\r\n", "0,9615384615 %"},
    });
}

inline QDateTime fixedPrintTime()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7));
}

inline QLocale fixedLocale()
{
    return QLocale(QLocale::Portuguese, QLocale::Portugal);
}

inline const ReportPageItem *findItem(const ReportPage &page, const QString &name, int occurrence = 0)
{
    for (const ReportPageItem &item : page) {
        if (item.name == name && occurrence-- == 0)
            return &item;
    }
    return nullptr;
}

// The first Python 3 that can import module, or empty.
inline QString pythonWith(const QString &module)
{
    QStringList candidates{QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates << onPath;
    for (const QString &python : std::as_const(candidates)) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    return {};
}
