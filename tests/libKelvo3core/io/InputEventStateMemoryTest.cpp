/*
 * Tests a memory of input event states keyed by code, unit and spindle, where several sources can
 * set the same event and one combined state is derived from them. Reading a state creates a
 * missing entry, so reads affect what a later dump or stored image contains. Stored images are
 * text, which the tests load back whole, by mode, or after editing names in it.
 */
#include "LogCapture.h"

#include "io/InputEventStateMemory.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int32_t kSourceA = 1;
const int32_t kSourceB = 2;

// Keys come out in the container's own order, which the image test compares. A state also carries
// its id, which must agree with the key it is filed under.
std::vector<InEventId> keysOf(const InputEventStateMemory& memory)
{
    std::vector<InEventId> keys;
    for (const auto& entry : memory.getItsInEventState()) {
        EXPECT_TRUE(entry.second->getId() == entry.first);
        keys.push_back(entry.first);
    }
    return keys;
}

std::string stored(InputEventStateMemory& memory)
{
    MarkUpPSBuffer buffer;
    EXPECT_EQ(memory.Store(&buffer), 0);
    return buffer.getBuffer().str();
}

int loaded(InputEventStateMemory& memory, const std::string& text, int mode = 0)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(text.c_str()));
    return memory.Load(&buffer, mode);
}

TEST(InputEventStateMemory, ReadingCreatesTheEntry)
{
    InputEventStateMemory memory;
    EXPECT_FALSE(memory.get(20, 1, 0));
    ASSERT_EQ(memory.getItsInEventState().size(), 1u);
    OMString text = "old";
    // The text is replaced, not extended: "old" is gone, and the heading of 39 blanks and 17
    // further characters makes up the 56 compared.
    memory.dump(text);
    const std::string lines = text.str();
    EXPECT_EQ(lines.substr(0, 56), std::string(39, ' ') + "|Unit|Spin|State\n");
    EXPECT_NE(lines.find("20 I_EXTERNAL_PLC_BIT_0"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" |S | 1 | 0 | false\n"), std::string::npos) << lines;

    // getBySrc creates the entry and the slot for its source. Lookup by id, used below, creates
    // nothing and gives null for an unknown event.
    EXPECT_FALSE(memory.getBySrc(30, 0, 0, kSourceA));
    InEventState* state = memory.getItsInEventState(InEventId(30, 0, 0));
    ASSERT_NE(state, nullptr);
    EXPECT_NE(state->getItsInEventStateBySrc(kSourceA), nullptr);
    EXPECT_EQ(memory.getItsInEventState(InEventId(31, 0, 0)), nullptr);

    InputEventStateMemory empty;
    OMString emptyText = "something";
    empty.dump(emptyText);
    EXPECT_EQ(emptyText, OMString(std::string(39, ' ') + "|Unit|Spin|State\n"));
}

TEST(InputEventStateMemory, SourcesAreCombined)
{
    // set answers the combined value from before the change. After A true and B false the
    // combination is still true, because A holds it; it turns false once A is set to false as
    // well.
    InputEventStateMemory memory;
    // Each step: the source set, its value, what set answers, what get gives after.
    const struct {
        int32_t source;
        bool value;
        bool before;
        bool after;
    } steps[] = {{kSourceA, true, false, true}, {kSourceB, false, true, true}, {kSourceA, false, true, false}};
    for (const auto& step : steps) {
        EXPECT_EQ(memory.set(14, 1, 0, step.value, step.source), step.before);
        EXPECT_EQ(memory.get(14, 1, 0), step.after);
    }
    EXPECT_FALSE(memory.getItsInEventState(InEventId(14, 1, 0))->getBConsolidatedState());
    OMString text;
    memory.dumpBySrc(text);
    EXPECT_NE(text.str().find(" |E | 1 | 0 | false\n  Src=1  state=false\n  Src=2  state=false\n"), std::string::npos)
        << text.str();
}

TEST(InputEventStateMemory, PsetNumberFromTheSelectionBits)
{
    InputEventStateMemory memory;
    // Code 4 adds 1 and code 6 adds 4, so unit 1 gives 5, while source A alone gives 1. Code 5
    // would add 2, but it is set on spindle 1.
    memory.set(4, 1, 0, true, kSourceA);
    memory.set(6, 1, 0, true, kSourceB);
    memory.set(5, 1, 1, true, kSourceA); // another spindle does not count
    EXPECT_EQ(memory.getCycle(1), 5);
    EXPECT_EQ(memory.getCycle(1, kSourceA), 1);
    // Working out the number reads all eight codes, and reading creates entries, so the codes that
    // were not set exist now too.
    for (int32_t code = 4; code <= 11; ++code)
        EXPECT_NE(memory.getItsInEventState(InEventId(code, 1, 0)), nullptr) << code;
}

TEST(InputEventStateMemory, StoredImageLoadsInKeyOrder)
{
    InputEventStateMemory memory;
    memory.set(5, 0, 0, true, kSourceA);
    memory.get(4, 2, 0);
    memory.get(4, 1, 0);
    memory.set(4, 1, -1, true, kSourceB);
    // Sorted by code, then unit, then spindle: -1 comes before 0, and unit 2 of code 4 before code
    // 5, whatever order the calls came in.
    const std::vector<InEventId> order = {InEventId(4, 1, -1), InEventId(4, 1, 0), InEventId(4, 2, 0),
                                          InEventId(5, 0, 0)};
    EXPECT_EQ(keysOf(memory), order);
    const std::string text = stored(memory);

    InputEventStateMemory read;
    read.get(99, 0, 0); // replaced by the load
    ASSERT_EQ(loaded(read, text), 0);
    EXPECT_EQ(keysOf(read), order);
    EXPECT_TRUE(read.getItsInEventState(InEventId(5, 0, 0))->getBConsolidatedState());
    EXPECT_FALSE(read.getItsInEventState(InEventId(4, 2, 0))->getBConsolidatedState());
    // The image brings back the combined state but no sources. get works from the sources, finds
    // none and answers false, although the state just read was true.
    EXPECT_TRUE(read.getItsInEventState(InEventId(5, 0, 0))->getItsInEventStateBySrc().empty());
    EXPECT_FALSE(read.get(5, 0, 0));

    // Modes: 1 reads the contents, 2 reads no state, 3 does nothing.
    InputEventStateMemory contents;
    EXPECT_EQ(loaded(contents, text, 1), 0);
    EXPECT_EQ(keysOf(contents), order);
    for (int mode : {2, 3}) {
        InputEventStateMemory none;
        EXPECT_EQ(loaded(none, text, mode), 0);
        EXPECT_TRUE(none.getItsInEventState().empty());
    }

    InputEventStateMemory emptyMemory;
    const std::string emptyText = stored(emptyMemory);
    EXPECT_EQ(emptyText.find("itsInEventState"), std::string::npos);
    InputEventStateMemory fromEmpty;
    EXPECT_EQ(loaded(fromEmpty, emptyText), 0);
    EXPECT_TRUE(fromEmpty.getItsInEventState().empty());
}

TEST(InputEventStateMemory, OnlyInputStatesAreMadeForItsList)
{
    InputEventStateMemory memory;
    memory.get(7, 0, 0);
    const std::string text = stored(memory);
    // An element of another class in the list, or the right class in another list, makes no state.
    std::string otherClass = text;
    // The search resumes 14 characters on, 13 for the new name and one for the bracket, and so
    // moves past what was just replaced.
    for (std::size_t at = otherClass.find("InEventState>"); at != std::string::npos;
         at = otherClass.find("InEventState>", at + 14))
        otherClass.replace(at, 12, "OutEventState");
    std::string otherList = text;
    for (std::size_t at = otherList.find("itsInEventState>"); at != std::string::npos;
         at = otherList.find("itsInEventState>", at + 17))
        otherList.replace(at, 15, "itsOutEventState");
    for (const std::string& image : {otherClass, otherList}) {
        InputEventStateMemory read;
        // Names that do not fit are passed over without an error: the load answers 0 and the
        // memory stays empty.
        EXPECT_EQ(loaded(read, image), 0) << image;
        EXPECT_TRUE(read.getItsInEventState().empty()) << image;
    }
}

} // namespace
