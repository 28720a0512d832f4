#include "conditions/ConditionCheck.h"

#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"
#include "utilities/NumberFunctions.h"

ConditionCheck::ConditionCheck(const Loggable& logger, const char* fileLabel, const char* methodLabel, int32_t stepType,
                               int32_t& result, CheckReport& report, bool reportOk)
    : m_logger(logger),
      m_fileLabel(fileLabel),
      m_methodLabel(methodLabel),
      m_stepType(stepType),
      m_findingStepType(stepType),
      m_result(result),
      m_report(report),
      m_reportOk(reportOk)
{
}

double ConditionCheck::r3(double x)
{
    return Kelvo3Converter::roundToDecimals(x, kTorqueDigits);
}

double ConditionCheck::r1(double x)
{
    return Kelvo3Converter::roundToDecimals(x, kAngleDigits);
}

bool ConditionCheck::greater(double value, double bound)
{
    return isGreaterWithTolerance(value, bound, kTolerance);
}

bool ConditionCheck::less(double value, double bound)
{
    return isLessWithTolerance(value, bound, kTolerance);
}

bool ConditionCheck::atLeast(double value, double bound)
{
    return isGreaterOrEqual(value, bound, kTolerance);
}

bool ConditionCheck::atMost(double value, double bound)
{
    return isLowerOrEqual(value, bound, kTolerance);
}

double ConditionCheck::valueLimit(const ToolParameters& tool)
{
    const ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();
    if (characteristics.getTToolFamily() == 6 || characteristics.getIsLimitedTo16BitValues())
        return 65535.0;
    return 99999.0;
}

bool ConditionCheck::isWinchTool(const ToolParameters& tool)
{
    return tool.isKelvo2ToolWithWinch();
}

bool ConditionCheck::relationHolds(int32_t relation, double value, double bound)
{
    switch (relation) {
    case CheckTest::Above:
        return greater(value, bound);
    case CheckTest::Below:
        return less(value, bound);
    case CheckTest::AtLeast:
        return atLeast(value, bound);
    default:
        return atMost(value, bound);
    }
}

bool ConditionCheck::rawRelationHolds(int32_t relation, double value, double bound)
{
    switch (relation) {
    case CheckTest::Above:
        return !(value <= bound);
    case CheckTest::Below:
        return !(value >= bound);
    case CheckTest::AtLeast:
        return !(value < bound);
    default:
        return !(value > bound);
    }
}

int32_t ConditionCheck::run(const Group& group, const std::vector<CheckTest>& tests)
{
    auto round = [&group](double x) { return group.raw ? x : Kelvo3Converter::roundToDecimals(x, group.digits); };
    const double value = round(group.value);
    for (const CheckTest& test : tests) {
        const double bound = round(test.bound);
        // Raw groups compare the plain numbers, without rounding or tolerance; a NaN value holds every test.
        const bool holds = group.raw ? rawRelationHolds(test.relation, value, bound)
                                     : relationHolds(test.relation, value, bound);
        if (!holds)
            continue;
        add(test.code, group.parameterId, test.info, round(test.entryMin), round(test.entryMax));
        const int32_t level = test.level != 0 ? test.level : (test.code >= 32 ? Loggable::ERROR : Loggable::WARNING);
        if (m_logging && Loggable::isLevelEnabled(level)) {
            const OMString text = OMString::format("%s%.10g%s%.10g%s", test.label != nullptr ? test.label : group.label,
                                                   value, test.words, bound, test.suffix);
            m_logger.log(level, m_fileLabel, __LINE__, true, test.method != nullptr ? test.method : m_methodLabel,
                         text);
        }
        return test.code;
    }
    if (m_reportOk)
        add(0, group.parameterId, group.passInfo, round(group.passMin), round(group.passMax));
    return 0;
}

void ConditionCheck::refuseWinchTool(const char* text)
{
    add(kNotForWinchTool, kWinchRefusalId, kCheckInfo, 0.0, 0.0);
    log(Loggable::ERROR, text);
}

void ConditionCheck::add(int32_t code, int32_t parameterId, int32_t info, double minimum, double maximum)
{
    m_report.addCheckMsg(m_spindle, code == 0 ? m_stepType : m_findingStepType, code, parameterId, info, minimum,
                         maximum, -1);
    m_result |= code;
}

void ConditionCheck::log(int32_t level, const OMString& text) const
{
    if (m_logging && Loggable::isLevelEnabled(level))
        m_logger.log(level, m_fileLabel, __LINE__, true, m_methodLabel, text);
}
