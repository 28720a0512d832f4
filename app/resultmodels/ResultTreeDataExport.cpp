// The lines one result writes into the text exports: the profile export (a result line and one line per exported
// row, a field per profile column) and the result scan (a line of 44 fields per tool group). Every field, the
// last one included, is followed by ";" and every line ends with "\n"; the fields go through the program's CSV
// writer, so a text with a separator, a quote or a line break stays one field and a formula text stays text.
// The caller owns the stream.
#include "resultmodels/ResultTreeData.h"

#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultTextUtils.h"
#include "utils/AppLog.h"
#include "utils/CsvWriter.h"

#include "results/ResultEnumerations.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const char* const kResultTreeDataExportUnit = "ResultTreeData";

const QLatin1String kResultTreeDataLineEnd("\n");

const CsvWriter& resultTreeDataCsv()
{
    static const CsvWriter writer;
    return writer;
}

// The result scan's fixed layout writes its decimal commas unquoted, as its readers take them.
const CsvWriter& resultTreeDataScanCsv()
{
    static const CsvWriter writer(QLatin1Char(';'), CsvWriter::OtherSeparators::Kept);
    return writer;
}

// A decimal number written with a point: digits, one point, digits.
bool resultTreeDataIsPointDecimal(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9]+\\.[0-9]+\\z"));
    return pattern.match(text).hasMatch();
}

QString resultTreeDataDotToComma(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The text up to the first point (the whole text without one).
QString resultTreeDataIntegerPart(const QString& text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? text : text.left(point);
}

// A field of the result scan that the layout quotes whatever it holds, and one that it does not.
QString resultTreeDataQuoted(const QString& text)
{
    return resultTreeDataScanCsv().quotedField(text);
}

QString resultTreeDataPlain(const QString& text)
{
    return resultTreeDataScanCsv().field(text);
}

// A trend code as the result scan writes it: 0 or 1 "0", 2 "1", 3 or 4 "2", nothing for any other code.
QString resultTreeDataScanTrend(int trend)
{
    switch (trend) {
    case 0:
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("1");
    case 3:
    case 4:
        return QStringLiteral("2");
    default:
        return QString();
    }
}

// A PSet value of the result scan: nothing for -1 (none), else the number with a comma.
QString resultTreeDataScanNumber(double value)
{
    if (value == -1.0)
        return QString();
    return resultTreeDataDotToComma(QString::number(value, 'g', 6));
}

// The strategy of a step control in a scan line: its text and its code; "Not used" (13) for any other control.
struct ResultTreeDataStrategy {
    const char* text;
    const char* code;
};

ResultTreeDataStrategy resultTreeDataStrategy(int stepControl)
{
    switch (stepControl) {
    case Enum_CONTROL_TORQUE:
    case Enum_CONTROL_TORQUE_RATE:
    case Enum_CONTROL_YIELD_POINT:
    case Enum_CONTROL_SELF_TAP:
    case Enum_CONTROL_PREVAILING:
        return {"Tq con / Ang mon", "1"};
    case Enum_CONTROL_ANGLE:
        return {"Ang con / Tq mon", "3"};
    case Enum_CONTROL_TORQUE_OR_ANGLE:
        return {"Tq con / Ang con (OR)", "10"};
    case Enum_CONTROL_TORQUE_AND_ANGLE:
        return {"Tq con / Ang con (AND)", "2"};
    default:
        return {"Not used", "13"};
    }
}

QString resultTreeDataRowText(Enum_ProfileColumn column, const ResultToolRow& row)
{
    return ResultTreeData::displayData(column, row).toString();
}

QString resultTreeDataResultText(Enum_ProfileColumn column, const CommonResultDataStruct& common)
{
    return ResultTreeData::resultCellText(column, common).toString();
}

// The fields of the controller record that both profile lines write (10 to 13); false for another column.
bool resultTreeDataControllerField(int column, const CommonResultDataStruct& common, bool withMac, QString& field)
{
    const bool controllerColumn = column == PROFILE_COL_CONTROLLER_ID || column == PROFILE_COL_CONTROLLER_TYPE
                                  || column == PROFILE_COL_SOFT_VERSION
                                  || (withMac && column == PROFILE_COL_CONTROLLER_MAC);
    if (!controllerColumn)
        return false;
    const ControllerDataStruct* controller = common.psCommonPath;
    if (!controller) {
        APP_CRITICAL(kResultTreeDataExportUnit, QStringLiteral("m_commonResultData->psCommonPath is NULL"));
        field.clear();
        return true;
    }
    switch (column) {
    case PROFILE_COL_CONTROLLER_ID:
        field = QString::number(controller->uniqueIdentifier);
        break;
    case PROFILE_COL_CONTROLLER_TYPE:
        field = ResultTextUtils::controllerTypeText(static_cast<int>(controller->type));
        break;
    case PROFILE_COL_SOFT_VERSION:
        field = controller->softVersion;
        break;
    default:
        field = controller->mac;
        break;
    }
    return true;
}

// The fields both profile lines write alike: the controller's, the result's type and status and the assembly
// process number; false for another column.
bool resultTreeDataCommonField(int column, const CommonResultDataStruct& common, bool withMac, QString& field)
{
    if (resultTreeDataControllerField(column, common, withMac, field))
        return true;
    switch (column) {
    case PROFILE_COL_RESULT_TYPE:
        field = ResultTextUtils::resultTypeText(static_cast<int>(common.resultType));
        return true;
    case PROFILE_COL_RESULT_STATUS:
        field = ResultTextUtils::resultStatusText(static_cast<int>(common.generalStatus));
        return true;
    case PROFILE_COL_AP_NUMBER:
        field = QString::number(common.apId);
        return true;
    default:
        return false;
    }
}

} // namespace

void ResultTreeData::exportCsv(QTextStream& stream, const QList<Enum_ProfileColumn>& columns) const
{
    if (m_commonResultData.rowLayout == CommonResultDataStruct::ROW_LAYOUT_LINES)
        exportResult(stream, columns);
    const int rowCount = m_toolsData.size();
    for (const int position : m_displayedToolIndexes) {
        if (position < 0 || position >= m_treeStructure.size())
            continue;
        const ToolGroup& group = m_treeStructure.at(position);
        if (group.summaryRow >= 0 && group.summaryRow < rowCount && m_toolsData.at(group.summaryRow).isVisible)
            exportResultTool(stream, columns, m_toolsData.at(group.summaryRow));
        if (m_commonResultData.rowLayout == CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE)
            continue;
        const int end = qMin(group.firstRow + group.nbRows, rowCount);
        for (int i = qMax(group.firstRow, 0); i < end; ++i) {
            if (m_toolsData.at(i).isVisible)
                exportResultTool(stream, columns, m_toolsData.at(i));
        }
    }
}

void ResultTreeData::exportResult(QTextStream& stream, const QList<Enum_ProfileColumn>& columns) const
{
    const CommonResultDataStruct& common = m_commonResultData;
    QStringList fields;
    for (const Enum_ProfileColumn column : columns) {
        QString field;
        if (!resultTreeDataCommonField(column, common, true, field)) {
            switch (column) {
            case PROFILE_COL_TEXT_17:
                field = common.unitName;
                break;
            // The unit as the views and the row lines give it ("1 (Front axle)").
            default:
                field = resultTreeDataResultText(column, common);
                break;
            }
        }
        fields << field;
    }
    stream << resultTreeDataCsv().terminatedRecord(fields) << kResultTreeDataLineEnd;
}

void ResultTreeData::exportResultTool(QTextStream& stream, const QList<Enum_ProfileColumn>& columns,
                                      const ResultToolRow& row) const
{
    const CommonResultDataStruct& common = m_commonResultData;
    QStringList fields;
    for (const Enum_ProfileColumn column : columns) {
        QString field;
        if (!resultTreeDataCommonField(column, common, false, field)) {
            switch (column) {
            case PROFILE_COL_STEP_STATUS:
                field = ResultTextUtils::stepStatusText(static_cast<int>(row.stepStatus));
                break;
            case PROFILE_COL_TOOL_STATUS:
                field = ResultTextUtils::spindleStatusText(static_cast<int>(row.spindleStatus));
                break;
            default: {
                const QVariant value = displayData(column, row);
                field = value.toString();
                // A decimal text takes the decimal point of the user's locale; numbers are written as they are.
                if (value.type() == QVariant::String && resultTreeDataIsPointDecimal(field))
                    field.replace(QLatin1Char('.'), QLocale().decimalPoint());
                break;
            }
            }
        }
        fields << field;
    }
    stream << resultTreeDataCsv().terminatedRecord(fields) << kResultTreeDataLineEnd;
}

QList<int> ResultTreeData::scanLineRows() const
{
    QList<int> rows;
    const int rowCount = m_toolsData.size();
    for (const int position : m_displayedToolIndexes) {
        if (position < 0 || position >= m_treeStructure.size())
            continue;
        const ToolGroup& group = m_treeStructure.at(position);
        if (group.nbRows <= 0)
            continue;
        const int last = group.firstRow + group.nbRows - 1;
        if (last >= 0 && last < rowCount && m_toolsData.at(last).isVisible)
            rows.append(last);
    }
    return rows;
}

void ResultTreeData::exportResultScan(QTextStream& stream) const
{
    for (const int last : scanLineRows()) {
        const ResultToolRow row = m_toolsData.at(last);
        exportResultScanLine(stream, row);
    }
}

int ResultTreeData::scannedToolCount() const
{
    // The lines exportResultScan writes: a group whose last step line is hidden writes none and counts none.
    return scanLineRows().size();
}

void ResultTreeData::exportResultScanLine(QTextStream& stream, const ResultToolRow& row) const
{
    const CommonResultDataStruct& common = m_commonResultData;
    // The limits of the PSet's last step; a result without its PSet keeps the row's own step.
    ResultToolRow line = row;
    if (common.pPset)
        line.step = common.pPset->nbSteps;
    const int status = common.generalStatus;
    const int type = common.resultType;
    const QString empty;
    const QStringList fields{
        status == 1 || status == 3 || status == 4 ? QStringLiteral("1") : QStringLiteral("0"),
        resultTreeDataScanTrend(line.monitorings[1].trend),
        resultTreeDataPlain(resultTreeDataDotToComma(resultTreeDataRowText(PROFILE_COL_TORQUE_TREND, line))),
        resultTreeDataScanTrend(line.monitorings[0].trend),
        resultTreeDataPlain(resultTreeDataIntegerPart(resultTreeDataRowText(PROFILE_COL_ANGLE_TREND, line))),
        resultTreeDataScanTrend(line.monitorings[5].trend),
        // The current and the rundown angle are the row's own values, written as the torque and the angle.
        resultTreeDataPlain(resultTreeDataDotToComma(resultTreeDataRowText(PROFILE_COL_CURRENT_TREND, line))),
        empty,
        resultTreeDataScanTrend(line.monitorings[14].trend),
        resultTreeDataPlain(resultTreeDataIntegerPart(resultTreeDataRowText(PROFILE_COL_RUNDOWN_ANGLE_TREND, line))),
        empty,
        empty,
        empty,
        empty,
        empty,
        resultTreeDataQuoted(common.date.toString(QStringLiteral("yyyy-MM-dd"))),
        resultTreeDataQuoted(common.time.toString(QStringLiteral("hh:mm:ss"))),
        resultTreeDataQuoted(resultTreeDataRowText(PROFILE_COL_BATCH_COUNT, line)),
        resultTreeDataQuoted(resultTreeDataResultText(PROFILE_COL_IDENTIFIER_1, common)),
        resultTreeDataQuoted(resultTreeDataResultText(PROFILE_COL_IDENTIFIER_2, common)),
        resultTreeDataQuoted(resultTreeDataResultText(PROFILE_COL_IDENTIFIER_3, common)),
        resultTreeDataQuoted(resultTreeDataResultText(PROFILE_COL_IDENTIFIER_4, common)),
        resultTreeDataPlain(resultTreeDataRowText(PROFILE_COL_TOOL, line)),
        resultTreeDataPlain(resultTreeDataRowText(PROFILE_COL_PSET_NUMBER, line)),
        QString::fromLatin1(resultTreeDataStrategy(line.stepControl).text),
        resultTreeDataPlain(resultTreeDataResultText(PROFILE_COL_RESULT_NUMBER, common)),
        empty,
        empty,
        empty,
        type >= 0 && type <= 4 ? QString::number(type) : QString(),
        QString::number(common.apId),
        empty,
        empty,
        empty,
        resultTreeDataScanNumber(line.targetTorque),
        resultTreeDataPlain(resultTreeDataDotToComma(resultTreeDataRowText(PROFILE_COL_TORQUE_MIN, line))),
        resultTreeDataPlain(resultTreeDataDotToComma(resultTreeDataRowText(PROFILE_COL_TORQUE_MAX, line))),
        resultTreeDataScanNumber(line.targetAngle),
        resultTreeDataPlain(resultTreeDataIntegerPart(resultTreeDataRowText(PROFILE_COL_ANGLE_MIN, line))),
        resultTreeDataPlain(resultTreeDataIntegerPart(resultTreeDataRowText(PROFILE_COL_ANGLE_MAX, line))),
        resultTreeDataScanNumber(line.angleThreshold),
        QString::fromLatin1(resultTreeDataStrategy(line.stepControl).code),
        resultTreeDataQuoted(line.psetChangeDateTime.date().toString(QStringLiteral("yyyy-MM-dd"))),
        resultTreeDataQuoted(line.psetChangeDateTime.time().toString(QStringLiteral("hh:mm:ss"))),
    };
    for (const QString& field : fields)
        stream << field << resultTreeDataScanCsv().separator();
    stream << kResultTreeDataLineEnd;
}
