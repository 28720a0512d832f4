#include "pset/ExternalToolStep.h"

#include "conditions/ConditionParameter.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/ControlYieldPoint.h"

namespace {
constexpr int32_t kUnsetSource = 0;
constexpr int32_t kUnsetSignal = -1;

int32_t sampleSource(uint32_t seed)
{
    return 215 + static_cast<int32_t>(seed % 10);
}
int32_t sampleSignal(uint32_t seed)
{
    return 1 + static_cast<int32_t>(seed % 2);
}
} // namespace

void ExternalToolStep::declareTable(SerializableClassTable<ExternalToolStep>& table)
{
    typedef ExternalToolStep S;
    table.name("ExternalToolStep")
        .compositionByValue("itsTighteningStrategy", &S::itsTighteningStrategy)
        // Read through the setters, so that a stored value passes their test.
        .accessor<int32_t>(
            100, "tTighteningOKInputSource", [](const S& s) { return s.tTighteningOKInputSource; },
            [](S& s, const int32_t& v) { s.setTTighteningOKInputSource(v); }, kUnsetSource, -1, nullptr, &sampleSource)
        .accessor<int32_t>(
            101, "tTighteningOKSignalType", [](const S& s) { return s.tTighteningOKSignalType; },
            [](S& s, const int32_t& v) { s.setTTighteningOKSignalType(v); }, kUnsetSignal, -1, nullptr, &sampleSignal)
        .accessor<int32_t>(
            102, "tTighteningNOKInputSource", [](const S& s) { return s.tTighteningNOKInputSource; },
            [](S& s, const int32_t& v) { s.setTTighteningNOKInputSource(v); }, kUnsetSource, -1, nullptr, &sampleSource)
        .accessor<int32_t>(
            103, "tTighteningNOKSignalType", [](const S& s) { return s.tTighteningNOKSignalType; },
            [](S& s, const int32_t& v) { s.setTTighteningNOKSignalType(v); }, kUnsetSignal, -1, nullptr, &sampleSignal);
}

ExternalToolStep::ExternalToolStep(const int32_t& stopConditionKind) : ExternalToolStep()
{
    StopCondition* sc = nullptr;
    switch (stopConditionKind) {
    case 1:
        sc = new ControlAngle();
        break;
    case 2:
        sc = new ControlTorqueORAngle();
        break;
    case 3:
        sc = new ControlTorqueANDAngle();
        break;
    case 5:
        sc = new ControlYieldPoint();
        break;
    default:
        sc = new ControlTorque();
        break;
    }
    itsTighteningStrategy.setItsStopCondition(sc);
}

int32_t ExternalToolStep::validSource(int32_t value, const char* text, const char* method) const
{
    if (value == kUnsetSource || (value >= 215 && value <= 224))
        return value;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "ExternalToolStep.cpp", __LINE__, true, method, OMString::format("%s%i", text, value));
    return kUnsetSource;
}

int32_t ExternalToolStep::validSignal(int32_t value, const char* text, const char* method) const
{
    if (value == kUnsetSignal || value == 1 || value == 2)
        return value;
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "ExternalToolStep.cpp", __LINE__, true, method, OMString::format("%s%i", text, value));
    return kUnsetSignal;
}

void ExternalToolStep::setTTighteningOKInputSource(const int32_t& value)
{
    tTighteningOKInputSource = validSource(value, "Bad TighteningOKInputSource: ", "setTTighteningOKInputSource");
}

void ExternalToolStep::setTTighteningOKSignalType(const int32_t& value)
{
    tTighteningOKSignalType = validSignal(value, "Bad TighteningOKSignalType: ", "setTTighteningOKSignalType");
}

void ExternalToolStep::setTTighteningNOKInputSource(const int32_t& value)
{
    tTighteningNOKInputSource = validSource(value, "Bad TighteningNOKInputSource: ", "setTTighteningNOKInputSource");
}

void ExternalToolStep::setTTighteningNOKSignalType(const int32_t& value)
{
    tTighteningNOKSignalType = validSignal(value, "Bad TighteningNOKSignalType: ", "setTTighteningNOKSignalType");
}

bool ExternalToolStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    tTighteningOKInputSource = 215;
    tTighteningOKSignalType = 1;
    tTighteningNOKInputSource = 216;
    tTighteningNOKSignalType = 1;
    itsTighteningStrategy.setDefault(tool, keepPulseValues);
    return result;
}

void ExternalToolStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                                 int32_t& codes, CheckReport& report, bool reportOk)
{
    itsTighteningStrategy.check(tool, spindle, codes, report, reportOk);
}

void ExternalToolStep::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    if (m != nullptr)
        itsTighteningStrategy.addItsAdditionalMonitoringCondition(m);
}

bool ExternalToolStep::findInParts(const int32_t& id, double& value) const
{
    switch (id) {
    case 150:
        value = tTighteningOKInputSource;
        return true;
    case 151:
        value = tTighteningOKSignalType;
        return true;
    case 152:
        value = tTighteningNOKInputSource;
        return true;
    case 153:
        value = tTighteningNOKSignalType;
        return true;
    default:
        return itsTighteningStrategy.find(id, value);
    }
}

bool ExternalToolStep::findAndSetInParts(const int32_t& id, const double& value)
{
    if (id < 150 || id > 153)
        return itsTighteningStrategy.findAndSet(id, value);
    int32_t whole = 0;
    ConditionParameter::integer(whole).write(value);
    switch (id) {
    case 150:
        setTTighteningOKInputSource(whole);
        break;
    case 151:
        setTTighteningOKSignalType(whole);
        break;
    case 152:
        setTTighteningNOKInputSource(whole);
        break;
    default:
        setTTighteningNOKSignalType(whole);
        break;
    }
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(ExternalToolStep)
