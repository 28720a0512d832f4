#include "batterytool/BTManagerCommErrorReport.h"

#include <initializer_list>
#include <string>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

constexpr const char* eventTexts[BTManagerCommErrorReport::codeCount] = {
    "Communication Error detected, LinkLayer no byte 0",
    "Communication Error detected, LinkLayer buffer full or corrupt",
    "Communication Error detected, LinkLayer corrup data",
    "Communication Error detected, LinkLayer checksum",
    "Communication Error detected, TransactionLayer boot packet",
    "Communication Error detected, TransactionLayer boot cmd packet",
    "Communication Error detected, TransactionLayer boot packet unexpected",
    "Communication Error detected, TransactionLayer gic unexpected",
    "Communication Error detected, TransactionLayer gic source",
    "Communication Error detected, TransactionLayer gic destination",
    "Communication Error detected, TransactionLayer gic counter",
    "Communication Error detected, TransactionLayer gic message",
    "Communication Error detected, TransactionLayer gic lenght",
    "Communication Error detected, TransactionLayer gic reply size",
    "Communication Error detected, TransactionLayer gic read overflow",
    "Communication Error detected, SessionLayer tool init failure",
    "Communication Error detected, SessionLayer no session matching",
    "Communication Error detected, SessionLayer subscription failure",
    "Communication Error detected, SessionLayer subscription unknow",
    "Communication Error detected, Tarnsession read error",
    "Communication Error detected, Tarnsession write error",
    "Communication Error detected, Tarnsession checksum error",
    "Communication Error detected, Tarnsession reset timer",
    "Communication Error detected, Tarnsession link timeout",
    "Communication Error detected, Tarnsession subscription stop",
    "Communication Error detected, TarnHrte checksum",
    "Communication Error detected, TarnHrte framing",
    "Communication Error detected, TarnHrte length",
    "Communication Error detected, TarnHrte overflow",
    "Communication Error detected, TarnHrte noise",
};

// One block of the report: its title, then a line per counter from the first one on, then a line feed.
struct Block {
    const char* title;
    int first;
    std::initializer_list<const char*> labels;
};

const Block blocks[] = {
    {"----- LLP LinkLayer level -----",
     0,
     {"no_byte_0                   = ", "buffer_full_or_corrupt      = ", "corrupt                     = ",
      "checksum                    = "}},
    {"----- LLP_BOOT Transaction level -----",
     4,
     {"boot_packet                 = ", "boot_cmd_packet             = ", "boot_packet_unexpected      = "}},
    {"----- LLP_GIC Transaction level -----",
     7,
     {"gic_unexpected              = ", "gic_source                  = ", "gic_destination             = ",
      "gic_counter                 = ", "gic_message                 = ", "gic_length                  = ",
      "gic_reply_size              = ", "gic_read_overflow           = "}},
    {"----- LLP_GIC SessionLayer level -----",
     15,
     {"gic_tool_init_failure             = ", "gic_no_session_matching           = ",
      "gic_status_subscription_failure   = ", "gic_subscription_unknow           = "}},
    {"----- LLP_GIC Tarnsession level -----",
     19,
     {"read_error                  = ", "write_error                 = ", "checksum_error              = ",
      "reset_timer                 = ", "link_timeout                = ", "subscription_stop           = "}},
};

} // namespace

const char* BTManagerCommErrorReport::eventText(int code)
{
    return code >= 0 && code < codeCount ? eventTexts[code] : nullptr;
}

OMString BTManagerCommErrorReport::report(const Counters& counters, int32_t lastConnectionTime,
                                          int32_t lastDisconnectionTime)
{
    std::string text;
    for (const Block& block : blocks) {
        text += block.title;
        int index = block.first;
        for (const char* label : block.labels) {
            text += "\n";
            text += label;
            text += std::to_string(counters[static_cast<size_t>(index++)]);
        }
        text += "\n";
    }
    text += "----- Communication status -----";
    text += "\nlastConnectionTime          = " + std::to_string(lastConnectionTime);
    text += "\nlastDisconnectionTime       = " + std::to_string(lastDisconnectionTime);
    text += "\n";
    return OMString(text);
}

OMString BTManagerCommErrorReport::resetText()
{
    return OMString("Communication error reseted !");
}

OMString BTManagerCommErrorReport::listing(const OMList<OMString>& entries, int maxEntries)
{
    std::string text = "List of the last " + std::to_string(maxEntries) + " logs (oldest is the first)\n";
    for (const OMString& entry : entries) {
        text += "   ";
        text += entry.str();
        text += "\n";
    }
    return OMString(text);
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
