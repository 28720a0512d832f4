#include "serialization/AttributesMngtForUnserialization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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
    const uint32_t numbers[] = {0,
                                1,
                                63,
                                64,
                                200,
                                AttributesMngtForUnserialization::kDirectNumbers - 1,
                                AttributesMngtForUnserialization::kDirectNumbers,
                                70000,
                                0xFFFFFFFFu};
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
            ASSERT_TRUE(
                index.addAttributeLocationInPlace(text.data() + inPlace[i].start, inPlace[i].length, i, object));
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

// Objects read one after the other under a kind (as a reader names the class it reads): whether they follow
// the names kept for the kind, stop short of them, depart from them or repeat a name, each object answers
// exactly as its own names say.
TEST_F(AttributeIndex, ObjectsOfAKindAnswerFromTheirOwnNamesWhateverTheKeptOnes)
{
    std::vector<std::string> many;
    for (int i = 0; i < 150; ++i)
        many.push_back("attribute_" + std::to_string(i));
    std::vector<std::string> manyDeparting(many.begin(), many.begin() + 100);
    manyDeparting.push_back("other");
    manyDeparting.insert(manyDeparting.end(), many.begin() + 100, many.end());
    const struct {
        const char* title;
        std::vector<std::vector<std::string>> objects;
    } cases[] = {
        {"same names", {{"a", "b", "c"}, {"a", "b", "c"}, {"a", "b", "c"}}},
        {"fewer names", {{"a", "b", "c"}, {"a", "b"}, {}, {"a"}}},
        {"more names", {{"a", "b"}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}}},
        {"departing midway", {{"a", "b", "c", "d"}, {"a", "x", "c", "d"}, {"a", "b", "c", "d"}}},
        {"a name repeated", {{"a", "b", "c"}, {"a", "b", "a", "c"}, {"a", "b", "b"}, {"a", "b", "c"}}},
        {"names of every length", {{"", "abcdefgh", "abcdefghi"}, {"", "abcdefgh", "abcdefghi"}, {"abcdefgh", ""}}},
        {"many names", {many, many, manyDeparting, many, manyDeparting}},
        {"departing again and again",
         {{"a", "b"},
          {"b", "a"},
          {"a", "b"},
          {"b", "a"},
          {"a", "b"},
          {"b", "a"},
          {"a", "b"},
          {"b", "a"},
          {"a", "b"},
          {"b", "a"},
          {"a", "b"},
          {"b", "a"},
          {"a", "b"}}},
    };
    static const int kinds[std::size(cases)] = {};
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        std::vector<std::string> every;
        for (const auto& object : cases[c].objects)
            every.insert(every.end(), object.begin(), object.end());
        every.push_back("absent");
        for (std::size_t o = 0; o < cases[c].objects.size(); ++o) {
            const auto& names = cases[c].objects[o];
            SCOPED_TRACE(std::string(cases[c].title) + ", object " + std::to_string(o));
            index.useNamesOf(&kinds[c]);
            // In place in a text that goes once the object is cleared: kept names must be the index's copies.
            std::vector<std::string> text(names);
            for (std::size_t i = 0; i < names.size(); ++i) {
                const bool first = std::find(names.begin(), names.begin() + i, names[i]) == names.begin() + i;
                EXPECT_EQ(index.addAttributeLocationInPlace(text[i].data(), uint32_t(text[i].size()), uint32_t(i),
                                                            uint32_t(o)),
                          first)
                    << names[i];
            }
            for (std::size_t i = every.size(); i-- > 0;) {
                const auto at = std::find(names.begin(), names.end(), every[i]);
                const bool held = at != names.end();
                EXPECT_EQ(has(every[i], uint32_t(at - names.begin()), uint32_t(o)), held) << every[i];
            }
            index.clearAttributes();
            for (std::string& name : text)
                name.assign(name.size(), '#');
        }
    }
}

} // namespace
