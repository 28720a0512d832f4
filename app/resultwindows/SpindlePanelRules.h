// SpindlePanelRules: the layout rules of the spindle panel as plain functions, so that each choice can be read
// and tested apart from the widgets: the rows of the torque table by strategy and offset, when a limit or a
// measured value shows "---", the colours and style sheets of a value status, the status pictures, and the
// sixteen quantities of the monitoring table with their item keys, unit types and number formats.
// Thread-safe: static functions and constant tables.
#pragma once

#include "utils/Units.h"

#include <QColor>
#include <QList>
#include <QString>

class SpindlePanelRules {
public:
    static constexpr int kMonitoringRows = 16;
    // The monitoring rows that the torque and angle tables show instead.
    static constexpr int kControlTorqueRow = 0;
    static constexpr int kControlAngleRow = 6;
    // The rows of the torque and angle tables above the offset and prevailing rows.
    static constexpr int kHeaderRow = 0;
    static constexpr int kLowerLimitRow = 1;
    static constexpr int kValueRow = 2;
    static constexpr int kUpperLimitRow = 3;
    static constexpr int kSeparatorRow = 4;
    static constexpr int kAngleRows = 4;

    // The rows of the torque table for one display; a row of -1 is not in the layout.
    struct TorqueLayout {
        int rows = 4;
        int offsetRow = -1;
        int prevailingMinRow = -1;
        int prevailingMeanRow = -1;
        int prevailingMaxRow = -1;
        // The legend rows shown from 4 up (rows 4 to 8 are hidden first).
        QList<int> legendRows;
    };
    static TorqueLayout torqueLayout(bool prevailingStrategy, bool digitalWrench, double torqueOffset);

    // How a number of the monitoring table is written: A adaptive with 3 decimals, B as an angle, C as a time.
    enum NumberFormat : char { FormatAdaptive = 'A', FormatAngle = 'B', FormatTime = 'C' };
    struct MonitoringRow {
        const char* label;
        const char* valueKey;
        const char* statusKey;
        eUnitType unitType;
        NumberFormat format;
    };
    // Rows 0 to 15; row 0 for any other index.
    static const MonitoringRow& monitoringRow(int row);
    // The number of a monitoring value, already converted, in the row's format (no unit).
    static QString monitoringNumber(double convertedValue, NumberFormat format);

    // Tool families whose rows show no limits, no control-transducer values and no monitoring table.
    static bool isFamilyWithoutMeasures(int toolFamily);
    // Families 4 and 11 also hide the angle table.
    static bool familyHidesAngleTable(int toolFamily);
    static bool isBatchKind(int resultType);
    // A status code as the results store it: a signed byte.
    static int signedStatus(int status);
    // Statuses 1 to 4 (low, OK, high, abort).
    static bool hasStatus(int status);

    // Limits show numbers unless both are 0 (and, for the angle, unless the strategy is a prevailing one).
    static bool torqueLimitsShown(double lower, double upper);
    static bool angleLimitsShown(double lower, double upper, int strategy);
    // The measured torque and angle show "---" for a row of a family without measures and for batch kinds.
    static bool measuredValuesShown(bool fromRow, int toolFamily, int resultType);

    // Value cell colours of a status; the text colour is invalid where the table's own colour stays.
    static QColor valueBackground(int status);
    static QColor valueTextColour(int status);
    // The style sheet of a monitoring line edit.
    static QString statusStyleSheet(int status);

    // The picture of the status label for a row display and for a tree item display; empty for none.
    static QString rowStatusPicture(int resultType, int toolStatus, int stepStatus);
    static QString itemStatusPicture(int itemType, int toolStatus, int stepStatus);
    // The report picture of a family without measures by the result's general status; current is the picture
    // shown, which a batch kind keeps for a NOK status.
    static QString reportPicture(int generalStatus, int resultType, const QString& current);

    // Which monitoring rows show: rows with a value, never rows 0 and 6; the table shows when any row does.
    static QList<bool> shownMonitoringRows(const QList<bool>& hasValue);
    static bool monitoringTableShown(const QList<bool>& hasValue);

    // The text key of a strategy code; null for codes without text.
    static const char* strategyKey(int strategy);
    // Strategies 0 to 4 carry the stop condition in the title.
    static bool titleHasStopCondition(int strategy);
};
