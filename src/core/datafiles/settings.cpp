#include "core/datafiles/settings.h"

#include "core/i18n/languagedispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QRect>
#include <QScreen>
#include <QSettings>

namespace {

// QSettings keeps top-level keys in the INI section [General]; a group named "General"
// would be written as [%General].
const QString kLang = QStringLiteral("Lang");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");

constexpr QPoint kDefaultPosition(100, 100);

std::optional<int> readInt(const QSettings &ini, const QString &key)
{
    if (!ini.contains(key))
        return std::nullopt;
    bool ok = false;
    const int value = ini.value(key).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

namespace {

QString &registeredSettingsPath()
{
    static QString path;
    return path;
}

} // namespace

QString settingsFilePath()
{
    QString &path = registeredSettingsPath();
    if (path.isEmpty())
        path = QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("d/sets.dat")));
    return path;
}

void setSettingsFilePath(const QString &path)
{
    registeredSettingsPath() = path.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void removeStaleSettingsLock(const QString &path)
{
    const QString lockPath = path + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath))
        return;
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host, application;
    // QLockFile itself removes at once a readable lock whose process has ended; an empty or
    // unreadable one (the writer was killed between creating and filling it) it only trusts
    // to be stale after 30 s.
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        QFile::remove(lockPath);
}

void DefaultSettings(LanguageDispatcher &dispatcher, const WindowPosition &window)
{
    dispatcher.setLanguageCode(LanguageCode::Portuguese);
    window.move(kDefaultPosition);
}

void LoadSettings(LanguageDispatcher &dispatcher, const WindowPosition &window, const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        DefaultSettings(dispatcher, window);
        SaveSettings(dispatcher, window, path);
        return;
    }
    const QSettings ini(path, QSettings::IniFormat);

    if (ini.contains(kLang)) {
        const std::optional<int> stored = readInt(ini, kLang);
        dispatcher.setLanguageCode(languageFromNumber(stored.value_or(0)).value_or(LanguageCode::Portuguese));
    }

    const QPoint current = window.position();
    const QPoint stored(readInt(ini, kLeft).value_or(current.x()), readInt(ini, kTop).value_or(current.y()));
    const QSize size = window.size ? window.size() : QSize(1, 1);
    window.move(onScreenPosition(stored, size));
}

bool SaveSettings(const LanguageDispatcher &dispatcher, const WindowPosition &window, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    removeStaleSettingsLock(path);
    QSettings ini(path, QSettings::IniFormat);
    const QPoint position = window.position();
    ini.setValue(kLang, languageNumber(dispatcher.languageCode()));
    ini.setValue(kLeft, position.x());
    ini.setValue(kTop, position.y());
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QPoint onScreenPosition(const QPoint &topLeft, const QSize &size)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return topLeft;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QRect frame(topLeft, size.isValid() && !size.isEmpty() ? size : QSize(1, 1));
    for (const QScreen *screen : screens) {
        if (screen->geometry().intersects(frame))
            return topLeft;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return topLeft;
    const QRect area = primary->availableGeometry();
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() - frame.width() + 1));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() - frame.height() + 1));
    return QPoint(x, y);
}
