/*
 * Counts a batch of tightenings and keeps one history entry per bolt, while a batch delegate taken
 * from the runner's sequencer drives the work. start() obtains that delegate, and abort,
 * increment, decrement and the resets are forwarded to it. The status queries read the history
 * through getBoltStatus(), which ties three things together: the batch size, the batch counter and
 * the length of the history. setUiBatchSize() remakes the history, so the size has to be set
 * before entries are read or copied into it.
 */
#include "assembly/AOTightening.h"

#include "assembly/APSequencer.h"
#include "pubsub/IAPRunner.h"

#include <algorithm>
#include <new>

namespace {
const char* const kAOTighteningUnit = "AOTightening";
}

// The batch history as a composition: the first uiBatchSize entries are written; each stored entry is read in
// place into the entry of its index (an index beyond the history is refused and skipped).
class AOTighteningHistoryRow : public SerializableCompositionRow<AOTightening> {
public:
    AOTighteningHistoryRow() : SerializableCompositionRow<AOTightening>("aBatchHistory") {}

    void write(const AOTightening& owner, SerializerForCompositions& s) const override
    {
        std::vector<const Serializable*> objects;
        // Both bounds are needed. A batch size of 0 still keeps one history entry, which is not
        // written, and after a failed allocation the history is shorter than the batch size.
        for (uint32_t i = 0; i < owner.uiBatchSize && i < owner.aBatchHistory.size(); ++i)
            objects.push_back(&owner.aBatchHistory[i]);
        s.serializeCompositionList(getName(), objects);
    }
    Serializable* create(AOTightening& owner, const OMString& className, unsigned index,
                         bool& toBeFilled) const override
    {
        // The returned object is an entry the history already owns, not a new one to be added.
        // Entries are only looked up, so the batch size must have been set by then; with a size of
        // 3, index 3 gives null.
        toBeFilled = false;
        if (className != "BoltStatus")
            return nullptr;
        return owner.getBoltStatus(index);
    }
    // Nothing to do for the row itself: setUiBatchSize() replaces the entries by default ones.
    void reset(AOTightening&) const override {}
    bool equal(const AOTightening& a, const AOTightening& b, const SerializableTreeComparison&) const override
    {
        return a.aBatchHistory == b.aBatchHistory;
    }
    void copy(AOTightening& to, const AOTightening& from, SerializableTreeCopy&) const override
    {
        // Histories of different lengths are left alone, since taking over the other length would
        // break the tie between this history and its own uiBatchSize.
        if (to.aBatchHistory.size() == from.aBatchHistory.size())
            to.aBatchHistory = from.aBatchHistory;
    }
    void fill(AOTightening& owner, uint32_t seed, int) const override
    {
        for (std::size_t i = 0; i < owner.aBatchHistory.size(); ++i) {
            AOTightening::BoltStatus& bolt = owner.aBatchHistory[i];
            // Neighbouring entries get different values. With seed 4 the first entry has value 4,
            // giving status 4 % 3 - 1 = 0, order 29 and progress 1; statuses stay within -1 to 1
            // and orders do not start at 0 for small seeds.
            const uint32_t value = seed + static_cast<uint32_t>(i);
            bolt.setEStatus(static_cast<int32_t>(value % 3) - 1);
            bolt.setUiExeOrder(value * 7u + 1u);
            bolt.setEProgressStatus(static_cast<int32_t>(value % 3));
        }
    }
};

namespace {
// Generated batch sizes stay small (the history follows the size).
uint32_t sampleBatchSize(uint32_t seed)
{
    // Gives 1 to 5, never 0: seed 7 gives 1 + 2 = 3.
    return 1 + seed % 5;
}
} // namespace

void AOTightening::BoltStatus::declareTable(SerializableClassTable<BoltStatus>& table)
{
    typedef BoltStatus C;
    table.name("BoltStatus")
        .checked<int32_t>(301, "eStatus", &C::eStatus, 0, {-2, 2, "Enum_TIGHT", "Enum_TIGHT_MES_NOT_STARTED"})
        .attribute(302, "uiExeOrder", &C::uiExeOrder, 0u)
        .checked<int32_t>(303, "eProgressStatus", &C::eProgressStatus, 0,
                          {-1, 3, "Enum_BATCH_PROGRESS_STATUS", "Enum_BATCH_PROGRESS_STATUS_TO_DO"});
}

void AOTightening::declareTable(SerializableClassTable<AOTightening>& table)
{
    typedef AOTightening C;
    // The batch size is read through readBatchSize() rather than into the field, because a new
    // size must also remake the history. The result identifiers are marked as not compared;
    // isEqual() matches them itself. The row numbers do not follow the listing order: 214 stands
    // between 208 and 209.
    table.name("AOTightening")
        .attribute(201, "bAutoSelect", &C::bAutoSelect, true)
        .attribute(202, "bUnselectPsetWhenDone", &C::bUnselectPsetWhenDone, true)
        .checked<int32_t>(203, "eAuthorizeLoosening", &C::eAuthorizeLoosening, 1,
                          {-1, 3, "Enum_AUTHORIZE_LOOSENING", "Enum_AUTHORIZE_LOOSENING_ALWAYS"})
        .checked<int32_t>(204, "eBatchIncMode", &C::eBatchIncMode, 0,
                          {-1, 2, "EnumBatchIncModeType", "EnumBatchIncModeType_NOK"})
        .checked<int32_t>(205, "eBatchMode", &C::eBatchMode, 0, {-1, 3, "Enum_BATCH_MODE", "Enum_BATCH_MODE_OK"})
        .checked<int32_t>(206, "eDecrementBatchAfterLoosening", &C::eDecrementBatchAfterLoosening, 0,
                          {-1, 3, "Enum_DECREMENT_AFTER_LOOSENING", "Enum_DECREMENT_AFTER_LOOSENING_NEITHER"})
        .checked<int32_t>(207, "ePsetSelectionSource", &C::ePsetSelectionSource, 5,
                          {-1, 15, "SOURCE_AP", "SOURCE_INTERNAL"})
        .attribute(208, "iPsetId", &C::iPsetId, 0)
        .attribute(214, "uiJobSequenceNb", &C::uiJobSequenceNb, 0u)
        .attribute(209, "iGeoLocPositionId", &C::iGeoLocPositionId, -1)
        .attribute(210, "uiBatchCounter", &C::uiBatchCounter, 0u)
        .accessor<uint32_t>(211, "uiBatchSize", &C::storedBatchSize, &C::readBatchSize, 0u, -1, nullptr,
                            &sampleBatchSize)
        .attribute(212, "uiNoOfRetries", &C::uiNoOfRetries, 0)
        .attribute(213, "uiNoOfRetriesCounter", &C::uiNoOfRetriesCounter, 0u)
        .checked<int32_t>(215, "eWorkingSpaceHandlingMode", &C::eWorkingSpaceHandlingMode, 0,
                          {-1, 3, "Enum_WorkingSpaceHandlingMode", "Enum_WorkingSpaceHandlingMode_ALL_WORKING_SPACE"})
        .attribute(216, "sWorkingSpaceGUID", &C::sWorkingSpaceGUID, "")
        .field("bInitFlag", &C::bInitFlag, true)
        .compositionList("itsResultsUniqueIdentifier", &C::itsResultsUniqueIdentifier)
        .notCompared()
        .compositionByValue("itsSocketConfirm", &C::itsSocketConfirm)
        .compositionRow(new AOTighteningHistoryRow());
}

AOTightening::AOTightening(IOxfActive* thread) : uiBatchSize(0)
{
    tClassType = AO_TIGHTENING;
    resetToDefault();
    if (thread != nullptr)
        setOwnerThread(thread);
}

AOTightening::AOTightening(const AOTightening& other, IOxfActive* thread) : AOTightening(thread)
{
    *this = other;
}

AOTightening::~AOTightening()
{
    // The list holds its identifiers by pointer, so they are deleted here explicitly.
    releaseRelations();
}

AOTightening& AOTightening::operator=(const AOTightening& other)
{
    copyOperation(other);
    return *this;
}

void AOTightening::readBatchSize(AOTightening& owner, const uint32_t& size)
{
    // The limit itself is still accepted. A larger stored size becomes 0 with an error logged,
    // which leaves a history of one default entry instead of a huge allocation.
    if (size <= kMaxStoredBatchSize) {
        owner.setUiBatchSize(size);
        return;
    }
    owner.setUiBatchSize(0);
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        owner.log(Loggable::ERROR, kAOTighteningUnit, __LINE__, true, "AOTightening::unserializeAttributes",
                  "Reading Error param : uiBatchSize set to default value : 0");
}

// ---- Batch history ---------------------------------------------------------------------------------------------

void AOTightening::setUiBatchSize(uint32_t n)
{
    uiBatchSize = n;
    // The old entries are dropped and their memory given back before the new ones are allocated,
    // so no bolt status survives a change of size, even to the same size.
    aBatchHistory.clear();
    aBatchHistory.shrink_to_fit();
    try {
        // Size 0 keeps one entry, because the queries then use entry 0 for the bolt status; size 3
        // gives three entries.
        aBatchHistory.resize(n == 0 ? 1 : n);
    } catch (const std::bad_alloc&) {
        // The history stays empty while uiBatchSize keeps the requested value, so users of the
        // history have to test for empty or for a null entry rather than trust the size.
        aBatchHistory.clear();
        KLOG(Loggable::ERROR, kAOTighteningUnit, "AOTightening::setUiBatchSize",
             "Error while allocating memory for BatchHistory");
    } catch (const std::length_error&) {
        aBatchHistory.clear();
        KLOG(Loggable::ERROR, kAOTighteningUnit, "AOTightening::setUiBatchSize",
             "Error while allocating memory for BatchHistory");
    }
}

AOTightening::BoltStatus* AOTightening::getBoltStatus(uint32_t index)
{
    // Index 0 is valid even for a batch size of 0, which has that single entry; any other index
    // must be below the batch size. The last test guards a history shorter than the size. Size 0
    // accepts only index 0, size 3 accepts 0 to 2.
    if (aBatchHistory.empty() || (index != 0 && index >= uiBatchSize) || index >= aBatchHistory.size())
        return nullptr;
    return &aBatchHistory[index];
}

const AOTightening::BoltStatus* AOTightening::getBoltStatus(uint32_t index) const
{
    // The cast only shares the lookup: the other overload changes nothing, and the result is const
    // again.
    return const_cast<AOTightening*>(this)->getBoltStatus(index);
}

int32_t AOTightening::getBoltIndexOfExeOrder(uint32_t order) const
{
    // The first match wins: with orders 4, 5, 6, order 5 gives index 1. A batch size of 0 gives -1
    // without looking at entry 0.
    for (uint32_t i = 0; i < uiBatchSize; ++i) {
        const BoltStatus* bolt = getBoltStatus(i);
        if (bolt != nullptr && bolt->getUiExeOrder() == order)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t AOTightening::getCountedBoltsStatus() const
{
    // Four answers: 2 when nothing has been counted or there is no history, 3 when the batch size
    // is 0, 0 when a counted bolt has a status other than 1, and 1 when no such bolt is found.
    // Bolts beyond the counter do not matter.
    if (aBatchHistory.empty() || uiBatchCounter == 0)
        return 2;
    if (uiBatchSize == 0)
        return 3;
    for (uint32_t i = 0; i < uiBatchCounter; ++i) {
        const BoltStatus* bolt = getBoltStatus(i);
        if (bolt != nullptr && bolt->getEStatus() != 1)
            return 0;
    }
    return 1;
}

int32_t AOTightening::getLastBoltStatus() const
{
    // Without a batch size the single entry 0 holds the latest status, whatever the counter says.
    if (uiBatchSize == 0) {
        const BoltStatus* first = getBoltStatus(0);
        return first != nullptr ? first->getEStatus() : 0;
    }
    if (uiBatchCounter == 0)
        return 0;
    // The counter is the index of the next bolt, so the last counted one is just below it. Once
    // the counter reaches the batch size, next is null.
    const BoltStatus* next = getBoltStatus(uiBatchCounter);
    const BoltStatus* last = getBoltStatus(uiBatchCounter - 1);
    if (eBatchMode == 0) {
        // In batch mode 0 a status of -1 on the next, not yet counted bolt takes precedence. With
        // a counter of 2, entry 2 at -1 gives -1; entry 2 at 0 gives the status of entry 1.
        if (next != nullptr && next->getEStatus() == -1)
            return -1;
        if (last != nullptr)
            return last->getEStatus();
        return next != nullptr ? next->getEStatus() : 0;
    }
    // Mode 1 looks only at the last counted bolt; the remaining modes answer 0.
    if (eBatchMode == 1)
        return last != nullptr ? last->getEStatus() : 0;
    return 0;
}

uint32_t AOTightening::removeLastBolt()
{
    if (uiBatchCounter == 0)
        return 0;
    // The order is saved before the entry is cleared, as it is the return value; 0 means that
    // nothing was counted or that no entry was found. rebuildBatchHistory() called with that order
    // closes the gap it leaves.
    uint32_t order = 0;
    if (BoltStatus* bolt = getBoltStatus(uiBatchCounter - 1)) {
        order = bolt->getUiExeOrder();
        bolt->setEStatus(0);
        bolt->setEProgressStatus(0);
        bolt->setUiExeOrder(0);
    }
    --uiBatchCounter;
    if (uiBatchCounter == 0)
        setInProgress(false);
    // The operation counts as running again. The overall status is computed after the counter has
    // gone down: a batch of 3 that was complete is now at 2 and becomes not completed.
    iCompletionStatus = AO_RUNNING;
    computeOverAllStatus();
    return order;
}

void AOTightening::releaseRelations()
{
    // Empties the relations but leaves uiBatchSize as it is, so a caller that goes on using the
    // object has to call setUiBatchSize() to get a history again.
    itsResultsUniqueIdentifier.deleteAll();
    aBatchHistory.clear();
    aBatchHistory.shrink_to_fit();
}

void AOTightening::rebuildBatchHistory(int32_t order)
{
    // Orders of 0 or less, or a batch with nothing counted, are logged and leave the history
    // unchanged.
    if (order <= 0 || uiBatchCounter == 0) {
        KLOG(Loggable::ERROR, kAOTighteningUnit, "rebuildBatchHistory",
             "Warning : one argument is null --> cannot rebuild");
        return;
    }
    for (uint32_t i = uiBatchCounter; i-- > 0;) {
        BoltStatus* bolt = getBoltStatus(i);
        // Only orders above the removed one move down by one: with order 5 removed, 4, 6, 7 become
        // 4, 5, 6. Entries at or beyond the counter are not touched.
        if (bolt != nullptr && static_cast<int32_t>(bolt->getUiExeOrder()) > order)
            bolt->setUiExeOrder(bolt->getUiExeOrder() - 1);
    }
}

int32_t AOTightening::computeOverAllStatus()
{
    // Not completed is the starting answer and stays when the history is empty or the counter
    // differs from a non-zero batch size.
    iOverAllStatus = AO_OVERALL_NOT_COMPLETED;
    if (aBatchHistory.empty())
        return iOverAllStatus;
    if (uiBatchSize == 0) {
        // With no batch size, entry 0 alone decides: status 1 is OK, anything else failed.
        iOverAllStatus = aBatchHistory[0].getEStatus() == 1 ? AO_OVERALL_OK : AO_OVERALL_FAILED;
    } else if (uiBatchSize == uiBatchCounter) {
        // A full batch is OK until one bolt says otherwise: statuses 1, 1, 1 give OK and 1, -1, 1
        // give failed. With size 3 and counter 2 this branch is not reached.
        iOverAllStatus = AO_OVERALL_OK;
        for (uint32_t i = 0; i < uiBatchSize; ++i) {
            const BoltStatus* bolt = getBoltStatus(i);
            if (bolt != nullptr && bolt->getEStatus() != 1) {
                iOverAllStatus = AO_OVERALL_FAILED;
                break;
            }
        }
    }
    return iOverAllStatus;
}

uint32_t AOTightening::getMaxExeOrder() const
{
    if (uiBatchSize == 0) {
        const BoltStatus* first = getBoltStatus(0);
        return first != nullptr && first->getEStatus() != 0 ? first->getUiExeOrder() : 0;
    }
    uint32_t highest = 0;
    for (uint32_t i = 0; i < uiBatchSize; ++i) {
        const BoltStatus* bolt = getBoltStatus(i);
        // The walk ends at the first bolt with status 0, so later entries are not considered.
        // Statuses 1, -1, 0 with orders 4, 7, 9 give 7.
        if (bolt == nullptr || bolt->getEStatus() == 0)
            break;
        highest = std::max(highest, bolt->getUiExeOrder());
    }
    return highest;
}

// ---- Result GUIDs and sockets ----------------------------------------------------------------------------------

UniqueIdentifier* AOTightening::newItsResultsUniqueIdentifier()
{
    auto* guid = new UniqueIdentifier();
    // The list owns the new identifier; the returned pointer is for filling it in and lives until
    // it is deleted through this object.
    itsResultsUniqueIdentifier.add(guid);
    return guid;
}

void AOTightening::deleteItsResultsUniqueIdentifier(UniqueIdentifier* guid)
{
    // Taken out of the list before the delete, so that the list does not keep a dangling pointer.
    // The object is deleted even when it was not in the list, so the caller must not use it
    // afterwards.
    if (itsResultsUniqueIdentifier.find(guid))
        itsResultsUniqueIdentifier.remove(guid);
    delete guid;
}

void AOTightening::syncSocketsCollectionTightUnit()
{
    // A unit id of -1 leaves the key as it stands.
    if (getITightUnitId() != -1)
        itsSocketConfirm.getItsSocketsCollection().setIKeyForMap(getITightUnitId());
}

std::map<int32_t, SocketsCollection> AOTightening::getSocketsCollections() const
{
    std::map<int32_t, SocketsCollection> collections;
    if (itsSocketConfirm.getESocketConfirmType() == SocketConfirm::Enum_SOCKET_CONFIRM_NOT_USED)
        return collections;
    // The key is set on a local collection, so this const query leaves the member's own key alone.
    // The map has one entry, under the tightening unit id, or none when socket confirmation is not
    // used.
    SocketsCollection collection(itsSocketConfirm.getItsSocketsCollection());
    collection.setIKeyForMap(getITightUnitId());
    collections.emplace(getITightUnitId(), collection);
    return collections;
}

std::vector<int32_t> AOTightening::getGeoLocPositionIds() const
{
    std::vector<int32_t> ids;
    // Position 0 is a valid id; negative values, such as the default -1, give an empty list.
    if (iGeoLocPositionId >= 0)
        ids.push_back(iGeoLocPositionId);
    return ids;
}

// ---- Statechart actions ------------------------------------------------------------------------------------

bool AOTightening::start()
{
    IAPRunner* runner = getItsAPRunner();
    if (runner == nullptr) {
        KLOG(Loggable::ERROR, kAOTighteningUnit, "start", "APRunner relation not set");
        bStartFailed = true;
        return false;
    }
    // Set before the delegate is started, so the delegate already finds the operation running.
    iCompletionStatus = AO_RUNNING;
    setItsBatchDelegate(runner->getSequencer());
    if (getItsBatchDelegate() != nullptr) {
        // The delegate reports no result here: true means only that the batch was handed over.
        // Both failing paths set bStartFailed and return false.
        getItsBatchDelegate()->start(this);
        return true;
    }
    KLOG(Loggable::ERROR, kAOTighteningUnit, "start",
         OMString::format("sequencer not found iControllerId:%i iTightUnitId:%i", getIControllerId(),
                          getITightUnitId()));
    bStartFailed = true;
    return false;
}

void AOTightening::abort(bool flag1, bool flag2)
{
    if (getItsBatchDelegate() != nullptr)
        getItsBatchDelegate()->abort(flag1, flag2);
    else
        sendAborted();
}

void AOTightening::done()
{
    iCompletionStatus = AO_DONE;
    // The overall status is brought up to date before the notification goes out.
    computeOverAllStatus();
    notifyDone(kAOTighteningUnit);
}

void AOTightening::decrement()
{
    // Without a delegate, as when start() found no sequencer, the request is dropped silently; the
    // same holds for the three methods below.
    if (getItsBatchDelegate() != nullptr)
        getItsBatchDelegate()->decrement();
}

void AOTightening::increment()
{
    if (getItsBatchDelegate() != nullptr)
        getItsBatchDelegate()->increment();
}

void AOTightening::resetCurrentBatch()
{
    if (getItsBatchDelegate() != nullptr)
        getItsBatchDelegate()->resetCurrentBatch();
}

void AOTightening::resetNumberOfRetries()
{
    if (getItsBatchDelegate() != nullptr)
        getItsBatchDelegate()->resetNumberOfRetries();
}

// ---- Queries, copy and comparison ------------------------------------------------------------------------------

AssemblyOperation* AOTightening::clone() const
{
    return new AOTightening(*this);
}

bool AOTightening::getJobInfo(uint32_t& apNumber, uint32_t& jobSequenceNb) const
{
    apNumber = getUiApId();
    jobSequenceNb = uiJobSequenceNb;
    return true;
}

bool AOTightening::getOperationStatus(int32_t, int32_t& overAllStatus, uint32_t& batchCounter,
                                      uint32_t& batchSize) const
{
    // Gives the status as last computed; it is not worked out again from the history here.
    overAllStatus = iOverAllStatus;
    batchCounter = uiBatchCounter;
    batchSize = uiBatchSize;
    return true;
}

OMString AOTightening::toString() const
{
    return OMString::format("[P:%i; BC:%i; BS:%i; Src:%i]", iPsetId, static_cast<int32_t>(uiBatchCounter),
                            static_cast<int32_t>(uiBatchSize), ePsetSelectionSource);
}

void AOTightening::copyOperation(const AssemblyOperation& other)
{
    const auto* source = dynamic_cast<const AOTightening*>(&other);
    // Copying onto itself must stop here, because releaseRelations() below would empty the very
    // history and identifiers to be copied.
    if (source == this)
        return;
    // The base part is copied for any operation type; the rest needs another AOTightening.
    AssemblyOpSimple::copyOperation(other);
    if (source == nullptr)
        return;
    // By hand: the table's copy would set the batch size as a read does (capped, logged, history remade).
    bAutoSelect = source->bAutoSelect;
    bInitFlag = source->bInitFlag;
    bUnselectPsetWhenDone = source->bUnselectPsetWhenDone;
    eAuthorizeLoosening = source->eAuthorizeLoosening;
    eBatchIncMode = source->eBatchIncMode;
    eBatchMode = source->eBatchMode;
    eDecrementBatchAfterLoosening = source->eDecrementBatchAfterLoosening;
    ePsetSelectionSource = source->ePsetSelectionSource;
    eWorkingSpaceHandlingMode = source->eWorkingSpaceHandlingMode;
    iGeoLocPositionId = source->iGeoLocPositionId;
    iPsetId = source->iPsetId;
    sWorkingSpaceGUID = source->sWorkingSpaceGUID;
    uiBatchCounter = source->uiBatchCounter;
    uiJobSequenceNb = source->uiJobSequenceNb;
    uiNoOfRetries = source->uiNoOfRetries;
    uiNoOfRetriesCounter = source->uiNoOfRetriesCounter;
    itsSocketConfirm = source->itsSocketConfirm;
    // The old identifiers are deleted before the new ones are added at the end, so the list does
    // not mix both sets.
    releaseRelations();
    // Sets the size directly, so the limit for stored sizes does not apply to a copy.
    setUiBatchSize(source->uiBatchSize);
    if (aBatchHistory.empty()) {
        KLOG(Loggable::ERROR, kAOTighteningUnit,
             "AOTightening::operator=", "Error while setting size of BatchHistory object");
        return;
    }
    // Equal batch sizes normally give equal lengths. They differ, for example, when the source's
    // own history is empty after a failed allocation.
    if (aBatchHistory.size() != source->aBatchHistory.size()) {
        KLOG(Loggable::ERROR, kAOTighteningUnit, "AOTightening::operator=", "Error of allocation for BoltStatus");
        return;
    }
    aBatchHistory = source->aBatchHistory;
    // Each identifier is copied by value into a new object owned by this operation, so both
    // operations can delete their own.
    for (const UniqueIdentifier* guid : source->itsResultsUniqueIdentifier)
        *newItsResultsUniqueIdentifier() = *guid;
}

bool AOTightening::isEqual(const AssemblyOperation* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const AOTightening*>(other);
    if (o == nullptr || !isEqualSimple(o))
        return false;
    // The table's attribute comparison leaves out the in-memory flag and the socket confirmation.
    if (!attributesEqual(*o) || bInitFlag != o->bInitFlag || !(itsSocketConfirm == o->itsSocketConfirm))
        return false;
    // Counts are compared first, then each identifier is looked up by value in the other list, so
    // a different order does not make the operations unequal.
    if (itsResultsUniqueIdentifier.getCount() != o->itsResultsUniqueIdentifier.getCount())
        return false;
    for (const UniqueIdentifier* guid : itsResultsUniqueIdentifier) {
        const auto& others = o->itsResultsUniqueIdentifier;
        if (std::none_of(others.begin(), others.end(), [guid](const UniqueIdentifier* g) { return *g == *guid; }))
            return false;
    }
    // The history, in contrast, is compared entry by entry in order, including its length.
    return aBatchHistory == o->aBatchHistory;
}

// ---- Serialisation ------------------------------------------------------------------------------------

void AOTightening::serializeAttributes(SerializerForAttributes& s) const
{
    // Although the method is const, it updates the key of the socket collection, and does so first
    // so that the key matches the unit id when the attributes are written.
    const_cast<AOTightening*>(this)->syncSocketsCollectionTightUnit();
    SerializableTable<AOTightening, AssemblyOpSimple>::serializeAttributes(s);
}

SERIALIZABLE_TABLE_INSTANCE(AOTightening::BoltStatus)

SERIALIZABLE_TABLE_INSTANCE(AOTightening)
