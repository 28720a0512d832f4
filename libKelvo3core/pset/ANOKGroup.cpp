/*
 * Compares and searches a list of linked tool groups. Equality ignores link order and looks at
 * content, while the tool queries delegate to each linked group and merge the answers. Null links
 * are tolerated throughout: they match only null and hold no tools.
 */
#include "pset/ANOKGroup.h"

#include <algorithm>

namespace {
// True when every group of one list has an equal group (by content) in the other; null equals only null.
bool eachHasAnEqual(const OMList<GroupOfTools*>& from, const OMList<GroupOfTools*>& in)
{
    return std::all_of(from.begin(), from.end(), [&in](const GroupOfTools* group) {
        return std::any_of(in.begin(), in.end(), [group](const GroupOfTools* other) {
            return group == nullptr || other == nullptr ? group == other : *group == *other;
        });
    });
}
} // namespace

void ANOKGroup::declareTable(SerializableClassTable<ANOKGroup>& table)
{
    table.name("ANOKGroup")
        .linkList("itsGroupOfTools", &ANOKGroup::itsGroupOfTools, &ANOKGroup::addItsGroupOfTools,
                  &ANOKGroup::clearItsGroupOfTools);
}

bool ANOKGroup::operator==(const ANOKGroup& other) const
{
    if (this == &other)
        return true;
    // Both directions are needed: with links {A, A} against {A, B} the first pass succeeds, and
    // only the second finds that B has no equal.
    return itsGroupOfTools.getCount() == other.itsGroupOfTools.getCount()
           && eachHasAnEqual(itsGroupOfTools, other.itsGroupOfTools)
           && eachHasAnEqual(other.itsGroupOfTools, itsGroupOfTools);
}

bool ANOKGroup::containsTool(uint32_t tool) const
{
    return std::any_of(itsGroupOfTools.begin(), itsGroupOfTools.end(),
                       [tool](const GroupOfTools* group) { return group != nullptr && group->containsTool(tool); });
}

OMList<uint32_t> ANOKGroup::getListOfTools() const
{
    OMList<uint32_t> tools;
    for (const GroupOfTools* group : itsGroupOfTools) {
        if (group == nullptr)
            continue;
        for (uint32_t tool : group->getListOfTools()) {
            // A tool may sit in several linked groups; the first occurrence fixes its place in the
            // result.
            if (!tools.find(tool))
                tools.add(tool);
        }
    }
    return tools;
}

SERIALIZABLE_TABLE_INSTANCE(ANOKGroup)
