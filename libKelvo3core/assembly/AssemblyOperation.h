// AssemblyOperation: the abstract base of every step of an assembly process, at once a data object (statuses,
// comment, description, running mode, the process's tight codes and a GUID), a reactive object with the
// six-state statechart that every operation shares (Idle, Running, Done, Failed, Aborting, Aborted), and a node
// of the operation tree (parent, siblings, children of a group, runner, sequencer). The concrete classes give
// the statechart's actions and the tree queries.
// Not thread-safe: the data is used by one thread at a time (lock/unlock bracket shared use); the statechart
// runs on the owner thread, trStart in the caller's thread under the guard mutex.
#pragma once

#include "assembly/AssemblyEvent.h"
#include "base/ModelAttribute.h"
#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "identifiers/SocketsCollection.h"
#include "results/TightCode.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"

#include <cstdint>
#include <map>
#include <vector>

class IAPRunner;
class APSequencer;
class AssemblyOpCplx;
class Result;

class AssemblyOperation : public OMReactive,
                          public SerializableTable<AssemblyOperation, SerializableCompatiblePersistentItem> {
public:
    // Memory as every reactive's: from the memory manager.
    using OMReactive::operator new;
    using OMReactive::operator delete;
    static constexpr uint32_t kTightCodeCount = 10;

    // Class codes (tClassType).
    enum ClassType : int32_t {
        AO_CPLX_SEQUENTIAL = 1,
        AO_CPLX_PARALLEL = 2,
        AO_TIGHTENING = 3,
        AO_IDENTIFIER = 4,
        AO_USER_MESSAGE = 5,
        AO_SET_OUTPUT = 6,
        AO_RESET_OUTPUT = 7,
        AO_SENSE_INPUT = 8
    };
    // Completion status (iCompletionStatus).
    enum CompletionStatus : int32_t { AO_RUNNING = 0, AO_ABORTED = 1, AO_DONE = 3, AO_FAILED = 4, AO_NOT_RUNNING = 5 };
    // Overall status (iOverAllStatus).
    enum OverAllStatus : int32_t { AO_OVERALL_FAILED = 0, AO_OVERALL_OK = 1, AO_OVERALL_NOT_COMPLETED = 2 };
    // The statechart's states.
    enum State { StateNone, StateIdle, StateRunning, StateDone, StateFailed, StateAborting, StateAborted };
    // The triggered start, handled synchronously in the caller's thread.
    static const IOxfEvent::ID kStartEventId = 31000;

    // Defaults, bound to the main thread; each class sets its code and owner thread (setOwnerThread).
    AssemblyOperation();
    ~AssemblyOperation() override;
    AssemblyOperation(const AssemblyOperation&) = delete;
    AssemblyOperation& operator=(const AssemblyOperation&) = delete;

    static void declareTable(SerializableClassTable<AssemblyOperation>& table);

    // ---- Statechart ---------------------------------------------------------------------------------------
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;
    State getState() const { return m_state; }
    OMProtected* getGuardMutex() { return &m_guardMutex; }
    // Runs start in the caller's thread when Idle and moves to Running; false in any other state.
    bool trStart();

    // Actions of the statechart, given by each class.
    virtual void aborted() = 0;
    virtual void abort(bool flag1, bool flag2) = 0;
    virtual void done() = 0;
    virtual void failed() = 0;
    virtual bool start() = 0;
    virtual void decrement() = 0;
    virtual void increment() = 0;
    virtual void resetCurrentBatch() = 0;
    virtual void decrementSpecifiedPset(int32_t psetId);
    virtual void resetBatchSpecified(int32_t psetId);
    virtual void resetNumberOfRetries() {}
    // Runs on entering Running from Idle, right after start (the output operations command their output).
    virtual void enteredRunning() {}

    // ---- Tree queries -------------------------------------------------------------------------------------
    virtual bool isConsistent() const = 0;
    virtual AssemblyOperation* clone() const = 0;
    // A new default object of the same class.
    virtual AssemblyOperation* createOperation() const = 0;
    virtual void convertMulti2MonoSockets() {}
    virtual int32_t countPsetUsage(int32_t psetId) const = 0;
    virtual bool getJobInfo(uint32_t& apNumber, uint32_t& jobSequenceNb) const;
    virtual void setOwnerThread(IOxfActive* thread) = 0;
    virtual AssemblyOperation* getOperationByExeOrder(uint32_t exeOrder) = 0;
    virtual int32_t getOperationCount() const = 0;
    virtual AssemblyOperation* getOperationById(int32_t id) = 0;
    virtual int32_t getNbSimpleOperations() const = 0;
    virtual bool getOperationStatus(int32_t id, int32_t& overAllStatus, uint32_t& batchCounter,
                                    uint32_t& batchSize) const = 0;
    virtual int32_t getNbChildren() const = 0;
    virtual uint32_t getMaxExeOrder() const = 0;
    virtual int32_t getBatchMode() const = 0;
    virtual int32_t getBatchCounter() const = 0;
    virtual int32_t getBatchCounterUpTo(const AssemblyOperation* operation) const = 0;
    virtual int32_t getBatchSize() const = 0;
    virtual std::map<int32_t, SocketsCollection> getSocketsCollections() const;
    virtual uint32_t getMaxConsecutiveTightenings() const = 0;
    virtual std::vector<int32_t> getGeoLocPositionIds() const = 0;
    virtual bool isComplex() const = 0;
    virtual bool usesPsetSelectionSource(int32_t source) const = 0;
    virtual bool isOnTightUnit(int32_t& controllerId, int32_t& tightUnitId) const = 0;
    virtual void lock();
    virtual void unlock();
    // Assignment of the base members (statuses, texts, mode, AP number, flags, operation id, GUID, tight
    // codes); the class code, the group size, the links and the statechart state stay.
    virtual void copyOperation(const AssemblyOperation& other);
    // Comparison of the base members (the same ones but the group size, with the class code).
    virtual bool isEqual(const AssemblyOperation* other) const;
    virtual AssemblyOperation* cloneSimplified(AssemblyOpCplx* target) const = 0;
    virtual void initJobSequenceNb(uint32_t) {}
    virtual OMString toString() const;
    virtual void rebuildBatchHistory(int32_t exeOrder) = 0;
    virtual bool inputStateChanged(int32_t event, int32_t value, int32_t id, int32_t state) = 0;
    virtual void setERunningMode(int32_t mode) = 0;
    virtual void setUiApId(uint32_t apId) = 0;
    virtual int32_t computeOverAllStatus() = 0;
    // Stores tight code index (0 to 9); false above.
    virtual bool setItsTightCode(uint32_t index, const TightCode& code);
    virtual void numberOperations(int32_t& counter) = 0;
    virtual void setItsUniqueIdentifier(const UniqueIdentifier& guid);
    // Reports a status upward: at the root the operation becomes itsLastOperation and the runner gets the code.
    virtual void updateStatus(AssemblyOperation* operation, int32_t status);
    // The class code of the concrete class.
    virtual int32_t getClassType() const = 0;

    // ---- Serialisation ------------------------------------------------------------------------------------
    // Whether the class writes the operation's GUID (tightenings and groups do not; a reader accepts it).
    virtual bool writesOwnGuid() const { return true; }
    bool unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target) override;

    // ---- Plain accessors ----------------------------------------------------------------------------------
    int32_t getTClassType() const { return tClassType; }
    int32_t getERunningMode() const { return eRunningMode; }
    void storeERunningMode(int32_t mode) { eRunningMode = mode; }
    uint32_t getUiApId() const { return uiApId; }
    void storeUiApId(uint32_t apId) { uiApId = apId; }
    int32_t getOperationId() const { return iOperationId; }
    void setOperationId(const int32_t& id) { iOperationId = id; }
    bool isInProgress() const { return bInProgress; }
    bool isStartFailed() const { return bStartFailed; }
    void setStartFailed(bool failed) { bStartFailed = failed; }
    // Stores the flag; a true flag goes to the parent, a false one to a parallel parent with no child in
    // progress and to a sequential parent whose first child this is.
    void setInProgress(bool flag);
    // True when the text of the result's AP-result GUID equals the text of this operation's GUID.
    bool hasSameResultGUID(Result& result) const;
    // Groups: applies itself to each child; tightenings take the unit id (and their socket collection).
    static void setTightUnitIdInTree(AssemblyOperation* operation, int32_t tightUnitId);

    // Address of tight code index, null above 9.
    const TightCode* getItsTightCode(uint32_t index) const;
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    const UniqueIdentifier* getItsUniqueIdentifier() const { return &itsUniqueIdentifier; }

    IAPRunner* getItsAPRunner() const { return itsAPRunner; }
    void setItsAPRunner(IAPRunner* runner) { itsAPRunner = runner; }
    AssemblyOperation* getItsFirstChild() const { return itsFirstChild; }
    void setItsFirstChild(AssemblyOperation* child) { itsFirstChild = child; }
    APSequencer* getItsBatchDelegate() const { return itsBatchDelegate; }
    void setItsBatchDelegate(APSequencer* sequencer) { itsBatchDelegate = sequencer; }
    AssemblyOperation* getItsLastChild() const { return itsLastChild; }
    void setItsLastChild(AssemblyOperation* child) { itsLastChild = child; }
    AssemblyOperation* getItsLastOperation() const { return itsLastOperation; }
    void setItsLastOperation(AssemblyOperation* operation) { itsLastOperation = operation; }
    AssemblyOperation* getItsNextSibling() const { return itsNextSibling; }
    void setItsNextSibling(AssemblyOperation* sibling) { itsNextSibling = sibling; }
    AssemblyOpCplx* getItsParent() const { return itsParent; }
    void setItsParent(AssemblyOpCplx* parent) { itsParent = parent; }
    AssemblyOperation* getItsPreviousSibling() const { return itsPreviousSibling; }
    void setItsPreviousSibling(AssemblyOperation* sibling) { itsPreviousSibling = sibling; }

    // Queue the event to this operation's owner thread.
    void sendAbort(bool flag1, bool flag2) { send(new msgAbort(flag1, flag2)); }
    void sendAborted() { send(new msgAborted()); }
    void sendDone() { send(new msgDone()); }
    void sendFailure() { send(new msgFailure()); }
    void sendDecrement() { send(new msgDecrement()); }
    void sendDecrementSpecifiedPset(int32_t psetId) { send(new msgDecrementSpecifiedPset(psetId)); }
    void sendIncrement() { send(new msgIncrement()); }
    void sendResetCurrentBatch() { send(new msgResetCurrentBatch()); }
    void sendResetBatchSpecified(int32_t psetId) { send(new msgResetBatchSpecified(psetId)); }
    void sendResetNumberOfRetries() { send(new msgResetNumberOfRetries()); }
    void sendTerminateAP() { send(new msgTerminateAP()); }

    // Deletes the operation at once, or, once its statechart has started, sends it msgTerminateAP so that its
    // thread ends it.
    static void dispose(AssemblyOperation* operation);

    int32_t getICompletionStatus() const { return iCompletionStatus; }
    void setICompletionStatus(int32_t status) { iCompletionStatus = status; }
    int32_t getIOverAllStatus() const { return iOverAllStatus; }
    void setIOverAllStatus(const int32_t& status) { iOverAllStatus = status; }
    MODEL_ATTRIBUTE(OMString, sComment, SComment)
    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)
    MODEL_ATTRIBUTE(uint32_t, uiMaxGroupSize, UiMaxGroupSize)

protected:
    // The notifications of the end of an operation: to the parent group, else to the runner, else logged
    // under the class's own source name.
    void notifyAborted(const char* unit);
    void notifyDone(const char* unit);
    void notifyFailed(const char* unit);
    // The statuses and notifications shared by every class that ends through the statechart.
    void enterAborted(const char* unit);
    void enterFailed(const char* unit);

    int32_t tClassType;
    int32_t iCompletionStatus;
    int32_t iOverAllStatus;
    bool bInProgress;
    bool bStartFailed;
    int32_t eRunningMode;
    uint32_t uiApId;
    int32_t iOperationId;
    TightCode itsTightCode[kTightCodeCount];
    UniqueIdentifier itsUniqueIdentifier;

private:
    friend class AssemblyOpCplx;
    TakeEventStatus handleIdle(IOxfEvent* event);
    TakeEventStatus handleRunning(IOxfEvent* event);
    TakeEventStatus handleAborting(IOxfEvent* event);

    OMProtected m_guardMutex;
    OMProtected m_dataMutex;
    OMProtected m_tightCodeMutex;
    State m_state;

    IAPRunner* itsAPRunner;
    AssemblyOperation* itsFirstChild;
    APSequencer* itsBatchDelegate;
    AssemblyOperation* itsLastChild;
    AssemblyOperation* itsLastOperation;
    AssemblyOperation* itsNextSibling;
    AssemblyOpCplx* itsParent;
    AssemblyOperation* itsPreviousSibling;
};

SERIALIZABLE_TABLE_EXTERN(AssemblyOperation)
