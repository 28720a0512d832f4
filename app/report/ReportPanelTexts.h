// The texts of the report panel's monitoring figure, translated in the context "ReportPanel": the label of a
// monitoring type, of a status and the legend text of a monitoring code.
// GUI thread (they use the installed translators).
#pragma once

#include <QString>

// The label of the monitoring type at that index (0 to 19); "DCT_MOT_ERROR" for any other index.
QString monitoringTypeText(const int& typeIndex);
// The label of a status: 0 and -1 "DCT_MOT_UNKNOWN", 1 "DCT_MOT_LOW", 2 "DCT_MOT_OK", 3 "DCT_MOT_HIGH",
// 4 "DCT_MOT_ABORT"; empty for any other status.
QString monitoringStatusText(const int& status);
// The legend text of a monitoring code: its type's label, a blank and its status's label.
QString monitoringItemText(const int& code);
