// ControllerTreePanel: the panel of a result window that shows the controllers tree: a band with the controllers
// filter menu, the tree view, a tool bar and a context menu. Each panel holds a tree of its own, built on a worker
// from the results database (loadModel) or copied from another panel's tree (setSourceTree); it follows the user's
// selection and tells its result window, adds, renames, moves, deletes and sorts the hierarchy, starts transfers
// from the tree, exports and imports controllers and rebuilds its tree after transfers, deletions and database
// changes. The bodies live beside their subjects: construction, selection and menu (ControllerTreePanel.cpp), the
// model and its rebuild (ControllerTreePanelModel.cpp), edits (ControllerTreePanelEdit.cpp), transfers
// (ControllerTreePanelTransfer.cpp), export and import (ControllerTreePanelExchange.cpp), refreshes
// (ControllerTreePanelRefresh.cpp).
// GUI thread only: rebuilds run on the tree's worker and are handed over by a queued signal.
#pragma once

#include "widgets/HeldEditRetry.h"
#include "database/sSelectionItem.h"
#include "maintenance/ImportExportTypes.h"
#include "transferbase/sLoadInfo.h"

#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class ControllerInfo;
class ControllerTreeEditor;
class ControllerTreePanelForm;
class ControllersDBLoadingWheel;
class ControllersTree;
class FilterControllersTree;
class FilterMenu;
class FilteredTreeItem;
class MetaTransferManager;
class QAction;
class QEvent;
class QItemSelectionModel;
class QKeyEvent;
class QMenu;
class RightClickTreeView;
class TreeItem;
class TreePanelDialogs;

class ControllerTreePanel : public QMainWindow {
    Q_OBJECT

public:
    explicit ControllerTreePanel(QWidget* parent = nullptr);
    ~ControllerTreePanel() override;

    // Model (ControllerTreePanelModel.cpp).
    // A tree freshly built from the results database, on the tree's worker; stopLoadingWheel() tells its end.
    void loadModel();
    // A copy of source (no database access), at once; nothing but the sort action's state when source is the
    // panel's own model.
    void setSourceTree(ControllersTree* source);
    // Starts a rebuild on the worker; when the new tree is installed, afterInstall runs (when set), then
    // stopLoadingWheel() goes out. A rebuild asked for while one runs supersedes it: the older tree is dropped
    // and its continuation never runs.
    void rebuildModel(std::function<void()> afterInstall = nullptr);
    bool isRebuilding() const { return m_pPendingModel != nullptr; }
    // Whether the panel's tree is being read, or the box that tells its read gave up is still open.
    bool isFilling() const { return m_pPendingModel != nullptr || m_iReadGivenUpBoxes > 0; }
    // Calls then once the tree is filled: at once when it is not filling, else once the tree read is installed (or
    // a copy took its place) and what went wrong with it told. A panel deleted before drops the call.
    void whenTreeFilled(std::function<void()> then);
    // Binds the controllers filter menu to the current model; nothing without a model.
    void installControllerFilter();
    // The view's model, null when it has none or another kind.
    ControllersTree* getControllersTree() const;

    // Current item (ControllerTreePanel.cpp).
    // Factory, assembly line and working area names of the current selection, as far as it has them.
    QStringList getLocationPath() const;
    QModelIndex getCurrentIndex() const { return m_currentIndex; }
    FilteredTreeItem* getCurrentItem() const;
    sSelectionItem getCurrentSelection() const { return m_currentSelection; }

    // Whether one of the last transfer's records concerns the current item (ControllerTreePanelRefresh.cpp).
    bool needItemRecalculate(QList<sLoadInfo> entries) const;

    // Repeats the alphabetical sort another panel made, in memory only (ControllerTreePanelEdit.cpp).
    void onAlphabeticalSortFromOtherTree();

    // Access for the result windows and tests.
    ControllerTreePanelForm* ui() const { return m_pUi; }
    RightClickTreeView* view() const;
    // The action of that object name, null when there is none.
    QAction* action(const QString& objectName) const;
    QMenu* controllerMenu() const { return m_pControllerMenu; }
    QMenu* addMenu() const { return m_pAddMenu; }
    FilterControllersTree* controllersFilter() const { return m_pControllersFilter; }
    // The dialogs the panel asks through; the panel's own real ones until a test sets others (not owned).
    TreePanelDialogs* dialogs() const { return m_pDialogs; }
    void setDialogs(TreePanelDialogs* dialogs);
    // The transfer manager the panel's transfers go to; null means MetaTransferManager::getInstance().
    void setTransferManager(MetaTransferManager* manager) { m_pTransferManager = manager; }

signals:
    void itemSelected(QString selected);
    void deleteItem();
    void itemSelected(sSelectionItem itemPath);
    void sg_exportController(int iControllerId, QString sDBFileName);
    void sg_importController(QString sDBFileName, QStringList);
    void sg_overwriteAnswer(int iOverwritingStatus);
    void addTamselManually(QStringList qlPath);
    void addControllerManually(QStringList qlPath);
    void scan(QStringList qlPath);
    void addKelvo3DB(QStringList qlPath);
    void killLoading();
    void alphabeticalSorted();
    void startLoadingWheel();
    void stopLoadingWheel();
    void exportToCSVForResultScan();
    void sg_modelChangeFromDeletion();

public slots:
    // Refreshes (ControllerTreePanelRefresh.cpp).
    void onChangeDataBase();
    void onModelChangeFromDeletion();
    void onModelChangeFromAdd_Accept();
    void onModelChangeFromAdd_Reject();
    void onModelChangeFromAdd_MetaTransferMng();
    void onModelChangeFromAdd_TrfMngKelvo3DB();
    void updateModel();
    // ControllerTreePanel.cpp.
    void onExportPSetToResultScan();
    // ControllerTreePanelRefresh.cpp.
    void onRefreshModel();
    // ControllerTreePanel.cpp.
    void resetControllerModel();
    void onTreeItemSelect(QModelIndex model);
    void onControllerMenu(QModelIndex model, QPoint mousePos);
    // ControllerTreePanelEdit.cpp.
    void onTreeItemMoved(int type, QVariantList oldpath, QVariantList newpath, ControllersTree* model);
    void onItemNameChange(int type, QVariantList oldpath, QString name, ControllersTree* model);
    // ControllerTreePanel.cpp.
    void collapseCurrentItem();
    void expandCurrentItem();
    // ControllerTreePanelTransfer.cpp.
    void onUpdateCurrentItem();
    // ControllerTreePanel.cpp.
    void onEditCurrentItem();
    void onInfoCurrentItem();
    // ControllerTreePanelEdit.cpp.
    void onDeleteCurrentItem();
    // ControllerTreePanelTransfer.cpp.
    void onUpdateCurrentItemWithLimit();
    // ControllerTreePanelEdit.cpp.
    void onAlphabeticalSort();
    // ControllerTreePanelExchange.cpp.
    void onImportController();
    void onExportCurrentController();
    void onOverwriteRequest(QString);
    void onControllerImportTerminated(Enum_data_import_overwrite_status status, bool p_bResult);
    void onControllerExportTerminated(Enum_data_import_overwrite_status status, bool);
    // ControllerTreePanelEdit.cpp.
    void onAddFactory();
    void onAddAssemblyLine();
    void onAddStation();
    void onAddItem(int iType, QVariantList path);
    // ControllerTreePanelTransfer.cpp.
    void onAddTamselManually();
    void onAddControllerManually();
    void onScan();
    void onAddKelvo3DB();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // ControllerTreePanelExchange.cpp.
    void tellExchangeEnd(Enum_data_import_overwrite_status status, bool success, const char* title,
                         const char* stoppedText, const char* failedText);
    // ControllerTreePanel.cpp.
    void initDlg();
    void createControllerMenu();
    void updateActionStates();
    void expandFirstLevels();
    // The actions' states follow what the tree's build counted in the database (storedControllerCount,
    // hasStoredWorkingAreas) and the loaded file's kept type: the panel runs no statement for them.
    // Enables the sort action when the database holds more than one controller; disabled when the count could
    // not be read or no tree was built yet.
    void updateSortActionState();
    int storedControllerCount() const;
    // Connects the model's signals the panel listens to and gives it to the view (ControllerTreePanelModel.cpp).
    void attachModel(ControllersTree* model);
    // Takes the tree of the finished build, when it is still the latest request (ControllerTreePanelModel.cpp).
    void onModelBuilt(ControllersTree* built);
    // Makes the calls whenTreeFilled() kept, once the tree is no longer filling.
    void tellTreeFilled();

    // ControllerTreePanelTransfer.cpp.
    // Hands the controllers under the item to the transfer and starts it, once their last stored numbers were read
    // (tried again from the event loop while another program holds the file, through the tree's tries); a
    // controller whose numbers could not be read is left out and named. A wait given up starts nothing.
    void updateControllersOfItem(FilteredTreeItem* item, bool withLimit);
    // Replaces the transfer's controllers by the records, tells the skipped ones, and starts the transfer.
    void startUpdate(const QList<ControllerInfo>& records, const QStringList& skipped);
    MetaTransferManager* transferManager() const;

    // ControllerTreePanelExchange.cpp.
    void doTransfert(enum_transferMode mode);

    // ControllerTreePanelEdit.cpp. Empties the results database file (the one loaded when the user was asked); while
    // another connection writes into it, tried again from the event loop (the window goes on painting) until
    // Datas::kHeldFileWaitMs have passed since startedAt, under the wait cursor; another file loaded meanwhile is not
    // emptied. A failure is told in a critical box.
    void emptyDatabase(const QString& file, std::chrono::steady_clock::time_point startedAt);

    // ControllerTreePanelEdit.cpp. Writes an addition (insert, one of Datas' additions) through the tree's tries:
    // the new item shows in every panel once the file took it, and becomes this panel's current item.
    void addToFile(const std::function<bool()>& insert);
    // ControllerTreePanelEdit.cpp. Asks the name of a new item under parent (a path of names, empty for a
    // factory) titled base, once the names taken there were read through the tree's tries, then adds it
    // (insert of the name entered) with addToFile. A read given up is told and nothing is asked.
    void askNameOfNew(const QString& base, const QStringList& parent, const std::function<bool(QString)>& insert);
    // ControllerTreePanelEdit.cpp. Reads the names of the items under parent (Datas::readChildNames) through the
    // tree's tries, then gives them to then: at once when read at the first try, else once the wait has ended. A
    // read given up is told and then is not called.
    void afterNamesRead(const QStringList& parent, const std::function<void(const QStringList&)>& then);
    // One try of the alphabetical sort of tree (the panel's own): the display orders stored, then memory sorted.
    HeldEditRetry::Outcome storeAlphabeticalSort(ControllersTree* tree);
    // While an edit of a tree waits for the results file, the panel shows its note and greys its edits.
    void onEditWaits(bool waiting);

    // ControllerTreePanelRefresh.cpp.
    void updateModelFromAdd();
    void updateModelFromDeletion();
    void updateFomDataBaseChange();
    QItemSelectionModel* selectionForCurrentItem();
    void reportModelChange(int change);
    void selectNothingAfterRebuild();
    void takeRestoredSelection(QItemSelectionModel* selection, bool announce);
    // The view disabled while its tree is read again, and enabled once it is installed. A view that has the
    // keyboard of its window leaves it to the panel meanwhile (the window would give it to its next widget, which
    // may take the keys meant for the panel's shortcuts), and takes it back when enabled.
    void disableView();
    void enableView();

    ControllerTreePanelForm* m_pUi = nullptr;
    FilterMenu* m_pFilterMenu = nullptr;
    FilterControllersTree* m_pControllersFilter = nullptr;
    ControllersTree* m_pModel = nullptr;
    QModelIndex m_currentIndex;
    sSelectionItem m_currentSelection;
    bool m_bItemAddedHere = false;
    bool m_bExchangeStopAsked = false; // the import's or export's box was closed: the job told to stop
    QString m_sExchangeFailure; // why the import or export failed, as its job told it (empty: no reason known)
    int m_eModelChange = 0;
    bool m_bLoadInfoAccepted = false;
    bool m_bRetrieveFinished = false;
    bool m_bViewKeyboardHeld = false;
    QMenu* m_pControllerMenu = nullptr;
    QMenu* m_pAddMenu = nullptr;
    bool m_bFollowSelection = true;
    int m_eDbType = -1;

    // The item delegate of the view (no parent; deleted by the panel).
    ControllerTreeEditor* m_pEditor = nullptr;
    // The tree of the rebuild running on its worker (latest request only), the continuation to run when it is
    // installed, and the wheel that shows its progress.
    ControllersTree* m_pPendingModel = nullptr;
    std::function<void()> m_afterInstall;
    // The boxes open that tell a read gave up (a second read may give up while the first one's box is open).
    int m_iReadGivenUpBoxes = 0;
    std::vector<std::function<void()>> m_whenTreeFilled;
    QPointer<ControllersDBLoadingWheel> m_pLoadingWheel;
    std::unique_ptr<TreePanelDialogs> m_pOwnDialogs;
    TreePanelDialogs* m_pDialogs = nullptr;
    MetaTransferManager* m_pTransferManager = nullptr;
    // The emptying of the database waits for another connection's write, under the wait cursor.
    bool m_bEmptyingWaits = false;
};
