/*
 * Checks the number, list and text parsers, the list and group comparisons and the zero-free byte
 * coding, mostly with tables of inputs and expected results. The global operator new and delete
 * are replaced for the whole program, so that one test can arm a byte budget and see a runaway
 * allocation as std::bad_alloc. The budget is a plain global without a lock, so one scope on one
 * thread may arm it at a time. Small helpers turn the library's lists, strings and binaries into
 * standard vectors that gtest can compare and print.
 */
#include "utilities/TextListFunctions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// Allocation budget of the test program: while armed, operator new counts the bytes asked for and refuses
// (std::bad_alloc) once the budget is spent, so a parse that would list billions of numbers fails at once
// instead of exhausting the machine.
struct AllocationBudget {
    bool armed = false;
    std::size_t budget = 0;
    // Sum of the sizes asked for since arming. Deleting gives nothing back, so the budget limits
    // total traffic and not the peak.
    std::size_t used = 0;
};
// Constant-initialised, so operator new can already read it for allocations made before main.
AllocationBudget g_allocations;

// Arms the budget for a scope and starts the count at zero. The destructor disarms without
// restoring an earlier state, so scopes must not be nested: the end of an inner one would disarm
// the outer one too.
class ScopedAllocationBudget {
public:
    explicit ScopedAllocationBudget(std::size_t bytes) { g_allocations = {true, bytes, 0}; }
    ~ScopedAllocationBudget() { g_allocations.armed = false; }
    std::size_t used() const { return g_allocations.used; }
};

} // namespace

// Out of line, so the compiler never pairs an inlined free() with a new expression.
__attribute__((noinline)) void* operator new(std::size_t size)
{
    if (g_allocations.armed) {
        // Added before the test, so a refused request counts as well: 65000 bytes used plus 1000
        // more against a budget of 65536 leaves 66000 here and throws.
        g_allocations.used += size;
        if (g_allocations.used > g_allocations.budget)
            throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like a failure, while operator new has to return
    // a real pointer for size 0.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept
{
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
// The nothrow forms too (the library's temporary buffers use them), so that every block this test's delete
// frees came from this test's new (a sanitizer's own new would not match free).
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Goes through the throwing form so that these requests count against the budget too. The
    // exception has to be caught here, because leaving a noexcept function with it would end the
    // program.
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
__attribute__((noinline)) void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace {

template <typename T>
std::vector<T> toVector(const OMList<T>& list)
{
    return std::vector<T>(list.begin(), list.end());
}

std::vector<std::string> texts(const OMList<OMString>& list)
{
    std::vector<std::string> out;
    for (const OMString& s : list)
        out.push_back(s.str());
    return out;
}

// The outer braces hold the groups and the inner ones their numbers: groups({{1, 2}, {3}}) is two
// groups, and groups({{}}) is one group without numbers.
IntegerGroupList groups(std::initializer_list<std::initializer_list<int32_t>> init)
{
    IntegerGroupList result;
    for (const auto& g : init)
        result.add(IntegerList(g));
    return result;
}

RhpBinary binary(const std::vector<uint8_t>& bytes)
{
    return RhpBinary(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

std::vector<uint8_t> listBytesOf(const RhpBinary& b)
{
    return std::vector<uint8_t>(b.getData(), b.getData() + b.getLength());
}

// Goes by length() and not by a terminator, so a zero byte inside the text would appear in the
// comparison.
std::vector<uint8_t> listBytesOf(const OMString& s)
{
    return std::vector<uint8_t>(s.data(), s.data() + s.length());
}

} // namespace

TEST(TextListFunctions, ParseNonNegativeInt)
{
    // Leading blanks and a sign are accepted and text after the digits is ignored. "-0" passes
    // because its value is not negative, "- 4" fails because a blank parts the sign from the
    // digit, and 2147483648 is one above the highest accepted value.
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    } cases[] = {
        {"12", true, 12},         {"-3", false, 0},  {"abc", false, 0}, {" 7x", true, 7},
        {"+5", true, 5},          {"-0", true, 0},   {"", false, 0},    {"2147483647", true, 2147483647u},
        {"2147483648", false, 0}, {"- 4", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects 99, so a failed parse is seen to write 0 and not merely to leave the
        // argument alone.
        uint32_t value = 99;
        EXPECT_EQ(parseNonNegativeInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    int a = 0;
    char word[8] = {0};
    // The result counts the converted fields. The width 7 leaves room for the terminator in the
    // eight characters of word.
    EXPECT_EQ(scanText("41 abc", "%d %7s", &a, word), 2);
    EXPECT_EQ(a, 41);
    EXPECT_STREQ(word, "abc");
}

TEST(TextListFunctions, SplitText)
{
    // One empty part at the start and one at the end are dropped, other empty parts are kept. So
    // ",,a" gives an empty part and "a", while "," gives nothing.
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"", {}},       {"abc", {"abc"}},   {"a,", {"a"}}, {"a,,b", {"a", "", "b"}},
        {",a,", {"a"}}, {",,a", {"", "a"}}, {",", {}},     {"a,b,c", {"a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(splitText(c.text, ',')), c.parts) << c.text;
}

TEST(TextListFunctions, ParseNumberRanges)
{
    // Numbers keep the order of their first appearance: in "10,2-4,3,10" the later 3 and 10 add
    // nothing. An item that is no number, a descending range such as 8-6 and a range with a
    // missing end or a third number are skipped without spoiling the other items.
    struct Case {
        const char* text;
        std::vector<uint32_t> numbers;
    } cases[] = {
        {"1,3-5,4,x,8-6", {1, 3, 4, 5}},
        {"2-3-4", {}},
        {"-5", {}},
        {"5-", {}},
        {"3--5", {}},
        {"7-7", {7}},
        {"1,3,5-8", {1, 3, 5, 6, 7, 8}},
        {"10,2-4,3,10", {10, 2, 3, 4}},
        {"a-b,,,", {}},
        {"", {}},
        {" 2- 4", {2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toVector(parseNumberRanges(c.text)), c.numbers) << c.text;
}

TEST(TextListFunctions, ParseNumberRangesRefusesTooManyNumbers)
{
    struct Case {
        const char* text;
        // Held as text because it is searched for in the log line. For the second case it is
        // 2147483647 - 100000 + 1 = 2147383648 numbers, plus 5 and 7.
        const char* count; // distinct numbers the text would give
    } refused[] = {
        {"0-2147483647", "2147483648"}, {"5,100000-2147483647,7", "2147383650"},
        {"0-65536", "65537"},           {"0-40000,30000-65536", "65537"}, // overlapping ranges count each number once
        {"0-65535,70000", "65537"},
    };
    // (the list nodes' pool takes its first chunk here, outside the budget)
    EXPECT_EQ(parseNumberRanges("1-3").getCount(), 3u);
    for (const Case& c : refused) {
        testing::internal::CaptureStdout();
        std::size_t used = 0;
        bool outOfBudget = false;
        OMList<uint32_t> numbers;
        {
            // 65536 numbers of four bytes would take 256 KiB, four times this budget, so the
            // parser has to count the numbers before it stores them.
            ScopedAllocationBudget budget(64 * 1024);
            try {
                numbers = parseNumberRanges(c.text);
            } catch (const std::bad_alloc&) {
                // Only noted here; the checks wait until the budget is disarmed, since gtest's
                // messages allocate memory themselves.
                outOfBudget = true;
            }
            used = budget.used();
        }
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(outOfBudget) << c.text;
        EXPECT_TRUE(numbers.isEmpty()) << c.text;
        EXPECT_LT(used, 64u * 1024u) << c.text;
        EXPECT_NE(out.find("WARNING"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("range too long: ") + c.count + " numbers, the limit is 65536"),
                  std::string::npos)
            << out;
    }

    // At the limit: every number, in order, and nothing logged.
    const struct {
        const char* text;
        uint32_t first;
        uint32_t last;
    } accepted[] = {
        {"0-65535", 0, 65535},
        {"2147418112-2147483647", 2147418112u, 2147483647u},
        {"0-40000,30000-65535,7", 0, 65535}, // duplicates do not count towards the limit
    };
    for (const auto& a : accepted) {
        testing::internal::CaptureStdout();
        const std::vector<uint32_t> numbers = toVector(parseNumberRanges(a.text));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << a.text;
        // Has to stop the test on failure, because front() and back() need a non-empty vector.
        ASSERT_EQ(numbers.size(), 65536u) << a.text;
        EXPECT_EQ(numbers.front(), a.first);
        EXPECT_EQ(numbers.back(), a.last);
        for (std::size_t i = 1; i < numbers.size(); ++i)
            ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << a.text << " at " << i;
    }
}

TEST(TextListFunctions, TokenizeLikeStrtokR)
{
    // The first call passes the text, later calls pass null and continue from cursor. Runs of
    // delimiters count as one, so "a,,b" gives two tokens here where splitText gives three parts.
    char text[] = "a,,b";
    char* cursor = nullptr;
    std::vector<std::string> tokens;
    for (char* t = tokenize(text, ",", cursor); t != nullptr; t = tokenize(nullptr, ",", cursor))
        tokens.push_back(t);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tokenize(nullptr, ",", cursor), nullptr);

    char spaced[] = "  one two\tthree  ";
    tokens.clear();
    // cursor still holds the end state of the previous text; a non-null text starts afresh
    // whatever it holds.
    for (char* t = tokenize(spaced, " \t", cursor); t != nullptr; t = tokenize(nullptr, " \t", cursor))
        tokens.push_back(t);
    EXPECT_EQ(tokens, (std::vector<std::string>{"one", "two", "three"}));

    char onlyDelims[] = ",,,";
    EXPECT_EQ(tokenize(onlyDelims, ",", cursor), nullptr);
    char* none = nullptr;
    EXPECT_EQ(tokenize(nullptr, ",", none), nullptr);
}

TEST(TextListFunctions, ParseIntListKeepsDuplicatesAndTraces)
{
    // Filled beforehand, so the result also tells that parsing replaces the old contents.
    IntegerList list{9, 9};
    testing::internal::CaptureStdout();
    parseIntList("5,x,5", list);
    // One trace line per item, with the converted value: "x" converts to 0 and is still added.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "atoi(sTemp)5\natoi(sTemp)0\natoi(sTemp)5\n");
    EXPECT_EQ(toVector(list), (std::vector<int32_t>{5, 0, 5}));

    testing::internal::CaptureStdout();
    parseIntList(",-7,,12abc", list);
    // The trace is not compared here, but the capture has to be ended, as gtest allows one stdout
    // capture at a time.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(toVector(list), (std::vector<int32_t>{-7, 12}));
}

TEST(TextListFunctions, KeepOnlyDigitsAndRemoveBlanks)
{
    // Arrays, because both functions edit the text in place. A minus is kept wherever it stands,
    // and null is accepted.
    char a[] = "a-1 2.3b";
    keepOnlyDigitsAndMinus(a);
    EXPECT_STREQ(a, "-123");
    char b[] = " a b  c ";
    removeBlanks(b);
    EXPECT_STREQ(b, "abc");
    keepOnlyDigitsAndMinus(nullptr);
    removeBlanks(nullptr);
}

TEST(TextListFunctions, ZeroFreeTextRoundTrip)
{
    const RhpBinary sample = binary({0x00, 0xFE, 0xFF, 0x41});
    // Each byte is stored as its value plus one. 0xFE and 0xFF have no room for that and become
    // the pairs FF FF and FF FE, so the length is 1 + 2 + 2 + 1 = 6.
    EXPECT_EQ(zeroFreeTextLength(sample), 6u);
    const OMString text = binaryToZeroFreeText(sample);
    EXPECT_EQ(listBytesOf(text), (std::vector<uint8_t>{0x01, 0xFF, 0xFF, 0xFF, 0xFE, 0x42}));
    EXPECT_EQ(listBytesOf(zeroFreeTextToBinary(text)), listBytesOf(sample));

    // Counting down puts 0xFF directly before 0xFE, so two pairs meet in the text. Three rounds of
    // 256 bytes contain six bytes that need a pair, hence the 6 added to the length below.
    std::vector<uint8_t> all;
    for (int round = 0; round < 3; ++round)
        for (int i = 255; i >= 0; --i)
            all.push_back(static_cast<uint8_t>(i));
    const OMString allText = binaryToZeroFreeText(binary(all));
    EXPECT_EQ(allText.length(), all.size() + 6);
    EXPECT_EQ(allText.str().find('\0'), std::string::npos);
    EXPECT_EQ(listBytesOf(zeroFreeTextToBinary(allText)), all);

    EXPECT_EQ(binaryToZeroFreeText(RhpBinary()), "");
    uint8_t out[4] = {0};
    // The result is the next free position, which the following call takes as its start: 0 to 1
    // for a plain byte, then 1 to 3 for a pair.
    EXPECT_EQ(putZeroFreeByte(out, 0, 0x10), 1u);
    EXPECT_EQ(putZeroFreeByte(out, 1, 0xFF), 3u);
    EXPECT_EQ(listBytesOf(RhpBinary(out, 3)), (std::vector<uint8_t>{0x11, 0xFF, 0xFE}));
}

TEST(TextListFunctions, ZeroFreeTextReadingOfBadText)
{
    // A lone 0xFF gives nothing; reading stops at the first zero byte.
    EXPECT_EQ(listBytesOf(zeroFreeTextToBinary(OMString("\xFF\x42", 2))), (std::vector<uint8_t>{0x41}));
    EXPECT_EQ(listBytesOf(zeroFreeTextToBinary(OMString("\x42\xFF", 2))), (std::vector<uint8_t>{0x41}));
    // The length is passed because a length taken from the terminator would already end before the
    // zero byte.
    EXPECT_EQ(listBytesOf(zeroFreeTextToBinary(OMString("\x42\x00\x43", 3))), (std::vector<uint8_t>{0x41}));
    EXPECT_TRUE(zeroFreeTextToBinary(OMString()).isEmpty());
}

TEST(TextListFunctions, ListComparisons)
{
    // containsAll asks whether the first list lies within the second. An empty first list gives
    // false, and so does {1, 1, 2} against {1, 2}, although both of its values occur there.
    const IntegerList l2{2}, l12{1, 2}, l21{2, 1}, l112{1, 1, 2}, l122{1, 2, 2}, empty;
    EXPECT_TRUE(containsAll(&l2, &l12));
    EXPECT_FALSE(containsAll(&empty, &l12));
    EXPECT_FALSE(containsAll(&l112, &l12));
    EXPECT_FALSE(containsAll(&l12, &l2));
    EXPECT_FALSE(containsAll(nullptr, &l12));
    EXPECT_FALSE(containsAll(&l2, nullptr));

    EXPECT_TRUE(haveSameElements(&l12, &l21));
    EXPECT_TRUE(haveSameElements(&empty, &empty));
    EXPECT_TRUE(haveSameElements(&l112, &l122)); // presence only
    // The lengths have to agree, even though the same values are present in both.
    EXPECT_FALSE(haveSameElements(&l12, &l112));
    EXPECT_FALSE(haveSameElements(&l12, nullptr));
}

TEST(TextListFunctions, GroupComparisonsAndText)
{
    const IntegerGroupList oneTwo = groups({{1}, {2}});
    const IntegerGroupList both = groups({{1, 2}});
    const IntegerGroupList wide = groups({{1, 2, 3}, {4}});
    const IntegerGroupList none;
    const IntegerList l12{1, 2}, l4{4}, l5{5};

    // One single group has to hold the whole list; {1, 2} lies within {1, 2, 3}.
    EXPECT_TRUE(isCoveredByAGroup(&wide, &l12));
    EXPECT_TRUE(isCoveredByAGroup(&wide, &l4));
    EXPECT_FALSE(isCoveredByAGroup(&wide, &l5));
    EXPECT_FALSE(isCoveredByAGroup(&none, &l4));
    EXPECT_FALSE(isCoveredByAGroup(nullptr, &l4));

    EXPECT_FALSE(areGroupsCovered(&oneTwo, &both)); // more groups than B
    EXPECT_TRUE(areGroupsCovered(&both, &wide));
    EXPECT_FALSE(areGroupsCovered(&wide, &both));
    EXPECT_FALSE(areGroupsCovered(&none, &wide));
    EXPECT_FALSE(areGroupsCovered(&both, nullptr));

    EXPECT_TRUE(haveSameGroups(&none, &none));
    EXPECT_TRUE(haveSameGroups(&wide, &wide));
    EXPECT_TRUE(haveSameGroups(&oneTwo, &oneTwo));
    const IntegerGroupList swapped = groups({{2, 1}, {1}});
    const IntegerGroupList plain = groups({{1, 2}, {2}});
    // Coverage is tested and not equality: {2, 1} and {1} both lie within {1, 2}, and {1, 2} and
    // {2} both lie within {2, 1}.
    EXPECT_TRUE(haveSameGroups(&swapped, &plain));
    EXPECT_FALSE(haveSameGroups(&oneTwo, &plain)); // (1,2) is not covered by (1) or (2)
    EXPECT_FALSE(haveSameGroups(&both, &wide));

    // A comma follows each number, the last one of a group included. An empty group still gives
    // its brackets, whereas no groups give an empty text.
    EXPECT_EQ(groupsToText(&plain), "(1,2,)(2,)");
    EXPECT_EQ(groupsToText(&none), "");
    const IntegerGroupList emptyGroup = groups({{}});
    EXPECT_EQ(groupsToText(&emptyGroup), "()");
    EXPECT_EQ(groupsToText(nullptr), "");
}
