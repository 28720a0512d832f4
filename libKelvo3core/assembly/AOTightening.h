// AOTightening: the assembly operation that runs one PSet as a batch of bolts: batch parameters, the batch
// history (one BoltStatus per bolt, at least one entry), the GUIDs of the results made for it and its socket
// confirmation. The batch commands go to the sequencer that the runner gives it.
// Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOpSimple.h"
#include "identifiers/SocketConfirm.h"
#include "serialization/SerializableOwnedList.h"

#include <vector>

class AOTightening : public SerializableTable<AOTightening, AssemblyOpSimple> {
public:
    // Largest batch size taken from stored data.
    static constexpr uint32_t kMaxStoredBatchSize = 65535;

    // One bolt of the batch: its result (-1, 0 not started, 1 OK), its place in the process's execution order
    // (0 when it holds no bolt) and its progress. Not thread-safe: a plain value.
    class BoltStatus : public SerializableTable<BoltStatus, SerializableCompatiblePersistentItem> {
    public:
        BoltStatus() { resetToDefault(); }
        SERIALIZABLE_TABLE_COPY(BoltStatus)
        static void declareTable(SerializableClassTable<BoltStatus>& table);

        MODEL_ATTRIBUTE(int32_t, eStatus, EStatus)
        MODEL_ATTRIBUTE(uint32_t, uiExeOrder, UiExeOrder)
        MODEL_ATTRIBUTE(int32_t, eProgressStatus, EProgressStatus)
    };

    explicit AOTightening(IOxfActive* thread = nullptr);
    AOTightening(const AOTightening& other, IOxfActive* thread = nullptr);
    ~AOTightening() override;
    AOTightening& operator=(const AOTightening& other);
    // The operation's own comparison (result GUIDs in any order, the history by entry, the tight codes),
    // which no row option says.
    bool operator==(const AOTightening& other) const { return isEqual(&other); }
    bool operator!=(const AOTightening& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<AOTightening>& table);

    // ---- Batch history ----------------------------------------------------------------------------------
    // Stores n and replaces the history by max(n, 1) zeroed entries; the counter stays.
    void setUiBatchSize(uint32_t n);
    uint32_t getUiBatchSize() const { return uiBatchSize; }
    // Entry index; null without a history or when index is not 0 and index >= uiBatchSize.
    BoltStatus* getBoltStatus(uint32_t index);
    const BoltStatus* getBoltStatus(uint32_t index) const;
    uint32_t getBatchHistorySize() const { return uiBatchSize == 0 ? 1 : uiBatchSize; }
    int32_t getBoltIndexOfExeOrder(uint32_t order) const;
    int32_t getCountedBoltsStatus() const;
    int32_t getLastBoltStatus() const;
    // Clears the last counted bolt and lowers the counter; its execution order, or 0.
    virtual uint32_t removeLastBolt();
    BoltStatus* getABatchHistory() { return aBatchHistory.empty() ? nullptr : &aBatchHistory[0]; }
    // Deletes the result GUIDs and the history (until the next setUiBatchSize).
    void releaseRelations();

    // ---- Result GUIDs and socket confirmation -----------------------------------------------------------
    const OMList<UniqueIdentifier*>& getItsResultsUniqueIdentifier() const { return itsResultsUniqueIdentifier; }
    UniqueIdentifier* newItsResultsUniqueIdentifier();
    void deleteItsResultsUniqueIdentifier(UniqueIdentifier* guid);
    uint32_t getItsResultsUniqueIdentifierCount() const
    {
        return static_cast<uint32_t>(itsResultsUniqueIdentifier.getCount());
    }
    SocketConfirm* getItsSocketConfirm() { return &itsSocketConfirm; }
    const SocketConfirm* getItsSocketConfirm() const { return &itsSocketConfirm; }
    // Writes iTightUnitId (unless -1) into the key of the socket confirmation's collection.
    void syncSocketsCollectionTightUnit();

    // ---- Operation ----------------------------------------------------------------------------------------
    int32_t getClassType() const override { return AO_TIGHTENING; }
    void aborted() override { enterAborted("AOTightening"); }
    void abort(bool flag1, bool flag2) override;
    void done() override;
    void failed() override { enterFailed("AOTightening"); }
    bool start() override;
    void decrement() override;
    void increment() override;
    void resetCurrentBatch() override;
    void resetNumberOfRetries() override;
    AssemblyOperation* clone() const override;
    AssemblyOperation* createOperation() const override { return new AOTightening(); }
    void convertMulti2MonoSockets() override { itsSocketConfirm.convertMulti2MonoSockets(); }
    int32_t countPsetUsage(int32_t psetId) const override { return iPsetId == psetId ? 1 : 0; }
    bool getJobInfo(uint32_t& apNumber, uint32_t& jobSequenceNb) const override;
    AssemblyOperation* getOperationByExeOrder(uint32_t order) override
    {
        return getBoltIndexOfExeOrder(order) >= 0 ? this : nullptr;
    }
    bool getOperationStatus(int32_t id, int32_t& overAllStatus, uint32_t& batchCounter,
                            uint32_t& batchSize) const override;
    uint32_t getMaxExeOrder() const override;
    int32_t getBatchMode() const override { return eBatchMode; }
    int32_t getBatchCounter() const override { return static_cast<int32_t>(uiBatchCounter); }
    int32_t getBatchSize() const override { return static_cast<int32_t>(uiBatchSize); }
    std::map<int32_t, SocketsCollection> getSocketsCollections() const override;
    uint32_t getMaxConsecutiveTightenings() const override { return 1; }
    std::vector<int32_t> getGeoLocPositionIds() const override;
    bool usesPsetSelectionSource(int32_t source) const override { return ePsetSelectionSource == source; }
    bool isEqual(const AssemblyOperation* other) const override;
    void copyOperation(const AssemblyOperation& other) override;
    void initJobSequenceNb(uint32_t number) override
    {
        if (uiJobSequenceNb == 0)
            uiJobSequenceNb = number;
    }
    OMString toString() const override;
    void rebuildBatchHistory(int32_t order) override;
    int32_t computeOverAllStatus() override;

    // ---- Serialisation ------------------------------------------------------------------------------------
    void serializeAttributes(SerializerForAttributes& s) const override;
    bool writesOwnGuid() const override { return false; }

    MODEL_ATTRIBUTE(bool, bAutoSelect, BAutoSelect)
    MODEL_ATTRIBUTE(bool, bInitFlag, BInitFlag)
    MODEL_ATTRIBUTE(bool, bUnselectPsetWhenDone, BUnselectPsetWhenDone)
    MODEL_ATTRIBUTE(int32_t, eAuthorizeLoosening, EAuthorizeLoosening)
    MODEL_ATTRIBUTE(int32_t, eBatchIncMode, EBatchIncMode)
    MODEL_ATTRIBUTE(int32_t, eBatchMode, EBatchMode)
    MODEL_ATTRIBUTE(int32_t, eDecrementBatchAfterLoosening, EDecrementBatchAfterLoosening)
    MODEL_ATTRIBUTE(int32_t, ePsetSelectionSource, EPsetSelectionSource)
    MODEL_ATTRIBUTE(int32_t, eWorkingSpaceHandlingMode, EWorkingSpaceHandlingMode)
    MODEL_ATTRIBUTE(int32_t, iGeoLocPositionId, IGeoLocPositionId)
    MODEL_ATTRIBUTE(int32_t, iPsetId, IPsetId)
    MODEL_ATTRIBUTE(OMString, sWorkingSpaceGUID, SWorkingSpaceGUID)
    MODEL_ATTRIBUTE(uint32_t, uiBatchCounter, UiBatchCounter)
    MODEL_ATTRIBUTE(uint32_t, uiJobSequenceNb, UiJobSequenceNb)
    MODEL_ATTRIBUTE(int32_t, uiNoOfRetries, UiNoOfRetries)
    MODEL_ATTRIBUTE(uint32_t, uiNoOfRetriesCounter, UiNoOfRetriesCounter)

private:
    friend class AOTighteningHistoryRow;
    static uint32_t storedBatchSize(const AOTightening& owner) { return owner.uiBatchSize; }
    static void readBatchSize(AOTightening& owner, const uint32_t& size);

    uint32_t uiBatchSize;
    std::vector<BoltStatus> aBatchHistory;
    SerializableOwnedList<UniqueIdentifier> itsResultsUniqueIdentifier;
    SocketConfirm itsSocketConfirm;
};

SERIALIZABLE_TABLE_EXTERN(AOTightening::BoltStatus)

SERIALIZABLE_TABLE_EXTERN(AOTightening)
