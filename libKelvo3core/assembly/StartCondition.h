// StartCondition: the abstract base of the start conditions of an assembly process (what has to happen before
// the process may start): tightening unit, comment, description, run-time state (0 idle, 1 started, 2
// fulfilled), the AP number of its process, the link back to that process and the tree links (never owned,
// stored or copied). Not thread-safe: a plain value; the state and the triggers are guarded by its mutex.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMProtected.h"
#include "results/TightCode.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>
#include <vector>

class AssemblyProcess;
class StartConditionCplx;

class StartCondition : public SerializableTable<StartCondition, SerializableCompatiblePersistentItem> {
public:
    // Class codes (tClassType).
    enum ClassType : int32_t {
        START_CPLX_AND_FORCED = 1,
        START_CPLX_AND_FREE = 2,
        START_CPLX_OR = 3,
        START_BY_IDENT = 4,
        START_BY_INPUT_EVENT = 5,
        START_BY_NUMBER = 6
    };

    StartCondition() = default;
    // Clears the start-condition pointer of its process when it names this condition.
    ~StartCondition() override;

    static void declareTable(SerializableClassTable<StartCondition>& table)
    {
        typedef StartCondition C;
        table.name("StartCondition")
            .attribute(1, "sDescription", &C::sDescription, "")
            .attribute(2, "sComment", &C::sComment, "")
            .attribute(3, "iTightUnit", &C::iTightUnit, -1)
            .field("uiApId", &C::uiApId, 0u);
    }

    virtual void setTightUnitId(int32_t) {}
    virtual StartCondition* clone() const = 0;
    // A new default object of the same class.
    virtual StartCondition* createCondition() const = 0;
    virtual bool evaluateIdentifier(int32_t, const OMString&, uint32_t, bool&, bool) { return false; }
    virtual bool evaluateInputEvent(int32_t, uint32_t) { return false; }
    virtual bool evaluateNumber(int32_t, uint32_t) { return false; }
    // Under the mutex: state 1 or 2 becomes 0 (true), else false.
    virtual bool resetStart();
    // Under the mutex: state 0 becomes 1 (true), else false.
    virtual bool forceStart();
    virtual int32_t getNbChildren() const { return 0; }
    virtual std::vector<TightCode*> getTightCodes() const { return std::vector<TightCode*>(); }
    virtual bool getStartNumberSource(int32_t&) const { return false; }
    // The same object, or one of the same class with equal members.
    virtual bool isEqual(const StartCondition* other) const = 0;
    virtual StartCondition* cloneSimplified(StartConditionCplx* newParent) const = 0;
    virtual void setItsAssemblyProcess(AssemblyProcess* process) { itsAssemblyProcess = process; }
    virtual void setUiApId(uint32_t apId) { uiApId = apId; }
    virtual void setFullFilled() { iStartState = 2; }

    bool isFullFilled() const { return iStartState == 2; }
    int32_t getIStartState() const { return iStartState; }
    int32_t getTClassType() const { return tClassType; }
    uint32_t getUiApId() const { return uiApId; }

    AssemblyProcess* getItsAssemblyProcess() const { return itsAssemblyProcess; }
    // Links to the process: the process it was linked to before loses its pointer to this condition.
    void linkToAssemblyProcess(AssemblyProcess* process);
    StartCondition* getItsFirstChild() const { return itsFirstChild; }
    void setItsFirstChild(StartCondition* child) { itsFirstChild = child; }
    StartCondition* getItsLastChild() const { return itsLastChild; }
    void setItsLastChild(StartCondition* child) { itsLastChild = child; }
    StartCondition* getItsNextSibling() const { return itsNextSibling; }
    void setItsNextSibling(StartCondition* sibling) { itsNextSibling = sibling; }
    StartConditionCplx* getItsParent() const { return itsParent; }
    void setItsParent(StartConditionCplx* parent) { itsParent = parent; }
    StartCondition* getItsPreviousSibling() const { return itsPreviousSibling; }
    void setItsPreviousSibling(StartCondition* sibling) { itsPreviousSibling = sibling; }

    MODEL_ATTRIBUTE(int32_t, iTightUnit, ITightUnit)
    MODEL_ATTRIBUTE(OMString, sComment, SComment)
    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)

protected:
    // The shared part: unit, texts and AP number (never the state, the code or the links).
    void copySharedPart(const StartCondition& other);
    bool sharedPartEqual(const StartCondition& other) const;

    OMProtected m_mutex;
    int32_t iStartState = 0;
    uint32_t uiApId = 0;
    int32_t tClassType = 0;

private:
    AssemblyProcess* itsAssemblyProcess = nullptr;
    StartCondition* itsFirstChild = nullptr;
    StartCondition* itsLastChild = nullptr;
    StartCondition* itsNextSibling = nullptr;
    StartConditionCplx* itsParent = nullptr;
    StartCondition* itsPreviousSibling = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(StartCondition)
