// AxisTitleTable: the titles that the curve items of one chart axis give it, each with two counts: the items
// attached with that title and how many of them are counted as shown. The axis is shown while any title has a
// shown count above 0. The time title's shown count never goes down: a time axis stays while its curves are
// hidden.
// GUI thread only.
#pragma once

#include <QMap>
#include <QString>

class AxisTitleTable {
public:
    struct Counts {
        qint32 items = 0;
        qint32 shown = 0;
    };

    // One item more with the title (a new title starts at 1 item, 0 shown).
    void addItem(const QString& title);
    // One item less; the title goes with its last item. False when the table has no such title.
    bool removeItem(const QString& title);
    // Shown + 1, or shown - 1 while above 0 unless the title is timeTitle; nothing for an unknown title.
    void updateVisibility(const QString& title, bool shown, const QString& timeTitle);
    // The counts of oldTitle move to newTitle, replacing any counts there; nothing without oldTitle.
    void rename(const QString& oldTitle, const QString& newTitle);
    void clear() { m_titles.clear(); }

    bool contains(const QString& title) const { return m_titles.contains(title); }
    Counts counts(const QString& title) const { return m_titles.value(title); }
    bool isEmpty() const { return m_titles.isEmpty(); }
    int size() const { return m_titles.size(); }
    bool anyShown() const;
    qint32 itemCount() const;

private:
    QMap<QString, Counts> m_titles;
};
