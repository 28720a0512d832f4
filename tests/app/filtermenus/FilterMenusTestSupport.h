// What the filter menu and panel tests share: one QApplication for the whole program, made by the first test
// that needs it (before any settings object makes a core application), and a recorder of the signals a menu
// or a configuration widget emits, in the order they came.
#pragma once

#include "filtermenus/FilterColumnMenu.h"
#include "filtermenus/FilterConfigInterface.h"
#include "filtermenus/FilterTreeMenu.h"

#include <QApplication>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

namespace filtermenustest {

// Creates the shared QApplication on demand and turns Qt signals into plain lists that a test can
// compare. A recorder is built on a menu or a configuration widget after that object exists, so
// signals from the object's constructor are not in its lists. Its connections feed one private
// method that appends name, text and filter in order of arrival, and the readers derive their
// answers from that list. Call ensureApplication before making widgets; clear() starts a new phase
// of a test on the same connections.
inline void ensureApplication()
{
    // An application object that already exists is kept, whatever its class. This has to run
    // before anything that makes a plain QCoreApplication, since widgets need a QApplication.
    if (!QCoreApplication::instance()) {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // must be static and not locals of the call.
        static int argc = 1;
        static char name[] = "kelvo_filtermenus_tests";
        static char* argv[] = {name, nullptr};
        // Not deleted: it stays until the process ends, so no test can outlive it.
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// One signal as recorded: its name, a short text of its arguments, and the filter it carried, if any.
struct RecordedSignal {
    // Overloads share a name: both forms of showFilterText are recorded as "showFilterText" and
    // differ in their text only.
    QString name;
    QString text;
    // A default Filter for signals that carry none.
    Filter filter;
};

// Records the signals of a menu (column or tree) or of a configuration widget. names() gives the signal
// names in order; texts() the "name:text" forms.
class SignalRecorder {
public:
    // Connects the signals common to all menus, then those of the column or tree kind, found by a
    // cast because the base pointer does not offer them.
    explicit SignalRecorder(FilterSubMenu* menu)
    {
        QObject::connect(menu, &FilterSubMenu::filterApplied, &m_context,
                         [this](bool b) { add(QStringLiteral("filterApplied"), b ? "true" : "false"); });
        QObject::connect(menu, qOverload<QString>(&FilterSubMenu::showFilterText), &m_context,
                         [this](QString t) { add(QStringLiteral("showFilterText"), t); });
        // A null pixmap shows as a "null " prefix, so a test can tell a missing icon from a set
        // one without comparing images.
        QObject::connect(
            menu, qOverload<QPixmap, QString>(&FilterSubMenu::showFilterIcon), &m_context,
            [this](QPixmap p, QString n) { add(QStringLiteral("showFilterIcon"), (p.isNull() ? "null " : "") + n); });
        // The char is written as a number before the text: 1 with "abc" becomes "1 abc".
        QObject::connect(
            menu, qOverload<char, QString>(&FilterSubMenu::showFilterText), &m_context,
            [this](char c, QString t) { add(QStringLiteral("showFilterText"), QString::number(int(c)) + ' ' + t); });
        QObject::connect(menu, qOverload<char, QPixmap, QString>(&FilterSubMenu::showFilterIcon), &m_context,
                         [this](char c, QPixmap p, QString n) {
                             add(QStringLiteral("showFilterIcon"),
                                 QString::number(int(c)) + ' ' + (p.isNull() ? "null " : "") + n);
                         });
        if (auto* column = qobject_cast<FilterColumnMenu*>(menu)) {
            // The text holds the column number only, such as "applyFilter:23" for the step column;
            // the filter itself is read through lastFilter() or all().
            QObject::connect(column, &FilterColumnMenu::applyFilter, &m_context,
                             [this](Enum_ProfileColumn c, Filter f) {
                                 add(QStringLiteral("applyFilter"), QString::number(int(c)), f);
                             });
            QObject::connect(column, &FilterColumnMenu::removeFilter, &m_context, [this](Enum_ProfileColumn c) {
                add(QStringLiteral("removeFilter"), QString::number(int(c)));
            });
            QObject::connect(column, &FilterColumnMenu::updateFilter, &m_context,
                             [this](Enum_ProfileColumn c, Filter f) {
                                 add(QStringLiteral("updateFilter"), QString::number(int(c)), f);
                             });
        }
        if (auto* tree = qobject_cast<FilterTreeMenu*>(menu)) {
            QObject::connect(tree, &FilterTreeMenu::applyFilter, &m_context,
                             [this](QString k, Filter f) { add(QStringLiteral("applyFilter"), k, f); });
            QObject::connect(tree, &FilterTreeMenu::removeFilter, &m_context,
                             [this](QString k) { add(QStringLiteral("removeFilter"), k); });
            QObject::connect(tree, &FilterTreeMenu::updateFilter, &m_context,
                             [this](QString k, Filter f) { add(QStringLiteral("updateFilter"), k, f); });
        }
    }

    // Records a configuration widget; applied(true, 2) becomes the text "true 2".
    explicit SignalRecorder(FilterConfigInterface* widget)
    {
        QObject::connect(widget, &FilterConfigInterface::applied, &m_context, [this](bool b, int c) {
            add(QStringLiteral("applied"), QString(b ? "true " : "false ") + QString::number(c));
        });
        QObject::connect(widget, &FilterConfigInterface::sg_filterValueChanged, &m_context,
                         [this](struct_FilterConfiguration f, int c) {
                             // Kept in a list of its own: the n-th configuration belongs to the
                             // n-th sg_filterValueChanged among the signals.
                             m_configurations.push_back(f);
                             add(QStringLiteral("sg_filterValueChanged"), QString::number(c));
                         });
    }

    QStringList names() const
    {
        QStringList list;
        for (const RecordedSignal& s : m_signals)
            list << s.name;
        return list;
    }
    QStringList texts() const
    {
        QStringList list;
        // The colon is written even for an empty text, so a cleared display reads
        // "showFilterText:".
        for (const RecordedSignal& s : m_signals)
            list << s.name + QLatin1Char(':') + s.text;
        return list;
    }
    // A view of the live list, which grows with later signals and is emptied by clear().
    const std::vector<RecordedSignal>& all() const { return m_signals; }
    const std::vector<struct_FilterConfiguration>& configurations() const { return m_configurations; }
    // The filter of the last applyFilter or updateFilter.
    Filter lastFilter() const
    {
        // Searches from the newest signal back and passes over removeFilter, so after apply and
        // cancel it still gives the filter that had been applied.
        for (auto it = m_signals.rbegin(); it != m_signals.rend(); ++it)
            if (it->name == QLatin1String("applyFilter") || it->name == QLatin1String("updateFilter"))
                return it->filter;
        return Filter();
    }
    void clear()
    {
        m_signals.clear();
        m_configurations.clear();
    }

private:
    void add(const QString& name, const QString& text, const Filter& filter = Filter())
    {
        m_signals.push_back(RecordedSignal{name, text, filter});
    }

    // The receiver of all connections. The lambdas capture this, and Qt drops the connections when
    // the context object dies, so a recorder may go before the menu it listens to.
    QObject m_context;
    std::vector<RecordedSignal> m_signals;
    std::vector<struct_FilterConfiguration> m_configurations;
};

} // namespace filtermenustest
