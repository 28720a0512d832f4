// TUConfig: the configuration of one tightening unit: identity and type, running and selection modes, what it
// keeps of its results and curves, its tools in insertion order, the part that depends on the kind of unit
// (battery tool, cabled tool, open protocol; chosen from the unit type by the unit-kind table) and the socket
// collections of its PSets keyed by PSet number. Also the numbers of OK and NOK curves actually kept, derived
// from the stored stacks and the controller's curve capacity.
// Not thread-safe, except the socket-collection map's add and remove, which take the unit's recursive lock.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMProtected.h"
#include "identifiers/SocketsCollectionsByPset.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableOwnedMap.h"
#include "serialization/SerializableOwnedPointer.h"
#include "serialization/SerializableTable.h"
#include "toolconfig/MapEntriesRead.h"
#include "toolconfig/TUConfigSpecific.h"
#include "toolconfig/ToolConfig.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

class TUConfigBT;
class TUConfigCabledTool;
class TUConfigOpenProtocol;
class TUConfigOpenProtocolForBrannic;
class TUConfigOpenProtocolForKorrin;
class TUConfigOpenProtocolForVORTELMC;

class TUConfig : public SerializableTable<TUConfig, SerializableCompatiblePersistentItem> {
public:
    typedef SerializableOwnedMap<uint32_t, SocketsCollectionsByPset> SocketsMap;

    // The OK and NOK curves kept by a unit whose stacks are ok and nok, on a controller that stores at most
    // maxCurves curves (0: no limit known): the stacks as they are when they fill the capacity exactly,
    // otherwise the capacity shared in their proportion (halved when both are 0). Products and sums in 64 bits.
    struct CurveStacks {
        uint32_t ok;
        uint32_t nok;
    };
    static CurveStacks effectiveCurveStacks(uint32_t ok, uint32_t nok, uint32_t maxCurves);

    TUConfig();
    // A unit named "Tightening unit - <id + 1>" with the default unit-kind part of its type (a type without
    // one is logged and left without).
    TUConfig(uint32_t uiTUId, TYPE_TU tTypeTU);
    SERIALIZABLE_TABLE_COPY(TUConfig)
    ~TUConfig() override = default;

    static void declareTable(SerializableClassTable<TUConfig>& table);

    // Also the reset before reading: the defaults, no tools, part or socket collections.
    void resetToDefault() override;
    // The effective curve stacks follow the stacks read.
    void unserializeAttributes(UnserializerForAttributes& u) override;
    // A socket collection read under a PSet number already held replaces the one held.
    bool unserializeFillMap(const OMString& sCompName, Serializable* object) override;

    uint32_t getUiCurveOkStack() const { return uiCurveOkStack; }
    uint32_t getUiCurveNokStack() const { return uiCurveNokStack; }
    void setUiCurveOkStack(const uint32_t& value);
    void setUiCurveNokStack(const uint32_t& value);
    uint32_t getEffectiveCurveOkStack() const { return uiEffectiveCurveOkStack; }
    uint32_t getEffectiveCurveNokStack() const { return uiEffectiveCurveNokStack; }

    // The unit-kind part. The setter takes the pointer as it is (owned from now on) and leaves the part held
    // before to the caller.
    TUConfigSpecific* getItsTUConfigSpecific() const { return itsTUConfigSpecific.get(); }
    void setItsTUConfigSpecific(TUConfigSpecific* part);
    void deleteItsTUConfigSpecific() { itsTUConfigSpecific.reset(); }
    // The part when the unit's type is of that kind (battery tool, cabled tool) and the part is of its class.
    TUConfigBT* getItsTUConfigBT() const;
    TUConfigCabledTool* getItsTUConfigCabledTool() const;
    // The part as that class (or one derived from it), or null.
    TUConfigOpenProtocol* getItsTUConfigOpenProtocol() const;
    TUConfigOpenProtocolForKorrin* getItsTUConfigOpenProtocolForKorrin() const;
    TUConfigOpenProtocolForBrannic* getItsTUConfigOpenProtocolForBrannic() const;
    TUConfigOpenProtocolForVORTELMC* getItsTUConfigOpenProtocolForVORTELMC() const;
    // A default part of the named class in place of the one held (deleted).
    TUConfigBT* newItsTUConfigBT();
    TUConfigCabledTool* newItsTUConfigCabledTool();
    TUConfigOpenProtocol* newItsTUConfigOpenProtocol();
    TUConfigOpenProtocolForKorrin* newItsTUConfigOpenProtocolForKorrin();
    TUConfigOpenProtocolForBrannic* newItsTUConfigOpenProtocolForBrannic();
    TUConfigOpenProtocolForVORTELMC* newItsTUConfigOpenProtocolForVORTELMC();

    // The part's curve switch; true without a part (the setter then does nothing).
    bool isCurveEnabled() const;
    void setCurveEnabled(bool value);
    // The cabled-tool part's values; false and 0 without one (the setter then does nothing).
    bool getBQuickStopRedundancy() const;
    void setBQuickStopRedundancy(bool value);
    int32_t getEStepMarkersOrder() const;

    // Tools.
    ToolConfig* newItsToolConfig();
    // The first tool with that id, or null.
    ToolConfig* getItsToolConfig(uint32_t uiToolId) const;
    const OMList<ToolConfig*>& getItsToolConfig() const { return itsToolConfig; }
    // Unlinks and deletes the tool.
    void removeItsToolConfig(ToolConfig* tool);
    void removeItsToolConfig(uint32_t uiToolId);
    // The number of tools of a cabled-tool unit; 0 for other kinds and without a part (logged).
    uint32_t getNbCableTools() const;

    // Socket collections by PSet number. Add and remove take the unit's lock; an element added under a number
    // already held replaces (deletes) the one held.
    void addItsSocketsCollectionsByPset(uint32_t psetNumber, SocketsCollectionsByPset* element);
    void removeItsSocketsCollectionsByPset(uint32_t psetNumber);
    SocketsCollectionsByPset* getItsSocketsCollectionsByPset(uint32_t psetNumber) const;
    const SocketsMap& getItsSocketsCollectionsByPset() const { return itsSocketsCollectionsByPset; }
    void clearItsSocketsCollectionsByPset() { itsSocketsCollectionsByPset.deleteAll(); }

    // Same type, id and tools at each position (type, id, drive position); never for type 3.
    bool hasSameToolLayout(const TUConfig& other) const;
    // True for PSet source 6, else when no PSet holds more than one socket collection.
    bool hasSingleSocketsCollectionPerPSet() const;
    // The PSet (in ascending number) holding a collection equal to collection, its key aside.
    bool findPSetOfSocketsCollection(const SocketsCollection& collection, uint32_t& psetNumber) const;
    // The id of the first tool with the lowest drive position (below 2147483647); -1 when none has one.
    int32_t getToolIdOfLowestDrivePosition() const;
    // No master tool and the tools of ids 0 to n - 1 all on trigger configuration 0 (an id without a tool
    // counts as configured).
    bool areTriggersUnconfigured() const;
    void applyRunReverseTurnsPreset();
    void applyPSetSourcePreset();
    void applyRunReverseAnglePreset();

    const OMProtected& getLock() const { return itsGuard; }

    MODEL_ATTRIBUTE(uint32_t, uiTUId, UiTUId)
    MODEL_ATTRIBUTE(OMString, sName, SName)
    MODEL_ATTRIBUTE(OMString, sComment, SComment)
    MODEL_ATTRIBUTE(int32_t, iIdMasterToolForTriggers, IIdMasterToolForTriggers)
    MODEL_ATTRIBUTE(bool, bWaitAckResult, BWaitAckResult)
    MODEL_ATTRIBUTE(bool, bStoreNonTighteningResults, BStoreNonTighteningResults)
    MODEL_ATTRIBUTE(bool, bStoreIdentifierInResult, BStoreIdentifierInResult)
    MODEL_ATTRIBUTE(bool, bEnableGeoLoc, BEnableGeoLoc)
    MODEL_ATTRIBUTE(bool, bExecuteIdentifierAction, BExecuteIdentifierAction)
    MODEL_ATTRIBUTE(bool, bAbortRunningAPWhenAnotherAPRequested, BAbortRunningAPWhenAnotherAPRequested)
    MODEL_ATTRIBUTE(bool, bCoefficientPerPSet, BCoefficientPerPSet)
    MODEL_ATTRIBUTE(bool, bRejectReportOnTimeout, BRejectReportOnTimeout)
    MODEL_ATTRIBUTE(bool, bUnauthorizedTool, BUnauthorizedTool)
    MODEL_ATTRIBUTE(Enum_RUN_REVERS, tRunReverseMode, TRunReverseMode)
    MODEL_ATTRIBUTE(LCK_ON_NOK, tLockOnReject, TLockOnReject)
    MODEL_ATTRIBUTE(SOURCE_AP, tPSetSelectionSource, TPSetSelectionSource)
    MODEL_ATTRIBUTE(Enum_TU_RUNNING_MODE, tRunningMode, TRunningMode)
    MODEL_ATTRIBUTE(TYPE_TU, tTypeTU, TTypeTU)
    MODEL_ATTRIBUTE(uint32_t, uiMaxCurveSamplePoint, UiMaxCurveSamplePoint)
    MODEL_ATTRIBUTE(bool, bStoreBatchIncrementResults, BStoreBatchIncrementResults)
    MODEL_ATTRIBUTE(bool, bStopOngoingTightIfOutsideWS, BStopOngoingTightIfOutsideWS)

private:
    // The effective stacks from the stacks and the controller characteristics service, when there is one.
    void updateEffectiveCurveStacks();
    TU_KIND getKind() const;

    uint32_t uiCurveOkStack = 10;
    uint32_t uiCurveNokStack = 10;
    uint32_t uiEffectiveCurveOkStack = 10;
    uint32_t uiEffectiveCurveNokStack = 10;
    SocketsMap itsSocketsCollectionsByPset;
    SerializableOwnedList<ToolConfig> itsToolConfig;
    SerializableOwnedPointer<TUConfigSpecific> itsTUConfigSpecific;
    MapEntriesRead socketsRead;
    OMProtected itsGuard;
};

SERIALIZABLE_TABLE_EXTERN(TUConfig)
