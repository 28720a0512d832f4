// ResultsPanelRules: what the results panel's details dock shows, as plain values: the dock title and its
// rebuilding in another language, the dock colours, which part of the controllers tree a removed item covers,
// what a selection in an assembly-process results tree shows, the identifier lists, the tool and cable rows of
// the PSet panel, and the thumbnail's families, limits and preview style.
// Thread-safe: pure functions (texts translated in the context "ResultsPanel").
#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPalette>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <QtGlobal>

namespace ResultsPanelRules {

// The separator between the parts of a dock title.
QString titleSeparator();
// tr("DCT_MOT_RESULT") + "-" + result, then "\t\t" + tr("DCT_MOT_TOOL") + "-" + tool when tool is not null, then
// "\t\t" + tr("DCT_MOT_STEP") + "-" + step when step is not null (only after a tool).
QString dockTitle(const QString& result, const QString& tool = QString(), const QString& step = QString());
// The title of a row of the result view: the tool part for a spindle (spindle from 0, shown from 1), the step
// part for a tightening (result type 1).
QString rowDockTitle(quint32 resultNumber, int spindle, int resultType, int stepNumber);
// The numbers of a title: in each "\t\t"-separated part the text after its first "-" (empty without "-").
QStringList dockTitleNumbers(const QString& title);
// The title again in the current language: one, two or three parts; any other count gives an empty title.
QString retranslatedDockTitle(const QString& title);

// The end of a result as a result tree keeps it ("time_end": UTC digits "yyyyMMddhhmmss") in local time, as the
// PSet panel shows it; an invalid date-time for anything else.
QDateTime treeEndTime(const QVariant& stored);

// The dock's palette: for a batch row (result kinds 3 to 6) Base white and WindowText black, else Window green
// (OK) or red and WindowText white; all colour groups.
QPalette dockPalette(const QPalette& base, bool bBatch, bool bOk);
bool isBatchRow(int rowKind);

// How many leading elements of the selection path a removed tree item of that type names: types 0 and 1 one,
// 2 two, 3 three, others five.
int comparedPathElements(int itemType);
// Whether the removed item (its path) is the current selection or one of its ancestors.
bool coversSelection(int itemType, const QVariantList& itemPath, const QVariantList& selectionPath);

// One selected leaf of an assembly-process results tree.
struct TreeLeaf {
    int itemType = -1;
    // The leaf's parent: an identity (0 none), its item type and its "StepID".
    quintptr parent = 0;
    int parentType = -1;
    int parentStepId = 0;
    int spindleId = 0;
    QString curveGuid;
    int strategy = 0;
};
// What the dock shows for such a selection.
struct TreeDetails {
    enum Display : int { DISPLAY_STEPS = 0, DISPLAY_TOOLS = 1, DISPLAY_SPINDLE = 2 };
    Display display = DISPLAY_SPINDLE;
    // The kind and number of what is shown (0 steps: the result's id, 1 tools: the step from 1, 2 a spindle:
    // its strategy, 3 a loosening: the step from 1 or the number before).
    int kind = 4;
    int number = -1;
    // The step given to the curve loads (-1 for the whole result).
    int curveStep = -1;
    // Indexes into the leaves: the first spindle leaf of each distinct step parent, every spindle leaf, and
    // the leaf shown by the spindle panel (the last one; -1 without leaves).
    QList<int> stepLeaves;
    QList<int> spindleLeaves;
    int lastLeaf = -1;
    // Spindle to curve GUID: the first selected leaf of each spindle wins.
    QMap<int, QString> curves;

    bool operator==(const TreeDetails& other) const
    {
        return display == other.display && kind == other.kind && number == other.number && curveStep == other.curveStep
               && stepLeaves == other.stepLeaves && spindleLeaves == other.spindleLeaves && lastLeaf == other.lastLeaf
               && curves == other.curves;
    }
};
TreeDetails treeDetails(const QVector<TreeLeaf>& leaves, bool currentIsResult, int resultId, int previousNumber);

// The identifiers that have a code, each with its name (the translated identifier text, a blank and n, when it
// has none).
void identifierLists(const QString* codes, const QString* names, int count, QStringList& outCodes,
                     QStringList& outNames);

// The tool and cable rows of the PSet panel for a row of the result view.
struct ToolRowsShown {
    bool toolComment = true;
    bool toolModel = true;
    bool toolSerial = true;
    bool cable = true;

    bool operator==(const ToolRowsShown& other) const
    {
        return toolComment == other.toolComment && toolModel == other.toolModel && toolSerial == other.toolSerial
               && cable == other.cable;
    }
};
ToolRowsShown toolRowsShown(int controllerType, int spindle);

// Whether a row of a tool of that family shows a thumbnail (families 4, 6, 7, 9 and 11 never do).
bool familyShowsThumbnail(int toolFamily);
// The limits a curve is checked against: a digital wrench (family 8) with strategy 11 is checked on torque
// only (angle 0 to 99999).
void thumbnailLimits(int toolFamily, int strategy, QPointF& minimum, QPointF& maximum);
// An axis without limits (its upper limit not above its lower one, as for a spindle without PSet limits) is not
// bounded: its upper limit becomes the largest double, so that the check passes on it and the thumbnail spans
// the curve's own extent.
void openMissingLimits(QPointF& minimum, QPointF& maximum);
// The style of the preview label.
QString previewStyleSheet(bool inRange);

} // namespace ResultsPanelRules
