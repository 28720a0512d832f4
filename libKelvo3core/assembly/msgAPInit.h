// msgAPInit: the event that hands an assembly-process runner the process to run: the process in its binary
// form, its position among the processes of the tightening unit, and two flags (the first is the init flag of a
// process whose root operation is a tightening; the second is carried along for the sender).
// Allocated from the framework's block pool, freed by the framework after delivery.
// Not thread-safe: built by the sender, read by the runner's thread.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMEvent.h"

#include <cstdint>

class msgAPInit : public OMEvent {
public:
    static const ID Id = 403;

    msgAPInit(const RhpBinary& process, int32_t position, bool firstFlag, bool secondFlag)
        : OMEvent(Id), itsProcess(process), iPosition(position), bFirstFlag(firstFlag), bSecondFlag(secondFlag)
    {
    }
    bool isTypeOf(ID id) const override { return id == Id; }

    const RhpBinary& getItsProcess() const { return itsProcess; }
    int32_t getIPosition() const { return iPosition; }
    bool getBFirstFlag() const { return bFirstFlag; }
    bool getBSecondFlag() const { return bSecondFlag; }

private:
    RhpBinary itsProcess;
    int32_t iPosition;
    bool bFirstFlag;
    bool bSecondFlag;
};
