// A firmware load over a pty pair against the simulated station, the whole way down: the image loader drives
// the device session's boot-loader operations through the transaction and link layers and the serial thread
// to the station's boot loader. The stack finds the device through the serial thread's registry; the test
// sends it to its boot loader as a device manager does, then loads a firmware file made here that holds an
// image for another device and one for the station's device. Shown: the station's bank memory ends holding
// exactly the image's bytes (the bank erased first, its erase answered once with work in progress), progress
// rises to 100, writes whose replies the station drops are retried after a new bank selection and the load still
// succeeds, the device is back in its application afterwards (start-up texts on the line at both moves); a file
// without an image for the device is refused before anything is written, and a station that stops answering
// mid-load gives a failure without a hang. Every wait is on a condition; the boot time-outs are short.
#include "AppTestSupport.h"
#include "FirmwareImageFile.h"
#include "SerialPtyPair.h"
#include "SimulatedStation.h"

#include "berth/CBerthSerialPortThread.h"
#include "berth/IBerthConnectionRegistry.h"
#include "berth/SerialPort.h"
#include "framework/OXF.h"
#include "tarn/ITarnImageLoaderCallback.h"
#include "tarn/ITarnSession.h"
#include "tarn/ITarnSessionCallback.h"
#include "tarn/ITarnStackCallback.h"
#include "tarn/SessionLayerEth.h"
#include "tarn/TarnImageLoader.h"
#include "tarn/TarnSession.h"
#include "tarn/TarnStack.h"
#include "utilities/EventLogStub.h"

#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace TarnStackImplementationPkg;
using TarnImageLoaderImplementationPkg::TarnImageLoader;
using TarnStackSpecificationPkg::ITarnEthOverRs232Connection;
using TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback;
using TarnStackSpecificationPkg::ITarnSession;

namespace berthtest {
namespace firmwareload {

const int kWaitMs = 15000;
const uint8_t kDeviceAddress = 2;
const uint16_t kDeviceType = 0x8003;
// The station device's model and variant, as its boot loader gives them, and another device's.
const uint16_t kModel = 7;
const uint16_t kVariant = 1;
const uint16_t kOtherModel = 9;
const uint8_t kBank = 1;
const uint8_t kOtherBank = 2;

// ---- the system around the loader ------------------------------------------------------------------------------

// The serial thread's registry is the stack.
class StackRegistry : public IBerthConnectionRegistry {
public:
    explicit StackRegistry(TarnStack& stack) : itsStack(stack) {}
    ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(ITarnEthOverRs232Connection* connection,
                                                                        uint8_t mode, uint16_t deviceType) override
    {
        return itsStack.registerEthOverRs232Connection(connection, mode, deviceType);
    }
    void unregisterEthOverRs232Connection(ITarnEthOverRs232Connection* connection) override
    {
        itsStack.deleteConnection(connection);
    }

private:
    TarnStack& itsStack;
};

// The device manager as the stack and the session see it: the session found, the back-from-boot notices; a
// closed session is terminated.
class Manager : public TarnStackSpecificationPkg::ITarnStackCallback,
                public TarnStackSpecificationPkg::ITarnSessionCallback {
public:
    int deviceConnect(ITarnSession* session) override
    {
        session->setCallback(this);
        if (session->getAddress() == kDeviceAddress)
            itsSession = session;
        return 0;
    }
    void deviceDisconnect(int) override {}
    int arqCallback(ITarnSession*, uint16_t) override { return 0; }
    void commErrorCallback(int) override {}
    void disconnectCallback(ITarnSession* session) override
    {
        if (session == itsSession)
            itsSession = nullptr;
        session->terminate();
    }
    void packageProcessingCallback() override {}
    void setBDisconnectingCallback(bool) override {}
    void statusCallback(ITarnSession*, uint32_t) override {}
    void backFromBootCallback(ITarnSession*) override { ++itsBackFromBoot; }

    std::atomic<ITarnSession*> itsSession{nullptr};
    std::atomic<int> itsBackFromBoot{0};
};

// The requester of a load: the percentages in order and the outcome. onProgress runs on the loader's thread
// between two records.
class Requester : public TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback {
public:
    enum Outcome { none, busy, failure, success };
    void loadTMAFileBusy() override { itsOutcome = busy; }
    void loadTMAFileFailure() override { itsOutcome = failure; }
    void loadTMAFileProgress(int percent) override
    {
        {
            std::lock_guard<std::mutex> lock(itsMutex);
            itsProgress.push_back(percent);
        }
        if (onProgress)
            onProgress(percent);
    }
    void loadTMAFileSuccess() override { itsOutcome = success; }

    std::vector<int> progress()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsProgress;
    }

    std::atomic<int> itsOutcome{none};
    std::function<void(int)> onProgress;

private:
    std::mutex itsMutex;
    std::vector<int> itsProgress;
};

// A device call as a manager makes it, on a thread of its own, while the test's thread runs the event loop
// that the serial thread hands its reads over to.
template <typename Call>
auto offThread(Call call) -> decltype(call())
{
    std::future<decltype(call())> result = std::async(std::launch::async, call);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                kWaitMs));
    return result.get();
}

SessionLayerEth::State sessionLayerState(ITarnSession* session)
{
    auto* layer = dynamic_cast<SessionLayerEth*>(static_cast<TarnSession*>(session)->getSessionLayer());
    return layer ? layer->getActiveState() : SessionLayerEth::Ended;
}

// The command bytes of the station's boot requests from index from on.
std::vector<uint8_t> bootCommands(SimulatedStation& station, std::size_t from = 0)
{
    std::vector<uint8_t> commands;
    const std::vector<std::vector<uint8_t>> requests = station.bootRequests();
    for (std::size_t i = from; i < requests.size(); ++i)
        commands.push_back(requests[i].size() > 3 ? requests[i][3] : 0);
    return commands;
}

bool isBankWrite(uint8_t command)
{
    return (command >> 4) == 0x3 || (command >> 4) == 0x5;
}

// The station with its device at 2, the stack that found it over the serial thread, the device sent to its
// boot loader, and a started loader with the device's session active.
class FirmwareBench {
public:
    explicit FirmwareBench(const SimulatedStationDevice& device) : itsStation(itsPty.peerPath().toStdString())
    {
        itsStation.addDevice(kDeviceAddress, device);
    }

    // False (with the test failed) when a step before the load does not come about.
    bool start()
    {
        if (!itsPty.ready() || !itsStation.ready()) {
            ADD_FAILURE() << "no pty pair or station";
            return false;
        }
        itsStack.setEventLog(&itsLog);
        itsStack.setTimeouts(700, 300);
        itsStack.setStackCallback(&itsManager);
        if (!itsStack.start()) {
            ADD_FAILURE() << "the stack did not start";
            return false;
        }
        SerialPort* port = new SerialPort(itsPty.stationPath());
        itsSerial.reset(new CBerthSerialPortThread(nullptr, itsPty.stationPath(), port, &itsRegistry, false,
                                                   static_cast<Enum_DeviceType>(4)));
        port->moveToThread(itsSerial.get());
        itsSerial->start();
        if (!QTest::qWaitFor([&]() { return itsManager.itsSession.load() != nullptr; }, kWaitMs)) {
            ADD_FAILURE() << "the device was not found";
            return false;
        }
        itsSession = itsManager.itsSession;
        if (!QTest::qWaitFor([&]() { return sessionLayerState(itsSession) == SessionLayerEth::ToolConnected; },
                             kWaitMs)) {
            ADD_FAILURE() << "the session layer did not reach ToolConnected";
            return false;
        }
        // The go-to-boot request is never answered: its wait is short; a lost boot reply is given up soon.
        static_cast<TarnSession*>(itsSession)->setBootTimeouts(200, 1000, 1000);
        // As a device manager does before a load.
        ITarnSession* session = itsSession;
        const uint8_t prepared = offThread([session]() { return session->prepareLoad(0); });
        if (prepared != 0 || !itsStation.device(kDeviceAddress).inBoot) {
            ADD_FAILURE() << "the device did not go to its boot loader: " << int(prepared);
            return false;
        }
        EXPECT_EQ(SessionLayerEth::ToolInBoot, sessionLayerState(itsSession));
        itsLoader = new TarnImageLoader();
        if (!itsLoader->startBehavior()) {
            ADD_FAILURE() << "the loader did not start";
            return false;
        }
        itsLoader->addTarnSession(itsSession);
        EXPECT_TRUE(itsLoader->selectActiveTarnSession(kDeviceType));
        return true;
    }

    // Loads the file and waits for its outcome; the requester's outcome.
    int load(const std::string& path, Requester& requester)
    {
        EXPECT_EQ(0, itsLoader->load(path.c_str(), &requester, 0, true, true));
        EXPECT_TRUE(QTest::qWaitFor([&]() { return requester.itsOutcome != Requester::none; }, kWaitMs));
        return requester.itsOutcome;
    }

    ~FirmwareBench()
    {
        if (itsLoader) {
            itsLoader->removeTarnSession(itsSession);
            itsLoader->destroyThread();
        }
        if (itsSerial) {
            itsSerial->quit();
            itsSerial->wait();
            itsSerial.reset();
            EXPECT_TRUE(QTest::qWaitFor([&]() { return itsStack.areAllConnectionsDeleted(); }, kWaitMs));
        }
    }

    SimulatedStation& station() { return itsStation; }
    ITarnSession* session() { return itsSession; }
    Manager& manager() { return itsManager; }

private:
    SerialPtyPair itsPty;
    SimulatedStation itsStation;
    EventLogStub itsLog;
    Manager itsManager;
    TarnStack itsStack;
    StackRegistry itsRegistry{itsStack};
    std::unique_ptr<CBerthSerialPortThread> itsSerial;
    ITarnSession* itsSession = nullptr;
    TarnImageLoader* itsLoader = nullptr;
};

// The device at 2: boot protocol 1.3 (so that each bank is erased before it is written), the station's model
// and variant, old bytes in its bank.
SimulatedStationDevice stationDevice(const BankBytes& oldBytes)
{
    SimulatedStationDevice device(kDeviceType, 0x0102);
    device.item(SimulatedStationDevice::referenceStatus) = {0x0001};
    device.item(9) = {900, 901};
    device.syncOptions = 0x0020;
    device.modelWord1 = kModel;
    device.modelWord2 = kVariant;
    device.banks[kBank] = oldBytes;
    return device;
}

const BankBytes kOldBytes = {{0x1000, 0xAA}, {0x1001, 0xBB}, {0x3000, 0xCC}};

// The stack's deleted connections keep their layers' threads until the framework ends, and ending it then
// fails in the transaction layer's destructor: each run is a child process that ends on its own verdict.
void inChild(const std::function<void()>& run)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            apptest::application();
            if (OXF::initialize(10, 100, true))
                run();
            else
                ADD_FAILURE() << "the framework did not start";
            std::fflush(nullptr);
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

void loadWithDroppedReplies()
{
    QTemporaryDir dir;
    BankBytes expected;
    const std::string path = writeFile(
        dir, {image(kOtherModel, 3, kOtherBank, 4, 0x50), image(kModel, kVariant, kBank, 20, 0x11, &expected)});
    FirmwareBench bench(stationDevice(kOldBytes));
    // The station writes its start-up texts when the device enters its boot loader and when it leaves it.
    bench.station().setBanners(true);
    // The bank's erase is first answered with work in progress and a wait.
    bench.station().withDevice(kDeviceAddress, [](SimulatedStationDevice& d) { d.busyCount = 1; });
    ASSERT_TRUE(bench.start());
    const int attemptsBefore = bench.session()->getMaxAttempts();
    const std::size_t bootRequestsBefore = bench.station().bootRequests().size();

    // Twice during the load, the reply to the next request (a bank write) is dropped.
    Requester requester;
    std::atomic<int> drops{0};
    requester.onProgress = [&](int percent) {
        if ((drops == 0 && percent >= 30) || (drops == 1 && percent >= 70)) {
            ++drops;
            bench.station().dropReplies(1);
        }
    };
    ASSERT_EQ(Requester::success, bench.load(path, requester));

    // Exactly the image's bytes: the old ones erased, nothing of the other device's image.
    const SimulatedStationDevice device = bench.station().device(kDeviceAddress);
    EXPECT_EQ(1u, device.banks.size());
    ASSERT_EQ(1u, device.banks.count(kBank));
    EXPECT_EQ(expected, device.banks.at(kBank));
    EXPECT_EQ(1, device.erases);

    // Progress from 0 to 100, rising on even percentages.
    const std::vector<int> progress = requester.progress();
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(0, progress.front());
    EXPECT_EQ(100, progress.back());
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GT(progress[i], progress[i - 1]);
        EXPECT_EQ(0, progress[i] % 2);
    }

    // Each dropped write was sent again after a new bank selection: 20 records, 22 writes; the bank is
    // selected at the start, at the gap and before each retry.
    ASSERT_EQ(2, drops.load());
    const std::vector<uint8_t> commands = bootCommands(bench.station(), bootRequestsBefore);
    const std::vector<std::vector<uint8_t>> requests = bench.station().bootRequests();
    int writes = 0;
    int bankSelections = 0;
    int retried = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        writes += isBankWrite(commands[i]) ? 1 : 0;
        bankSelections += commands[i] == (0x10 | kBank) ? 1 : 0;
        if (isBankWrite(commands[i]) && i >= 2 && commands[i - 1] == (0x10 | kBank) && isBankWrite(commands[i - 2])) {
            const std::vector<uint8_t>& again = requests[bootRequestsBefore + i];
            const std::vector<uint8_t>& first = requests[bootRequestsBefore + i - 2];
            retried += std::equal(again.begin() + 4, again.end(), first.begin() + 4, first.end()) ? 1 : 0;
        }
    }
    EXPECT_EQ(22, writes);
    EXPECT_EQ(2, std::count(commands.begin(), commands.end(), 0xA0 | kBank)) << "the erase asked again after its wait";
    EXPECT_EQ(4, bankSelections);
    EXPECT_EQ(2, retried);
    EXPECT_EQ(attemptsBefore, bench.session()->getMaxAttempts());

    // The load's end takes the device back to its application, and the link and the session layer with it.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(0xF0, commands.back());
    EXPECT_FALSE(device.inBoot);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return sessionLayerState(bench.session()) == SessionLayerEth::ToolConnected; },
                                kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return bench.manager().itsBackFromBoot == 1; }, kWaitMs));
    ITarnSession* session = bench.session();
    uint16_t words[2] = {};
    EXPECT_EQ(0, offThread([&]() { return session->read(9, 0, 2, words, 0); }));
    EXPECT_EQ(900, words[0]);
    EXPECT_EQ(901, words[1]);
}

TEST(BerthFirmwareLoadTest, TheDevicesImageIsWrittenWithRetriesAndTheDeviceReturnsToItsApplication)
{
    inChild(loadWithDroppedReplies);
}

struct FailedLoad {
    const char* name;
    bool imageForTheDevice;
    // Whether the station goes silent once this percentage is reported.
    int silentFrom;
};

void failedLoad(const FailedLoad& c)
{
    QTemporaryDir dir;
    std::vector<std::vector<std::string>> images = {image(kOtherModel, 3, kOtherBank, 4, 0x50),
                                                    image(kModel, kVariant + 1, kBank, 4, 0x60)};
    if (c.imageForTheDevice)
        images.push_back(image(kModel, kVariant, kBank, 12, 0x11));
    const std::string path = writeFile(dir, images);
    FirmwareBench bench(stationDevice(kOldBytes));
    ASSERT_TRUE(bench.start());
    const int attemptsBefore = bench.session()->getMaxAttempts();
    const std::size_t bootRequestsBefore = bench.station().bootRequests().size();

    Requester requester;
    requester.onProgress = [&](int percent) {
        if (c.silentFrom >= 0 && percent >= c.silentFrom)
            bench.station().setBehaviour(SimulatedStation::silent);
    };
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Requester::failure, bench.load(path, requester));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));

    const std::vector<uint8_t> commands = bootCommands(bench.station(), bootRequestsBefore);
    const SimulatedStationDevice device = bench.station().device(kDeviceAddress);
    EXPECT_TRUE(device.inBoot) << "the device is not sent back to its application after a failure";
    EXPECT_EQ(0u, std::count(commands.begin(), commands.end(), 0xF0));
    EXPECT_EQ(attemptsBefore, bench.session()->getMaxAttempts());
    if (!c.imageForTheDevice) {
        // Only the model type was read: no selection of a bank to write, no erase, no write.
        EXPECT_EQ((std::vector<uint8_t>{0xE0, 0x10 | SimulatedStationDevice::modelBank, 0x24}), commands);
        EXPECT_TRUE(requester.progress().empty());
        EXPECT_EQ(0, device.erases);
        EXPECT_TRUE(device.bankWrites.empty());
        EXPECT_EQ(kOldBytes, device.banks.at(kBank));
    } else {
        // Written until the station went silent, then one write unanswered and its new selection.
        EXPECT_FALSE(device.bankWrites.empty());
        ASSERT_GE(commands.size(), 2u);
        EXPECT_TRUE(isBankWrite(commands[commands.size() - 2]));
        EXPECT_EQ(0x10 | kBank, commands.back());
        EXPECT_LT(requester.progress().back(), 100);
    }
}

TEST(BerthFirmwareLoadTest, ALoadThatMustNotOrCannotEndFailsWithoutWritingOrHanging)
{
    const FailedLoad cases[] = {
        {"only another device's image", false, -1},
        {"the station stops answering mid-load", true, 40},
    };
    // A connection of its own for each: the layers of a deleted connection live on until the process ends.
    for (const FailedLoad& c : cases) {
        SCOPED_TRACE(c.name);
        inChild([&c]() { failedLoad(c); });
    }
}

} // namespace firmwareload
} // namespace berthtest
