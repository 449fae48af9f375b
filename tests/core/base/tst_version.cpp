#include <QtTest>

#include "core/base/buildinfo.h"

class TestVersion : public QObject
{
    Q_OBJECT
private slots:
    void hasFourNumbers()
    {
        const QStringList parts = programVersion().split(QLatin1Char('.'));
        QCOMPARE(parts.size(), 4);
        for (const QString &p : parts) {
            bool ok = false;
            p.toInt(&ok);
            QVERIFY(ok);
        }
    }
};

QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"
