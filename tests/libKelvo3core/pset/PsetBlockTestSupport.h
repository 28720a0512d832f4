// Helpers of the parameter-block tests: tools of each kind, report entries as the tests compare them, the log
// level for a scope and the markup form of an object.
#pragma once

#include "LogLevelScope.h"
#include "LogCapture.h"
#include "SerializationForms.h"
#include "conditions/CheckReport.h"
#include "conditions/ConditionsPackage.h"
#include "pset/PsetPackage.h"
#include "toolconfig/ToolConfigPackage.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace psetblocktest {

using serializationforms::markupOf;
using serializationforms::readMarkup;

inline void registerPackages()
{
    registerConditionsPackage();
    registerToolConfigPackage();
    registerPsetPackage();
}

// A tool of that family whose maximum output torque is maxTorque (family 1: a cabled tool).
inline ToolParameters toolWith(double maxTorque, int32_t family = 1)
{
    ToolParameters tool;
    tool.setTorqueCoefficient(1.0);
    tool.getItsToolCharacteristics().setTToolFamily(family);
    tool.getItsToolCharacteristics().setRToolMaximumTorque(maxTorque);
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfAGyroscope(true);
    EXPECT_DOUBLE_EQ(tool.getToolMaximumTorque(), maxTorque);
    return tool;
}

inline ToolParameters batteryTool(double maxTorque)
{
    return toolWith(maxTorque, 4);
}
inline ToolParameters digitalWrench(double maxTorque)
{
    return toolWith(maxTorque, 8);
}
inline ToolParameters winchTool(double maxTorque)
{
    ToolParameters tool = toolWith(maxTorque, 2);
    tool.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
    return tool;
}
inline ToolParameters pulseTool(double maxTorque, double continuousTorque)
{
    ToolParameters tool = toolWith(maxTorque);
    tool.getItsToolCharacteristics().setIsPulseSupported(true);
    tool.getItsToolCharacteristics().setRToolContinuousTorque(continuousTorque);
    EXPECT_DOUBLE_EQ(tool.getToolContinuousTorque(true), continuousTorque);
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
    return out << "{code 0x" << std::hex << e.code << std::dec << ", id " << e.parameterId << ", " << e.min << ".."
               << e.max << ", info " << e.info << "}";
}

// The entries of the report; every one must carry spindle 0, step type -1 and step id -1.
inline std::vector<Entry> entriesOf(const CheckReport& report)
{
    std::vector<Entry> entries;
    for (const CheckMsg* msg : report.getItsCheckMsg()) {
        EXPECT_EQ(msg->getIStepType(), -1);
        EXPECT_EQ(msg->getIStepId(), -1);
        entries.push_back({msg->getICheckCode(), msg->getIParameterId(), msg->getRMinValue(), msg->getRMaxValue(),
                           msg->getECheckInfo()});
    }
    return entries;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace psetblocktest
