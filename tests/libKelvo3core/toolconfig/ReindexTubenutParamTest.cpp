#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"

#include <gtest/gtest.h>


TEST(ReindexTubenutParam, DirectionsAreUncheckedInTheStoredForms)
{
    SerializerFactoryScope factory;
    ReindexTubenutParam param;
    param.setTEnumIndexDirection(static_cast<Enum_ROTATION_DIR>(-7));
    param.setTReindexationDir(static_cast<Enum_REINDEXATION_DIR>(9));
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(serializationTypeText(type));
        ReindexTubenutParam read;
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, param, read));
        EXPECT_EQ(read.getTEnumIndexDirection(), -7);
        EXPECT_EQ(read.getTReindexationDir(), 9);
        EXPECT_EQ(log.text(), "");
    }

    // A stored object without the index direction reads back with 1 after the reset.
    RhpString text;
    ASSERT_TRUE(param.serialize(text, SERIALIZATION_MARKUP));
    std::string markup = text.str();
    const std::size_t at = markup.find("tEnumIndexDirection");
    ASSERT_NE(at, std::string::npos);
    markup.erase(at, markup.find('\n', at) - at + 1);
    ReindexTubenutParam read;
    read.setTEnumIndexDirection(static_cast<Enum_ROTATION_DIR>(3));
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(read.unserialize(RhpString(markup), detect));
    EXPECT_EQ(read.getTEnumIndexDirection(), Enum_ROTATION_DIR_COUNTER_CLOCKWISE);
    EXPECT_EQ(read.getTReindexationDir(), 9);
}
