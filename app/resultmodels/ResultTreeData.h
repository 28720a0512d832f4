// ResultTreeData: one result as the paged result model shows it, a small tree of lines: the result line (from
// the result's common part), one tool-group line per displayed spindle group (from the group's summary row when
// it has one) and the step lines under it. It keeps the common part, the result's rows in the order the row
// thread built them, their grouping by spindle and the groups currently displayed; every row points at this
// object's own common part, also in copies. Its static cell functions say what a line shows per profile column
// and role (ResultTreeDataCells.cpp), and it writes the result's lines of the text exports
// (ResultTreeDataExport.cpp).
// Not thread-safe: a value used by one thread at a time (copies are independent).
#pragma once

#include "filters/FilterConfiguration.h"
#include "resultitems/CommonResultDataStruct.h"
#include "resultitems/ControllerDataStruct.h"
#include "resultmodels/ResultToolRow.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class QTextStream;

class ResultTreeData {
public:
    // The record behind one model index of the paged model (the model owns the list of them and keeps their
    // addresses as internal pointers).
    struct IndexIdentifier {
        // Position of the result in the model's result list.
        int iResultIndex = 0;
        // Position of the result among the model's displayed results.
        int iResultRowIndex = 0;
        // Which displayed tool group (position in the displayed list).
        quint8 cToolIndex = 0;
        // 1 the tool-group line itself, 2 the step lines under it (told apart by their row).
        qint8 iLevel = 0;
        // Check state of the curve-selection column of the line.
        bool bCurveSelected = false;
    };

    // One run of rows of the same spindle: its summary row (-1 when none), then nbRows step rows from firstRow.
    struct ToolGroup {
        int summaryRow = -1;
        int firstRow = 0;
        int nbRows = 0;
    };

    // The monitoring index of a column that is no limit column.
    static constexpr int kNoMonitoringIndex = 20;

    ResultTreeData();
    // Copies the common part (its controller record becomes path) and the rows, groups the rows by spindle and
    // works out the displayed groups.
    ResultTreeData(const ControllerDataStruct* path, const CommonResultDataStruct& common,
                   const QList<ResultToolRow>& rows);
    // Copies re-point their rows to their own common part.
    ResultTreeData(const ResultTreeData& other);
    ResultTreeData& operator=(const ResultTreeData& other);
    ~ResultTreeData();

    // The cell of a tool-group line (level 1) or a step line (level 2, the step chosen by row). stepSelect is
    // accepted and not used; trendColours turns on the trend colours and tool tips of the monitoring columns.
    QVariant data(const IndexIdentifier& id, const int& row, const Enum_ProfileColumn& column, const int& role,
                  const bool& stepSelect, const bool& trendColours) const;
    // The cell of the result line (row and flags are not used).
    QVariant resultLineData(const int& row, const Enum_ProfileColumn& column, const int& role, const bool& stepSelect,
                            const bool& trendColours) const;
    QVariant resultColumnData(const Enum_ProfileColumn& column, const int& role, const bool& stepSelect,
                              const bool& trendColours) const;
    // Appends two identifiers per displayed tool group: its level-1 one, then its level-2 one.
    void appendIndexIdentifiers(const int& resultIndex, const int& resultRowIndex, QList<IndexIdentifier>& out) const;
    // 0 lines under the result line, 1 a single line, 2 the result line stands for its first tool group.
    int getRowLayout() const;
    bool hasParentRow(const IndexIdentifier& id) const;
    int displayedToolCount() const;
    // The visible step rows of displayed tool group displayedIndex; 0 out of range.
    int visibleRowCount(int displayedIndex) const;
    int toolGroupRow(const int& row) const;
    int stepRow(const int& row) const;
    // A copy of the row behind a line; a default row when there is none.
    ResultToolRow getRow(const IndexIdentifier& id, int row) const;
    // Whether the displayed tool group of a view row (the first one unless the layout is 0) has a summary row.
    bool toolResultRowExist(const int& iRow) const;
    // The spindle of displayed tool group iRow; -1 when there is none.
    int toolOfToolResult(const int& iRow) const;
    // Works out the displayed tool groups from the rows' visibility (and hides the rows of spindles that the
    // selection does not name).
    void updateDisplayedTools();

    // The common part, the rows (the model's row filters set their visibility, then call
    // updateDisplayedTools), the groups and the displayed group positions.
    const CommonResultDataStruct& commonResultData() const { return m_commonResultData; }
    QList<ResultToolRow>& toolRows() { return m_toolsData; }
    const QList<ResultToolRow>& toolRows() const { return m_toolsData; }
    const QList<ToolGroup>& toolGroups() const { return m_treeStructure; }
    const QList<int>& displayedToolIndexes() const { return m_displayedToolIndexes; }
    // Re-points the records the common part does not own, for an object handed over from the thread that built
    // it to the model that keeps the records.
    void setControllerRecord(const ControllerDataStruct* path) { m_commonResultData.psCommonPath = path; }
    void setPsetRecord(const PsetDataStruct* pset) { m_commonResultData.pPset = pset; }

    // Cells (ResultTreeDataCells.cpp).
    // The cell of a row line for any role; id gives the check state of the curve-selection column.
    static QVariant rowData(const IndexIdentifier& id, const ResultToolRow& row, const Enum_ProfileColumn& column,
                            const int& role, const bool& trendColours);
    static QVariant displayData(const Enum_ProfileColumn& column, const ResultToolRow& row);
    static QVariant decorationData(const Enum_ProfileColumn& column, const ResultToolRow& row);
    static QVariant userData(const Enum_ProfileColumn& column, const ResultToolRow& row);
    // The cells of a tool-group line that shows no summary row (spindle iSpindle); curveSelected is the check
    // state of its curve-selection column, the only column with a check box.
    static QVariant data(const Enum_ProfileColumn& column, const int& role, const int& iSpindle,
                         const CommonResultDataStruct& common, const bool& curveSelected);
    // The cells of the result line (display and decoration).
    static QVariant commonData(const Enum_ProfileColumn& column, const int& role, const CommonResultDataStruct& common);
    // The display value of the result line, without icons (the exports).
    static QVariant resultCellText(const Enum_ProfileColumn& column, const CommonResultDataStruct& common);
    // The text of a monitoring value or limit of a column, in the user's units.
    static QString formatMonitoringValue(const Enum_ProfileColumn& column, const double& value,
                                         const ResultToolRow& row);
    // The monitoring index of a limit column (55 to 82); kNoMonitoringIndex for any other column.
    static int monitoringIndexOfLimitColumn(int column);

    // Text exports (ResultTreeDataExport.cpp): every field is followed by ";", every line by "\n".
    // The lines of the result in the profile export, for the view's columns in order.
    void exportCsv(QTextStream& stream, const QList<Enum_ProfileColumn>& columns) const;
    void exportResult(QTextStream& stream, const QList<Enum_ProfileColumn>& columns) const;
    void exportResultTool(QTextStream& stream, const QList<Enum_ProfileColumn>& columns,
                          const ResultToolRow& row) const;
    // The result-scan lines: one per displayed tool group whose last step row is visible.
    void exportResultScan(QTextStream& stream) const;
    void exportResultScanLine(QTextStream& stream, const ResultToolRow& row) const;
    // The number of result-scan lines exportResultScan writes.
    int scannedToolCount() const;

private:
    // Points every row at this object's common part.
    void pointRowsHere();
    // Groups the rows by spindle.
    void buildToolGroups();
    // The position in m_toolsData of the (n+1)-th visible step row of a group; -1 when there are not enough.
    int nthVisibleRow(const ToolGroup& group, int n) const;
    // The last step rows of the displayed tool groups that write a result-scan line, in display order.
    QList<int> scanLineRows() const;
    // The group of a displayed position; null (logged with the given texts) when out of range.
    const ToolGroup* displayedGroup(int displayedIndex, const char* displayedText, const char* groupText) const;

    CommonResultDataStruct m_commonResultData;
    QList<ResultToolRow> m_toolsData;
    QList<ToolGroup> m_treeStructure;
    QList<int> m_displayedToolIndexes;
};

Q_DECLARE_METATYPE(ResultTreeData)
Q_DECLARE_METATYPE(ResultTreeData::IndexIdentifier)
