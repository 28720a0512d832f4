#include "serialization/AttributesMngtForUnserialization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The index as a reader uses it: several objects one after the other, each cleared before the next.
class AttributeIndex : public ::testing::Test {
protected:
    bool has(uint32_t number, uint32_t offset, uint32_t size) const
    {
        uint32_t o = 0;
        uint32_t s = 0;
        return index.getAttributeLocation(number, o, s) && o == offset && s == size;
    }
    bool has(const std::string& name, uint32_t offset, uint32_t size) const
    {
        uint32_t o = 0;
        uint32_t s = 0;
        return index.getAttributeLocation(name.c_str(), o, s) && o == offset && s == size;
    }

    AttributesMngtForUnserialization index;
};

TEST_F(AttributeIndex, NumbersInAndBeyondTheTableKeepTheirFirstLocationUntilCleared)
{
    const uint32_t numbers[] = {0, 1, 63, 64, 200, AttributesMngtForUnserialization::kDirectNumbers - 1,
                                AttributesMngtForUnserialization::kDirectNumbers, 70000, 0xFFFFFFFFu};
    for (uint32_t n : numbers)
        EXPECT_TRUE(index.addAttributeLocation(n, n % 1000, 4)) << n;
    for (uint32_t n : numbers)
        EXPECT_FALSE(index.addAttributeLocation(n, 1, 1)) << n;
    // Asked for in another order than added.
    for (auto it = std::rbegin(numbers); it != std::rend(numbers); ++it)
        EXPECT_TRUE(has(*it, *it % 1000, 4)) << *it;
    EXPECT_FALSE(has(2, 0, 0));

    index.clearAttributes();
    for (uint32_t n : numbers)
        EXPECT_FALSE(has(n, n % 1000, 4)) << n;
    EXPECT_TRUE(index.addAttributeLocation(64, 9, 2));
    EXPECT_TRUE(has(64, 9, 2));
    EXPECT_FALSE(has(200, 200, 4));
}

TEST_F(AttributeIndex, NamesAreFoundInAnyOrderAcrossManyObjects)
{
    // Enough names to make the index grow; names sharing prefixes, of every length around a word.
    std::vector<std::string> names = {"", "a", "ab", "abcdefg", "abcdefgh", "abcdefghi", "rTorque", "rTorqueMin"};
    for (int i = 0; i < 150; ++i)
        names.push_back("attribute_" + std::to_string(i));
    for (uint32_t object = 0; object < 3; ++object) {
        // Each object holds a different part of the names, at its own places.
        for (std::size_t i = object; i < names.size(); i += 1 + object)
            ASSERT_TRUE(index.addAttributeLocation(Veltrane::VStringView(names[i]), uint32_t(i + object), object))
                << names[i];
        for (std::size_t i = object; i < names.size(); i += 1 + object)
            EXPECT_FALSE(index.addAttributeLocation(names[i].data(), uint32_t(names[i].size()), 0, 0)) << names[i];
        for (std::size_t i = 0; i < names.size(); ++i) {
            const bool held = i >= object && (i - object) % (1 + object) == 0;
            EXPECT_EQ(has(names[i], uint32_t(i + object), object), held) << object << " " << names[i];
        }
        // Backwards, so that the look-up cannot rely on the order of the data.
        for (std::size_t i = names.size(); i-- > object;) {
            if ((i - object) % (1 + object) == 0) {
                EXPECT_TRUE(has(names[i], uint32_t(i + object), object)) << names[i];
            }
        }
        EXPECT_FALSE(has("attribute_", 0, 0));
        EXPECT_FALSE(has("attribute_1500", 0, 0));
        index.clearAttributes();
    }
}

TEST_F(AttributeIndex, NamesKeptInPlaceAndCopiedNamesAreFoundAlike)
{
    // Names in place point into this text, which stays until the index is cleared; copied names come from a
    // buffer overwritten right after each add, so only the index's own copy can still spell them.
    const std::string text = "rTorque rAngle rTorqueRate iCount";
    const struct {
        uint32_t start;
        uint32_t length;
    } inPlace[] = {{0, 7}, {8, 6}, {15, 11}, {27, 6}};
    const std::vector<std::string> copied = {"rTorq", "rAngleMax", "", "uiSpindle"};
    for (uint32_t object = 0; object < 2; ++object) {
        for (uint32_t i = 0; i < 4; ++i) {
            ASSERT_TRUE(index.addAttributeLocationInPlace(text.data() + inPlace[i].start, inPlace[i].length, i, object));
            std::string buffer = copied[i];
            ASSERT_TRUE(index.addAttributeLocation(buffer.data(), uint32_t(buffer.size()), 10 + i, object));
            buffer.assign(buffer.size(), '#');
        }
        // A name already held, in place or copied, is refused either way.
        EXPECT_FALSE(index.addAttributeLocation("rAngle", 6, 0, 0));
        EXPECT_FALSE(index.addAttributeLocationInPlace(copied[3].data(), uint32_t(copied[3].size()), 0, 0));
        for (uint32_t i = 4; i-- > 0;) {
            EXPECT_TRUE(has(text.substr(inPlace[i].start, inPlace[i].length), i, object)) << i;
            EXPECT_TRUE(has(copied[i], 10 + i, object)) << copied[i];
        }
        EXPECT_FALSE(has("rTorqueR", 0, 0));
        index.clearAttributes();
        EXPECT_FALSE(has("rTorque", 0, object));
    }
}

} // namespace
