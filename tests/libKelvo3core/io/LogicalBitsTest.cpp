/*
 * Checks logical inputs, logical outputs and variable outputs by writing them to markup text,
 * changing that text where a case needs it, and reading it into a fresh object. Out-of-range codes
 * and missing attributes come from editing one "name : value" line of real output, so no markup is
 * written by hand here. Complaints made while reading are caught by a LogCapture that must exist
 * before the text is read. The IO package is registered once, by a constant set up before the
 * tests run.
 */
#include "LogCapture.h"

#include "io/IOPackage.h"
#include "io/LogicalInput.h"
#include "io/LogicalOutput.h"
#include "io/VarOutput.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace logicalbitstest {

namespace {

SerializerFactory& factory()
{
    static SerializerFactory theFactory;
    return theFactory;
}
// The comma expression runs for its side effects, left to right: the factory exists before
// registerIOPackage() is called, and the constant itself just becomes true.
const bool kReady = (factory(), registerIOPackage(), true);

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

bool readMarkup(const std::string& text, Serializable& object)
{
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    return object.unserialize(RhpString(text.c_str()), type);
}

std::string withValue(const std::string& text, const std::string& name, const std::string& value)
{
    // The leading newline ties the name to the start of a line, so a longer name that ends in the
    // same letters is not hit. For the same reason an attribute on the very first line of the text
    // is not found.
    const std::string key = "\n" + name + " : ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return text;
    const std::size_t from = at + key.size();
    return text.substr(0, from) + value + text.substr(text.find('\n', from));
}

std::string withoutLine(const std::string& text, const std::string& name)
{
    const std::size_t at = text.find("\n" + name + " : ");
    // Cuts from the newline before the name up to the one that ends the line, leaving one newline
    // between the neighbours. The search starts at at + 1, or it would find the same newline again
    // and remove nothing.
    return at == std::string::npos ? text : text.substr(0, at) + text.substr(text.find('\n', at + 1));
}

TEST(LogicalBits, EventCodesAreCheckedWhenRead)
{
    // 271 and 388 are accepted, while the next number up, and -1 for tIEvent, are read as 0 with a
    // message. Reading as a whole still succeeds in each row.
    const struct {
        const char* name;
        const char* value;
        int32_t read;
        const char* message;
    } cases[] = {
        {"tIEvent", "271", 271, nullptr},
        {"tIEvent", "272", 0, " Reading Error param : tIEvent set to default value : IO_IN_UNDEFINED"},
        {"tIEvent", "-1", 0, " Reading Error param : tIEvent set to default value : IO_IN_UNDEFINED"},
        {"tOEvent", "388", 388, nullptr},
        {"tOEvent", "389", 0, " Reading Error param : tOEvent set to default value : IO_OUT_UNDEFINED"},
    };
    const std::string text = markupOf(IOEvent());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        IOEvent read;
        LogCapture log;
        ASSERT_TRUE(readMarkup(withValue(text, c.name, c.value), read));
        EXPECT_EQ(std::string(c.name) == "tIEvent" ? read.getTIEvent() : read.getTOEvent(), c.read);
        if (c.message != nullptr)
            EXPECT_TRUE(log.contains(c.message)) << log.text();
        else
            EXPECT_FALSE(log.contains("Reading Error")) << log.text();
    }
}

TEST(LogicalBits, InputRoundTripsWithTheConstantDeviceFields)
{
    LogicalInput input(7);
    input.setSAddress("1.7");
    input.setTOperation(2);
    input.setTModbusRegisterType(3);
    IOEvent* first = input.newItsIOEvent();
    first->setTIEvent(4);
    first->setITighteningUnit(1);
    IOEvent* second = input.newItsIOEvent();
    second->setTIEvent(5);
    const std::string text = markupOf(input);
    // Neither field was set on the input, yet both lines are written, with 0 and 1.
    EXPECT_NE(text.find("iPhysicalDeviceAddress : 0\ntPhysicalDevice : 1\n"), std::string::npos) << text;
    LogicalInput read;
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_TRUE(read == input);
    // The numbers beside the code count too: the event has code 4 and unit 1, so asking for unit 0
    // finds nothing.
    EXPECT_TRUE(read.isEventAssigned(4, 1, 0));
    EXPECT_FALSE(read.isEventAssigned(4, 0, 0));

    // Events in another order make the bits differ; self-assignment keeps the events, assignment copies them.
    LogicalInput swapped(7);
    swapped.setSAddress("1.7");
    swapped.setTOperation(2);
    swapped.setTModbusRegisterType(3);
    *swapped.newItsIOEvent() = *second;
    *swapped.newItsIOEvent() = *first;
    EXPECT_FALSE(swapped == input);
    swapped = swapped;
    // An assignment that emptied its target before copying would lose both events here.
    EXPECT_EQ(swapped.getItsIOEvent().getCount(), 2u);
    swapped = input;
    EXPECT_TRUE(swapped == input);
    EXPECT_NE(swapped.getItsIOEvent().getFirst(), input.getItsIOEvent().getFirst());

    // A bit read from data without the register type keeps the reset value -1.
    LogicalInput bare;
    ASSERT_TRUE(readMarkup(withoutLine(text, "tModbusRegisterType"), bare));
    EXPECT_EQ(bare.getTModbusRegisterType(), -1);
    EXPECT_EQ(LogicalInput().getTModbusRegisterType(), 0);
}

TEST(LogicalBits, OutputsCompareWithoutTheirLightColour)
{
    LogicalOutput output(2);
    EXPECT_EQ(output.getRBehaviourTime(), 5.0);
    output.newItsIOEvent()->setTOEvent(17);
    LogicalOutput coloured(output);
    coloured.setTLightColor(3);
    EXPECT_TRUE(coloured == output);
    EXPECT_TRUE(output.isEventAssigned(17, 0, 0));
    EXPECT_FALSE(LogicalInput().isEventAssigned(0, 0, 0));
    // Each change is made to a fresh copy and touches one field. The last one reaches into the
    // event, so it also fails if the copy shared its events with the original.
    const std::vector<std::function<void(LogicalOutput&)>> changes = {
        [](LogicalOutput& o) { o.setRBehaviourTime(1.5); },
        [](LogicalOutput& o) { o.setTBehaviour(1); },
        [](LogicalOutput& o) { o.setSAddress("9"); },
        [](LogicalOutput& o) { o.getItsIOEvent().getFirst()->setIVWGroup(2); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        LogicalOutput changed(output);
        changes[i](changed);
        EXPECT_FALSE(changed == output) << i;
    }
    LogicalOutput read;
    ASSERT_TRUE(readMarkup(withoutLine(markupOf(output), "rBehaviourTime"), read));
    // A missing time is read as 0.0, not as the 5.0 the constructor gives.
    EXPECT_EQ(read.getRBehaviourTime(), 0.0);
    LogicalOutput again;
    ASSERT_TRUE(readMarkup(markupOf(coloured), again));
    EXPECT_EQ(again.getTLightColor(), 3);
}

TEST(LogicalBits, VariableOutputs)
{
    const VarOutput output(3, 7, 1, 2.5, 4);
    VarOutput read;
    ASSERT_TRUE(readMarkup(markupOf(output), read));
    EXPECT_TRUE(read == output);
    EXPECT_EQ(VarOutput().getTDataId(), VarOutput::kNoDataItem);
}

} // namespace

} // namespace logicalbitstest
