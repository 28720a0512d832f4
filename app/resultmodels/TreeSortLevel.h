// sTreeSortLevel: how the sibling lists of one level of an item tree are ordered: the data keys compared, most
// significant first, the direction of each, and a callback told the new row of every child once its list is
// sorted (the controllers tree stores each controller's display order through it).
// Not thread-safe: a plain value.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TreeItem;

// Told, for each child of a sorted list in its new order, the child, its new row and the level's callbackData.
using TreeSortCallback = void (*)(TreeItem* item, int row, QVariant data);

struct sTreeSortLevel {
    // The data keys to compare, most significant first.
    QStringList keys;
    // The direction of the key at the same position: true ascending. Only the first min(keys, ascending)
    // keys take part.
    QList<bool> ascending;
    // May be null.
    TreeSortCallback callback = nullptr;
    // Handed to every call of callback (a prepared query of the caller, for instance).
    QVariant callbackData;
};
