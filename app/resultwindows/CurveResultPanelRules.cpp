/*
 * Keeps the panel's decisions free of widgets: each function works only on its arguments, and only
 * the two id functions change one, the caller's FreeCurveIds. The count label and the limit check
 * use the same bound, so the label turns red exactly when canAddCurve starts to refuse.
 */
#include "resultwindows/CurveResultPanelRules.h"

#include "resultmodels/ResultItemKind.h"

namespace CurveResultPanelRules {

FreeCurveIds freeCurveIds(int maxCurves)
{
    return FreeCurveIds(maxCurves);
}

int takeCurveId(FreeCurveIds& freeIds)
{
    return freeIds.take();
}

void giveCurveIdBack(FreeCurveIds& freeIds, int id)
{
    freeIds.giveBack(id);
}

bool canAddCurve(int shownCurves, int maxCurves)
{
    return shownCurves < maxCurves;
}

bool hasStoredCurve(quint64 curveFirstHalf, quint64 curveSecondHalf)
{
    // One non-zero half is enough: halves 0 and 5 name a curve.
    return curveFirstHalf != 0 || curveSecondHalf != 0;
}

QString curveCountText(const QString& caption, int shownCurves)
{
    return caption + QLatin1Char(' ') + QString::number(shownCurves);
}

QString curveCountStyle(int shownCurves, int maxCurves)
{
    return shownCurves >= maxCurves ? QStringLiteral("QLabel { color : red; }")
                                    : QStringLiteral("QLabel { color : black; }");
}

QString curveLimitMessage(const QString& translatedText, int maxCurves)
{
    return translatedText.arg(maxCurves);
}

QString curveLimitLogLine(int maxCurves)
{
    return QStringLiteral("Displayed results curves limit exceeded. Limit=") + QString::number(maxCurves);
}

bool itemHoldsSelection(int itemType, const QList<QVariant>& itemPath, const QList<QVariant>& selection)
{
    // For a tools folder with path (7, 3), the selection (7, 3, 9) matches and (7, 4, 9) does not.
    int compared = 5;
    if (itemType == RESULT_ITEM_TIGHTENING || itemType == RESULT_ITEM_STEP)
        compared = 1;
    else if (itemType == RESULT_ITEM_TOOLS_FOLDER)
        compared = 2;
    else if (itemType == RESULT_ITEM_STEP_SPINDLE)
        compared = 3;
    // Must precede the loop, because at() requires a valid index.
    if (selection.size() < compared || itemPath.size() < compared)
        return false;
    for (int i = 0; i < compared; ++i)
        if (itemPath.at(i) != selection.at(i))
            return false;
    return true;
}

QColor dockColour(int generalStatus)
{
    return generalStatus == 1 ? QColor(Qt::green) : QColor(Qt::red);
}

int curvePaneLeastHeight(int panelHeight)
{
    // A height of 700 leaves 480 and gives 380; 500 leaves 280 and gives 280; 250 leaves 30 and
    // gives the floor of 100.
    const int room = panelHeight - kTableLeastHeight;
    if (room >= kCurvePaneLeastHeight)
        return kCurvePaneLeastHeight;
    return room > kCurvePaneFloor ? room : kCurvePaneFloor;
}

int curvePaneHeight(int panelHeight)
{
    const int least = curvePaneLeastHeight(panelHeight);
    const int half = panelHeight / 2;
    // At 856 the half, 428, wins over 380; at 500 the half is 250, so the least height of 280 is
    // used.
    return half > least ? half : least;
}

} // namespace CurveResultPanelRules
