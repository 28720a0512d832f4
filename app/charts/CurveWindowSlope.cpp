// The measuring tools of the curve window: slope tool, zoom and projection line.
#include "charts/CurveWindow.h"

void CurveWindow::resetSlopeMarker() {}
void CurveWindow::updateAllSlopeMarker() {}
void CurveWindow::onCheckSlope(bool) {}
void CurveWindow::onCheckZoom(bool) {}
void CurveWindow::onClear() {}
void CurveWindow::updateSlopeMarker() {}
void CurveWindow::updateSlopeMarkers(CurveData*) {}
void CurveWindow::activeLastSlopeMarker(bool) {}
void CurveWindow::showSlopeTools(bool) {}
void CurveWindow::activeSlopeMarkers(bool) {}
void CurveWindow::initZoomers() {}
CurveItem* CurveWindow::getSelectedCurveItem(eCurveType) { return nullptr; }
CurveItem* CurveWindow::getMainCurveItem(CurveData*, double&, double&) { return nullptr; }
void CurveWindow::createViewerProjectionLine() {}
void CurveWindow::showCurveSlopeInViewer(CurveItem*, const eCurveType&, const bool&) {}
