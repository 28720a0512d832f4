// Characteristics of a tightening unit: defaults, availability by identifier through the status table, and
// the bound of assembly processes (attribute 88).
#include "tumgr/TUCharacteristics.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Stands for the manager that fills the record.
class FilledCharacteristics : public TUCharacteristics {
public:
    using TUCharacteristics::setStatusAttribute;
    using TUCharacteristics::setValueAttribute;
};

TEST(TUCharacteristics, FreshRecordHoldsStatusTwoAndValueZero)
{
    const TUCharacteristics fresh;
    for (uint32_t number = 1; number <= 85; ++number)
        EXPECT_EQ(fresh.getStatusAttribute(number), 2) << number;
    for (uint32_t number = 86; number <= 100; ++number)
        EXPECT_EQ(fresh.getValueAttribute(number), 0u) << number;
    for (uint32_t id = 0; id <= 120; ++id) {
        const bool noStatus = id <= 3 || (id >= 6 && id <= 15);
        EXPECT_EQ(fresh.isAvailable(id), noStatus) << id;
    }
    EXPECT_FALSE(fresh.isAvailable(0xFFFFFFFFu));
}

TEST(TUCharacteristics, EveryIdentifierWithAStatusHasExactlyOneAttribute)
{
    std::set<uint32_t> identifiers;
    for (uint32_t number = 1; number <= 85; ++number)
        identifiers.insert(TUCharacteristics::identifierOfStatus(number));
    std::set<uint32_t> expected{4, 5};
    for (uint32_t id = 16; id <= 98; ++id)
        expected.insert(id);
    EXPECT_EQ(identifiers, expected);
    EXPECT_EQ(TUCharacteristics::identifierOfStatus(1), 59u);
    EXPECT_EQ(TUCharacteristics::identifierOfStatus(10), 4u);
    EXPECT_EQ(TUCharacteristics::identifierOfStatus(85), 33u);
}

TEST(TUCharacteristics, AvailabilityFollowsTheStatusOfTheIdentifier)
{
    struct Case {
        uint32_t attribute;
        uint32_t identifier;
        int32_t status;
        bool available;
    } cases[] = {{1, 59, 1, true},  {1, 59, 3, true},  {1, 59, 0, false},  {1, 59, 2, false},
                 {13, 98, 3, true}, {85, 33, 1, true}, {85, 33, 4, false}, {2, 5, 1, true}};
    for (const Case& c : cases) {
        FilledCharacteristics record;
        ASSERT_TRUE(record.setStatusAttribute(c.attribute, c.status));
        EXPECT_EQ(record.isAvailable(c.identifier), c.available) << c.attribute << " " << c.status;
        EXPECT_EQ(TUCharacteristics::isAvailableStatus(c.status), c.available);
        EXPECT_FALSE(record.isAvailable(60)) << "another identifier keeps its status";
    }
}

TEST(TUCharacteristics, ThirdValueIsTheBoundOfAssemblyProcesses)
{
    FilledCharacteristics record;
    EXPECT_FALSE(record.setValueAttribute(85, 1));
    EXPECT_FALSE(record.setStatusAttribute(86, 1));
    ASSERT_TRUE(record.setValueAttribute(88, 12));
    EXPECT_EQ(record.getUiNbMaxAP(), 12u);
    EXPECT_EQ(record.getValueAttribute(87), 0u);
}

} // namespace
