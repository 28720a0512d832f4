// A tightening-unit configuration with a unit of each kind (battery tool, cabled tool, open protocol), each
// with tools, socket collections by PSet, IO configuration and geolocation: for the golden test and the fuzz
// corpus.
#pragma once

#include "io/LogicalInput.h"
#include "io/LogicalOutput.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"
#include "toolconfig/TUConfigOpenProtocolForBrannic.h"
#include "toolconfig/TUMgrConfig.h"
#include "toolconfig/ToolGeoLocPositioning3Speakers.h"
#include "toolconfig/ToolGeoLocTracking.h"

#include <memory>

namespace tumgrsample {

// Two PSets, the second with two tray selections.
inline void addSocketSelections(TUConfig& unit, uint32_t firstPset)
{
    // With firstPset 4, PSet 4 gets the collection 4, and PSet 5 gets the collections 4 and 5.
    // Collection 4 has address 4 with the sockets 5 and 7. The first PSet thus has a single
    // collection and the second has two.
    for (uint32_t pset = firstPset; pset < firstPset + 2; ++pset) {
        auto* byPset = new SocketsCollectionsByPset();
        byPset->setUiPsetNb(pset);
        for (uint32_t n = firstPset; n <= pset; ++n) {
            SocketsCollection collection;
            collection.setIKeyForMap(static_cast<int32_t>(n));
            SocketsByAddr sockets;
            sockets.setUcAddr(static_cast<uint8_t>(n));
            sockets.addSocket(static_cast<uint8_t>(n + 1));
            sockets.addSocket(static_cast<uint8_t>(n + 3));
            collection.addItsSocketsByAddr(sockets);
            byPset->addItsSocketsCollection(collection);
        }
        // The unit takes over the heap object, filed under the same number that the element itself
        // carries.
        unit.addItsSocketsCollectionsByPset(pset, byPset);
    }
}

// A tool with an input bound to an event of its unit, an accessory output, and tracking or speaker geolocation.
inline ToolConfig* addTool(TUConfig& unit, uint32_t toolId, TYPE_TOOL type, bool tracked)
{
    // The tool belongs to the unit; the returned pointer is only for further settings.
    ToolConfig* tool = unit.newItsToolConfig();
    tool->setUiToolId(toolId);
    tool->setTTypeTool(type);
    tool->setTEnableFrontLight(static_cast<CHECK_BOX_PARAM>(2));
    tool->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(3));
    // The numbers are derived from the tool id, so tools that get mixed up or lose a value show up
    // in a comparison. Tool 50 has 850 here and drive position 54.
    tool->setUiTriggerSafetyTimeMs(800 + toolId);
    tool->setIDrivePosition(static_cast<int32_t>(toolId) + 4);
    switch (type) {
    case TYPE_TOOL_BATTERY:
        tool->newItsToolConfigBT();
        tool->newItsScannerConfig()->setBStartWithFrontTrigger(true);
        break;
    case TYPE_TOOL_BRANNIC:
        tool->newItsToolConfigBrannic();
        break;
    default:
        tool->newItsToolConfigCabledTool();
        break;
    }
    // The device type and the geolocation part created below are chosen by the same flag and have
    // to stay in step.
    tool->setTEnableGeoLocDevice(tracked ? GEOLOC_DEVICE_TYPE_TRACKING : GEOLOC_DEVICE_TYPE_POSITIONING_3_SPEAKERS);
    if (tracked)
        tool->newItsToolGeoLocTracking()->setEGeoTagId(7000 + toolId);
    else
        tool->newItsToolGeoLocPositioning3Speakers()->setEGeoTagId(9000 + toolId);
    tool->getItsRunReverseParam().setIMaxNumberOfTurns(static_cast<int32_t>(toolId) + 2);
    tool->getItsReindexTubenutParam().setUiIndexTorque(toolId + 5);
    IODeviceConfig& io = tool->getItsIOToolConfig();
    io.setUcDevNo(static_cast<uint8_t>(toolId + 1));
    io.setTType(3);
    LogicalInput input(2);
    IOEvent* event = input.newItsIOEvent();
    event->setTIEvent(12);
    // The event refers to its unit and tool by id, so the unit must have its id before tools are
    // added.
    event->setITighteningUnit(static_cast<int32_t>(unit.getUiTUId()));
    event->setISpindle(static_cast<int32_t>(toolId));
    // The configuration receives a copy of the input. The event must be complete by now, as later
    // changes through its pointer would not reach the copy.
    io.addLogicalInputCopy(input);
    IODeviceConfigConfigurableIOs& accessory = tool->getItsIOToolAccessoryConfig();
    accessory.setAConfigurableIOsTypeArray(1, 4);
    accessory.addLogicalOutputCopy(LogicalOutput(1));
    return tool;
}

// The result feeds a stored golden text, so changing any value here changes what that text must
// be. The ids 50, 0 and 7 are deliberately unsorted in the list, and unit 0 needs its tool 1,
// which the golden test alters.
inline std::unique_ptr<TUMgrConfig> threeUnits()
{
    auto config = std::make_unique<TUMgrConfig>();

    TUConfig* battery = config->newItsTUConfig(50, static_cast<TYPE_TU>(2));
    battery->setSComment("Docking line");
    battery->setUiCurveOkStack(30);
    // The typed view is usable at once because creating a unit from id and type also creates the
    // matching part. Another type in the call above would make it null.
    battery->getItsTUConfigBT()->setUiTCPListenerPort(7480);
    battery->getItsTUConfigBT()->setSBatteryToolName("Assembly 3");
    addTool(*battery, 50, TYPE_TOOL_BATTERY, true);
    addSocketSelections(*battery, 4);

    TUConfig* cabled = config->newItsTUConfig(0, static_cast<TYPE_TU>(1));
    cabled->setTRunReverseMode(static_cast<Enum_RUN_REVERS>(2));
    cabled->setBQuickStopRedundancy(true);
    addTool(*cabled, 0, TYPE_TOOL_CABLED, false);
    addTool(*cabled, 1, TYPE_TOOL_CABLED, true);
    addSocketSelections(*cabled, 1);

    TUConfig* openProtocol = config->newItsTUConfig(7, static_cast<TYPE_TU>(8));
    openProtocol->setTPSetSelectionSource(static_cast<SOURCE_AP>(11));
    openProtocol->getItsTUConfigOpenProtocolForBrannic()->setUiPairingPort(4550);
    openProtocol->getItsTUConfigOpenProtocolForBrannic()->setSHostname("brannic-7");
    addTool(*openProtocol, 0, TYPE_TOOL_BRANNIC, true);
    addSocketSelections(*openProtocol, 9);
    return config;
}

} // namespace tumgrsample
