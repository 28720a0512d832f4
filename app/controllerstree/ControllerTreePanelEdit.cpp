// ControllerTreePanel: adding, renaming, moving, deleting and sorting the hierarchy.
#include "controllerstree/ControllerTreePanel.h"

#include "controllerstree/ControllersTree.h"

void ControllerTreePanel::onAlphabeticalSortFromOtherTree() {}

void ControllerTreePanel::onTreeItemMoved(int, QVariantList, QVariantList, ControllersTree*) {}

void ControllerTreePanel::onItemNameChange(int, QVariantList, QString, ControllersTree*) {}

void ControllerTreePanel::onDeleteCurrentItem() {}

void ControllerTreePanel::onAlphabeticalSort() {}

void ControllerTreePanel::onAddFactory() {}

void ControllerTreePanel::onAddAssemblyLine() {}

void ControllerTreePanel::onAddStation() {}

void ControllerTreePanel::onAddItem(int, QVariantList) {}
