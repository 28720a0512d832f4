// A firmware file for the tests, made of S-records: images for a model and variant, each with its header, its
// bank, data records of 16 bytes (with a gap after the first half, so that the bank is selected again there) and
// its end; the bytes an image writes can be collected.
#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace berthtest {
namespace firmwareload {

typedef std::map<uint32_t, uint8_t> BankBytes;

inline std::string srecord(int type, const std::vector<uint8_t>& bytes)
{
    unsigned sum = static_cast<unsigned>(bytes.size() + 1);
    char text[8];
    std::snprintf(text, sizeof text, "S%d%02X", type, static_cast<unsigned>(bytes.size() + 1));
    std::string line = text;
    for (uint8_t b : bytes) {
        std::snprintf(text, sizeof text, "%02X", b);
        line += text;
        sum += b;
    }
    std::snprintf(text, sizeof text, "%02X", ~sum & 0xFFu);
    return line + text;
}

// One image: its header for model and variant, its bank, data records of 16 bytes (a gap of 0x100 after the
// first half, so that the bank is selected again there), its end. bytes receives what the image writes.
inline std::vector<std::string> image(unsigned model, unsigned variant, uint8_t bank, int records, uint8_t seed,
                                      BankBytes* bytes = nullptr)
{
    const std::string identity = "@APP<" + std::to_string(model) + ">" + std::to_string(variant);
    std::vector<uint8_t> header = {0, 0};
    header.insert(header.end(), identity.begin(), identity.end());
    std::vector<std::string> lines = {srecord(0, header), srecord(6, {0, bank})};
    uint32_t address = 0x1000;
    for (int r = 0; r < records; ++r) {
        if (r == records / 2)
            address += 0x100;
        std::vector<uint8_t> data = {static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
                                     static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)};
        for (uint32_t i = 0; i < 16; ++i) {
            const auto value = static_cast<uint8_t>(seed + 7 * (address + i));
            data.push_back(value);
            if (bytes)
                (*bytes)[address + i] = value;
        }
        lines.push_back(srecord(3, data));
        address += 16;
    }
    lines.push_back("S70500000000FA");
    return lines;
}

inline std::string writeFile(const QTemporaryDir& dir, const std::vector<std::vector<std::string>>& images)
{
    const std::string path = dir.filePath(QStringLiteral("firmware.tma")).toStdString();
    std::ofstream out(path, std::ios::binary);
    for (const std::vector<std::string>& lines : images)
        for (const std::string& line : lines)
            out << line << "\r\n";
    return path;
}

} // namespace firmwareload
} // namespace berthtest
