#include "tarn/SRecordReader.h"

#include "tarn/Image.h"
#include "tarn/TMAFile.h"

#include <fstream>
#include <istream>
#include <memory>

namespace TarnImageLoaderImplementationPkg {

namespace {

int srecHexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The byte written as two hexadecimal digits at index; -1 when they are not.
int srecByteAt(const std::string& line, size_t index)
{
    const int high = srecHexValue(line[index]);
    const int low = srecHexValue(line[index + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

uint32_t srecBigEndian(const uint8_t* bytes, size_t count)
{
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

SRecordReader::Status SRecordReader::parseLine(const std::string& line, SRecord& record, size_t* position)
{
    const size_t length = line.size();
    if (length <= 9 || length > kMaxLineLength)
        return badLength;
    if (line[0] != 'S')
        return badStart;
    if (line[1] < '0' || line[1] > '9')
        return badTypeFormat;
    const uint32_t type = static_cast<uint32_t>(line[1] - '0');
    if (type != 0 && type != 3 && type != 5 && type != 6 && type != 7)
        return badType;
    const int count = srecByteAt(line, 2);
    if (count < 0)
        return badSizeFormat;
    if (length != 4 + 2 * static_cast<size_t>(count))
        return badSize;

    // The byte count, the address, the data and the checksum byte: the sum of them all is 0xFF modulo 256.
    uint8_t bytes[255];
    unsigned sum = static_cast<unsigned>(count);
    for (int i = 0; i < count; ++i) {
        const size_t at = 4 + 2 * static_cast<size_t>(i);
        const int byte = srecByteAt(line, at);
        if (byte < 0) {
            if (position != nullptr)
                *position = at;
            return badDigits;
        }
        bytes[i] = static_cast<uint8_t>(byte);
        sum += static_cast<unsigned>(byte);
    }
    if ((sum & 0xFFu) != 0xFFu)
        return badChecksum;

    const uint32_t held = static_cast<uint32_t>(count) - 1; // without the checksum byte
    size_t addressBytes = 0;
    switch (type) {
    case 0:
    case 6:
        addressBytes = 2;
        break;
    case 3:
    case 7:
        if (held <= 3)
            return badRecordSize;
        addressBytes = 4;
        break;
    default: // S5: its count is not used
        break;
    }
    record = SRecord();
    record.setType(type);
    if (addressBytes > 0) {
        record.setAddress(srecBigEndian(bytes, addressBytes));
        record.setData(bytes + addressBytes, held - static_cast<uint32_t>(addressBytes));
    }
    return ok;
}

SRecordReader::Status SRecordReader::readFile(const std::string& path, TMAFile& file, uint32_t bootProtocol)
{
    itsErrorLine = 0;
    itsErrorPosition = 0;
    if (path.empty())
        return noPath;
    std::ifstream input(path, std::ios::binary);
    if (!input.is_open())
        return openError;
    return read(input, file, bootProtocol);
}

SRecordReader::Status SRecordReader::read(std::istream& input, TMAFile& file, uint32_t bootProtocol)
{
    itsErrorLine = 0;
    itsErrorPosition = 0;
    std::string line;
    int number = 0;
    while (std::getline(input, line)) {
        ++number;
        const size_t carriageReturn = line.find('\r');
        if (carriageReturn != std::string::npos)
            line.resize(carriageReturn);
        if (static_cast<uint32_t>(number) > kMaxRecords) {
            itsErrorLine = number;
            return tooManyRecords;
        }
        SRecord record;
        Status status = parseLine(line, record, &itsErrorPosition);
        if (status == ok)
            status = acceptRecord(record, file, bootProtocol, number);
        if (status != ok) {
            itsErrorLine = number;
            return status;
        }
    }
    if (input.bad())
        return readError;
    if (file.getImageCount() == 0)
        return noImage;
    const Image* last = file.getImage(file.getImageCount());
    if (last == nullptr || !last->isTrailerSeen()) {
        itsErrorLine = number;
        return missingTrailer;
    }
    return ok;
}

SRecordReader::Status SRecordReader::acceptRecord(const SRecord& record, TMAFile& file, uint32_t bootProtocol, int line)
{
    Image* current = file.getImage(file.getImageCount());
    const bool open = current != nullptr && current->isHeaderSeen() && !current->isTrailerSeen();
    switch (record.getType()) {
    case 0: {
        if (current != nullptr && !current->isTrailerSeen())
            return missingTrailer;
        file.incrementImageCount();
        const int number = file.getImageCount();
        auto image = std::make_unique<Image>();
        image->setNumber(number);
        image->setStartLine(static_cast<int>(file.getRecordCount()) + 1);
        // The image is known by its own header text only; a header that does not read leaves it without
        // identity, so that it fits no device.
        if (image->getHeader().parse(record) != 0)
            image->getHeader() = TMAHeader();
        image->setHeaderSeen(true);
        current = image.get();
        file.addImage(number, std::move(image));
        break;
    }
    case 3:
    case 6:
        if (current == nullptr)
            return noImage;
        if (!open)
            return noHeaderOrBadTrailer;
        // A bank number above the command's four bits would turn the selection into another command.
        if (record.getType() == 6 && record.getAddress() > kMaxBank)
            return badBank;
        if (record.getType() == 6 && record.getAddress() == kPackageBank && bootProtocol < kPackageBootProtocol)
            return packageNotSupported;
        break;
    case 7:
        if (current == nullptr)
            return noImage;
        if (current->isTrailerSeen())
            return badTrailer;
        current->setTrailerSeen(true);
        current->setEndLine(line);
        break;
    default: // S5: kept when it stands inside an image, dropped between images
        break;
    }
    file.incrementRecordCount();
    if (record.getType() == 5) {
        if (open)
            current->addRecord(record);
    } else {
        current->addRecord(record);
        current->incrementTotalRecords();
    }
    return ok;
}

} // namespace TarnImageLoaderImplementationPkg
