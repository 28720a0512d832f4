/*
 * Describes a code record to the serialization table and also loads and stores it through an
 * entry-based support. Both directions bracket the entries between a begin and an end call on the
 * support, and stop early when the begin call reports failure. Loading can run in two phases,
 * entries first and links second, though the link phase reads nothing here.
 */
#include "results/TightCode.h"

#include "serialization/PersistenceSupport.h"

void TightCode::declareTable(SerializableClassTable<TightCode>& table)
{
    table.name("TightCode")
        .attribute(1, "sCode", &TightCode::sCode, OMString())
        .attribute(2, "sComment", &TightCode::sComment, OMString())
        .attribute(3, "sName", &TightCode::sName, OMString())
        .attribute(4, "uiTightCodeNbr", &TightCode::uiTightCodeNbr, 0u);
}

// The begin call's result passes through failedLoad, which logs a failure; a nonzero return makes
// Load stop before it reads or closes anything.
int TightCode::openLoadPhase(PersistenceSupport* support, int phase)
{
    return PersistenceSupport::failedLoad(support->beginLoad(this, phase), *this, "TightCode", "TightCode::Load");
}

int TightCode::Load(PersistenceSupport* support, const int& mode)
{
    // A null support or an unknown mode counts as success with nothing read, whereas Store answers
    // a null support with -1.
    if (support == nullptr || mode < 0 || mode > 2)
        return 0;
    if (mode == 0 || mode == 1) {
        const int result = openLoadPhase(support, 0);
        if (result != 0)
            return result;
        loadEntries(support);
        // The last argument is 1 only in mode 0, where the link phase follows; mode 1 ends here
        // with 0.
        support->endLoad(this, mode == 1 ? 0 : 1);
    }
    if (mode == 0 || mode == 2) {
        const int result = openLoadPhase(support, 1);
        if (result != 0)
            return result;
        support->endLoad(this, 0);
    }
    return 0;
}

int TightCode::Store(PersistenceSupport* support)
{
    if (support == nullptr)
        return -1;
    if (support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, "TightCode", "TightCode::Store", " Cannot open the file");
        return -1;
    }
    storeEntries(support);
    // The result of endStore is returned as it is; -3 and -4 are also logged.
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, "TightCode", "TightCode::Store", " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, "TightCode", "TightCode::Store", " Error during store action");
    return result;
}

void TightCode::loadEntries(PersistenceSupport* support)
{
    support->readText("sCode", sCode);
    support->readText("sComment", sComment);
    support->readText("sName", sName);
    support->readUnsignedLong("uiTightCodeNbr", uiTightCodeNbr);
}

// Entry names and order match loadEntries; change both together, or stored codes no longer read
// back.
void TightCode::storeEntries(PersistenceSupport* support)
{
    support->writeText("sCode", sCode);
    support->writeText("sComment", sComment);
    support->writeText("sName", sName);
    support->writeUnsignedLong("uiTightCodeNbr", uiTightCodeNbr);
}

SERIALIZABLE_TABLE_INSTANCE(TightCode)
