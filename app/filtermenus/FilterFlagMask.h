// FilterFlagMask: the stored form of the filter menus whose boxes each stand for one bit of a mask and for one
// code a cell may carry. The condition of a mask keeps the rows whose code is one of those of its set bits, each
// compared with "=" and joined by "OR".
// Touches nothing shared.
#pragma once

#include "filters/Filter.h"

#include <QVariant>

class FilterFlagMask {
public:
    struct Entry {
        const char* key;
        int code;
        int bit;
        const char* icon;
    };

    // Adds the code of entry to condition; one already in it changes nothing, so that the condition always holds
    // one "OR" fewer than codes.
    static void add(Filter& condition, const Entry& entry);
    // Takes the code of entry out of condition with one "OR"; one not in it changes nothing.
    static void remove(Filter& condition, const Entry& entry);

    // The condition of a stored mask (as the settings give it back: 10, "10" or "10.0"), matched by match, with
    // the entries of its set bits in the order given. Bits beyond allBits name no entry and are ignored.
    template <int N>
    static Filter condition(const QVariant& value, const Entry (&entries)[N], int allBits, FilterCondition match)
    {
        return condition(value, entries, N, allBits, match);
    }

private:
    static Filter condition(const QVariant& value, const Entry* entries, int count, int allBits, FilterCondition match);
};
