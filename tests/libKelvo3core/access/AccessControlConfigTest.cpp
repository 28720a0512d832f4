/*
 * Takes the access mode of an AccessControlConfig out to an attribute recorder and to markup, and
 * reads it back from markup. markupOf writes an object as text, and readLines wraps bare attribute
 * lines in the same envelope, so a case states only the lines it is about.
 */
#include "AttributeRecorder.h"
#include "LogCapture.h"
#include "SerializationForms.h"

#include "access/AccessControlConfig.h"
#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

bool readLines(Serializable& into, const std::string& lines)
{
    SerializerFactoryScope factory;
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return into.unserialize(RhpString("<DefaultName>\n__Ident : 0\n<AccessControlConfig>\n" + lines
                                      + "</AccessControlConfig>\n</DefaultName>\n"),
                            detect);
}

} // namespace

TEST(AccessControlConfig, StoresItsModeUnderIdZeroWithoutACheck)
{
    SerializerFactoryScope factory; // made before the log is captured: it logs
    AccessControlConfig config;
    EXPECT_EQ(config.getEMode(), 0);
    config.setEMode(2);
    AttributeRecorder recorder;
    config.serializeAttributes(recorder);
    EXPECT_EQ(recorder.entries, (std::vector<AttributeRecorder::Entry>{{0, "eMode", 1}}));
    EXPECT_EQ(markupOf(config),
              "<DefaultName>\n__Ident : 0\n<AccessControlConfig>\neMode : 2\n</AccessControlConfig>\n</DefaultName>\n");

    // Neither 99 nor -5 is clamped, refused or logged. The mode starts at 7, so a result equal to
    // the stored value cannot be a leftover.
    for (int32_t stored : {99, -5, 0}) {
        SCOPED_TRACE(stored);
        AccessControlConfig read;
        read.setEMode(7);
        // readLines opens a second factory scope while this capture runs, and the log still has to
        // stay empty; the test's own scope is alive at that point.
        LogCapture log;
        ASSERT_TRUE(readLines(read, "eMode : " + std::to_string(stored) + "\n"));
        EXPECT_EQ(read.getEMode(), stored);
        EXPECT_EQ(log.text(), "");
    }
    AccessControlConfig reset;
    reset.setEMode(3);
    ASSERT_TRUE(readLines(reset, ""));
    EXPECT_EQ(reset.getEMode(), 0) << "the reset before reading";
    AccessControlConfig other;
    other.setEMode(2);
    EXPECT_EQ(config, other);
    other.setEMode(4);
    EXPECT_NE(config, other);
}
