// ControllersTree: the paths that name items across rebuilds and trees, and the lookup of an item by its path.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"

sSelectionItem ControllersTree::getSelectionItem(const FilteredTreeItem*) { return sSelectionItem(); }
sSelectionItem ControllersTree::getSelectionItem(const QModelIndex&) const { return sSelectionItem(); }
QVariantList ControllersTree::getItemPath(const FilteredTreeItem*) { return QVariantList(); }
QModelIndex ControllersTree::findIndex(const sSelectionItem&) const { return QModelIndex(); }
FilteredTreeItem* ControllersTree::findItem(const sSelectionItem&) const { return nullptr; }
bool ControllersTree::itemExists(const sSelectionItem&) const { return false; }
void ControllersTree::setKeyInDescendants(FilteredTreeItem*, const QString&, const QVariant&) {}
