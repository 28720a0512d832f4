// The diagnostics texts: the decoded trace buffer (entries, error entry, last position, saved version), its raw
// dump, the status text after a motor tuning and its button word, the hexadecimal fields and the battery voltage.
#include "batterytool/BTSessionDiagnosticsText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace btsessiondiagnosticstexttest {
namespace {

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionDiagnosticsText;

void putLong(std::vector<uint8_t>& buffer, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        buffer[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A trace buffer with entry n holding time n, location (line n, address 0x00AB00 + n) and value 0x1000 + n.
std::vector<uint8_t> traceBuffer()
{
    std::vector<uint8_t> buffer(512, 0);
    putLong(buffer, 0, 0x01020304);
    for (uint32_t n = 1; n <= 49; ++n) {
        const std::size_t at = 14 + 10 * (n - 1);
        buffer[at + 1] = static_cast<uint8_t>(n);
        putLong(buffer, at + 2, (n << 24) | (0x00AB00 + n));
        putLong(buffer, at + 6, 0x1000 + n);
    }
    buffer[504] = 7;
    buffer[505] = 0x05;
    buffer[506] = 0x0A;
    buffer[507] = 0xC3;
    buffer[508] = 0xBE;
    buffer[509] = 0xEF;
    return buffer;
}

std::string decode(const std::vector<uint8_t>& buffer, bool& errorEntry)
{
    return BTSessionDiagnosticsText::decodeTraceBuffer(buffer.data(), errorEntry).c_str();
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(BTSessionDiagnosticsTextTest, TraceBufferText)
{
    bool errorEntry = true;
    const std::string text = decode(traceBuffer(), errorEntry);
    EXPECT_FALSE(errorEntry);
    EXPECT_EQ(text.rfind("Traces Last Time 0x01020304, Last Position (1 bytes): 7:\r\n\r\n TraceEntry:\r\n", 0), 0u);
    const char* parts[] = {
        "\r\n01 - Time 0x0001 @ 0x?? 00AB01 (line%256= 1) : 0x00001001\r\n",
        "\r\n09 - Time 0x0009 @ 0x?? 00AB09 (line%256= 9) : 0x00001009\r\n",
        "\r\n10 - Time 0x000A @ 0x?? 00AB0A (line%256= 10) : 0x0000100A\r\n",
        "\r\n49 - Time 0x0031 @ 0x?? 00AB31 (line%256= 49) : 0x00001031\r\n",
        "\r\nNormal read.\r\n\r\nbuffer CRC is not checked\r\n\r\nSaved Appli Version :",
        "\r\n - Version:  \t 0x?? 05\r\n - Revision: \t 0x?? 0A\r\n - Build:    \t 0x?? C3"
        "\r\n - CRC/RC:   \t 0xBEEF\r\n",
    };
    for (const char* part : parts)
        EXPECT_TRUE(has(text, part)) << part;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(BTSessionDiagnosticsTextTest, ErrorEntryAndLastPosition)
{
    struct Case {
        const char* what;
        uint32_t errorLocation;
        uint8_t lastPosition;
        bool errorEntry;
        const char* part;
    };
    const Case cases[] = {
        {"no error", 0, 3, false, "\r\nNormal read.\r\n"},
        {"error", 0xFE123456, 3, true, "\r\nError read: Time 0x0077 @ 0x?? 123456 (line%256= 254) : 0xCAFEF00D\r\n"},
        {"position 0 is 49", 0, 0, false, "Last Position (1 bytes): 49:"},
        {"position 49", 0, 49, false, "Last Position (1 bytes): 49:"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> buffer = traceBuffer();
        buffer[5] = 0x77;
        putLong(buffer, 6, c.errorLocation);
        putLong(buffer, 10, 0xCAFEF00D);
        buffer[504] = c.lastPosition;
        bool errorEntry = !c.errorEntry;
        const std::string text = decode(buffer, errorEntry);
        EXPECT_EQ(errorEntry, c.errorEntry) << c.what;
        EXPECT_TRUE(has(text, c.part)) << c.what;
        EXPECT_EQ(has(text, "Normal read."), !c.errorEntry) << c.what;
    }
}

TEST(BTSessionDiagnosticsTextTest, RawDumpSixteenBytesALine)
{
    std::vector<uint8_t> bytes(33);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i + 0xF0);
    const std::string text = BTSessionDiagnosticsText::rawTraceDump(bytes.data(), 33).c_str();
    std::string expected = "\r\nRaw Trace-Buffer (big endian):";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0)
            expected += "\r\n";
        char field[8];
        std::snprintf(field, sizeof(field), "0x%02X, ", bytes[i]);
        expected += field;
    }
    EXPECT_EQ(text, expected + "\r\n");
    EXPECT_TRUE(has(text, "0xFF, \r\n0x00, "));
}

TEST(BTSessionDiagnosticsTextTest, ButtonWordAndStatusText)
{
    struct Case {
        bool flags[7];
        uint16_t word;
    };
    const Case cases[] = {
        {{false, false, false, false, false, false, false}, 0x0000},
        {{true, false, false, false, false, false, false}, 0x0010},
        {{false, true, false, false, false, false, false}, 0x0020},
        {{false, false, true, false, false, false, false}, 0x0040},
        {{false, false, false, true, false, false, false}, 0x0008},
        {{false, false, false, false, false, false, true}, 0x0001},
        {{true, false, true, false, true, false, true}, 0x0055},
        {{true, true, true, true, true, true, true}, 0x007F},
    };
    for (const Case& c : cases) {
        const bool* f = c.flags;
        EXPECT_EQ(BTSessionDiagnosticsText::buttonsWord(f[0], f[1], f[2], f[3], f[4], f[5], f[6]), c.word);
    }
    const uint16_t supervisor[4] = {0x1234, 0, 0xABCD, 1};
    const uint16_t maintenance[3] = {0x0007, 0x00FF, 0x8000};
    const uint16_t buttons[2] = {0x0400, 0};
    EXPECT_EQ(std::string(BTSessionDiagnosticsText::statusAfterMotorTuning(supervisor, maintenance, buttons).c_str()),
              "\r\n\r\nSupervisor Status:\r\n0x1234 0x0000 0xABCD 0x0001 \r\n\r\n"
              "Maintenance Mode Status:\r\n0x0007 0x00FF 0x8000 \r\n\r\n"
              "Buttons Status:\r\n0x0400 0x0000 \r\n");
}

TEST(BTSessionDiagnosticsTextTest, HexFieldsAndVoltage)
{
    const uint8_t bytes[] = {0x01, 0x2C, 0x00, 0xAF};
    EXPECT_EQ(std::string(BTSessionDiagnosticsText::hexBytes(bytes, 4).c_str()), "012C00AF");
    EXPECT_EQ(std::string(BTSessionDiagnosticsText::hexBytes(bytes, 0).c_str()), "");
    const std::pair<uint16_t, uint32_t> voltages[] = {{0, 0}, {4095, 54}, {4096, 55}, {0x0F00, 51}, {0xFFFF, 879}};
    for (const auto& v : voltages)
        EXPECT_EQ(BTSessionDiagnosticsText::batteryVoltage(v.first), v.second) << v.first;
}

} // namespace
} // namespace btsessiondiagnosticstexttest
