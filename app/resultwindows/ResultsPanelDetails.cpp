// The details of a selection: the dock's title and colours, the PSet panel, the spindle table or the spindle
// panel, and the curves the thumbnail asks for.
#include "resultwindows/ResultsPanel.h"

#include "database/StoredForms.h"
#include "resultitems/ControllerDataStruct.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultsTreeModel.h"
#include "resultmodels/TreeItem.h"
#include "resultwindows/PsetPanel.h"
#include "resultwindows/ResultsPanelDetailsForm.h"
#include "resultwindows/ResultsPanelForm.h"
#include "resultwindows/ResultsPanelRules.h"
#include "resultwindows/SpindlePanel.h"
#include "resultwindows/SpindleResultsTableWidget.h"
#include "utils/AppLog.h"

#include <QDockWidget>
#include <QStackedWidget>

namespace {

// The unit name that goes with this code's debug log entries.
constexpr const char* kResultsPanelDetailsUnit = "ResultsPanel";

// Looks the key up in the "ResultsPanel" context. Qt returns the key itself when the catalogue
// holds no translation, so an untranslated text shows up as its DCT_ name.
QString resultsPanelDetailsText(const char* key)
{
    return QCoreApplication::translate("ResultsPanel", key);
}

} // namespace

// Shows a selection made in the result tree. Values of the whole result come from the tree's top
// item, the selected items are reduced to plain TreeLeaf records, and
// ResultsPanelRules::treeDetails decides from those which display is used, which curves are
// fetched and which kind and number are remembered. The PSet panel is filled before that display
// is chosen, because the single spindle case then turns its tool rows back on.
void ResultsPanel::onSelectFromTreeResults(QModelIndexList selected, QModelIndexList deselected,
                                           QModelIndex currentSelected, ResultsTreeModel* model)
{
    Q_UNUSED(deselected)
    emit selectWarning(0);
    APP_DEBUG(kResultsPanelDetailsUnit, QString());
    detailsForm()->tWdgSpindles->updateUnitHeaders();
    // 4 is what remains after the two early returns below; a selection that goes through ends with
    // the kind from treeDetails, 0 to 3.
    m_iSelectedKind = 4;
    clearThumbnails();

    // Tested before the model is touched. The old thumbnails are already gone here, so an empty
    // selection leaves no curve of the previous one behind.
    if (selected.isEmpty() || currentSelected.row() < 0 || currentSelected.column() < 0 || model == nullptr) {
        setDockTitle(resultsPanelDetailsText("DCT_MOT_INFORMATION"));
        clearDetails();
        return;
    }
    // The first top-level item stands for the result itself, whichever item below it was selected.
    // Fields such as Result_ID, Pset_markup and General_status are read from it.
    TreeItem* result = model->getItem(model->index(0, 0));
    TreeItem* current = model->getItem(currentSelected);
    if (result == nullptr) {
        setDockTitle(resultsPanelDetailsText("DCT_MOT_INFORMATION"));
        clearDetails();
        return;
    }
    // current is only compared, not dereferenced, so it needs no null test of its own.
    const bool currentIsResult = current == result;

    setDockTitle(ResultsPanelRules::dockTitle(result->data(QStringLiteral("Result_ID")).toString()));
    // An empty blob raises warning 2 but does not stop the method: the panels are still filled and
    // the curves still requested with the empty blob.
    const QByteArray psetBlob = result->data(QStringLiteral("Pset_markup")).toByteArray();
    if (psetBlob.isEmpty())
        emit selectWarning(2);

    // leaves and items run in parallel: entry i of both describes the same tree item. The
    // positions that treeDetails returns (stepLeaves, spindleLeaves, lastLeaf) are used on items
    // further down, so whatever is skipped must be skipped in both.
    QVector<ResultsPanelRules::TreeLeaf> leaves;
    QList<TreeItem*> items;
    for (const QModelIndex& index : selected) {
        TreeItem* item = model->getItem(index);
        if (item == nullptr)
            continue;
        ResultsPanelRules::TreeLeaf leaf;
        leaf.itemType = item->data(QStringLiteral("ItemType")).toInt();
        // A top-level item has no parent and keeps the parent fields TreeLeaf starts with.
        if (TreeItem* parent = item->m_parentItem) {
            // The address serves as an identity: treeDetails compares it to tell whether two
            // leaves share a step and never turns it back into a pointer.
            leaf.parent = reinterpret_cast<quintptr>(parent);
            leaf.parentType = parent->data(QStringLiteral("ItemType")).toInt();
            leaf.parentStepId = parent->data(QStringLiteral("StepID")).toInt();
        }
        leaf.spindleId = item->data(QStringLiteral("SpindleID")).toInt();
        leaf.curveGuid = item->data(QStringLiteral("Curve_guid")).toString();
        leaf.strategy = item->data(QStringLiteral("strategy")).toInt();
        leaves.append(leaf);
        items.append(item);
    }
    // The number of the previous selection goes in because treeDetails keeps it when the new
    // leaves give no step number to replace it.
    const ResultsPanelRules::TreeDetails details = ResultsPanelRules::treeDetails(
        leaves, currentIsResult, result->data(QStringLiteral("Result_ID")).toInt(), m_iSelectedNumber);
    // Kind 3 is stored before the panels are filled; the other kinds replace the provisional 4
    // only after the displays are set up.
    if (details.kind == 3)
        m_iSelectedKind = 3;

    auto text = [result](const char* key) { return result->data(QLatin1String(key)).toString(); };
    auto integer = [result](const char* key) { return result->data(QLatin1String(key)).toInt(); };
    PsetPanel* pset = detailsForm()->wdgPsetPanel;
    // The tool rows start hidden and come back only in the single spindle branch, since several
    // steps or tools have no one tool to describe.
    pset->showToolRows(false);
    pset->setSystem(integer("ctrltype"), result->data(QStringLiteral("isWkgrp")).toBool(), text("Name"));
    pset->setSerialNumber(text("Serial_Number"));
    pset->setSoftwareVersion(text("Soft_Version"));
    // The stored unit id counts from 0, so id 0 is passed on as 1. The curve requests below use
    // the id without this shift.
    pset->setTighteningUnit(integer("TU_ID_inController") + 1, text("TU_Name"));
    pset->setCableComment(text("cableUserComment"), true);
    pset->setToolComment(text("toolUserComment"), true);
    pset->setPset(integer("Pset_Num"));
    pset->setPsetVersion(text("Pset_version"));
    pset->setPsetName(text("Pset_name"));
    // The process's number too: the row would otherwise keep what an earlier selection put there.
    pset->setAssemblyProcess(result->data(QStringLiteral("ap_num")).toLongLong());
    pset->setAssemblyProcessName(text("ap_name"));
    pset->setBatchCount(result->data(QStringLiteral("NB_batch")).toUInt(),
                        result->data(QStringLiteral("Batch_size")).toUInt());
    // treeEndTime turns the stored UTC digits into local time and gives an invalid date for a
    // value of another length.
    pset->setDateTime(ResultsPanelRules::treeEndTime(result->data(QStringLiteral("time_end"))));
    pset->setResultNumber(result->data(QStringLiteral("Result_num")).toUInt(), integer("General_status") == 1, false);
    // Emptied here so that no serial of an earlier selection stays when the steps or tools table
    // is used; the single spindle branch sets it again.
    pset->setCableSerial(QString(), true);
    QString codes[CommonResultDataStruct::kTightCodeCount];
    QString names[CommonResultDataStruct::kTightCodeCount];
    // The columns count from 1 and the arrays from 0: i = 0 reads TightCode_1 and TightCodeName_1.
    for (int i = 0; i < CommonResultDataStruct::kTightCodeCount; ++i) {
        codes[i] = result->data(QStringLiteral("TightCode_%1").arg(i + 1)).toString();
        names[i] = result->data(QStringLiteral("TightCodeName_%1").arg(i + 1)).toString();
    }
    QStringList identifierCodes;
    QStringList identifierNames;
    // Empty codes are dropped together with their names, so the two lists stay equal in length.
    ResultsPanelRules::identifierLists(codes, names, CommonResultDataStruct::kTightCodeCount, identifierCodes,
                                       identifierNames);
    pset->setIdentifiers(identifierCodes, identifierNames);
    pset->updateMinimumHeight();

    const int unitId = integer("TU_ID_inController");
    if (details.display == ResultsPanelRules::TreeDetails::DISPLAY_STEPS) {
        detailsForm()->widgSpindelPanel->hide();
        // stepLeaves holds one leaf per distinct step, and the table wants the steps, hence the
        // parent of each leaf. A leaf gets into that list only when its parent's type is a step.
        QList<TreeItem*> steps;
        for (int leaf : details.stepLeaves)
            steps.append(items.at(leaf)->m_parentItem);
        detailsForm()->tWdgSpindles->displaySteps(steps);
        detailsForm()->tWdgSpindles->show();
    } else if (details.display == ResultsPanelRules::TreeDetails::DISPLAY_TOOLS) {
        detailsForm()->widgSpindelPanel->hide();
        // Here the spindle leaves themselves are the rows, unlike the step display, which goes up
        // to their parents.
        QList<TreeItem*> tools;
        for (int leaf : details.spindleLeaves)
            tools.append(items.at(leaf));
        detailsForm()->tWdgSpindles->displayTools(tools);
        detailsForm()->tWdgSpindles->show();
    } else {
        detailsForm()->tWdgSpindles->hide();
        pset->showToolRows(true);
        // lastLeaf is negative when no selected index gave an item. The serial rows are then
        // emptied and displayResultItem is not called.
        TreeItem* last = details.lastLeaf >= 0 ? items.at(details.lastLeaf) : nullptr;
        pset->setToolModel(QString(), true);
        pset->setToolSerial(last ? last->data(QStringLiteral("SpindleSerial")).toString() : QString(), true);
        pset->setCableSerial(last ? last->data(QStringLiteral("cableSerial")).toString() : QString(), true);
        if (last != nullptr)
            detailsForm()->widgSpindelPanel->displayResultItem(last, uncompressMarkup(psetBlob));
        detailsForm()->widgSpindelPanel->show();
    }
    // The number stored here comes back as previousNumber at the next tree selection.
    m_iSelectedKind = details.kind;
    m_iSelectedNumber = details.number;

    m_eThumbnailForm = THUMBNAIL_TREE;
    // The map goes from spindle id to curve guid, one curve per spindle. Each curve is first
    // requested for the chosen step, and if that fails again with step -1. With a parentStepId of
    // 2, for example, several tools give step 2 first and -1 as the fallback.
    for (auto it = details.curves.constBegin(); it != details.curves.constEnd(); ++it) {
        QDateTime date;
        if (!createCurveData(it.value(), it.key(), details.curveStep, unitId, psetBlob, date, SECOND_SENSOR_NOT_USED,
                             static_cast<Enum_SensorId>(-1)))
            createCurveData(it.value(), it.key(), -1, unitId, psetBlob, date, SECOND_SENSOR_NOT_USED,
                            static_cast<Enum_SensorId>(-1));
    }
    setRangeState(true);
    setResultColours(integer("General_status") == 1);
    showPendingThumbnail();
    detailsForm()->dckWdgSpindlesResults->show();
}

// Shows one row of a result table with its curve. The row arrives by value but still points at the
// caller's structures, so these are copied into members first; the panels and thumbnails then work
// from the members and do not depend on how long the caller's data lives.
void ResultsPanel::onSelectFromProfile(ResultToolRow row, QModelIndex modelIndex, bool bMultiSelection)
{
    Q_UNUSED(modelIndex)
    Q_UNUSED(bMultiSelection)
    emit selectWarning(0);
    detailsForm()->tWdgSpindles->updateUnitHeaders();
    clearThumbnails();
    detailsForm()->tWdgSpindles->hide();
    // Without the common part there is nothing to title or colour, so the details are cleared and
    // the stored row is not replaced here.
    if (row.psCommonResultPart == nullptr) {
        clearDetails();
        return;
    }
    m_thumbnailCommon = *row.psCommonResultPart;
    // Copying the common part copies only the pointer to the controller data. The pointed-to
    // struct is copied too and the pointer turned to that copy; the Pset below is handled the same
    // way.
    if (m_thumbnailCommon.psCommonPath != nullptr) {
        m_thumbnailController = *m_thumbnailCommon.psCommonPath;
        m_thumbnailCommon.psCommonPath = &m_thumbnailController;
    }
    if (m_thumbnailCommon.pPset != nullptr) {
        m_thumbnailPset = *m_thumbnailCommon.pPset;
        m_thumbnailCommon.pPset = &m_thumbnailPset;
    }
    m_thumbnailRow = row;
    // The row copy still points at the caller's common part until this line, so it must come
    // before the row is handed to the spindle panel and the curve code.
    m_thumbnailRow.psCommonResultPart = &m_thumbnailCommon;
    // Raised once the copied row and its pointers are complete.
    m_bThumbnailRowValid = true;
    detailsForm()->widgSpindelPanel->displayResultRow(&m_thumbnailRow);
    const CommonResultDataStruct& common = m_thumbnailCommon;
    fillPsetPanel(common, row.iSpindleId);
    // Result 120, spindle 2, result type 1 and step 4 give the parts 120, 3 and 4: the spindle is
    // shown counted from 1, the step as it is.
    setDockTitle(ResultsPanelRules::rowDockTitle(common.resNum, row.iSpindleId, common.resultType, row.step));
    // Batch rows (types 3 to 6) get the batch colours whatever their general status is; other rows
    // are coloured as good only for status 1.
    if (ResultsPanelRules::isBatchRow(common.resultType))
        setBatchColours();
    else
        setResultColours(common.generalStatus == 1);
    m_eThumbnailForm = THUMBNAIL_ROW;
    createCurveThumbNails(m_thumbnailRow);
    detailsForm()->stckWdgCurve->show();
    setRangeState(true);
    showPendingThumbnail();
    detailsForm()->dckWdgSpindlesResults->show();
    detailsForm()->widgSpindelPanel->show();
}

// The variant for a result without a curve: it fills the PSet panel from the common part and hides
// the curve stack, the spindle table and the spindle panel. The dock title carries the result
// number alone, even if a spindle is given.
void ResultsPanel::onSelectFromProfile(CommonResultDataStruct row, int iSpindle, QModelIndex modelIndex,
                                       bool bMultiSelection)
{
    Q_UNUSED(modelIndex)
    Q_UNUSED(bMultiSelection)
    emit selectWarning(0);
    detailsForm()->tWdgSpindles->updateUnitHeaders();
    clearThumbnails();
    fillPsetPanel(row, iSpindle);
    setDockTitle(ResultsPanelRules::dockTitle(QString::number(row.resNum)));
    setResultColours(row.generalStatus == 1);
    clearThumbnails();
    detailsForm()->stckWdgCurve->hide();
    setRangeState(true);
    detailsForm()->dckWdgSpindlesResults->show();
    detailsForm()->tWdgSpindles->hide();
    detailsForm()->widgSpindelPanel->hide();
}

// Fills the PSet panel for both table selections. A spindle of -1 means that no single tool is
// meant, so the tool and cable texts are emptied. Rows without a value are set to an empty text
// rather than skipped, because the panel is reused and would keep the earlier text.
void ResultsPanel::fillPsetPanel(const CommonResultDataStruct& result, const int& spindle)
{
    PsetPanel* pset = detailsForm()->wdgPsetPanel;
    // The controller may be null. It then counts as type 0, not a workgroup, with empty name and
    // version; toolRowsShown treats type 0 like the other non-battery types.
    const ControllerDataStruct* controller = result.psCommonPath;
    const int controllerType = controller ? controller->type : 0;
    pset->setSystem(controllerType, controller ? controller->isWorkgroup : false,
                    controller ? controller->name : QString());
    pset->setSerialNumber(result.controllerSerial);
    pset->setSoftwareVersion(controller ? controller->softVersion : QString());
    // tuId is passed unchanged, whereas the tree selection adds 1 to the id it reads.
    pset->setTighteningUnit(result.tuId, result.unitName);
    pset->setBatchCount(result.batchCount, result.batchSize);
    pset->setAssemblyProcess(result.apId);
    pset->setAssemblyProcessName(QString());

    QStringList identifierCodes;
    QStringList identifierNames;
    ResultsPanelRules::identifierLists(result.tightCodes, result.tightCodeNames,
                                       CommonResultDataStruct::kTightCodeCount, identifierCodes, identifierNames);
    pset->setIdentifiers(identifierCodes, identifierNames);

    // A result without a Pset raises warning 2 and empties the name and version; the remaining
    // rows are still filled.
    if (result.pPset != nullptr) {
        pset->setPsetName(result.pPset->name);
        pset->setPsetVersion(result.pPset->storageVersion);
    } else {
        emit selectWarning(2);
        pset->setPsetName(QString());
        pset->setPsetVersion(QString());
    }
    // Emptied first; the text is set again below only if a single spindle is meant and the Pset
    // holds a comment for it.
    pset->setCurveComment(QString(), true);

    const ResultsPanelRules::ToolRowsShown shown = ResultsPanelRules::toolRowsShown(controllerType, spindle);
    if (spindle == -1) {
        pset->setToolComment(QString(), shown.toolComment);
        pset->setToolModel(QString(), shown.toolModel);
        pset->setToolSerial(QString(), shown.toolSerial);
        pset->setCableComment(QString(), shown.cable);
        pset->setCableSerial(QString(), shown.cable);
    } else {
        // QMap-style value() gives a default ToolDataStruct for a spindle that has no entry, so
        // the lookup adds nothing to the result and needs no separate test.
        const ToolDataStruct tool = result.mapToolData.value(spindle);
        pset->setToolComment(tool.toolUserComment, shown.toolComment);
        pset->setToolModel(tool.toolModel, shown.toolModel);
        pset->setToolSerial(tool.toolSerialNumber, shown.toolSerial);
        pset->setCableComment(tool.cableUserComment, shown.cable);
        pset->setCableSerial(tool.cableSerialNumber, shown.cable);
        if (result.pPset != nullptr && result.pPset->curveComments.contains(spindle))
            pset->setCurveComment(result.pPset->curveComments.value(spindle), true);
    }
    // The Pset row is fed from cycleId here, and from the Pset_Num column for a tree selection.
    pset->setPset(result.cycleId);
    pset->setDateTime(result.date, result.time);
    pset->setResultNumber(result.resNum, result.generalStatus == 1, ResultsPanelRules::isBatchRow(result.resultType));
    pset->updateMinimumHeight();
}
