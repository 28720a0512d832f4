/*
 * Holds the decisions of the results panel as free functions that touch no widget: they take plain
 * values and return titles, palettes, flags and index lists. A tree selection goes through
 * treeDetails, which picks the display, the curves and the number to remember. Dock titles are
 * built and taken apart again with one shared separator, so a title can be rebuilt in another
 * language from its numbers alone. The other functions settle which rows, colours and chart limits
 * apply to a kind of result, tool or controller.
 */
#include "resultwindows/ResultsPanelRules.h"

#include "resultmodels/ResultItemKind.h"

#include <QCoreApplication>

#include <limits>

namespace {

QString resultsPanelText(const char* key)
{
    return QCoreApplication::translate("ResultsPanel", key);
}

} // namespace

namespace ResultsPanelRules {

// Reads the stored end time, 14 digits in UTC from year to second, and returns it in local time.
// Null, empty or differently sized values give an invalid QDateTime.
QDateTime treeEndTime(const QVariant& stored)
{
    const QString digits = stored.toString();
    if (digits.size() != 14)
        return QDateTime();
    QDateTime end = QDateTime::fromString(digits, QStringLiteral("yyyyMMddhhmmss"));
    if (!end.isValid())
        return QDateTime();
    // The parsed value is marked as local time. setTimeSpec relabels the same clock reading as UTC
    // without moving it, and toLocalTime then does the real conversion.
    end.setTimeSpec(Qt::UTC);
    return end.toLocalTime();
}

// Used both to join and to split titles; dockTitleNumbers finds the parts only if both sides use
// the same separator.
QString titleSeparator()
{
    return QStringLiteral("\t\t");
}

// The test is for null, not for empty: an empty but non-null tool still gets its part. A step is
// added only after a tool.
QString dockTitle(const QString& result, const QString& tool, const QString& step)
{
    QString title = resultsPanelText("DCT_MOT_RESULT") + QLatin1Char('-') + result;
    if (tool.isNull())
        return title;
    title += titleSeparator() + resultsPanelText("DCT_MOT_TOOL") + QLatin1Char('-') + tool;
    if (!step.isNull())
        title += titleSeparator() + resultsPanelText("DCT_MOT_STEP") + QLatin1Char('-') + step;
    return title;
}

// spindle counts from 0 and is shown from 1, so 2 appears as 3; a negative one adds no tool part.
// The step part depends on result type 1 alone.
QString rowDockTitle(quint32 resultNumber, int spindle, int resultType, int stepNumber)
{
    QString title = resultsPanelText("DCT_MOT_RESULT") + QLatin1Char('-') + QString::number(resultNumber);
    if (spindle >= 0)
        title += titleSeparator() + resultsPanelText("DCT_MOT_TOOL") + QLatin1Char('-') + QString::number(spindle + 1);
    if (resultType == 1)
        title += titleSeparator() + resultsPanelText("DCT_MOT_STEP") + QLatin1Char('-') + QString::number(stepNumber);
    return title;
}

// Takes from each part what follows its first dash, so a title with result 120 and tool 3 gives
// 120 and 3. The translated labels must hold no dash themselves. A part without a dash still takes
// a place in the list, which keeps the later numbers in position.
QStringList dockTitleNumbers(const QString& title)
{
    QStringList numbers;
    const QStringList parts = title.split(titleSeparator());
    for (const QString& part : parts) {
        const int dash = part.indexOf(QLatin1Char('-'));
        numbers.append(dash < 0 ? QString(QLatin1String("")) : part.mid(dash + 1));
    }
    return numbers;
}

// Rebuilds the title with the labels of the current language. split returns at least one part, so
// the default case is reached by titles of more than three parts.
QString retranslatedDockTitle(const QString& title)
{
    const QStringList numbers = dockTitleNumbers(title);
    switch (numbers.size()) {
    case 1:
        return dockTitle(numbers.at(0));
    case 2:
        return dockTitle(numbers.at(0), numbers.at(1));
    case 3:
        return dockTitle(numbers.at(0), numbers.at(1), numbers.at(2));
    default:
        return QString();
    }
}

// A batch sets Base and leaves Window as it is in the given palette, whereas a single result sets
// Window to green or red.
QPalette dockPalette(const QPalette& base, bool bBatch, bool bOk)
{
    QPalette palette = base;
    // Set for the three groups so that the colours do not change when the window loses focus or is
    // disabled.
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    for (QPalette::ColorGroup group : groups) {
        if (bBatch) {
            palette.setColor(group, QPalette::Base, Qt::white);
            palette.setColor(group, QPalette::WindowText, Qt::black);
        } else {
            palette.setColor(group, QPalette::Window, bOk ? QColor(Qt::green) : QColor(Qt::red));
            palette.setColor(group, QPalette::WindowText, Qt::white);
        }
    }
    return palette;
}

bool isBatchRow(int rowKind)
{
    return rowKind >= 3 && rowKind <= 6;
}

// The number of leading path elements that must match for an item of this type: the higher the
// item sits, the fewer.
int comparedPathElements(int itemType)
{
    switch (itemType) {
    case RESULT_ITEM_TIGHTENING:
    case RESULT_ITEM_STEP:
        return 1;
    case RESULT_ITEM_TOOLS_FOLDER:
        return 2;
    case RESULT_ITEM_STEP_SPINDLE:
        return 3;
    default:
        return 5;
    }
}

// Compares only the start of both paths. For a step item one element counts, so paths 7,2 and 7,5
// match; for a tools folder two count and they do not. A path shorter than the count never
// matches.
bool coversSelection(int itemType, const QVariantList& itemPath, const QVariantList& selectionPath)
{
    const int count = comparedPathElements(itemType);
    if (selectionPath.size() < count || itemPath.size() < count)
        return false;
    for (int i = 0; i < count; ++i)
        if (itemPath.at(i) != selectionPath.at(i))
            return false;
    return true;
}

// Sums up the selected leaves in one pass, then picks the display: several steps, several tools,
// or one spindle. The lists and lastLeaf in the answer are positions in leaves.
TreeDetails treeDetails(const QVector<TreeLeaf>& leaves, bool currentIsResult, int resultId, int previousNumber)
{
    TreeDetails details;
    QList<quintptr> stepParents;
    int lastParent = -1;
    for (int i = 0; i < leaves.size(); ++i) {
        const TreeLeaf& leaf = leaves.at(i);
        if (leaf.itemType == RESULT_ITEM_STEP_SPINDLE || leaf.itemType == RESULT_ITEM_TOOL) {
            // Despite its name this is the position of the last spindle or tool leaf, whose
            // parentStepId is read later.
            lastParent = i;
            // One entry per parent step: two spindles of the same step add one, so the size of
            // stepLeaves is the number of distinct steps.
            if (leaf.parentType == RESULT_ITEM_STEP && !stepParents.contains(leaf.parent)) {
                stepParents.append(leaf.parent);
                details.stepLeaves.append(i);
            }
            details.spindleLeaves.append(i);
        } else if (leaf.itemType == RESULT_ITEM_LOOSENING_SPINDLE) {
            // Survives only in the single spindle case; the other two displays overwrite the kind.
            details.kind = 3;
        }
        details.lastLeaf = i;
        // The first leaf of a spindle decides its curve; later leaves with the same spindle id are
        // ignored here.
        if (!details.curves.contains(leaf.spindleId))
            details.curves.insert(leaf.spindleId, leaf.curveGuid);
    }

    details.number = previousNumber;
    // Must be tested before the tools: more than one step also means more than one spindle leaf.
    if (details.stepLeaves.size() > 1) {
        details.display = TreeDetails::DISPLAY_STEPS;
        details.kind = 0;
        details.number = resultId;
        details.curveStep = -1;
    } else if (details.spindleLeaves.size() > 1) {
        details.display = TreeDetails::DISPLAY_TOOLS;
        details.kind = 1;
        // More than one spindle leaf guarantees that lastParent is set. A parentStepId of 2 gives
        // number 3 and curve step 2, or -1 when the current item is the result.
        details.number = leaves.at(lastParent).parentStepId + 1;
        details.curveStep = currentIsResult ? -1 : details.number - 1;
    } else {
        details.display = TreeDetails::DISPLAY_SPINDLE;
        if (lastParent >= 0)
            details.number = leaves.at(lastParent).parentStepId + 1;
        // Computed before number may be replaced by the strategy below. Without a spindle leaf it
        // comes from previousNumber.
        details.curveStep = currentIsResult ? -1 : details.number - 1;
        // Kind 3 keeps the step number; otherwise number becomes the strategy of the last leaf, or
        // 0 with no leaves.
        if (details.kind != 3) {
            details.kind = 2;
            details.number = details.lastLeaf >= 0 ? leaves.at(details.lastLeaf).strategy : 0;
        }
    }
    return details;
}

// Codes without a name get a label with their original position: with codes at 1 and 3 and none at
// 2, the labels end in 1 and 3. names must hold count entries like codes.
void identifierLists(const QString* codes, const QString* names, int count, QStringList& outCodes,
                     QStringList& outNames)
{
    outCodes.clear();
    outNames.clear();
    for (int i = 0; i < count; ++i) {
        if (codes[i].isEmpty())
            continue;
        outCodes.append(codes[i]);
        outNames.append(names[i].isEmpty()
                            ? resultsPanelText("DCT_MOT_IDENTIFIER") + QLatin1Char(' ') + QString::number(i + 1)
                            : names[i]);
    }
}

// Types 50 and 51 lose the model and cable rows, and also the serial when spindle is -1. Cable
// rows further need a spindle below 50, which -1 satisfies. Type 50 with spindle 0 shows comment
// and serial.
ToolRowsShown toolRowsShown(int controllerType, int spindle)
{
    const bool notBattery = controllerType != 50 && controllerType != 51;
    const bool cableVisible = notBattery && spindle < 50;
    ToolRowsShown shown;
    shown.toolComment = true;
    shown.toolModel = notBattery;
    shown.toolSerial = spindle == -1 ? notBattery : true;
    shown.cable = cableVisible;
    return shown;
}

bool familyShowsThumbnail(int toolFamily)
{
    switch (toolFamily) {
    case 4:
    case 6:
    case 7:
    case 9:
    case 11:
        return false;
    default:
        return true;
    }
}

// Changes only the x range, and only for family 8 with strategy 11; otherwise both points keep the
// caller's values.
void thumbnailLimits(int toolFamily, int strategy, QPointF& minimum, QPointF& maximum)
{
    if (toolFamily == 8 && strategy == 11) {
        minimum.setX(0.0);
        maximum.setX(99999.0);
    }
}

// A maximum that is not above its minimum counts as missing and is opened to the largest double: 0
// and 0 becomes 0 and unlimited. The negated comparison also catches NaN. x and y are handled
// separately.
void openMissingLimits(QPointF& minimum, QPointF& maximum)
{
    if (!(maximum.x() > minimum.x()))
        maximum.setX(std::numeric_limits<double>::max());
    if (!(maximum.y() > minimum.y()))
        maximum.setY(std::numeric_limits<double>::max());
}

QString previewStyleSheet(bool inRange)
{
    return inRange ? QStringLiteral("background-color: rgb(255, 255,255);color: black;font-weight:bold;font: 25px;")
                   : QStringLiteral("background-color: red;color: white;font-weight:bold;font: 25px;");
}

} // namespace ResultsPanelRules
