// ControllersTree: the controllers tree model: the type that travels in the tree signals of Datas, and the relay
// of its move and rename signals to Datas.
// Loop thread only: made and used on the GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class ControllersTree : public QObject {
    Q_OBJECT

public:
    explicit ControllersTree(QObject* parent = nullptr);

signals:
    void itemMoved(int type, QVariantList oldpath, QVariantList newpath, ControllersTree* model);
    void itemNameChange(int type, QVariantList oldpath, QString newName, ControllersTree* model);
};
