#include "tarn/TarnBootRequest.h"

#include <cstring>

namespace TarnStackImplementationPkg {

TarnBootRequest TarnBootRequest::command(uint8_t destination, uint8_t sequence, uint8_t high, uint8_t low,
                                         uint8_t lowLimit, uint16_t length)
{
    TarnBootRequest request;
    if (low > lowLimit)
        return request;
    request.itsBytes[0] = packetType;
    request.itsBytes[1] = destination;
    request.itsBytes[2] = sequence;
    request.itsBytes[3] = static_cast<uint8_t>(high | low);
    request.itsLength = length;
    return request;
}

TarnBootRequest TarnBootRequest::getSync(uint8_t destination)
{
    TarnBootRequest request = command(destination, 0, 0x03, 0, 0, 6);
    request.itsBytes[4] = 0x20;
    request.itsBytes[5] = 0x00;
    return request;
}

TarnBootRequest TarnBootRequest::setCommSpeed(uint8_t destination, uint8_t sequence, uint8_t speed)
{
    TarnBootRequest request = command(destination, sequence, 0x03, 0, 0, 6);
    request.itsBytes[4] = speed;
    request.itsBytes[5] = 0x00;
    return request;
}

TarnBootRequest TarnBootRequest::selectBank(uint8_t destination, uint8_t sequence, uint8_t bank, uint32_t bankAddress)
{
    TarnBootRequest request = command(destination, sequence, 0x10, bank, 0x0F, 8);
    if (request.isEmpty())
        return request;
    for (int i = 0; i < 4; ++i)
        request.itsBytes[4 + i] = static_cast<uint8_t>(bankAddress >> (8 * i));
    return request;
}

namespace {

// A chunk that readChunk or writeChunk can give: bytes 0x?0 | n moving n bytes, blocks 0x?0 | k (k 1 to 15)
// moving 16 k bytes.
bool isBootChunk(const TarnBootRequest::Chunk& chunk, uint8_t bytesCommand, uint8_t blocksCommand)
{
    const uint8_t kind = chunk.command & 0xF0;
    const uint8_t nibble = chunk.command & 0x0F;
    if (kind == bytesCommand)
        return chunk.count == nibble;
    return kind == blocksCommand && nibble > 0 && chunk.count == nibble * 16;
}

} // namespace

TarnBootRequest TarnBootRequest::readBank(uint8_t destination, uint8_t sequence, const Chunk& chunk)
{
    if (!isBootChunk(chunk, 0x20, 0x40))
        return TarnBootRequest();
    return command(destination, sequence, chunk.command & 0xF0, chunk.command & 0x0F, 0x0F, 4);
}

TarnBootRequest TarnBootRequest::writeBank(uint8_t destination, uint8_t sequence, const Chunk& chunk,
                                           const uint8_t* data)
{
    if (!isBootChunk(chunk, 0x30, 0x50) || (chunk.count > 0 && data == nullptr))
        return TarnBootRequest();
    TarnBootRequest request = command(destination, sequence, chunk.command & 0xF0, chunk.command & 0x0F, 0x0F,
                                      4 + chunk.count);
    if (chunk.count > 0)
        std::memcpy(request.itsBytes.data() + 4, data, chunk.count);
    return request;
}

TarnBootRequest TarnBootRequest::processPackage(uint8_t destination, uint8_t sequence, uint8_t package)
{
    return command(destination, sequence, 0x60, package, 0x0F, 4);
}

TarnBootRequest TarnBootRequest::eraseApplication(uint8_t destination, uint8_t sequence, uint8_t parameter)
{
    return command(destination, sequence, 0xA0, parameter, 0x0F, 4);
}

TarnBootRequest TarnBootRequest::getBankInfo(uint8_t destination, uint8_t sequence, uint8_t bank)
{
    return command(destination, sequence, 0xB0, bank, 0x0F, 4);
}

TarnBootRequest TarnBootRequest::getCommInfo(uint8_t destination, uint8_t sequence, uint8_t parameter)
{
    return command(destination, sequence, 0xC0, parameter, 0x0F, 8);
}

TarnBootRequest TarnBootRequest::getModelType(uint8_t destination, uint8_t sequence, uint8_t parameter)
{
    return command(destination, sequence, 0xE0, parameter, 0x0F, 4);
}

TarnBootRequest TarnBootRequest::getTaskInfo(uint8_t destination, uint8_t sequence, uint8_t parameter)
{
    return command(destination, sequence, 0xE0, parameter, 0x0F, 16);
}

TarnBootRequest TarnBootRequest::startTask(uint8_t destination, uint8_t sequence, uint8_t task)
{
    // 0xFC and above are the task checks.
    return command(destination, sequence, 0xF0, task, 0x0B, 4);
}

TarnBootRequest TarnBootRequest::completeLoad(uint8_t destination, uint8_t sequence)
{
    return startTask(destination, sequence, 0);
}

TarnBootRequest TarnBootRequest::checkTask(uint8_t destination, uint8_t sequence, uint8_t task)
{
    if (task > 3)
        return TarnBootRequest();
    return command(destination, sequence, 0xFC, task, 0x03, 4);
}

TarnBootRequest::Chunk TarnBootRequest::chunk(uint16_t length, uint16_t done, uint8_t bytesCommand,
                                              uint8_t blocksCommand)
{
    if (length > maxTransfer || done > length)
        return Chunk{0, 0};
    const uint16_t remaining = static_cast<uint16_t>(length - done);
    if (remaining <= 15)
        return Chunk{static_cast<uint8_t>(bytesCommand | remaining), static_cast<uint8_t>(remaining)};
    const uint8_t blocks = static_cast<uint8_t>(remaining >> 4);
    return Chunk{static_cast<uint8_t>(blocksCommand | blocks), static_cast<uint8_t>(blocks * 16)};
}

TarnBootRequest::Chunk TarnBootRequest::readChunk(uint16_t length, uint16_t done)
{
    return chunk(length, done, 0x20, 0x40);
}

TarnBootRequest::Chunk TarnBootRequest::writeChunk(uint16_t length, uint16_t done)
{
    return chunk(length, done, 0x30, 0x50);
}

uint8_t TarnBootRequest::nextSequence(uint8_t sequence)
{
    const uint8_t next = static_cast<uint8_t>((sequence + 1) % 128);
    return next == 0 ? 1 : next;
}

} // namespace TarnStackImplementationPkg
