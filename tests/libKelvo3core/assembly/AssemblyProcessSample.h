// Sample assembly processes of the tests, the seed corpus of the reader's fuzz target and the benchmark: a
// process holding every kind of operation, start condition and post condition that exists, and processes of a
// chosen number of operations.
#pragma once

#include "assembly/AOCplxParallel.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOIdentifier.h"
#include "assembly/AOResetOutput.h"
#include "assembly/AOSenseInput.h"
#include "assembly/AOSetOutput.h"
#include "assembly/AOTightening.h"
#include "assembly/AOUserMessage.h"
#include "assembly/AssemblyProcess.h"
#include "assembly/PostConditionCplxSequential.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"
#include "assembly/StartByIdent.h"
#include "assembly/StartByInputEvent.h"
#include "assembly/StartByNumber.h"
#include "assembly/StartConditionCplxANDForced.h"
#include "assembly/StartConditionCplxANDFree.h"
#include "assembly/StartConditionCplxOR.h"

#include <memory>

namespace assemblysample {

// Fixed values, so that written samples come out the same on each run. Seed 1 gives the parts
// 0x11111111, 0x01020305, 0xA0B0C0CF and 1. The last part is the seed itself, so different seeds
// can't give equal identifiers.
inline UniqueIdentifier guid(uint32_t seed)
{
    UniqueIdentifier id;
    id.setPart1(0x11111111u * seed);
    id.setPart2(0x01020304u + seed);
    id.setPart3(0xA0B0C0D0u - seed);
    id.setPart4(seed);
    return id;
}

// The name follows from the number: number 4 gives "name4". Callers store a code at the index one
// below its number, so tightCode(4, "SEAT") goes to index 3.
inline TightCode tightCode(uint32_t number, const char* code)
{
    TightCode tc(number);
    tc.setSCode(code);
    tc.setSName(OMString::format("name%u", number));
    tc.setSComment("c");
    return tc;
}

// Returns an operation nobody owns yet; the caller has to hand it to a group with addChild().
inline AOTightening* tightening(int32_t pset, int32_t unit)
{
    auto* t = new AOTightening();
    t->setIPsetId(pset);
    t->setIControllerId(1);
    t->setITightUnitId(unit);
    return t;
}

// A process holding every kind of operation, start condition and post condition that exists, with a
// tightening carrying a socket confirmation, result GUIDs and a batch history.
inline std::unique_ptr<AssemblyProcess> fullProcess()
{
    auto process = std::make_unique<AssemblyProcess>();
    process->setSName("Front axle");
    process->setSComment("four bolts");
    process->setUiId(17);
    process->setUiDateTime(1700000000);
    // Replaces the GUID a new process generates for itself. With a generated one the markup would
    // differ on each run and could not be compared with a stored text.
    process->setItsUniqueIdentifier(guid(1));
    *process->getItsTightCode(0) = tightCode(1, "VIN");
    *process->getItsTightCode(3) = tightCode(4, "SEAT");

    // The order of the children is part of what the tests check. Depth first, the tightenings with
    // psets 3, 4 and 5 come first, then identifier, message, set output, reset output and sense
    // input, which take the ids 1 to 8. A child inserted in between shifts the ids after it.
    auto* root = new AOCplxSequential();
    root->setSDescription("root");
    auto* parallel = new AOCplxParallel();
    AOTightening* confirmed = tightening(3, 1);
    confirmed->setUiBatchSize(2);
    confirmed->setUiBatchCounter(1);
    confirmed->getBoltStatus(0)->setEStatus(1);
    confirmed->getBoltStatus(0)->setUiExeOrder(1);
    confirmed->getBoltStatus(0)->setEProgressStatus(2);
    *confirmed->newItsResultsUniqueIdentifier() = guid(7);
    SocketConfirm* socket = confirmed->getItsSocketConfirm();
    socket->setESocketConfirmType(1);
    socket->setUiDeviceID(2);
    socket->setUiSocketPosition(4);
    SocketsByAddr tray;
    tray.setUcAddr(2);
    tray.setVSockets({4, 5});
    socket->getItsSocketsCollection().addItsSocketsByAddr(tray);
    parallel->addChild(confirmed);
    parallel->addChild(tightening(4, 2));
    root->addChild(parallel);
    root->addChild(tightening(5, 1));
    auto* identifier = new AOIdentifier();
    identifier->setSIdent("VIN");
    identifier->setSIdentMask("1-3");
    identifier->setSName("body");
    identifier->setESource(2);
    identifier->getItsUniqueIdentifier()->setPart4(9);
    root->addChild(identifier);
    auto* message = new AOUserMessage();
    message->setSDescription("check the seat");
    message->setITightUnitId(1);
    root->addChild(message);
    auto* setOutput = new AOSetOutput();
    setOutput->setEOutputEvent(150);
    setOutput->setUiSpindleId(1);
    root->addChild(setOutput);
    auto* resetOutput = new AOResetOutput();
    resetOutput->setEOutputEvent(150);
    resetOutput->setUiTightUnitId(1);
    root->addChild(resetOutput);
    auto* sense = new AOSenseInput();
    sense->setEInputEvent(86);
    sense->setUiSpindleOrTUId(2);
    root->addChild(sense);
    // Numbering comes after the last addChild(), as it walks the tree as it stands; an operation
    // added later would be left out.
    int32_t counter = 0;
    root->numberOperations(counter);
    // The tree takes over the process number and the tight codes when it is handed over, so both
    // are set before this line. A later setUiId() would not reach the operations.
    process->setItsAssemblyOperation(root);

    // A scan then a number, or an external input.
    auto* start = new StartConditionCplxOR();
    start->setSDescription("scan or input");
    // The copy test walks to the number condition as the second child of this first group and
    // casts it without a check. Scan first, number second, and this group ahead of the other one
    // have to stay so.
    auto* inOrder = new StartConditionCplxANDForced();
    auto* scan = new StartByIdent();
    scan->setBAddToResult(true);
    scan->getItsExtendedIdentifier().setESource(3);
    scan->getItsExtendedIdentifier().setSName("VIN");
    scan->getItsExtendedIdentifier().getItsMask().setSMask("1-2");
    scan->getItsExtendedIdentifier().getItsMask().setSStringToMatch("WV");
    ResultMask* part = scan->newItsResultMaskList();
    part->setSMask("4-9");
    part->setIPositionInResult(1);
    inOrder->addItsStartCondition(scan);
    auto* number = new StartByNumber();
    number->setESource(2);
    number->setSComment("by number");
    inOrder->addItsStartCondition(number);
    start->addItsStartCondition(inOrder);
    auto* anyOrder = new StartConditionCplxANDFree();
    auto* input = new StartByInputEvent();
    input->setEInputEvent(86);
    input->setUiSpindleOrTUId(1);
    auto* pulse = new StartByInputEvent::TriggerOutput();
    pulse->setEOutputEvent(140);
    pulse->setUiTightUnitId(1);
    input->addItsTriggerOutput(pulse);
    anyOrder->addItsStartCondition(input);
    start->addItsStartCondition(anyOrder);
    // The same number as the process's own; reading the process back also gives its start
    // condition 17, so the two values have to be changed together.
    start->setUiApId(17);
    process->setItsStartCondition(start);

    // The four simple post conditions in one group, so that a round trip covers each of them and
    // the group itself, including the order of its children.
    auto* post = new PostConditionCplxSequential();
    post->addItsPostCondition(new PostConditionRepeat());
    auto* set = new PostConditionSetOutput();
    set->setEOutputEvent(140);
    set->setUiSpindleId(1);
    post->addItsPostCondition(set);
    auto* reset = new PostConditionResetOutput();
    reset->setEOutputEvent(141);
    reset->setUiTightUnitId(2);
    post->addItsPostCondition(reset);
    post->addItsPostCondition(new PostConditionLockTool());
    process->setItsPostCondition(post);
    return process;
}

// A process whose root is a sequential group of `operations` simple tightenings in parallel groups of five,
// each tightening with a batch of three bolts.
inline std::unique_ptr<AssemblyProcess> processWithOperations(int operations)
{
    auto process = std::make_unique<AssemblyProcess>();
    process->setSName("Bench");
    process->setUiId(5);
    process->setItsUniqueIdentifier(guid(2));
    *process->getItsTightCode(0) = tightCode(1, "CODE");
    auto* root = new AOCplxSequential();
    AOCplxParallel* group = nullptr;
    for (int i = 0; i < operations; ++i) {
        // Opens a group ahead of each fifth tightening: 12 operations give groups of 5, 5 and 2.
        // The first pass, with i at 0, opens one too, so group is set before its first use. With 0
        // operations the root stays empty.
        if (i % 5 == 0) {
            group = new AOCplxParallel();
            root->addChild(group);
        }
        // Psets count up from 1 while the units go round from 0 to 3: i = 6 gives pset 7 on unit
        // 2.
        AOTightening* t = tightening(i + 1, i % 4);
        t->setUiBatchSize(3);
        t->setUiBatchCounter(2);
        t->getBoltStatus(0)->setEStatus(1);
        // Two bolts for each tightening get consecutive orders that don't repeat within the
        // process: 1 and 2 for i = 0, 3 and 4 for i = 1. The third bolt of the batch is left as it
        // was created, in line with the counter of 2.
        t->getBoltStatus(0)->setUiExeOrder(static_cast<uint32_t>(2 * i + 1));
        t->getBoltStatus(1)->setEStatus(-1);
        t->getBoltStatus(1)->setUiExeOrder(static_cast<uint32_t>(2 * i + 2));
        group->addChild(t);
    }
    int32_t counter = 0;
    root->numberOperations(counter);
    process->setItsAssemblyOperation(root);
    auto* start = new StartByNumber();
    start->setUiApId(5);
    process->setItsStartCondition(start);
    process->setItsPostCondition(new PostConditionRepeat());
    return process;
}

} // namespace assemblysample
