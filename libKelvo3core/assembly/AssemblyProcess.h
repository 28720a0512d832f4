// AssemblyProcess: an assembly process: a numbered, named recipe with a start condition, a tree of assembly
// operations and a post condition, ten tight codes and a GUID. It owns its three compositions and keeps its
// tree coherent (AP number, tight codes and operation ids spread through it).
// Not thread-safe: used by one thread at a time.
#pragma once

#include "assembly/AssemblyOperation.h"
#include "assembly/PostCondition.h"
#include "assembly/StartCondition.h"
#include "base/ModelAttribute.h"
#include "results/TightCode.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"

#include <map>
#include <vector>

class AssemblyProcess : public SerializableTable<AssemblyProcess, SerializableCompatiblePersistentItem> {
public:
    static constexpr uint32_t kTightCodeCount = 10;

    // Empty texts, number 0, default tight codes, no compositions and a newly generated GUID.
    AssemblyProcess();
    // The defaults without a generated GUID, then the assignment.
    AssemblyProcess(const AssemblyProcess& other);
    ~AssemblyProcess() override;
    // Clones of the three compositions, the GUID, the tight codes (spread into the cloned tree), the texts,
    // the number and the date.
    AssemblyProcess& operator=(const AssemblyProcess& other);
    // Texts and number, then the compositions by their own comparisons, the GUID and the tight codes; the
    // date takes no part. Written by hand: the operations compare by their own rules.
    bool operator==(const AssemblyProcess& other) const;
    bool operator!=(const AssemblyProcess& other) const { return !(*this == other); }
    // Both GUIDs reset to zero and both dates to 0 (both operands change), then ==.
    bool equalsIgnoringIdentity(AssemblyProcess& other);

    static void declareTable(SerializableClassTable<AssemblyProcess>& table);

    // "AP: ", "- uiId: <uiId as %i>", "- sName: <sName>", each ended by "\r\n".
    OMString toString() const;

    StartCondition* getItsStartCondition() const { return itsStartCondition; }
    // The condition links itself to this process; a previous condition loses its link (it is not deleted).
    void setItsStartCondition(StartCondition* condition);
    void setItsStartConditionLink(StartCondition* condition) { itsStartCondition = condition; }
    void clearItsStartConditionLink() { itsStartCondition = nullptr; }
    AssemblyOperation* getItsAssemblyOperation() const { return itsAssemblyOperation; }
    // Stores the root (a previous one is left alone) and gives it the AP number and the ten tight codes.
    void setItsAssemblyOperation(AssemblyOperation* operation);
    PostCondition* getItsPostCondition() const { return itsPostCondition; }
    void setItsPostCondition(PostCondition* condition) { itsPostCondition = condition; }

    TightCode* getItsTightCode(uint32_t index) { return index < kTightCodeCount ? &itsTightCode[index] : nullptr; }
    const TightCode* getItsTightCode(uint32_t index) const
    {
        return index < kTightCodeCount ? &itsTightCode[index] : nullptr;
    }
    // Copies the code into slot index and into the tree; false above 9.
    bool setItsTightCode(uint32_t index, const TightCode& code);
    bool resetTightCode(uint32_t index) { return setItsTightCode(index, TightCode()); }
    void resetTightCodes();
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    const UniqueIdentifier* getItsUniqueIdentifier() const { return &itsUniqueIdentifier; }
    void setItsUniqueIdentifier(const UniqueIdentifier& guid) { itsUniqueIdentifier = guid; }

    // Forwarded to the root operation (the values in brackets without one).
    bool isConsistent() const; // (true)
    void convertMulti2MonoSockets(); // (nothing)
    bool inputStateChanged(int32_t event, int32_t value, int32_t id, int32_t state); // (false)
    std::map<int32_t, SocketsCollection> getSocketsCollections() const; // (empty)
    // Every tightening of the tree takes the unit id (and its socket collection); so does the start condition.
    void setTightUnitId(int32_t tightUnitId);

    // Deletes the root (a started one through msgTerminateAP), the post condition and the start condition.
    void clearCompositions();

    // ---- Serialisation ------------------------------------------------------------------------------------
    // Assigns a default process (a new GUID); the date stays.
    void resetToDefault() override;
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;
    // Numbers the tree, spreads the AP number and tight codes, links the start condition.
    void unserializeIsDone() override;

    MODEL_ATTRIBUTE(OMString, sComment, SComment)
    MODEL_ATTRIBUTE(OMString, sName, SName)
    MODEL_ATTRIBUTE(uint32_t, uiId, UiId)
    MODEL_ATTRIBUTE(int32_t, uiDateTime, UiDateTime)

private:
    struct NoGuid {};
    explicit AssemblyProcess(NoGuid);
    void spreadTightCodes();

    AssemblyOperation* itsAssemblyOperation = nullptr;
    // Roots replaced by a later root of the same stored data: kept (links read may name them) until the
    // compositions are cleared.
    std::vector<AssemblyOperation*> m_replacedRoots;
    PostCondition* itsPostCondition = nullptr;
    StartCondition* itsStartCondition = nullptr;
    TightCode itsTightCode[kTightCodeCount];
    UniqueIdentifier itsUniqueIdentifier;
};

SERIALIZABLE_TABLE_EXTERN(AssemblyProcess)
