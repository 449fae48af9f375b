// A window's translation component (objectName "siLang"): applies its table in the dispatcher's language.
#pragma once

#include "core/i18n/languagecode.h"
#include "core/i18n/translationtable.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <functional>

class LanguageDispatcher;

// Create it as the last step of a window's set-up, once every named child exists:
//   m_siLang = new Translator(this, QStringLiteral("TdlgMain"));
// It loads lang/<tableName>.lng, applies it at once in the dispatcher's language and again on
// every language change. Values reach objects by objectName (the window itself by
// `tableName`); an empty cell restores the designed value, so switching back to Portuguese
// gives the window's own texts. Objects under another window that has its own Translator are
// left to that one. Problems (damaged table, unknown key, property that cannot take a text)
// are reported once each as warnings of the category "aleatorium.translation".
class Translator : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Translator)
public:
    Translator(QObject *window, const QString &tableName, LanguageDispatcher *dispatcher = nullptr);
    // With a table at hand instead of the resource (tests).
    Translator(QObject *window, const QString &tableName, const TranslationTable &table,
               LanguageDispatcher *dispatcher = nullptr);

    QString tableName() const { return m_tableName; }
    const TranslationTable &table() const { return m_table; }
    LanguageCode languageCode() const { return m_language; }

    // Applies the table in `code`; the dispatcher does this on every change.
    void apply(LanguageCode code);

    // Texts of the sections that name no object, in the applied language ("" when empty).
    QString dialogCaption(const QString &key) const; // stDlgsCaptions_Unicode: "Yes", "Warning", ...
    QString string(const QString &key) const;        // stStrings_Unicode

    QStringList problems() const { return m_problems; }

    // Properties that no table may change.
    static bool isNeverTranslated(QStringView property);

signals:
    // After every application, for texts a window composes from translated ones.
    void translated(LanguageCode code);

private:
    using Getter = std::function<QVariant()>;
    using Setter = std::function<void(const QVariant &)>;

    void init(LanguageDispatcher *dispatcher);
    QHash<QString, QObject *> namedObjects() const;
    QObject *target(const TranslationKey &key, const QHash<QString, QObject *> &objects) const;
    void applyEntry(TranslationSection section, const TranslationEntry &entry, const QString &text,
                    const QHash<QString, QObject *> &objects);
    void applyCaption(QObject *object, const QString &text);
    void applyHint(QObject *object, const QString &text);
    void applyFont(QObject *object, const QString &family);
    bool applyProperty(QObject *object, const QString &property, const QString &text, const QString &key);
    void applyCollectionItem(QObject *object, const TranslationKey &key, const QString &text, const QString &entryKey);
    // The value the window was designed with, kept from the first time the slot is touched.
    QVariant remember(QObject *object, const QString &slot, const Getter &get);
    // Sets `value`, or the designed value again when `value` is invalid (an empty cell).
    void assign(QObject *object, const QString &slot, const Getter &get, const Setter &set, const QVariant &value);
    void report(const QString &problem);
    QString sectionText(TranslationSection section, const QString &key) const;

    QPointer<QObject> m_window;
    QString m_tableName;
    TranslationTable m_table;
    QPointer<LanguageDispatcher> m_dispatcher;
    LanguageCode m_language = LanguageCode::Portuguese;
    QHash<QObject *, QHash<QString, QVariant>> m_designed;
    QStringList m_problems;
    QSet<QString> m_reported;
};
