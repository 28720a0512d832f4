#include "toolparams/ToolIdentification.h"

#include "toolparams/DayDateRow.h"
#include "toolparams/PackedRecordBytes.h"

#include <cstdlib>
#include <string>

namespace {
typedef ToolIdentification C;

// Splits text (its first 99 characters) at dots, empty pieces skipped, and stores the first count pieces
// as atoi reads them, cut to 16 bits; the destinations are 0 first and stop at the first missing piece.
void parseVersion(const OMString& text, uint16_t* destinations[], int count)
{
    for (int i = 0; i < count; ++i)
        *destinations[i] = 0;
    const std::string head = text.str().substr(0, 99);
    std::size_t position = 0;
    for (int i = 0; i < count; ++i) {
        while (position < head.size() && head[position] == '.')
            ++position;
        if (position >= head.size())
            return;
        const std::size_t end = head.find('.', position);
        const std::string piece = head.substr(position, end == std::string::npos ? std::string::npos : end - position);
        *destinations[i] = static_cast<uint16_t>(std::atoi(piece.c_str()));
        position = end == std::string::npos ? head.size() : end;
    }
}
} // namespace

void ToolIdentification::declareTable(SerializableClassTable<ToolIdentification>& table)
{
    const OMString none("N/A");
    table.name("ToolIdentification")
        .attribute(1, "usApplicationVersion", &C::usApplicationVersion, uint16_t(0))
        .attribute(2, "usApplicationRevision", &C::usApplicationRevision, uint16_t(0))
        .attribute(3, "usApplicationBuild", &C::usApplicationBuild, uint16_t(0))
        .attribute(4, "usBootLoaderVersion", &C::usBootLoaderVersion, uint16_t(0))
        .attribute(5, "usBootLoaderRevision", &C::usBootLoaderRevision, uint16_t(0))
        .attribute(6, "usBootLoaderBuild", &C::usBootLoaderBuild, uint16_t(0))
        .attribute(7, "uiHWSerialNumber", &C::uiHWSerialNumber, 0u)
        .attribute(8, "sManufacturerName", &C::sManufacturerName, none)
        .attribute(9, "sModel", &C::sModel, none)
        .attribute(10, "sSerialNumber", &C::sSerialNumber, none)
        .attribute(11, "sUserComment", &C::sUserComment, none)
        .attribute(12, "sUserInformation1", &C::sUserInformation1, none)
        .attribute(13, "sUserInformation2", &C::sUserInformation2, none)
        .row(new DayDateRow<C>(14, "ProductionDate", &C::ProductionDate))
        .attribute(15, "usEepromRevision", &C::usEepromRevision, uint16_t(0))
        .attribute(16, "usHWVersion", &C::usHWVersion, uint16_t(0))
        .attribute(17, "HWSerialNumber", &C::HWSerialNumber, RhpBinary())
        .attribute(19, "usRCnumber", &C::usRCnumber, uint16_t(0))
        .attribute(18, "wirelessModuleConfig", &C::wirelessModuleConfig, RhpBinary())
        .attribute(21, "usHWRevision", &C::usHWRevision, uint16_t(0))
        .attribute(20, "usHWType", &C::usHWType, uint16_t(0))
        .attribute(22, "eWifiModuleType", &C::eWifiModuleType, 0);
}

void ToolIdentification::clear()
{
    classTable().reset(*this);
    sManufacturerName = sModel = sSerialNumber = sUserComment = sUserInformation1 = sUserInformation2 = OMString();
}

void ToolIdentification::setApplicationVersionFromText(const OMString& text)
{
    uint16_t* destinations[] = {&usApplicationVersion, &usApplicationRevision, &usApplicationBuild, &usRCnumber};
    parseVersion(text, destinations, 4);
}

void ToolIdentification::setBootLoaderVersionFromText(const OMString& text)
{
    uint16_t scratch = 0;
    uint16_t* destinations[] = {&usBootLoaderVersion, &usBootLoaderRevision, &usBootLoaderBuild, &scratch};
    parseVersion(text, destinations, 4);
}

OMString ToolIdentification::getBootLoaderVersionText() const
{
    return OMString::format("%u.%u.%u", unsigned(usBootLoaderVersion), unsigned(usBootLoaderRevision),
                            unsigned(usBootLoaderBuild));
}

void ToolIdentification::setHWVersion(uint16_t value)
{
    usHWVersion = value;
    usHWType = static_cast<uint16_t>(value >> 8);
    usHWRevision = static_cast<uint16_t>(value & 0xFF);
}

OMString ToolIdentification::dump() const
{
    OMString text = "ToolIdentification\n";
    auto line = [&text](const char* name, const OMString& value) { text += "  " + OMString(name) + " : " + value + "\n"; };
    auto integer = [&line](const char* name, int32_t value) { line(name, OMString::format("%i", value)); };
    line("ProductionDate", ProductionDate.toString(1));
    line("sManufacturerName", sManufacturerName);
    line("sModel", sModel);
    line("sSerialNumber", sSerialNumber);
    line("HWSerialNumber", PackedRecordBytes::hexDump(HWSerialNumber));
    line("sUserComment", sUserComment);
    line("sUserInformation1", sUserInformation1);
    line("sUserInformation2", sUserInformation2);
    integer("uiHWSerialNumber", static_cast<int32_t>(uiHWSerialNumber));
    integer("usApplicationBuild", usApplicationBuild);
    integer("usApplicationRevision", usApplicationRevision);
    integer("usApplicationVersion", usApplicationVersion);
    integer("usBootLoaderBuild", usBootLoaderBuild);
    integer("usBootLoaderRevision", usBootLoaderRevision);
    integer("usBootLoaderVersion", usBootLoaderVersion);
    integer("usEepromRevision", usEepromRevision);
    integer("usHWType", usHWType);
    integer("usHWRevision", usHWRevision);
    integer("usRCnumber", usRCnumber);
    line("wirelessModuleConfig", PackedRecordBytes::hexDump(wirelessModuleConfig));
    integer("eWifiModuleType", eWifiModuleType);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(ToolIdentification)
