// ITUMgr: the tightening-unit manager, which owns the tightening units, their tools, cables, locks and LEDs.
// An object that implements it is reachable through eleven singleton interfaces at once: ITUMgr,
// ITUMgrToolParam and the nine ITUMgr_ parts that have a singleton base, each answering its own part of the
// object. Nothing in the program implements it, so every GetInstance answers null.
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "serialization/GenericSingleton.h"
#include "tumgr/ITUMgrCableParam.h"
#include "tumgr/ITUMgrConfig.h"
#include "tumgr/ITUMgrToolParam.h"
#include "tumgr/ITUMgr_BatteryToolPairing.h"
#include "tumgr/ITUMgr_IDeviceMgmtForOSKA.h"
#include "tumgr/ITUMgr_IIOAccessoryOnTool.h"
#include "tumgr/ITUMgr_ILEDManager.h"
#include "tumgr/ITUMgr_IMachine.h"
#include "tumgr/ITUMgr_ISGCycle.h"
#include "tumgr/ITUMgr_ITighteningStationToSort.h"
#include "tumgr/ITUMgr_IToolLockManager.h"
#include "tumgr/ITUMgr_TUCharacteristics.h"
#include "tumgr/ITUMgr_TightDeviceInitialization.h"

#include <cstdint>

class ITUMgr : public ITUMgrConfig,
               public ITUMgrToolParam,
               public ITUMgrCableParam,
               public GenericSingleton<ITUMgr>,
               public ITUMgr_IDeviceMgmtForOSKA,
               public ITUMgr_ILEDManager,
               public ITUMgr_IMachine,
               public ITUMgr_ISGCycle,
               public ITUMgr_ITighteningStationToSort,
               public ITUMgr_IToolLockManager,
               public ITUMgr_IIOAccessoryOnTool,
               public ITUMgr_BatteryToolPairing,
               public ITUMgr_TightDeviceInitialization,
               public ITUMgr_TUCharacteristics {
public:
    ITUMgr() = default;
    ~ITUMgr() override = default;

    // The whole manager (each part answers its own GetInstance).
    using GenericSingleton<ITUMgr>::GetInstance;

    // The origin of a PSet selection, passed on with the selection.
    virtual uint8_t getPSetSelectionOrigin() = 0;
    // Whether a PSet that is not stored in the unit is accepted on connection.
    virtual bool isPsetNotStoredInConnectAccepted(int32_t tightUnitId, int32_t pset) = 0;
};
