/*
 * Splits the flat row list of one result into runs of one spindle and answers cell, row and count
 * requests through them. The constructor builds the groups and then the displayed list; after a
 * change of row visibility that list is stale until updateDisplayedTools runs again. A lookup
 * takes two hops: the tool index picks an entry of m_displayedToolIndexes, which is a position in
 * m_treeStructure, and the group found there holds positions in m_toolsData. Because these lists
 * hold positions and not addresses, copies take them over unchanged. A tool index out of range is
 * logged and gives an empty answer.
 */
#include "resultmodels/ResultTreeData.h"

#include "utils/AppLog.h"

namespace {

const char* const kResultTreeDataUnit = "ResultTreeData";

// Step rows carry no spindle status (-3). A spindle's status runs from -2 to 2: a summary or loosening line of
// status -2 is still the line of its spindle.
constexpr qint8 kResultTreeDataStepRowStatus = -3;
// Selection kinds that name one spindle of the controllers tree.
constexpr int kResultTreeDataSpindleKind = 5;
constexpr int kResultTreeDataSpindleCurveKind = 6;

// Only results of type 1 let the view row pick a step in level-2 lookups; the other types answer
// with their first visible step row.
bool resultTreeDataIsTightening(const CommonResultDataStruct& common)
{
    return common.resultType == 1;
}

} // namespace

ResultTreeData::ResultTreeData() = default;

ResultTreeData::ResultTreeData(const ControllerDataStruct* path, const CommonResultDataStruct& common,
                               const QList<ResultToolRow>& rows)
    : m_commonResultData(common), m_toolsData(rows)
{
    // Set after the copy, so that path replaces the record that came with common, and before
    // updateDisplayedTools, which reads the selection from it.
    m_commonResultData.psCommonPath = path;
    // The groups must exist before the displayed list is worked out: updateDisplayedTools walks
    // m_treeStructure and would display nothing if it were empty.
    buildToolGroups();
    updateDisplayedTools();
}

ResultTreeData::ResultTreeData(const ResultTreeData& other)
    : m_commonResultData(other.m_commonResultData),
      m_toolsData(other.m_toolsData),
      m_treeStructure(other.m_treeStructure),
      m_displayedToolIndexes(other.m_displayedToolIndexes)
{
    // The copied rows still hold the address of the source's common part. Without this step they
    // would read the source's data, and a dangling pointer once the source is destroyed.
    pointRowsHere();
}

ResultTreeData& ResultTreeData::operator=(const ResultTreeData& other)
{
    if (this != &other) {
        m_commonResultData = other.m_commonResultData;
        m_toolsData = other.m_toolsData;
        m_treeStructure = other.m_treeStructure;
        m_displayedToolIndexes = other.m_displayedToolIndexes;
        // Must come after m_toolsData is assigned, as that assignment brings in rows that point at
        // the source.
        pointRowsHere();
    }
    return *this;
}

ResultTreeData::~ResultTreeData() = default;

// The loop takes non-const references, so QList's non-const begin() does the detaching before the
// first pointer is written.
void ResultTreeData::pointRowsHere()
{
    // The list is shared with the source until it is written: detach it so that the source's rows keep
    // pointing at the source.
    for (ResultToolRow& row : m_toolsData)
        row.psCommonResultPart = &m_commonResultData;
}

// A group is a run of neighbouring rows, not all the rows of a spindle: ids 0, 1, 0 give three
// groups. Example: spindle 0 with statuses 1, -3, -3, then spindle 1 with -3, -3, gives
// {summaryRow 0, firstRow 1, nbRows 2} and {summaryRow -1, firstRow 3, nbRows 2}.
void ResultTreeData::buildToolGroups()
{
    m_treeStructure.clear();
    // Rows before the first spindle id other than -1 belong to no group: they are never displayed.
    int openSpindle = -1;
    bool open = false;
    ToolGroup group;
    const int count = m_toolsData.size();
    for (int i = 0; i < count; ++i) {
        ResultToolRow& row = m_toolsData[i];
        // Done before the test below, so that rows outside any group get their pointer as well.
        row.psCommonResultPart = &m_commonResultData;
        // Skips the rest of the current run. Since openSpindle starts at -1, leading rows of id -1
        // are skipped too; after another spindle, a run of -1 opens a group like any other.
        if (row.iSpindleId == openSpindle)
            continue;
        if (open) {
            // The run ended just before row i. For a summary row alone, firstRow already equals i
            // and the count is 0.
            group.nbRows = i - group.firstRow;
            m_treeStructure.append(group);
        }
        open = true;
        openSpindle = row.iSpindleId;
        // Only the first row of a run can become its summary. A later row of the same run counts
        // among the step rows whatever its status.
        if (row.spindleStatus == kResultTreeDataStepRowStatus) {
            group.summaryRow = -1;
            group.firstRow = i;
        } else {
            group.summaryRow = i;
            group.firstRow = i + 1;
        }
        group.nbRows = 0;
    }
    // The last run has no following row to close it. An empty list, or one with only leading -1
    // rows, leaves no group.
    if (open) {
        group.nbRows = count - group.firstRow;
        m_treeStructure.append(group);
    }
}

// Lists a group when its summary row, if any, is visible and at least one of its rows counts.
// Visibility is only ever cleared here, so rows hidden for one selection stay hidden until the
// caller shows them again. Example: with spindle 1 selected and groups for spindles 0 and 1, the
// rows of spindle 0 are hidden and the displayed list is {1}.
void ResultTreeData::updateDisplayedTools()
{
    m_displayedToolIndexes.clear();
    const ControllerDataStruct* controller = m_commonResultData.psCommonPath;
    // Without a controller record no spindle is selected; the loop reads controller only when this
    // flag is true, so a null record is not dereferenced.
    const bool spindleSelected = controller
                                 && (controller->selectionKind == kResultTreeDataSpindleKind
                                     || controller->selectionKind == kResultTreeDataSpindleCurveKind);
    const int type = m_commonResultData.resultType;
    // For these types a summary row counts by itself, so a group without step rows can be
    // displayed; for other types it takes a visible step row.
    const bool everyRowCounts = type == 2 || type == 3 || type == 4;
    const int rowCount = m_toolsData.size();
    for (int g = 0; g < m_treeStructure.size(); ++g) {
        const ToolGroup& group = m_treeStructure.at(g);
        // toolRows() lets callers change the list without regrouping, so a group may name rows
        // past its end.
        if (group.summaryRow >= rowCount)
            continue;
        // A hidden summary row takes its whole group off the display, even if step rows are
        // visible.
        if (group.summaryRow >= 0 && !m_toolsData.at(group.summaryRow).isVisible)
            continue;
        const int first = group.summaryRow >= 0 ? group.summaryRow : group.firstRow;
        // A summary row alone at position 4 has firstRow 5 and nbRows 0, so last is 5 + 0 - 1 = 4
        // and the loop visits just that row.
        const int last = qMin(group.firstRow + group.nbRows, rowCount) - 1;
        int counted = 0;
        for (int i = qMax(first, 0); i <= last; ++i) {
            ResultToolRow& row = m_toolsData[i];
            // Must precede the count, so that a group of another spindle ends with no counted row.
            if (spindleSelected && row.iSpindleId != controller->selectedSpindle)
                row.isVisible = false;
            if (row.isVisible && (row.spindleStatus == kResultTreeDataStepRowStatus || everyRowCounts))
                ++counted;
        }
        if (counted > 0)
            m_displayedToolIndexes.append(g);
    }
}

// n counts from 0 over visible rows. With firstRow 1, nbRows 3 and row 2 hidden, n = 0 gives 1, n
// = 1 gives 3 and n = 2 gives -1. The summary row is not among them.
int ResultTreeData::nthVisibleRow(const ToolGroup& group, int n) const
{
    // Only the group's own step rows: a line past the group's visible rows has no row.
    const int end = qMin(group.firstRow + group.nbRows, m_toolsData.size());
    int seen = 0;
    for (int i = qMax(group.firstRow, 0); i < end; ++i) {
        if (!m_toolsData.at(i).isVisible)
            continue;
        if (seen == n)
            return i;
        ++seen;
    }
    return -1;
}

// The pointer leads into m_treeStructure, so it must not be kept across a rebuild of the groups or
// an assignment to this object.
const ResultTreeData::ToolGroup* ResultTreeData::displayedGroup(int displayedIndex, const char* displayedText,
                                                                const char* groupText) const
{
    if (displayedIndex < 0 || displayedIndex >= m_displayedToolIndexes.size()) {
        APP_CRITICAL(kResultTreeDataUnit, QLatin1String(displayedText));
        return nullptr;
    }
    const int position = m_displayedToolIndexes.at(displayedIndex);
    if (position < 0 || position >= m_treeStructure.size()) {
        APP_CRITICAL(kResultTreeDataUnit, QLatin1String(groupText));
        return nullptr;
    }
    return &m_treeStructure.at(position);
}

QVariant ResultTreeData::data(const IndexIdentifier& id, const int& row, const Enum_ProfileColumn& column,
                              const int& role, const bool& stepSelect, const bool& trendColours) const
{
    Q_UNUSED(stepSelect)
    if (id.iLevel == 1) {
        const ToolGroup* group = displayedGroup(id.cToolIndex, "m_toolsData[id.cToolIndex] < id.cToolIndex",
                                                "m_treeStructure.size() < m_displayedToolIndexes[id.cToolIndex]");
        if (!group)
            return QVariant();
        if (group->summaryRow < 0) {
            if (group->firstRow < 0 || group->firstRow >= m_toolsData.size()) {
                APP_CRITICAL(kResultTreeDataUnit,
                             QStringLiteral("m_treeStructure[m_displayedToolIndexes[id.cToolIndex]] "
                                            "< m_toolsData.size()"));
                return QVariant();
            }
            // The first step row lends only its spindle id; the cells come from the common part.
            return data(column, role, m_toolsData.at(group->firstRow).iSpindleId, m_commonResultData,
                        id.bCurveSelected);
        }
        if (group->summaryRow >= m_toolsData.size()) {
            APP_CRITICAL(kResultTreeDataUnit, QStringLiteral("m_toolsData.size() < iRowDisplayed"));
            return QVariant();
        }
        const ResultToolRow& summary = m_toolsData.at(group->summaryRow);
        if (summary.isVisible)
            return rowData(id, summary, column, role, trendColours);
        // Reached when the summary row was hidden after the displayed list was last worked out,
        // since updateDisplayedTools leaves such groups out.
        return data(column, role, summary.iSpindleId, m_commonResultData, id.bCurveSelected);
    }
    if (id.iLevel != 2)
        return QVariant();
    const ToolGroup* group = displayedGroup(id.cToolIndex,
                                            resultTreeDataIsTightening(m_commonResultData)
                                                ? "m_displayedToolIndexes.size() < id.cToolIndex"
                                                : "m_toolsData[id.cToolIndex] < id.cToolIndex",
                                            "m_treeStructure.size() < m_displayedToolIndexes[id.cToolIndex]");
    if (!group)
        return QVariant();
    // With type 1 and row layout 0, row 2 asks for the third visible step; with type 3, or with
    // layout 1, the same row gives the first visible one.
    const int step = resultTreeDataIsTightening(m_commonResultData) && m_commonResultData.rowLayout != 1 ? row : 0;
    const int position = nthVisibleRow(*group, step);
    if (position < 0)
        return QVariant();
    return rowData(id, m_toolsData.at(position), column, role, trendColours);
}

QVariant ResultTreeData::resultLineData(const int& row, const Enum_ProfileColumn& column, const int& role,
                                        const bool& stepSelect, const bool& trendColours) const
{
    Q_UNUSED(row)
    Q_UNUSED(stepSelect)
    Q_UNUSED(trendColours)
    return commonData(column, role, m_commonResultData);
}

QVariant ResultTreeData::resultColumnData(const Enum_ProfileColumn& column, const int& role, const bool& stepSelect,
                                          const bool& trendColours) const
{
    Q_UNUSED(stepSelect)
    Q_UNUSED(trendColours)
    return commonData(column, role, m_commonResultData);
}

// The entries for displayed group i land at offsets 2 * i (level 1) and 2 * i + 1 (level 2) from
// the first one appended. One record is reused because only the level differs.
void ResultTreeData::appendIndexIdentifiers(const int& resultIndex, const int& resultRowIndex,
                                            QList<IndexIdentifier>& out) const
{
    for (int i = 0; i < m_displayedToolIndexes.size(); ++i) {
        IndexIdentifier identifier;
        identifier.iResultIndex = resultIndex;
        identifier.iResultRowIndex = resultRowIndex;
        identifier.cToolIndex = static_cast<quint8>(i);
        identifier.iLevel = 1;
        identifier.bCurveSelected = false;
        out.append(identifier);
        identifier.iLevel = 2;
        out.append(identifier);
    }
}

int ResultTreeData::getRowLayout() const
{
    return m_commonResultData.rowLayout;
}

bool ResultTreeData::hasParentRow(const IndexIdentifier& id) const
{
    switch (m_commonResultData.rowLayout) {
    case CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE:
        return false;
    case CommonResultDataStruct::ROW_LAYOUT_SPINDLE_SUMMARIES:
        // In this layout the level-1 lines are top lines, and only the step lines have a parent.
        return id.iLevel != 1;
    default:
        return true;
    }
}

int ResultTreeData::displayedToolCount() const
{
    return m_displayedToolIndexes.size();
}

// Applies the same bounds and visibility test as nthVisibleRow, so each n from 0 to the count less
// 1 finds a row there. The two must change together.
int ResultTreeData::visibleRowCount(int displayedIndex) const
{
    const ToolGroup* group = displayedGroup(displayedIndex, "m_displayedToolIndexes.size() < displayedIndex",
                                            "m_treeStructure.size() < m_displayedToolIndexes[displayedIndex]");
    if (!group)
        return 0;
    const int end = qMin(group->firstRow + group->nbRows, m_toolsData.size());
    int visible = 0;
    for (int i = qMax(group->firstRow, 0); i < end; ++i) {
        if (m_toolsData.at(i).isVisible)
            ++visible;
    }
    return visible;
}

// Outside ROW_LAYOUT_LINES the view row does not choose a tool group, so row 3 becomes group 0.
int ResultTreeData::toolGroupRow(const int& row) const
{
    return m_commonResultData.rowLayout != CommonResultDataStruct::ROW_LAYOUT_LINES ? 0 : row;
}

int ResultTreeData::stepRow(const int& row) const
{
    return m_commonResultData.rowLayout == CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE ? 0 : row;
}

// Level 1 returns the summary row, or else the first step row, without looking at isVisible,
// unlike data(); level 2 picks the step as data() does.
ResultToolRow ResultTreeData::getRow(const IndexIdentifier& id, int row) const
{
    ResultToolRow result;
    if (id.iLevel == 1) {
        const ToolGroup* group = displayedGroup(id.cToolIndex, "m_displayedToolIndexes.size() < id.cToolIndex",
                                                "m_treeStructure.size() < m_displayedToolIndexes[id.cToolIndex]");
        if (!group)
            return result;
        const int position = group->summaryRow >= 0 ? group->summaryRow : group->firstRow;
        if (position < 0 || position >= m_toolsData.size()) {
            APP_CRITICAL(kResultTreeDataUnit, QStringLiteral("m_toolsData.size() < iRowDisplayed"));
            return result;
        }
        result = m_toolsData.at(position);
        return result;
    }
    if (id.iLevel != 2)
        return result;
    const ToolGroup* group = displayedGroup(id.cToolIndex,
                                            resultTreeDataIsTightening(m_commonResultData)
                                                ? "m_displayedToolIndexes.size() < id.cToolIndex"
                                                : "m_toolsData.size() < id.cToolIndex",
                                            "m_treeStructure.size() < m_displayedToolIndexes[id.cToolIndex]");
    if (!group)
        return result;
    const int step = resultTreeDataIsTightening(m_commonResultData) && m_commonResultData.rowLayout != 1 ? row : 0;
    const int position = nthVisibleRow(*group, step);
    if (position >= 0)
        result = m_toolsData.at(position);
    return result;
}

bool ResultTreeData::toolResultRowExist(const int& iRow) const
{
    const int displayed = m_commonResultData.rowLayout != CommonResultDataStruct::ROW_LAYOUT_LINES ? 0 : iRow;
    const ToolGroup* group = displayedGroup(displayed, "m_treeStructure.size() < iRow",
                                            "m_treeStructure.size() < iRow");
    return group && group->summaryRow != -1;
}

// With summaryRow 4, firstRow 5 and nbRows 0, row 4 is read; row 5 would belong to the next group
// or lie past the end.
int ResultTreeData::toolOfToolResult(const int& iRow) const
{
    const ToolGroup* group = displayedGroup(iRow, "m_displayedToolIndexes.size() < iRow",
                                            "m_treeStructure.size() < m_displayedToolIndexes[iRow]");
    if (!group)
        return -1;
    // A group of a summary row alone (a loosening, a batch) has no step row: its summary row names the spindle.
    const int position = group->nbRows > 0 || group->summaryRow < 0 ? group->firstRow : group->summaryRow;
    if (position < 0 || position >= m_toolsData.size()) {
        APP_CRITICAL(kResultTreeDataUnit, QStringLiteral("m_toolsData.size() < iRowDisplayed"));
        return -1;
    }
    return m_toolsData.at(position).iSpindleId;
}
