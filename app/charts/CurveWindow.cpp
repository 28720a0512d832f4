#include "charts/CurveWindow.h"

#include "charts/ChartViewer.h"
#include "charts/CurveWindowForm.h"

#include <QEvent>

CurveWindow::CurveWindow(QWidget* parent) : QMainWindow(parent), m_pUi(new CurveWindowForm)
{
    m_pUi->setupUi(this);
    m_pParentWidget = parent;
}

CurveWindow::~CurveWindow()
{
    delete m_pUi;
}

bool CurveWindow::addCurve(const QString&, const ResultDataStruct&) { return true; }
bool CurveWindow::addCurve(const QString&, const QString&, const QString&, const ResultDataStruct&) { return true; }
bool CurveWindow::addCurve(const QString&, const QByteArray&, const QString&, const ResultDataStruct&) { return true; }
bool CurveWindow::selectCurve(const QString&) { return true; }
void CurveWindow::addCurveToViewer(CurveItem*, const eCurveType&, const bool&) {}
bool CurveWindow::removeCurveFromViewer(CurveItem*, const eCurveType&) { return false; }
void CurveWindow::removeCurveDataFromViewer(CurveData*) {}
void CurveWindow::RemoveAllCurves() {}
void CurveWindow::clearCurves() {}
void CurveWindow::resetWindow() {}
void CurveWindow::initMarkerVisibility(CurveData*) {}
void CurveWindow::getCurrentCurvesType(QSet<int>&) {}
void CurveWindow::onCurveVisibilityChange(eCurveType, bool) {}
ChartViewer* CurveWindow::getChartViewer() const { return m_pUi->chartViewer; }
int CurveWindow::getCurveIndex() const { return 0; }
QString CurveWindow::getCurveIndexText() const { return QString(); }
void CurveWindow::setCurveIndex(int) {}
CurveData* CurveWindow::getCurveData(const QString& curveGUID) const { return m_mapCurveData.value(curveGUID); }
void CurveWindow::enableAllZoom(bool) {}
Qt::CheckState CurveWindow::mergeCheckState(bool, Qt::CheckState state, bool) { return state; }
void CurveWindow::updateCurveFilterStates() {}
void CurveWindow::onCheckPointInfo(bool) {}
void CurveWindow::replot() {}
void CurveWindow::onCurveVisibilityChange(CurveItem*, bool) {}
void CurveWindow::onCurveIndexChange() {}
void CurveWindow::onShowCurveFilter(bool) {}
void CurveWindow::onShowCurveFilter() {}
void CurveWindow::onCurveFilterToggled(eCurveType, bool) {}
void CurveWindow::getCurvesStep(QString) {}
void CurveWindow::onChangeStep() {}
void CurveWindow::onCtrlMarkerStateChanged(int, Qt::CheckState) {}
void CurveWindow::onMntrMarkerStateChanged(int, Qt::CheckState) {}
void CurveWindow::clearCurveInformations() {}
void CurveWindow::displayCurveInformations(QString, int, QColor, double, double) {}
void CurveWindow::onDisplayPointInfoWdg(bool) {}
void CurveWindow::saveCheckedMarkers() {}
void CurveWindow::changeEvent(QEvent* event) { QMainWindow::changeEvent(event); }
void CurveWindow::updateParentTitle() {}
void CurveWindow::readCurveFilterFlags() {}
void CurveWindow::resetZoomAndScales() {}
void CurveWindow::createCurveFilterWdg() {}
void CurveWindow::createFilterButton() {}
void CurveWindow::deleteFilterButton() {}
CurveData* CurveWindow::stepComboCurveData() const { return nullptr; }
int CurveWindow::stepComboStep() const { return -1; }
