// ControllersTree: display texts, tooltips, icons and colours of the items, and the path text of a selection.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"

QVariant ControllersTree::data(const QModelIndex& index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

QVariant ControllersTree::getDisplayText(const FilteredTreeItem*) { return QVariant(); }
QVariant ControllersTree::getToolTip(const FilteredTreeItem*) { return QVariant(); }
QIcon ControllersTree::getIcon(const FilteredTreeItem*) { return QIcon(); }
QPixmap ControllersTree::getPixmap(const FilteredTreeItem*) { return QPixmap(); }
QString ControllersTree::getItemPathText(QAbstractItemModel*, const QModelIndex&) { return QString(); }

void ControllersTree::onRetranslate()
{
}
