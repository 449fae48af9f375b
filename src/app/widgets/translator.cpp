/*
 * Applies a window's translation table to the objects under that window and keeps it applied as
 * the language changes. On every apply it gathers the named objects, routes each entry by section
 * and key to a caption, hint, font, property or collection handler, and each handler writes
 * through assign(). assign() keeps the value found before the first write in m_designed, so an
 * empty cell can later put that designed value back. Problems go through report(), which logs each
 * distinct message once. dialogCaption() and string() only read the table in the language of the
 * last apply.
 */
#include "app/widgets/translator.h"

#include "core/i18n/languagedispatcher.h"
#include "core/i18n/resources.h"
#include "core/i18n/translatablecollection.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QQueue>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBox>
#include <QWidget>

#include <algorithm>

// The category under which report() logs every problem as a warning.
Q_LOGGING_CATEGORY(lcTranslation, "aleatorium.translation")

namespace {

// Property names that hold data bindings, files or other non-text values. isNeverTranslated()
// compares every dot-separated part of a key's property path against this list.
const QStringList &neverTranslated()
{
    static const QStringList names = {QStringLiteral("Category"),        QStringLiteral("SecondaryShortCuts"),
                                      QStringLiteral("HelpKeyword"),     QStringLiteral("InitialDir"),
                                      QStringLiteral("ActivePage"),      QStringLiteral("ImeName"),
                                      QStringLiteral("DefaultExt"),      QStringLiteral("FileName"),
                                      QStringLiteral("FieldName"),       QStringLiteral("PickList"),
                                      QStringLiteral("DisplayFormat"),   QStringLiteral("EditMask"),
                                      QStringLiteral("KeyList"),         QStringLiteral("LookupDisplayFields"),
                                      QStringLiteral("DropDownSpecRow"), QStringLiteral("TableName"),
                                      QStringLiteral("DatabaseName"),    QStringLiteral("IndexName"),
                                      QStringLiteral("MasterFields"),    QStringLiteral("SQL"),
                                      QStringLiteral("DeleteSQL"),       QStringLiteral("UpdateSQL"),
                                      QStringLiteral("ModifySQL"),       QStringLiteral("KeyFields"),
                                      QStringLiteral("LookupKeyFields"), QStringLiteral("LookupResultField"),
                                      QStringLiteral("DataField"),       QStringLiteral("KeyField"),
                                      QStringLiteral("ListField")};
    return names;
}

// A QTabWidget keeps its pages inside a QStackedWidget, so the page's parent is the stack and the
// stack's parent is the tab widget. The indexOf check accepts only a real tab page, not any other
// widget placed in that stack.
QTabWidget *tabWidgetOf(QWidget *page)
{
    QWidget *stack = page->parentWidget();
    if (!qobject_cast<QStackedWidget *>(stack))
        return nullptr;
    auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

// The search stops at the nearest tool box above the page. A widget nested deeper inside an item
// is not one of the box's items, so it gives nullptr rather than the box.
QToolBox *toolBoxOf(QWidget *page)
{
    // A tool box keeps its pages inside a scroll area's viewport, a few levels down.
    for (QWidget *w = page->parentWidget(); w; w = w->parentWidget()) {
        if (auto *box = qobject_cast<QToolBox *>(w))
            return box->indexOf(page) >= 0 ? box : nullptr;
    }
    return nullptr;
}

// Lowers only the first letter, turning a table name into a Qt property name, e.g.
// "PlaceholderText" becomes "placeholderText". An empty name stays empty.
QString qtPropertyName(const QString &name)
{
    return name.isEmpty() ? name : name.front().toLower() + name.mid(1);
}

// True when `object` has a direct Translator child other than `except`, that is, when the object
// is a window with its own table.
bool hasOwnTranslator(const QObject *object, const QObject *except)
{
    const auto translators = object->findChildren<Translator *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(translators.begin(), translators.end(), [except](Translator *t) { return t != except; });
}

} // namespace

// Loads the table from the resource file named after the table, then continues in the other
// constructor.
Translator::Translator(QObject *window, const QString &tableName, LanguageDispatcher *dispatcher)
    : Translator(window, tableName, TranslationTable::fromFile(resources::translationTablePath(tableName)), dispatcher)
{}

Translator::Translator(QObject *window, const QString &tableName, const TranslationTable &table,
                       LanguageDispatcher *dispatcher)
    : QObject(window)
    , m_window(window)
    , m_tableName(tableName)
    , m_table(table)
{
    setObjectName(QStringLiteral("siLang"));
    init(dispatcher);
}

void Translator::init(LanguageDispatcher *dispatcher)
{
    // Problems found while reading the table are reported first, so problems() lists them from
    // construction on.
    for (const QString &problem : m_table.problems())
        report(problem);
    // Without a given dispatcher the global one is used. With neither, the table is applied once
    // in Portuguese and never again.
    m_dispatcher = dispatcher ? dispatcher : LanguageDispatcher::instance();
    if (m_dispatcher) {
        connect(m_dispatcher, &LanguageDispatcher::languageChanged, this, &Translator::apply);
        apply(m_dispatcher->languageCode());
    } else {
        apply(LanguageCode::Portuguese);
    }
}

// Every part of the path is checked, so "Columns.FieldName" is refused because of "FieldName",
// even though "Columns" alone is allowed.
bool Translator::isNeverTranslated(QStringView property)
{
    for (QStringView part : property.split(u'.')) {
        if (neverTranslated().contains(part))
            return true;
    }
    return false;
}

// apply() runs again on each language change and would hit the same faults each time; m_reported
// keeps each message to one warning and one entry in m_problems.
void Translator::report(const QString &problem)
{
    if (m_reported.contains(problem))
        return;
    m_reported.insert(problem);
    m_problems << problem;
    qCWarning(lcTranslation, "%s", qUtf8Printable(problem));
}

// Walks the window's object tree breadth first, so when two objects share a name the shallower one
// wins. Unnamed objects are still walked into. A child that owns another Translator is skipped
// together with its whole subtree, and so is this translator itself.
QHash<QString, QObject *> Translator::namedObjects() const
{
    QHash<QString, QObject *> objects;
    if (!m_window)
        return objects;
    QQueue<QObject *> pending;
    pending.enqueue(m_window);
    while (!pending.isEmpty()) {
        QObject *parent = pending.dequeue();
        for (QObject *child : parent->children()) {
            if (child == this || hasOwnTranslator(child, this))
                continue;
            if (!child->objectName().isEmpty() && !objects.contains(child->objectName()))
                objects.insert(child->objectName(), child);
            pending.enqueue(child);
        }
    }
    return objects;
}

// A key whose component is the table name addresses the window itself. Any other name is looked
// up, and an unknown name gives nullptr.
QObject *Translator::target(const TranslationKey &key, const QHash<QString, QObject *> &objects) const
{
    if (key.component == m_tableName)
        return m_window;
    return objects.value(key.component);
}

// The language is stored before the walk so sectionText() follows it. The named objects are
// collected again on each call, so children created since the last language change are reached.
// Sections are applied in their numeric order.
void Translator::apply(LanguageCode code)
{
    m_language = code;
    const QHash<QString, QObject *> objects = namedObjects();
    for (int s = 0; s < kTranslationSectionCount; ++s) {
        const auto section = static_cast<TranslationSection>(s);
        for (const TranslationEntry &entry : m_table.entries(section))
            applyEntry(section, entry, entry.text(code), objects);
    }
    emit translated(code);
}

// Sections without objects are skipped before the key is parsed.
void Translator::applyEntry(TranslationSection section, const TranslationEntry &entry, const QString &text,
                            const QHash<QString, QObject *> &objects)
{
    switch (section) {
    case TranslationSection::DlgsCaptions:
    case TranslationSection::Strings:
    case TranslationSection::Locales:
    // These sections hold texts read on demand or settings that need no widget change, so nothing
    // is written here.
    case TranslationSection::CharSets: // Qt fonts cover every script; nothing to set
        return;
    default: break;
    }
    const std::optional<TranslationKey> key = TranslationKey::parse(entry.key);
    if (!key)
        return; // the reader has reported it
    // A collection item is checked with its collection name in front, e.g. collection "Columns"
    // and property "FieldName" give "Columns.FieldName".
    const QString propertyPath = key->isCollectionItem() ? key->collection + u'.' + key->property : key->property;
    if (isNeverTranslated(propertyPath))
        return;
    QObject *object = target(*key, objects);
    if (!object) {
        report(QStringLiteral("%1: no object \"%2\" for key \"%3\" in %4")
                   .arg(m_tableName, key->component, entry.key, translationSectionName(section)));
        return;
    }
    // Collection items come first, then keys naming a property. Only a bare component name falls
    // back on what the section itself means.
    if (key->isCollectionItem()) {
        applyCollectionItem(object, *key, text, entry.key);
        return;
    }
    if (!key->property.isEmpty()) {
        applyProperty(object, key->property, text, entry.key);
        return;
    }
    switch (section) {
    case TranslationSection::Captions: applyCaption(object, text); break;
    case TranslationSection::Hints: applyHint(object, text); break;
    case TranslationSection::Fonts: applyFont(object, text); break;
    // Sections other than captions, hints and fonts give no meaning to a bare component name.
    default:
        report(QStringLiteral("%1: key \"%2\" in %3 names no property")
                   .arg(m_tableName, entry.key, translationSectionName(section)));
        break;
    }
}

// Only the first call for a slot runs the getter; later calls return the stored value even after
// the object has been changed. The destroyed connection is made once per object and drops its
// entry, so a later object at the same address starts fresh.
QVariant Translator::remember(QObject *object, const QString &slot, const Getter &get)
{
    auto it = m_designed.find(object);
    if (it == m_designed.end()) {
        it = m_designed.insert(object, {});
        connect(object, &QObject::destroyed, this, [this, object] { m_designed.remove(object); });
    }
    auto designed = it->find(slot);
    if (designed == it->end())
        designed = it->insert(slot, get());
    return *designed;
}

// When a value is given, the designed value is captured before the setter overwrites it.
void Translator::assign(QObject *object, const QString &slot, const Getter &get, const Setter &set,
                        const QVariant &value)
{
    if (value.isValid()) {
        remember(object, slot, get);
        set(value);
        return;
    }
    // Never changed means the designed value is still there.
    const auto it = m_designed.constFind(object);
    // A slot that was never translated is left alone on an empty cell, because its current value
    // is still the designed one.
    if (it != m_designed.constEnd() && it->contains(slot))
        set(it->value(slot));
}

// An empty text becomes an invalid value, which makes assign() restore the designed text. The
// checks run in order: window title for the window itself, then tab text, then tool box item text,
// then a plain text property.
void Translator::applyCaption(QObject *object, const QString &text)
{
    const QVariant value = text.isEmpty() ? QVariant() : QVariant(text);
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && object == m_window) {
        assign(
            object, QStringLiteral("windowTitle"), [widget] { return widget->windowTitle(); },
            [widget](const QVariant &v) { widget->setWindowTitle(v.toString()); }, value);
        return;
    }
    if (widget) {
        if (QTabWidget *tabs = tabWidgetOf(widget)) {
            assign(
                object, QStringLiteral("tabText"), [tabs, widget] { return tabs->tabText(tabs->indexOf(widget)); },
                [tabs, widget](const QVariant &v) { tabs->setTabText(tabs->indexOf(widget), v.toString()); }, value);
            return;
        }
        if (QToolBox *box = toolBoxOf(widget)) {
            assign(
                object, QStringLiteral("itemText"), [box, widget] { return box->itemText(box->indexOf(widget)); },
                [box, widget](const QVariant &v) { box->setItemText(box->indexOf(widget), v.toString()); }, value);
            return;
        }
    }
    // The first writable string property found wins, e.g. text for a label or button, title for a
    // group box, and windowTitle otherwise.
    for (const char *name : {"text", "title", "windowTitle"}) {
        const int index = object->metaObject()->indexOfProperty(name);
        if (index < 0)
            continue;
        const QMetaProperty property = object->metaObject()->property(index);
        if (!property.isWritable() || property.metaType().id() != QMetaType::QString)
            continue;
        assign(
            object, QString::fromLatin1(name), [object, property] { return property.read(object); },
            [object, property](const QVariant &v) { property.write(object, v); }, value);
        return;
    }
    report(QStringLiteral("%1: \"%2\" (%3) has no caption or text")
               .arg(m_tableName, object->objectName(), QString::fromLatin1(object->metaObject()->className())));
}

// For example, "Open|Opens a file" gives the tooltip "Open" and the status tip "Opens a file".
// "|Opens a file" gives an empty tooltip, and an empty text restores both.
void Translator::applyHint(QObject *object, const QString &text)
{
    // "short|long": the short part is the tooltip, the long one the status-bar text; a hint
    // without "|" serves as both.
    const qsizetype bar = text.indexOf(u'|');
    const QString shortHint = bar < 0 ? text : text.left(bar);
    const QString longHint = bar < 0 ? text : text.mid(bar + 1);
    const QMetaObject *meta = object->metaObject();
    const int toolTip = meta->indexOfProperty("toolTip");
    const int statusTip = meta->indexOfProperty("statusTip");
    // The object must have both properties; otherwise neither is touched.
    if (toolTip < 0 || statusTip < 0) {
        report(QStringLiteral("%1: \"%2\" takes no hint").arg(m_tableName, object->objectName()));
        return;
    }
    const bool empty = text.isEmpty();
    // Each property is remembered under its own name, so the two restore separately.
    for (const auto &[index, part] : {std::pair{toolTip, shortHint}, std::pair{statusTip, longHint}}) {
        const QMetaProperty property = meta->property(index);
        assign(
            object, QString::fromLatin1(property.name()), [object, property] { return property.read(object); },
            [object, property](const QVariant &v) { property.write(object, v); }, empty ? QVariant() : QVariant(part));
    }
}

// Objects that are not widgets are reached through a "font" property. A widget is reached through
// setFont().
void Translator::applyFont(QObject *object, const QString &family)
{
    auto *widget = qobject_cast<QWidget *>(object);
    const int index = object->metaObject()->indexOfProperty("font");
    if (!widget && index < 0) {
        report(QStringLiteral("%1: \"%2\" has no font").arg(m_tableName, object->objectName()));
        return;
    }
    // A widget that inherits its font keeps inheriting everything but the family.
    const Getter get = [widget, object] {
        // A widget without its own font is remembered as a default QFont. Setting only the family
        // on that font leaves the other attributes inherited, and restoring it hands the widget
        // back to inheritance.
        if (widget)
            return widget->testAttribute(Qt::WA_SetFont) ? QVariant(widget->font()) : QVariant(QFont());
        return object->property("font");
    };
    const Setter set = [widget, object](const QVariant &v) {
        if (widget)
            widget->setFont(v.value<QFont>());
        else
            object->setProperty("font", v);
    };
    if (family.isEmpty()) {
        assign(object, QStringLiteral("font"), get, set, QVariant());
        return;
    }
    // Takes the designed font and replaces only its families, so size and weight stay as designed
    // whatever language came before.
    QFont font = remember(object, QStringLiteral("font"), get).value<QFont>();
    font.setFamilies({family});
    set(QVariant(font));
}

// Returns false only when the property cannot be found or cannot take text; every false result has
// been reported. "Caption", "Text", "Hint" and "Font.Name" reuse the section handlers.
bool Translator::applyProperty(QObject *object, const QString &property, const QString &text, const QString &key)
{
    const QVariant value = text.isEmpty() ? QVariant() : QVariant(text);
    if (property == QLatin1String("Caption") || property == QLatin1String("Text")) {
        applyCaption(object, text);
        return true;
    }
    if (property == QLatin1String("Hint")) {
        applyHint(object, text);
        return true;
    }
    if (property == QLatin1String("Font.Name")) {
        applyFont(object, text);
        return true;
    }
    // List cells are comma text; parseCommaText() splits them into the items.
    const QVariant list = text.isEmpty() ? QVariant() : QVariant(parseCommaText(text));
    // The current index is kept across the refill but limited to the new count. With no items it
    // becomes -1, which leaves nothing selected.
    if (auto *combo = qobject_cast<QComboBox *>(object); combo && property == QLatin1String("Items")) {
        assign(
            object, property,
            [combo] {
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
                return QVariant(items);
            },
            [combo](const QVariant &v) {
                const int current = combo->currentIndex();
                combo->clear();
                combo->addItems(v.toStringList());
                combo->setCurrentIndex(std::min(current, combo->count() - 1));
            },
            list);
        return true;
    }
    // The lines of the comma text become the lines of the plain text, joined with newlines.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(object); memo && property == QLatin1String("Lines")) {
        assign(
            object, property, [memo] { return QVariant(memo->toPlainText()); },
            [memo](const QVariant &v) { memo->setPlainText(v.toString()); },
            text.isEmpty() ? QVariant() : QVariant(parseCommaText(text).join(u'\n')));
        return true;
    }

    // Any other dotted path cannot name a Qt property, so it is reported as unknown without a
    // lookup.
    const int index =
        property.contains(u'.') ? -1 : object->metaObject()->indexOfProperty(qtPropertyName(property).toLatin1());
    if (index < 0) {
        report(QStringLiteral("%1: \"%2\" has no property for key \"%3\"").arg(m_tableName, object->objectName(), key));
        return false;
    }
    const QMetaProperty meta = object->metaObject()->property(index);
    const int type = meta.metaType().id();
    // Only writable string and string-list properties accept a cell. A string list gets the parsed
    // comma text, and a string gets the cell as it stands.
    if (!meta.isWritable() || (type != QMetaType::QString && type != QMetaType::QStringList)) {
        report(QStringLiteral("%1: property of key \"%2\" takes no text").arg(m_tableName, key));
        return false;
    }
    assign(
        object, property, [object, meta] { return meta.read(object); },
        [object, meta](const QVariant &v) { meta.write(object, v); }, type == QMetaType::QStringList ? list : value);
    return true;
}

// Each item gets its own slot, such as "Columns[2].Title.Caption", so its designed text is kept
// apart from the object's other texts.
void Translator::applyCollectionItem(QObject *object, const TranslationKey &key, const QString &text,
                                     const QString &entryKey)
{
    const QVariant value = text.isEmpty() ? QVariant() : QVariant(text);
    const QString slot = QStringLiteral("%1[%2].%3").arg(key.collection).arg(key.index).arg(key.property);

    if (auto *collection = dynamic_cast<TranslatableCollection *>(object)) {
        // `exists` stays true when the setter never runs, i.e. when an empty cell meets an item
        // that was never translated. Only a setter call that reports the item missing leads to a
        // problem.
        bool exists = true;
        assign(
            object, slot, [=] { return collection->collectionText(key.collection, key.index, key.property); },
            [=, &exists](const QVariant &v) {
                exists = collection->setCollectionText(key.collection, key.index, key.property, v.toString());
            },
            value);
        if (!exists)
            report(QStringLiteral("%1: no collection item for key \"%2\"").arg(m_tableName, entryKey));
        return;
    }
    auto *view = qobject_cast<QAbstractItemView *>(object);
    // Only column titles are handled for views. An index beyond the model's column count is
    // reported before anything is read.
    if (view && key.collection == QLatin1String("Columns") && key.property == QLatin1String("Title.Caption")) {
        QAbstractItemModel *model = view->model();
        if (!model || key.index >= model->columnCount()) {
            report(QStringLiteral("%1: no column for key \"%2\"").arg(m_tableName, entryKey));
            return;
        }
        const int column = key.index;
        // Grids bound to one shared model share its titles; give a grid its own proxy to differ.
        assign(
            object, slot, [model, column] { return model->headerData(column, Qt::Horizontal); },
            [model, column](const QVariant &v) { model->setHeaderData(column, Qt::Horizontal, v); }, value);
        return;
    }
    auto *statusBar = qobject_cast<QStatusBar *>(object);
    if (statusBar && key.collection == QLatin1String("Panels") && key.property == QLatin1String("Text")) {
        // Panels are the labels added to the bar, in the order they were added.
        const auto panels = statusBar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        // An index beyond the number of labels is reported and leaves the bar unchanged.
        if (key.index >= panels.size()) {
            report(QStringLiteral("%1: no status-bar panel for key \"%2\"").arg(m_tableName, entryKey));
            return;
        }
        QLabel *panel = panels[key.index];
        assign(
            object, slot, [panel] { return panel->text(); },
            [panel](const QVariant &v) { panel->setText(v.toString()); }, value);
        return;
    }
    // The object has no supported collection for this key.
    report(
        QStringLiteral("%1: \"%2\" has no collection for key \"%3\"").arg(m_tableName, object->objectName(), entryKey));
}

// Reads in the language of the last apply. A key missing from the section gives an empty string.
QString Translator::sectionText(TranslationSection section, const QString &key) const
{
    const TranslationEntry *entry = m_table.find(section, key);
    return entry ? entry->text(m_language) : QString();
}

QString Translator::dialogCaption(const QString &key) const
{
    return sectionText(TranslationSection::DlgsCaptions, key);
}

QString Translator::string(const QString &key) const
{
    return sectionText(TranslationSection::Strings, key);
}
