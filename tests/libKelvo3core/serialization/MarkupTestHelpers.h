// Helpers of the markup tests: log-line checks (records are "LEVEL | unit|L<line>|method|message" on standard
// output) and text edits.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace markuptest {

// True when output holds the whole record of that level, unit, method and message (any line number).
inline bool hasLogLine(const std::string& output, const std::string& level, const std::string& unit,
                       const std::string& method, const std::string& message)
{
    std::istringstream lines(output);
    std::string line;
    const std::string head = level + " | " + unit + "|L";
    const std::string tail = "|" + method + "|" + message;
    while (std::getline(lines, line)) {
        if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + tail.size())
            continue;
        const std::size_t digits = line.find('|', head.size());
        if (digits != std::string::npos && line.compare(digits, std::string::npos, tail) == 0)
            return true;
    }
    return false;
}

inline int countLines(const std::string& output)
{
    int count = 0;
    for (char c : output)
        count += c == '\n';
    return count;
}

// text with the first occurrence of from replaced by to (a failure when there is none).
inline std::string replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Xorshift random numbers: the same sequence on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

private:
    uint64_t m_state;
};

// A faulty text for the given round: every third round up to 300 random characters (of alphabet in even rounds,
// any byte in odd ones); otherwise base with one to six random edits (a character of alphabet put in place of
// another, a cut, a piece repeated elsewhere, a random byte inserted).
inline std::string randomText(Random& random, int round, const std::string& alphabet, const std::string& base)
{
    std::string text;
    if (round % 3 == 0) {
        const std::size_t length = random.below(300);
        for (std::size_t i = 0; i < length; ++i)
            text += round % 2 == 0 ? alphabet[random.below(alphabet.size())] : static_cast<char>(random.next());
        return text;
    }
    text = base;
    const std::size_t edits = 1 + random.below(6);
    for (std::size_t e = 0; e < edits; ++e) {
        const std::size_t at = random.below(text.size());
        switch (random.below(4)) {
        case 0:
            text[at] = alphabet[random.below(alphabet.size())];
            break;
        case 1:
            text.erase(at, 1 + random.below(20));
            break;
        case 2: {
            const std::size_t from = random.below(text.size());
            text.insert(at, text.substr(from, 1 + random.below(40)));
            break;
        }
        default:
            text.insert(at, 1, static_cast<char>(random.next()));
            break;
        }
        if (text.empty())
            text = base;
    }
    return text;
}

// A copy of a text in a block of exactly its size, so that the address sanitizer build catches any read past
// its end.
class ExactCopy {
public:
    explicit ExactCopy(const std::string& text) : m_block(new char[text.empty() ? 1 : text.size()]), m_size(text.size())
    {
        std::copy(text.begin(), text.end(), m_block.get());
    }
    const char* data() const { return m_block.get(); }
    unsigned size() const { return static_cast<unsigned>(m_size); }

private:
    std::unique_ptr<char[]> m_block;
    std::size_t m_size;
};

// The values of the holder example (a holder of either object interface).
template <typename HolderType>
void expectExampleValues(const HolderType& holder)
{
    EXPECT_EQ(holder.sLabel, "Line 1");
    EXPECT_EQ(holder.uiCount, 3u);
    EXPECT_EQ(holder.rRatio, 12.5);
    EXPECT_TRUE(holder.bEnabled);
    ASSERT_NE(holder.itsItem, nullptr);
    EXPECT_EQ(holder.itsItem->iCode, 7);
    EXPECT_EQ(holder.itsFavourite, holder.itsItem.get());
}

} // namespace markuptest
