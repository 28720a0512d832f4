// The docking-station client against the simulated station through the real connection: which stored results
// each read hands over and which it flags last, a stop asked for during a read, and how each misbehaviour of the
// tool ends a read (a record the tool flags as corrupted is reported and skipped, every other failure, a record
// with a wrong CRC among them, ends the read).
#include "BerthConnectionFixture.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "BTRecordBytes.h"
#include "BTSoundRecords.h"
#include "SimulatedToolFaults.h"
#include "SimulatedToolPopulation.h"

#include "berth/BerthClient.h"
#include "berth/berthDiscovery.h"
#include "results/Result.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace berthclientstationtest {

const int kStoredResults = 8;

// Hands out the station's running connection for its port.
class StationDiscovery : public berthDiscovery {
public:
    StationDiscovery(const QString& port, BerthConnection& connection) : itsPort(port), itsConnection(connection) {}
    bool connectBerth(const QString& port) override { return port == itsPort; }
    BerthConnection* getConnection(const QString& port) override { return port == itsPort ? &itsConnection : nullptr; }

private:
    QString itsPort;
    BerthConnection& itsConnection;
};

// A station whose tool holds kStoredResults results and misbehaves as faults say, a client connected to it, and
// what the client handed over: the result ids, "!" after the one flagged last.
class ClientOnStation {
public:
    explicit ClientOnStation(const SimulatedToolFaults::Settings& faults = {}, bool bStock = true) : itsStation(57)
    {
        if (!bStock)
            return;
        SimulatedToolPopulation::Tool toolSetup;
        toolSetup.version = 57;
        toolSetup.seed = 3;
        toolSetup.results = kStoredResults;
        testing::internal::CaptureStdout();
        SimulatedToolPopulation::stock(itsStation.tool(), toolSetup, "0001");
        testing::internal::GetCapturedStdout();
        SimulatedToolFaults installed(faults, itsStation.tool());
        itsStation.station().withDevice(2, [&](SimulatedStationDevice& device) { installed.install(device); });
    }

    bool start()
    {
        if (!itsStation.ready())
            return false;
        CBerthConnection& connection = itsStation.start();
        if (!itsStation.waitForToolIdentified())
            return false;
        itsDiscovery.reset(new StationDiscovery(connection.portName(), connection));
        client.setBerthDiscovery(itsDiscovery.get());
        QObject::connect(&client, &BerthClient::sg_resultRead, [this](Result& result, bool last) {
            read << QStringLiteral("%1%2").arg(result.getUiIdRes()).arg(last ? QStringLiteral("!") : QString());
        });
        QString port = connection.portName();
        client.connection(port, QString());
        return true;
    }

    SimulatedBatteryTool& tool() { return itsStation.tool(); }
    void quit() { itsStation.quit(); }

    BerthClient client;
    QStringList read;

private:
    berthtest::BerthConnectionStation itsStation;
    std::unique_ptr<StationDiscovery> itsDiscovery;
};

class BerthClientStationTest : public berthtest::BatteryToolStationTestBase {
protected:
    void SetUp() override
    {
        BatteryToolStationTestBase::SetUp();
        if (ISerializerFactory::GetInstance() == nullptr) {
            static SerializerFactory serializers;
        }
    }
};

QStringList lastFlagged(QStringList ids)
{
    if (!ids.isEmpty())
        ids.last() += QLatin1Char('!');
    return ids;
}

TEST_F(BerthClientStationTest, ReadsHandOverTheirResultsInOrderAndFlagTheLastOfTheRange)
{
    ClientOnStation on;
    ASSERT_TRUE(on.start());
    ASSERT_TRUE(on.client.readAllResult(kStoredResults));
    ASSERT_EQ(on.read.size(), kStoredResults);
    QStringList ids = on.read;
    ids.last().chop(1);

    struct Case {
        const char* name;
        std::function<bool(BerthClient&)> read;
        bool ok;
        QStringList handedOver;
    };
    const Case cases[] = {
        {"the newest three", [](BerthClient& c) { return c.readAllResult(3); }, true, lastFlagged(ids.mid(5))},
        {"none asked for", [](BerthClient& c) { return c.readAllResult(0); }, true, {}},
        {"one", [](BerthClient& c) { return c.readResult(4); }, true, lastFlagged(ids.mid(4, 1))},
        {"one past the newest", [](BerthClient& c) { return c.readResult(kStoredResults); }, false, {}},
        {"a range", [](BerthClient& c) { return c.readResultPackage(2, 4); }, true, lastFlagged(ids.mid(2, 3))},
        {"a range past the newest", [](BerthClient& c) { return c.readResultPackage(6, kStoredResults); }, false, {}},
        {"a range above the 16-bit index", [](BerthClient& c) { return c.readResultPackage(0, 70000); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        on.read.clear();
        EXPECT_EQ(c.read(on.client), c.ok);
        EXPECT_EQ(on.read, c.handedOver);
    }

    // A stop asked for while the third result is handed over ends the read after it, not flagged last.
    QMetaObject::Connection stop = QObject::connect(&on.client, &BerthClient::sg_resultRead, [&](Result&, bool) {
        if (on.read.size() == 3)
            on.client.onStopReading();
    });
    on.read.clear();
    EXPECT_TRUE(on.client.readAllResult(kStoredResults));
    EXPECT_EQ(on.read, ids.mid(0, 3));
    QObject::disconnect(stop);
}

// A record that the tool answers around (a wrong CRC, a refused read) is reported with its offset and skipped;
// any other misbehaviour ends the read with its status.
TEST_F(BerthClientStationTest, EachMisbehaviourOfTheToolEndsTheReadOrSkipsItsRecord)
{
    using Settings = SimulatedToolFaults::Settings;
    struct Case {
        const char* name;
        std::function<void(Settings&)> choose;
        bool read;
        int handedOver;
        int errors;
        QList<int> skipped;
    };
    const Case cases[] = {
        {"a record with a wrong CRC", [](Settings& s) { s.corruptedAt = {2}; }, true, kStoredResults - 1, 0, {2}},
        {"two refused reads",
         [](Settings& s) {
             s.refusedAt = {2, kStoredResults - 1};
         },
         true,
         kStoredResults - 2,
         0,
         {2, kStoredResults - 1}},
        {"a read not answered", [](Settings& s) { s.silentAt = 2; }, false, 2, 1, {}},
        {"the tool lifted off", [](Settings& s) { s.liftedOffAt = 2; }, false, 2, 1, {}},
        {"the count refused", [](Settings& s) { s.countRefusedFrom = 0; }, false, 0, 1, {}},
        // The count read again after a refused record is refused too: the tool no longer answers.
        {"a refused read, then the count",
         [](Settings& s) {
             s.refusedAt = {2};
             s.countRefusedFrom = 1;
         },
         false,
         2,
         1,
         {}},
    };
    // Each case's station is ended with the others at the end.
    std::vector<std::unique_ptr<ClientOnStation>> stations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings faults;
        c.choose(faults);
        stations.push_back(std::make_unique<ClientOnStation>(faults));
        ClientOnStation& on = *stations.back();
        ASSERT_TRUE(on.start());
        QSignalSpy errors(&on.client, &BerthClient::sg_error);
        QList<int> skipped;
        QObject::connect(&on.client, &BerthClient::sg_recordNotRead, [&](int offset, Enum_DeviceRwResult status) {
            EXPECT_NE(status, DEVICE_RW_SUCCESS);
            skipped << offset;
        });
        EXPECT_EQ(on.client.readAllResult(kStoredResults), c.read);
        EXPECT_EQ(on.read.size(), c.handedOver);
        EXPECT_EQ(skipped, c.skipped);
        ASSERT_GE(errors.count(), c.errors);
        if (c.errors == 0) {
            EXPECT_EQ(errors.count(), 0);
            // The newest is flagged last only when it was read.
            EXPECT_EQ(on.read.last().endsWith(QLatin1Char('!')), !c.skipped.contains(kStoredResults - 1));
            continue;
        }
        EXPECT_EQ(errors.first().at(0).value<Enum_BerthClientErrorType>(), BERTH_CLIENT_ERROR_READ);
        EXPECT_NE(errors.first().at(1).value<Enum_DeviceRwResult>(), DEVICE_RW_SUCCESS);
    }
    for (const auto& on : stations)
        on->quit();
}

// Every kind of read begins by entering maintenance mode and counting: a tool that refuses either ends the read
// before any record, told once as a read error with the tool's status.
TEST_F(BerthClientStationTest, ARefusedMaintenanceOrCountEndsEveryKindOfReadBeforeItsRecords)
{
    using Settings = SimulatedToolFaults::Settings;
    const struct {
        const char* name;
        std::function<bool(BerthClient&)> read;
    } reads[] = {
        {"one", [](BerthClient& c) { return c.readResult(1); }},
        {"a range", [](BerthClient& c) { return c.readResultPackage(1, 3); }},
        {"the newest", [](BerthClient& c) { return c.readAllResult(3); }},
    };
    const struct {
        const char* name;
        std::function<void(Settings&)> choose;
    } faults[] = {
        {"maintenance refused", [](Settings& s) { s.entryRefused = true; }},
        {"count refused", [](Settings& s) { s.countRefusedFrom = 0; }},
    };
    std::vector<std::unique_ptr<ClientOnStation>> stations;
    for (const auto& fault : faults) {
        for (const auto& read : reads) {
            SCOPED_TRACE(std::string(fault.name) + ", " + read.name);
            Settings settings;
            fault.choose(settings);
            stations.push_back(std::make_unique<ClientOnStation>(settings));
            ClientOnStation& on = *stations.back();
            ASSERT_TRUE(on.start());
            QSignalSpy errors(&on.client, &BerthClient::sg_error);
            EXPECT_FALSE(read.read(on.client));
            EXPECT_TRUE(on.read.isEmpty());
            ASSERT_EQ(errors.count(), 1);
            EXPECT_EQ(errors.first().at(0).value<Enum_BerthClientErrorType>(), BERTH_CLIENT_ERROR_READ);
            EXPECT_NE(errors.first().at(1).value<Enum_DeviceRwResult>(), DEVICE_RW_SUCCESS);
        }
    }
    for (const auto& on : stations)
        on->quit();
}

TEST_F(BerthClientStationTest, AReadLogsItsBeginAndEndAndAReportOfAnotherPortLeavesTheConnection)
{
    ClientOnStation on;
    ASSERT_TRUE(on.start());
    LogLevelScope level(Loggable::DEBUG1);
    {
        LogCapture log;
        EXPECT_TRUE(on.client.readResult(0));
        const std::string& text = log.text();
        const size_t begin = text.find("|BerthClient::readResult()|BEGIN");
        const size_t end = text.find("|BerthClient::readResult()|END");
        ASSERT_NE(begin, std::string::npos) << text;
        ASSERT_NE(end, std::string::npos) << text;
        EXPECT_LT(begin, end);
        EXPECT_LT(begin, text.find("|BerthClient::readAndEmit()|Result id : "));
    }
    berthInfo other;
    other.m_sPortName = QStringLiteral("/dev/ttyUSB7");
    other.m_iDeviceState = Enum_DEVICE_STATE_TOOL_CONNECT;
    LogCapture log;
    on.client.onBerthStatusChanged(other);
    EXPECT_TRUE(log.contains("|BerthClient::onBerthStatusChanged()|BEGIN")) << log.text();
    EXPECT_TRUE(log.contains("|BerthClient::onBerthStatusChanged()| COMPort name mismatching. ")) << log.text();
    EXPECT_FALSE(log.contains("|BerthClient::onBerthStatusChanged()|END")) << log.text();
    // The client's own tool is still linked and answers.
    RhpPositive uiLevel = 0;
    EXPECT_EQ(on.client.getBatteryLevel(uiLevel), DEVICE_RW_SUCCESS);
}

// A result record of the tool's own making; a tightening without steps is one the tool flags as corrupted.
std::vector<uint8_t> resultRecord(uint32_t seed, uint32_t steps)
{
    for (uint32_t next = seed; next < seed + 64; ++next) {
        // The session reads whole words.
        const std::vector<uint8_t> bytes = BTRecordBytes::bytesOf(BTSoundRecords::result(57, next, 1, steps));
        if (!bytes.empty() && bytes.size() % 2 == 0)
            return bytes;
    }
    return {};
}

TEST_F(BerthClientStationTest, ARecordFlaggedCorruptedIsReportedWithItsOwnStatusAndTheReadGoesOn)
{
    ClientOnStation on({}, false);
    for (const uint32_t steps : {3u, 0u, 4u, 2u}) {
        const std::vector<uint8_t> record = resultRecord(20 + 5 * steps, steps);
        ASSERT_FALSE(record.empty());
        on.tool().addResult(record);
    }
    ASSERT_TRUE(on.start());
    QSignalSpy errors(&on.client, &BerthClient::sg_error);
    QSignalSpy skipped(&on.client, &BerthClient::sg_recordNotRead);
    EXPECT_TRUE(on.client.readAllResult(4));
    ASSERT_EQ(on.read.size(), 3);
    EXPECT_TRUE(on.read.last().endsWith(QLatin1Char('!')));
    EXPECT_EQ(errors.count(), 0);
    ASSERT_EQ(skipped.count(), 1);
    EXPECT_EQ(skipped.first().at(0).toInt(), 1);
    EXPECT_EQ(skipped.first().at(1).value<Enum_DeviceRwResult>(), CBerthConnection::DEVICE_RW_RESULT_CORRUPTED);

    // Read alone, it is reported the same way and nothing is handed over.
    on.read.clear();
    EXPECT_TRUE(on.client.readResult(1));
    EXPECT_TRUE(on.read.isEmpty());
    EXPECT_EQ(skipped.count(), 2);
    EXPECT_EQ(errors.count(), 0);
}

} // namespace berthclientstationtest
