// CurveResultPanelRules: the curve result panel's bookkeeping and texts as plain functions: the free curve ids,
// taking and giving back an id, the curve-count label's text and style, the curve-limit texts, the dock colour
// of a result status, whether a tool names a stored curve, whether a removed tree item holds the selection, and
// the heights of the docked curve pane.
// Pure functions; any thread.
#pragma once

#include "resultwindows/FreeCurveIds.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace CurveResultPanelRules {

// The free ids after a reset: 0 to maxCurves - 1 in ascending order (none for a maximum of 0 or less).
FreeCurveIds freeCurveIds(int maxCurves);
// Takes the first free id; -1 when none is free.
int takeCurveId(FreeCurveIds& freeIds);
// Gives an id back behind the free ones (a negative id is not kept).
void giveCurveIdBack(FreeCurveIds& freeIds, int id);
// Whether one more ticked curve may be shown.
bool canAddCurve(int shownCurves, int maxCurves);
// Whether a tool names a stored curve: a tool stored without one has both halves of its curve GUID 0.
bool hasStoredCurve(quint64 curveFirstHalf, quint64 curveSecondHalf);

// The count label: the translated caption, a blank and the count.
QString curveCountText(const QString& caption, int shownCurves);
// Red once the count reaches the maximum, black otherwise.
QString curveCountStyle(int shownCurves, int maxCurves);
// The refusal: the message box text (the translated text with %1 = the maximum) and the log line.
QString curveLimitMessage(const QString& translatedText, int maxCurves);
QString curveLimitLogLine(int maxCurves);

// Whether a removed controllers-tree item (its type and path) is the selection or one of its ancestors: the
// leading path values are compared, 1 for types 0 and 1, 2 for type 2, 3 for type 3, 5 otherwise; a path or a
// selection shorter than that never matches.
bool itemHoldsSelection(int itemType, const QList<QVariant>& itemPath, const QList<QVariant>& selection);

// The dock's window colour for a result's general status: green for OK (1), red otherwise.
QColor dockColour(int generalStatus);

// The docked curve pane under the table of a panel panelHeight pixels high. Its least height keeps a plot with
// its axes, toolbars and legend readable (kCurvePaneLeastHeight) while leaving the table kTableLeastHeight; a
// panel too low for both gives the table its share first, down to the pane's floor of kCurvePaneFloor.
constexpr int kCurvePaneLeastHeight = 380;
constexpr int kTableLeastHeight = 220;
constexpr int kCurvePaneFloor = 100;
int curvePaneLeastHeight(int panelHeight);
// The height the pane takes when it first shows: half the panel, at least its least height.
int curvePaneHeight(int panelHeight);

} // namespace CurveResultPanelRules
