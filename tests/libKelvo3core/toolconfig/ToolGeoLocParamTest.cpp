#include "LogCapture.h"
#include "SerializationForms.h"

#include "toolconfig/ToolConfigPackage.h"
#include "toolconfig/ToolGeoLocPositioning4Speakers.h"
#include "toolconfig/ToolGeoLocTracking.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Three speakers with a different point everywhere (offset by base) and the given tag.
void place(ToolGeoLocPositioning3Speakers& device, uint32_t tag, double base)
{
    device.setEGeoTagId(tag);
    device.getItsAngleHead() = Point(base, base + 1, base + 2);
    device.getItsSpeakerA() = Point(base + 10, base + 11, base + 12);
    device.getItsSpeakerB() = Point(base + 20, base + 21, base + 22);
    device.getItsSpeakerC() = Point(base + 30, base + 31, base + 32);
}

std::string markup(const Serializable& object)
{
    SerializerFactoryScope factory;
    RhpString text;
    EXPECT_TRUE(object.serialize(text, SERIALIZATION_MARKUP));
    return text.str();
}

} // namespace

TEST(ToolGeoLocParam, NewObjectsCarryTheirDeviceKindAndTagZero)
{
    registerToolConfigPackage();
    const ToolGeoLocTracking tracking;
    const ToolGeoLocPositioning3Speakers three;
    const ToolGeoLocPositioning4Speakers four;
    const std::vector<std::pair<const ToolGeoLocParam*, int32_t>> cases = {{&tracking, 1}, {&three, 2}, {&four, 3}};
    for (const auto& [device, kind] : cases) {
        SCOPED_TRACE(device->getClassName().str());
        EXPECT_EQ(device->getTGeoLocDeviceType(), kind);
        EXPECT_EQ(device->getEGeoTagId(), 0u);
        std::unique_ptr<ToolGeoLocParam> clone(device->clone());
        EXPECT_EQ(clone->getClassName(), device->getClassName());
        EXPECT_EQ(clone->getTGeoLocDeviceType(), kind);
        clone->resetToDefault();
        EXPECT_EQ(clone->getTGeoLocDeviceType(), kind) << "a reset keeps the kind";
    }
    EXPECT_EQ(three.getItsSpeakerC(), Point(0, 0, 0));
    EXPECT_EQ(four.getItsSpeakerD(), Point(0, 0, 0));
}

TEST(ToolGeoLocParam, StoredFormsHoldTheTagAndThePointsInOrderAndReadBackInEveryForm)
{
    ToolGeoLocTracking tracking;
    tracking.setEGeoTagId(0xFFFFFFF0u);
    const std::string trackingText = markup(tracking);
    EXPECT_NE(trackingText.find("eGeoTagId"), std::string::npos);
    EXPECT_EQ(trackingText.find("its"), std::string::npos) << trackingText;
    EXPECT_EQ(trackingText.find("tGeoLocDeviceType"), std::string::npos) << "the kind is not stored";

    ToolGeoLocPositioning4Speakers four;
    place(four, 77, 1.5);
    four.getItsSpeakerD() = Point(-4, -5, -6.25);
    const std::string text = markup(four);
    std::size_t last = text.find("eGeoTagId");
    ASSERT_NE(last, std::string::npos);
    for (const char* name : {"itsAngleHead", "itsSpeakerA", "itsSpeakerB", "itsSpeakerC", "itsSpeakerD"}) {
        const std::size_t at = text.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name << " in order";
        last = at;
    }
    EXPECT_EQ(text.find("tGeoLocDeviceType"), std::string::npos);

    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        ToolGeoLocTracking readTracking;
        ASSERT_TRUE(roundTrip(type, tracking, readTracking));
        EXPECT_EQ(readTracking.getEGeoTagId(), 0xFFFFFFF0u);
        EXPECT_EQ(readTracking, tracking);

        ToolGeoLocPositioning4Speakers read;
        read.getItsSpeakerA() = Point(9, 9, 9);
        ASSERT_TRUE(roundTrip(type, four, read));
        EXPECT_EQ(read, four);
        EXPECT_EQ(read.getItsSpeakerD(), Point(-4, -5, -6.25));
        EXPECT_EQ(read.getItsSpeakerA(), Point(11.5, 12.5, 13.5));
        EXPECT_EQ(read.getTGeoLocDeviceType(), 3);
    }
}

TEST(ToolGeoLocParam, APointOfAnotherClassOrAnUnknownCompositionIsLoggedAndSkipped)
{
    struct Case {
        const char* from; // replaced by to inside the stored speaker B
        const char* to;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"Point", "Pont", "|unserializeGetCompositionPointer|Cannot unserialize unknown sCompNameitsSpeakerB"},
        {"itsSpeakerB", "itsSpeakerQ",
         "|unserializeGetCompositionPointer|Cannot unserialize unknown sCompNameitsSpeakerQ"},
    };
    ToolGeoLocPositioning3Speakers three;
    place(three, 5, 100);
    const std::string text = markup(three);
    const std::size_t first = text.find("<itsSpeakerB>");
    const std::size_t last = text.find("</itsSpeakerB>");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    const std::string speakerB = text.substr(first, last + 14 - first);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string changedB = speakerB;
        for (std::size_t at = changedB.find(c.from); at != std::string::npos; at = changedB.find(c.from, at + 1))
            changedB.replace(at, std::string(c.from).size(), c.to);
        const std::string changed = text.substr(0, first) + changedB + text.substr(last + 14);
        ToolGeoLocPositioning3Speakers read;
        SerializerFactoryScope factory;
        LogCapture log;
        RhpString input(changed);
        Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
        read.unserialize(input, detect);
        EXPECT_TRUE(log.contains(c.message)) << log.text() << "\n" << changed;
        EXPECT_EQ(read.getItsSpeakerB(), Point(0, 0, 0));
        EXPECT_EQ(read.getItsAngleHead(), three.getItsAngleHead());
        EXPECT_EQ(read.getItsSpeakerA(), three.getItsSpeakerA());
        EXPECT_EQ(read.getEGeoTagId(), 5u);
    }
}

TEST(ToolGeoLocParam, ComparisonSeesTheKindTheTagAndEveryCoordinate)
{
    ToolGeoLocPositioning3Speakers three;
    place(three, 8, 2);
    ToolGeoLocPositioning4Speakers four;
    place(four, 8, 2);
    EXPECT_FALSE(static_cast<const Serializable&>(three).getClassName()
                 == static_cast<const Serializable&>(four).getClassName());
    EXPECT_FALSE(three.tableEquals(four)) << "the kinds differ";

    ToolGeoLocPositioning3Speakers other(three);
    EXPECT_EQ(other, three);
    EXPECT_EQ(other.getTGeoLocDeviceType(), 2);
    other.getItsSpeakerC().setRZ(other.getItsSpeakerC().getRZ() + 0.5);
    EXPECT_NE(other, three);
    other = three;
    EXPECT_EQ(other, three);
    other.setEGeoTagId(9);
    EXPECT_NE(other, three);

    ToolGeoLocPositioning4Speakers fourCopy;
    fourCopy = four;
    EXPECT_EQ(fourCopy, four);
    fourCopy.getItsSpeakerD().setRX(1);
    EXPECT_NE(fourCopy, four);
}
