// Helpers of the markup tests: log-line checks (records are "LEVEL | unit|L<line>|method|message" on standard
// output) and text edits.
#pragma once

#include <gtest/gtest.h>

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
