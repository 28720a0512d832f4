// Helpers of the condition tests: a tool with a chosen maximum torque, spindle parameters, a strategy-owned
// stop condition, and reading and writing the stored forms.
#pragma once

#include "LogLevelScope.h"
#include "LogCapture.h"
#include "SerializationForms.h"
#include "conditions/CheckReport.h"
#include "conditions/ConditionsPackage.h"
#include "conditions/ControlTorque.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/PsetPackage.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace conditionstest {

using serializationforms::markupOf;
using serializationforms::readMarkup;

inline void registerPackages()
{
    registerConditionsPackage();
    registerPsetPackage();
}

// Spindle parameters with a remove-fastener torque limit and a cycle start torque.
inline CycleParameterPerSpindle spindleWith(double removeLimit, double cycleStart = 0.0)
{
    CycleParameterPerSpindle spindle;
    spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(removeLimit);
    spindle.getItsMeasurementControl().setRCycleStartTorque(cycleStart);
    return spindle;
}

// Whether text holds the log line "<LEVEL> | <file>|L<line>|<method>|<message>" (ERROR or WARNING).
inline bool hasLogLine(const std::string& text, int32_t level, const std::string& file, const std::string& method,
                       const std::string& message)
{
    const std::string start = std::string(level == Loggable::ERROR ? "ERROR" : "WARNING") + " | " + file + "|L";
    const std::string end = "|" + method + "|" + message;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t stop = text.find('\n', from);
        if (stop == std::string::npos)
            stop = text.size();
        const std::string line = text.substr(from, stop - from);
        if (line.rfind(start, 0) == 0 && line.size() >= start.size() + end.size()
            && line.compare(line.size() - end.size(), end.size(), end) == 0)
            return true;
        from = stop + 1;
    }
    return false;
}

// A tool of that family whose maximum output torque is maxTorque.
inline ToolParameters toolWith(double maxTorque, int32_t family = 1)
{
    ToolParameters tool;
    tool.setTorqueCoefficient(1.0);
    tool.getItsToolCharacteristics().setTToolFamily(family);
    tool.getItsToolCharacteristics().setRToolMaximumTorque(maxTorque);
    EXPECT_DOUBLE_EQ(tool.getToolMaximumTorque(), maxTorque);
    return tool;
}

// One report entry as the tests compare it.
struct Entry {
    int32_t code;
    int32_t parameterId;
    double min;
    double max;
    int32_t info = 18;
    bool operator==(const Entry& o) const
    {
        return std::tie(code, parameterId, min, max, info) == std::tie(o.code, o.parameterId, o.min, o.max, o.info);
    }
};
inline std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "{code " << e.code << ", id " << e.parameterId << ", " << e.min << ".." << e.max << ", info "
               << e.info << "}";
}

inline std::vector<Entry> entriesOf(const CheckReport& report)
{
    std::vector<Entry> entries;
    for (const CheckMsg* msg : report.getItsCheckMsg())
        entries.push_back({msg->getICheckCode(), msg->getIParameterId(), msg->getRMinValue(), msg->getRMaxValue(),
                           msg->getECheckInfo()});
    return entries;
}

// A stop condition of any kind code, for the monitoring checks that select their rules by the owner's kind.
class KindStopCondition : public SerializableTable<KindStopCondition, StopCondition> {
public:
    KindStopCondition() { resetToDefault(); }
    explicit KindStopCondition(int32_t kind) : KindStopCondition() { m_kind = kind; }
    static void declareTable(SerializableClassTable<KindStopCondition>& table) { table.name("KindStopCondition"); }
    int32_t getType() const override { return m_kind; }
    StopCondition* clone() const override { return new KindStopCondition(m_kind); }
    void setDefault(const ToolParameters&, bool) override {}

private:
    int32_t m_kind = 0;
};

} // namespace conditionstest
