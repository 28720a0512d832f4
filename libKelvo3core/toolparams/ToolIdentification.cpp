#include "toolparams/ToolIdentification.h"

#include "toolparams/DayDateRow.h"
#include "toolparams/PackedRecordBytes.h"
#include "utilities/NumberFunctions.h"

#include <cstdint>
#include <string>

namespace {
typedef ToolIdentification Identification;

// The leading number of a piece; false when it passes 65535 or the piece is a negative number, which a 16-bit
// version number cannot hold either.
bool pieceNumber(const std::string& piece, uint16_t& number)
{
    if (piece.size() > 1 && piece[0] == '-' && piece[1] >= '0' && piece[1] <= '9')
        return false;
    return leadingVersionNumber(piece, number);
}

// Splits text (its first 99 characters) at dots, empty pieces skipped, and stores the leading numbers of the
// first count pieces; the destinations are 0 first and stop at the first missing piece. A number that a
// 16-bit field cannot hold (past 65535, or negative) makes the text no version: every destination stays 0.
void parseVersion(const OMString& text, uint16_t* destinations[], int count)
{
    for (int i = 0; i < count; ++i)
        *destinations[i] = 0;
    const std::string head = text.str().substr(0, 99);
    std::size_t position = 0;
    uint16_t numbers[4] = {0, 0, 0, 0};
    for (int i = 0; i < count && i < 4; ++i) {
        while (position < head.size() && head[position] == '.')
            ++position;
        if (position >= head.size())
            break;
        const std::size_t end = head.find('.', position);
        const std::string piece = head.substr(position, end == std::string::npos ? std::string::npos : end - position);
        if (!pieceNumber(piece, numbers[i]))
            return;
        position = end == std::string::npos ? head.size() : end;
    }
    for (int i = 0; i < count && i < 4; ++i)
        *destinations[i] = numbers[i];
}
} // namespace

void ToolIdentification::declareTable(SerializableClassTable<ToolIdentification>& table)
{
    const OMString none("N/A");
    table.name("ToolIdentification")
        .attribute(1, "usApplicationVersion", &Identification::usApplicationVersion, uint16_t(0))
        .attribute(2, "usApplicationRevision", &Identification::usApplicationRevision, uint16_t(0))
        .attribute(3, "usApplicationBuild", &Identification::usApplicationBuild, uint16_t(0))
        .attribute(4, "usBootLoaderVersion", &Identification::usBootLoaderVersion, uint16_t(0))
        .attribute(5, "usBootLoaderRevision", &Identification::usBootLoaderRevision, uint16_t(0))
        .attribute(6, "usBootLoaderBuild", &Identification::usBootLoaderBuild, uint16_t(0))
        .attribute(7, "uiHWSerialNumber", &Identification::uiHWSerialNumber, 0u)
        .attribute(8, "sManufacturerName", &Identification::sManufacturerName, none)
        .attribute(9, "sModel", &Identification::sModel, none)
        .attribute(10, "sSerialNumber", &Identification::sSerialNumber, none)
        .attribute(11, "sUserComment", &Identification::sUserComment, none)
        .attribute(12, "sUserInformation1", &Identification::sUserInformation1, none)
        .attribute(13, "sUserInformation2", &Identification::sUserInformation2, none)
        .row(new DayDateRow<Identification>(14, "ProductionDate", &Identification::ProductionDate))
        .attribute(15, "usEepromRevision", &Identification::usEepromRevision, uint16_t(0))
        .attribute(16, "usHWVersion", &Identification::usHWVersion, uint16_t(0))
        .attribute(17, "HWSerialNumber", &Identification::HWSerialNumber, RhpBinary())
        .attribute(19, "usRCnumber", &Identification::usRCnumber, uint16_t(0))
        .attribute(18, "wirelessModuleConfig", &Identification::wirelessModuleConfig, RhpBinary())
        .attribute(21, "usHWRevision", &Identification::usHWRevision, uint16_t(0))
        .attribute(20, "usHWType", &Identification::usHWType, uint16_t(0))
        .attribute(22, "eWifiModuleType", &Identification::eWifiModuleType, 0);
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
    auto line = [&text](const char* name, const OMString& value) {
        text += "  " + OMString(name) + " : " + value + "\n";
    };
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
