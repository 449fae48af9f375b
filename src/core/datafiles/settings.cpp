#include "core/datafiles/settings.h"

#include "core/i18n/languagedispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QRect>
#include <QScreen>
#include <QSettings>

#include <algorithm>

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
    registeredSettingsPath() =
        path.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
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
    const QSize size = window.size ? window.size() : QSize(1, 1);
    const QRect frame = onScreenFrame(kDefaultPosition, size);
    if (window.resize && frame.size() != size)
        window.resize(frame.size());
    window.move(frame.topLeft());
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
    const QRect frame = onScreenFrame(stored, size);
    if (window.resize && frame.size() != size)
        window.resize(frame.size());
    window.move(frame.topLeft());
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

namespace {

// Rectangles in 64 bits: a stored position near the int limit must not overflow its right edge.
struct Span64
{
    qint64 left, top, width, height;
    qint64 overlapArea(const QRect &r) const
    {
        const qint64 w =
            std::min<qint64>(left + width, qint64(r.left()) + r.width()) - std::max<qint64>(left, r.left());
        const qint64 h = std::min<qint64>(top + height, qint64(r.top()) + r.height()) - std::max<qint64>(top, r.top());
        return w > 0 && h > 0 ? w * h : 0;
    }
};

} // namespace

QRect onScreenFrame(const QPoint &topLeft, const QSize &size)
{
    const QSize frameSize = size.isValid() && !size.isEmpty() ? size : QSize(1, 1);
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QRect(topLeft, frameSize);
    const Span64 frame{topLeft.x(), topLeft.y(), frameSize.width(), frameSize.height()};
    const qint64 area = frame.width * frame.height;
    // The screen holding at least half of the frame keeps it; a frame mostly off every screen goes to
    // the screen it touches most, else the primary one.
    const QScreen *target = nullptr;
    qint64 best = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const qint64 overlap = frame.overlapArea(screen->availableGeometry());
        if (overlap > best) {
            best = overlap;
            target = screen;
        }
    }
    if (2 * best < area || !target)
        target = best > 0 ? target : QGuiApplication::primaryScreen();
    if (!target)
        return QRect(topLeft, frameSize);
    // Then the frame is fitted into that screen's working area: smaller where needed, moved no further
    // than needed.
    const QRect available = target->availableGeometry();
    const QSize fitted = frameSize.boundedTo(available.size());
    const qint64 x = std::clamp<qint64>(topLeft.x(), available.left(),
                                        qint64(available.left()) + available.width() - fitted.width());
    const qint64 y = std::clamp<qint64>(topLeft.y(), available.top(),
                                        qint64(available.top()) + available.height() - fitted.height());
    return QRect(QPoint(int(x), int(y)), fitted);
}

QPoint onScreenPosition(const QPoint &topLeft, const QSize &size)
{
    return onScreenFrame(topLeft, size).topLeft();
}
