// CheckTest: one test of a checked value against a bound: the relation, the bound, the check code of the
// finding, the bounds its report entry carries, the words of its log text, its check information and its
// log level (0: ERROR for codes from 32 on, WARNING below) and any text after the bound. Built with above, below,
// atLeast and atMost; run by ConditionCheck.
// Not thread-safe: a plain value.
#pragma once

#include <cstdint>

struct CheckTest {
    enum Relation { Above, Below, AtLeast, AtMost };

    Relation relation;
    double bound;
    int32_t code;
    double entryMin;
    double entryMax;
    const char* words;
    int32_t info = 18;
    int32_t level = 0;
    const char* suffix = "";
    // The text before the value and the method named in the log, when they differ from the group's.
    const char* label = nullptr;
    const char* method = nullptr;

    // The value greater than bound (bound + tolerance <= value).
    static CheckTest above(double bound, int32_t code, double entryMin, double entryMax,
                           const char* words = " should be <= ")
    {
        return CheckTest{Above, bound, code, entryMin, entryMax, words};
    }
    // The value less than bound (value + tolerance <= bound).
    static CheckTest below(double bound, int32_t code, double entryMin, double entryMax,
                           const char* words = " should be >= ")
    {
        return CheckTest{Below, bound, code, entryMin, entryMax, words};
    }
    // The value not less than bound (value + tolerance > bound).
    static CheckTest atLeast(double bound, int32_t code, double entryMin, double entryMax, const char* words)
    {
        return CheckTest{AtLeast, bound, code, entryMin, entryMax, words};
    }
    // The value not greater than bound (value < bound + tolerance).
    static CheckTest atMost(double bound, int32_t code, double entryMin, double entryMax, const char* words)
    {
        return CheckTest{AtMost, bound, code, entryMin, entryMax, words};
    }
    CheckTest& withInfo(int32_t checkInfo)
    {
        info = checkInfo;
        return *this;
    }
    CheckTest& loggedAt(int32_t logLevel)
    {
        level = logLevel;
        return *this;
    }
    CheckTest& withLabel(const char* text)
    {
        label = text;
        return *this;
    }
    CheckTest& loggedBy(const char* methodLabel)
    {
        method = methodLabel;
        return *this;
    }
    // Text written after the bound in the log.
    CheckTest& withSuffix(const char* text)
    {
        suffix = text;
        return *this;
    }
};
