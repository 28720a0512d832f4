// ConditionCheck: runs the checks of one monitoring or stop condition as groups of rules. A group is one
// value with its tests in order; the first test that holds gives the one report entry of the value, its
// code is ORed into the result flags and its text is logged; when none holds, an entry with code 0 is added
// only when passing values are reported. Values and bounds are rounded to the group's decimals and compared
// with the tolerance of the checks, here and nowhere else.
// Not thread-safe: lives for one check on the checking thread.
#pragma once

#include "conditions/CheckReport.h"
#include "conditions/CheckTest.h"

#include <cstdint>
#include <vector>

class ToolParameters;

class ConditionCheck {
public:
    static constexpr double kTolerance = 1e-7;
    static constexpr int32_t kTorqueDigits = 3;
    static constexpr int32_t kAngleDigits = 1;
    static constexpr int32_t kCheckInfo = 18;

    // Check codes of the findings.
    static constexpr int32_t kTorqueWarning = 0x1;
    static constexpr int32_t kAngleWarning = 0x2;
    static constexpr int32_t kSpeedWarning = 0x4;
    static constexpr int32_t kTimeWarning = 0x8;
    static constexpr int32_t kCurrentWarning = 0x10;
    static constexpr int32_t kExclusiveSettings = 0x20;
    static constexpr int32_t kTorqueError = 0x100;
    static constexpr int32_t kAngleError = 0x200;
    static constexpr int32_t kCurrentError = 0x400;
    static constexpr int32_t kSpeedError = 0x800;
    static constexpr int32_t kTimeError = 0x1000;
    static constexpr int32_t kToolCannotRun = 0x2000;
    static constexpr int32_t kNotForWinchTool = 0x100000;
    static constexpr int32_t kPulseError = 0x200000;
    // The parameter id of a refusal for the winch tool model.
    static constexpr int32_t kWinchRefusalId = 447;

    // One checked value: its label in the log text ("MaxTorque: "), parameter id, value, decimals, the bounds
    // of its passing entry and the check information of that entry. A raw group compares the value as it
    // stands: no rounding and no tolerance (digits not used).
    struct Group {
        const char* label;
        int32_t parameterId;
        double value;
        int32_t digits;
        double passMin;
        double passMax;
        int32_t passInfo = kCheckInfo;
        bool raw = false;
    };

    ConditionCheck(const Loggable& logger, const char* fileLabel, const char* methodLabel, int32_t stepType,
                   int32_t& result, CheckReport& report, bool reportOk);

    // x rounded to 3 or 1 decimals, halves away from zero.
    static double r3(double x);
    static double r1(double x);
    // Greater or less than the bound with the tolerance of the checks (true when either is a NaN).
    static bool greater(double value, double bound);
    static bool less(double value, double bound);
    // Not less / not greater than the bound with the tolerance of the checks (false when either is a NaN).
    static bool atLeast(double value, double bound);
    static bool atMost(double value, double bound);
    // 65535 for a tool of family 6 or one limited to 16-bit values, otherwise 99999.
    static double valueLimit(const ToolParameters& tool);
    // True for the winch tool model, which several checks refuse.
    static bool isWinchTool(const ToolParameters& tool);

    // Runs the group's tests in order; returns the code of the finding (0 when the value passed).
    int32_t run(const Group& group, const std::vector<CheckTest>& tests);
    // The refusal of the winch tool model: one entry with its code and parameter id, bounds 0, logged at ERROR.
    void refuseWinchTool(const char* text);
    // One entry added as it stands: its code ORed into the result flags.
    void add(int32_t code, int32_t parameterId, int32_t info, double minimum, double maximum);
    // Logs text at level when the process-wide level lets it through.
    void log(int32_t level, const OMString& text) const;

    // The step type of the entries of findings when it differs from that of the passing entries.
    void setFindingStepType(int32_t stepType) { m_findingStepType = stepType; }
    // Findings are logged (the default) or not.
    void setLogging(bool on) { m_logging = on; }
    // The spindle of the entries (0 by default).
    void setSpindle(uint32_t spindle) { m_spindle = spindle; }

    int32_t getStepType() const { return m_stepType; }
    bool isReportOk() const { return m_reportOk; }

private:
    static bool relationHolds(int32_t relation, double value, double bound);
    // The same relations on the plain numbers, for the groups that compare without rounding or tolerance.
    static bool rawRelationHolds(int32_t relation, double value, double bound);

    const Loggable& m_logger;
    const char* m_fileLabel;
    const char* m_methodLabel;
    int32_t m_stepType;
    int32_t m_findingStepType;
    bool m_logging = true;
    uint32_t m_spindle = 0;
    int32_t& m_result;
    CheckReport& m_report;
    bool m_reportOk;
};
