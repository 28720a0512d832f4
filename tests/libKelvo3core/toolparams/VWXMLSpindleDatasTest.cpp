/*
 * Checks that the spindle data, three texts and a number, keep their values through every
 * serialisation form, and that copying, comparing and resetting treat all four alike. Each round
 * trip reads into an object with a leftover text, so reading must replace what was there.
 */
#include "LogCapture.h"
#include "SerializationForms.h"

#include "toolparams/VWXMLSpindleDatas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace vwxmlspindledatastest {

namespace {

// Serialising through the object's own method needs the factory, so the scope is opened here and
// closed again before the test opens its own.
std::string markupOf(const Serializable& object)
{
    SerializerFactoryScope factory;
    RhpString text;
    EXPECT_TRUE(object.serialize(text, SERIALIZATION_MARKUP));
    return text.str();
}

} // namespace

TEST(VWXMLSpindleDatas, NumberGivenAtConstructionTravelsThroughEveryForm)
{
    const VWXMLSpindleDatas seven(7);
    EXPECT_EQ(seven.getUiKNR(), 7u);
    EXPECT_EQ(seven.getSTAP(), "");
    EXPECT_EQ(VWXMLSpindleDatas().getUiKNR(), 0u);
    // Ids from 0, written in id order.
    EXPECT_NE(markupOf(seven).find("<VWXMLSpindleDatas>\nsTAP : \nsTNR : \nsVAR : \nuiKNR : 7\n</VWXMLSpindleDatas>"),
              std::string::npos);
    // The number doesn't fit a signed 32-bit integer. The texts hold a two-byte UTF-8 letter and
    // the characters that delimit markup, which must come back as data and not as a tag.
    VWXMLSpindleDatas full(4000000000u);
    full.setSTAP("T\xC3\xA4p 1");
    full.setSTNR("0815-A");
    full.setSVAR("<var & \"x\">");
    SerializerFactoryScope factory;
    for (const VWXMLSpindleDatas* stored : std::vector<const VWXMLSpindleDatas*>{&seven, &full}) {
        for (Enum_SerializationType form : serializationForms()) {
            SCOPED_TRACE(static_cast<int>(form));
            VWXMLSpindleDatas read;
            // seven has an empty sTNR, so an empty value has to overwrite this text too.
            read.setSTNR("left over");
            LogCapture log;
            ASSERT_TRUE(roundTrip(form, *stored, read));
            EXPECT_TRUE(read == *stored);
            EXPECT_EQ(read.getUiKNR(), stored->getUiKNR());
            EXPECT_EQ(read.getSTNR(), stored->getSTNR());
            EXPECT_EQ(log.text(), "");
        }
    }
}

TEST(VWXMLSpindleDatas, EqualityCopyAndReset)
{
    VWXMLSpindleDatas base(3);
    base.setSTAP("tap");
    base.setSTNR("tnr");
    base.setSVAR("var");
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer.
        void (*change)(VWXMLSpindleDatas&);
    };
    // Each entry changes one field, so a comparison that left the field out would fail in that
    // case. Letter case and a trailing space count as differences.
    const std::vector<Case> differences = {{"number", [](VWXMLSpindleDatas& d) { d.setUiKNR(4); }},
                                           {"case of sVAR", [](VWXMLSpindleDatas& d) { d.setSVAR("Var"); }},
                                           {"sTAP", [](VWXMLSpindleDatas& d) { d.setSTAP("tap "); }},
                                           {"sTNR", [](VWXMLSpindleDatas& d) { d.setSTNR(""); }}};
    for (const Case& c : differences) {
        SCOPED_TRACE(c.what);
        VWXMLSpindleDatas other(base);
        // Being equal before the change shows that the change alone causes the difference.
        EXPECT_TRUE(other == base);
        c.change(other);
        EXPECT_TRUE(other != base);
        EXPECT_FALSE(other == base);
        VWXMLSpindleDatas assigned;
        assigned = other;
        EXPECT_TRUE(assigned == other);
    }
    // A reset (before reading) gives the defaults back, the constructor's number included.
    base.resetToDefault();
    EXPECT_TRUE(base == VWXMLSpindleDatas());
}

} // namespace vwxmlspindledatastest
