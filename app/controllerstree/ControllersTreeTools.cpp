// ControllersTree: the tool model and user comment of a tool item, from a stored result.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"

void ControllersTree::setupToolInfo(FilteredTreeItem*) {}
void ControllersTree::setupToolInfoFromResult(FilteredTreeItem*, const QVariant&, const QVariant&) {}
