// The connection's boot, firmware, memory, tool-parameter, calibration, tuning and battery operations over a
// library object that records its facade calls: the arguments sent, the results mapped from the scripted
// statuses, the confirmation values of format and reset, and the log lines with their short function names.
#include "BerthConnectionFixture.h"
#include "RecordingToolLib.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace connectiontuningtest {

using berthtest::ConnectionUnderTest;
using berthtest::RecordingToolLib;
using berthtest::SerialPtyPair;

constexpr Enum_FixAddressType kMain = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL;
constexpr Enum_FixAddressType kDisplay = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND;

// One log record of an operation: its short name, then its text.
std::string line(const std::string& shortName, const std::string& text)
{
    return shortName + "|" + text;
}

class ConnectionTuningTest : public berthtest::BatteryToolStationTestBase {
protected:
    void SetUp() override
    {
        BatteryToolStationTestBase::SetUp();
        itsLib = itsConnection.adoptLibrary(new RecordingToolLib());
    }

    berthtest::LauncherKeyStoreScope itsKeyStore;
    berthtest::ResourceFolderScope itsResources;
    berthtest::RecordingWarningPresenter itsPresenter;
    BerthTimings::ScopedFast itsFast{20};
    LogLevelScope itsLevel{Loggable::DEBUG1};
    ConnectionUnderTest itsConnection;
    ConnectionUnderTest itsBare;
    RecordingToolLib* itsLib = nullptr;
};

TEST_F(ConnectionTuningTest, BootModeCommandsNameTheirBoardAndMapTheStatus)
{
    EXPECT_EQ(CBerthConnection::getBoardName(kMain), QStringLiteral("main board"));
    EXPECT_EQ(CBerthConnection::getBoardName(kDisplay), QStringLiteral("display board"));
    EXPECT_EQ(CBerthConnection::getBoardName(static_cast<Enum_FixAddressType>(5)), QStringLiteral("5"));

    // address, facade status, result, expected line
    const std::vector<std::tuple<int, int, int, std::string>> boot = {
        {2, 0, 0, line("CBerthConnection::GoToBootMode()", ": DEVICE_RW_OK for main board")},
        {10, 4, -1, line("CBerthConnection::GoToBootMode()", ": error for display board / error : 4")},
        {5, 0, 0, line("CBerthConnection::GoToBootMode()", ": begin for 5")},
    };
    for (const auto& [address, status, result, expected] : boot) {
        itsLib->statuses["sendGoToBootMode"] = status;
        LogCapture log;
        EXPECT_EQ(itsConnection.GoToBootMode(static_cast<Enum_FixAddressType>(address)), result);
        EXPECT_TRUE(log.contains(expected)) << log.text();
        EXPECT_EQ(itsLib->calls.back(), "sendGoToBootMode " + std::to_string(address));
    }

    // The slot form without an argument is the main board.
    LogCapture log;
    EXPECT_EQ(itsConnection.GoToAppMode(), 0);
    EXPECT_EQ(itsLib->calls.back(), "sendGoToAppMode 2");
    EXPECT_TRUE(log.contains(line("CBerthConnection::GoToAppMode()", " begin for main board")));
    EXPECT_TRUE(log.contains(line("CBerthConnection::GoToAppMode()", " DEVICE_RW_OK for main board")));
    EXPECT_EQ(itsBare.GoToBootMode(kMain), -1);
}

TEST_F(ConnectionTuningTest, ExitBootModeAnswersTheDisplayBoardAndSendsTheMainBoardLaterEvenAfterAFailure)
{
    itsLib->statuses["sendGoToAppMode"] = 1;
    EXPECT_EQ(itsConnection.ExitBootMode(), -1);
    ASSERT_EQ(itsLib->calls, std::vector<std::string>{"sendGoToAppMode 10"});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return itsLib->calls.size() == 2; }, berthtest::kBatteryToolWaitMs));
    EXPECT_EQ(itsLib->calls[1], "sendGoToAppMode 2");
}

TEST_F(ConnectionTuningTest, BootOptionsChecksumAndFirmwareLoadForwardTheirArguments)
{
    // Both answer the facade's status itself, not -1.
    for (const int status : {0, 1, 7}) {
        itsLib->statuses["sendSetBootOptions"] = status;
        itsLib->statuses["updateAllChecksum"] = status;
        EXPECT_EQ(itsConnection.sendSetBootOptions(true), status);
        EXPECT_EQ(itsLib->calls.back(), "sendSetBootOptions 1 0");
        EXPECT_EQ(itsConnection.UpdateAllCheckSum(), status);
    }
    EXPECT_EQ(itsBare.sendSetBootOptions(true), -1);
    EXPECT_EQ(itsBare.UpdateAllCheckSum(), -1);

    EXPECT_EQ(itsConnection.DownloadTMAFile("/tmp/tool.tma", kDisplay), 0);
    EXPECT_EQ(itsLib->calls.back(), "sendLoadTMAFile /tmp/tool.tma 10");
}

TEST_F(ConnectionTuningTest, FormatAndFactoryResetConfirmWithTheSumOfResultsAndCurves)
{
    itsLib->nbResult = 3;
    itsLib->nbCurveOk = 2;
    itsLib->nbCurveNOK = 1;
    itsLib->nbTotalResult = 40;
    itsLib->curveByType = true;
    {
        LogCapture log;
        EXPECT_EQ(itsConnection.FormatNAND(), DEVICE_RW_OK);
        EXPECT_EQ(itsConnection.sendResetToFactory(), DEVICE_RW_OK);
        EXPECT_TRUE(log.contains(line("CBerthConnection::getResultCount()",
                                      ": NbResult: 3, uiNbCurveOk: 2, uiNbCurveNOK: 1, bCurveByType: true, "
                                      "uiNbTotalResult: 40")))
            << log.text();
        EXPECT_TRUE(log.contains(line("CBerthConnection::FormatNAND()", ": ok")));
        EXPECT_TRUE(log.contains(line("CBerthConnection::sendResetToFactory()", ": ok")));
    }
    EXPECT_EQ(itsLib->calls, (std::vector<std::string>{"sendGetResultCount", "sendFormatNANDVersion 6",
                                                       "sendGetResultCount", "sendSetResetFactory 6"}));

    // The tool's refusals, by status.
    const std::vector<std::tuple<int, std::string, std::string>> refusals = {
        {1, ": error", ": error - status: 1"}, {9, ": error - status: 9", ": error - status: 9"}};
    for (const auto& [status, formatText, resetText] : refusals) {
        itsLib->statuses["sendFormatNANDVersion"] = status;
        itsLib->statuses["sendSetResetFactory"] = status;
        LogCapture log;
        EXPECT_EQ(itsConnection.FormatNAND(), status);
        EXPECT_EQ(itsConnection.sendResetToFactory(), status);
        EXPECT_TRUE(log.contains(line("CBerthConnection::FormatNAND()", formatText))) << log.text();
        EXPECT_TRUE(log.contains(line("CBerthConnection::sendResetToFactory()", resetText))) << log.text();
    }

    // A count that cannot be read sends nothing and is answered as it is.
    itsLib->calls.clear();
    itsLib->statuses["sendGetResultCount"] = 4;
    LogCapture log;
    EXPECT_EQ(itsConnection.FormatNAND(), DEVICE_RW_BUSY);
    EXPECT_EQ(itsConnection.sendResetToFactory(), DEVICE_RW_BUSY);
    EXPECT_EQ(itsLib->calls, (std::vector<std::string>{"sendGetResultCount", "sendGetResultCount"}));
    EXPECT_TRUE(log.contains(line("CBerthConnection::getResultCount()", ": error reading result count - status: 4")));

    EXPECT_EQ(itsBare.FormatNAND(), -1);
    EXPECT_EQ(itsBare.sendResetToFactory(), DEVICE_RW_FAILED);
}

TEST_F(ConnectionTuningTest, TheTighteningCounterGatesEraseAndClear)
{
    // counter text, counter, error flag, erase sent (or ""), erase result, clear sent (or ""), clear result
    const std::vector<std::tuple<std::string, int, bool, std::string, int, std::string, int>> cases = {
        {"12", 12, false, "sendSetToolEepromErase 12", 0, "sendSetClearTighteningCounter 12", 0},
        {"0", 0, false, "sendSetToolEepromErase 0", 0, "sendSetClearTighteningCounter 0", 0},
        {"-1", -1, false, "sendSetToolEepromErase 65535", 0, "", -1},
        {"", 0, true, "", -1, "", -1},
        {"abc", 0, true, "", -1, "", -1},
    };
    for (const auto& [text, counter, error, erase, eraseResult, clear, clearResult] : cases) {
        itsLib->items[29] = text;
        bool bError = !error;
        EXPECT_EQ(itsConnection.ReadTighteningCounter(&bError), counter) << text;
        EXPECT_EQ(bError, error) << text;
        itsLib->calls.clear();
        EXPECT_EQ(itsConnection.EraseEEPROM(), eraseResult) << text;
        EXPECT_EQ(itsLib->calls.back(), erase.empty() ? "readDeviceParameter 32773 29" : erase) << text;
        EXPECT_EQ(itsConnection.ClearTighteningCounter(), clearResult) << text;
        EXPECT_EQ(itsLib->calls.back(), clear.empty() ? "readDeviceParameter 32773 29" : clear) << text;
    }

    // The tool's refusals.
    itsLib->items[29] = "7";
    itsLib->statuses["sendSetToolEepromErase"] = 3;
    itsLib->statuses["sendSetClearTighteningCounter"] = 1;
    LogCapture log;
    EXPECT_EQ(itsConnection.EraseEEPROM(), -1);
    EXPECT_EQ(itsConnection.ClearTighteningCounter(), -1);
    EXPECT_TRUE(log.contains(line("CBerthConnection::EraseEEPROM()", ": error - status: 3 - nbResult: 7")));
    EXPECT_TRUE(log.contains(line("CBerthConnection::ClearTighteningCounter()", ": device rw error")));

    bool bError = false;
    EXPECT_EQ(itsBare.ReadTighteningCounter(&bError), 0);
    EXPECT_TRUE(bError);
    EXPECT_EQ(itsBare.EraseEEPROM(), -1);
    EXPECT_EQ(itsBare.ClearTighteningCounter(), -1);
}

TEST_F(ConnectionTuningTest, ReleaseReadsKeepTheLastTextAndChecksCompareExactly)
{
    EXPECT_TRUE(itsConnection.CheckNAND(QString()));

    itsLib->items[82] = "N-2.1";
    itsLib->items[81] = "E-1.0";
    EXPECT_TRUE(itsConnection.ReadNANDRelease());
    EXPECT_TRUE(itsConnection.ReadEEPROMRelease());
    EXPECT_EQ(itsLib->calls,
              (std::vector<std::string>{"readDeviceParameter 32773 82", "readDeviceParameter 32773 81"}));
    EXPECT_EQ(itsConnection.nandRelease(), QStringLiteral("N-2.1"));
    EXPECT_EQ(itsConnection.eepromRelease(), QStringLiteral("E-1.0"));

    itsLib->items[82] = "N-9";
    itsLib->statuses["readDeviceParameter"] = 4;
    {
        LogCapture log;
        EXPECT_FALSE(itsConnection.ReadNANDRelease());
        EXPECT_TRUE(log.contains(line("CBerthConnection::ReadNANDRelease()", ": error : busy !: "))) << log.text();
    }
    EXPECT_EQ(itsConnection.nandRelease(), QStringLiteral("N-2.1"));

    LogCapture log;
    EXPECT_TRUE(itsConnection.CheckNAND(QStringLiteral("N-2.1")));
    EXPECT_FALSE(itsConnection.CheckNAND(QStringLiteral("n-2.1")));
    EXPECT_FALSE(itsConnection.CheckEEPROM(QStringLiteral("E-1.1")));
    EXPECT_TRUE(log.contains(line("CBerthConnection::CheckNAND()", ": nand release: N-2.1reference :N-2.1")));
    EXPECT_TRUE(log.contains(
        line("CBerthConnection::CheckEEPROM()", ": nok - unexpected eeprom release: E-1.0reference :E-1.1")));
    EXPECT_FALSE(itsBare.ReadNANDRelease());
}

TEST_F(ConnectionTuningTest, ADataItemReadAnswersItsTextOnlyOnSuccess)
{
    itsLib->items[38] = "4.4.0";
    // status, text, flag, line
    const std::vector<std::tuple<int, QString, bool, std::string>> cases = {
        {0, QStringLiteral("4.4.0"), true, ":  ok - paramId: 38"},
        {1, QString(), false, ": error - paramId: 38"},
        {2, QString(), false, ": error (no device connected) - paramId: 38"},
        {4, QString(), false, ": error : busy ! - paramId: 38"},
        {9, QString(), false, ": NOK - Result: 9"},
    };
    for (const auto& [status, text, flag, expected] : cases) {
        itsLib->statuses["readDeviceParameter"] = status;
        bool bOk = !flag;
        LogCapture log;
        EXPECT_EQ(itsConnection.ReadToolParameter(static_cast<Enum_DeviceParameterId>(38), &bOk), text) << status;
        EXPECT_EQ(bOk, flag) << status;
        EXPECT_EQ(itsConnection.ReadToolParameter(static_cast<Enum_DeviceParameterId>(38)), text) << status;
        EXPECT_TRUE(log.contains(line("CBerthConnection::ReadToolParameter()", expected))) << log.text();
    }
    bool bOk = true;
    EXPECT_TRUE(itsBare.ReadToolParameter(static_cast<Enum_DeviceParameterId>(38), &bOk).isEmpty());
    EXPECT_FALSE(bOk);
}

TEST_F(ConnectionTuningTest, TheInterfaceVersionIsReadAndGated)
{
    itsLib->mainApi = "62";
    itsLib->optionalApi = "0A";
    {
        LogCapture log;
        EXPECT_EQ(itsConnection.ReadAPIVersion(), DEVICE_RW_OK);
        EXPECT_TRUE(log.contains(line("CBerthConnection::ReadAPIVersion()", " ok - MainAPI: 62 - OptionalAPI: 0A")))
            << log.text();
    }
    itsLib->statuses["sendReadAPIVersion"] = 12;
    {
        LogCapture log;
        EXPECT_EQ(itsConnection.ReadAPIVersion(), DEVICE_RW_API_NOT_HANDLED);
        EXPECT_TRUE(log.contains(line("CBerthConnection::ReadAPIVersion()", " error - status : 12"))) << log.text();
    }

    // handled by the facade, result, line
    for (const auto& [handled, text] :
         {std::make_pair(true, " bResult :true"), std::make_pair(false, " bResult :false")}) {
        itsLib->apiHandled = handled;
        LogCapture log;
        EXPECT_EQ(itsConnection.isAPIHandled(static_cast<Enum_BTAPIVersion>(47)), handled);
        EXPECT_EQ(itsLib->calls.back(), "isAPIHandled 47");
        EXPECT_TRUE(log.contains(line("CBerthConnection::isAPIHandled()", text))) << log.text();
    }
    EXPECT_FALSE(itsBare.isAPIHandled(static_cast<Enum_BTAPIVersion>(47)));
    EXPECT_EQ(itsBare.ReadAPIVersion(), DEVICE_RW_FAILED);
}

TEST_F(ConnectionTuningTest, TheParameterSetIsWrittenForTheToolTypeAndRestoredFromTheSavedBuffer)
{
    OMString buffer("<ToolParameters a=\"1\"/>");
    // status, result, line
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {0, 0, ": ok"}, {1, -1, ": error"}, {2, -1, ": error(no device connected)"}, {5, -1, ": NOK result: 5"}};
    for (const auto& [status, result, expected] : cases) {
        itsLib->statuses["writeAllDeviceParameters"] = status;
        LogCapture log;
        EXPECT_EQ(itsConnection.WriteAllToolParameters(buffer, false), result);
        EXPECT_EQ(itsLib->calls.back(), "writeAllDeviceParameters 32773 <ToolParameters a=\"1\"/> 0");
        EXPECT_TRUE(log.contains(line("CBerthConnection::WriteAllToolParameters()", ": begin...")));
        EXPECT_TRUE(log.contains(line("CBerthConnection::WriteAllToolParameters()", expected))) << log.text();
    }

    // Nothing saved: nothing written.
    itsLib->calls.clear();
    itsLib->statuses["writeAllDeviceParameters"] = 0;
    EXPECT_EQ(itsConnection.RestoreToolParameters(), -2);
    EXPECT_TRUE(itsLib->calls.empty());
    itsConnection.setSavedToolParameters(OMString("<saved/>"));
    EXPECT_EQ(itsConnection.RestoreToolParameters(), 0);
    EXPECT_EQ(itsLib->calls, std::vector<std::string>{"writeAllDeviceParameters 32773 <saved/> 1"});
    EXPECT_EQ(itsBare.WriteAllToolParameters(buffer, true), -1);

    // The whole read is handed to the parser whatever it answered; the result follows the read.
    itsLib->calls.clear();
    EXPECT_EQ(itsConnection.ReadAllToolParameters(), 0);
    itsLib->statuses["readAllDeviceParameters"] = 2;
    EXPECT_EQ(itsConnection.ReadAllToolParameters(), -1);
    EXPECT_EQ(itsLib->calls.front(), "readAllDeviceParameters 32773 0");
    EXPECT_EQ(itsBare.ReadAllToolParameters(), -1);
    EXPECT_EQ(itsBare.GetToolParameters(), nullptr);
    EXPECT_TRUE(itsBare.GetToolModel().isEmpty());
}

TEST_F(ConnectionTuningTest, WritingTheParameterSetDropsTheBytesWaitingOnTheSerialPort)
{
    SerialPtyPair pty;
    ASSERT_TRUE(pty.ready());
    auto* pPort = new SerialPort(pty.stationPath());
    ConnectionUnderTest connection(pty.stationPath(), false, pPort);
    auto* pLib = connection.adoptLibrary(new RecordingToolLib());
    ASSERT_TRUE(pPort->open(QIODevice::ReadWrite));
    pty.writePeer(QByteArray("stale bytes"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return pPort->bytesAvailable() > 0; }, berthtest::kBatteryToolWaitMs));

    OMString buffer("<p/>");
    EXPECT_EQ(connection.WriteAllToolParameters(buffer, true), 0);
    EXPECT_EQ(pPort->bytesAvailable(), 0);
    EXPECT_EQ(pLib->calls.back(), "writeAllDeviceParameters 32773 <p/> 1");
}

TEST_F(ConnectionTuningTest, ProgressBatteryAndRemoteControlLogTheirValuesWhateverTheStatus)
{
    itsLib->progressStatus = 3;
    itsLib->progression = 80;
    itsLib->batteryLevel = 64;
    itsLib->batteryVoltage = 36;
    itsLib->batteryType = 2;
    itsLib->batteryVersion = 1;
    itsLib->statuses["getTuningStatus"] = 4;
    itsLib->statuses["getBatteryLevel"] = 1;
    itsLib->statuses["sendRemoteControlSelectMode"] = 1;
    itsLib->statuses["sendSetPlaySound"] = 1;

    LogCapture log;
    RhpPositive uiStatus = 0;
    RhpPositive uiProgression = 0;
    EXPECT_EQ(itsConnection.getTuningStatus(uiStatus, uiProgression), DEVICE_RW_BUSY);
    EXPECT_EQ(uiProgression, 80u);
    RhpPositive uiLevel = 0;
    RhpPositive uiVoltage = 0;
    EXPECT_EQ(itsConnection.CBerthConnection::getBatteryLevel(uiLevel), DEVICE_RW_FAILED);
    EXPECT_EQ(uiLevel, 64u);
    EXPECT_EQ(itsConnection.getBatteryVoltage(uiVoltage), DEVICE_RW_OK);
    Enum_BTBatteryType eType = Enum_BT_BATTERY_TYPE_UNKNOWN;
    Enum_BTBatteryVersion eVersion{};
    EXPECT_EQ(itsConnection.sendGetBatteryInfos(eType, eVersion), DEVICE_RW_OK);
    EXPECT_EQ(eType, Enum_BT_BATTERY_TYPE_36V);
    EXPECT_EQ(static_cast<int>(eVersion), 1);

    // The trigger is pressed although the mode selection failed; its status is the answer.
    EXPECT_EQ(itsConnection.StartRemoteControl(Enum_BT_REMOTE_CONTROL_RUN_REVERSE), DEVICE_RW_OK);
    EXPECT_EQ(itsLib->calls.back(), "sendRemoteControlPressTrigger");
    EXPECT_EQ(itsConnection.PlaySound(3), -1);
    itsConnection.SwitchOnLed(4);
    EXPECT_EQ(itsLib->calls.back(), "setLed 0 4 1 50 0 0 0");
    itsConnection.SwitchOffLed(4);
    EXPECT_EQ(itsLib->calls.back(), "setLed 0 4 0 0 0 0 0");

    const std::vector<std::string> expected = {
        line("CBerthConnection::getTuningStatus()", "- begin"),
        line("CBerthConnection::getTuningStatus()", ": error : 4"),
        line("CBerthConnection::getTuningStatus()", ": uiStatus :3"),
        line("CBerthConnection::getTuningStatus()", ": uiProgression :80"),
        line("CBerthConnection::getBatteryLevel()", " rwResult :1 / uiBatteryLevel64"),
        line("CBerthConnection::getBatteryVoltage()", " rwResult :0 / uiBatteryVoltage36"),
        line("CBerthConnection::sendGetBatteryInfos()", ": eBatteryType :2"),
        line("CBerthConnection::StartRemoteControl()", " Mode =run reverse mode"),
        line("CBerthConnection::StartRemoteControl()", " sendRemoteControlSelectMode : rwResult:1"),
        line("CBerthConnection::StartRemoteControl()", " ok"),
        "||sendSetPlaySound error",
    };
    for (const std::string& text : expected)
        EXPECT_TRUE(log.contains(text)) << text << "\n" << log.text();
}

TEST_F(ConnectionTuningTest, OperationsWithoutTheLibraryLogTheirOpeningUnderTheirShortName)
{
    LogCapture log;
    EXPECT_EQ(itsBare.SetTorqueCheck(), -1);
    EXPECT_EQ(itsBare.StartRemoteControl(static_cast<Enum_BTRemoteControlMode>(7)), DEVICE_RW_FAILED);
    RhpPositive uiStatus = 0;
    RhpPositive uiProgression = 0;
    EXPECT_EQ(itsBare.getTuningStatus(uiStatus, uiProgression), DEVICE_RW_FAILED);
    EXPECT_EQ(itsBare.SetToolProtection(), -1);
    EXPECT_FALSE(itsBare.CheckToolProtection());
    for (const std::string& text : {line("CBerthConnection::SetTorqueCheck()", " : begin"),
                                    line("CBerthConnection::StartRemoteControl()", " Mode =unknown mode"),
                                    line("CBerthConnection::getTuningStatus()", "- begin"),
                                    line("CBerthConnection::SetToolProtection()", ": begin"),
                                    line("CBerthConnection::CheckToolProtection()", ": begin")})
        EXPECT_TRUE(log.contains(text)) << text << "\n" << log.text();
    EXPECT_FALSE(log.contains(": DEVICE_RW_OK"));
}

TEST_F(ConnectionTuningTest, AgainstTheStationTheVersionAndItemsAreReadAndTheSetIsWrittenBesideTheSerialThread)
{
    berthtest::BerthConnectionStation station(62);
    ASSERT_TRUE(station.ready());
    ConnectionUnderTest& connection = station.start();
    ASSERT_TRUE(station.waitForToolConnected());

    {
        LogCapture log;
        EXPECT_EQ(connection.ReadAPIVersion(), DEVICE_RW_OK);
        EXPECT_TRUE(log.contains(line("CBerthConnection::ReadAPIVersion()", " ok - MainAPI: 62 - OptionalAPI: ")))
            << log.text();
    }
    EXPECT_TRUE(connection.isAPIHandled(static_cast<Enum_BTAPIVersion>(62)));
    bool bOk = false;
    EXPECT_EQ(connection.ReadToolParameter(static_cast<Enum_DeviceParameterId>(7), &bOk), QStringLiteral("A0001"));
    EXPECT_TRUE(bOk);

    // The waiting bytes are dropped on the serial thread, which owns the port; the write then goes on.
    LogCapture log;
    OMString buffer;
    const int iResult = connection.WriteAllToolParameters(buffer, false);
    EXPECT_TRUE(iResult == 0 || iResult == -1);
    EXPECT_TRUE(log.contains(line("CBerthConnection::WriteAllToolParameters()", ": begin...")));
    EXPECT_TRUE(connection.IsConnected());
    station.stop();
}

} // namespace connectiontuningtest
