/*
 * Checks that a part held through its base class keeps its real class when its owner is stored,
 * read, copied and compared. A small holder owns one part through a table row: reading finds the
 * class by the stored name, while copy and comparison find it by the kind code the part reports.
 * The tests therefore edit the name in the stored text, or the code on the living part, to reach
 * the paths where the lookup fails. The last test covers the unit-side base class, whose flag is
 * its stored state.
 */
#include "UnitPartTestSupport.h"

#include "toolconfig/ConfigPartKindRow.h"
#include "toolconfig/TUConfigSpecific.h"
#include "toolconfig/ToolConfigBT.h"
#include "toolconfig/ToolConfigBrannic.h"
#include "toolconfig/ToolConfigCabledTool.h"
#include "toolconfig/ToolConfigKorrinWifi.h"
#include "toolconfig/ToolConfigPackage.h"
#include "toolconfig/ToolConfigVORTELMC.h"
#include "toolconfig/ToolKindParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace unitparttest;

namespace {

// The comma expression runs the registration for its effect and then yields true, so it happens
// once, when this constant is initialised, before the tests run.
const bool kRegistered = (registerToolConfigPackage(), true);

// An owner of one tool-kind part, its kind code taken from the part (as a tool configuration holds it).
class KindPartHolder : public SerializableTable<KindPartHolder> {
public:
    // iLabel has no initialiser of its own, so a new holder gets its value from this reset.
    KindPartHolder() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(KindPartHolder)
    static void declareTable(SerializableClassTable<KindPartHolder>& table)
    {
        // iLabel comes before the part, so it is already read when the part's class name turns out
        // to be unknown. The code is taken from the part itself, so there is no field in the
        // holder to update and nullptr stands in place of such a function. The two texts begin the
        // log lines for an unknown name and an unknown code.
        table.name("KindPartHolder")
            .attribute(1, "iLabel", &KindPartHolder::iLabel, 0)
            .compositionRow(new ConfigPartKindRow<KindPartHolder, ToolConfigSpecific>(
                "itsPart", &KindPartHolder::itsPart, ToolKindParts::table(), &ToolKindParts::codeOf<KindPartHolder>,
                nullptr, "Cannot unserialize itsPart because classname is unknown:",
                "Unknown type of ToolConfigSpecific (getTTypeTool()="));
    }
    int32_t iLabel;
    SerializableOwnedPointer<ToolConfigSpecific> itsPart;
};

// Pairs a class name with the code its parts must report. The codes have gaps: 3 has no row, and
// the tests below use it as the unknown code.
struct ToolKindCase {
    const char* className;
    int32_t code;
};
const ToolKindCase kToolKinds[] = {{"ToolConfigCabledTool", 1},
                                   {"ToolConfigBT", 2},
                                   {"ToolConfigKorrinWifi", 4},
                                   {"ToolConfigBrannic", 5},
                                   {"ToolConfigVORTELMC", 8}};

} // namespace

TEST(ToolKindParts, EachClassCarriesItsCodeThroughEveryFormWithNothingStoredButItsName)
{
    for (const ToolKindCase& kind : kToolKinds) {
        SCOPED_TRACE(kind.className);
        // The caller owns what make returns, hence the unique_ptr.
        std::unique_ptr<ToolConfigSpecific> part(ToolKindParts::table().make(kind.code));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getClassName(), kind.className);
        EXPECT_EQ(part->getTTypeTool(), kind.code);
        EXPECT_EQ(ToolKindParts::table().byClassName(kind.className)->code, kind.code);
        // The markup holds the class name and no attribute.
        const std::string text = markupText(*part);
        EXPECT_NE(text.find(kind.className), std::string::npos) << text;
        EXPECT_EQ(text.find("tTypeTool"), std::string::npos) << text;
        SerializerFactoryScope factory;
        for (Enum_SerializationType type : serializationForms()) {
            KindPartHolder holder, read;
            holder.itsPart = ToolKindParts::table().make(kind.code);
            holder.itsPart->setTTypeTool(kind.code);
            LogCapture log;
            // The holder read into starts without a part, so the part found afterwards was made
            // from the stored class name.
            ASSERT_TRUE(roundTrip(type, holder, read)) << type;
            ASSERT_NE(read.itsPart.get(), nullptr) << type;
            EXPECT_EQ(read.itsPart->getClassName(), kind.className) << type;
            EXPECT_EQ(read.itsPart->getTTypeTool(), kind.code) << type;
            EXPECT_TRUE(read == holder) << type;
            EXPECT_EQ(log.text(), "") << type;
        }
    }
}

TEST(ToolKindParts, ResetRestoresTheOwnCodeAndPartsOfOneClassAreAlwaysEqual)
{
    ToolConfigVORTELMC part;
    // Code 3 is not the 8 this class starts with, so the reset and setOwnTypeTool can each be seen
    // to bring 8 back.
    part.setTTypeTool(3);
    ToolConfigVORTELMC other;
    EXPECT_TRUE(part == other); // the code takes no part in the equality
    ToolConfigVORTELMC copy(part);
    EXPECT_EQ(copy.getTTypeTool(), 3); // but the copy carries it
    part.resetToDefault();
    EXPECT_EQ(part.getTTypeTool(), 8);
    copy.setOwnTypeTool();
    EXPECT_EQ(copy.getTTypeTool(), 8);
    EXPECT_EQ(copy.getOwnClassName(), "ToolConfigVORTELMC");
}

TEST(ToolKindParts, ReadingAcceptsOnlyTheTableClassesAndLogsAnyOther)
{
    KindPartHolder holder;
    holder.iLabel = 7;
    holder.itsPart = new ToolConfigBrannic();
    std::string text = markupText(holder);
    SerializerFactoryScope factory;
    // A base class of the parts, a class from the unit side, and a known name with one letter
    // added: neither kinship nor a matching beginning is enough for the lookup.
    for (const char* stored : {"ToolConfigSpecific", "TUConfigSpecific", "ToolConfigBrannicX"}) {
        SCOPED_TRACE(stored);
        std::string changed = text;
        changed.replace(changed.find("ToolConfigBrannic"), std::string("ToolConfigBrannic").size(), stored);
        KindPartHolder read;
        LogCapture log;
        readMarkupText(changed, read);
        EXPECT_EQ(read.itsPart.get(), nullptr);
        EXPECT_EQ(read.iLabel, 7); // what was read before the part keeps its value
        EXPECT_TRUE(log.contains("|unserializeGetCompositionPointer|Cannot unserialize itsPart because classname is "
                                 "unknown:"
                                 + std::string(stored) + "\n"))
            << log.text();
    }
}

TEST(ToolKindParts, CopyAndComparisonGoByTheKindCode)
{
    KindPartHolder source;
    source.itsPart = new ToolConfigKorrinWifi();
    KindPartHolder copy(source);
    ASSERT_NE(copy.itsPart.get(), nullptr);
    EXPECT_EQ(copy.itsPart->getClassName(), "ToolConfigKorrinWifi");
    EXPECT_TRUE(copy == source);

    // A part whose code has no row: the copy leaves the part absent, the comparison is false; both logged.
    source.itsPart->setTTypeTool(3);
    KindPartHolder twin;
    twin.itsPart = new ToolConfigKorrinWifi();
    twin.itsPart->setTTypeTool(3);
    LogCapture log;
    KindPartHolder unknown(source);
    EXPECT_EQ(unknown.itsPart.get(), nullptr);
    // Both sides hold the same class and the same code 3, so it is the missing row that makes them
    // unequal.
    EXPECT_FALSE(source == twin);
    // The logged file name is built from the table name KindPartHolder, not from the name of this
    // source. The copy constructor's message appears under operator=, so copying a holder and
    // assigning one share the same path.
    EXPECT_TRUE(log.contains("KindPartHolder.cpp|L"));
    EXPECT_TRUE(log.contains("|operator=|Unknown type of ToolConfigSpecific (getTTypeTool()=3)\n")) << log.text();
    EXPECT_TRUE(log.contains("|operator==|Unknown type of ToolConfigSpecific (getTTypeTool()=3)\n")) << log.text();

    // Different codes, or a part on one side only, differ.
    KindPartHolder brannic, none;
    brannic.itsPart = new ToolConfigBrannic();
    EXPECT_FALSE(brannic == copy);
    EXPECT_FALSE(none == copy);
    EXPECT_TRUE(none == KindPartHolder());
}

TEST(TUConfigSpecific, BaseDefaultsQueriesAndEqualityAcrossClasses)
{
    TUConfigSpecific part;
    EXPECT_FALSE(part.getBCurveEnabled());
    EXPECT_EQ(part.reservedQuery1(), 0);
    EXPECT_EQ(part.reservedQuery2(), -1);
    part.setBCurveEnabled(true);
    TUConfigSpecific other;
    EXPECT_TRUE(part != other);
    other.setBCurveEnabled(true);
    EXPECT_TRUE(part == other);
    // A stored part without the attribute reads as the reset gives it.
    std::string text = markupText(part);
    // The erased span runs from just after the newline before the attribute to the newline that
    // ends its line, so the lines around it stay intact.
    const std::size_t at = text.find("bCurveEnabled");
    ASSERT_NE(at, std::string::npos) << text;
    const std::size_t lineStart = text.rfind('\n', at) + 1;
    text.erase(lineStart, text.find('\n', at) + 1 - lineStart);
    // The flag must be true before the read; otherwise the false expected below could be a value
    // left over instead of the work of the reset.
    ASSERT_TRUE(part.getBCurveEnabled());
    ASSERT_TRUE(readMarkupText(text, part)) << text;
    EXPECT_FALSE(part.getBCurveEnabled());
}
