// AxisLabelMarker: a label marker (its label kept inside the canvas) on the axes of a chart viewer (ids 0 to 9):
// the controller and monitoring markers that CurveMarkers places on curve items, which may sit on any axis id.
// GUI thread only.
#pragma once

#include "charts/ChartAxisItem.h"
#include "widgets/LabelMarker.h"

class AxisLabelMarker : public LabelMarker, public ChartAxisItem {
public:
    AxisLabelMarker() = default;
};
