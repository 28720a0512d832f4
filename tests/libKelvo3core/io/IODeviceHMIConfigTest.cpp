/*
 * Tests how a panel element keeps its type, behaviour and colour consistent, and how the panel
 * holding such elements orders, checks, updates and compares them. Elements are made in two ways:
 * through setters, which correct one another's values, and through edited markup text, which skips
 * those corrections and so gives starting states that the setters would alter.
 */
#include "LogCapture.h"

#include "io/IODeviceHMIConfig.h"
#include "io/IOPackage.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace iodevicehmiconfigtest {

namespace {

SerializerFactory& hmiFactory()
{
    static SerializerFactory theFactory;
    return theFactory;
}
// Registration comes after the factory call because the factory has to exist first. In a unity
// batch similar initialisers run too, so registerIOPackage can be called more than once in one
// program.
const bool kHmiReady = (hmiFactory(), registerIOPackage(), true);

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

// The key starts with a newline, so the name matches at the start of a line and not as the tail of
// a longer one. With tColor and 3, "tColor : 0" becomes "tColor : 3". The name has to occur in the
// text.
std::string withValue(std::string text, const std::string& name, int32_t value)
{
    const std::string key = "\n" + name + " : ";
    const std::size_t at = text.find(key) + key.size();
    return text.replace(at, text.find('\n', at) - at, std::to_string(value));
}

// The values must lie within their enumerations, since reading replaces others by 0.
IOPhysicalElement stored(int32_t type, int32_t behavior, int32_t color)
{
    std::string text = markupOf(IOPhysicalElement(1));
    text = withValue(withValue(withValue(text, "tElementType", type), "tElementBehavior", behavior), "tColor", color);
    IOPhysicalElement e;
    EXPECT_TRUE(readMarkup(text, e));
    return e;
}

// Colour is set last: behaviour 1 on an element with colour 0 picks colour 2 by itself, and the
// colour given here then replaces it.
IOPhysicalElement element(uint32_t position, int32_t type, int32_t behavior, int32_t color)
{
    IOPhysicalElement e(position);
    e.setTElementType(type);
    e.setTElementBehavior(behavior);
    e.setTColor(color);
    return e;
}

TEST(IODeviceHMIConfig, SettersKeepTheElementConsistent)
{
    // Behaviour 1 needs a colour: setting it with colour 0 chooses colour 2, and setting colour 0
    // clears it. Type 5 survives these changes, while type 2 falls to 0 when behaviour 1 or a
    // colour is set. Setting type 5 over behaviour 3, or type 3 over behaviour 2, resets the
    // behaviour to 0.
    const struct {
        int32_t type, behavior, color; // before
        const char* change;
        int32_t value;
        int32_t typeAfter, behaviorAfter, colorAfter;
    } cases[] = {
        {2, 0, 0, "behavior", 1, 0, 1, 2}, {5, 1, 3, "behavior", 1, 5, 1, 3}, {5, 3, 0, "type", 5, 5, 0, 0},
        {5, 1, 3, "type", 5, 5, 1, 3},     {5, 1, 3, "color", 5, 5, 1, 5},    {5, 1, 3, "color", 0, 5, 0, 0},
        {2, 0, 0, "color", 3, 0, 0, 3},    {0, 2, 0, "type", 3, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.change << " " << c.value);
        // The state before, as stored values (reading does not apply the setters' rules).
        IOPhysicalElement e = stored(c.type, c.behavior, c.color);
        ASSERT_EQ(e.getTElementType(), c.type);
        ASSERT_EQ(e.getTElementBehavior(), c.behavior);
        if (std::string(c.change) == "behavior")
            e.setTElementBehavior(c.value);
        else if (std::string(c.change) == "type")
            e.setTElementType(c.value);
        else
            e.setTColor(c.value);
        EXPECT_EQ(e.getTElementType(), c.typeAfter);
        EXPECT_EQ(e.getTElementBehavior(), c.behaviorAfter);
        EXPECT_EQ(e.getTColor(), c.colorAfter);
    }
    IOPhysicalElement behaviour2(1);
    behaviour2.setTElementBehavior(2);
    EXPECT_TRUE(behaviour2.acceptsOutput(false));
    EXPECT_FALSE(behaviour2.acceptsOutput(true));
    EXPECT_FALSE(IOPhysicalElement(1).acceptsOutput(false));
    EXPECT_FALSE(IOPhysicalElement(1).acceptsOutput(true));
}

TEST(IODeviceHMIConfig, PanelWritesInPositionOrderAndChecksItsEnumerations)
{
    IODeviceHMIConfig panel;
    // The descriptions p1, p3 and p5 show by their places in the text that the position decides
    // the order, not the order of adding. Each element is a loop variable, so the panel must store
    // a copy and not the pointer.
    for (uint32_t position : {5u, 1u, 3u}) {
        IOPhysicalElement e(position);
        e.setSDescription(OMString::format("p%u", position));
        panel.addItsIOPhysicalElement(&e);
    }
    const std::string text = markupOf(panel);
    EXPECT_LT(text.find("p1"), text.find("p3"));
    EXPECT_LT(text.find("p3"), text.find("p5"));
    IODeviceHMIConfig read;
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_TRUE(read == panel);

    // Each pair of rows straddles a limit: colour 6, behaviour 3 and type 5 are accepted, and the
    // next number up is read as 0 with a log entry, without failing the read.
    const struct {
        const char* name;
        const char* value;
        bool refused;
    } cases[] = {{"tColor", "7", true},           {"tColor", "6", false},
                 {"tElementBehavior", "4", true}, {"tElementBehavior", "3", false},
                 {"tElementType", "6", true},     {"tElementType", "5", false}};
    const std::string one = markupOf(IOPhysicalElement(2));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        std::string changed = one;
        const std::string key = std::string("\n") + c.name + " : ";
        const std::size_t at = changed.find(key) + key.size();
        changed.replace(at, changed.find('\n', at) - at, c.value);
        IOPhysicalElement e;
        LogCapture log;
        ASSERT_TRUE(readMarkup(changed, e));
        const int32_t value = std::string(c.name) == "tColor"         ? e.getTColor()
                              : std::string(c.name) == "tElementType" ? e.getTElementType()
                                                                      : e.getTElementBehavior();
        EXPECT_EQ(value, c.refused ? 0 : std::atoi(c.value));
        EXPECT_EQ(log.contains(std::string("Reading Error param : ") + c.name + " set to default value : "), c.refused)
            << log.text();
    }
}

TEST(IODeviceHMIConfig, UpdatesInPlaceAndComparison)
{
    IODeviceHMIConfig a, b;
    const IOPhysicalElement first = element(4, 5, 1, 3);
    a.setItsIOPhysicalElement(first);
    b.setItsIOPhysicalElement(first);
    // Kept to show that setting position 4 again changes the stored element in place, so a pointer
    // obtained earlier still leads to the current values.
    IOPhysicalElement* stored = a.getItsIOPhysicalElement(4);
    IOPhysicalElement update = element(4, 1, 0, 0);
    a.setItsIOPhysicalElement(update);
    b.setItsIOPhysicalElement(update);
    EXPECT_EQ(a.getItsIOPhysicalElement(4), stored);
    EXPECT_EQ(stored->getTElementType(), 1);
    EXPECT_TRUE(a.isInputElement(4));
    EXPECT_FALSE(a.isInputElement(5));
    EXPECT_TRUE(a == b);
    // The two elements differ in nothing but the description, which is enough to make the panels
    // unequal.
    IOPhysicalElement described(*stored);
    described.setSDescription("other");
    b.setItsIOPhysicalElement(described);
    EXPECT_FALSE(a == b);
    IODeviceHMIConfig copy(a);
    EXPECT_TRUE(copy == a);
    EXPECT_NE(copy.getItsIOPhysicalElement(4), stored);
}

} // namespace

} // namespace iodevicehmiconfigtest
