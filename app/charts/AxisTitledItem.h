// AxisTitledItem: what the chart viewer reads of an item to title, colour and switch its axes: the item's
// plot item with its two axis ids (ChartAxisItem), the x and y titles and units of its quantities and the
// colour of its pen. The curve items of the curve windows provide it; the viewer's addItem and removeItem for
// them count their titles through attachAxes and detachAxes.
// GUI thread only.
#pragma once

#include <QColor>
#include <QString>

class ChartAxisItem;
class QwtPlotItem;

class AxisTitledItem {
public:
    virtual ~AxisTitledItem();

    virtual QwtPlotItem* titledPlotItem() = 0;
    virtual const ChartAxisItem* titledAxes() const = 0;
    virtual QString getXTitle() const = 0;
    virtual QString getYTitle() const = 0;
    virtual QString getXUnit() const = 0;
    virtual QString getYUnit() const = 0;
    virtual QColor axisColour() const = 0;
};
