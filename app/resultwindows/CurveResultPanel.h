// CurveResultPanel: the body of the curve window (window type 2). Like the results panel it shows the results of
// the controllers-tree selection page by page in the result tree (or the assembly-process table), built by the
// models maker in curve mode; below them a dock holds a CurveWindowDB in which the curves of the selected
// results are overlaid. A plain click on a tool line shows that line's curve in place of the previous plain
// one; ticking curve check boxes adds curves, up to the configured number ("curve_maxNumberOfSelectedCurves"),
// each with a curve id of its own taken from the free ids and given back when the curve is removed.
// The curve window reads curves on its worker: a request made here counts at once, and the reply
// (sg_curveDataCreated) makes the new curve the current or last one, or, when no curve came, undoes the count.
// Every reset of the curves (new model, profile, filters, database, selection, clearing) empties the window and
// forgets the current and the last curve with the bookkeeping, so no pointer outlives its curve.
// GUI thread only.
#pragma once

#include "resultwindows/FreeCurveIds.h"
#include "resultwindows/ModelResultPanel.h"

#include <QList>
#include <QMap>
#include <QPersistentModelIndex>
#include <QString>

class CurveData;
class CurveResultPanelForm;
class CurveWindowDB;
class FilteredAPResultsTable;
class QEvent;
class QResizeEvent;
class ResultTreeView;

class CurveResultPanel : public ModelResultPanel {
    Q_OBJECT

public:
    explicit CurveResultPanel(QWidget* parent = nullptr);
    ~CurveResultPanel() override;

    void loadFilterProfile(const int& iProfileId) override;
    void resetFilters() override;
    bool hasSelectedRows() const override;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> getViewFilters() const override;

    // For the window and the tests.
    const CurveResultPanelForm* form() const { return ui; }
    CurveWindowDB* curveWindow() const { return m_pCurveWindowDB; }
    ResultTreeView* resultView() const;
    FilteredAPResultsTable* apResultTable() const;
    CurveData* currentCurveData() const { return m_pCurrentCurveDataDisplayed; }
    CurveData* lastSelectedCurveData() const { return m_pLastSelectedCurveData; }
    int displayedCurveCount() const { return m_iNbDisplayedCurves; }
    QList<int> freeCurveIds() const { return m_freeCurveIds.ids(); }
    int maxDisplayedCurves() const { return m_iMaxDisplayedCurves; }
    // Curve reads asked for and not answered yet.
    int pendingCurveCount() const { return m_qmPendingCurves.size(); }

signals:
    void sg_checkSelectAll(bool);
    void sg_enableSyncPoint(bool bEnable);
    void sg_unSelectAll();

protected slots:
    void onSelectFromProfile(CommonResultDataStruct row, int iSpindle, QModelIndex index,
                             bool bMultiSelection = false) override;
    void onSelectFromProfile(ResultToolRow row, QModelIndex index, bool bMultiSelection = false) override;
    void onClearSelectFromProfile() override;
    void onDataBaseChange() override;
    void onSetModel(ProfileResultTreeModel* resultModel, bool bIsUpdate) override;
    void onDockWidgetFloatingChanged(bool bFloating);

public slots:
    void headerAPChange(QMap<QString, bool> qmHeaderVisibility);
    void onProfileView(QString profileName, sCustomViewProfile profile) override;
    void onShowFilter(bool bVisible);
    void clear();
    void clearSelection();
    void onCSVExport() override;
    void onCSVSelectionExport() override;
    void setResultPage();
    void onKillLoadingThread();
    void onKillLoadingThreadIfLoad(sSelectionItem item);
    void onCheckEventMarkerSynchroValidity();
    void onDisplayLoadingScreen(bool bDisplay);

protected:
    void clearForSelection(const sSelectionItem& item) override;
    void reapplyFilters() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // The curve window answered a read asked for here.
    void onCurveDataCreated(QString curveKey, bool bShown);
    // The header box of the curves column ticked every line of the page.
    void onSelectAllWalked(bool bSelect);
    // The end of the header box's walk (its last curve answered): tells the user when no curve came of it.
    void tellIfNothingShown();
    // The docked curve pane at its least height (see CurveResultPanelRules), and at its share of the panel the
    // first time it shows.
    void fitCurvePane(bool bVisible);

private:
    // How a pending curve was asked for.
    enum class CurveOrigin { Ticked, Plain, ResultRow };
    struct PendingCurve {
        CurveOrigin origin = CurveOrigin::Plain;
        int curveId = -1;
        bool multiSelection = false;
        // The tree line whose check box asked for the curve (ticked curves only).
        QPersistentModelIndex index;
        // A plain curve replaced before it came: removed as soon as it comes.
        bool discarded = false;
    };

    // Empties the curve window (pending reads dropped) and resets the curve bookkeeping: free ids 0 to
    // maximum - 1, no curve counted, no current or last curve, synchronisation controls reset.
    void resetCurves();
    void resetCurveBookkeeping();
    void updateCountLabel();
    void setCountLabelColour(bool bLimitReached);
    // The dock in the colour of a result's general status.
    void colourDock(int iGeneralStatus);
    // The new last curve: drawn wider when more than one curve is shown, selected in the window, carrying the
    // slope marker.
    void makeLastSelected(CurveData* pCurveData);
    // The common end of a tool-line selection: dock, slope tool, curve type, synchronisation, replot. While a
    // curve asked for is still being read, the missing last curve does not clear the tree's selection.
    void finishToolSelection(bool bMultiSelection, bool bAwaitingCurve);
    // Removes the plain curve shown (or still being read) before a new selection.
    void removeCurrentCurve();

    CurveResultPanelForm* ui = nullptr;
    CurveWindowDB* m_pCurveWindowDB = nullptr;
    CurveData* m_pCurrentCurveDataDisplayed = nullptr;
    CurveData* m_pLastSelectedCurveData = nullptr;
    int m_iNbDisplayedCurves = 0;
    FreeCurveIds m_freeCurveIds;
    int m_iMaxDisplayedCurves = 0;
    // Curve reads asked for, by curve key.
    QMap<QString, PendingCurve> m_qmPendingCurves;
    // The curve id of each ticked curve, by curve key.
    QMap<QString, int> m_qmTickedCurveIds;
    // The key of the plain curve asked for last (shown or still being read); empty when none.
    QString m_sCurrentCurveKey;
    bool m_bCurvePaneSized = false;
    // The header box ticked every line and its curves are still being read.
    bool m_bSelectAllAwaited = false;
};
