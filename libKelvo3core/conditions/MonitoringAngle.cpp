#include "conditions/MonitoringAngle.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void MonitoringAngle::declareTable(SerializableClassTable<MonitoringAngle>& table)
{
    table.name("MonitoringAngle")
        .numbersWithin(0.0)
        .attribute(4, "rMaxAngle", &MonitoringAngle::rMaxAngle, 0.0)
        .attribute(5, "rMinAngle", &MonitoringAngle::rMinAngle, 0.0)
        .attribute(1, "bAngleReset", &MonitoringAngle::bAngleReset, true)
        .attribute(2, "bLatchThreshold", &MonitoringAngle::bLatchThreshold, true)
        .attribute(3, "rAngleThreshold", &MonitoringAngle::rAngleThreshold, 0.0)
        .attribute(6, "tEnumAngleMonitoring", &MonitoringAngle::tEnumAngleMonitoring, 1);
}

ConditionParameter MonitoringAngle::parameterById(int32_t id) const
{
    auto& self = const_cast<MonitoringAngle&>(*this);
    switch (id) {
    case 513:
        return ConditionParameter::real(self.rMaxAngle);
    case 514:
        return ConditionParameter::real(self.rMinAngle);
    case 510:
        return ConditionParameter::boolean(self.bAngleReset);
    case 511:
        return ConditionParameter::boolean(self.bLatchThreshold);
    case 512:
        return ConditionParameter::real(self.rAngleThreshold);
    case 515:
        return ConditionParameter::integer(self.tEnumAngleMonitoring, 2);
    default:
        return ConditionParameter::none();
    }
}

void MonitoringAngle::setDefault(const ToolParameters& tool, bool)
{
    rMaxAngle = 200.0;
    rMinAngle = 100.0;
    bAngleReset = true;
    bLatchThreshold = getStrategyType() != 0;
    const bool wrench = tool.isDigitalWrench();
    tEnumAngleMonitoring = wrench ? -1 : 1;
    if (wrench) {
        rAngleThreshold = 0.1 * tool.getToolMaximumTorque();
        const int32_t control = getStopConditionType();
        if (control == 0 || control == 1) {
            rMaxAngle = 180.0;
            rMinAngle = 45.0;
        }
    } else {
        rAngleThreshold = 0.05 * tool.getToolMaximumTorque();
    }
}

void MonitoringAngle::unserializeAttributes(UnserializerForAttributes& u)
{
    SerializableTable<MonitoringAngle, MonitoringCondition>::unserializeAttributes(u);
    clearAngleWindowUnderPrevailingStrategy();
}

void MonitoringAngle::clearAngleWindowUnderPrevailingStrategy()
{
    if (getItsStopCondition() != nullptr && getItsStopCondition()->isPrevailingStrategy()) {
        rMaxAngle = 0.0;
        rMinAngle = 0.0;
    }
}

void MonitoringAngle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                            CheckReport& report, bool reportOk)
{
    StopCondition* owner = getItsStopCondition();
    if (owner == nullptr) {
        result |= ConditionCheck::kToolCannotRun;
        if (Loggable::isLevelEnabled(Loggable::ERROR)) {
            log(Loggable::ERROR, "MonitoringAngle", __LINE__, true, "check", "itsStopCondition is NULL!");
            log(Loggable::ERROR, "MonitoringAngle", __LINE__, true, "check", "Bad tool parameter");
        }
        return;
    }
    setRCtxMaxTorque(owner->getItsMonitoringTorque()->getRMaxTorque());
    setRCtxMinTorque(owner->getItsMonitoringTorque()->getRMinTorque());

    ConditionCheck c(*this, "MonitoringAngle", "check", getStepType(), result, report, reportOk);
    const double limit = ConditionCheck::valueLimit(tool);
    const double tm = tool.getToolMaximumTorque();
    const double rf = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    const double cs = spindle.getItsMeasurementControl().getRCycleStartTorque();
    const int32_t kind = getStopConditionType();
    const bool loosening = getStrategyType() == 1;
    const bool wrench = tool.isDigitalWrench();
    const bool external = getStepType() == 8;
    const double target = getRCtxTargetTorque();
    const double abort = getRCtxAbortTorque();
    const double ctxMax = getRCtxMaxTorque();
    const double ctxMin = getRCtxMinTorque();

    // Threshold: group A (0, 13), B (1, 4, 14), C (2, 3), D (5, 9, 10).
    char group = 0;
    if (kind == 0 || kind == 13)
        group = 'A';
    else if (kind == 1 || kind == 4 || kind == 14)
        group = 'B';
    else if (kind == 2 || kind == 3)
        group = 'C';
    else if (kind == 5 || kind == 9 || kind == 10)
        group = 'D';
    if (group != 0) {
        double mandMin = 0.0;
        double mandMax = group == 'A' || group == 'D' ? std::min(tm, rf) : tm;
        double recMin = 0.0;
        double recMax = 0.0;
        switch (group) {
        case 'A':
        case 'C':
            recMin = loosening ? 0.0 : 0.3 * target;
            recMax = loosening ? abort : 0.6 * target;
            break;
        case 'B':
            recMin = loosening ? 0.0 : (ctxMax + ctxMin) / 40.0;
            recMax = loosening ? abort : (ctxMax + ctxMin) * 15.0 / 100.0;
            break;
        default:
            recMin = ctxMax * 5.0 / 100.0;
            recMax = ctxMax * 60.0 / 100.0;
            break;
        }
        if (external)
            mandMax = rAngleThreshold;
        if (wrench && (group == 'A' || group == 'B')) {
            mandMin = recMin = cs;
            mandMax = recMax = ctxMin;
        }
        std::vector<CheckTest> tests;
        const CheckTest overMandatory = CheckTest::above(mandMax, 0x100, group <= 'B' ? mandMin : 0.0, mandMax);
        const CheckTest overRecommended = CheckTest::above(recMax, 0x1, recMin, recMax);
        const CheckTest underRecommended = CheckTest::below(recMin, 0x1, recMin, recMax);
        const char* recSuffix = group == 'B' || group == 'D' ? ", (rRecomMINValue)" : "";
        if (group <= 'B') {
            tests = {
                overMandatory,
                CheckTest::below(mandMin, 0x100, mandMin, mandMax).withSuffix(group == 'B' ? ", (rMandaMINValue)" : ""),
                overRecommended};
            if (!loosening)
                tests.push_back(CheckTest(underRecommended).withSuffix(recSuffix));
        } else {
            tests = {overMandatory, overRecommended};
            const CheckTest belowZero
                = CheckTest::below(0.0, 0x100, 0.0, mandMax).withSuffix(group == 'D' ? ", (rMandaMINValue)" : "");
            if (group == 'C') {
                if (!loosening)
                    tests.push_back(underRecommended);
                tests.push_back(belowZero);
            } else {
                tests.push_back(belowZero);
                if (!loosening)
                    tests.push_back(CheckTest(underRecommended).withSuffix(recSuffix));
            }
        }
        c.run({"AngleThreshold: ", 512, rAngleThreshold, 3, group <= 'B' ? mandMin : 0.0, mandMax}, tests);
    }

    // Angles: kind 0; kinds 1, 2, 3, 9; kinds 5, 10.
    const bool torqueKind = kind == 0;
    const bool angleKind = kind == 1 || kind == 2 || kind == 3 || kind == 9;
    const bool yieldKind = kind == 5 || kind == 10;
    if (!torqueKind && !angleKind && !yieldKind)
        return;
    const double abortAngle = getRCtxAbortAngle();
    const double targetAngle = getRCtxTargetAngle();
    {
        double mandMax = limit;
        double recMax = std::min(rMaxAngle, abortAngle);
        const char* relation = " should be < ";
        if (torqueKind) {
            if (wrench)
                mandMax = recMax = rMaxAngle;
            else if (loosening)
                recMax = rMaxAngle;
        } else if (angleKind) {
            relation = " should be <= ";
            if (wrench) {
                mandMax = recMax = targetAngle;
            } else {
                recMax = std::min(rMaxAngle, targetAngle);
                if (kind == 3)
                    recMax = std::min(recMax, abortAngle);
            }
        }
        c.run({"MinAngle: ", 514, rMinAngle, 1, 0.0, mandMax},
              {CheckTest::above(mandMax, 0x200, 0.0, mandMax), CheckTest::above(recMax, 0x2, 0.0, recMax, relation),
               CheckTest::below(0.0, 0x200, 0.0, mandMax)});
    }
    std::vector<CheckTest> tests;
    double mandMax = limit;
    double mandMin = 0.0;
    if (torqueKind) {
        mandMax = wrench ? 9999.0 : limit;
        mandMin = wrench ? rMinAngle : 0.0;
        const double warnMin = rMinAngle;
        const double warnMax = wrench ? 9999.0 : (loosening ? limit : abortAngle);
        tests.push_back(CheckTest::above(mandMax, 0x200, mandMin, mandMax));
        if (!loosening) {
            tests.push_back(CheckTest::above(warnMax, 0x2, warnMin, warnMax));
        } else {
            tests.push_back(CheckTest::below(mandMin, 0x200, mandMin, mandMax));
            tests.push_back(CheckTest::below(warnMin, 0x2, warnMin, warnMax));
        }
    } else if (angleKind) {
        mandMax = wrench ? 9999.0 : limit;
        mandMin = wrench ? targetAngle : 0.0;
        const double warnMin = wrench ? targetAngle : std::max(rMinAngle, targetAngle);
        const double warnMax = wrench ? 9999.0 : (kind == 3 || kind == 9 ? abortAngle : limit);
        tests.push_back(CheckTest::above(mandMax, 0x200, mandMin, mandMax));
        if (kind == 3)
            tests.push_back(CheckTest::above(warnMax, 0x2, warnMin, warnMax));
        tests.push_back(CheckTest::below(mandMin, 0x200, mandMin, mandMax));
        tests.push_back(CheckTest::below(warnMin, 0x2, warnMin, warnMax));
    } else {
        const double warnMin = rMinAngle;
        const double warnMax = abortAngle;
        tests.push_back(CheckTest::above(limit, 0x200, 0.0, limit));
        if (!loosening) {
            tests.push_back(CheckTest::above(warnMax, 0x2, warnMin, warnMax));
        } else {
            tests.push_back(CheckTest::below(0.0, 0x200, 0.0, limit));
            tests.push_back(CheckTest::below(warnMin, 0x2, warnMin, warnMax));
        }
    }
    c.run({"MaxAngle: ", 513, rMaxAngle, 1, mandMin, mandMax}, tests);
}

SERIALIZABLE_TABLE_INSTANCE(MonitoringAngle)
