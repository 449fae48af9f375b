#include "core/datafiles/settings.h"

#include "core/i18n/languagedispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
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

QString &chosenSettingsPath()
{
    static QString path;
    return path;
}

} // namespace

QString settingsFilePath()
{
    const QString &chosen = chosenSettingsPath();
    return QDir::toNativeSeparators(chosen.isEmpty() ? QDir::current().filePath(QStringLiteral("d/sets.dat"))
                                                     : chosen);
}

void setSettingsFilePath(const QString &path)
{
    chosenSettingsPath() = path.isEmpty() ? QString() : QDir(path).absolutePath();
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
