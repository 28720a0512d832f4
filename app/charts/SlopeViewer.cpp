#include "charts/SlopeViewer.h"

#include <QEvent>

SlopeViewer::SlopeViewer(QWidget* parent) : QWidget(parent) {}
SlopeViewer::~SlopeViewer() = default;
void SlopeViewer::showCurveRows(const eCurveType&, CurveItem*) {}
void SlopeViewer::hideCurveRows(const eCurveType&) {}
bool SlopeViewer::rowsOfCurveType(int, int&, int&, int&) { return false; }
int SlopeViewer::useCount(int) const { return 0; }
void SlopeViewer::clear() {}
void SlopeViewer::updateUnit() {}
void SlopeViewer::updateSlopeMarkers(int, double, double) {}
void SlopeViewer::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
void SlopeViewer::setupUi() {}
void SlopeViewer::retranslateUi() {}
void SlopeViewer::createCells() {}
void SlopeViewer::relabelRows() {}
void SlopeViewer::setRatioLabel(int) {}
void SlopeViewer::updateRatioUnit(int) {}
QString SlopeViewer::ratioUnitText(int) const { return QString(); }
QString SlopeViewer::defaultRatioUnitText(int) const { return QString(); }
void SlopeViewer::setUseCount(int, int) {}
void SlopeViewer::setRowColour(int, const QColor&) {}
