// sCustomViewProfile: one custom view profile of the result views (step selection, one show flag per result
// attribute, modification date) with the view's own sort expression, order and curve-selection flag, which
// are not stored.
// Not thread-safe: a plain value, copied freely.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

struct sCustomViewProfile {
    static constexpr int kMeasureCount = 20;
    static constexpr int kTightCodeCount = 10;

    int32_t iStepSelection = 1;
    bool bShowFactory = false;
    bool bShowAssemblyLine = false;
    bool bShowStation = false;
    bool bShowControllerName = false;
    bool bShowControllerMAC = false;
    bool bShowControllerSerial = false;
    bool bShowControllerIP = false;
    bool bShowTighteningUnit = true;
    bool bShowPsetID = true;
    bool bShowAPID = false;
    bool bShowPsetName = true;
    bool bShowResultID = true;
    bool bShowResultDate = true;
    bool bShowResultTime = true;
    bool bShowResultDateTime = false;
    bool bShowResultStatus = true;
    bool bShowStepStatus = true;
    bool bShowSpindle = true;
    bool bShowToolSerial = true;
    bool bShowStopSrc = true;
    bool bShowStep = true;
    bool bShowTorqueOffset = false;
    // Measured values in this order: torque, angle, additional torque, additional angle, controlling
    // transducer, current, angle2 vs 1, angle2 part 1, angle2 part 2, torque2 vs 1, max torque windows 1
    // and 2, overall angle, overall time, rundown angle, time, torque rate, angle offset, A0 torque rate, pulse.
    bool bShowValues[kMeasureCount] = {true, true};
    bool bShowTrend = true;
    bool bShowTightCodes[kTightCodeCount] = {};
    bool bShowTolerance = false;
    QDateTime dtLastModifDate;
    QString sSortColumn = QStringLiteral("res_resNum");
    bool bSortAscending = false;
    bool bShowCurveSelection = true;
};
