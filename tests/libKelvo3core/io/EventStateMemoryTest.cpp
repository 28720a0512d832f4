/*
 * Keeps the current state of inputs and outputs by event code, tightening unit and spindle, and
 * checks what is derived from it: numbers packed from groups of inputs, a stored image, traces,
 * iterators and a graph file. Inputs also carry the source that set them. Setters fill two
 * memories, which Store writes and Load restores together. The graph is recorded only between
 * startGraph and stopGraph, and getBGraphActive tells whether the start succeeded.
 */
#include "LogCapture.h"
#include "TempDirectory.h"

#include "io/EventStateMemory.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int32_t kSource = 1;

TEST(EventStateMemory, GroupsPackIntoNumbers)
{
    EventStateMemory memory;
    // Input 35 is bit 0 of the number and input 37 is bit 2, so the two give 1 + 4 = 5. The unit
    // is part of the key, which is why unit 1 still reads 0.
    memory.setInput(35, 2, 0, true, kSource);
    memory.setInput(37, 2, 0, true, kSource);
    EXPECT_EQ(memory.getInputAP(2), 5);
    EXPECT_EQ(memory.getInputAP(1), 0);
    EXPECT_EQ(memory.getInputAP(2, kSource), 5);

    // 0x1A5 loses its ninth bit and leaves 0xA5, binary 10100101, which sets inputs 35, 37, 40 and
    // 42.
    memory.sendInputAPSelection(0x1A5, 3, kSource); // only the low 8 bits count
    const bool expected[] = {true, false, true, false, false, true, false, true};
    for (int32_t bit = 0; bit < 8; ++bit)
        EXPECT_EQ(memory.getInput(35 + bit, 3, 0), expected[bit]) << bit;
    EXPECT_EQ(memory.getInputAP(3), 0xA5);

    memory.setInputSocketLifted(31, kSource);
    EXPECT_EQ(memory.getInputSocketLifted(), 31);
    // A selection of -1 leaves the earlier value in place for the lifted socket and for the cycle.
    // The setter for Wkgrp below differs: there -1 reads back as 255.
    memory.setInputSocketLifted(-1, kSource);
    EXPECT_EQ(memory.getInputSocketLifted(), 31);
    memory.setInputCycleSelection(9, 1, kSource);
    EXPECT_EQ(memory.getInputCycle(1), 9);
    memory.setInputCycleSelection(-1, 1, kSource);
    EXPECT_EQ(memory.getInputCycle(1), 9);
    memory.setAPWkgrp(-1, kSource);
    EXPECT_EQ(memory.getInputAPWkgrp(), 255);

    // The two results run opposite ways: repeating the same call turns false into true for
    // setInput, but true into false for setOutput. A caller cannot read them alike.
    EXPECT_FALSE(memory.setInput(60, 0, 0, true, 2));
    EXPECT_TRUE(memory.setInput(60, 0, 0, true, 2));
    EXPECT_TRUE(memory.setOutput(17, 0, 0, false));
    EXPECT_FALSE(memory.setOutput(17, 0, 0, false));
}

TEST(EventStateMemory, AReplyImageLoadsIntoBothMemories)
{
    EventStateMemory source;
    source.setInput(5, 1, 0, true, kSource);
    // An input set to false still gets an entry, so the memory read back holds two.
    source.setInput(35, 0, 0, false, kSource);
    source.setOutput(134, 0, 0, true);
    MarkUpPSBuffer out;
    ASSERT_EQ(source.Store(&out), 0);
    const std::string text = out.getBuffer().str();
    EXPECT_NE(text.find("<IOCommandAPI>"), std::string::npos) << text;

    EventStateMemory read;
    MarkUpPSBuffer in;
    in.setBuffer(out.getBuffer());
    ASSERT_EQ(read.Load(&in, 0), 0);
    OMString inputs, outputs;
    read.dumpInput(inputs);
    read.dumpOutput(outputs);
    EXPECT_NE(inputs.str().find("5 I_PSET_SELECTION_BIT_1"), std::string::npos) << inputs.str();
    // This is the dump line of input 5, the one on unit 1. It says false although the loaded state
    // checked below is true, which agrees with a loaded input having no source record to compute
    // from.
    EXPECT_NE(inputs.str().find(" | 1 | 0 | false\n"), std::string::npos) << inputs.str();
    EXPECT_EQ(read.getItsInputEventStateMemory()->getItsInEventState().size(), 2u);
    EXPECT_TRUE(read.getItsInputEventStateMemory()->getItsInEventState(InEventId(5, 1, 0))->getBConsolidatedState());
    EXPECT_TRUE(read.getOutput(134, 0, 0));
    EXPECT_TRUE(*read.getItsOutputEventStateMemory() == *source.getItsOutputEventStateMemory());

    EventStateMemory untouched;
    MarkUpPSBuffer again;
    again.setBuffer(out.getBuffer());
    // Mode 2 also returns 0 but loads nothing, so the return value alone does not show that the
    // memory was filled.
    EXPECT_EQ(untouched.Load(&again, 2), 0);
    EXPECT_TRUE(untouched.getItsInputEventStateMemory()->getItsInEventState().empty());
}

TEST(EventStateMemory, GraphFileIsMadeOnlyWhenRecordingStartsInAPrivateFolder)
{
    TempDirectory folder;
    const std::string graph = folder.file(EventStateMemory::kGraphFileName);
    {
        // The memory lives in a block of its own, so it is gone before the file is read below.
        EventStateMemory memory(folder.path());
        EXPECT_FALSE(TempDirectory::exists(graph)); // nothing made by construction
        memory.setOutput(17, 0, 0, true);
        EXPECT_FALSE(TempDirectory::exists(graph));
        memory.startGraph();
        EXPECT_TRUE(memory.getBGraphActive());
        memory.setInput(4, 0, 0, true, kSource);
        memory.stopGraph();
    }
    const std::string text = TempDirectory::readBytes(graph);
    // A line ends with the two characters "\n\r", so the first recorded line starts at headerEnd +
    // 2.
    const std::size_t headerEnd = text.find("\n\r");
    ASSERT_NE(headerEnd, std::string::npos);
    const std::string header = text.substr(0, headerEnd);
    EXPECT_EQ(header.substr(0, 5), "Date\t");
    // The header names every output code 1 to 388, then every input code 1 to 271, each followed by a tab
    // (some names hold tabs of their own).
    EXPECT_EQ(header.find("O_NOT_READY"), 5u) << header.substr(0, 40);
    EXPECT_NE(header.find("I_START_STOP_TIGHT_ON_STATE"), std::string::npos);
    EXPECT_EQ(header.back(), '\t');
    const std::string line = text.substr(headerEnd + 2, text.find("\n\r", headerEnd + 2) - headerEnd - 2);
    // One tab follows the date and one follows each code, 660 in all. The count is taken on this
    // line because tabs inside names would upset it in the header.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1 + 388 + 271);
    struct stat info;
    ASSERT_EQ(stat(graph.c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // An existing file and a symbolic link in its place are refused: nothing is written through them.
    {
        EventStateMemory memory(folder.path());
        // startGraph gives no result here; a refused start shows only in the flag.
        memory.startGraph();
        EXPECT_FALSE(memory.getBGraphActive());
    }
    EXPECT_EQ(TempDirectory::readBytes(graph), text);
    TempDirectory other;
    const std::string target = other.file("target.txt");
    TempDirectory::writeBytes(target, "kept");
    const std::string linked = other.file("linked");
    // The folder itself is real and only the graph's name inside it is a link, so the refusal has
    // to come from the file, not from the folder.
    ASSERT_EQ(mkdir(linked.c_str(), 0700), 0);
    ASSERT_EQ(symlink(target.c_str(), (linked + "/" + EventStateMemory::kGraphFileName).c_str()), 0);
    {
        EventStateMemory memory(linked);
        memory.startGraph();
        EXPECT_FALSE(memory.getBGraphActive());
    }
    EXPECT_EQ(TempDirectory::readBytes(target), "kept");

    // Without a folder of the caller's, the graph goes to the user's data folder.
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied at once because setenv may invalidate the pointer that getenv returned.
    const std::string savedValue = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", other.path().c_str(), 1);
    EXPECT_EQ(EventStateMemory().graphPath(), other.path() + "/Kelvo/" + EventStateMemory::kGraphFileName);
    // A variable that was not set is removed again, not left empty, so later tests in the process
    // see the environment as it was.
    if (saved != nullptr)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(EventStateMemory, TracesNameTheEvents)
{
    EventStateMemory memory;
    memory.setBInputTrace(true);
    memory.setBOutputTrace(true);
    LogCapture log;
    memory.setInput(4, 0, 0, true, kSource);
    // The output is traced although it is set to false, and its line carries the unit number.
    memory.setOutput(17, 2, 0, false);
    EXPECT_TRUE(log.contains("INPUT")) << log.text();
    EXPECT_TRUE(log.contains("I_PSET_SELECTION_BIT_0")) << log.text();
    EXPECT_TRUE(log.contains(" TU 2 O_TIGHTENING_RUNNING")) << log.text();
}

TEST(EventStateMemory, IteratorsWalkEachMemoryInKeyOrder)
{
    EventStateMemory memory;
    EXPECT_FALSE(memory.getInputIterator().isValid());
    EXPECT_FALSE(memory.getOutputIterator().isValid());
    // The entries are added out of key order, so the walk below can match only if the memories
    // sort them.
    memory.setInput(37, 1, 0, true, kSource);
    memory.setInput(5, 2, 0, false, kSource);
    memory.setInput(5, 1, 1, true, kSource);
    memory.setOutput(134, 0, 0, true);
    memory.setOutput(17, 3, 0, false);

    std::vector<std::string> inputs;
    for (OMIterator<InEventState*> at = memory.getInputIterator(); at.isValid(); ++at) {
        const InEventId id = (*at)->getId();
        inputs.push_back(std::to_string(id.getTIEvent()) + "/" + std::to_string(id.getITighteningUnit()) + "/"
                         + std::to_string(id.getISpindle()) + "="
                         + (memory.getInput(id.getTIEvent(), id.getITighteningUnit(), id.getISpindle()) ? "1" : "0"));
    }
    EXPECT_EQ(inputs, (std::vector<std::string>{"5/1/1=1", "5/2/0=0", "37/1/0=1"}));

    std::vector<std::string> outputs;
    for (OMIterator<OutEventState*> at = memory.getOutputIterator(); at.isValid(); ++at)
        outputs.push_back(std::to_string((*at)->getId().getTOEvent()) + "=" + ((*at)->getBState() ? "1" : "0"));
    // Codes are ordered as numbers: 17 comes before 134, while text order would put "134" first.
    EXPECT_EQ(outputs, (std::vector<std::string>{"17=0", "134=1"}));
}

} // namespace
