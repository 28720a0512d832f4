#include "identifiers/IdentifierInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TightCode codeOf(uint32_t number, const char* code)
{
    TightCode tightCode(number);
    tightCode.setSCode(code);
    tightCode.setSName("name");
    return tightCode;
}

IdentifierInfo sample()
{
    IdentifierInfo info;
    info.setIId(4);
    info.setIMode(2);
    info.setSText("VIN");
    info.setBFlag(true);
    info.setIds({1, 2, 3});
    info.setTightCodes({{1, codeOf(1, "A")}, {3, codeOf(3, "C")}});
    return info;
}

} // namespace

TEST(IdentifierInfo, DefaultsAndComparisonOfEveryField)
{
    const IdentifierInfo fresh;
    EXPECT_EQ(fresh.getIMode(), -1);
    EXPECT_EQ(fresh.getIId(), 0);
    EXPECT_TRUE(fresh.getSText().empty());
    EXPECT_FALSE(fresh.getBFlag());
    EXPECT_TRUE(fresh.getIds().empty());
    EXPECT_TRUE(fresh.getTightCodes().empty());

    struct Case {
        const char* change;
        void (*apply)(IdentifierInfo&);
    };
    const std::vector<Case> cases = {
        {"iId", [](IdentifierInfo& i) { i.setIId(5); }},
        {"iMode", [](IdentifierInfo& i) { i.setIMode(3); }},
        {"sText", [](IdentifierInfo& i) { i.setSText("VIN "); }},
        {"bFlag", [](IdentifierInfo& i) { i.setBFlag(false); }},
        {"ids in another order",
         [](IdentifierInfo& i) {
             i.setIds({1, 3, 2});
         }},
        {"one id more",
         [](IdentifierInfo& i) {
             i.setIds({1, 2, 3, 4});
         }},
        {"a tight code's comment",
         [](IdentifierInfo& i) {
             IdentifierInfo::TightCodes codes = i.getTightCodes();
             codes[3].setSComment("x");
             i.setTightCodes(codes);
         }},
        {"a tight code under another number",
         [](IdentifierInfo& i) {
             i.setTightCodes({{1, codeOf(1, "A")}, {4, codeOf(3, "C")}});
         }},
        {"one tight code fewer",
         [](IdentifierInfo& i) {
             i.setTightCodes({{1, codeOf(1, "A")}});
         }},
    };
    const IdentifierInfo reference = sample();
    EXPECT_EQ(sample(), reference);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        IdentifierInfo changed = sample();
        c.apply(changed);
        EXPECT_NE(changed, reference);
        EXPECT_FALSE(changed == reference);
        changed = reference;
        EXPECT_EQ(changed, reference);
    }
}

TEST(IdentifierInfo, MergeIntoATargetWithoutNumber)
{
    IdentifierInfo source = sample();
    source.setIds({5, 7});
    IdentifierInfo target;
    target.setIId(-1);
    target.setSText("kept");
    target.setIds({3, 5});
    EXPECT_TRUE(source.mergeInto(target));
    EXPECT_EQ(target.getIds(), (IdentifierInfo::Ids{3, 5, 7}));
    EXPECT_EQ(target.getIId(), 4);
    EXPECT_EQ(target.getIMode(), 2);
    EXPECT_TRUE(target.getBFlag());
    EXPECT_EQ(target.getTightCodes(), source.getTightCodes());
    EXPECT_EQ(target.getSText().str(), "kept") << "the text is not merged";

    // A target with a number is left alone; the answer says whether the numbers match.
    struct Case {
        int32_t targetId;
        bool result;
    };
    for (const Case& c : {Case{4, true}, Case{9, false}, Case{0, false}}) {
        SCOPED_TRACE(c.targetId);
        IdentifierInfo numbered;
        numbered.setIId(c.targetId);
        numbered.setIds({1});
        const IdentifierInfo before = numbered;
        EXPECT_EQ(source.mergeInto(numbered), c.result);
        EXPECT_EQ(numbered, before);
    }
}
