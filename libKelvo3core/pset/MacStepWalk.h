// MacStepWalk: the program order of a PSet's macro steps, followed from the first step: which rotation step
// runs last, and whether a jump makes the program loop. The steps are given by position (0 to count - 1)
// through a look-up, so that the walk does not depend on how the PSet keeps them.
// Thread-safe: pure functions of what the look-up gives.
#pragma once

#include <cstdint>
#include <functional>

class MacStep;

class MacStepWalk {
public:
    // The step at a position, or null.
    typedef std::function<const MacStep*(uint32_t position)> StepAt;

    struct LastExecuted {
        // The position of the rotation step that runs last, -1 when it cannot be told.
        int32_t position;
        // A jump backwards, or to itself, makes the program loop (position is then -1).
        bool loopsOnJump;
    };

    // Follows the program from position 0: a rotation step goes on to the next step (it is the answer when it
    // is the last step or the next one is an end step); a forward jump goes to its target (targets count from
    // 1), any other jump loops; an action on NOK goes on to the next step (at the end of the program, or
    // before an end step, the answer is the position remembered when the walk last passed a rotation step or
    // jumped); a synchronisation step is passed over; an end step reached by the walk itself ends it with the
    // last rotation step passed (-1 when none was). A missing step gives -1. Every step moves the walk
    // forward, so it always ends.
    static LastExecuted lastExecutedRotation(uint32_t count, const StepAt& stepAt);
};
