// TargetGroups: the target torque and target angle groups that the torque-and-angle and torque-or-angle
// controls check alike, given their bounds (mandatory maximum of the torque, recommended bounds of both).
// Thread rule: a function without state.
#pragma once

#include "conditions/ConditionCheck.h"

inline void runTargetGroups(ConditionCheck& c, double targetTorque, double torqueMax, double torqueRecMax,
                            double torqueRecMin, double targetAngle, double angleMax, double angleRecMax,
                            double angleRecMin)
{
    c.run({"TargetTorque: ", 414, targetTorque, 3, 0.001, torqueMax},
          {CheckTest::above(torqueMax, 0x100, 0.001, torqueMax),
           CheckTest::above(torqueRecMax, 0x1, torqueRecMin, torqueRecMax).withInfo(21),
           CheckTest::below(0.001, 0x100, 0.001, torqueMax),
           CheckTest::below(torqueRecMin, 0x1, torqueRecMin, torqueRecMax).withInfo(21)});
    c.run({"TargetAngle: ", 404, targetAngle, 1, 0.1, angleMax},
          {CheckTest::above(angleMax, 0x200, 0.1, angleMax),
           CheckTest::above(angleRecMax, 0x2, angleRecMin, angleRecMax), CheckTest::below(0.1, 0x200, 0.1, angleMax),
           CheckTest::below(angleRecMin, 0x2, angleRecMin, angleRecMax)});
}
