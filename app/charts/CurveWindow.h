// CurveWindow: the window in which the curves of one or more tightening results are drawn. Its central area holds
// the chart viewer, its toolbar the tools that act on the curves (marker selector, zoom, point information, slope
// tool, curve view and step choice, CSV export, printing) and a side panel the slope table and the point
// information. The curves of each shown result are one CurveData, kept under the curve's GUID text; the window
// shows one of three views at a time (0 torque by angle, 1 torque by overall angle, 2 curves over time), for the
// whole tightening (step -1) or one step.
// The window owns its curve data and its form; the chart viewer only attaches and detaches their items.
// The result windows and CurveWindowDB fill it (they store the curve data in the curves map, then addCurve).
// GUI thread only.
#pragma once

#include "curves/CurveType.h"
#include "resultmodels/ResultDataStruct.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QSet>
#include <QString>

#include <initializer_list>

class ChartViewer;
class CurveData;
class CurveFilterWdg;
class CurveItem;
class CurvePointInfoWdg;
class CurveWindowForm;
class SlopeViewer;
class myComboBoxTree;
class QAction;
class QByteArray;
class QComboBox;
class QPainter;
class QPrinter;
class QPushButton;
class QRect;
class QTextStream;

class CurveWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CurveWindow(QWidget* parent);
    ~CurveWindow() override;

    // Shows the curve data already stored under curveGUID in the curves map with the items of the current view
    // at the whole tightening; it becomes the selected curve data and lists its steps. True; false (with a
    // warning) when nothing is stored under curveGUID.
    bool addCurve(const QString& curveGUID, const ResultDataStruct& result);
    // Build the curve data from the curve and PSet markup, store it under curveGUID, then the form above.
    bool addCurve(const QString& curveGUID, const QString& curveMarkup, const QString& psetMarkup,
                  const ResultDataStruct& result);
    bool addCurve(const QString& curveGUID, const QByteArray& curveMarkup, const QString& psetMarkup,
                  const ResultDataStruct& result);
    // Makes a curve whose items are already in the viewer the current one again. True; false (with a warning)
    // when nothing is stored under curveGUID.
    bool selectCurve(const QString& curveGUID);
    // One item into the viewer without replot (null ignored), its slope signal connected, its slope-table rows
    // shown when bVisible.
    void addCurveToViewer(CurveItem* pItem, const eCurveType& type, const bool& bVisible);
    // One item out of the viewer and the slope table; what the viewer's removeItem answers, false for null.
    bool removeCurveFromViewer(CurveItem* pItem, const eCurveType& type);
    // The items of the current view and step of one curve data out of the viewer, then a replot.
    void removeCurveDataFromViewer(CurveData* pCurveData);
    // Remove and delete every curve data; both maps emptied, no selected curve data.
    // Virtual: the database window drops its pending reads first, whichever type the caller holds.
    virtual void RemoveAllCurves();
    virtual void clearCurves();
    void resetWindow();
    // Switches on, in one curve data, the marker categories checked in the marker selector.
    void initMarkerVisibility(CurveData* pCurveData);
    // Inserts the curve types of the current view.
    void getCurrentCurvesType(QSet<int>& curvesType);
    // The whole-tightening item of type in the selected curve data through the slot of the same name.
    void onCurveVisibilityChange(eCurveType type, bool bVisible);

    ChartViewer* getChartViewer() const;
    int getCurveIndex() const;
    QString getCurveIndexText() const;
    void setCurveIndex(int iIndex);
    void setPrevailingOffset(double dPrevailingOffset) { m_dPrevailingOffset = dPrevailingOffset; }
    double getPrevailingOffset() const { return m_dPrevailingOffset; }
    // The curve data stored under the GUID, null when there is none.
    CurveData* getCurveData(const QString& curveGUID) const;
    const QMap<QString, CurveData*>& getCurveDataMap() const { return m_mapCurveData; }
    QMap<QString, CurveData*>& curveDataMap() { return m_mapCurveData; }
    const QMap<QString, ResultDataStruct>& getResultDataMap() const { return m_mapResultData; }
    QMap<QString, ResultDataStruct>& resultDataMap() { return m_mapResultData; }
    CurveData* getSelectedCurveData() const { return m_pSelectedCurveData; }
    // The slope tool's and the undock toolbar actions, for the panel that holds the window.
    QAction* slopeAction() const;
    QAction* undockAction() const { return m_pUndockAction; }
    void setSelectedCurveData(CurveData* pCurveData) { m_pSelectedCurveData = pCurveData; }
    int getCurrentStep() const { return m_iCurrentStep; }
    void enableAllZoom(bool bEnable);

    // One step of the check-state aggregation of the curve filter over the items of one value.
    static Qt::CheckState mergeCheckState(bool visible, Qt::CheckState state, bool first);
    // The four filter states over every curve data, torque, angle, current, speed, handed to the filter menu.
    void updateCurveFilterStates();

    // Slope tool, zoom and projection line.
    void activeLastSlopeMarker(bool bActive);
    void showSlopeTools(bool bShow);
    void activeSlopeMarkers(bool bActive);
    void initZoomers();
    // The item of type at the current step of the curve whose GUID the step combo box's current item holds.
    CurveItem* getSelectedCurveItem(eCurveType type);
    // The reference item of one curve data in the current view and the x range of its shown items.
    CurveItem* getMainCurveItem(CurveData* pCurveData, double& xMin, double& xMax);
    void createViewerProjectionLine();
    void showCurveSlopeInViewer(CurveItem* pItem, const eCurveType& type, const bool& bVisible);

    // Printing and CSV export.
    void print(QPrinter* printer);
    // Writes the CSV file; false when it could not be written.
    bool exportToCSV(const QString& fileName);
    void writeCurvesCSV(const QList<CurveItem*>& items, QTextStream& stream, CurveData* pCurveData);
    void writeTimeCurvesCSV(const QList<CurveItem*>& items, QTextStream& stream, CurveData* pCurveData);
    void printHeader(QPainter* painter, int& y, const QRect& pageRect);
    void printResultInformations(QPainter* painter, int& y, const ResultDataStruct& result);
    void printResultLine(QPainter* painter, int& y, const ResultDataStruct& result);
    void printLocationLine(QPainter* painter, int& y, const ResultDataStruct& result);
    void printPsetLine(QPainter* painter, int& y, const ResultDataStruct& result);
    // The label of a curve data in the export: "DCT_MOT_CURVES", name without blanks, "-", "DCT_MOT_TOOL",
    // spindle + 1.
    QString curveLabel(const CurveData* pCurveData) const;
    // The label order of the export: greater first number first, then smaller second number first.
    static bool curveLabelLessThan(const QString& label1, const QString& label2);

signals:
    void activeSlope(bool bActive);
    void selectWarning(int iWarning);
    void curveErrorInfo(QString strInfo);
    void sg_getPrevailingOffsetRequest(int iToolId, int iUnitId, double& dPrevailingOffset);
    void sg_resetChangeSyncMarker();
    void sg_onChangeSyncMarker(int index = -1);
    void curveIndexChanged(int iIndex);

public slots:
    void resetSlopeMarker();
    void updateAllSlopeMarker();
    void onCheckSlope(bool bCheck);
    void onCheckPointInfo(bool bCheck);
    void replot();
    void onCurveVisibilityChange(CurveItem* pCurve, bool bVisible);
    void onCurveIndexChange();
    void onShowCurveFilter(bool bShowFilter);
    void onShowCurveFilter();
    void onCurveFilterToggled(eCurveType type, bool bShow);
    void onPrintCurves();
    void onCheckZoom(bool bcheck);
    void printPreview();
    void onClear();
    void getCurvesStep(QString curveGUID);
    void onChangeStep();
    void csvExport();
    void updateSlopeMarker();
    void updateSlopeMarkers(CurveData* pCurveData);
    void onCtrlMarkerStateChanged(int iCategory, Qt::CheckState state);
    void onMntrMarkerStateChanged(int iCategory, Qt::CheckState state);
    void clearCurveInformations();
    void displayCurveInformations(QString strCurveTitle, int iDisplayedCurve, QColor curveColor, double dX, double dY);
    void onDisplayPointInfoWdg(bool bChecked);
    void saveCheckedMarkers();

protected:
    void changeEvent(QEvent* event) override;

    // The parent's window title: "DCT_MOT_CURVES", a blank and the curve-index combo box's current text.
    void updateParentTitle();
    // Adds to the viewer the items of a curve data at a step (-1: the whole curve) that the current curve index
    // shows; over time, the types of timeTypes in that order, each as its filter flag says.
    void addViewCurves(CurveData* pCurveData, int step, std::initializer_list<int> timeTypes);
    // The filter flag of a time curve type (angle, torque, torque rate, current or speed).
    bool isTimeCurveShown(int type) const;
    // The four time-curve flags from the filter menu's check boxes, when the menu exists.
    void readCurveFilterFlags();
    // Zoom reset, zoomers deleted, auto-scaling on for the axes the curves use.
    void resetZoomAndScales();
    void createCurveFilterWdg();
    void createFilterButton();
    void deleteFilterButton();
    // Stores a curve data built by the window under its GUID (one stored before is taken out and deleted) and
    // connects its picked points to the point information.
    void storeCurveData(const QString& curveGUID, CurveData* pCurveData);
    // The curve data of the step combo box's current item (Qt::UserRole + 1), null when it is not in the map.
    CurveData* stepComboCurveData() const;
    int stepComboStep() const;

    CurveWindowForm* m_pUi = nullptr;
    QMap<QString, CurveData*> m_mapCurveData;
    QMap<QString, ResultDataStruct> m_mapResultData;
    int m_iCurrentStep = -1;
    QAction* m_pUndockAction = nullptr;
    QComboBox* m_pCurvesComboBox = nullptr;
    QAction* m_pStepSeparator = nullptr;
    QComboBox* m_pStepComboBox = nullptr;
    QPushButton* m_pFilterButton = nullptr;
    QAction* m_pFilterButtonAction = nullptr;
    CurveFilterWdg* m_pCurveFilterWdg = nullptr;
    QAction* m_pMarkersComboAction = nullptr;
    SlopeViewer* m_pSlopeViewer = nullptr;
    double m_dPrevailingOffset = 0.0;
    CurvePointInfoWdg* m_pCurvePointInfoWdg = nullptr;
    bool m_bStepComboFilling = false;
    QWidget* m_pParentWidget = nullptr;
    bool m_bShowTorqueRate = false;
    bool m_bShowSpeed = false;
    bool m_bShowCurrent = false;
    bool m_bShowTorque = true;
    bool m_bShowAngle = true;
    CurveData* m_pSelectedCurveData = nullptr;
    myComboBoxTree* m_pMarkersComboBox = nullptr;
};
