// SimpleCycleFactory: builds a ready-to-use PSet from a target torque and the tools of its spindles: one tool
// group, one spindle parameter set per spindle and one rotation step whose one tightening step all spindles
// share, with torque, angle and speed values derived from the target torque; also a fixed PSet for an
// external tool.
// Thread-safe: holds no state; each call builds its own objects.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"
#include "tumgr/CycleFactory.h"

#include <cstdint>

class SimpleCycleFactory : public CycleFactory {
public:
    // What checkTargetTorque answers: the torque is refused (too high, not positive, table index beyond the
    // table) or accepted (a low torque, at most 15 % of the tool's maximum, is accepted too).
    enum TargetTorqueCode : int32_t {
        kTorqueAccepted = 0,
        kIndexOutOfTable = 1,
        kTorqueNotPositive = 2,
        kTorqueLow = 3,
        kTorqueAboveTool = 4,
    };
    // Entries of the downshift-torque table (percent of the target torque by table index).
    static constexpr uint32_t kTableSize = 10;

    SimpleCycleFactory() = default;
    ~SimpleCycleFactory() override = default;

    // The PSet of one spindle and its tool.
    Cycle* createCycle(double targetTorque, const ToolParameters& tool, uint32_t tableIndex, int32_t spindleNumber,
                       const OMString& description) override;
    // The n-th tool belongs to the n-th spindle. Null (nothing built) when the lists differ in length, the index
    // is beyond the table or a tool refuses the torque (first refusal in list order).
    Cycle* createCycleForTools(double targetTorque, const OMList<ToolParameters*>& tools, uint32_t tableIndex,
                               const OMList<int32_t>& spindleNumbers, const OMString& description);

    // The first rule that holds, with M the tool's maximum torque: above M, not positive, at most 0.15 M,
    // index beyond the table, else accepted.
    static int32_t checkTargetTorque(double targetTorque, const ToolParameters& tool, uint32_t tableIndex);
    // The downshift torque in percent of the target torque for a table index (0 beyond the table).
    static double downshiftPercent(uint32_t tableIndex);
    // A PSet named "External Tool": one external tool step for the spindle, the tools in one group, and fixed
    // torque limits (9 to 11 around a target of 10, angle threshold 5).
    static Cycle* createExternalToolCycle(const OMList<uint32_t>& toolNumbers, int32_t spindleNumber);
};
