#include "controllerstree/ControllersTree.h"

#include "database/Datas.h"

ControllersTree::ControllersTree(QObject* parent) : QObject(parent)
{
    Datas* datas = Datas::getInstance();
    connect(this, &ControllersTree::itemMoved, datas, &Datas::controllerTreeItemMoved);
    connect(this, &ControllersTree::itemNameChange, datas, &Datas::controllerTreeItemNameChange);
}
