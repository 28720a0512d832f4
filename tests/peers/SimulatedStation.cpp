#include "SimulatedStation.h"

#include "tarn/LinkFrame.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLcpPacket.h"
#include "tarn/TarnLlpPacket.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using TarnStackImplementationPkg::LinkFrame;
using TarnStackImplementationPkg::TarnGicPacket;
using TarnStackImplementationPkg::TarnLcpPacket;
using TarnStackImplementationPkg::TarnLlpPacket;

const char SimulatedStation::bootBanner[] = "\r\nBoot-Loader Start\r\n";
const char SimulatedStation::applicationBanner[] = "\r\nAppli Start\r\n";

namespace {

// Tasks the station itself looks at.
const uint8_t kTaskStatusReply = 7;
const uint8_t kTaskAssignAddress = 17;
const uint8_t kTaskSubscribe = 34;
const uint8_t kTaskGoToBoot = 8;
const uint8_t kCommandStartApplication = 0xF0;

std::vector<uint8_t> bytesOf(const TarnLlpPacket& packet)
{
    return std::vector<uint8_t>(packet.getBytes(), packet.getBytes() + packet.getLength());
}

} // namespace

SimulatedStation::SimulatedStation(const std::string& path)
{
    itsDescriptor = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    start();
}

SimulatedStation::SimulatedStation(int descriptor) : itsDescriptor(descriptor)
{
    if (itsDescriptor >= 0)
        ::fcntl(itsDescriptor, F_SETFL, ::fcntl(itsDescriptor, F_GETFL) | O_NONBLOCK);
    start();
}

void SimulatedStation::start()
{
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
    disconnect();
}

void SimulatedStation::disconnect()
{
    chatter(0);
    itsStopping = true;
    if (itsThread.joinable())
        itsThread.join();
    std::lock_guard<std::mutex> lock(itsWriteMutex);
    if (itsDescriptor >= 0)
        ::close(itsDescriptor);
    itsDescriptor = -1;
}

void SimulatedStation::chatter(std::size_t frameBytes, std::size_t bytesPerSecond)
{
    itsChatterStopping = true;
    if (itsChatter.joinable())
        itsChatter.join();
    itsChatterStopping = false;
    if (frameBytes == 0 || bytesPerSecond == 0)
        return;
    const auto pause = std::chrono::microseconds(1000000 * std::max<std::size_t>(frameBytes, 6) / bytesPerSecond);
    itsChatter = std::thread([this, frameBytes, pause] {
        for (unsigned sequence = 0; !itsChatterStopping; ++sequence) {
            writeAll(chatterFrame(frameBytes, sequence));
            ++itsChattered;
            std::this_thread::sleep_for(pause);
        }
    });
}

std::vector<uint8_t> SimulatedStation::chatterFrame(std::size_t frameBytes, unsigned sequence)
{
    std::vector<uint8_t> frame{0xFF, 0xFF};
    const std::size_t body = std::max<std::size_t>(frameBytes, 6) - 5;
    for (std::size_t i = 0; i < body; ++i)
        frame.push_back(static_cast<uint8_t>((i * 7 + sequence) % 0xFF));
    frame.insert(frame.end(), {0xFF, 0xFF, 0xFF});
    return frame;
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
    if (behaviour == wrongLengths)
        behaviour = answering;
    if (behaviour == silent || packet.empty() || packet.size() > LinkFrame::maxPacketLength)
        return {};
    std::vector<uint8_t> frame(LinkFrame::transmitBufferSize);
    frame.resize(LinkFrame::encode(packet.data(), static_cast<uint16_t>(packet.size()), frame.data(),
                                   static_cast<uint16_t>(frame.size())));
    if (behaviour == badChecksums) {
        // The packet and its checksum, the checksum one higher, framed again.
        std::vector<uint8_t> body(packet);
        const uint16_t wrong = static_cast<uint16_t>(
            LinkFrame::checksum(packet.data(), static_cast<uint16_t>(packet.size())) + 1);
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
        const LinkFrame::Found found = LinkFrame::findFrame(itsHeld.data(), static_cast<uint16_t>(itsHeld.size()),
                                                            body);
        if (found.result == LinkFrame::noEndMarker) {
            itsUnframed = itsHeld.size();
            return;
        }
        itsHeld.erase(itsHeld.begin(), itsHeld.begin() + found.consumed);
        if (found.result == LinkFrame::frameFound && found.receivedCrc == found.computedCrc)
            handlePacket(body, found.packetLength);
    }
}

void SimulatedStation::handlePacket(const uint8_t* bytes, uint16_t length)
{
    TarnLlpPacket packet;
    if (!packet.setBytes(bytes, length) || length < 2)
        return;
    if (packet.getType() == TarnLlpPacket::typeGic) {
        handleGic(bytes, length);
        return;
    }
    if (packet.getType() == TarnLlpPacket::typeBoot) {
        handleBoot(bytes, length);
        return;
    }
    if (packet.getType() != TarnLlpPacket::typeLcp)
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
    if (itsDescriptor < 0)
        return;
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

void SimulatedStation::addDevice(uint8_t address, const SimulatedStationDevice& device)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    itsDevices[address] = device;
}

bool SimulatedStation::withDevice(uint8_t address, const std::function<void(SimulatedStationDevice&)>& change)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    const auto found = itsDevices.find(address);
    if (found == itsDevices.end())
        return false;
    change(found->second);
    return true;
}

SimulatedStationDevice SimulatedStation::device(uint8_t address)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    const auto found = itsDevices.find(address);
    return found == itsDevices.end() ? SimulatedStationDevice() : found->second;
}

bool SimulatedStation::hasDevice(uint8_t address)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return itsDevices.count(address) != 0;
}

void SimulatedStation::announceDynamicDevice(uint8_t parent, const SimulatedStationDevice& device, bool announce)
{
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsWaiting.push_back({parent, device, announce});
        const auto found = itsDevices.find(parent);
        if (found != itsDevices.end())
            found->second.setAttention(true);
    }
    if (announce)
        sendStatus(parent);
}

bool SimulatedStation::sendSubscription(uint8_t address, uint8_t reference)
{
    std::vector<uint16_t> words;
    uint16_t wordsPerPacket = 0;
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        const auto found = itsDevices.find(address);
        if (found == itsDevices.end())
            return false;
        SimulatedStationDevice& device = found->second;
        const auto subscription = device.subscriptions.find(reference);
        if (subscription == device.subscriptions.end())
            return false;
        const std::vector<uint16_t>& item = device.item(reference);
        const std::size_t end = std::min<std::size_t>(item.size(),
                                                      subscription->second.offset + subscription->second.size);
        if (subscription->second.offset < end)
            words.assign(item.begin() + subscription->second.offset, item.begin() + end);
        wordsPerPacket = device.wordsPerPacket();
    }
    sendUnsolicited(address, kTaskSubscribe, reference, words, wordsPerPacket);
    return true;
}

bool SimulatedStation::sendStatus(uint8_t address)
{
    uint16_t status = 0;
    uint16_t wordsPerPacket = 0;
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        const auto found = itsDevices.find(address);
        if (found == itsDevices.end())
            return false;
        status = found->second.statusWord();
        wordsPerPacket = found->second.wordsPerPacket();
    }
    sendUnsolicited(address, kTaskSubscribe, SimulatedStationDevice::referenceStatus, {status}, wordsPerPacket);
    return true;
}

void SimulatedStation::sendUnsolicited(uint8_t address, uint8_t task, uint8_t key, const std::vector<uint16_t>& words,
                                       uint16_t wordsPerPacket)
{
    // [task | key << 8, word count, words...], cut into packets of wordsPerPacket words.
    std::vector<uint16_t> all{static_cast<uint16_t>(task | key << 8), static_cast<uint16_t>(words.size())};
    all.insert(all.end(), words.begin(), words.end());
    uint8_t messageId;
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        messageId = itsUnsolicitedMessageId;
        itsUnsolicitedMessageId = static_cast<uint8_t>((itsUnsolicitedMessageId + 1) & 0x0F);
    }
    const std::size_t per = std::max<uint16_t>(1, wordsPerPacket);
    uint8_t counter = 1;
    for (std::size_t at = 0; at < all.size(); at += per) {
        const std::size_t n = std::min(per, all.size() - at);
        TarnLlpPacket packet;
        TarnGicPacket::buildData(packet, hostAddress, address, messageId, counter, TarnGicPacket::flagUnsolicited,
                                 at + n < all.size(), static_cast<uint16_t>(n), all.data() + at);
        sendPacket(bytesOf(packet));
        counter = TarnGicPacket::nextCounter(counter);
    }
}

std::vector<SimulatedStation::Request> SimulatedStation::requests()
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return itsRequests;
}

std::vector<SimulatedStation::Acknowledge> SimulatedStation::acknowledgements()
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return itsAcknowledgements;
}

std::vector<std::vector<uint8_t>> SimulatedStation::bootRequests()
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return itsBootRequests;
}

int SimulatedStation::countTask(uint8_t task)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return static_cast<int>(std::count_if(itsRequests.begin(), itsRequests.end(),
                                          [task](const Request& request) { return request.task == task; }));
}

void SimulatedStation::dropReplies(int count)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    itsDrops = count;
}

void SimulatedStation::skipReplyCounter(int packet)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    itsSkipCounterPacket = packet;
}

void SimulatedStation::sendBanner(const char* banner)
{
    writeAll(std::vector<uint8_t>(banner, banner + std::strlen(banner)));
}

bool SimulatedStation::takeDrop()
{
    if (itsDrops <= 0)
        return false;
    --itsDrops;
    return true;
}

void SimulatedStation::handleGic(const uint8_t* bytes, uint16_t length)
{
    if (length < TarnGicPacket::headerLength)
        return;
    TarnLlpPacket packet;
    packet.setBytes(bytes, length);
    // The payload as the packet holds it: never beyond the bytes received.
    const uint16_t payload = std::min<uint16_t>(TarnGicPacket::payloadLength(packet),
                                                static_cast<uint16_t>(length - TarnGicPacket::headerLength));
    const uint8_t* body = bytes + TarnGicPacket::headerLength;
    if ((bytes[4] >> 4) == TarnGicPacket::flagAcknowledge) {
        if (payload < 4)
            return;
        {
            std::lock_guard<std::mutex> lock(itsMutex);
            itsAcknowledgements.push_back({TarnGicPacket::destination(packet), TarnGicPacket::messageId(packet),
                                           TarnGicPacket::counter(packet), body[1], body[2], body[3]});
        }
        itsChanged.notify_all();
        return;
    }
    const uint8_t source = TarnGicPacket::source(packet);
    const uint8_t counter = TarnGicPacket::counter(packet);
    std::vector<std::vector<uint8_t>> replies;
    const char* banner = nullptr;
    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        auto partial = itsPartial.find(source);
        uint16_t first = 0;
        if (counter == 1) {
            if (payload < 2)
                return;
            Request request;
            request.destination = TarnGicPacket::destination(packet);
            request.source = source;
            request.messageId = TarnGicPacket::messageId(packet);
            request.task = body[0];
            request.key = body[1];
            partial = itsPartial.insert_or_assign(source, request).first;
            first = 2;
        } else if (partial == itsPartial.end() || TarnGicPacket::messageId(packet) != partial->second.messageId
                   || counter != TarnGicPacket::nextCounter(static_cast<uint8_t>(partial->second.packets % 15))) {
            // A packet out of its message: the message is dropped, as the device's receiver would.
            if (partial != itsPartial.end())
                itsPartial.erase(partial);
            return;
        }
        Request& request = partial->second;
        for (uint16_t at = first; at + 1 < payload; at += 2)
            request.words.push_back(static_cast<uint16_t>(body[at] | body[at + 1] << 8));
        ++request.packets;
        if (TarnGicPacket::moreFollows(packet))
            return;
        Request whole = request;
        itsPartial.erase(partial);
        whole.at = std::chrono::steady_clock::now();
        SimulatedStationDevice::Answer reply;
        uint16_t wordsPerPacket = 0;
        if (whole.destination == 0) {
            // A broadcast: every device takes it, none answers.
            for (auto& entry : itsDevices)
                entry.second.answerGic(whole.task, whole.key, whole.words);
        } else if (!takeDrop()) {
            if (whole.destination == dynamicAddress) {
                if (!itsWaiting.empty()) {
                    Waiting& waiting = itsWaiting.front();
                    wordsPerPacket = waiting.device.wordsPerPacket();
                    delayMs = waiting.device.replyDelayMs;
                    if (whole.task == kTaskAssignAddress) {
                        const bool matches = whole.words.size() == 2 && whole.words[0] == waiting.device.type
                                             && whole.words[1] == waiting.device.id && whole.key != dynamicAddress
                                             && whole.key != 0 && itsDevices.count(whole.key) == 0;
                        reply.kind = SimulatedStationDevice::Answer::taskStatus;
                        reply.status = matches ? 0 : SimulatedStationDevice::statusOutOfRange;
                        if (matches) {
                            const uint8_t parent = waiting.parent;
                            itsDevices[whole.key] = waiting.device;
                            itsWaiting.erase(itsWaiting.begin());
                            const bool more = std::any_of(itsWaiting.begin(), itsWaiting.end(),
                                                          [parent](const Waiting& w) { return w.parent == parent; });
                            const auto found = itsDevices.find(parent);
                            if (found != itsDevices.end())
                                found->second.setAttention(more);
                        }
                    } else {
                        reply = waiting.device.answerGic(whole.task, whole.key, whole.words);
                    }
                }
            } else {
                const auto found = itsDevices.find(whole.destination);
                if (found != itsDevices.end()) {
                    const bool wasInBoot = found->second.inBoot;
                    reply = found->second.answerGic(whole.task, whole.key, whole.words);
                    wordsPerPacket = found->second.wordsPerPacket();
                    delayMs = found->second.replyDelayMs;
                    if (whole.task == kTaskGoToBoot && !wasInBoot && found->second.inBoot && itsBanners)
                        banner = bootBanner;
                }
            }
            whole.answered = reply.kind != SimulatedStationDevice::Answer::none;
            if (whole.answered)
                replies = replyPackets(whole, reply, wordsPerPacket);
        }
        itsRequests.push_back(whole);
    }
    itsChanged.notify_all();
    if (delayMs > 0 && !replies.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    for (const std::vector<uint8_t>& reply : replies)
        sendPacket(reply);
    if (banner)
        sendBanner(banner);
}

std::vector<std::vector<uint8_t>> SimulatedStation::replyPackets(const Request& request,
                                                                 const SimulatedStationDevice::Answer& reply,
                                                                 uint16_t wordsPerPacket)
{
    std::vector<uint16_t> words;
    if (reply.kind == SimulatedStationDevice::Answer::taskStatus) {
        // Payload [7, task, key, status].
        words = {static_cast<uint16_t>(kTaskStatusReply | request.task << 8),
                 static_cast<uint16_t>(request.key | reply.status << 8)};
    } else {
        // A header word naming the task and key (its low byte never 7 or 12), then the data.
        words.push_back(static_cast<uint16_t>(request.task | request.key << 8));
        words.insert(words.end(), reply.words.begin(), reply.words.end());
    }
    const std::size_t per = std::max<uint16_t>(1, wordsPerPacket);
    const std::size_t count = (words.size() + per - 1) / per;
    const int skip = count > 1 ? itsSkipCounterPacket : 0;
    if (skip > 0 && static_cast<std::size_t>(skip) <= count)
        itsSkipCounterPacket = 0;
    std::vector<std::vector<uint8_t>> packets;
    uint8_t counter = 1;
    for (std::size_t at = 0, number = 1; at < words.size(); at += per, ++number) {
        const std::size_t n = std::min(per, words.size() - at);
        const uint8_t sent = static_cast<int>(number) == skip ? TarnGicPacket::nextCounter(counter) : counter;
        TarnLlpPacket packet;
        TarnGicPacket::buildData(packet, request.source, request.destination, request.messageId, sent, 0,
                                 at + n < words.size(), static_cast<uint16_t>(n), words.data() + at);
        std::vector<uint8_t> bytes = bytesOf(packet);
        if (itsBehaviour == wrongLengths)
            bytes.resize(TarnGicPacket::headerLength + std::max<int>(0, bytes[5] - 2));
        packets.push_back(std::move(bytes));
        counter = TarnGicPacket::nextCounter(counter);
    }
    return packets;
}

void SimulatedStation::handleBoot(const uint8_t* bytes, uint16_t length)
{
    std::vector<uint8_t> reply;
    const char* banner = nullptr;
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsBootRequests.emplace_back(bytes, bytes + length);
        if (length >= 4 && !takeDrop()) {
            const auto found = itsDevices.find(bytes[1]);
            if (found != itsDevices.end()) {
                reply = found->second.answerBoot(bytes, length);
                if (bytes[3] == kCommandStartApplication && !reply.empty() && !found->second.inBoot && itsBanners)
                    banner = applicationBanner;
            }
        }
    }
    itsChanged.notify_all();
    if (!reply.empty())
        sendPacket(reply);
    if (banner)
        sendBanner(banner);
}
