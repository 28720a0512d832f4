/*
 * Checks the string class VString and the view class VStringView. Where VString has a member of
 * the standard string's name, the tests hold it to the standard meaning, including the exceptions
 * for bad positions. Its own operations and the view answer such input with a value instead, such
 * as 0, -1 or an empty text. Comparisons are mostly checked by their sign, since the size of the
 * result is not fixed.
 */
#include "base/VString.h"
#include "base/VStringView.h"
#include "framework/OMString.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

using Veltrane::VString;
using Veltrane::VStringView;

namespace {

// The length is passed along because a view need not end at a zero byte: "xyz" cut down to "y" is
// still followed by the z.
std::string text(const VStringView& v)
{
    return v.data() ? std::string(v.data(), v.size()) : std::string();
}

} // namespace

TEST(VString, ConstructionFormsKeepBytesAndRefuseBadInput)
{
    // The array has no terminator and a zero in the middle, so the given length alone decides:
    // read as a C string it would end after the a.
    const char raw[] = {'a', '\0', 'b'};
    VString withZero(raw, 3);
    EXPECT_EQ(withZero.size(), 3u);
    EXPECT_EQ(withZero.str(), std::string(raw, 3));
    EXPECT_EQ(VString(3, 'x').str(), "xxx");
    EXPECT_EQ(VString(std::string("abcdef"), 2, 2).str(), "cd");
    EXPECT_EQ(VString(VString("abcdef"), 2, VString::npos).str(), "cdef");

    try {
        // Position 4 lies beyond the length of 3; a position equal to the length would still be
        // legal. The searched text is the wording of the standard library, which names the
        // function that threw.
        VString bad(VString("abc"), 4);
        FAIL() << "no out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("basic_string::basic_string"), std::string::npos) << e.what();
    }
    // volatile makes the compiler read the pointer at run time, so it cannot treat the argument as
    // a known null.
    const char* volatile null = nullptr;
    EXPECT_THROW(VString{null}, std::logic_error);
    VString s;
    EXPECT_THROW(s.assign(null), std::logic_error);

    // A long text lives on the heap and can be handed over by pointer, a short one lies in the
    // object and has to be copied. Both ways must leave the source empty.
    VString source("a text long enough to leave the internal buffer");
    VString moved(std::move(source));
    EXPECT_EQ(moved.str(), "a text long enough to leave the internal buffer");
    EXPECT_TRUE(source.empty());
    VString shortSource("ab");
    VString movedShort(std::move(shortSource));
    EXPECT_EQ(movedShort.str(), "ab");
    EXPECT_TRUE(shortSource.empty());
}

TEST(VString, SerialiserOperations)
{
    VString s;
    s.append("ab\0c", 4);
    EXPECT_EQ(s.size(), 4u);
    EXPECT_EQ(s.data()[3], 'c');
    EXPECT_STREQ(s.c_str(), "ab");
    VString copy(s);
    // str() gives access to the held text itself, so the copy grows to 5 while the string it was
    // copied from stays at 4.
    copy.str() += "d";
    EXPECT_EQ(s.size(), 4u);
    EXPECT_EQ(copy.size(), 5u);
    s.assign("xyz");
    EXPECT_EQ(s.str(), "xyz");
    EXPECT_EQ(s.end() - s.begin(), 3);
}

TEST(VString, AccessOutOfRangeRaisesStandardError)
{
    VString s("abc");
    EXPECT_EQ(s.at(2), 'c');
    EXPECT_EQ(s.front(), 'a');
    EXPECT_EQ(s.back(), 'c');
    EXPECT_THROW(s.at(3), std::out_of_range);
    VString empty;
    // std::string leaves front and back of an empty string undefined; here they throw.
    EXPECT_THROW(empty.front(), std::out_of_range);
    EXPECT_THROW(empty.back(), std::out_of_range);
    try {
        s.erase(4, 1);
        FAIL() << "no out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("basic_string::erase"), std::string::npos) << e.what();
    }
}

TEST(VString, ChangeAndSearchForwardToStandardMeaning)
{
    VString s("hello");
    // Step by step: "hello", "[hello", "[hello]", then the five characters from position 1 give
    // way to the first five of "HELLO world".
    s.insert(0, "[").append(VStringView("]")).replace(1, 5, "HELLO world", 5);
    EXPECT_EQ(s.str(), "[HELLO]");
    s.erase(1, VString::npos);
    EXPECT_EQ(s.str(), "[");
    // The OMString is a temporary that ends with this statement, so the text must have been copied
    // by then.
    s.assign(VStringView(OMString("a,b,c")));
    EXPECT_EQ(s.find(','), 1u);
    EXPECT_EQ(s.rfind(","), 3u);
    EXPECT_EQ(s.find("zz"), VString::npos);
    EXPECT_EQ(s.find_first_not_of("a,"), 2u);
    EXPECT_EQ(s.find(VStringView()), 0u);
    EXPECT_EQ(s.indexOf(',', 2), 3u);
    // mid clips its count: 5 characters are asked for from position 2, but 3 are left.
    EXPECT_EQ(s.mid(2, 5).str(), "b,c");
    EXPECT_EQ(s.substr(4).str(), "c");
    // The length is 5, so 6 is the first position that throws.
    EXPECT_THROW(s.substr(6), std::out_of_range);
    EXPECT_LT(s.compare(0, 1, "b"), 0);
    // Compares the "b" at position 2 with the one character at position 1 of "xbx".
    EXPECT_EQ(s.compare(2, 1, VString("xbx"), 1, 1), 0);

    VString shrink("short");
    // 15 is the room of the library's internal buffer for short texts, and neither resize nor
    // clear reduces it.
    EXPECT_EQ(shrink.capacity(), 15u);
    shrink.resize(3);
    shrink.clear();
    EXPECT_EQ(shrink.capacity(), 15u);
    EXPECT_EQ(VString::maxLength(), 2147483647);
}

TEST(VString, CompareNoCaseStopsAtTheShorterText)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Only the length of the shorter text is compared, so an empty text equals any other. The
    // result therefore suits neither equality nor sorting: "abc" matches both "abcd" and "abce",
    // which differ from each other.
    const Case cases[] = {
        {"abc", "ABC", 0}, {"abc", "abd", -1}, {"abc", "ABCDEF", 0}, {"ABCDEF", "abc", 0}, {"b", "A", 1}, {"", "x", 0},
    };
    for (const Case& c : cases) {
        const int r = VString(c.a).compareNoCase(c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(VString(c.a).compareNoCase(VString(c.b)), r);
    }
    // The cast selects the overload for C strings; a null there compares as smaller and does not
    // throw.
    EXPECT_EQ(VString("abc").compareNoCase(static_cast<const char*>(nullptr)), -1);
}

TEST(VString, OwnOperations)
{
    // The byte E9 would be negative as a signed char; charAt returns it as 233. Its 0 for a
    // position out of range looks the same as a stored zero byte.
    VString s("a\xE9z");
    EXPECT_EQ(s.charAt(-1), 0);
    EXPECT_EQ(s.charAt(3), 0);
    EXPECT_EQ(s.charAt(1), 0xE9);
    s.setCharAt(0, 'b');
    s.replaceChar('z', 'y');
    EXPECT_EQ(s.str(), "b\xE9y");
    EXPECT_EQ(*s.charPointerAt(2), 'y');

    // The count comes before the position: two characters from position 1 are "bc", and the X is
    // not looked at.
    EXPECT_EQ(VString("abc").compareAt("bcX", 2, 1), 0);
    // Position 3 is the end, so no character is left to set against the "a".
    EXPECT_EQ(VString("abc").compareAt("a", 1, 3), -1);
    EXPECT_EQ(VString("abc").compareFirst("abX", 2), 0);
    EXPECT_LT(VString("abc").compareFirst("abd", 3), 0);
}

TEST(VString, StartsWith)
{
    struct Case {
        const char* s;
        const char* prefix;
        bool expected;
    };
    const Case cases[] = {
        {"abc", "", true},      {"", "", true},      {"abc", "ab", true}, {"abc", "abc", true},
        {"abc", "abcd", false}, {"abc", "b", false}, {"", "a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VString(c.s).startsWith(c.prefix), c.expected) << c.s << " / " << c.prefix;
        EXPECT_EQ(VString(c.s).startsWith(VString(c.prefix)), c.expected) << c.s << " / " << c.prefix;
    }
    EXPECT_TRUE(VString("abc").startsWith('a'));
    // An empty text has no first character, even though its C string starts with a zero.
    EXPECT_FALSE(VString().startsWith('\0'));
}

TEST(VStringView, NullAndEmptyViews)
{
    // A null pointer forces the length to 0, even when 5 is given. Such a view finds no empty text
    // (-1), while "abcabc" finds it at 0, and its substr has non-null data.
    const VStringView views[] = {VStringView(), VStringView(static_cast<const char*>(nullptr)),
                                 VStringView(nullptr, 5)};
    for (const VStringView& v : views) {
        EXPECT_EQ(v.data(), nullptr);
        EXPECT_EQ(v.size(), 0u);
        EXPECT_TRUE(v.empty());
        EXPECT_EQ(v.front(), -1);
        EXPECT_EQ(v.back(), -1);
        EXPECT_EQ(v.at(0), -1);
        EXPECT_EQ(v.find(VStringView("")), -1);
        EXPECT_FALSE(v.contains('a'));
        EXPECT_NE(v.substr(0).data(), nullptr);
        EXPECT_EQ(v.substr(0).size(), 0u);
    }
    // The literal is split because b is a hex digit and would be drawn into the escape. Bytes come
    // back as 0 to 255, so -1 is free to mean "no character".
    VStringView v("\xFF"
                  "b");
    EXPECT_EQ(v.front(), 0xFF);
    EXPECT_EQ(v.back(), 'b');
    EXPECT_EQ(v.at(2), -1);
}

TEST(VStringView, Substr)
{
    struct Case {
        uint32_t pos;
        uint32_t count;
        const char* expected;
    };
    // The count is cut to what is left, and a position equal to the length gives an empty text. In
    // the last row, position plus count would wrap round in 32 bits, so the end cannot be found by
    // adding them.
    const Case cases[] = {
        {2, 2, "cd"}, {2, 10, "cdef"}, {2, VStringView::npos, "cdef"},  {2, 4, "cdef"},
        {6, 1, ""},   {0, 0, ""},      {5, VStringView::npos - 2, "f"},
    };
    const VStringView v("abcdef");
    for (const Case& c : cases)
        EXPECT_EQ(text(v.substr(c.pos, c.count)), c.expected) << c.pos << "," << c.count;
}

TEST(VStringView, CompareOrdersLikeAMapKey)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The common part decides first and the length only after it: "b" comes after "abc" although
    // it is shorter.
    const Case cases[] = {
        {"ab", "abc", -1}, {"b", "abc", 1}, {"abc", "abc", 0}, {"", "a", -1}, {"", "", 0}, {"abd", "abc", 1},
    };
    for (const Case& c : cases) {
        const int r = VStringView(c.a).compare(VStringView(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(VStringView().compare(VStringView("")), 0);

    // A map needs a consistent order in which only equal texts are equivalent. This is why "alph"
    // is not found below, although two keys start with it.
    struct Less {
        bool operator()(const VStringView& a, const VStringView& b) const { return a.compare(b) < 0; }
    };
    const std::string names[] = {"beta", "alpha", "alphabet"};
    std::map<VStringView, int, Less> byName;
    for (int i = 0; i < 3; ++i)
        byName[VStringView(names[i])] = i;
    EXPECT_EQ(byName.at(VStringView("alpha")), 1);
    EXPECT_EQ(text(byName.begin()->first), "alpha");
    EXPECT_EQ(byName.count(VStringView("alph")), 0u);
}

TEST(VStringView, FindStartsWithEndsWith)
{
    const VStringView v("abcabc");
    EXPECT_EQ(v.find(VStringView("ca")), 2);
    EXPECT_EQ(v.find(VStringView("")), 0);
    EXPECT_EQ(v.find(VStringView("abcabcd")), -1);
    EXPECT_EQ(v.find('c'), 2);
    EXPECT_EQ(v.find('x'), -1);
    EXPECT_TRUE(v.contains(VStringView("bca")));
    EXPECT_TRUE(v.startsWith(VStringView("abc")));
    // A null view counts as an empty prefix.
    EXPECT_TRUE(v.startsWith(VStringView()));
    EXPECT_FALSE(v.startsWith(VStringView("abcabcx")));
    EXPECT_TRUE(v.endsWith(VStringView("cabc")));
    EXPECT_FALSE(v.endsWith(VStringView("ab")));
    EXPECT_TRUE(v.endsWith('c'));
    EXPECT_FALSE(VStringView().endsWith('c'));

    char out[2];
    // copy writes no terminating zero, so the result is read back with its length.
    EXPECT_EQ(v.copy(out, 2), 2u);
    EXPECT_EQ(std::string(out, 2), "ab");
    // removeSuffix returns the length that remains: "xyz" becomes "yz", then "y" with 1. Removing
    // from an empty view must leave the length at 0 and not wrap below it.
    VStringView t("xyz");
    t.removePrefix();
    EXPECT_EQ(t.removeSuffix(), 1u);
    EXPECT_EQ(text(t), "y");
    t.removePrefix();
    t.removePrefix();
    EXPECT_EQ(t.removeSuffix(), 0u);
}
