// Helpers of the PSet tests: tools of each kind with a chosen maximum speed and torque, spindle parameters, the
// log level for a scope, report entries as the tests compare them, and the markup form of an object.
#pragma once

#include "LogLevelScope.h"
#include "LogCapture.h"
#include "SerializationForms.h"
#include "conditions/CheckReport.h"
#include "conditions/ConditionsPackage.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/PsetPackage.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace psettest {

using serializationforms::markupOf;
using serializationforms::readMarkup;

inline void registerPackages()
{
    registerConditionsPackage();
    registerPsetPackage();
}

enum class Kind { Cabled, Battery, Winch, Wrench, Wifi };

// A tool of that kind with these output maxima (gear and torque coefficients 1).
inline ToolParameters toolOf(Kind kind, double maxSpeed = 1000.0, double maxTorque = 50.0)
{
    static const int32_t families[] = {1, 4, 2, 8, 7};
    ToolParameters tool;
    tool.setTorqueCoefficient(1.0);
    ToolCharacteristics& ch = tool.getItsToolCharacteristics();
    ch.setTToolFamily(families[static_cast<int>(kind)]);
    ch.setIsToolKelvo2WithWinch(kind == Kind::Winch);
    ch.setRGearRatio(1.0);
    ch.setRToolMaximumSpeed(maxSpeed);
    ch.setRToolMaximumTorque(maxTorque);
    EXPECT_DOUBLE_EQ(tool.getToolMaximumSpeed(), maxSpeed);
    EXPECT_DOUBLE_EQ(tool.getToolMaximumTorque(), maxTorque);
    return tool;
}

inline ToolParameters pulseTool(ToolParameters tool, double continuousTorque)
{
    tool.getItsToolCharacteristics().setIsPulseSupported(true);
    tool.getItsToolCharacteristics().setRToolContinuousTorque(continuousTorque);
    return tool;
}

inline ToolParameters tubeNutTool(ToolParameters tool, bool motorAndOutputSameWay)
{
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    tool.getItsToolAccessoryConfiguration().setRGearRatio(1.0);
    tool.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(motorAndOutputSameWay);
    return tool;
}

inline CycleParameterPerSpindle spindleWith(double removeLimit)
{
    CycleParameterPerSpindle spindle;
    spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(removeLimit);
    return spindle;
}

// One report entry as the tests compare it (check info 18 and step -1 are checked for every entry).
struct Entry {
    int32_t code;
    int32_t parameterId;
    double min;
    double max;
    int32_t stepType;
    bool operator==(const Entry& o) const
    {
        return std::tie(code, parameterId, min, max, stepType)
               == std::tie(o.code, o.parameterId, o.min, o.max, o.stepType);
    }
};
inline std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "{code " << e.code << ", id " << e.parameterId << ", " << e.min << ".." << e.max << ", step type "
               << e.stepType << "}";
}

inline std::vector<Entry> entriesOf(const CheckReport& report)
{
    std::vector<Entry> entries;
    for (const CheckMsg* msg : report.getItsCheckMsg()) {
        EXPECT_EQ(msg->getECheckInfo(), 18);
        EXPECT_EQ(msg->getIStepId(), -1);
        entries.push_back({msg->getICheckCode(), msg->getIParameterId(), msg->getRMinValue(), msg->getRMaxValue(),
                           msg->getIStepType()});
    }
    return entries;
}

// The entries of one parameter id.
inline std::vector<Entry> entriesOf(const CheckReport& report, int32_t parameterId)
{
    std::vector<Entry> kept;
    for (const Entry& e : entriesOf(report)) {
        if (e.parameterId == parameterId)
            kept.push_back(e);
    }
    return kept;
}

inline std::string goldenText(const std::string& name)
{
    std::ifstream in(std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace psettest
