#include "toolparams/EventScope.h"

#include <iterator>

namespace {

struct ScopeRange {
    uint32_t first;
    uint32_t last;
    int32_t scope;
};

// Input events 0 to 271 in ascending ranges that cover every number.
const ScopeRange kInputEventScopes[] = {
    {0, 0, -1},    {1, 11, 1},    {12, 13, 2},    {14, 17, 1},   {18, 18, 2},   {19, 30, 0},   {31, 31, 2},
    {32, 51, 1},   {52, 52, 0},   {53, 53, 1},    {54, 54, 0},   {55, 60, 1},   {61, 70, 2},   {71, 96, 0},
    {97, 104, 1},  {105, 105, 2}, {106, 106, -1}, {107, 108, 2}, {109, 112, 1}, {113, 115, 2}, {116, 118, 1},
    {119, 119, 0}, {120, 120, 1}, {121, 122, 0},  {123, 123, 1}, {124, 213, 0}, {214, 225, 1}, {226, 265, 0},
    {266, 267, 1}, {268, 268, 0}, {269, 269, 1},  {270, 271, 0}};

// Events whose scope is not 1, in ascending order; every other event from 1 to 387 has scope 1.
const ScopeRange kEventScopesOtherThanOne[] = {
    {2, 2, 0},     {3, 7, 2},     {9, 11, 2},    {13, 13, 0},   {19, 19, 2},   {30, 40, 2},
    {69, 69, 0},   {71, 71, 0},   {73, 73, 0},   {75, 75, 0},   {77, 77, 0},   {82, 88, 2},
    {89, 89, 0},   {93, 103, 0},  {114, 117, 2}, {118, 144, 0}, {152, 158, 2}, {159, 159, 0},
    {161, 161, 0}, {162, 163, 2}, {165, 165, 0}, {170, 171, 0}, {173, 173, 0}, {175, 264, 0},
    {265, 266, 2}, {269, 275, 2}, {277, 283, 2}, {286, 287, 3}, {388, 388, 2}};

const uint32_t kLastEvent = 388;

template <std::size_t N>
const ScopeRange* findRange(const ScopeRange (&ranges)[N], uint32_t number)
{
    for (const ScopeRange& range : ranges) {
        if (number < range.first)
            return nullptr;
        if (number <= range.last)
            return &range;
    }
    return nullptr;
}

} // namespace

int32_t getInputEventScope(uint32_t inputEvent)
{
    const ScopeRange* range = findRange(kInputEventScopes, inputEvent);
    return range != nullptr ? range->scope : -1;
}

int32_t getEventScope(uint32_t event)
{
    if (event == 0 || event > kLastEvent)
        return -1;
    const ScopeRange* range = findRange(kEventScopesOtherThanOne, event);
    return range != nullptr ? range->scope : 1;
}
