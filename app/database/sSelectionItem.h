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
};

Q_DECLARE_METATYPE(sSelectionItem)
