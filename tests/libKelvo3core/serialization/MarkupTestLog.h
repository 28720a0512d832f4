// Log-line checks for the markup tests: records are "LEVEL | unit|L<line>|method|message" on standard output.
#pragma once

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

} // namespace markuptest
