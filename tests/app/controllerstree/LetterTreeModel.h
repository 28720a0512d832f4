// The small model the tree view tests show: A: A1 (A1a, A1b), A2; B; C: C1, each row's cells "<name>", then
// "<name>.1", "<name>.2" and so on; A1b may have a child A1b-x.
#pragma once

#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>

#include <memory>

namespace controllerstreetest {

inline QList<QStandardItem*> letterTreeRow(const QString& name, int columns)
{
    QList<QStandardItem*> cells{new QStandardItem(name)};
    for (int column = 1; column < columns; ++column)
        cells << new QStandardItem(name + QLatin1Char('.') + QString::number(column));
    return cells;
}

inline std::unique_ptr<QStandardItemModel> letterTreeModel(int columns, bool withA1bChild)
{
    const auto row = [columns](const char* name) { return letterTreeRow(QLatin1String(name), columns); };
    auto model = std::make_unique<QStandardItemModel>();
    QList<QStandardItem*> a = row("A");
    QList<QStandardItem*> a1 = row("A1");
    a1.first()->appendRow(row("A1a"));
    QList<QStandardItem*> a1b = row("A1b");
    if (withA1bChild)
        a1b.first()->appendRow(row("A1b-x"));
    a1.first()->appendRow(a1b);
    a.first()->appendRow(a1);
    a.first()->appendRow(row("A2"));
    model->appendRow(a);
    model->appendRow(row("B"));
    QList<QStandardItem*> c = row("C");
    c.first()->appendRow(row("C1"));
    model->appendRow(c);
    return model;
}

} // namespace controllerstreetest
