// ModelResultPanel: the base of the display panels that show results page by page from a result model built in
// the background (the results panel and the curve panel). It adds to the display panel's tool bar the paging
// tool bar (first, previous, page number, next, last, page size, load all) and the result count; it hands each
// controllers-tree selection, with the filters and view mode, to its models maker, which builds the model off the
// GUI thread and delivers it to onSetModel; and it forwards the paging requests through the models maker to the
// model. The views tell the panel how many pages there are and which one is shown, and the models maker the page
// a page move of the model landed on; the panel keeps its controls' enabled states from that
// (ModelResultPanelRules).
// GUI thread only, except requestStopLoading (any thread).
#pragma once

#include "report/DisplayInterface.h"
#include "resultwindows/ModelResultPanelRules.h"

#include "filters/FilterConfiguration.h"
#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/ResultToolRow.h"
#include "resultmodels/ViewMode.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <atomic>

class ProfileResultTreeModel;
class PageNumberModel;
class QComboBox;
class QLabel;
class QToolBar;

class ModelResultPanel : public DisplayInterface {
    Q_OBJECT

public:
    // Positions of the paging controls in the tool-bar action list.
    enum PagingAction {
        kFirstAction = 4,
        kPreviousAction = 5,
        kPageComboAction = 6,
        kNextAction = 7,
        kLastAction = 8,
        kPageSizeAction = 9,
        kLoadAllAction = 10,
        kCountValueAction = 11,
        kCountCaptionAction = 12,
    };

    explicit ModelResultPanel(QWidget* parent = nullptr);
    ~ModelResultPanel() override;

    // Raises the cancel flag of the build in progress and has the GUI thread stop the models maker (and its row
    // loader) as soon as it is free; returns at once. Safe from any thread (the window's stop request runs on a
    // worker thread).
    void requestStopLoading();

    virtual void loadFilterProfile(const int&) = 0;
    virtual void resetFilters() = 0;
    virtual bool hasSelectedRows() const = 0;
    virtual QMap<Enum_ProfileColumn, struct_FilterConfiguration> getViewFilters() const = 0;

    ModelsMakerThread& modelsMaker() { return m_modelsMaker; }
    QComboBox* pageCombo() const { return m_pCbxPage; }
    QComboBox* pageSizeCombo() const { return m_pCbxPageSize; }
    QAction* pagingAction(PagingAction position) const;
    QLabel* countValueLabel() const { return m_pLblCountValue; }
    QLabel* countCaptionLabel() const { return m_pLblCountCaption; }
    // The enabled states the paging controls show now.
    ModelResultPanelRules::PagingState pagingState() const;
    int selectionKind() const { return m_iSelectionKind; }
    enum_ViewMode viewMode() const { return m_eViewMode; }

signals:
    void sg_setCurrentPage(int);
    void sg_setPageSize(int);
    void sg_next();
    void sg_forward();
    void sg_prev();
    void sg_rewind();
    void sg_loadAll();
    void enableCSVExport(bool);
    void enableCSVSelectExport(bool);

public slots:
    void setResultCount(bool bVisible, int iCount);
    void setNoModel();
    void initModel();
    void onResultsFrom(sSelectionItem item) override;
    void onSetFilter(int iProfileId) override;
    virtual void onCSVExport() = 0;
    virtual void onCSVSelectionExport() = 0;

protected slots:
    virtual void onSelectFromProfile(ResultToolRow row, QModelIndex modelIndex, bool bMultiSelection = false) = 0;
    virtual void onSelectFromProfile(CommonResultDataStruct row, int iSpindle, QModelIndex modelIndex,
                                     bool bMultiSelection = false)
        = 0;
    virtual void onClearSelectFromProfile() = 0;
    virtual void onDataBaseChange() = 0;
    void onNext();
    void onPrev();
    void onForward();
    void onRewind();
    void goToPage(int iPage);
    void updateCurrentPage(int iPage);
    void setPageNumber(int iPageNumber, bool bEnableCombo);
    void setPageNumber(int iPageNumber, int iCurrent, bool bEnableCombo);
    void updatePageNumber(int iPageNumber);
    // The page the model shows after a page move: the page box follows it.
    void showModelPage(int iPage);
    void pageSizeChange(int iIndex);
    void enablePageCombo(bool bEnable);
    void allIsLoaded();
    virtual void onSetModel(ProfileResultTreeModel* resultModel, bool bIsUpdate) = 0;

protected:
    // Resets the views before the results of a new selection are asked for.
    virtual void clearForSelection(const sSelectionItem& item) = 0;
    // Applies m_qmFilters to the shown view.
    virtual void reapplyFilters() = 0;
    void changeEvent(QEvent* event) override;

    // Which result view the subclass shows; handed to the models maker.
    enum_ViewMode m_eViewMode = VIEW_MODE_PROFILE_TREE;
    int m_iPreviousViewMode = 1;
    // The kind of the current controllers-tree selection (-1: none) and its key values.
    int m_iSelectionKind = -1;
    QList<QVariant> m_lSelection;
    ModelsMakerThread m_modelsMaker;
    // Set once a filter profile was applied.
    bool m_bFilterActive = false;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> m_qmFilters;
    sCustomViewProfile m_customViewProfile;
    // Column visibility of the assembly-process table, by column key.
    QMap<QString, bool> m_qmAPHeaderVisibility;

    // Starts a build of the models maker that a stop requested earlier cannot cancel any more.
    void startModelsMaker(enum_ViewMode mode, bool bIsUpdate);

private slots:
    // On the GUI thread after requestStopLoading: the models maker stops, no model is awaited any more.
    void onStopRequested();
    // A model from the models maker: passed to onSetModel while the current selection waits for one.
    void onModelBuilt(ProfileResultTreeModel* resultModel, bool bIsUpdate);

private:
    void createPageSizeCombo();
    void createPageToolBar();
    void retranslatePaging();
    // The count has not come within the wait's time: the count label says it is under way.
    void onCountWaitedLong();
    // Shows a state computed by the paging rules on the controls.
    void applyPagingState(const ModelResultPanelRules::PagingState& state);
    // Rebuilds the page combo's entries for iPageCount pages and selects iCurrent, without reporting.
    void fillPageCombo(int iPageCount, int iCurrent);

    QToolBar* m_pPageToolBar = nullptr;
    QToolBar* m_pCountToolBar = nullptr;
    QComboBox* m_pCbxPage = nullptr;
    PageNumberModel* m_pPageNumbers = nullptr;
    QComboBox* m_pCbxPageSize = nullptr;
    QLabel* m_pLblCountCaption = nullptr;
    QLabel* m_pLblCountValue = nullptr;
    // While set, index changes of the page combo are the program's, not the user's.
    bool m_bUpdatingPage = false;
    // A selection that shows results waits for its model.
    bool m_bModelAwaited = false;
    // Runs from a build's start to its count: a count that takes longer is told as under way.
    QTimer m_countWait;
    std::atomic<bool> m_bStopRequested{false};
};
