// The connection's tool-parameter operations over a library object whose manager is a recording fake: the
// parameter read and what becomes of the held parameters, the single item write and its mirror, the tool status
// after a reboot, the scanner configuration and the program selection.
#include "BerthConnectionFixture.h"
#include "LogLevelScope.h"
#include "SerializationForms.h"

#include "../../libKelvo3core/batterytool/FacadeRecordingManager.h"
#include "../../libKelvo3core/batterytool/SessionLogRecords.h"

#include "toolconfig/ScannerConfig.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/ToolConfig.h"
#include "toolframes/PSetSelectBT.h"
#include "toolparams/ToolParameters.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace connectionparameterstest {

// Answers the parameter read with a text of its own and keeps what the selection and the configuration carried.
class ParameterManager : public FacadeTestSupport::FacadeRecordingManager {
public:
    // The text and the status of the parameter read are set separately, so a good status can come
    // with an unusable text.
    OMString parametersText;
    int parametersAnswer = 0;
    int statusAnswer = 0;
    // Empty until a selection arrives, which lets a test tell "never called" from a selection with
    // default values.
    std::optional<PSetSelectBT> selection;
    // Plain values copied out of the configuration during the call, so the tests keep no pointer
    // into an object that belongs to the caller.
    struct SentScanner {
        int32_t toolType;
        uint32_t toolId;
        uint32_t unitId;
        bool handleTrigger;
        bool scanButton;
        uint32_t maxScanTime;
    };
    std::optional<SentScanner> scanner;
    // The -1 stands for no configuration sent at all; 0 would mean one without a tool in it.
    int toolConfigCount = -1;
    std::map<int, std::string> itemTexts;
    int itemAnswer = 0;
    std::vector<std::string> writtenSets;

    int readDeviceParameter(Enum_DeviceType type, const Enum_DeviceParameterId& id, OMString& value) override
    {
        // Type and id are recorded as decimal numbers, so device type 0x8005 shows up as 32773 in
        // the expected calls.
        record("readDeviceParameter(" + std::to_string(type) + "," + std::to_string(id) + ")");
        // An id without a text gets an empty entry through operator[] and reads as empty. The text
        // is handed over even when itemAnswer is a failure, so a caller must look at the status
        // too.
        value = OMString(itemTexts[id].c_str());
        return itemAnswer;
    }
    int writeAllDeviceParameters(Enum_DeviceType, const OMString& parameters) override
    {
        // Kept in a list of its own and not recorded among the calls, so a test has to look at
        // writtenSets to see a whole-set write.
        writtenSets.push_back(std::string(parameters.c_str()));
        return answer;
    }
    int loadTMAFile(const OMString& path, uint8_t address) override
    {
        record("loadTMAFile(" + std::string(path.c_str()) + "," + std::to_string(address) + ")");
        return answer;
    }

    int readStaticOrDynamicToolParameters(OMString& text) override
    {
        record("readStaticOrDynamicToolParameters");
        // The text is filled in whatever the status, as with the single item.
        text = parametersText;
        return parametersAnswer;
    }
    int readToolStatus() override
    {
        record("readToolStatus");
        return statusAnswer;
    }
    int selectPSet(PSetSelectBT* pSelection) override
    {
        // Copies the selection, since the pointer is the caller's and may not outlive the call.
        selection = *pSelection;
        return answer;
    }
    int setTUParameter(TUConfig* pConfig) override
    {
        record("setTUParameter");
        toolConfigCount = static_cast<int>(pConfig->getItsToolConfig().getCount());
        // The list is checked for being empty before its first entry is taken. A tool without a
        // scanner part leaves the scanner value unset, and the test that needs it stops there.
        ToolConfig* pTool = pConfig->getItsToolConfig().isEmpty() ? nullptr : pConfig->getItsToolConfig().getFirst();
        if (pTool && pTool->getItsScannerConfig()) {
            const ScannerConfig& s = *pTool->getItsScannerConfig();
            scanner = SentScanner{static_cast<int32_t>(pTool->getTTypeTool()),
                                  pTool->getUiToolId(),
                                  pConfig->getUiTUId(),
                                  s.getBStartWithHandleTrigger(),
                                  s.getBStartWithScanButton(),
                                  s.getUiMaxScanTime()};
        }
        return answer;
    }
};

class ConnectionParametersTest : public berthtest::BatteryToolStationTestBase {
protected:
    void SetUp() override
    {
        BatteryToolStationTestBase::SetUp();
        auto* pLib = new CBerthLib();
        // The fake manager is put in before the connection adopts the library object, so the
        // connection never sees it with another manager. The fixture keeps the manager; the
        // library object only gets its address.
        pLib->library().setItsIBatteryToolManager(&manager);
        connection.adoptBerthLib(pLib);
        // The shared answer for calls without a status of their own; each test starts from
        // success.
        manager.answer = 0;
    }

    // A parameter text of a tool of the given model.
    static OMString parametersOf(const char* sModel)
    {
        ToolParameters parameters;
        parameters.getItsToolIdentification().setSModel(sModel);
        RhpString text;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one.
        EXPECT_EQ(parameters.readToolParameters(text), 0);
        return OMString(text.c_str());
    }

    SerializerFactoryScope factory;
    // Declared before the connection and therefore destroyed after it, as the adopted library
    // object still refers to this manager while the connection is torn down.
    ParameterManager manager;
    berthtest::RecordingWarningPresenter presenter;
    berthtest::ConnectionUnderTest connection;
};

TEST_F(ConnectionParametersTest, ParameterReadKeepsOnlyAWholeParameterSet)
{
    QSignalSpy spy(&connection, &CBerthConnection::sig_newToolParameters);
    {
        ToolParameters withCodes;
        withCodes.getItsToolIdentification().setSModel("EAB30");
        // A number distinctive enough to search the log for: it must reach the held parameters and
        // must not show up in the logged buffer.
        withCodes.getItsToolHMI().setUiCalibrationPassword(918273);
        RhpString text;
        ASSERT_EQ(withCodes.readToolParameters(text), 0);
        manager.parametersText = OMString(text.c_str());
    }
    // Level and log records come before the read, because the check that the code is absent means
    // something only if the buffer line itself was logged.
    LogLevelScope level{Loggable::DEBUG1};
    SessionLogRecords log;
    ASSERT_EQ(connection.ReadStaticOrDynamicToolParameters(), 0);
    ASSERT_NE(connection.toolParameters(), nullptr);
    EXPECT_EQ(connection.toolParameters()->getItsToolIdentification().getSModel(), OMString("EAB30"));
    EXPECT_EQ(connection.toolParameters()->getItsToolHMI().getUiCalibrationPassword(), 918273u);
    EXPECT_EQ(spy.count(), 1);
    // The access codes stay out of the log.
    EXPECT_TRUE(log.contains("() - buffer:"));
    EXPECT_FALSE(log.contains("918273"));

    // tool status, text, whether a read after a good one keeps parameters
    struct Case {
        int status;
        const char* text;
    };
    // The first two cases fail by their status. The last two have status 0, but the text is cut
    // off or has no markup, and they must end in the same -1.
    for (const Case& c :
         {Case{2, ""}, Case{1, ""}, Case{0, "<ConfigFile><ToolIdentification>"}, Case{0, "no markup"}}) {
        // Each case starts with a good read, so there is a held set that the failed read has to
        // drop.
        manager.parametersAnswer = 0;
        manager.parametersText = parametersOf("EAB30");
        ASSERT_EQ(connection.ReadStaticOrDynamicToolParameters(), 0);
        // Removes the signal of the good read just made; what is counted below belongs to the
        // failed one.
        spy.clear();
        manager.parametersAnswer = c.status;
        manager.parametersText = OMString(c.text);
        EXPECT_EQ(connection.ReadStaticOrDynamicToolParameters(), -1) << c.status << " " << c.text;
        // A failed read leaves no parameters instead of the old ones, so callers have to ask for
        // the pointer again after a read and expect null.
        EXPECT_EQ(connection.toolParameters(), nullptr) << c.status << " " << c.text;
        EXPECT_EQ(spy.count(), 0) << c.status << " " << c.text;
    }
}

TEST_F(ConnectionParametersTest, ItemWriteMirrorsTheIdentificationOnlyWhenTheToolTookIt)
{
    manager.parametersText = parametersOf("EAB30");
    ASSERT_EQ(connection.ReadStaticOrDynamicToolParameters(), 0);
    // The reference points into the held set. It shows the mirrored values only as long as no
    // further read replaces that set, and this test makes none.
    const ToolIdentification& identification = connection.toolParameters()->getItsToolIdentification();

    EXPECT_EQ(connection.WriteToolParameter(static_cast<Enum_DeviceParameterId>(7), QStringLiteral("B0042")), 0);
    // rfind() with position 0 checks the beginning only: device type and item id are compared, the
    // written value is not.
    EXPECT_EQ(manager.last().rfind("writeDeviceParameter(32773,7,", 0), 0u) << manager.last();
    EXPECT_EQ(identification.getSSerialNumber(), OMString("B0042"));
    EXPECT_EQ(connection.WriteToolParameter(static_cast<Enum_DeviceParameterId>(0), QStringLiteral("line 4")), 0);
    EXPECT_EQ(identification.getSUserComment(), OMString("line 4"));
    EXPECT_EQ(connection.WriteToolParameter(static_cast<Enum_DeviceParameterId>(8), QStringLiteral("EAB50")), 0);
    EXPECT_EQ(identification.getSModel(), OMString("EAB50"));
    EXPECT_EQ(connection.WriteToolParameter(static_cast<Enum_DeviceParameterId>(6), QStringLiteral("05/03/2021")), 0);
    TimeValue day;
    // The text 05/03/2021 has to give the same time as the calendar values 5, 3 and 2021 with a
    // time of day of zero.
    day.setFromCalendar(5, 3, 2021, 0, 0, 0);
    EXPECT_EQ(identification.getProductionDate().getTime(), day.getTime());
    // For item 47 only the result is checked; no identification field is compared.
    EXPECT_EQ(connection.WriteToolParameter(static_cast<Enum_DeviceParameterId>(47), QStringLiteral("true")), 0);

    // Each refusal becomes -1 whatever its status, and the serial number keeps B0042, so the held
    // set never claims a value the tool did not take.
    for (int status : {1, 2, 4, 12}) {
        manager.answer = status;
        EXPECT_EQ(connection.WriteToolParameter(static_cast<Enum_DeviceParameterId>(7), QStringLiteral("C0001")), -1);
        EXPECT_EQ(identification.getSSerialNumber(), OMString("B0042")) << status;
    }
}

TEST_F(ConnectionParametersTest, StatusAfterRebootReadsTheParametersOnlyAfterAGoodStatus)
{
    QSignalSpy spy(&connection, &CBerthConnection::sig_setToolStatusAfterReboot);
    manager.statusAnswer = 2;
    EXPECT_EQ(connection.getToolStatusAfterReboot(), 2);
    // Status 2 is returned as it came, and the single recorded call shows that the parameters were
    // not read after it.
    EXPECT_EQ(manager.calls, std::vector<std::string>{"readToolStatus"});

    manager.statusAnswer = 0;
    // The status is good now but the parameter read fails with 4; the result is -1, not 4.
    manager.parametersAnswer = 4;
    EXPECT_EQ(connection.getToolStatusAfterReboot(), -1);
    manager.parametersAnswer = 0;
    manager.parametersText = parametersOf("EAB30");
    EXPECT_EQ(connection.getToolStatusAfterReboot(), 0);
    // One signal for each of the three calls, failures included, carrying the same value that the
    // call returned.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), -1);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 0);
}

TEST_F(ConnectionParametersTest, ScannerConfigurationAndProgramSelectionCarryTheirValues)
{
    // The two start flags differ, so a mix-up between handle trigger and scan button would show.
    connection.configureBCR(true, false, 3500);
    ASSERT_TRUE(manager.scanner.has_value());
    EXPECT_EQ(manager.toolConfigCount, 1);
    EXPECT_EQ(manager.scanner->toolType, 2);
    // The tool inside the configuration has to carry the same id as the unit that holds it.
    EXPECT_EQ(manager.scanner->toolId, manager.scanner->unitId);
    EXPECT_TRUE(manager.scanner->handleTrigger);
    EXPECT_FALSE(manager.scanner->scanButton);
    EXPECT_EQ(manager.scanner->maxScanTime, 3500u);

    manager.answer = 4;
    // The manager's 4 comes back unchanged as the result, and the selection was still handed over.
    EXPECT_EQ(connection.SelectPSet(3), static_cast<Enum_DeviceRwResult>(4));
    ASSERT_TRUE(manager.selection.has_value());
    EXPECT_EQ(manager.selection->getUiId(), 3u);
    EXPECT_EQ(manager.selection->getSelectionSource(), 8);
}

TEST_F(ConnectionParametersTest, BarcodeReaderIsOnOnlyWhenTheToolReadsItBackAsOn)
{
    // text read back, status of the read, result
    const std::vector<std::tuple<const char*, int, bool>> cases = {
        {"true", 0, true}, {"false", 0, false}, {"true", 4, false}, {"TRUE", 0, false}};
    // The write succeeds in every case, so the read-back alone decides. "true" with status 4 is
    // not on, and "TRUE" is not either, as the comparison minds the case.
    for (const auto& [text, status, on] : cases) {
        manager.calls.clear();
        manager.itemTexts[47] = text;
        manager.itemAnswer = status;
        EXPECT_EQ(connection.activateBCR(), on) << text << " " << status;
        // The order matters: the item is written first and then read back under the same id.
        ASSERT_EQ(manager.calls.size(), 2u);
        EXPECT_EQ(manager.calls[0].rfind("writeDeviceParameter(32773,47,", 0), 0u) << manager.calls[0];
        EXPECT_EQ(manager.calls[1], "readDeviceParameter(32773,47)");
    }
}

TEST_F(ConnectionParametersTest, QueuedActionsRunTheirOperations)
{
    // Action 5 runs nothing, even with arguments that another action could use.
    connection.ProcessAction(5, QStringLiteral("x"), QStringLiteral("2"));
    EXPECT_TRUE(manager.calls.empty());
    connection.ProcessAction(1, QString(), QString());
    // No parameter text is set here, so only the call counts and not what the read made of it.
    EXPECT_EQ(manager.calls, std::vector<std::string>{"readStaticOrDynamicToolParameters"});
    manager.calls.clear();
    connection.ProcessAction(2, QString(), QString());
    // Address 10 goes to boot mode before address 2, and the comparison of the whole list keeps
    // that order.
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"goToBootMode(10)", "goToBootMode(2)"}));

    LogLevelScope level{Loggable::DEBUG1};
    SessionLogRecords log;
    // address text, call made
    const std::vector<std::pair<const char*, const char*>> loads = {{"10", "loadTMAFile(/tmp/main fw.tma,10)"},
                                                                    {"2", "loadTMAFile(/tmp/main fw.tma,2)"},
                                                                    {"abc", nullptr},
                                                                    {"", nullptr},
                                                                    {"258", nullptr}};
    // The address must be a number that fits into one byte. 258 is 256 + 2 and would shrink to the
    // valid address 2 if it were simply cast, so it has to be refused like "abc" and the empty
    // text.
    for (const auto& [address, call] : loads) {
        manager.calls.clear();
        // Without this, the message of an earlier address would satisfy the check for the next
        // one.
        log.clear();
        connection.ProcessAction(3, QStringLiteral("/tmp/main fw.tma"), QString::fromLatin1(address));
        // A null call marks an address that must be refused: nothing reaches the manager, and the
        // log names the error.
        if (call) {
            EXPECT_EQ(manager.calls, std::vector<std::string>{call});
            EXPECT_TRUE(log.contains("CBerthConnection::ProcessAction() : sendLoadTMAFile ok"));
        } else {
            EXPECT_TRUE(manager.calls.empty()) << address;
            EXPECT_TRUE(log.contains("BankId error")) << address;
        }
    }
    log.clear();
    connection.ProcessAction(3, QStringLiteral("/tmp/fw.tma"), QStringLiteral("abc"));
    // A text that is no number is logged as address 0.
    EXPECT_TRUE(log.contains(" sendLoadTMAFile() address = 0"));
}

TEST_F(ConnectionParametersTest, ParameterFileActionWritesOnlyAFileThatHoldsASet)
{
    QTemporaryDir dir;
    const QString sSet = dir.filePath(QStringLiteral("tool.xml"));
    const QString sEmpty = dir.filePath(QStringLiteral("empty.xml"));
    QFile set(sSet);
    ASSERT_TRUE(set.open(QIODevice::WriteOnly));
    set.write("<ConfigFile>\r\n<a/>\r\n</ConfigFile>\r\n");
    // Closing writes the buffered bytes out, so the action finds the whole file when it opens it
    // by name.
    set.close();
    QFile empty(sEmpty);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    connection.ProcessAction(4, sSet, QString());
    // The file was written with CR LF line ends, and the set reaches the manager with LF alone.
    EXPECT_EQ(manager.writtenSets, std::vector<std::string>{"<ConfigFile>\n<a/>\n</ConfigFile>\n"});
    connection.ProcessAction(4, dir.filePath(QStringLiteral("missing.xml")), QString());
    connection.ProcessAction(4, sEmpty, QString());
    // The count stays at the one set written before: a missing file and an empty one both write
    // nothing, so the tool's parameters cannot be overwritten with an empty text.
    EXPECT_EQ(manager.writtenSets.size(), 1u);
}

// The discovery asks for the version on its own thread when a read tells of new parameters, while a transfer's
// thread may be reading them again (good and failed reads in turn): it gets the version or nothing, never a
// record being replaced (the thread checker saw the old reads race with the replacement).
TEST_F(ConnectionParametersTest, TheVersionIsAskedWhileAnotherThreadReadsTheParametersAgain)
{
    ToolParameters parameters;
    parameters.getItsToolIdentification().setUsApplicationVersion(4);
    parameters.getItsToolIdentification().setUsApplicationRevision(2);
    parameters.getItsToolIdentification().setUsApplicationBuild(17);
    RhpString text;
    ASSERT_EQ(parameters.readToolParameters(text), 0);
    manager.parametersText = OMString(text.c_str());
    // A good read before the thread starts, so there is a version to be replaced from the first
    // round on.
    ASSERT_EQ(connection.ReadStaticOrDynamicToolParameters(), 0);
    EXPECT_EQ(connection.GetApplicationVersion(), QStringLiteral("4.2.17"));

    std::atomic<bool> done{false};
    std::thread reader([&] {
        for (int i = 0; i < 400; ++i) {
            // Even rounds succeed and odd ones fail, so the held set keeps appearing and
            // vanishing. While the thread runs only the thread changes this answer; the test sets
            // it again after join().
            manager.parametersAnswer = i % 2;
            connection.ReadStaticOrDynamicToolParameters();
        }
        // Ends on a good read, as the 400th round was a failed one; the version expected after
        // join() depends on it.
        manager.parametersAnswer = 0;
        connection.ReadStaticOrDynamicToolParameters();
        // Set after the last read, so the loop below keeps asking during all of them.
        done = true;
    });
    int seen = 0;
    while (!done) {
        const QString version = connection.GetApplicationVersion();
        // Either nothing or the full version is accepted, never a mixture. EXPECT lets the loop go
        // on to join(); a fatal assertion would leave the function with the thread still joinable,
        // which ends the program.
        EXPECT_TRUE(version.isEmpty() || version == QStringLiteral("4.2.17")) << version.toStdString();
        ++seen;
    }
    reader.join();
    // Shows that the version was asked at least once before the thread was done; otherwise the
    // loop would have checked nothing.
    EXPECT_GT(seen, 0);
    EXPECT_EQ(connection.GetApplicationVersion(), QStringLiteral("4.2.17"));
    manager.parametersAnswer = 1;
    EXPECT_EQ(connection.ReadStaticOrDynamicToolParameters(), -1);
    EXPECT_EQ(connection.GetApplicationVersion(), QString());
}

TEST_F(ConnectionParametersTest, WithoutLibraryObjectNothingReachesTheTool)
{
    // A second connection that is given no library object; the fixture's own one has the fake
    // manager and is not used here.
    berthtest::ConnectionUnderTest bare;
    QSignalSpy reboot(&bare, &CBerthConnection::sig_setToolStatusAfterReboot);
    EXPECT_EQ(bare.ReadStaticOrDynamicToolParameters(), -1);
    EXPECT_EQ(bare.WriteToolParameter(static_cast<Enum_DeviceParameterId>(7), QStringLiteral("x")), -1);
    // The selection answers with its own no-connection result, while the parameter read and the
    // item write give -1.
    EXPECT_EQ(bare.SelectPSet(3), DEVICE_RW_NO_CONNECTION);
    // Nothing is returned that could be checked; the call just has to come back without a library
    // object.
    bare.configureBCR(true, true, 10);
    EXPECT_NE(bare.getToolStatusAfterReboot(), 0);
    // The signal is emitted even though no status could be read, so a listener waiting for the
    // reboot to end still gets an answer.
    EXPECT_EQ(reboot.count(), 1);
    EXPECT_FALSE(bare.activateBCR());
    EXPECT_EQ(bare.toolParameters(), nullptr);
}

} // namespace connectionparameterstest
