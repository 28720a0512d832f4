// libFuzzer target: feeds arbitrary bytes to the firmware file reader, as a whole file and line by line. A
// line that is read must write back as the same record (type, byte count, address, data and checksum, digits
// in either case); a file that is read must hold whole images, each from its S0 to its S7 with its counts
// right. Built with clang and -fsanitize=fuzzer,address; every crash, leak or read outside the input is a
// finding.
#include "FuzzInput.h"
#include "tarn/Image.h"
#include "tarn/SRecord.h"
#include "tarn/SRecordReader.h"
#include "tarn/TMAFile.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

using TarnImageLoaderImplementationPkg::Image;
using TarnImageLoaderImplementationPkg::SRecord;
using TarnImageLoaderImplementationPkg::SRecordReader;
using TarnImageLoaderImplementationPkg::TMAFile;

namespace {

// The line of a record read from a line, in upper case; S5 records keep neither address nor data.
std::string writtenBack(const SRecord& record)
{
    const size_t addressBytes = record.getType() == 3 || record.getType() == 7 ? 4 : 2;
    unsigned count = static_cast<unsigned>(addressBytes + record.getLength() + 1);
    unsigned sum = count;
    char text[8];
    std::snprintf(text, sizeof text, "S%u%02X", record.getType(), count);
    std::string line = text;
    for (size_t i = addressBytes; i-- > 0;) {
        const unsigned byte = (record.getAddress() >> (8 * i)) & 0xFFu;
        std::snprintf(text, sizeof text, "%02X", byte);
        line += text;
        sum += byte;
    }
    for (uint32_t i = 0; i < record.getLength(); ++i) {
        std::snprintf(text, sizeof text, "%02X", record.getData()[i]);
        line += text;
        sum += record.getData()[i];
    }
    std::snprintf(text, sizeof text, "%02X", ~sum & 0xFFu);
    return line + text;
}

void checkLine(std::string line)
{
    SRecord record;
    if (SRecordReader::parseLine(line, record) != SRecordReader::ok)
        return;
    if (record.getType() == 5)
        return;
    for (char& c : line)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (writtenBack(record) != line)
        std::abort();
}

void checkFile(const std::string& text)
{
    std::istringstream input(text);
    TMAFile file;
    SRecordReader reader;
    if (reader.read(input, file, 32) != SRecordReader::ok)
        return;
    if (file.getImageCount() < 1 || static_cast<int>(file.getImages().size()) != file.getImageCount())
        std::abort();
    int number = 0;
    for (const auto& [key, image] : file.getImages()) {
        const auto& records = image->getRecords();
        if (key != ++number || !image->isHeaderSeen() || !image->isTrailerSeen() || records.empty()
            || records.front().getType() != 0 || records.back().getType() != 7
            || image->getStartLine() > image->getEndLine())
            std::abort();
        int counted = 0;
        for (const SRecord& record : records)
            counted += record.getType() != 5;
        if (counted != image->getTotalRecords())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkFile(text);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        const size_t carriageReturn = line.find('\r');
        if (carriageReturn != std::string::npos)
            line.resize(carriageReturn);
        checkLine(line);
        start = end + 1;
    }
    return 0;
}
