#include "SimulatedStation.h"

#include "tarn/LinkFrame.h"
#include "tarn/TarnLcpPacket.h"
#include "tarn/TarnLlpPacket.h"

#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using TarnStackImplementationPkg::LinkFrame;
using TarnStackImplementationPkg::TarnLcpPacket;
using TarnStackImplementationPkg::TarnLlpPacket;

SimulatedStation::SimulatedStation(const std::string& path)
{
    itsDescriptor = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (itsDescriptor < 0)
        return;
    termios settings{};
    ::tcgetattr(itsDescriptor, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(itsDescriptor, TCSANOW, &settings);
    itsThread = std::thread([this] { run(); });
}

SimulatedStation::~SimulatedStation()
{
    itsStopping = true;
    if (itsThread.joinable())
        itsThread.join();
    if (itsDescriptor >= 0)
        ::close(itsDescriptor);
}

std::vector<uint8_t> SimulatedStation::receivedCommands()
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return itsCommands;
}

int SimulatedStation::count(uint8_t command)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    int n = 0;
    for (uint8_t received : itsCommands)
        n += received == command ? 1 : 0;
    return n;
}

bool SimulatedStation::waitFor(const std::function<bool()>& predicate, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(itsMutex);
    return itsChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), predicate);
}

std::vector<uint8_t> SimulatedStation::frameFor(const std::vector<uint8_t>& packet, Behaviour behaviour)
{
    if (behaviour == silent || packet.empty() || packet.size() > LinkFrame::maxPacketLength)
        return {};
    std::vector<uint8_t> frame(LinkFrame::transmitBufferSize);
    frame.resize(LinkFrame::encode(packet.data(), static_cast<uint16_t>(packet.size()), frame.data(),
                                   static_cast<uint16_t>(frame.size())));
    if (behaviour == badChecksums) {
        // The packet and its checksum, the checksum one higher, framed again.
        std::vector<uint8_t> body(packet);
        const uint16_t wrong = static_cast<uint16_t>(LinkFrame::checksum(packet.data(), static_cast<uint16_t>(packet.size())) + 1);
        body.push_back(static_cast<uint8_t>(wrong & 0xFF));
        body.push_back(static_cast<uint8_t>(wrong >> 8));
        std::vector<uint8_t> stuffed(2 * body.size());
        stuffed.resize(LinkFrame::stuff(body.data(), static_cast<uint16_t>(body.size()), stuffed.data()));
        frame = {0xFF, 0xFF};
        frame.insert(frame.end(), stuffed.begin(), stuffed.end());
        frame.insert(frame.end(), {0xFF, 0xFF, 0xFF});
    } else if (behaviour == cutFrames) {
        frame.resize(frame.size() / 2);
    }
    return frame;
}

void SimulatedStation::sendPacket(const std::vector<uint8_t>& packet)
{
    writeAll(frameFor(packet, itsBehaviour));
}

void SimulatedStation::run()
{
    uint8_t chunk[4096];
    while (!itsStopping) {
        pollfd readable{itsDescriptor, POLLIN, 0};
        if (::poll(&readable, 1, 10) <= 0)
            continue;
        const ssize_t n = ::read(itsDescriptor, chunk, sizeof chunk);
        if (n > 0)
            takeBytes(chunk, static_cast<std::size_t>(n));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SimulatedStation::takeBytes(const uint8_t* bytes, std::size_t count)
{
    itsHeld.insert(itsHeld.end(), bytes, bytes + count);
    // Bounded as the device's own buffer: what cannot be a frame is dropped.
    if (itsHeld.size() > LinkFrame::receiveBufferSize)
        itsHeld.erase(itsHeld.begin(), itsHeld.end() - LinkFrame::receiveBufferSize);
    uint8_t body[LinkFrame::maxDecodedBody + 1];
    for (;;) {
        const LinkFrame::Found found = LinkFrame::findFrame(itsHeld.data(), static_cast<uint16_t>(itsHeld.size()), body);
        if (found.result == LinkFrame::noEndMarker)
            return;
        itsHeld.erase(itsHeld.begin(), itsHeld.begin() + found.consumed);
        if (found.result == LinkFrame::frameFound && found.receivedCrc == found.computedCrc)
            handlePacket(body, found.packetLength);
    }
}

void SimulatedStation::handlePacket(const uint8_t* bytes, uint16_t length)
{
    TarnLlpPacket packet;
    if (!packet.setBytes(bytes, length) || length < 2 || packet.getType() != TarnLlpPacket::typeLcp)
        return;
    const uint8_t command = TarnLcpPacket::command(packet);
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsCommands.push_back(command);
    }
    itsChanged.notify_all();
    if (command == TarnLcpPacket::cmdFullDuplex || command == TarnLcpPacket::cmdKeepAlive) {
        TarnLlpPacket answer;
        TarnLcpPacket::buildLcp(answer, command);
        sendPacket(std::vector<uint8_t>(answer.getBytes(), answer.getBytes() + answer.getLength()));
    }
}

void SimulatedStation::writeAll(const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(itsWriteMutex);
    std::size_t done = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (done < bytes.size() && std::chrono::steady_clock::now() < end) {
        const ssize_t n = ::write(itsDescriptor, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
