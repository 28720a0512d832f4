#include "toolframes/BTAPRecordShape.h"

#include "assembly/AssemblyOperationFactory.h"
#include "assembly/AssemblyProcess.h"
#include "assembly/PostConditionFactory.h"
#include "assembly/StartConditionFactory.h"
#include "base/Loggable.h"
#include "toolframes/BTFrameStatus.h"
#include "utilities/Crc16CCITTNimbra.h"

#include <string>
#include <vector>

BTAPRecordShape::BTAPRecordShape(const Loggable& logger, const char* unit, bool withTightCodes)
    : itsLogger(logger), itsUnit(unit), itsWithTightCodes(withTightCodes)
{
}

void BTAPRecordShape::fail(const char* method, const OMString& message) const
{
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        itsLogger.log(Loggable::ERROR, itsUnit, __LINE__, true, method, message);
}

bool BTAPRecordShape::buildContent(RhpBinary& aBuffer, const AssemblyProcess& process, BTAPNodes& nodes) const
{
    uint8_t header[16 + 2 + kNameSize + kRecordTightCodes * kTightCodeSize + 2] = {};
    BTFieldCodec fields(header, sizeof(header));
    const UniqueIdentifier* guid = process.getItsUniqueIdentifier();
    fields.writeU32(0, guid->getPart1());
    fields.writeU32(4, guid->getPart2());
    fields.writeU32(8, guid->getPart3());
    fields.writeU32(12, guid->getPart4());
    fields.writeU16(16, static_cast<uint16_t>(process.getUiId() & 0xFFFFu));
    fields.writeText(18, process.getSName(), kNameSize);
    uint32_t size = 18 + kNameSize;
    if (itsWithTightCodes) {
        for (uint32_t i = 0; i < kRecordTightCodes; ++i, size += kTightCodeSize)
            fields.writeText(size, process.getItsTightCode(i)->getSCode(), kTightCodeSize);
    }
    size += 2; // the reserved word, 0
    aBuffer.append(header, size);

    static const uint8_t kNone[2] = {0, 0};
    if (process.getItsStartCondition() == nullptr)
        aBuffer.append(kNone, 2);
    else if (!nodes.buildStartCondition(aBuffer, process.getItsStartCondition()))
        return false;
    if (process.getItsAssemblyOperation() == nullptr)
        aBuffer.append(kNone, 2);
    else if (!nodes.buildAssemblyOperation(aBuffer, process.getItsAssemblyOperation()))
        return false;
    if (process.getItsPostCondition() == nullptr)
        aBuffer.append(kNone, 2);
    else if (!nodes.buildPostCondition(aBuffer, process.getItsPostCondition()))
        return false;
    return true;
}

int32_t BTAPRecordShape::extractContent(AssemblyProcess& process, const BTFieldCodec& area, uint32_t& offset,
                                        BTAPNodes& nodes) const
{
    static const char* const kMethod = "extract";
    auto notEnough = [&](const char* method) {
        fail(method, "Not enough data, uiBufferSize=" + std::to_string(area.getSize())
                         + ", uiOffset=" + std::to_string(offset));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    };
    if (!area.contains(offset, 16))
        return notEnough("extractUniqueIdentifier");
    uint32_t part = 0;
    UniqueIdentifier* guid = process.getItsUniqueIdentifier();
    area.readU32(offset, part);
    guid->setPart1(part);
    area.readU32(offset + 4, part);
    guid->setPart2(part);
    area.readU32(offset + 8, part);
    guid->setPart3(part);
    area.readU32(offset + 12, part);
    guid->setPart4(part);
    offset += 16;

    uint16_t number = 0;
    OMString name;
    if (area.readU16(offset, number) != BTFrameStatus::SUCCESS
        || area.readText(offset + 2, kNameSize, name) != BTFrameStatus::SUCCESS)
        return notEnough(kMethod);
    process.setUiId(number);
    process.setSName(name);
    offset += 2 + kNameSize;
    if (itsWithTightCodes) {
        for (uint32_t i = 0; i < kRecordTightCodes; ++i) {
            OMString code;
            if (area.readText(offset, kTightCodeSize, code) != BTFrameStatus::SUCCESS)
                return notEnough("extractTightCode");
            TightCode* tightCode = process.getItsTightCode(i);
            tightCode->setUiTightCodeNbr(i);
            tightCode->setSCode(code);
            offset += kTightCodeSize;
        }
    }
    offset += 2; // the reserved word

    int16_t code = 0;
    if (area.readI16(offset, code) != BTFrameStatus::SUCCESS)
        return notEnough(kMethod);
    offset += 2;
    if (code != 0) {
        StartCondition* condition = createStartCondition(code);
        if (condition == nullptr) {
            fail(kMethod, "pStartCondition is NULL");
            return BTFrameStatus::INVALID_CONTENT;
        }
        process.setItsStartCondition(condition);
        const int32_t status = nodes.extractStartCondition(condition, area, offset);
        if (status != BTFrameStatus::SUCCESS)
            return status;
    }

    if (area.readI16(offset, code) != BTFrameStatus::SUCCESS)
        return notEnough(kMethod);
    offset += 2;
    AssemblyOperation* operation = code == 0 ? nullptr : createAssemblyOperation(code);
    if (operation == nullptr) {
        fail(kMethod, "pAssemblyOperation is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    process.setItsAssemblyOperation(operation);
    int32_t status = nodes.extractAssemblyOperation(operation, area, offset);
    if (status != BTFrameStatus::SUCCESS)
        return status;

    if (area.readI16(offset, code) != BTFrameStatus::SUCCESS)
        return notEnough(kMethod);
    offset += 2;
    if (code != 0) {
        PostCondition* condition = createPostCondition(code);
        if (condition == nullptr) {
            fail(kMethod, "pPostCondition is NULL");
            return BTFrameStatus::INVALID_CONTENT;
        }
        process.setItsPostCondition(condition);
        status = nodes.extractPostCondition(condition, area, offset);
    }
    return status;
}

bool BTAPRecordShape::buildRecord(RhpBinary& aBuffer, const AssemblyProcess& process, BTAPNodes& nodes,
                                  uint32_t recordSize, bool padded) const
{
    RhpBinary content;
    if (!buildContent(content, process, nodes)) {
        if (padded) // what was appended stays: the caller discards the buffer
            aBuffer.append(content.getData(), content.getLength());
        return false;
    }
    const int64_t length = static_cast<int64_t>(content.getLength()) + 4;
    if (padded && length > recordSize) {
        fail("build", "iSizeEmptyData is negative : iSizeEmptyData=" + std::to_string(recordSize - length));
        return false;
    }
    if (!padded && length > recordSize) {
        fail("build", "Assembly process too long for the tool's area, uiSize=" + std::to_string(length));
        return false;
    }
    const uint16_t lengthWord = static_cast<uint16_t>(padded ? recordSize : length);
    const uint8_t lengthBytes[2] = {static_cast<uint8_t>(lengthWord >> 8), static_cast<uint8_t>(lengthWord & 0xFF)};
    aBuffer.append(lengthBytes, 2);
    aBuffer.append(content.getData(), content.getLength());
    if (padded) {
        const std::vector<uint8_t> zeros(recordSize - static_cast<uint32_t>(length), 0);
        aBuffer.append(zeros.data(), static_cast<uint32_t>(zeros.size()));
    }
    // The CRC covers the whole buffer, which the caller hands over empty.
    const uint16_t crc = Crc16CCITTNimbra::compute(0, aBuffer.getData(), aBuffer.getLength());
    const uint8_t crcBytes[2] = {static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc & 0xFF)};
    aBuffer.append(crcBytes, 2);
    return true;
}

int32_t BTAPRecordShape::extractRecord(AssemblyProcess& process, const uint8_t* data, uint32_t size, uint32_t& offset,
                                       BTAPNodes& nodes, uint32_t recordSize) const
{
    static const char* const kMethod = "extract";
    if (data == nullptr || size == 0) {
        fail(kMethod, "pBuffer is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    if (offset > size || size - offset != recordSize) {
        fail(kMethod,
             "Incorrect data size, uiBufferSize=" + std::to_string(size) + ", uiOffset=" + std::to_string(offset));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint8_t* record = data + offset;
    // The nodes are read no further than the CRC.
    const BTFieldCodec area(record, recordSize - 2);
    uint16_t length = 0;
    area.readU16(0, length);
    if (length != recordSize) {
        fail(kMethod, "Incorrect data size, uiSize=" + std::to_string(length));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    uint32_t local = 2;
    const int32_t status = extractContent(process, area, local, nodes);
    if (status != BTFrameStatus::SUCCESS) {
        offset += local;
        return status;
    }
    uint16_t stored = 0;
    BTFieldCodec(record, recordSize).readU16(recordSize - 2, stored);
    offset += recordSize;
    if (stored != Crc16CCITTNimbra::compute(0, record, recordSize - 2)) {
        fail(kMethod, "crc does not match");
        return BTFrameStatus::INCORRECT_CRC;
    }
    return BTFrameStatus::SUCCESS;
}
