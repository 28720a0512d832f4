#include "SimulatedStationDevice.h"

#include "tarn/TarnBootRequest.h"

#include <algorithm>

using TarnStackImplementationPkg::TarnBootRequest;

namespace {

// GIC tasks the device answers.
enum Task : uint8_t {
    taskIdentify0 = 0,
    taskIdentify1 = 1,
    taskIdentify2 = 2,
    taskIdentity = 3,
    taskLinkTimeout = 4,
    taskResetTimer = 5,
    taskGoToBoot = 8,
    taskAssignAddress = 17,
    taskSingleRead = 19,
    taskSingleWrite = 20,
    taskGicLength = 25,
    taskWrite = 27,
    taskRead = 28,
    taskUpdateChecksum = 32,
    taskSubscribe = 34,
    taskStopSubscription = 36,
    taskExtendedInfo2 = 40,
    taskExtendedType = 41
};

bool isSizeClassLength(uint16_t length)
{
    static const uint16_t lengths[] = {4, 8, 16, 32, 64, 128, 254};
    return std::find(std::begin(lengths), std::end(lengths), length) != std::end(lengths);
}

SimulatedStationDevice::Answer dataAnswer(std::vector<uint16_t> words)
{
    SimulatedStationDevice::Answer answer;
    answer.kind = SimulatedStationDevice::Answer::data;
    answer.words = std::move(words);
    return answer;
}

} // namespace

SimulatedStationDevice::Answer SimulatedStationDevice::statusAnswer(uint8_t status)
{
    Answer answer;
    answer.kind = Answer::taskStatus;
    answer.status = status;
    return answer;
}

SimulatedStationDevice::SimulatedStationDevice(uint16_t deviceType, uint16_t deviceId) : type(deviceType), id(deviceId)
{
}

uint16_t SimulatedStationDevice::wordsPerPacket() const
{
    return static_cast<uint16_t>(std::min<int>(127, std::max<int>(2, gicLength / 2)));
}

uint16_t SimulatedStationDevice::statusWord() const
{
    const auto found = items.find(referenceStatus);
    return found == items.end() || found->second.empty() ? 0 : found->second[0];
}

void SimulatedStationDevice::setAttention(bool attention)
{
    std::vector<uint16_t>& status = item(referenceStatus);
    if (status.empty())
        status.push_back(0);
    status[0] = static_cast<uint16_t>(attention ? status[0] | statusAttention : status[0] & ~statusAttention);
}

SimulatedStationDevice::Answer SimulatedStationDevice::answerGic(uint8_t task, uint8_t key,
                                                                 const std::vector<uint16_t>& words)
{
    if (requestHook) {
        Answer instead;
        if (requestHook(*this, task, key, words, instead))
            return instead;
    }
    const auto demanded = taskStatuses.find(task);
    if (demanded != taskStatuses.end())
        return statusAnswer(demanded->second);
    if (inBoot)
        return Answer();
    switch (task) {
    case taskIdentify0:
        return dataAnswer({info0});
    case taskIdentify1:
        return dataAnswer({info1});
    case taskIdentify2:
        return dataAnswer({info2});
    case taskExtendedType:
        return dataAnswer({extendedType ? extendedType : type});
    case taskExtendedInfo2:
        return dataAnswer({extendedInfo2 ? extendedInfo2 : info2});
    case taskIdentity:
        return dataAnswer({type, id});
    case taskLinkTimeout:
    case taskResetTimer:
        if (words.size() != 1)
            return statusAnswer(statusWrongLength);
        (task == taskLinkTimeout ? linkTimeout : resetTimer) = words[0];
        return statusAnswer(0);
    case taskGoToBoot:
        // The device restarts into its boot loader without answering.
        inBoot = true;
        selectedBank = 0xFF;
        return Answer();
    case taskSingleRead:
        return readItem(key, 0, 1);
    case taskSingleWrite:
        if (words.size() != 1)
            return statusAnswer(statusWrongLength);
        return writeItem(key, 0, words);
    case taskGicLength:
        if (key == 0)
            return dataAnswer({maxGicLength});
        if (words.size() != 1 || !isSizeClassLength(words[0]) || words[0] > maxGicLength)
            return statusAnswer(statusOutOfRange);
        gicLength = words[0];
        return statusAnswer(0);
    case taskWrite:
        if (words.size() < 2 || words.size() != static_cast<std::size_t>(words[1]) + 2)
            return statusAnswer(statusWrongLength);
        return writeItem(key, words[0], std::vector<uint16_t>(words.begin() + 2, words.end()));
    case taskRead:
        if (words.size() != 2)
            return statusAnswer(statusWrongLength);
        return readItem(key, words[0], words[1]);
    case taskUpdateChecksum:
        if (words.size() != 2)
            return statusAnswer(statusWrongLength);
        if (words[0] != type || words[1] != id)
            return statusAnswer(statusOutOfRange);
        checksumUpdates.push_back({key, words[0], words[1]});
        return statusAnswer(0);
    case taskSubscribe:
        if (words.size() != 3)
            return statusAnswer(statusWrongLength);
        if (items.find(key) == items.end())
            return statusAnswer(statusUnknownItem);
        if (static_cast<std::size_t>(words[0]) + words[1] > items[key].size())
            return statusAnswer(statusOutOfRange);
        subscriptions[key] = {words[0], words[1], words[2]};
        return statusAnswer(0);
    case taskStopSubscription:
        subscriptions.erase(key);
        return statusAnswer(0);
    default:
        return statusAnswer(statusUnknownTask);
    }
}

SimulatedStationDevice::Answer SimulatedStationDevice::readItem(uint8_t reference, uint16_t offset, uint16_t size)
{
    if (itemHook)
        itemHook(*this, reference, false, offset, size);
    const auto found = items.find(reference);
    if (found == items.end())
        return statusAnswer(statusUnknownItem);
    if (static_cast<std::size_t>(offset) + size > found->second.size())
        return statusAnswer(statusOutOfRange);
    return dataAnswer(std::vector<uint16_t>(found->second.begin() + offset, found->second.begin() + offset + size));
}

SimulatedStationDevice::Answer SimulatedStationDevice::writeItem(uint8_t reference, uint16_t offset,
                                                                 const std::vector<uint16_t>& words)
{
    const auto found = items.find(reference);
    if (found == items.end())
        return statusAnswer(statusUnknownItem);
    if (static_cast<std::size_t>(offset) + words.size() > found->second.size())
        return statusAnswer(statusOutOfRange);
    std::copy(words.begin(), words.end(), found->second.begin() + offset);
    if (itemHook)
        itemHook(*this, reference, true, offset, static_cast<uint16_t>(words.size()));
    return statusAnswer(0);
}

std::vector<uint8_t> SimulatedStationDevice::bootDone(uint8_t command, uint8_t sequence,
                                                      const std::vector<uint8_t>& data)
{
    // The command echoed at byte 1 (the short layout) and at byte 3 (the standard one); data from byte 4.
    std::vector<uint8_t> reply{TarnBootRequest::packetType, command, sequence, command};
    if (data.empty())
        reply.insert(reply.end(), {0x00, 0x00, 0x00, 0x00});
    reply.insert(reply.end(), data.begin(), data.end());
    return reply;
}

std::vector<uint8_t> SimulatedStationDevice::bootFailed(uint8_t command, uint8_t sequence, uint8_t errorId,
                                                        uint16_t waitMs)
{
    // No echo; the command at byte 4, the error id at 5, the wait time at 6..7.
    return {
        TarnBootRequest::packetType,      0x00, sequence, 0x00, command, errorId, static_cast<uint8_t>(waitMs & 0xFF),
        static_cast<uint8_t>(waitMs >> 8)};
}

void SimulatedStationDevice::placeModel()
{
    std::map<uint32_t, uint8_t>& bank = banks[modelBank];
    const uint8_t bytes[] = {static_cast<uint8_t>(modelWord1 & 0xFF), static_cast<uint8_t>(modelWord1 >> 8),
                             static_cast<uint8_t>(modelWord2 & 0xFF), static_cast<uint8_t>(modelWord2 >> 8)};
    for (uint32_t i = 0; i < 4; ++i)
        bank[modelAddress + i] = bytes[i];
}

std::vector<uint8_t> SimulatedStationDevice::answerBoot(const uint8_t* request, uint16_t length)
{
    if (!inBoot || length < 4)
        return {};
    const uint8_t sequence = request[2];
    const uint8_t command = request[3];
    const uint8_t low = command & 0x0F;
    switch (command >> 4) {
    case 0x0:
        if (command != 0x03 || length < 6)
            break;
        if (request[4] == 0x20) {
            // The sync reply: 0x80 at byte 2, the options at bytes 4..5.
            return {
                TarnBootRequest::packetType,           command, 0x80, command, static_cast<uint8_t>(syncOptions & 0xFF),
                static_cast<uint8_t>(syncOptions >> 8)};
        }
        return bootDone(command, sequence);
    case 0x1:
        if (length < 8)
            break;
        selectedBank = low;
        bankAddress = static_cast<uint32_t>(request[4]) | static_cast<uint32_t>(request[5]) << 8
                      | static_cast<uint32_t>(request[6]) << 16 | static_cast<uint32_t>(request[7]) << 24;
        return bootDone(command, sequence);
    case 0x2:
    case 0x4: {
        if (selectedBank == 0xFF)
            return bootFailed(command, sequence, bootErrorNoBank);
        if (selectedBank == modelBank)
            placeModel();
        const uint16_t count = (command >> 4) == 0x2 ? low : static_cast<uint16_t>(16 * low);
        std::vector<uint8_t> data(count, 0xFF);
        const std::map<uint32_t, uint8_t>& bank = banks[selectedBank];
        for (uint16_t i = 0; i < count; ++i) {
            const auto found = bank.find(bankAddress + i);
            if (found != bank.end())
                data[i] = found->second;
        }
        bankAddress += count;
        return bootDone(command, sequence, data);
    }
    case 0x3:
    case 0x5: {
        const uint16_t count = (command >> 4) == 0x3 ? low : static_cast<uint16_t>(16 * low);
        if (selectedBank == 0xFF)
            return bootFailed(command, sequence, bootErrorNoBank);
        if (length != 4 + count)
            break;
        BankWrite write{selectedBank, bankAddress, std::vector<uint8_t>(request + 4, request + 4 + count)};
        for (uint16_t i = 0; i < count; ++i)
            banks[selectedBank][bankAddress + i] = request[4 + i];
        bankAddress += count;
        bankWrites.push_back(std::move(write));
        return bootDone(command, sequence);
    }
    case 0x6:
    case 0xA:
        if (busyCount > 0) {
            --busyCount;
            return bootFailed(command, sequence, bootWorkInProgress, busyWaitMs);
        }
        if ((command >> 4) == 0x6) {
            processedPackages.push_back(low);
        } else {
            ++erases;
            banks.clear();
        }
        return bootDone(command, sequence);
    case 0xB:
        return bootDone(command, sequence);
    case 0xC:
        return bootDone(command, sequence, std::vector<uint8_t>(8, 0));
    case 0xE: {
        if (length == 16)
            return bootDone(command, sequence);
        // Where the model type lies: bank at byte 4, its address at bytes 5..8.
        return bootDone(command, sequence,
                        {modelBank, static_cast<uint8_t>(modelAddress & 0xFF),
                         static_cast<uint8_t>((modelAddress >> 8) & 0xFF),
                         static_cast<uint8_t>((modelAddress >> 16) & 0xFF), static_cast<uint8_t>(modelAddress >> 24)});
    }
    case 0xF:
        if (command == 0xF0)
            inBoot = false;
        return bootDone(command, sequence);
    default:
        break;
    }
    return bootFailed(command, sequence, bootErrorUnknownCommand);
}
