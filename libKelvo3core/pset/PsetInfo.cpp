#include "pset/PsetInfo.h"

#include "serialization/PersistenceSupport.h"

namespace {
constexpr const char* kPsetInfoUnit = "PsetInfo.cpp";
} // namespace

void PsetInfo::declareTable(SerializableClassTable<PsetInfo>& table)
{
    table.name("PsetInfo")
        .attribute(0, "sDescription", &PsetInfo::sDescription, OMString())
        .attribute(1, "iId", &PsetInfo::iId, 0);
}

int PsetInfo::Load(PersistenceSupport* support, const int& pass)
{
    if (support == nullptr || (pass != 0 && pass != 1))
        return 0;
    if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 0), *this, kPsetInfoUnit,
                                                          "PsetInfo::Load"))
        return failed;
    support->readInt("iId", iId);
    support->readText("sDescription", sDescription);
    // Ended either way: as the main object the support is then ready for its next load, as a list entry
    // the list's reading goes on with the next one.
    support->endLoad(this, 0);
    return 0;
}

int PsetInfo::Store(PersistenceSupport* support)
{
    if (support == nullptr)
        return -1;
    const int opened = support->beginStore(this);
    if (opened == -1)
        KLOG(ERROR, kPsetInfoUnit, "PsetInfo::Store", " Cannot open the file");
    if (opened != 0)
        return opened; // nothing is written where the support has no place for this object
    support->writeInt("iId", iId);
    support->writeText("sDescription", sDescription);
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(ERROR, kPsetInfoUnit, "PsetInfo::Store", " Error during write action");
    else if (result == -3)
        KLOG(ERROR, kPsetInfoUnit, "PsetInfo::Store", " Error during store action");
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(PsetInfo)
