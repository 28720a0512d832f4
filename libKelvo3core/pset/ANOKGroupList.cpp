/*
 * Owns the groups of tools and answers which tools belong together. Groups are created and deleted
 * through the list, and the tool queries ask each ANOKGroup in insertion order. Comparison accepts
 * null entries, but the tool queries and the unlinking dereference each entry, so they need a list
 * without nulls.
 */
#include "pset/ANOKGroupList.h"

#include <algorithm>

namespace {
bool eachHasAnEqual(const OMList<ANOKGroup*>& from, const OMList<ANOKGroup*>& in)
{
    return std::all_of(from.begin(), from.end(), [&in](const ANOKGroup* group) {
        return std::any_of(in.begin(), in.end(), [group](const ANOKGroup* other) {
            return group == nullptr || other == nullptr ? group == other : *group == *other;
        });
    });
}
} // namespace

void ANOKGroupList::declareTable(SerializableClassTable<ANOKGroupList>& table)
{
    table.name("ANOKGroupList").compositionList("itsANOKGroup", &ANOKGroupList::itsANOKGroup);
}

bool ANOKGroupList::operator==(const ANOKGroupList& other) const
{
    if (this == &other)
        return true;
    // The count is compared first because the two searches alone would accept {A} against {A, A}.
    return itsANOKGroup.getCount() == other.itsANOKGroup.getCount() && eachHasAnEqual(itsANOKGroup, other.itsANOKGroup)
           && eachHasAnEqual(other.itsANOKGroup, itsANOKGroup);
}

ANOKGroup* ANOKGroupList::newItsANOKGroup()
{
    ANOKGroup* group = new ANOKGroup();
    itsANOKGroup.add(group);
    return group;
}

void ANOKGroupList::deleteItsANOKGroup(ANOKGroup* group)
{
    // A group that is not in this list is left alone, since only an owned group may be deleted
    // here.
    if (group == nullptr || !itsANOKGroup.find(group))
        return;
    itsANOKGroup.remove(group);
    delete group;
}

void ANOKGroupList::removeGroupOfTools(GroupOfTools* group)
{
    for (ANOKGroup* anok : itsANOKGroup)
        anok->removeItsGroupOfTools(group);
}

bool ANOKGroupList::isToolInAnyGroup(uint32_t tool) const
{
    return std::any_of(itsANOKGroup.begin(), itsANOKGroup.end(),
                       [tool](const ANOKGroup* group) { return group->containsTool(tool); });
}

OMList<uint32_t> ANOKGroupList::getToolsGroupedWith(uint32_t tool) const
{
    OMList<uint32_t> tools;
    for (const ANOKGroup* group : itsANOKGroup) {
        // Sharing is direct, not chained: with groups {1, 2} and {2, 3}, tool 1 gives 1, 2 while
        // tool 2 gives 1, 2, 3.
        if (!group->containsTool(tool))
            continue;
        for (uint32_t other : group->getListOfTools()) {
            if (!tools.find(other))
                tools.add(other);
        }
    }
    return tools;
}

SERIALIZABLE_TABLE_INSTANCE(ANOKGroupList)
