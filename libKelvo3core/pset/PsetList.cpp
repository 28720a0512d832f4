#include "pset/PsetList.h"

#include "serialization/PersistenceSupport.h"

#include <algorithm>

namespace {
constexpr const char* kPsetListUnit = "PsetList.cpp";
constexpr const char* kEntries = "itsPsetInfo";

// True when every entry of from has an equal entry in in.
bool everyEntryFound(const OMList<PsetInfo*>& from, const OMList<PsetInfo*>& in)
{
    return std::all_of(from.begin(), from.end(), [&in](const PsetInfo* entry) {
        return std::any_of(in.begin(), in.end(), [entry](const PsetInfo* candidate) {
            return entry == nullptr ? candidate == nullptr : candidate != nullptr && *candidate == *entry;
        });
    });
}
} // namespace

void PsetList::declareTable(SerializableClassTable<PsetList>& table)
{
    table.name("PsetList").compositionList(kEntries, &PsetList::itsPsetInfo);
}

bool PsetList::operator==(const PsetList& other) const
{
    return itsPsetInfo.getCount() == other.itsPsetInfo.getCount() && everyEntryFound(itsPsetInfo, other.itsPsetInfo)
           && everyEntryFound(other.itsPsetInfo, itsPsetInfo);
}

void PsetList::addItsPsetInfo(PsetInfo* info)
{
    if (info != nullptr && !itsPsetInfo.find(info))
        itsPsetInfo.add(info);
}

PsetInfo* PsetList::newItsPsetInfo()
{
    auto* info = new PsetInfo();
    itsPsetInfo.add(info);
    return info;
}

void PsetList::deleteItsPsetInfo(PsetInfo* info)
{
    if (info == nullptr || !itsPsetInfo.find(info))
        return;
    itsPsetInfo.remove(info);
    delete info;
}

void PsetList::newLink(const OMString&, const OMString& relationName)
{
    if (relationName == OMString(kEntries))
        newItsPsetInfo();
}

int PsetList::Load(PersistenceSupport* support, const int& pass)
{
    if (support == nullptr || (pass != 0 && pass != 1))
        return 0;
    auto opened = [this](int result) {
        return PersistenceSupport::failedLoad(result, *this, kPsetListUnit, "PsetList::Load");
    };
    int result = opened(support->beginLoad(this, 0));
    if (result != 0)
        return result;
    support->endLoad(this, pass == 0 ? 1 : 0);
    result = opened(support->beginLoad(this, 1));
    if (result != 0)
        return result;
    if (support->enterRelation(kEntries)) {
        for (PsetInfo* entry : itsPsetInfo) {
            if (!support->nextItem())
                break;
            const int ident = support->getCurrentIdent();
            if (support->findLinkIdentById(ident) != nullptr)
                break; // read already: the stored list goes no further
            entry->Load(support, 1);
            support->newLinkIdentWithId(ident, entry);
        }
        support->leaveRelation();
    }
    support->endLoad(this, 0);
    return 0;
}

int PsetList::Store(PersistenceSupport* support)
{
    if (support == nullptr)
        return -1;
    const int opened = support->beginStore(this);
    if (opened == -1)
        KLOG(ERROR, kPsetListUnit, "PsetList::Store", " Cannot open the file");
    if (opened != 0)
        return opened; // nothing is written where the support has no place for this list
    if (!itsPsetInfo.isEmpty()) {
        support->beginRelation(kEntries);
        // The support writes each entry's identity, stores it and marks it written, once per entry.
        for (PsetInfo* entry : itsPsetInfo)
            support->storeCompositionItem(entry);
        support->endRelation();
    }
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(ERROR, kPsetListUnit, "PsetList::Store", " Error during write action");
    else if (result == -3)
        KLOG(ERROR, kPsetListUnit, "PsetList::Store", " Error during store action");
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(PsetList)
