// TextWidgetItem: a table item compared with another by its display text, without regard to case. The
// table's own sorting keeps the comparison of QTableWidgetItem (the virtual operator< is not replaced).
// GUI thread only.
#pragma once

#include <QTableWidgetItem>

class TextWidgetItem : public QTableWidgetItem {
public:
    TextWidgetItem() : QTableWidgetItem(0) {}

    using QTableWidgetItem::operator<;
    bool operator<(const TextWidgetItem& other) const { return compareText(other) < 0; }
    bool operator>(const TextWidgetItem& other) const { return compareText(other) > 0; }
    bool operator==(const TextWidgetItem& other) const { return compareText(other) == 0; }

private:
    int compareText(const TextWidgetItem& other) const
    {
        return QString::compare(data(Qt::DisplayRole).toString(), other.data(Qt::DisplayRole).toString(),
                                Qt::CaseInsensitive);
    }
};
