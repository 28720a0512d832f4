/*
 * Turns the tracker record into markup text and back, and its version numbers into dotted text and
 * back. declareTable lists the stored attributes, and Store and Load work on a MarkUpPSBuffer with
 * the root name in both directions. Construction and clear() both start from the table's defaults,
 * but clear() then replaces the texts and the date. The two version setters share parseVersion,
 * which changes its three targets together.
 */
#include "toolconfig/UWBTrackerConfiguration.h"

#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/DayDateRow.h"
#include "utilities/NumberFunctions.h"

#include <algorithm>
#include <string>

namespace {
typedef UWBTrackerConfiguration UWBC;

const char* const kUWBTrackerConfigurationUnit = "UWBTrackerConfiguration.cpp";
const char* const kRootName = "ConfigFile";

// The production date as its day text; unlike the tool records' dates it is always read: a stored form
// without it reads as an empty text, which gives time 0.
class ProductionDateRow : public DayDateRow<UWBC> {
public:
    using DayDateRow<UWBC>::DayDateRow;
    // Reads through a local text and date, then hands the seconds to setProductionDate, because
    // the date itself is private to the owner.
    void read(UWBC& owner, UnserializerForAttributes& u) const override
    {
        OMString text;
        u.unserializeAttribute(getNumber(), getName(), &text);
        TimeValue date;
        date.setFromDateString(text);
        owner.setProductionDate(date.getTime());
    }
};

// Version, revision and build from the first 100 characters of text, split at dots (empty tokens skipped). A
// number past 65535 makes the text no version: all three stay 0.
void parseVersion(const OMString& text, uint16_t& version, uint16_t& revision, uint16_t& build)
{
    // The targets are zeroed first and the numbers gathered aside, so an early return can never
    // leave a mix of old and new parts: "3.70000.1" gives 0, 0, 0.
    uint16_t* destinations[] = {&version, &revision, &build};
    for (uint16_t* destination : destinations)
        *destination = 0;
    const std::string head = text.str().substr(0, 100);
    uint16_t numbers[3] = {0, 0, 0};
    std::size_t position = 0;
    for (uint16_t& number : numbers) {
        // Skipping every dot before a token is what drops empty tokens: "1..5" gives version 1,
        // revision 5 and build 0. When only dots or nothing remain, the loop stops and the numbers
        // found so far are still copied out below.
        position = head.find_first_not_of('.', position);
        if (position == std::string::npos)
            break;
        // The last token has no dot after it, so find gives npos and min brings the end back to
        // the text's length.
        const std::size_t end = std::min(head.find('.', position), head.size());
        if (!leadingVersionNumber(head.substr(position, end - position), number))
            return;
        position = end;
    }
    for (int i = 0; i < 3; ++i)
        *destinations[i] = numbers[i];
}

} // namespace

void UWBTrackerConfiguration::declareTable(SerializableClassTable<UWBTrackerConfiguration>& table)
{
    // This default is what a newly constructed record shows in its five texts; clear() gives empty
    // texts instead.
    const OMString none("N/A");
    table.name("UWBTrackerConfiguration")
        .attribute(1, "usApplicationVersion", &UWBC::usApplicationVersion, uint16_t(0))
        .attribute(2, "usApplicationRevision", &UWBC::usApplicationRevision, uint16_t(0))
        .attribute(3, "usApplicationBuild", &UWBC::usApplicationBuild, uint16_t(0))
        .attribute(4, "usBootLoaderVersion", &UWBC::usBootLoaderVersion, uint16_t(0))
        .attribute(5, "usBootLoaderRevision", &UWBC::usBootLoaderRevision, uint16_t(0))
        .attribute(6, "usBootLoaderBuild", &UWBC::usBootLoaderBuild, uint16_t(0))
        .attribute(7, "sModel", &UWBC::sModel, none)
        .attribute(8, "sSerialNumber", &UWBC::sSerialNumber, none)
        .attribute(9, "sUserComment", &UWBC::sUserComment, none)
        .row(new ProductionDateRow(10, "ProductionDate", &UWBC::ProductionDate))
        .attribute(11, "sHWVersion", &UWBC::sHWVersion, none)
        .attribute(12, "sMACAddress", &UWBC::sMACAddress, none)
        .attribute(13, "usUWBChannel", &UWBC::usUWBChannel, uint16_t(0));
}

void UWBTrackerConfiguration::clear()
{
    // The reset has to come first: it writes the table's defaults, "N/A" among them, which the
    // next two lines then replace.
    classTable().reset(*this);
    sModel = sSerialNumber = sUserComment = sHWVersion = sMACAddress = OMString();
    ProductionDate.setFromDateString("01/01/1970");
}

int UWBTrackerConfiguration::readUWBTrackerConfig(OMString& text)
{
    // Despite the method's name, the record is the source here and text the result. The text is
    // built in a local buffer and copied out only after Store succeeds.
    MarkUpPSBuffer buffer{OMString(kRootName)};
    const int status = Store(&buffer);
    if (status != 0) {
        KLOG(Loggable::ERROR, kUWBTrackerConfigurationUnit, "UWBTrackerConfiguration::readUWBTrackerConfig",
             "Error when storing parameters");
        return status;
    }
    text = buffer.getBuffer();
    return 0;
}

int UWBTrackerConfiguration::writeUWBTrackerConfig(const OMString& text)
{
    // The opposite direction: text is the source and the record the result. The copy starts from
    // the present values, so an attribute that the markup lacks can keep its value; a
    // default-built record would bring in the defaults instead.
    MarkUpPSBuffer buffer{OMString(kRootName)};
    buffer.setBuffer(text);
    // Read into a copy: a text that fails half-way leaves this record whole.
    UWBTrackerConfiguration loaded(*this);
    const int status = loaded.Load(&buffer, 0);
    if (status != 0) {
        KLOG(Loggable::ERROR, kUWBTrackerConfigurationUnit, "UWBTrackerConfiguration::writeUWBTrackerConfig",
             "Error when loading parameters");
        return status;
    }
    *this = loaded;
    return 0;
}

OMString UWBTrackerConfiguration::getApplicationVersionText() const
{
    // Version 2, revision 14 and build 7 give "2.14.7", a form that setApplicationVersionFromText
    // takes back. The casts match the %u format, since a uint16_t passed to a variadic call is
    // promoted to int.
    return OMString::format("%u.%u.%u", unsigned(usApplicationVersion), unsigned(usApplicationRevision),
                            unsigned(usApplicationBuild));
}

OMString UWBTrackerConfiguration::getBootLoaderVersionText() const
{
    return OMString::format("%u.%u.%u", unsigned(usBootLoaderVersion), unsigned(usBootLoaderRevision),
                            unsigned(usBootLoaderBuild));
}

void UWBTrackerConfiguration::setApplicationVersionFromText(const OMString& text)
{
    parseVersion(text, usApplicationVersion, usApplicationRevision, usApplicationBuild);
}

void UWBTrackerConfiguration::setBootLoaderVersionFromText(const OMString& text)
{
    parseVersion(text, usBootLoaderVersion, usBootLoaderRevision, usBootLoaderBuild);
}

OMString UWBTrackerConfiguration::dump() const
{
    // Lines come out in the order of the calls below, not by attribute number: the date is first,
    // and each build stands before its revision and version. A channel of 5 gives "  usUWBChannel
    // : 5".
    OMString text = "UWBTrackerConfiguration\n";
    auto line = [&text](const char* name, const OMString& value) {
        text += "  " + OMString(name) + " : " + value + "\n";
    };
    auto number = [&line](const char* name, uint16_t value) { line(name, OMString::format("%u", unsigned(value))); };
    line("ProductionDate", ProductionDate.toString(1));
    line("sModel", sModel);
    line("sSerialNumber", sSerialNumber);
    line("sUserComment", sUserComment);
    number("usApplicationBuild", usApplicationBuild);
    number("usApplicationRevision", usApplicationRevision);
    number("usApplicationVersion", usApplicationVersion);
    number("usBootLoaderBuild", usBootLoaderBuild);
    number("usBootLoaderRevision", usBootLoaderRevision);
    number("usBootLoaderVersion", usBootLoaderVersion);
    line("sHWVersion", sHWVersion);
    line("sMACAddress", sMACAddress);
    number("usUWBChannel", usUWBChannel);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(UWBTrackerConfiguration)
