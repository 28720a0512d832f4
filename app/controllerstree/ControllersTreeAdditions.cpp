// ControllersTree: factories, assembly lines and working areas added in memory after Datas inserted their row,
// and a controller's address. Memory only: no database access.
#include "controllerstree/ControllersTree.h"

#include "resultmodels/FilteredTreeItem.h"

namespace {

using AdditionEntries = std::initializer_list<std::pair<const char*, QVariant>>;

// Whether a view sees parent's rows (the root's, or those of a shown item), and the index they hang under.
bool shownAdditionParent(const ControllersTree* model, FilteredTreeItem* parent, QModelIndex& index)
{
    if (parent == model->rootItem()) {
        index = QModelIndex();
        return true;
    }
    index = model->indexFromItem(parent);
    return index.isValid();
}

FilteredTreeItem* newAdditionChild(FilteredTreeItem* parent, AdditionEntries entries)
{
    auto* item = new FilteredTreeItem(parent);
    for (const auto& entry : entries)
        item->m_itemData.insert(QLatin1String(entry.first), entry.second);
    return item;
}

} // namespace

// Each new item is the last child of its parent, shown; a view that shows the parent sees the row inserted.
#define CONTROLLERS_TREE_ADD(parent, entries) \
    do { \
        QModelIndex parentIndex; \
        const bool shown = shownAdditionParent(this, (parent), parentIndex); \
        const int row = (parent)->childCount(); \
        if (shown) \
            beginInsertRows(parentIndex, row, row); \
        newAdditionChild((parent), entries); \
        if (shown) \
            endInsertRows(); \
    } while (false)

void ControllersTree::addFactory(const QString& name)
{
    ensureRoot();
    CONTROLLERS_TREE_ADD(
        m_rootItem, (AdditionEntries{{"ItemType", int(ItemFactory)}, {"fact_name", name}, {"description", QString()}}));
}

void ControllersTree::addAssemblyLine(const QString& name, const QVariantList& path)
{
    if (!m_rootItem || path.isEmpty())
        return;
    FilteredTreeItem* factory = FilteredTreeModel::findItem(
        {{kItemTypeKey, int(ItemFactory)}, {QStringLiteral("fact_name"), path.at(0)}});
    if (!factory)
        return;
    CONTROLLERS_TREE_ADD(factory, (AdditionEntries{{"ItemType", int(ItemAssemblyLine)},
                                                   {"AssemblyLineName", name},
                                                   {"description", QString()},
                                                   {"as_factory", path.at(0)}}));
}

void ControllersTree::addWorkingArea(const QString& name, const QVariantList& path)
{
    // The database holds the area now, whether this tree shows its line or not.
    itsStoredWorkingAreas = true;
    if (!m_rootItem || path.size() < 2)
        return;
    FilteredTreeItem* line = FilteredTreeModel::findItem({{kItemTypeKey, int(ItemAssemblyLine)},
                                                          {QStringLiteral("as_factory"), path.at(0)},
                                                          {QStringLiteral("AssemblyLineName"), path.at(1)}});
    if (!line)
        return;
    CONTROLLERS_TREE_ADD(line, (AdditionEntries{{"ItemType", int(ItemWorkingArea)},
                                                {"wka_name", name},
                                                {"description", QString()},
                                                {"wka_factory", path.at(0)},
                                                {"wka_assemblyLine", path.at(1)}}));
}

#undef CONTROLLERS_TREE_ADD

bool ControllersTree::hasWorkingArea() const
{
    return m_rootItem && FilteredTreeModel::findItem({{kItemTypeKey, int(ItemWorkingArea)}}) != nullptr;
}

void ControllersTree::updateControllerIP(sSelectionItem selectedItem, QString ipAddress)
{
    const QModelIndex index = findIndex(selectedItem);
    FilteredTreeItem* item = index.isValid() ? getItem(index) : nullptr;
    // Only a controller has an address.
    if (!isController(item))
        return;
    item->m_itemData.insert(QStringLiteral("IP_Address"), ipAddress);
    emit dataChanged(index, index);
}
