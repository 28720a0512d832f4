// ControllerTreePanel: adding factories, assembly lines and working areas, keeping the current item and the view
// in step with renames and moves made in this panel's tree or in another one, deleting the current item and
// sorting the controllers by name. The database changes first; every panel then repeats the change in its own
// tree in memory. An addition or a sort that finds the results file held by another program waits for it from the
// event loop, through the tree's tries (HeldEditRetry). A deletion runs on a worker thread and ends in a rebuild of
// every panel.
#include "controllerstree/ControllerTreePanel.h"

#include "controllerstree/ControllerTreePanelForm.h"
#include "controllerstree/ControllersTree.h"
#include "widgets/HeldEditRetry.h"
#include "controllerstree/RightClickTreeView.h"
#include "controllerstree/TreePanelDialogs.h"
#include "database/ControllerDisplayOrderWriter.h"
#include "database/Datas.h"
#include "database/Enum_DeleteType.h"
#include "database/OptnDbDeleteControllers.h"
#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/TreeSort.h"
#include "utils/AppLog.h"
#include "widgets/BoxPlace.h"
#include "widgets/ControllersDbLoadingWheelDelete.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPersistentModelIndex>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

const char* const kEditUnit = "ControllerTreePanel";

// The tree level whose sibling lists are the controllers of a working area.
constexpr int kControllersSortLevel = 3;

// The nearest item of that kind at or above item; null when there is none.
FilteredTreeItem* itemOrAncestorOfKind(FilteredTreeItem* item, int kind)
{
    for (TreeItem* at = item; at; at = at->m_parentItem)
        if (ControllersTree::getItemType(static_cast<FilteredTreeItem*>(at)) == kind)
            return static_cast<FilteredTreeItem*>(at);
    return nullptr;
}

// The number of equal values at the start of both paths, over the shorter one.
int commonStart(const QVariantList& first, const QVariantList& second)
{
    const int length = qMin(first.size(), second.size());
    int count = 0;
    while (count < length && first.at(count) == second.at(count))
        ++count;
    return count;
}

// Whether path begins with every value of start.
bool beginsWith(const QVariantList& path, const QVariantList& start)
{
    return !start.isEmpty() && start.size() <= path.size() && commonStart(path, start) == start.size();
}

// The deletion scope of an item kind; false for the kinds below a controller, which are not deleted.
bool deleteScope(int kind, Enum_DeleteType& scope)
{
    switch (kind) {
    case ItemFactory:
        scope = DeleteFactory;
        return true;
    case ItemAssemblyLine:
        scope = DeleteAssemblyLine;
        return true;
    case ItemWorkingArea:
        scope = DeleteWorkingArea;
        return true;
    case ItemController:
        scope = DeleteController;
        return true;
    default:
        return false;
    }
}

// Gives the view a new selection model on model whose current index is index, selected alone; the one it had
// goes with the next loop.
void giveViewSelection(RightClickTreeView* view, QAbstractItemModel* model, const QModelIndex& index)
{
    QItemSelectionModel* old = view->selectionModel();
    auto* selection = new QItemSelectionModel(model, view);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->setSelectionModel(selection);
    if (old && old != selection)
        old->deleteLater();
}

// The controllers of every working area of tree sorted by name: each one's row becomes its display order through
// callback (and data).
void sortTreeControllersByName(ControllersTree* tree, TreeSortCallback callback, const QVariant& data)
{
    auto sorter = std::make_unique<TreeSort>();
    sTreeSortLevel level;
    level.keys = QStringList{QStringLiteral("Name")};
    level.ascending = QList<bool>{true};
    level.callback = callback;
    level.callbackData = data;
    sorter->setLevel(kControllersSortLevel, level);
    TreeSort* kept = sorter.release();
    tree->setSorter(kept);
    tree->sort();
    // The tree keeps its sorter: it must not keep a writer that dies with the sort.
    level.callbackData = QVariant();
    kept->setLevel(kControllersSortLevel, level);
}

// The same, the view's expanded items and the current item keeping their items at their new places.
QModelIndex sortControllersByName(ControllersTree* tree, RightClickTreeView* view, const QModelIndex& current,
                                  TreeSortCallback callback, const QVariant& data)
{
    FilteredTreeItem* currentItem = tree->getItem(current);
    QList<QPersistentModelIndex> expanded;
    for (const QModelIndex& index : view->getExpandedIndexes())
        expanded << QPersistentModelIndex(index);
    sortTreeControllersByName(tree, callback, data);

    view->collapseAll();
    for (const QPersistentModelIndex& index : expanded)
        if (index.isValid())
            view->expand(index);
    return currentItem ? tree->indexFromItem(currentItem) : QModelIndex();
}

// The base name, or the first of base "_1", base "_2" ... that taken does not hold (case-sensitive).
QString proposeName(const QString& base, const QStringList& taken)
{
    QString proposal = base;
    for (int n = 1; taken.contains(proposal, Qt::CaseSensitive); ++n)
        proposal = base + QLatin1Char('_') + QString::number(n);
    return proposal;
}

// Runs the deleter on a thread of its own behind its progress dialog; the panel tells when the thread ended.
void startDeletion(ControllerTreePanel* panel, Enum_DeleteType scope, const sSelectionItem& target)
{
    auto* wheel = new ControllersDbLoadingWheelDelete(panel);
    // Centred again when the note of a wait for another program makes it grow.
    BoxPlace::keepOver(*wheel, panel);
    wheel->launch();
    // The deleter works on its thread's own connection; its transactions stay there.
    auto* deleter = new OptnDbDeleteControllers(nullptr);
    deleter->init(scope, target, false);
    emit panel->deleteItem();
    auto* thread = new QThread();
    deleter->moveToThread(thread);
    // The end quits the thread directly (quit() is thread-safe): a quit of the program waits for the thread on
    // the GUI thread, where a queued quit would never run.
    QObject::connect(deleter, &OptnDbDeleteControllers::sg_deleteTerminated, thread, &QThread::quit,
                     Qt::DirectConnection);
    QObject::connect(thread, &QThread::started, deleter, &OptnDbDeleteControllers::processDelete);
    QObject::connect(wheel, &ControllersDbLoadingWheelDelete::sg_abort, deleter,
                     &OptnDbDeleteControllers::onStopRequest, Qt::DirectConnection);
    QObject::connect(deleter, &OptnDbDeleteControllers::sg_recordCount, wheel,
                     &ControllersDbLoadingWheelDelete::onSetMaxValue);
    QObject::connect(deleter, &OptnDbDeleteControllers::sg_recordDeleted, wheel,
                     &ControllersDbLoadingWheelDelete::onSetValue);
    // While the deletion waits for another program to let the results file go, the box says so (Abort stops it).
    QObject::connect(deleter, &OptnDbDeleteControllers::sg_resultsFileHeld, wheel, [wheel](bool held) {
        wheel->setNote(held ? QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_RESULTS_FILE_HELD_DELETE")
                            : QString());
    });
    // How the deletion ended, kept on its thread before it ends: a failure (not a stop) is told once the box is
    // gone, with its reason.
    struct Outcome {
        bool failed = false;
        bool deleted = false;
        QString reason;
    };
    auto outcome = std::make_shared<Outcome>();
    QObject::connect(
        deleter, &OptnDbDeleteControllers::sg_deleteTerminated, deleter,
        [deleter, outcome](bool success) {
            outcome->failed = !success && !deleter->wasAborted();
            outcome->deleted = success || deleter->deletedAny();
            outcome->reason = deleter->failureReason();
        },
        Qt::DirectConnection);
    // Deleted on this thread once its own has ended: the direct calls made into it from here (the answer, the
    // stop request) never meet its deletion on the worker thread.
    QObject::connect(thread, &QThread::finished, thread, [deleter] { delete deleter; });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, wheel, &ControllersDbLoadingWheelDelete::ondestroy);
    // The tree is read again only when the file changed: a deletion stopped or failed before its first commit (another
    // program holding the file, which its box has told) left it as it was, and a read would meet the same hold and
    // tell it in a box of its own.
    QObject::connect(thread, &QThread::finished, panel, [panel, outcome] {
        if (outcome->deleted)
            emit panel->sg_modelChangeFromDeletion();
        if (!outcome->failed)
            return;
        const QString text = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_DELETE_FAILED");
        AppContext::userAsker().critical(UserAsker::boxOwner(panel),
                                         QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_DELETE"),
                                         outcome->reason.isEmpty() ? text : text + QLatin1Char('\n') + outcome->reason);
    });
    // A quit while the deletion runs waits for it before the database closes.
    Datas::getInstance()->adoptWorker(thread);
    thread->start(QThread::InheritPriority);
}

} // namespace

void ControllerTreePanel::onAddFactory()
{
    askNameOfNew(tr("DCT_MOT_FACTORY"), {},
                 [](const QString& name) { return Datas::getInstance()->addFactory(name, QString()); });
}

void ControllerTreePanel::onAddAssemblyLine()
{
    FilteredTreeItem* factory = itemOrAncestorOfKind(getCurrentItem(), ItemFactory);
    if (!factory)
        return;
    const QString factoryName = factory->data(QStringLiteral("fact_name")).toString();
    askNameOfNew(tr("DCT_MOT_ASSEMBLY_LINE"), {factoryName}, [factoryName](const QString& name) {
        return Datas::getInstance()->addAssemblyLine(factoryName, name, QString());
    });
}

void ControllerTreePanel::onAddStation()
{
    if (!m_currentIndex.isValid()) {
        APP_WARNING(kEditUnit, QStringLiteral("No item is selected."));
        return;
    }
    FilteredTreeItem* current = getCurrentItem();
    if (!current) {
        APP_CRITICAL(kEditUnit, QStringLiteral("Selected item is null."));
        return;
    }
    FilteredTreeItem* line = itemOrAncestorOfKind(current, ItemAssemblyLine);
    FilteredTreeItem* factory = line ? itemOrAncestorOfKind(line, ItemFactory) : nullptr;
    if (!factory)
        return;
    const QString lineName = line->data(QStringLiteral("AssemblyLineName")).toString();
    const QString factoryName = factory->data(QStringLiteral("fact_name")).toString();
    askNameOfNew(tr("DCT_MOT_WORKING_AREA"), {factoryName, lineName}, [factoryName, lineName](const QString& name) {
        return Datas::getInstance()->addStation(factoryName, lineName, name, QString());
    });
}

void ControllerTreePanel::askNameOfNew(const QString& base, const QStringList& parent,
                                       const std::function<bool(QString)>& insert)
{
    afterNamesRead(parent, [this, base, insert](const QStringList& taken) {
        dialogs()->askNewName(this, base, proposeName(base, taken), taken,
                              [this, insert](QString name) { addToFile([insert, name] { return insert(name); }); });
    });
}

void ControllerTreePanel::afterNamesRead(const QStringList& parent, const std::function<void(const QStringList&)>& then)
{
    if (!m_pModel)
        return;
    HeldEditRetry* retry = m_pModel->editRetry();
    // The names are read at once or not at all, like an edit's writes: nothing is done on a list that could not be
    // read.
    retry->run(
        [this, retry, parent, then]() {
            QStringList names;
            bool held = false;
            Datas* datas = Datas::getInstance();
            if (!datas->writeAtOnce([&] { return datas->readChildNames(parent, names); }, held))
                return held ? HeldEditRetry::Held : HeldEditRetry::Failed;
            // What the names serve is done outside the tries: an edit it makes is one of its own.
            retry->afterTry(this, [then, names] { then(names); });
            return HeldEditRetry::Done;
        },
        HeldEditRetry::kReadForEdit);
}

void ControllerTreePanel::addToFile(const std::function<bool()>& insert)
{
    if (!m_pModel)
        return;
    emit killLoading();
    m_pModel->editRetry()->run([this, insert]() {
        // The insert tells every panel of the new item at once (Datas::controllersTreeUpdated): this one selects it.
        // A refused insert reports nothing: the next addition, maybe another panel's, is not this one's.
        m_bItemAddedHere = true;
        bool held = false;
        const bool added = Datas::getInstance()->writeAtOnce(insert, held);
        m_bItemAddedHere = false;
        if (!added)
            return held ? HeldEditRetry::Held : HeldEditRetry::Failed;
        updateActionStates();
        return HeldEditRetry::Done;
    });
}

void ControllerTreePanel::onAddItem(int iType, QVariantList path)
{
    if (!m_pModel)
        return;
    RightClickTreeView* view = this->view();
    view->setModel(nullptr);
    switch (iType) {
    case ItemFactory:
        if (!path.isEmpty())
            m_pModel->addFactory(path.at(0).toString());
        break;
    case ItemAssemblyLine:
        if (!path.isEmpty())
            m_pModel->addAssemblyLine(path.constLast().toString(), path);
        break;
    case ItemWorkingArea:
        if (!path.isEmpty())
            m_pModel->addWorkingArea(path.constLast().toString(), path);
        break;
    default:
        break;
    }
    view->setModel(m_pModel);
    if (m_bItemAddedHere) {
        m_bItemAddedHere = false;
        sSelectionItem added;
        added.iType = iType;
        added.vPath = path;
        onTreeItemSelect(m_pModel->findIndex(added));
    } else {
        m_currentIndex = m_pModel->findIndex(m_currentSelection);
    }
    if (m_currentIndex.isValid()) {
        view->expandTo(m_currentIndex);
        giveViewSelection(view, m_pModel, m_currentIndex);
        view->expand(m_currentIndex);
    }
}

void ControllerTreePanel::onItemNameChange(int type, QVariantList oldpath, QString name, ControllersTree* model)
{
    if (!m_pModel)
        return;
    RightClickTreeView* view = this->view();
    m_bFollowSelection = commonStart(m_currentSelection.vPath, oldpath) >= 1;
    const QModelIndexList expanded = view->getExpandedIndexes();
    if (model != m_pModel) {
        m_pModel->changeItemName(type, oldpath, name);
        view->setModel(nullptr);
        view->setModel(m_pModel);
        m_bFollowSelection = true;
    }
    // The current item or one above it got the new name: its selection item carries that name in its path.
    if (m_currentIndex.isValid() && type <= m_currentSelection.iType && beginsWith(m_currentSelection.vPath, oldpath)) {
        m_currentSelection = m_pModel->getSelectionItem(m_currentIndex);
        view->selectionModel()->clearSelection();
    }
    if (m_currentIndex.isValid()) {
        view->expandTo(m_currentIndex);
        view->selectionModel()->setCurrentIndex(m_currentIndex, QItemSelectionModel::ClearAndSelect);
        view->expandTo(m_currentIndex);
        expandCurrentItem();
    }
    view->expandIndexes(expanded);
    // The view's changes above are made: the user's next selection is followed again.
    m_bFollowSelection = true;
}

void ControllerTreePanel::onTreeItemMoved(int type, QVariantList oldpath, QVariantList newpath, ControllersTree* model)
{
    if (!m_pModel)
        return;
    RightClickTreeView* view = this->view();
    m_bFollowSelection = commonStart(m_currentSelection.vPath, oldpath) >= 1;
    if (model != m_pModel) {
        m_pModel->moveItem(type, oldpath, newpath);
        view->setModel(nullptr);
        view->setModel(m_pModel);
        m_bFollowSelection = true;
    }
    view->reset();
    if (type == m_currentSelection.iType) {
        // A moved controller's paths end with its drop row.
        QVariantList moved = oldpath;
        if (m_currentSelection.vPath.size() < moved.size())
            moved.removeLast();
        if (m_currentSelection.hasPath(moved)) {
            const int count = qMin(m_currentSelection.vPath.size(), newpath.size());
            for (int i = 0; i < count; ++i)
                m_currentSelection.vPath[i] = newpath.at(i);
            view->selectionModel()->clearSelection();
            m_currentIndex = m_pModel->findIndex(m_currentSelection);
        }
    }
    if (m_currentIndex.isValid() && m_currentIndex.model() == m_pModel) {
        m_currentIndex = m_pModel->indexFromItem(m_pModel->getItem(m_currentIndex));
        if (m_currentIndex.isValid()) {
            // An item above the current one may have moved: its path names the new place.
            m_currentSelection = m_pModel->getSelectionItem(m_currentIndex);
            view->expandTo(m_currentIndex);
            view->selectionModel()->setCurrentIndex(m_currentIndex, QItemSelectionModel::ClearAndSelect);
            view->expandTo(m_currentIndex);
            expandCurrentItem();
        }
    }
    // The view's changes above are made: the user's next selection is followed again.
    m_bFollowSelection = true;
}

void ControllerTreePanel::onDeleteCurrentItem()
{
    Enum_DeleteType scope;
    if (!getCurrentItem() || !deleteScope(m_currentSelection.iType, scope))
        return;
    // While an emptying waits for the file, the deletion is greyed out; an ask that still comes is refused here, or
    // a second chain of tries would run beside the first and tell its outcome twice.
    if (m_bEmptyingWaits) {
        APP_WARNING(kEditUnit, QStringLiteral("Deletion refused: the results database is being emptied."));
        return;
    }
    // The item asked about is the one deleted, whatever the user selects while the question is open.
    const sSelectionItem target = m_currentSelection;
    dialogs()->confirmDelete(this, [this, target, scope]() {
        if (!m_pModel || !m_pModel->itemExists(target) || m_bEmptyingWaits)
            return;
        const auto remove = [this, target, scope](const QStringList& factories) {
            if (!m_pModel || !m_pModel->itemExists(target) || m_bEmptyingWaits)
                return;
            // Only when the database holds no other factory, filtered out of the tree or not, does deleting this
            // one empty the whole file; the user is told so and asked again, about that file.
            if (target.iType == ItemFactory && factories.size() == 1 && !target.vPath.isEmpty()
                && factories.at(0) == target.vPath.at(0).toString()) {
                const QString file = Datas::getInstance()->getDatabaseLocation();
                if (AppContext::userAsker().askYesNo(this, tr("DCT_MOT_EMPTY_DATABASE"),
                                                     tr("DCT_MOT_EMPTY_DATABASE_QUESTION"), false))
                    emptyDatabase(file, std::chrono::steady_clock::now());
            } else {
                startDeletion(this, scope, target);
            }
            updateActionStates();
            if (storedControllerCount() > 1)
                updateSortActionState();
        };
        if (target.iType == ItemFactory)
            afterNamesRead({}, remove);
        else
            remove({});
    });
}

void ControllerTreePanel::emptyDatabase(const QString& file, std::chrono::steady_clock::time_point startedAt)
{
    // Each try takes the lock at once or not at all: the wait for another connection's write is the event loop's.
    constexpr int kTryAgainAfterMs = 50;
    Datas* datas = Datas::getInstance();
    // A file loaded during the wait is not the one the user chose to empty.
    const bool same = datas->getDatabaseLocation() == file;
    if (!same)
        APP_WARNING(kEditUnit, file + QStringLiteral(" not emptied, another results database was loaded meanwhile: ")
                                   + datas->getDatabaseLocation());
    bool held = false;
    const bool emptied = same && datas->eraseDBFile(0, &held);
    const bool goesOn = held
                        && std::chrono::steady_clock::now() - startedAt
                               < std::chrono::milliseconds(Datas::kHeldFileWaitMs);
    if (goesOn) {
        if (!m_bEmptyingWaits) {
            m_bEmptyingWaits = true;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            updateActionStates();
        }
        QTimer::singleShot(kTryAgainAfterMs, this, [this, file, startedAt] { emptyDatabase(file, startedAt); });
        return;
    }
    if (m_bEmptyingWaits) {
        m_bEmptyingWaits = false;
        QApplication::restoreOverrideCursor();
    }
    if (!emptied) {
        APP_CRITICAL(kEditUnit, QStringLiteral("The results database could not be emptied."));
        AppContext::userAsker().critical(this, tr("DCT_MOT_EMPTY_DATABASE"),
                                         held ? tr("DCT_MOT_EMPTY_DATABASE_HELD")
                                              : tr("DCT_MOT_EMPTY_DATABASE_FAILED"));
    }
    updateActionStates();
}

void ControllerTreePanel::onAlphabeticalSort()
{
    auto* tree = getControllersTree();
    if (!tree || !m_currentIndex.isValid() || !m_currentIndex.model())
        return;
    tree->editRetry()->run([this, tree]() { return storeAlphabeticalSort(tree); });
}

HeldEditRetry::Outcome ControllerTreePanel::storeAlphabeticalSort(ControllersTree* tree)
{
    if (tree != getControllersTree())
        return HeldEditRetry::Failed;
    ControllerDisplayOrderWriter writer;
    QString error;
    if (!writer.prepare(error)) {
        APP_CRITICAL(kEditUnit, QStringLiteral("SQL Error ") + error);
        return HeldEditRetry::Failed;
    }
    // The orders are those of a sorted copy of the tree, stored as one change: when one of them fails, none is
    // kept; the tree itself is sorted once the file took them all.
    bool held = false;
    const bool stored = Datas::getInstance()->writeAtOnce(
        [&] {
            if (!writer.begin(error)) {
                APP_CRITICAL(kEditUnit, QStringLiteral("SQL Error BEGIN ") + error);
                return false;
            }
            ControllersTree sorted(tree);
            sortTreeControllersByName(&sorted, sortControllerCallBack, QVariant::fromValue(&writer));
            if (writer.commit(error))
                return true;
            writer.rollback();
            return false;
        },
        held);
    if (held)
        return HeldEditRetry::Held;
    if (!stored) {
        APP_CRITICAL(kEditUnit, QStringLiteral("The display orders could not be stored: ")
                                    + QString::number(writer.failures()) + QStringLiteral(" failed; ") + error);
        // Memory kept the order it had; it is read again, to show what the file holds.
        const sSelectionItem kept = m_currentSelection;
        rebuildModel([this, kept]() {
            m_currentSelection = kept;
            m_currentIndex = m_pModel->findIndex(kept);
            if (m_currentIndex.isValid()) {
                this->view()->expandTo(m_currentIndex);
                giveViewSelection(this->view(), m_pModel, m_currentIndex);
            }
        });
        return HeldEditRetry::Failed;
    }
    RightClickTreeView* view = this->view();
    const QModelIndex current = m_currentIndex.model() == tree ? m_currentIndex : QModelIndex();
    m_currentIndex = sortControllersByName(tree, view, current, sortControllerFromOtherTreeCallBack, QVariant());
    giveViewSelection(view, tree, m_currentIndex);
    emit alphabeticalSorted();
    return HeldEditRetry::Done;
}

void ControllerTreePanel::onEditWaits(bool waiting)
{
    if (waiting && m_pModel)
        m_pUi->lblHeldFile->setText(HeldEditRetry::text(m_pModel->editRetry()->texts().note));
    m_pUi->lblHeldFile->setVisible(waiting);
    updateActionStates();
    updateSortActionState();
}

void ControllerTreePanel::onAlphabeticalSortFromOtherTree()
{
    auto* tree = getControllersTree();
    if (!tree)
        return;
    RightClickTreeView* view = this->view();
    const QModelIndex current = m_currentIndex.model() == tree ? m_currentIndex : QModelIndex();
    m_currentIndex = sortControllersByName(tree, view, current, sortControllerFromOtherTreeCallBack, QVariant());
    giveViewSelection(view, tree, m_currentIndex);
}
