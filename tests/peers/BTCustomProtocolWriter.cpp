/*
 * Builds the sub-frame in which a result record carries its process information, and makes such
 * information for tests. subFrameOf serialises the object and hands the bytes to subFrameAround,
 * which adds the length, type and CRC. makeProcessInfos supplies a result with the data that
 * subFrameOf later reads.
 */
#include "BTCustomProtocolWriter.h"

#include "base/RhpBinary.h"
#include "results/Result.h"
#include "results/VWXMLProcessInfos.h"
#include "serialization/Enum_SerializationType.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolparams/VWXMLSpindleDatas.h"
#include "utilities/Crc16CCITTNimbra.h"

#include <random>

std::vector<uint8_t> BTCustomProtocolWriter::subFrameAround(const std::vector<uint8_t>& object, uint16_t protocolType)
{
    // The 22 bytes are length 2, zeros 16, type 2 and CRC 2. A 10-byte object gives 32 bytes: the
    // object at 20 to 29, the CRC at 30 and 31. The length counts the whole sub-frame, so it must
    // be set before the CRC that covers it.
    std::vector<uint8_t> f(22 + object.size(), 0);
    const uint32_t length = static_cast<uint32_t>(f.size());
    f[0] = static_cast<uint8_t>(length >> 8);
    f[1] = static_cast<uint8_t>(length);
    f[18] = static_cast<uint8_t>(protocolType >> 8);
    f[19] = static_cast<uint8_t>(protocolType);
    std::copy(object.begin(), object.end(), f.begin() + 20);
    const uint16_t crc = Crc16CCITTNimbra::compute(0, f.data(), length - 2);
    f[length - 2] = static_cast<uint8_t>(crc >> 8);
    f[length - 1] = static_cast<uint8_t>(crc);
    return f;
}

std::vector<uint8_t> BTCustomProtocolWriter::subFrameOf(const Result& result)
{
    const VWXMLProcessInfos* infos = result.getItsVWXMLProcessInfos();
    if (infos == nullptr)
        return std::vector<uint8_t>(2, 0);
    // The tool serialises whatever the program does: the writer needs the serialisers even where the test
    // using it made none (they stay for the rest of the process, and the reading side uses them too).
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
    RhpBinary object;
    // The limit applies to the whole sub-frame, which leaves at most 490 bytes for the object.
    if (!infos->serialize(object, SERIALIZATION_BINARY) || object.getLength() > 512 - 22)
        return std::vector<uint8_t>(2, 0);
    return subFrameAround(std::vector<uint8_t>(object.getData(), object.getData() + object.getLength()));
}

void BTCustomProtocolWriter::makeProcessInfos(Result& result, uint32_t seed)
{
    // The setters below draw in turn from this one generator; moving one changes what a seed
    // gives.
    std::mt19937 random(seed);
    auto between = [&](uint32_t low, uint32_t high) {
        return std::uniform_int_distribution<uint32_t>(low, high)(random);
    };
    auto text = [&]() {
        OMString t;
        // The length is drawn once, as the loop's start value, so a text has 1 to 8 capital
        // letters.
        for (uint32_t i = between(1, 8); i > 0; --i)
            t += OMString::format("%c", static_cast<char>(between('A', 'Z')));
        return t;
    };
    VWXMLProcessInfos* infos = result.newItsVWXMLProcessInfos();
    infos->resetToDefault();
    infos->setPID_sPI1(text());
    infos->setPRS_sTNR(text());
    infos->setSID_sWID(text());
    infos->setSVNR(text());
    infos->setPRS_uiKNR(between(0, 100000));
    infos->setUiCIO(between(0, 100000));
    infos->setTSelectionType(static_cast<int32_t>(between(0, 3)));
    infos->setGRS_uiGNR(between(0, 9999));
    // Zero to three tool numbers from 1 to 64; the same number may occur twice.
    std::vector<uint32_t> excluded(between(0, 3));
    for (uint32_t& tool : excluded)
        tool = between(1, 64);
    infos->setVExcludedToolsForGRS(excluded);
    for (uint32_t i = between(1, 2); i > 0; --i) {
        VWXMLSpindleDatas datas;
        datas.setSTNR(text());
        datas.setUiKNR(between(0, 100000));
        infos->addASpindleDatas(datas);
    }
}
