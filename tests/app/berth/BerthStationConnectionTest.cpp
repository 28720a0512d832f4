// A whole device connection over a pty pair: the device stack registers the serial thread's connection and
// builds its layers, the session layer finds the simulated station's device at address 2, identifies it in
// the session's order and reports it to the stack's callback; a segmented subscription reaches its subscriber
// and is acknowledged; a device announced behind the first by the attention bit is found and identified at
// 128; a station gone silent loses the link and every session is torn down; a station that chatters while its
// device never answers is given up, and its later bytes reach no ended layer. Every wait is on a condition.
#include "AppTestSupport.h"
#include "SerialPtyPair.h"
#include "SimulatedStation.h"

#include "berth/CBerthSerialPortThread.h"
#include "berth/IBerthConnectionRegistry.h"
#include "berth/SerialPort.h"
#include "framework/OXF.h"
#include "tarn/ITarnSession.h"
#include "tarn/ITarnSessionCallback.h"
#include "tarn/GenericDomainAdministrator.h"
#include "tarn/ITarnStackCallback.h"
#include "tarn/ITarnSubscriptionCallback.h"
#include "tarn/TarnStack.h"
#include "utilities/EventLogStub.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

using namespace TarnStackImplementationPkg;
using TarnStackSpecificationPkg::ITarnEthOverRs232Connection;
using TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback;
using TarnStackSpecificationPkg::ITarnSession;
using TarnStackSpecificationPkg::ITarnSessionCallback;
using TarnStackSpecificationPkg::ITarnSubscriptionCallback;

namespace berthtest {
namespace {

const int kConnectionWaitMs = 15000;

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

// The device manager as the stack and its sessions see it: the devices connected, with what their sessions
// learnt, each session's receiver; a closed session is terminated, as a manager does.
class ConnectedDevices : public TarnStackSpecificationPkg::ITarnStackCallback, public ITarnSessionCallback {
public:
    struct Device {
        ITarnSession* session;
        uint8_t address;
        uint16_t type;
        uint16_t info0;
        uint16_t info1;
        uint16_t info2;
        uint16_t maxGicWords;
    };
    int deviceConnect(ITarnSession* session) override
    {
        session->setCallback(this);
        std::lock_guard<std::mutex> lock(itsMutex);
        itsDevices.push_back({session, session->getAddress(), session->getDeviceType(), session->getDeviceInfo0(),
                              session->getDeviceInfo1(), session->getDeviceInfo2(), session->getMaxGicWords()});
        return 0;
    }
    void deviceDisconnect(int) override {}
    int arqCallback(ITarnSession*, uint16_t) override { return 0; }
    void commErrorCallback(int) override {}
    void disconnectCallback(ITarnSession* session) override
    {
        {
            std::lock_guard<std::mutex> lock(itsMutex);
            itsDisconnected.push_back(session->getAddress());
        }
        session->terminate();
    }
    void packageProcessingCallback() override {}
    void setBDisconnectingCallback(bool) override {}
    void statusCallback(ITarnSession*, uint32_t) override {}
    void backFromBootCallback(ITarnSession*) override {}

    std::vector<Device> devices()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsDevices;
    }
    std::vector<int> disconnected()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsDisconnected;
    }

private:
    std::mutex itsMutex;
    std::vector<Device> itsDevices;
    std::vector<int> itsDisconnected;
};

class SubscribedWords : public ITarnSubscriptionCallback {
public:
    void subscriptionCallback(ITarnSession*, uint8_t reference, const uint16_t* words, uint16_t count) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsReference = reference;
        itsWords.assign(words, words + count);
    }
    std::vector<uint16_t> words(int* reference = nullptr)
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        if (reference)
            *reference = itsReference;
        return itsWords;
    }

private:
    std::mutex itsMutex;
    int itsReference = -1;
    std::vector<uint16_t> itsWords;
};

// A device call as a manager makes it, on a thread of its own: the serial thread hands its reads over on the
// thread that made it (here the test's), whose event loop must run meanwhile.
// The threads of this process.
int threadCount()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++count;
    }
    return count;
}

template <typename Call>
auto offThread(Call call) -> decltype(call())
{
    std::future<decltype(call())> result = std::async(std::launch::async, call);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                kConnectionWaitMs));
    return result.get();
}

// The stack with its device manager stand-in and the serial thread registered with it over the station side of a
// pty pair; the serial thread ends first.
struct StackOverPty {
    EventLogStub log;
    ConnectedDevices devices;
    TarnStack stack;
    StackRegistry registry{stack};
    std::unique_ptr<CBerthSerialPortThread> serial;
    int threadsWithoutConnection = 0;

    // Starts the stack (its sessions closing resetTimerMs after their link has gone) and then the serial thread.
    bool start(const SerialPtyPair& pty, int resetTimerMs)
    {
        stack.setEventLog(&log);
        stack.setTimeouts(resetTimerMs, 300);
        stack.setStackCallback(&devices);
        if (!stack.start())
            return false;
        threadsWithoutConnection = threadCount();
        SerialPort* port = new SerialPort(pty.stationPath());
        serial.reset(new CBerthSerialPortThread(nullptr, pty.stationPath(), port, &registry, false,
                                                static_cast<Enum_DeviceType>(4)));
        port->moveToThread(serial.get());
        serial->start();
        return true;
    }
};

void wholeConnection()
{
    apptest::application();
    ASSERT_TRUE(OXF::initialize(10, 100, true));
    {
        SerialPtyPair pty;
        ASSERT_TRUE(pty.ready()) << "socat made no pty pair";
        SimulatedStation station(pty.peerPath().toStdString());
        ASSERT_TRUE(station.ready());
        // Sixteen-byte packets: eight words each.
        SimulatedStationDevice device(0x8003, 0x0102);
        device.maxGicLength = 16;
        device.gicLength = 16;
        device.item(9) = {900, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911};
        device.item(SimulatedStationDevice::referenceStatus) = {0x0001};
        station.addDevice(2, device);

        StackOverPty connection;
        ASSERT_TRUE(connection.start(pty, 700));
        ConnectedDevices& devices = connection.devices;
        TarnStack& stack = connection.stack;
        std::unique_ptr<CBerthSerialPortThread>& serial = connection.serial;
        const int threadsWithoutConnection = connection.threadsWithoutConnection;

        ASSERT_TRUE(QTest::qWaitFor([&]() { return !devices.devices().empty(); }, kConnectionWaitMs));
        const ConnectedDevices::Device found = devices.devices()[0];
        EXPECT_EQ(2, found.address);
        EXPECT_EQ(0x8003, found.type);
        EXPECT_EQ(0x1F83, found.info0);
        EXPECT_EQ(0x0604, found.info1);
        EXPECT_EQ(0x0002, found.info2);
        EXPECT_EQ(8, found.maxGicWords);
        // The identification in its order: type and id, the GIC length, the information words 2, 1 and 0.
        std::vector<std::pair<int, int>> asked;
        for (const SimulatedStation::Request& request : station.requests())
            asked.emplace_back(request.task, request.key);
        const std::vector<std::pair<int, int>> identification{{3, 4}, {25, 0}, {2, 0}, {1, 0}, {0, 0}};
        ASSERT_GE(asked.size(), identification.size());
        const std::vector<std::pair<int, int>> first(asked.begin(), asked.begin() + 5);
        EXPECT_EQ(identification, first);
        for (const SimulatedStation::Request& request : station.requests())
            EXPECT_EQ(2, request.destination);

        // Twelve words and the two header words of the notification: two packets, one acknowledge.
        SubscribedWords subscriber;
        ASSERT_EQ(0, offThread([&]() { return found.session->subscribe(&subscriber, 100, 9, 0, 12); }));
        ASSERT_TRUE(station.sendSubscription(2, 9));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !subscriber.words().empty(); }, kConnectionWaitMs));
        int reference = -1;
        EXPECT_EQ(station.device(2).item(9), subscriber.words(&reference));
        EXPECT_EQ(9, reference);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !station.acknowledgements().empty(); }, kConnectionWaitMs));
        EXPECT_EQ(9, station.acknowledgements()[0].reference);
        EXPECT_EQ(0, station.acknowledgements()[0].status);

        // A tool put into the station: the first device's status word shows the attention bit; the layer finds
        // the tool at 255, gives it 128 and identifies it there.
        SimulatedStationDevice tool(0x8006, 77);
        tool.maxGicLength = 16;
        tool.gicLength = 16;
        tool.item(SimulatedStationDevice::referenceStatus) = {0x0000};
        station.announceDynamicDevice(2, tool);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return devices.devices().size() == 2; }, kConnectionWaitMs));
        const ConnectedDevices::Device dynamic = devices.devices()[1];
        EXPECT_EQ(128, dynamic.address);
        EXPECT_EQ(0x8006, dynamic.type);
        EXPECT_TRUE(station.hasDevice(128));
        EXPECT_EQ(0, station.device(2).statusWord() & SimulatedStationDevice::statusAttention);

        // The station goes silent: the link is given up after its retries and both sessions are closed.
        station.setBehaviour(SimulatedStation::silent);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return devices.disconnected().size() == 2; }, kConnectionWaitMs));
        std::vector<int> closed = devices.disconnected();
        std::sort(closed.begin(), closed.end());
        EXPECT_EQ((std::vector<int>{2, 128}), closed);

        serial->quit();
        serial->wait();
        serial.reset();
        EXPECT_TRUE(QTest::qWaitFor([&]() { return stack.areAllConnectionsDeleted(); }, kConnectionWaitMs));
        // The deleted connection has ended its layers, their threads and its sessions'.
        EXPECT_TRUE(QTest::qWaitFor([&]() { return threadCount() == threadsWithoutConnection; }, kConnectionWaitMs))
            << threadCount() << " threads, " << threadsWithoutConnection << " without the connection";
    }
}

TEST(BerthStationConnectionTest, TheStackFindsTheStationsDeviceAndIdentifiesItInOrder)
{
    wholeConnection();
    OXF::end();
}

// A station that sends unsolicited complete frames (about 20 KB/s) and never answers its device's identification:
// the stack gives the connection up and frees its layers, while the serial thread goes on reading the port and
// delivering what it reads. Nothing reaches the freed layers, whatever the frames' length; the connection's end
// then finds its layers ended already.
void chatteringStation(std::size_t frameBytes)
{
    SerialPtyPair pty;
    ASSERT_TRUE(pty.ready()) << "socat made no pty pair";
    SimulatedStation station(pty.peerPath().toStdString());
    ASSERT_TRUE(station.ready());
    station.addDevice(2, SimulatedStationDevice(0x8003, 0x0102));
    station.dropReplies(1 << 30);
    station.chatter(frameBytes);

    StackOverPty connection;
    ASSERT_TRUE(connection.start(pty, 100));
    TarnStack& stack = connection.stack;
    std::unique_ptr<CBerthSerialPortThread>& serial = connection.serial;
    const int threadsWithoutConnection = connection.threadsWithoutConnection;
    GenericDomainAdministrator* administrator = stack.getItsGenericDomainAdministrator();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return administrator->getConnectionCount() == 1; }, kConnectionWaitMs));

    // Given up: the layers' threads have ended, only the serial thread is left of the connection.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return administrator->getConnectionCount() == 0 && threadCount() == threadsWithoutConnection + 1; },
        kConnectionWaitMs));
    EXPECT_TRUE(connection.devices.devices().empty());
    const qint64 processed = serial->bytesProcessed();
    const int chattered = station.chatteredFrames();
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() {
            return station.chatteredFrames() > chattered + 20
                   && serial->bytesProcessed() > processed + 20 * static_cast<qint64>(frameBytes);
        },
        kConnectionWaitMs));

    serial->quit();
    serial->wait();
    serial.reset();
    EXPECT_TRUE(stack.areAllConnectionsDeleted());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return threadCount() == threadsWithoutConnection; }, kConnectionWaitMs));
}

TEST(BerthStationConnectionTest, AStationChatteringAfterTheStackGaveItUpReachesNoEndedLayer)
{
    apptest::application();
    ASSERT_TRUE(OXF::initialize(10, 100, true));
    for (const std::size_t frameBytes : {20u, 300u, 1000u}) {
        SCOPED_TRACE(testing::Message() << "frames of " << frameBytes << " bytes");
        chatteringStation(frameBytes);
    }
    OXF::end();
}

} // namespace
} // namespace berthtest
