// sSelectionItem: one selected item of the controllers tree (its kind, its path of database ids from the root and
// its shown name), handed by value from the controller information dialog to the result windows.
// Plain value: copy it freely between threads.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

struct sSelectionItem {
    int iType = -1;
    QVariantList vPath;
    QString sName;

    // Whether the item's path holds as many values as path, each equal to the value at the same place (variant
    // equality); two empty paths are equal.
    bool hasPath(const QVariantList& path) const
    {
        if (vPath.size() != path.size())
            return false;
        for (int i = 0; i < path.size(); ++i)
            if (vPath.at(i) != path.at(i))
                return false;
        return true;
    }
};

Q_DECLARE_METATYPE(sSelectionItem)
