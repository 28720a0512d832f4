// ResultsPanel: the body of the tightening-result window. It shows the results of the controllers-tree selection
// in one of two stacked views, the table of assembly-process results (apResultTable, one results tree per row)
// or the paged tree of tightening results laid out by a view profile (profileViewTree), and below them the
// details dock of the selected result: the spindle results table or the spindle panel, the PSet panel and a
// torque/angle thumbnail of its curves.
// The paging bar, the profile and filter lists, the selection path and the models maker are the base's; the
// panel hands selection, filters, profile and view mode to the models maker and returns, and shows the model
// when its reply comes. The thumbnail's curves (and the PSet of a result-view row) are read by a worker thread
// on a connection of its own; the panel shows them when the last reply of the current selection is in, and
// drops the replies of an earlier selection.
// ResultsPanel.cpp: construction, views, models, filters and retranslation. ResultsPanelDetails.cpp: the details
// of a selection. ResultsPanelThumbnail.cpp: curve loading and the thumbnail.
// GUI thread only.
#pragma once

#include "charts/CurveWindowDBWorker.h"
#include "database/sSelectionItem.h"
#include "filters/FilterConfiguration.h"
#include "resultitems/CommonResultDataStruct.h"
#include "resultitems/ControllerDataStruct.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultToolRow.h"
#include "resultwindows/ModelResultPanel.h"
#include "settings/CustomViewProfile.h"
#include "utils/SecondSensor.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QModelIndexList>
#include <QString>

class CurveItem;
class FilteredAPResultsTable;
class ProfileResultTreeModel;
class QEvent;
class ResultTreeView;
class ResultsPanelDetailsForm;
class ResultsPanelForm;
class ResultsTreeModel;
class AssemblyProcessTableModel;

class ResultsPanel : public ModelResultPanel {
    Q_OBJECT

public:
    // One curve of the thumbnail: the item made from the stored curve (kept to redraw in other units) and the
    // item on the plot. The panel owns both.
    struct ThumbnailCurve {
        CurveItem* source = nullptr;
        CurveItem* display = nullptr;
    };

    explicit ResultsPanel(QWidget* parent = nullptr);
    ~ResultsPanel() override;
    ResultsPanel(const ResultsPanel&) = delete;
    ResultsPanel& operator=(const ResultsPanel&) = delete;

    bool hasSelectedRows() const override;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> getViewFilters() const override;
    void loadFilterProfile(const int& id) override;
    void resetFilters() override;

    // The form, for the window and the tests.
    const ResultsPanelForm* form() const { return ui; }
    // The details dock's form. The dock is made, hidden in the bottom area, when first asked for: a window that
    // never shows a result's details never builds its panels and thumbnail.
    ResultsPanelDetailsForm* detailsForm();
    ResultTreeView* profileView() const;
    FilteredAPResultsTable* apResultTable() const;
    // What the details dock shows: 0 a result's steps, 1 a step's spindles, 2 one spindle (number: its
    // strategy), 3 a loosening, 4 nothing chosen yet.
    int selectedKind() const { return m_iSelectedKind; }
    int selectedNumber() const { return m_iSelectedNumber; }
    const QMap<QString, QList<ThumbnailCurve>>& thumbnailCurves() const { return m_qmThumbnailCurves; }
    // Curve reads of the current selection still waiting for their reply.
    int pendingCurveReads() const { return m_iPendingCurves; }

    // The base's selection, then, in the assembly-process view, the selection's processes in the table (the
    // models maker builds no model for that view).
    void onResultsFrom(sSelectionItem item) override;

protected slots:
    void onSelectFromTreeResults(QModelIndexList selected, QModelIndexList deselected, QModelIndex currentSelected,
                                 ResultsTreeModel* model);
    void onSelectFromProfile(ResultToolRow row, QModelIndex modelIndex, bool bMultiSelection = false) override;
    void onSelectFromProfile(CommonResultDataStruct row, int iSpindle, QModelIndex modelIndex,
                             bool bMultiSelection = false) override;
    void onClearSelectFromProfile() override;
    void onDataBaseChange() override;
    void onSetModel(ProfileResultTreeModel* resultModel, bool bIsUpdate) override;
    // Asks for one curve of the thumbnail; false when that curve is already loaded or asked for in this
    // selection. The read runs on the worker; the curve is shown with the selection's last reply (psetDate is
    // left as it is). The step is accepted and not used: the thumbnail always shows the whole curve.
    bool createCurveData(QString cGUID, int spindle, int step, int iTuId, QByteArray psetMarkup, QDateTime& psetDate,
                         Enum_SecondSensorMode eSecondSensorMode, Enum_SensorId eSecondSensorId);
    bool createCurveData(qulonglong uiGUID1, qulonglong uiGUID2, int spindle, int step, int iTuId,
                         QByteArray psetMarkup, QDateTime& psetDate, Enum_SecondSensorMode eSecondSensorMode,
                         Enum_SensorId eSecondSensorId);
    void onUnitChange();

public slots:
    // Switches to the assembly-process view; the argument is not used.
    void onAPResultView(bool clear = false);
    void onProfileView(QString profileName, sCustomViewProfile profile) override;
    void onShowFilter(bool bVisible);
    void clear();
    void clearSelection();
    void onCSVExport() override;
    void onCSVSelectionExport() override;
    void onCSVResultScanExport();
    void onKillLoadingThread();
    void onKillLoadingThreadIfLoad(sSelectionItem item);
    void setResultPage();
    void onDisplayLoadingScreen(bool bDisplay);

protected:
    void clearForSelection(const sSelectionItem& item) override;
    void reapplyFilters() override;
    void changeEvent(QEvent* event) override;

private:
    // A reply of the curve worker (queued from its thread).
    void onCurveRead(const CurveWindowDBWorker::Reply& reply);

    // What a curve read carries besides the worker's request: how to build the curve data from the reply.
    struct CurveRequest {
        quint64 token = 0;
        int spindle = 0;
        int unitId = 0;
        Enum_SecondSensorMode mode = SECOND_SENSOR_NOT_USED;
        Enum_SensorId sensor = static_cast<Enum_SensorId>(-1);
        // The read also reads the PSet and loads nothing when that is not stored.
        bool needsPset = false;
    };

    // Spindle table headers reset, dock hidden, warnings cleared.
    void clearDetails();
    // The dock hidden (its spindle table's headers first set to the current units when bUnitHeaders), when made.
    void hideDetails(bool bUnitHeaders);
    void applyFiltersToShownView(bool bApply);
    // Asks for the assembly processes of the selection's controller; the table shows its loading page until
    // they arrive (onAssemblyProcessesArrived).
    void feedAssemblyProcesses();
    // The processes asked for by feedAssemblyProcesses: shown in the table, or its result page when the
    // statement could not run; nothing when the panel has left the assembly-process view meanwhile.
    void onAssemblyProcessesArrived(bool shown);
    void setDockTitle(const QString& title);
    void setResultColours(bool bOk);
    void setBatchColours();
    void fillPsetPanel(const CommonResultDataStruct& result, const int& spindle);

    // Thumbnail.
    void createCurveThumbNails(const ResultToolRow& row);
    void createCurveThumbNails(CommonResultDataStruct& result, const int& spindle);
    bool requestCurve(CurveWindowDBWorker::Request request, bool bNeedsPset);
    void clearThumbnails();
    void setRangeState(bool inRange);
    // Adds every loaded curve to the thumbnail, checked against the limits (inRange is cleared when one leaves
    // them); the last curve's corner from that check becomes the thumbnail's maximum. Returns how many it added.
    int addThumbnailCurves(const QPointF& minimum, const QPointF& maximum, bool& inRange);
    void showThumbnailTree();
    void showThumbnailRow();
    void showPendingThumbnail();
    void updateBaseCurve();
    void setThumbnailScale(double xMin, double yMin);
    void updateThumbnailAxes();

    ResultsPanelForm* ui = nullptr;
    // Made by detailsForm().
    ResultsPanelDetailsForm* m_pDetails = nullptr;
    // The rows of the assembly-process table (owned; kept across selections), and whether a feed waits for them.
    AssemblyProcessTableModel* m_pAPModel = nullptr;
    bool m_bAPFeedWaited = false;
    int m_iSelectedKind = 4;
    int m_iSelectedNumber = -1;
    QMap<QString, QList<ThumbnailCurve>> m_qmThumbnailCurves;
    double m_dThumbnailMax[2] = {0.0, 0.0};

    // Curve reads: the worker, the keys asked for in the current selection with their requests' tokens (replies
    // of another selection are dropped), how many replies it still waits for, and how its thumbnail is shown once
    // they are in.
    enum ThumbnailForm : int { THUMBNAIL_NONE = 0, THUMBNAIL_TREE, THUMBNAIL_ROW };
    CurveWindowDBWorker* m_pCurveWorker = nullptr;
    QMap<QString, CurveRequest> m_requestedCurves;
    int m_iPendingCurves = 0;
    ThumbnailForm m_eThumbnailForm = THUMBNAIL_NONE;
    // The shown line of the result view with copies of what it points to: the view sends a line whose result
    // lives only as long as the signal.
    ResultToolRow m_thumbnailRow;
    CommonResultDataStruct m_thumbnailCommon;
    ControllerDataStruct m_thumbnailController;
    PsetDataStruct m_thumbnailPset;
    bool m_bThumbnailRowValid = false;
};
