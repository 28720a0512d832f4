/*
 * Turns a monitoring code into a translated text for the panel. The code is split by
 * ReportPanelRules, each half picks a key from its own table, and the key is translated at the
 * moment of the call, so nothing is kept between calls. Indexes outside a table are caught before
 * the lookup: a type falls back to an error text, a status to an empty one.
 */
#include "report/ReportPanelTexts.h"

#include "report/ReportPanelRules.h"

#include <QCoreApplication>
#include <QLatin1Char>

namespace {

const char* const kReportPanelContext = "ReportPanel";

// The position is the type index, so the order is part of the meaning: an entry put in the middle
// would relabel every type after it. QT_TRANSLATE_NOOP only marks the key for extraction; the
// lookup happens in reportPanelText().
const char* const kMonitoringTypeKeys[ReportPanelRules::kMonitoringTypeCount] = {
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_CONTROLLING_TRANSDUCER"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_CURRENT"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_ANGLE_2VS1"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_ANGLE_2PART1"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_ANGLE_2PART2"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_2ND_TORQUE_VS_1ST"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_TORQUE_MAXWIN1"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_TORQUE_MAXWIN2"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_OVERALL_ANGLE"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_OVERALL_TIME"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_RUNDOWN_ANGLE"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_TIME"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_TORQUE_RATE"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_ZERO_T_ANGLE"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_A0_TORQUE_RATE"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_PULSE"),
};
const char* const kMonitoringErrorKey = QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_ERROR");

const char* const kStatusKeys[ReportPanelRules::kStatusesPerType] = {
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_UNKNOWN"), QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_LOW"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_OK"),      QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_HIGH"),
    QT_TRANSLATE_NOOP("ReportPanel", "DCT_MOT_ABORT"),
};
// The model's default status: read as unknown.
constexpr int kDefaultStatus = -1;

QString reportPanelText(const char* key)
{
    return QCoreApplication::translate(kReportPanelContext, key);
}

} // namespace

QString monitoringTypeText(const int& typeIndex)
{
    if (typeIndex < 0 || typeIndex >= ReportPanelRules::kMonitoringTypeCount)
        return reportPanelText(kMonitoringErrorKey);
    return reportPanelText(kMonitoringTypeKeys[typeIndex]);
}

QString monitoringStatusText(const int& status)
{
    // Has to come before the range check, which would turn -1 into an empty text.
    if (status == kDefaultStatus)
        return reportPanelText(kStatusKeys[0]);
    if (status < 0 || status >= ReportPanelRules::kStatusesPerType)
        return QString();
    return reportPanelText(kStatusKeys[status]);
}

QString monitoringItemText(const int& code)
{
    // Code 27 splits into type 5 and status 2, the texts of DCT_MOT_CURRENT and DCT_MOT_OK. Code
    // 100 gives type 20, outside the table, so the error text stands before the unknown status.
    const ReportPanelRules::MonitoringCode split = ReportPanelRules::splitMonitoringCode(code);
    return monitoringTypeText(split.typeIndex) + QLatin1Char(' ') + monitoringStatusText(split.status);
}
