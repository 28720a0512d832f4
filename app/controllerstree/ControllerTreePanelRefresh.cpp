// ControllerTreePanel: the rebuilds of the tree after a transfer stored new data, after a deletion and after
// another results database was loaded, and how the panel finds its current item again in the new tree. A report
// of a change waits while the panel is hidden; the end of a transfer waits for both of its halves (the transfer
// manager's end and the user's acceptance of the load information). The tree is rebuilt on its worker
// (rebuildModel); what follows the rebuild runs once the new tree is installed, and only for the latest request.
#include "controllerstree/ControllerTreePanel.h"

#include "controllerstree/ControllerTreePanelForm.h"
#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "database/Datas.h"
#include "discovery/LoadInfoDialog.h"
#include "utils/AppLog.h"

#include <QAction>
#include <QItemSelectionModel>

namespace {

const char* const kRefreshUnit = "ControllerTreePanel";

// The number of path values that name an item of that kind (0: a kind never looked up).
int pathLength(int type)
{
    switch (type) {
    case ItemFactory:
        return 1;
    case ItemAssemblyLine:
        return 2;
    case ItemWorkingArea:
        return 3;
    case ItemController:
        return 4;
    case ItemTighteningUnit:
        return 5;
    case ItemSpindle:
    case ItemPsetNumber:
        return 6;
    case ItemTool:
        return 7;
    case ItemPset:
        return 8;
    default:
        return 0;
    }
}

// The kind of the item that holds an item of that kind: a tool lies under its spindle, a PSet under its number,
// spindles and PSet numbers under their tightening unit (their folders are never current items).
int kindAbove(int type)
{
    switch (type) {
    case ItemTool:
        return ItemSpindle;
    case ItemPset:
        return ItemPsetNumber;
    case ItemSpindle:
    case ItemToolsFolder:
    case ItemPsetsFolder:
    case ItemPsetNumber:
        return ItemTighteningUnit;
    default:
        return type - 1;
    }
}

// The first count values of place and path agree as texts; false when either is shorter.
bool samePlace(const QStringList& place, const QVariantList& path, int count)
{
    if (place.size() < count || path.size() < count)
        return false;
    for (int i = 0; i < count; ++i)
        if (place.at(i) != path.at(i).toString())
            return false;
    return true;
}

// The path value at position is that identifier, compared as integers; false when missing or not a number.
bool sameId(const QVariantList& path, int position, int id)
{
    if (path.size() <= position)
        return false;
    bool ok = false;
    const int value = path.at(position).toString().toInt(&ok);
    return ok && value == id;
}

bool sameSelection(const sSelectionItem& a, const sSelectionItem& b)
{
    return a.iType == b.iType && a.vPath == b.vPath;
}

} // namespace

void ControllerTreePanel::reportModelChange(int change)
{
    m_eModelChange = change;
    if (isVisible())
        updateModel();
}

void ControllerTreePanel::onChangeDataBase()
{
    m_eDbType = Datas::getInstance()->getCurrentDbType();
    const bool writable = m_eDbType != TYPE_DATABASE_ARCHIVE;
    for (QAction* action :
         {m_pUi->actionAddFactory, m_pUi->actionAddAssemblyLine, m_pUi->actionAddWorkingArea, m_pUi->actionScan,
          m_pUi->actionAddController, m_pUi->actionAddTamsel, m_pUi->actionDelete, m_pUi->actionUpdate})
        action->setEnabled(writable);
    reportModelChange(3);
}

void ControllerTreePanel::onModelChangeFromDeletion()
{
    reportModelChange(2);
}

void ControllerTreePanel::onModelChangeFromAdd_Reject()
{
    reportModelChange(1);
}

void ControllerTreePanel::onModelChangeFromAdd_TrfMngKelvo3DB()
{
    reportModelChange(1);
}

void ControllerTreePanel::onModelChangeFromAdd_Accept()
{
    m_eModelChange = 1;
    if (!isVisible())
        return;
    if (m_bRetrieveFinished)
        updateModel();
    else
        m_bLoadInfoAccepted = true;
}

void ControllerTreePanel::onModelChangeFromAdd_MetaTransferMng()
{
    m_eModelChange = 1;
    if (!isVisible())
        return;
    if (m_bLoadInfoAccepted)
        updateModel();
    else
        m_bRetrieveFinished = true;
}

void ControllerTreePanel::disableView()
{
    RightClickTreeView* view = m_pUi->trVControllers;
    if (view->isEnabled() && window()->focusWidget() == view) {
        m_bViewKeyboardHeld = true;
        setFocus(Qt::OtherFocusReason);
    }
    view->setEnabled(false);
}

void ControllerTreePanel::enableView()
{
    RightClickTreeView* view = m_pUi->trVControllers;
    view->setEnabled(true);
    // Taken back only from the panel: the user may have given it to another widget meanwhile.
    if (m_bViewKeyboardHeld && window()->focusWidget() == this)
        view->setFocus(Qt::OtherFocusReason);
    m_bViewKeyboardHeld = false;
}

void ControllerTreePanel::updateModel()
{
    disableView();
    const int change = isVisible() ? m_eModelChange : 0;
    if (change == 0) {
        // Nothing waits, or the panel is hidden and its change waits for the next call.
        updateSortActionState();
        enableView();
        return;
    }
    m_eModelChange = 0;
    // This rebuild answers both halves of a transfer's end, whichever came.
    m_bLoadInfoAccepted = false;
    m_bRetrieveFinished = false;
    // Each rebuild enables the view again when its tree is installed.
    switch (change) {
    case 2:
        updateModelFromDeletion();
        break;
    case 3:
        updateFomDataBaseChange();
        break;
    default:
        updateModelFromAdd();
        break;
    }
}

void ControllerTreePanel::updateModelFromAdd()
{
    APP_DEBUG(kRefreshUnit, QStringLiteral("rebuild after new data"));
    RightClickTreeView* view = m_pUi->trVControllers;
    // Row paths survive the model's replacement; the indexes do not.
    QList<TreeIndexPath> expanded;
    if (m_pModel)
        expanded = m_pModel->pathsFromIndexes(view->getExpandedIndexes());
    rebuildModel([this, view, expanded] {
        const bool recalculate = needItemRecalculate(LoadInfoDialog::getInstance()->getInfoList());
        const sSelectionItem before = m_currentSelection;
        QItemSelectionModel* selection = selectionForCurrentItem();
        // A current item that moved up to the nearest existing one goes out again as well.
        takeRestoredSelection(selection, recalculate || !sameSelection(before, m_currentSelection));
        // Only the rows that still exist whole are opened again.
        QModelIndexList indexes;
        for (const TreeIndexPath& path : expanded) {
            const QModelIndex index = m_pModel->indexFromPath(path);
            if (index.isValid() && m_pModel->pathFromIndex(index) == path)
                indexes.append(index);
        }
        view->expandIndexes(indexes);
        updateActionStates();
        enableView();
    });
}

void ControllerTreePanel::updateModelFromDeletion()
{
    APP_DEBUG(kRefreshUnit, QStringLiteral("rebuild after a deletion"));
    rebuildModel([this] {
        RightClickTreeView* view = m_pUi->trVControllers;
        const bool recalculate = needItemRecalculate(LoadInfoDialog::getInstance()->getInfoList());
        // The current item itself, not the items above it.
        const QModelIndex index = m_pModel->findIndex(m_currentSelection);
        QItemSelectionModel* selection = nullptr;
        if (index.isValid()) {
            selection = new QItemSelectionModel(m_pModel, view);
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        }
        takeRestoredSelection(selection, recalculate);
        updateActionStates();
        enableView();
    });
}

void ControllerTreePanel::updateFomDataBaseChange()
{
    APP_DEBUG(kRefreshUnit, QStringLiteral("rebuild on another database"));
    m_currentSelection = sSelectionItem();
    m_currentSelection.iType = ItemNone;
    m_currentIndex = QModelIndex();
    rebuildModel([this] {
        expandFirstLevels();
        updateActionStates();
        enableView();
    });
}

QItemSelectionModel* ControllerTreePanel::selectionForCurrentItem()
{
    if (!m_pModel || m_currentSelection.vPath.isEmpty()) {
        if (m_currentSelection.vPath.isEmpty())
            m_currentSelection.iType = ItemNone;
        return nullptr;
    }
    // Up to the nearest item that exists; the path keeps what the kind above is named by (never more than it had).
    while (!m_pModel->itemExists(m_currentSelection)) {
        if (m_currentSelection.iType < ItemFactory) {
            m_currentSelection.iType = ItemNone;
            m_currentSelection.vPath.clear();
            return nullptr;
        }
        m_currentSelection.iType = kindAbove(m_currentSelection.iType);
        m_currentSelection.vPath = m_currentSelection.vPath.mid(0, pathLength(m_currentSelection.iType));
        if (m_currentSelection.vPath.isEmpty())
            m_currentSelection.iType = ItemNone;
    }
    const QModelIndex index = m_pModel->findIndex(m_currentSelection);
    if (!index.isValid())
        return nullptr;
    auto* selection = new QItemSelectionModel(m_pModel, m_pUi->trVControllers);
    // Selected and current: the view's keys go on from the item shown selected, not from the tree's first row.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return selection;
}

bool ControllerTreePanel::needItemRecalculate(QList<sLoadInfo> entries) const
{
    const int type = m_currentSelection.iType;
    const QVariantList& path = m_currentSelection.vPath;
    for (const sLoadInfo& entry : entries) {
        APP_DEBUG(kRefreshUnit, QStringLiteral("current kind %1, stored place %2 values, given place %3 values")
                                    .arg(type)
                                    .arg(entry.slStoredPath.size())
                                    .arg(entry.slGivenPath.size()));
        const QStringList& place = entry.slGivenPath.isEmpty() ? entry.slStoredPath : entry.slGivenPath;
        bool matches = false;
        switch (type) {
        case ItemFactory:
        case ItemAssemblyLine:
        case ItemWorkingArea:
            matches = samePlace(entry.slGivenPath, path, type);
            break;
        case ItemController:
            matches = samePlace(place, path, 3) && sameId(path, 3, entry.iControllerId);
            break;
        default:
            if (type > ItemController && type <= ItemPset)
                matches = samePlace(place, path, 3) && sameId(path, 3, entry.iControllerId)
                          && sameId(path, 4, entry.iTuId);
            break;
        }
        if (matches)
            return true;
    }
    return false;
}

void ControllerTreePanel::onRefreshModel()
{
    RightClickTreeView* view = m_pUi->trVControllers;
    view->setModel(nullptr);
    view->setModel(m_pModel);
    view->clearSelection();
    const sSelectionItem remembered = m_currentSelection;
    QItemSelectionModel* selection = selectionForCurrentItem();
    // The same kind on the same path (over the shorter one) is the same item: it is only opened again.
    const int shorter = std::min(remembered.vPath.size(), m_currentSelection.vPath.size());
    const bool same = remembered.iType == m_currentSelection.iType
                      && remembered.vPath.mid(0, shorter) == m_currentSelection.vPath.mid(0, shorter);
    takeRestoredSelection(selection, !same);
}

void ControllerTreePanel::selectNothingAfterRebuild()
{
    onTreeItemSelect(QModelIndex());
    // The selection is not followed right now: the index of the replaced tree must not stay.
    m_currentIndex = QModelIndex();
    expandFirstLevels();
}

void ControllerTreePanel::takeRestoredSelection(QItemSelectionModel* selection, bool announce)
{
    RightClickTreeView* view = m_pUi->trVControllers;
    const QModelIndexList selected = selection ? selection->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty()) {
        delete selection;
        selectNothingAfterRebuild();
        return;
    }
    const QModelIndex first = selected.first();
    // Current before the view takes the selection: the view reports it as a change, which must not announce the
    // item on its own.
    m_currentIndex = first;
    QItemSelectionModel* previous = view->selectionModel();
    view->setSelectionModel(selection);
    if (previous && previous != selection)
        previous->deleteLater();
    view->expandTo(first);
    expandCurrentItem();
    if (announce) {
        // The selection signals go out again for the same item.
        m_currentIndex = QModelIndex();
        onTreeItemSelect(first);
        m_currentIndex = first;
    }
}
