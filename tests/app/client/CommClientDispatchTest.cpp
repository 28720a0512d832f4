// The dispatch of the controller client against a simulated controller over loopback TLS: every reply and
// event frame id gives its signals with their arguments, in order and nothing else; the acknowledgement rules;
// the lock evaluation of the tools; the IO memories; the conversions for older controllers; frame ids the
// dispatch does not know; the report of a slow dispatch.
#include "DispatchProbe.h"

#include "io/EventStateMemory.h"
#include "io/PhysicalStateMemory.h"
#include "protocol/AccessManagerAckData.h"
#include "protocol/AcknowledgeData.h"
#include "protocol/AllIOEventStateReadingReplyData.h"
#include "protocol/AssemblyProcessSelectedEventData.h"
#include "protocol/AutoBackupStatusReadingReplyData.h"
#include "protocol/CableConnectedEventData.h"
#include "protocol/CurveEventData.h"
#include "protocol/CustomizedProtocolParametersReadingReplyData.h"
#include "protocol/DeviceSingleParameterReadingReplyData.h"
#include "protocol/DriveConnectedEventData.h"
#include "protocol/IOEventStateReadingReplyData.h"
#include "protocol/IOStateReadingReplyData.h"
#include "protocol/IdentifierTableControllerReadingReplyData.h"
#include "protocol/IdentifierTablePsetModeReadingReplyData.h"
#include "protocol/AdvancedDiagnosticReadingReplyData.h"
#include "protocol/Kelvo3FrameHeader.h"
#include "protocol/PlexruleEventData.h"
#include "protocol/ProgressionStatusEventData.h"
#include "protocol/ProtocolActivatedStatusEventData.h"
#include "protocol/ProtocolConnectedStatusEventData.h"
#include "protocol/PsetSelectedEventData.h"
#include "protocol/ReplyFrameTable.h"
#include "protocol/RunningModeEventData.h"
#include "protocol/StartSessionAcknowledgeData.h"
#include "protocol/SynchronizationStatusEventData.h"
#include "protocol/TUTypesListReadingReplyData.h"
#include "protocol/ToolConnectedEventData.h"
#include "protocol/ToolServiceLockStatusEventDataV3.h"
#include "protocol/ToolServiceLockStatusEventDataV4.h"
#include "protocol/TuManagerConfigReadingReplyData.h"
#include "protocol/USBKeyAttachedEventData.h"
#include "protocol/USBKeyDetachedEventData.h"
#include "protocol/UserInfoEventData.h"
#include "protocol/UserInfoLogStateReadingReplyData.h"
#include "protocol/VirtualCableLearningModeCheckStatusEventData.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/UsrInfo.h"
#include "toolstatus/ServiceStatus.h"
#include "toolstatus/ToolServicesLocksStatus.h"

#include <QBuffer>

#include <set>

namespace {

const char kText[] = "Schraube \xc3\xa9";
const QString kQText = QString::fromUtf8(kText);

// The payload lent, as it is, to the signal.
DispatchRow lends(int frameId, const char* signal)
{
    return row(std::to_string(frameId) + " " + signal, {frame(frameId)}, {{signal, {lent()}}});
}

// The payload text, as UTF-8, to the signal.
DispatchRow passesText(int frameId, const char* signal)
{
    return row(std::to_string(frameId) + " " + signal, {frame(frameId, unitAndText(7, kText))}, {{signal, {kQText}}});
}

// The unit id of the payload, then the payload lent.
DispatchRow lendsWithUnit(int frameId, const char* signal, int expectedUnit = 7)
{
    return row(std::to_string(frameId) + " " + signal, {frame(frameId, unitAndText(expectedUnit, ""))},
               {{signal, {expectedUnit, lent()}}});
}

SentFrame acknowledgement(int status, int error, int acknowledged)
{
    return frame(101, with<AcknowledgeData>([=](AcknowledgeData& d) {
                     d.setIStatus(status);
                     d.setIErrorId(error);
                     d.setIAcknowledgedFrameId(acknowledged);
                 }));
}

// A frame whose payload bytes are given as they are.
SentFrame rawFrame(int frameId, QByteArray payload)
{
    return [frameId, payload](const SimulatedController&) {
        Kelvo3FrameHeader header;
        header.setSenderId(2);
        header.setClientId(3);
        header.setProtocolVersion(10);
        header.setFrameId(frameId);
        return QByteArray(header.encode(payload.size()).c_str()) + payload;
    };
}

template <class Object>
RhpString markupOf(Object& object)
{
    MarkUpPSBuffer buffer;
    EXPECT_EQ(object.Store(&buffer), 0);
    return buffer.getBuffer();
}

RhpString userInfoMarkup(int32_t kind, int32_t unit, int32_t spindle)
{
    UsrInfo info;
    info.getItsUsrInfoId().setTUsrInfo(kind);
    info.getItsUsrInfoId().setITU(unit);
    info.getItsUsrInfoId().setISpindleId(spindle);
    info.setSUsrInfoTxt("Tool connected");
    return markupOf(info);
}

// The serialised lock status of a tool: the codes of each service given.
RhpBinary lockStatus(uint32_t tool, std::initializer_list<uint32_t> tightening,
                     std::initializer_list<uint32_t> loosening, bool withTightening = true)
{
    ToolServicesLocksStatus status;
    status.setUiToolId(tool);
    if (withTightening) {
        ServiceStatus* service = status.newItsServiceStatus(Enum_TOOL_LOCK_SERVICE_TIGHTENING);
        for (uint32_t code : tightening)
            service->addLock(code);
    }
    ServiceStatus* service = status.newItsServiceStatus(Enum_TOOL_LOCK_SERVICE_LOOSENING);
    for (uint32_t code : loosening)
        service->addLock(code);
    RhpBinary bytes;
    EXPECT_TRUE(status.serialize(bytes, SERIALIZATION_BINARY));
    return bytes;
}

SentFrame lockEvent(const RhpBinary& status)
{
    return frame(63, with<ToolServiceLockStatusEventDataV4>(
                         [status](ToolServiceLockStatusEventDataV4& d) { d.setABinarySerializedConfig(status); }));
}

// A lock event of controllers before protocol version 4: one service of one tool, locked.
SentFrame olderLockEvent(int tool, Enum_Tool_Lock_Services service)
{
    return frame(63, with<ToolServiceLockStatusEventDataV3>([=](ToolServiceLockStatusEventDataV3& d) {
                     d.setIToolId(tool);
                     d.setBToolLock(true);
                     d.setTService(service);
                 }));
}

SentFrame runningMode(int unit, int mode)
{
    return frame(85, with<RunningModeEventData>([=](RunningModeEventData& d) {
                     d.setIUnitId(unit);
                     d.setIRunningMode(mode);
                 }));
}

QVariantList ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values)
        list << value;
    return list;
}

} // namespace

using CommClientDispatch = DispatchLoopback;

// Every frame id that the payload factory decodes has a row here; each row checks the signals it gives.
TEST_F(CommClientDispatch, EveryReplyAndEventFrameIdGivesItsSignals)
{
    const std::vector<DispatchRow> rows = {
        row("2 session acknowledged",
            {frame(2, with<StartSessionAcknowledgeData>([](StartSessionAcknowledgeData& d) { d.setBWrite(true); }))},
            {{"startSessionAck", {3, true}}}),
        row("6 echo answer", {frame(6)}, {}),
        lends(14, "sg_TuAvailablReadingReply"),
        lends(16, "sg_FileRequestReply"),
        row("17 subscription of another kind", {frame(17)}, {}),
        row("50 pset selected", {frame(50, with<PsetSelectedEventData>([](PsetSelectedEventData& d) {
                                           d.setIPsetId(12);
                                           d.setIUnitId(3);
                                       }))},
            {{"sendPsetSelected", {12, 3, false}}}),
        row("51 assembly process selected",
            {frame(51, with<AssemblyProcessSelectedEventData>([](AssemblyProcessSelectedEventData& d) {
                       d.setIUnitId(2);
                       d.setIAssemblyProcessId(9);
                   }))},
            {{"sendAssemblyProcessSelected", {2, 9, false}}}),
        passesText(59, "sgDisplayUserInfo"),
        row("60 clear user info", {frame(60)}, {{"sgClearUserInfo", {}}}),
        row("61 user info, tool connected",
            {frame(61, with<UserInfoEventData>([](UserInfoEventData& d) { d.setSUserInfo(userInfoMarkup(2, 4, 6)); }))},
            {{"readEvent", {}}, {"userInfoHandlerSignal", {object()}}, {"sgToolConnected", {4, 6, true, true}}}),
        row("61 user info, tool disconnected",
            {frame(61, with<UserInfoEventData>([](UserInfoEventData& d) { d.setSUserInfo(userInfoMarkup(3, 4, 6)); }))},
            {{"readEvent", {}}, {"userInfoHandlerSignal", {object()}}, {"sgToolConnected", {4, 6, false, true}}}),
        row("61 user info of another kind",
            {frame(61, with<UserInfoEventData>([](UserInfoEventData& d) { d.setSUserInfo(userInfoMarkup(1, 4, 6)); }))},
            {{"readEvent", {}}, {"userInfoHandlerSignal", {object()}}}),
        row("61 user info that does not load",
            {frame(61, with<UserInfoEventData>([](UserInfoEventData& d) { d.setSUserInfo("no markup"); }))},
            {{"readEvent", {}}}),
        row("62 user info acknowledged", {frame(62)}, {}),
        row("63 lock status", {lockEvent(lockStatus(5, {3}, {}))},
            {{"toolLocked", {5, true}}, {"sgToolLockState", {5, ints({3}), false}}}),
        row("64 USB key attached", {frame(64, with<USBKeyAttachedEventData>([](USBKeyAttachedEventData& d) {
                                              d.setBFlag(true);
                                              d.setTUsbPort(1);
                                              d.setSPersistedUSBKey(kText);
                                          }))},
            {{"sendUsbKeyAttached", {1, kQText}}}),
        row("64 USB key attached without its flag",
            {frame(64, with<USBKeyAttachedEventData>([](USBKeyAttachedEventData& d) { d.setTUsbPort(1); }))}, {}),
        row("65 USB key detached",
            {frame(65, with<USBKeyDetachedEventData>([](USBKeyDetachedEventData& d) { d.setTUsbPort(2); }))},
            {{"sendUsbKeyDetached", {2}}}),
        passesText(66, "accessLevelEvent"),
        lends(67, "generalParamEvent"),
        lends(68, "tightUnitEvent"),
        passesText(69, "accessManagerEvent"),
        lends(70, "tuMgrConfigEvent"),
        lends(71, "fieldbusDataModificationEvent"),
        lends(72, "fieldbusConnectionStatusEvent"),
        passesText(73, "sgControllerCharacteristics"),
        row("75 customised protocol activated",
            {frame(75, with<ProtocolActivatedStatusEventData>([](ProtocolActivatedStatusEventData& d) {
                       d.setICustomizedProtocol(3);
                       d.setBActivated(true);
                   }))},
            {{"sgCustomizedProtocolStatusActivated", {3, true}}}),
        row("76 customised protocol connected",
            {frame(76, with<ProtocolConnectedStatusEventData>([](ProtocolConnectedStatusEventData& d) {
                       d.setICustomizedProtocol(4);
                       d.setBConnected(true);
                   }))},
            {{"sgCustomizedProtocolStatusConnected", {4, true}}}),
        row("77 tool connected", {frame(77, with<ToolConnectedEventData>([](ToolConnectedEventData& d) {
                                            d.setUnitId(2);
                                            d.setIToolId(8);
                                            d.setBToolConnected(true);
                                        }))},
            {{"sgToolConnected", {2, 8, true, false}}}),
        passesText(78, "sgGeneralBoxParamEvent"),
        row("79 curve event", {frame(79, with<CurveEventData>([](CurveEventData& d) {
                                         d.setIUnitId(5);
                                         d.setSBuffer(kText);
                                     }))},
            {{"curveEvent", {5, kQText}}}),
        row("80 rule event", {frame(80, with<PlexruleEventData>([](PlexruleEventData& d) {
                                        d.setIUnitId(6);
                                        d.setSBuffer(kText);
                                    }))},
            {{"sgPlexruleEvent", {6, kQText}}}),
        lends(81, "sgCurveBinaryEvent"),
        row("83 synchronisation status",
            {frame(83, with<SynchronizationStatusEventData>([](SynchronizationStatusEventData& d) {
                       d.setUnitId(2);
                       d.setIToolId(3);
                       d.setBSynchroOnGoing(true);
                       d.setINbResults(40);
                       d.setINbCurves(12);
                   }))},
            {{"sg_synchronizationStatus", {2, 3, true, 40, 12}}}),
        row("84 synchronisation progress",
            {frame(84, with<ProgressionStatusEventData>([](ProgressionStatusEventData& d) {
                       d.setUnitId(2);
                       d.setIToolId(3);
                       d.setIMaximumValue(100);
                       d.setICurrentValue(25);
                       d.setIAuxValue(9);
                   }))},
            {{"sg_synchronizationProgress", {2, 3, 100, 25}}}),
        row("85 running mode of a unit without tools", {runningMode(1, 2)}, {}),
        lends(87, "sg_rimStatusEvent"),
        lends(88, "sg_locatingSystemStatus"),
        lends(90, "sg_locatingSystemConfigEventData"),
        row("101 acknowledgement", {acknowledgement(1, 0, 102)}, {{"ack", {3, 102}}}),
        lends(125, "sg_removableAccessoriesList"),
        lends(126, "sg_PairingConnection"),
        lends(128, "sg_PairingStatus"),
        lends(130, "sg_PairingList"),
        lends(137, "endFittingListReply"),
        lends(139, "endFittingDataReply"),
        lends(202, "workgroupInfoReadingReply"),
        lends(204, "ctrlGenParamReply"),
        lends(206, "unitParamReply"),
        lendsWithUnit(208, "spindleParamReply", 0),
        lends(210, "networkConfigReply"),
        passesText(212, "periphConfigReply"),
        lends(214, "psetReply"),
        lends(218, "curveListReadingReply"),
        lends(220, "curveReadingReply"),
        lends(222, "toolParameter"),
        lendsWithUnit(224, "toolStatus", 0),
        lends(230, "sgIOConfigReadingReply"),
        lends(234, "dateAndTimeReply"),
        lends(236, "psetListReply"),
        lends(238, "assemblyProcessListReply"),
        lends(241, "resultInfoReadingReply"),
        lends(244, "resultListByIdReply"),
        lends(246, "assemblyProcessInfoReply"),
        row("251 identifier table of the PSet mode",
            {frame(251, with<IdentifierTablePsetModeReadingReplyData>([](IdentifierTablePsetModeReadingReplyData& d) {
                       d.setITUId(3);
                       d.setSTable(kText);
                   }))},
            {{"identifierTablePsetModeReply", {3, kQText}}}),
        lends(253, "fieldbusParametersReply"),
        passesText(255, "accessManagerReply"),
        lends(257, "sgKelvoNetConfigReadingReply"),
        row("259 user information log state",
            {frame(259, with<UserInfoLogStateReadingReplyData>([](UserInfoLogStateReadingReplyData& d) {
                       d.setIEntryCount(30);
                       d.setIFirstEntryId(101);
                       d.setILastEntryId(130);
                   }))},
            {{"sgUserInfoLogState", {30, 101, 130}}}),
        lends(261, "sgUserInfoLogListById"),
        lends(265, "sgQuorralConfigReadingReply"),
        passesText(267, "sgControllerCharacteristics"),
        row("269 customised protocol parameters",
            {frame(269, with<CustomizedProtocolParametersReadingReplyData>(
                            [](CustomizedProtocolParametersReadingReplyData& d) {
                                d.setIProtocol(2);
                                d.setData(kText);
                            }))},
            {{"sg_customizedProtocolReply", {2, kQText}}}),
        lends(272, "apResultsInfoReply"),
        lends(274, "apResultsByDateReply"),
        lends(276, "apResultsByIDReply"),
        lendsWithUnit(278, "cableParameter"),
        lends(282, "deviceSingleParameter"),
        lends(284, "sg_locatingSystemConfigReply"),
        lends(288, "sgOmBrelConfigReadingReply"),
        lends(290, "sgWuiConfigReadingReply"),
        lends(292, "sg_networkServiceConfigReply"),
        lends(294, "resultBinaryListByIdReply"),
        lends(315, "sg_ioDeviceListReply"),
        passesText(317, "sg_ioDeviceConfigReply"),
        row("321 unit manager configuration, lent as a copy", {frame(321, unitAndText(0, kText))},
            {{"sgTuManagerConfig", {object()}}}),
        lends(323, "sgTuConfig"),
        lends(325, "sgTuList"),
        row("328 automatic backup",
            {frame(328, with<AutoBackupStatusReadingReplyData>(
                            [](AutoBackupStatusReadingReplyData& d) { d.setBStarted(true); }))},
            {{"sg_autoBackupStatus", {true}}}),
        lends(330, "sgOpenProtocolConfigReadingReply"),
        lends(333, "geoLockPositionReply"),
        lends(336, "geoLockPositionList"),
        lends(339, "geoLockLastPositionReply"),
        lends(342, "sg_pingReplyData"),
        lends(344, "sgPsetInfoListReadingReply"),
        lends(346, "sgForceEventRequestReply"),
        lends(348, "sgAPInfoListReadingReply"),
        lends(352, "sg_plexruleStatus"),
        lends(358, "sg_locatingSystemAnchorCommStatusReplyData"),
        lends(360, "sg_virtualCableLearningModeAccessReplyData"),
        lends(362, "sg_virtualCableLearningModeRecStopReplyData"),
        row("363 learning mode check",
            {frame(363, with<VirtualCableLearningModeCheckStatusEventData>(
                            [](VirtualCableLearningModeCheckStatusEventData& d) { d.setEStatus(2); }))},
            {{"sg_virtualCableLearningModeCheckStatus", {2}}}),
        row("364 drive connected: no unit travels",
            {frame(364, with<DriveConnectedEventData>([](DriveConnectedEventData& d) {
                       d.setUnitId(5);
                       d.setIToolId(2);
                       d.setBDriveConnected(true);
                   }))},
            {{"sg_driveConnected", {0, 2, true}}}),
        row("365 cable connected", {frame(365, with<CableConnectedEventData>([](CableConnectedEventData& d) {
                                              d.setIToolId(4);
                                              d.setBCableConnected(true);
                                          }))},
            {{"sg_cableConnected", {0, 4, true}}}),
        lendsWithUnit(367, "sg_driveParameterRead"),
        lends(369, "sgUserInfoLogListByTU"),
        lends(371, "sg_positioningSystemReadReply"),
        lends(373, "sg_writeTokenEvent"),
        lends(374, "sg_kravionSystemStatusEventData"),
        row("377 PIN code access level", {frame(377)},
            {{"readEvent", {}}, {"sg_PinCodeUserAccessLevelEvent", {lent()}}}),
        lends(379, "sg_tagLastPositionReadingReply"),
        lends(383, "sg_ConfigChangeTraceability"),
        row("385 unit types", {frame(385, with<TUTypesListReadingReplyData>([](TUTypesListReadingReplyData& d) {
                                         d.setMTypes({{1, 3}, {4, 7}});
                                     }))},
            {{"sg_tuTypeList", {QVariantList{ints({1, 3}), ints({4, 7})}}}}),
        lends(392, "sg_authenticationStatusChanged"),
        lends(395, "vortelmHeadListReply"),
        lends(397, "vortelmHeadDataReply"),
        lends(399, "sg_opcuaConfigReadingReply"),
        // Read and ignored: no signal, and no error either.
        row("1006 identification acknowledged", {frame(1006)}, {}),
        row("1009 access level identification that does not load",
            {frame(1009, with<AccessManagerAckData>([](AccessManagerAckData& d) { d.setSUserAccess("no key"); }))},
            {{"newAccessLevel", {null(), false}}, {"newUsbFrontDeconnection", {}}}),
        lendsWithUnit(1034, "motorAlignAck"),
        row("1037 calibration acknowledged", {frame(1037, unitAndText(3, kText))}, {{"calibrationAck", {3, kQText}}}),
        lends(1042, "binaryInfoReply"),
        lends(1057, "reportFormat"),
        lends(1059, "reportFormatList"),
        row("1064 identifier table of the controller",
            {frame(1064, with<IdentifierTableControllerReadingReplyData>(
                             [](IdentifierTableControllerReadingReplyData& d) { d.setSTable(kText); }))},
            {{"sgIdentifierTableReadingAck", {kQText}}}),
        lends(1067, "tighteningCountersReply"),
        row("1072 advanced diagnostic",
            {frame(1072, with<AdvancedDiagnosticReadingReplyData>(
                             [](AdvancedDiagnosticReadingReplyData& d) { d.setIPeriod(60); }))},
            {{"sgAdvancedDiagnosticReadReply", {60}}}),
        lends(1077, "sg_gyroCalibrationResult"),
        lends(1078, "sg_identifierDisplayEvent"),
        lends(1081, "dumpInfoReply"),
        lends(8001, "sg_tessenConfigInfoListReadingReplyData"),
        lends(8003, "sg_tessenConfigReadingReplyData"),
        lends(8005, "tessenConfigChangedEvent"),
        // Replies that the factory decodes but that have no handling: the exchange in progress failed.
        row("249 unknown to the dispatch", {frame(249)}, {{"deconnection", {3, -1, -1}}}),
        row("355 unknown to the dispatch", {frame(355)}, {{"deconnection", {3, -1, -1}}}),
        row("387 unknown to the dispatch", {frame(387)}, {{"deconnection", {3, -1, -1}}}),
        // The frames that push results and statuses, with what they send back, are in the tests of the caches.
        row("52 assembly process status", {frame(52)}, {{"readEvent", {}}}).sendsBack({separated({"2", "0"})}),
        row("82 result", {frame(82)}, {{"readEvent", {}}}).sendsBack({separated({"27", "-1"})}),
        row("216 result read", {frame(216)}, {{"readEvent", {}}}),
        row("304 physical IO", {frame(304)}, {{"hardOutputState", {0, 0}}}),
        row("306 IO event", {frame(306)}, {{"eventOutputState", {0, 0, 0, 0}}}),
        row("309 all IO states that do not load", {frame(309)}, {}),
    };

    // Every frame id decoded on receipt has its row.
    std::set<int> covered;
    for (const DispatchRow& r : rows)
        covered.insert(std::stoi(r.name));
    covered.insert(4); // the marker that ends each row
    std::size_t count = 0;
    const ReplyFrameTable::Row* table = ReplyFrameTable::rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].use == ReplyFrameTable::kDecoded || table[i].use == ReplyFrameTable::kEchoReply) {
            EXPECT_EQ(covered.count(table[i].frameId), 1u) << "frame " << table[i].frameId;
        }
    }
    const ReplyFrameTable::VersionedRow* versioned = ReplyFrameTable::versionedRows(count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(covered.count(versioned[i].frameId), 1u) << "frame " << versioned[i].frameId;

    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    run(controller, rows);
}

TEST_F(CommClientDispatch, AcknowledgementRules)
{
    const std::vector<DispatchRow> rows = {
        row("write token taken", {acknowledgement(1, 0, 7)}, {{"takeTokenOk", {3}}}).then([this] {
            EXPECT_TRUE(probe->isWriteTokenTaken());
        }),
        row("write token refused: held elsewhere", {acknowledgement(0, 12, 7)}, {{"sg_tokenAlreadyTaken", {}}})
            .then([this] { EXPECT_TRUE(probe->isWriteTokenTaken()); }),
        row("write token released", {acknowledgement(1, 0, 8)}, {{"releaseTokenOk", {3}}}).then([this] {
            EXPECT_FALSE(probe->isWriteTokenTaken());
        }),
        row("write token refused otherwise", {acknowledgement(0, 13, 7)}, {{"deconnection", {3, 13, 7}}}),
        row("error 12 for another frame", {acknowledgement(0, 12, 8)}, {{"deconnection", {3, 12, 8}}}),
        row("access-control setting written", {acknowledgement(1, 0, 389)},
            {{"sg_accessControlWrittingSettingSucceed", {}}}),
        row("authenticated", {acknowledgement(1, 0, 390)}, {{"sg_authenticationResult", {true}}}),
        row("authentication refused", {acknowledgement(0, 11, 390)}, {{"sg_authenticationResult", {false}}}),
        row("error 11 for another frame", {acknowledgement(0, 11, 389)}, {{"deconnection", {3, 11, 389}}}),
        row("logged out", {acknowledgement(1, 0, 391)}, {{"sg_logoutSucceed", {}}}),
        row("peripherals transfer failed", {acknowledgement(0, 39, 215)},
            {{"sg_TransferPeripheralsConfigFailed", {3, 215}}}),
        row("accepted without error", {acknowledgement(1, 0, 102)}, {{"ack", {3, 102}}}),
        row("status not accepted, no error", {acknowledgement(2, 0, 102)}, {{"deconnection", {3, 0, 102}}}),
        row("accepted with an error", {acknowledgement(1, 5, 102)}, {{"deconnection", {3, 5, 102}}}),
        // The user information leaves the display once: by the event, or else by its acknowledgement.
        row("user info acknowledged", {acknowledgement(1, 0, 9994)}, {{"sgClearUserInfo", {}}}),
        row("user info cleared, then acknowledged", {frame(60), acknowledgement(1, 0, 9994)},
            {{"sgClearUserInfo", {}}}),
        row("user info acknowledged again", {acknowledgement(1, 0, 9994)}, {{"sgClearUserInfo", {}}}),
    };
    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    run(controller, rows);
    const std::string log = runLogged(
        controller, {row("decoding error", {acknowledgement(0, 4, 102)}, {{"deconnection", {3, 4, 102}}})});
    EXPECT_NE(log.find(" decoding error !"), std::string::npos);
}

// The lock codes reported for a tool are those of the service its unit runs: loosening (without duplicates)
// while the unit's running mode is not 1, tightening (duplicates kept) otherwise; a unit's running mode
// evaluates its tools again from their kept status.
TEST_F(CommClientDispatch, ToolLocksFollowTheRunningModeOfTheirUnit)
{
    const RhpBinary first = lockStatus(5, {5, 2, 5}, {5, 2, 5});
    const RhpBinary second = lockStatus(5, {9}, {8, 8});
    const std::vector<DispatchRow> rows = {
        row("no unit known: tightening", {lockEvent(first)},
            {{"toolLocked", {5, true}}, {"sgToolLockState", {5, ints({2, 5, 5}), false}}}),
        row("its unit loosens", {runningMode(1, 2)},
            {{"toolLocked", {5, true}}, {"sgToolLockState", {5, ints({2, 5}), true}}})
            .given([](ProbeClient& c) {
                c.setUnitTools({{1, 5}, {2, 6}, {3, 8}});
            }),
        row("its unit tightens again", {runningMode(1, 1)},
            {{"toolLocked", {5, true}}, {"sgToolLockState", {5, ints({2, 5, 5}), false}}}),
        row("a new status replaces the kept one", {lockEvent(second), runningMode(1, 3)},
            {{"toolLocked", {5, true}},
             {"sgToolLockState", {5, ints({9}), false}},
             {"toolLocked", {5, true}},
             {"sgToolLockState", {5, ints({8}), true}}}),
        row("nothing locked", {lockEvent(lockStatus(6, {}, {}))},
            {{"toolLocked", {6, false}}, {"sgToolLockState", {6, ints({}), false}}}),
        row("no status of the service", {lockEvent(lockStatus(7, {}, {1}, false))},
            {{"toolLocked", {7, false}}, {"sgToolLockState", {7, ints({}), false}}}),
        row("older controller, tightening service", {olderLockEvent(4, Enum_TOOL_LOCK_SERVICE_TIGHTENING)},
            {{"toolLocked", {4, true}}})
            .atVersion(3),
        row("older controller, another service", {olderLockEvent(4, Enum_TOOL_LOCK_SERVICE_LOOSENING)}, {})
            .atVersion(3),
    };
    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    run(controller, rows);
    // A tool of a unit whose running mode changes is evaluated even without a kept status; a status that does
    // not read is dropped.
    const std::string log = runLogged(controller,
                                      {row("a tool without kept status", {runningMode(3, 2)}, {}),
                                       row("a status that does not read", {lockEvent(RhpBinary("junk"))}, {})});
    EXPECT_NE(log.find(" error : pToolServicesLocksStatus is NULL !"), std::string::npos);
    EXPECT_NE(log.find(" error : unserialize error !"), std::string::npos);
}

TEST_F(CommClientDispatch, IOStatesGiveOneSignalPerState)
{
    PhysicalStateMemory physical;
    DevicePhysicalState* device = physical.getItsDevicePhysicalState(0);
    const uint8_t inputs = 0x08; // input 3
    const uint8_t outputs = 0x81; // outputs 0 and 7
    device->getInputs().append(&inputs, 1);
    device->getOutputs().append(&outputs, 1);
    const RhpString physicalText = markupOf(physical);
    EventStateMemory events;
    events.setInput(35, 2, 0, true, 1);
    events.setInput(5, 1, 0, false, 1);
    events.setOutput(17, 1, 3, true);
    const RhpString eventText = markupOf(events);

    const std::vector<DispatchRow> rows = {
        row("input", {frame(304, with<IOStateReadingReplyData>([](IOStateReadingReplyData& d) {
                                d.setBInput(true);
                                d.setIIndex(6);
                                d.setBState(true);
                            }))},
            {{"hardInputState", {6, 1}}}),
        row("output", {frame(304, with<IOStateReadingReplyData>([](IOStateReadingReplyData& d) { d.setIIndex(2); }))},
            {{"hardOutputState", {2, 0}}}),
        row("direction 2 is an input", {rawFrame(304, separated({"2", "4", "0", "0", "1"}))},
            {{"hardInputState", {4, 1}}}),
        row("input event", {frame(306, with<IOEventStateReadingReplyData>([](IOEventStateReadingReplyData& d) {
                                      d.setBInput(true);
                                      d.setIEvent(35);
                                      d.setITUId(2);
                                      d.setISpindleId(1);
                                      d.setBState(true);
                                  }))},
            {{"eventInputState", {35, 2, 1, 1}}}),
        row("all states", {frame(309, with<AllIOEventStateReadingReplyData>([&](AllIOEventStateReadingReplyData& d) {
                                     d.setSPhysicalStates(physicalText);
                                     d.setSEventStates(eventText);
                                 }))},
            {{"allPhysicalInputState", {8, ints({0, 0, 0, 1, 0, 0, 0, 0})}},
             {"allPhysicalOutputState", {8, ints({1, 0, 0, 0, 0, 0, 0, 1})}},
             {"allEventInputState", {object()}},
             {"allEventOutputState", {object()}},
             {"eventInputState", {5, 1, 0, 0}},
             {"eventInputState", {35, 2, 0, 1}},
             {"eventOutputState", {17, 1, 3, 1}}}),
        row("event states that do not load",
            {frame(309, with<AllIOEventStateReadingReplyData>([&](AllIOEventStateReadingReplyData& d) {
                       d.setSPhysicalStates(physicalText);
                       d.setSEventStates("junk");
                   }))},
            {{"allPhysicalInputState", {8, any()}}, {"allPhysicalOutputState", {8, any()}}}),
    };
    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    run(controller, rows);
}

// Controllers up to protocol version 6 number device types and tool parameters of their own: the reply is
// rewritten in place before it is lent.
TEST_F(CommClientDispatch, OlderControllersDeviceParametersAreRenumbered)
{
    struct Case {
        int version;
        int deviceType;
        int parameterId;
        int expectedType;
        int expectedParameter;
    };
    const Case cases[] = {
        {6, 2, 3, 4, 27},          {6, 2, 14, 4, 0}, {6, 2, 0, 4, 6},      {6, 2, 9, 4, 10009},
        {6, 100002, 10007, 4, 38}, {6, 1, 3, 7, 3},  {6, 5, 3, 100005, 3}, {6, 100005, 3, 100005, 3},
        {7, 2, 3, 2, 3},           {10, 5, 3, 5, 3},
    };
    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "version " << c.version << " type " << c.deviceType << " parameter " << c.parameterId);
        std::pair<int, int> seen{-1, -1};
        QObject context;
        QObject::connect(probe.get(), &CommClient::deviceSingleParameter, &context,
                         [&](DeviceSingleParameterReadingReplyData* d) {
                             seen = {d->getIDeviceType(), d->getIParameterId()};
                         });
        run(controller,
            {row("reply",
                 {frame(282, with<DeviceSingleParameterReadingReplyData>([c](DeviceSingleParameterReadingReplyData& d) {
                            d.setIDeviceType(c.deviceType);
                            d.setIParameterId(c.parameterId);
                        }))},
                 {{"deviceSingleParameter", {lent()}}})
                 .atVersion(c.version)});
        EXPECT_EQ(seen, std::make_pair(c.expectedType, c.expectedParameter));
    }
}

TEST_F(CommClientDispatch, FirstGeneralParameterEventAfterAWriteIsHeldBack)
{
    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    run(controller, {row("held back", {frame(67)}, {}).given([](ProbeClient& c) { c.holdNextGeneralParamEvent(); }),
                     row("the next one", {frame(67)}, {{"generalParamEvent", {lent()}}})});
}

// The dispatch reports itself when it and its receivers take more than 200 ms.
TEST_F(CommClientDispatch, SlowDispatchIsReported)
{
    for (const qint64 spent : {qint64(250), qint64(200)}) {
        SCOPED_TRACE(spent);
        ProbeClient client;
        qint64 now = 1000;
        client.setDispatchClock([&] { return now; });
        QObject::connect(&client, &CommClient::ack, [&] { now += spent; });
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        SimulatedController controller;
        buffer.write(acknowledgement(1, 0, 102)(controller));
        buffer.seek(0);
        LogLevelScope everything(Loggable::DEBUG1);
        std::string log;
        {
            LogCapture capture;
            client.receiveFrames(buffer);
            log = capture.text();
        }
        EXPECT_EQ(log.find("101 - elapsed time : 250 !!") != std::string::npos, spent == 250) << log;
        EXPECT_EQ(log.find("elapsed time") != std::string::npos, spent == 250);
    }
}
