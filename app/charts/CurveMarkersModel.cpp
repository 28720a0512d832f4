/*
 * Presents the marker categories as a checkable one-column tree for item views: an all-markers
 * node, five groups and 36 categories below them. buildMarkerTree has to run first;
 * loadDefaultConfig or setCheckedMarkers then loads the checks in one go, while setData handles a
 * single change. Such a change spreads down to the descendants and up through the ancestors, and a
 * category that changes is announced by a signal with its id. The checked categories are read back
 * as sets of ids or as the names used for storing. An index carries a pointer to its node, and the
 * root item owns the nodes.
 */
#include "charts/CurveMarkersModel.h"

#include "charts/CurveMarkerTables.h"
#include "charts/CurveMarkersItem.h"
#include "utils/FunctionName.h"

#include <QDebug>
#include <QMetaType>

namespace {

// The tree below the all-markers node: each group with its category nodes, in display order.
struct MarkerTreeNode {
    // One of the two category kinds; it tells in which enumeration the category is read, as both
    // count from 0.
    int kind;
    int category;
};

// The order of the entries is the order of the rows. The check of a category is stored by name,
// not by row, so entries can be moved without losing a stored choice.
const MarkerTreeNode kMarkerGroup0[] = {
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_TORQUE_PEAK},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_ABORT_TORQUE},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_FINAL_TORQUE},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_BREAKAWAY_TORQUE},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_TORQUE_PEAK_2ND_SENSOR},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_RESIDUAL_TORQUE},
};
const MarkerTreeNode kMarkerGroup1[] = {
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_FINAL_ANGLE},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_ABORT_ANGLE},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_ANGLE_PEAK},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_ANGLE_PEAK_2ND_SENSOR},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_FINAL_ANGLE_2ND_SENSOR},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_ANGLE_THRESHOLD},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_ANGLE_THRESHOLD_2ND_SENSOR},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_OVERALL_ANGLE_THRESHOLD},
};
const MarkerTreeNode kMarkerGroup2[] = {
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_RUNDOWN_SPEED},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_DOWNSHIFT_SPEED},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_FINAL_SPEED},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_MOTOR_STOP},
};
const MarkerTreeNode kMarkerGroup3[] = {
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_START_STEP},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_END_STEP},
};
const MarkerTreeNode kMarkerGroup4[] = {
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_MAX_TORQUE_RATE},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_MIN_TORQUE_RATE},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_TORQUE_RATE_THRESHOLD},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_PREVAILING_THRESHOLD},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_START_VALUE_PREVAILING},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_END_VALUE_PREVAILING},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_TARGET_TORQUE_RATE},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_TORQUE_RATE_REFERENCE},
    {CurveMarkersItem::KIND_CTRL_CATEGORY, DISPLAY_CTRL_TORQUE_RATE_CALCULATION_ANGLE},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_TORQUE_MIN},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_TORQUE_MAX},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_ANGLE_MIN},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_ANGLE_MAX},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_MIN_TIME},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_MAX_TIME},
    {CurveMarkersItem::KIND_MNTR_CATEGORY, DISPLAY_MNTR_FINAL_TORQUE_RATE},
};

struct MarkerGroup {
    const char* labelKey;
    const MarkerTreeNode* nodes;
    int count;
};

// The position here becomes the id of the group node, which itemText uses to find the label again.
const MarkerGroup kMarkerGroups[] = {
    {"DCT_MOT_TORQUE_CONTROL_AND_MONITORING", kMarkerGroup0, int(sizeof kMarkerGroup0 / sizeof *kMarkerGroup0)},
    {"DCT_MOT_ANGLE_CONTROL_AND_MONITORING", kMarkerGroup1, int(sizeof kMarkerGroup1 / sizeof *kMarkerGroup1)},
    {"DCT_MOT_MOTOR_CONTROL", kMarkerGroup2, int(sizeof kMarkerGroup2 / sizeof *kMarkerGroup2)},
    {"DCT_MOT_STEPS", kMarkerGroup3, int(sizeof kMarkerGroup3 / sizeof *kMarkerGroup3)},
    {"DCT_MOT_OTHERS", kMarkerGroup4, int(sizeof kMarkerGroup4 / sizeof *kMarkerGroup4)},
};
constexpr int kMarkerGroupCount = int(sizeof kMarkerGroups / sizeof *kMarkerGroups);

bool isDefaultMarkerCategory(const CurveMarkersItem* item)
{
    if (item->kind() == CurveMarkersItem::KIND_CTRL_CATEGORY)
        return item->id() == DISPLAY_CTRL_FINAL_ANGLE || item->id() == DISPLAY_CTRL_TORQUE_PEAK
               || item->id() == DISPLAY_CTRL_FINAL_ANGLE_2ND_SENSOR
               || item->id() == DISPLAY_CTRL_TORQUE_PEAK_2ND_SENSOR;
    return item->id() == DISPLAY_MNTR_ANGLE_THRESHOLD || item->id() == DISPLAY_MNTR_ANGLE_THRESHOLD_2ND_SENSOR;
}

// The name under which a category node's check is stored.
QString storedMarkerName(const CurveMarkersItem* item)
{
    // The name belongs to the lowest marker id of the category, so moving that id to another
    // category changes the name looked for in stored choices.
    if (item->kind() == CurveMarkersItem::KIND_CTRL_CATEGORY)
        return getCtrlMarkerNameByCategory(static_cast<Enum_DisplayCurveCtrlMarker>(item->id()));
    return getMntrMarkerNameByCategory(static_cast<Enum_DisplayCurveMntrMarker>(item->id()));
}

bool isMarkerCategory(const CurveMarkersItem* item)
{
    return item->kind() == CurveMarkersItem::KIND_CTRL_CATEGORY || item->kind() == CurveMarkersItem::KIND_MNTR_CATEGORY;
}

// A node with children takes the state of its non-null children when they agree, else partially checked.
void recomputeMarkerItem(CurveMarkersItem* item)
{
    // Goes on up to the root, so one call also refreshes the ancestors, from what their other
    // children hold at that moment.
    for (; item; item = item->parentItem()) {
        if (item->childCount() == 0)
            continue;
        int state = -1;
        for (int row = 0; row < item->childCount(); ++row) {
            const CurveMarkersItem* child = item->child(row);
            if (!child)
                continue;
            // States 2, 0, 2 give 2, then 1, then 1 again: once partial, the result stays partial,
            // as a later child either agrees with 1 or differs and sets 1.
            if (state < 0)
                state = child->checkState();
            else if (state != child->checkState())
                state = Qt::PartiallyChecked;
        }
        if (state >= 0)
            item->setCheckState(state);
    }
}

} // namespace

CurveMarkersModel::CurveMarkersModel(QObject* pParent) : QAbstractItemModel(pParent)
{
    // Lets sg_ctrlItemStateChange and sg_mntrItemStateChange pass their Qt::CheckState through
    // queued connections, which need a registered type.
    qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
}

CurveMarkersModel::~CurveMarkersModel()
{
    delete m_pRootItem;
}

CurveMarkersItem* CurveMarkersModel::itemOf(const QModelIndex& index) const
{
    // An invalid index stands for the root, as usual in Qt models. data, flags and setData test
    // isValid first so that the root is not shown or changed through it.
    if (!index.isValid())
        return m_pRootItem;
    return static_cast<CurveMarkersItem*>(index.internalPointer());
}

QModelIndex CurveMarkersModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!m_pRootItem || !hasIndex(row, column, parent))
        return QModelIndex();
    const CurveMarkersItem* parentItem = itemOf(parent);
    CurveMarkersItem* child = parentItem ? parentItem->child(row) : nullptr;
    if (!child)
        return QModelIndex();
    return createIndex(row, column, child);
}

QModelIndex CurveMarkersModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    const CurveMarkersItem* item = itemOf(index);
    CurveMarkersItem* parentItem = item ? item->parentItem() : nullptr;
    // The root has no index of its own, so the all-markers node reports an invalid parent and
    // appears as the top-level row.
    if (!parentItem || parentItem == m_pRootItem)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int CurveMarkersModel::rowCount(const QModelIndex& parent) const
{
    // By Qt convention only column 0 has children.
    if (parent.column() > 0 || !m_pRootItem)
        return 0;
    const CurveMarkersItem* item = itemOf(parent);
    return item ? item->childCount() : 0;
}

int CurveMarkersModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant CurveMarkersModel::data(const QModelIndex& index, int role) const
{
    const CurveMarkersItem* item = index.isValid() ? itemOf(index) : nullptr;
    if (!item)
        return QVariant();
    if (role == Qt::DisplayRole)
        return itemText(item);
    if (role == Qt::CheckStateRole)
        return item->checkState();
    return QVariant();
}

QString CurveMarkersModel::itemText(const CurveMarkersItem* pItem) const
{
    switch (pItem->kind()) {
    case CurveMarkersItem::KIND_ROOT:
        return QStringLiteral("root");
    case CurveMarkersItem::KIND_ALL:
        return QObject::tr("DCT_MOT_ALL");
    case CurveMarkersItem::KIND_GROUP:
        if (pItem->id() >= 0 && pItem->id() < kMarkerGroupCount) {
            const char* key = kMarkerGroups[pItem->id()].labelKey;
            // The group label is looked up at each request and follows a language change by
            // itself; the category labels below are stored texts and change only when
            // retranslateMarkerCategories runs.
            return QObject::tr(key);
        }
        return QStringLiteral("error group label");
    case CurveMarkersItem::KIND_CTRL_CATEGORY:
        return ctrlCategoryLabel(static_cast<Enum_DisplayCurveCtrlMarker>(pItem->id()));
    case CurveMarkersItem::KIND_MNTR_CATEGORY:
        return mntrCategoryLabel(static_cast<Enum_DisplayCurveMntrMarker>(pItem->id()));
    default:
        return QStringLiteral("error");
    }
}

Qt::ItemFlags CurveMarkersModel::flags(const QModelIndex& index) const
{
    const CurveMarkersItem* item = index.isValid() ? itemOf(index) : nullptr;
    if (!item)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::NoItemFlags;
    // A disabled node keeps the checkable flag in column 0, so being checkable is not enough for a
    // change: setData asks for both flags.
    if (!item->isDisabled() || m_bAllEnabled)
        result |= Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

void CurveMarkersModel::setItemCheckState(CurveMarkersItem* pItem, const QModelIndex& index, int iState)
{
    if (pItem->checkState() == iState)
        return;
    pItem->setCheckState(iState);
    emit dataChanged(index, index);
    // Groups and the all-markers node send dataChanged only. Checking the unchecked steps group,
    // with its nodes enabled, gives two sg_mntrItemStateChange, one for each of its two
    // categories.
    if (pItem->kind() == CurveMarkersItem::KIND_CTRL_CATEGORY)
        emit sg_ctrlItemStateChange(pItem->id(), static_cast<Qt::CheckState>(iState));
    else if (pItem->kind() == CurveMarkersItem::KIND_MNTR_CATEGORY)
        emit sg_mntrItemStateChange(pItem->id(), static_cast<Qt::CheckState>(iState));
}

bool CurveMarkersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole)
        return false;
    CurveMarkersItem* item = index.isValid() ? itemOf(index) : nullptr;
    if (!item)
        return false;
    const Qt::ItemFlags checkable = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    if ((flags(index) & checkable) == checkable)
        setItemCheckState(item, index, value.toInt());
    setChildrenData(index, value, role);
    // The ancestors are derived from this node and its siblings, so its own state has to be set
    // before this call.
    updateParentCheckState(item, index);
    return true;
}

bool CurveMarkersModel::setChildrenData(const QModelIndex& index, const QVariant& value, int role)
{
    CurveMarkersItem* item = itemOf(index);
    if (!item)
        return true;
    const Qt::ItemFlags checkable = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    for (int row = 0; row < item->childCount(); ++row) {
        CurveMarkersItem* child = item->child(row);
        if (!child) {
            qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Child item is null : " << row;
            continue;
        }
        const QModelIndex childIndex = createIndex(row, index.column(), child);
        if ((flags(childIndex) & checkable) == checkable) {
            if (role == Qt::CheckStateRole)
                setItemCheckState(child, childIndex, value.toInt());
            else
                qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__)
                                     << "This role is not allowed : " << role;
        }
        // Outside the flag test, so enabled nodes below a disabled one are still reached.
        setChildrenData(childIndex, value, role);
    }
    return true;
}

bool CurveMarkersModel::updateParentCheckState(CurveMarkersItem* pItem, const QModelIndex& index)
{
    if (!pItem) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "pItem is null : ";
        return false;
    }
    CurveMarkersItem* parentItem = pItem->parentItem();
    if (!parentItem)
        return true;
    // -1 means no child seen yet. Unchecking the first of the six categories of the first group in
    // a fully checked tree gives 0, then 1 at the next child: the group becomes partial, and one
    // level up the all-markers node does too.
    int state = -1;
    for (int row = 0; row < parentItem->childCount(); ++row) {
        const CurveMarkersItem* child = parentItem->child(row);
        if (!child) {
            qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Child item is null : " << row;
            continue;
        }
        if (state < 0)
            state = child->checkState();
        else if (state != child->checkState())
            state = Qt::PartiallyChecked;
    }
    // For the all-markers node this is an invalid index, whose flags are empty, so the root is
    // passed over and the climb ends there.
    const QModelIndex parentIndex = parent(index);
    const Qt::ItemFlags checkable = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    if (state >= 0 && (flags(parentIndex) & checkable) == checkable)
        setItemCheckState(parentItem, parentIndex, state);
    // The root has no index: it is never updated.
    if (!parentIndex.isValid())
        return true;
    return updateParentCheckState(parentItem, parentIndex);
}

// New nodes all start unchecked, so a choice worth keeping must be read with getCheckedMarkers
// before the call and loaded again after it.
void CurveMarkersModel::buildMarkerTree()
{
    // The category labels are refreshed first, as itemText reads the stored texts.
    retranslateMarkerCategories();
    auto* root = new CurveMarkersItem(CurveMarkersItem::KIND_ROOT, -1);
    // The member points to the new root before the old tree is deleted, so it does not refer to
    // freed nodes in between.
    CurveMarkersItem* previous = m_pRootItem;
    m_pRootItem = root;
    delete previous;
    auto* all = new CurveMarkersItem(CurveMarkersItem::KIND_ALL, -1, root);
    root->appendChild(all);
    for (int group = 0; group < kMarkerGroupCount; ++group) {
        auto* groupItem = new CurveMarkersItem(CurveMarkersItem::KIND_GROUP, group, all);
        all->appendChild(groupItem);
        // Each node gets its parent in the constructor and is also appended to it; both links are
        // needed, one for going up, the other for ownership and rows.
        for (int node = 0; node < kMarkerGroups[group].count; ++node)
            groupItem->appendChild(new CurveMarkersItem(kMarkerGroups[group].nodes[node].kind,
                                                        kMarkerGroups[group].nodes[node].category, groupItem));
    }
}

// States are written directly, without setItemCheckState: a load sends one dataChanged and none of
// the category signals, so whoever shows the markers has to read the checked sets afterwards.
// Disabled nodes are loaded as well.
template <typename Predicate>
void CurveMarkersModel::loadCheckStates(Predicate isChecked)
{
    // Depth first: the categories take their state, then each node follows its children up to the root.
    QList<CurveMarkersItem*> pending{m_pRootItem};
    QList<CurveMarkersItem*> parents;
    while (!pending.isEmpty()) {
        CurveMarkersItem* item = pending.takeLast();
        if (isMarkerCategory(item))
            item->setCheckState(isChecked(item) ? Qt::Checked : Qt::Unchecked);
        if (item->childCount() > 0)
            parents.append(item);
        // Pushed in reverse, as takeLast removes from the end: the first row is handled first.
        for (int row = item->childCount() - 1; row >= 0; --row) {
            if (CurveMarkersItem* child = item->child(row))
                pending.append(child);
        }
    }
    // Parents were met before their children: the reverse order recomputes every child before its parent.
    for (int i = parents.size() - 1; i >= 0; --i)
        recomputeMarkerItem(parents.at(i));
    // Up to one row past the last top-level row (no index): attached views repaint every row.
    emit dataChanged(index(0, 0), index(m_pRootItem->childCount(), 0));
}

void CurveMarkersModel::loadDefaultConfig()
{
    if (!m_pRootItem) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Marker list is not initialized.";
        return;
    }
    // Two of the six categories in the first group and four of the eight in the second get
    // checked, so these groups and the all-markers node end partially checked and the other groups
    // unchecked.
    loadCheckStates(isDefaultMarkerCategory);
}

void CurveMarkersModel::setCheckedMarkers(const QStringList& markers)
{
    if (!m_pRootItem) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Marker list is not initialized.";
        return;
    }
    // An empty list unchecks everything; a name that matches no category of the tree is ignored.
    // Names are compared exactly, with case.
    loadCheckStates([&markers](const CurveMarkersItem* item) { return markers.contains(storedMarkerName(item)); });
}

void CurveMarkersModel::collectChecked(const CurveMarkersItem* pItem, int iKind, QSet<int>& categories) const
{
    if (!pItem)
        return;
    // Partially checked does not count, and the kind keeps equal numbers of the two enumerations
    // apart.
    if (pItem->kind() == iKind && pItem->checkState() == Qt::Checked)
        categories.insert(pItem->id());
    for (int row = 0; row < pItem->childCount(); ++row)
        collectChecked(pItem->child(row), iKind, categories);
}

void CurveMarkersModel::getCheckedCtrlMarkersSet(QSet<int>& categories) const
{
    if (!m_pRootItem) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Marker list is not initialized.";
        return;
    }
    // The set is added to, not cleared, so the caller passes an empty one to get just the present
    // choice.
    collectChecked(m_pRootItem, CurveMarkersItem::KIND_CTRL_CATEGORY, categories);
}

void CurveMarkersModel::getCheckedMntrMarkersSet(QSet<int>& categories) const
{
    if (!m_pRootItem) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Marker list is not initialized.";
        return;
    }
    collectChecked(m_pRootItem, CurveMarkersItem::KIND_MNTR_CATEGORY, categories);
}

QStringList CurveMarkersModel::getCheckedMarkers() const
{
    QSet<int> ctrl;
    QSet<int> mntr;
    getCheckedCtrlMarkersSet(ctrl);
    getCheckedMntrMarkersSet(mntr);
    QStringList names;
    // QSet has no fixed order, so the same choice may come out in a different order;
    // setCheckedMarkers does not depend on it. Without a tree the list is empty.
    for (int category : qAsConst(ctrl))
        names.append(getCtrlMarkerNameByCategory(static_cast<Enum_DisplayCurveCtrlMarker>(category)));
    for (int category : qAsConst(mntr))
        names.append(getMntrMarkerNameByCategory(static_cast<Enum_DisplayCurveMntrMarker>(category)));
    return names;
}

#include "moc_CurveMarkersModel.cpp"
