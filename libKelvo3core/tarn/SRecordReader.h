// SRecordReader: reads a firmware file of Motorola S-records (S0, S3, S5, S6, S7) into a TMAFile. Every line
// must be one record whose checksum is right; the records must form whole images, each opened by an S0 and
// closed by an S7, and every record of an image is kept in it, so that a load writes only verified records
// and ends at its image's S7. The file carries no signature: a file with right checksums and a right header
// is taken as what it says it is.
// A reader is used by one thread at a time; separate readers may run at once.
#pragma once

#include "tarn/SRecord.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace TarnImageLoaderImplementationPkg {

class TMAFile;

class SRecordReader {
public:
    enum Status {
        ok = 0,
        // one line
        badLength, // at most 9 characters, or more than kMaxLineLength
        badStart, // not "S"
        badTypeFormat, // the type is not a digit
        badType, // a type other than 0, 3, 5, 6 and 7
        badSizeFormat, // the byte count is not two hexadecimal digits
        badSize, // the line is not 4 + 2 * byte count characters long
        badDigits, // a byte that is not two hexadecimal digits (see getErrorPosition)
        badChecksum, // the checksum byte does not match the bytes before it
        badRecordSize, // an S3 or S7 record too short for its four address bytes
        // the order of the records
        noImage, // a record of an image before any S0, or a file without image
        noHeaderOrBadTrailer, // an S3 or S6 after its image's S7
        badTrailer, // a second S7 for one image
        missingTrailer, // an image not closed by an S7 before the next S0 or the end of the file
        packageNotSupported, // an S6 for bank 4 while the device's boot protocol level is below 32
        badBank, // an S6 for a bank above kMaxBank
        tooManyRecords, // more than kMaxRecords lines
        // the file
        noPath,
        openError,
        readError
    };

    // A line buffer of 518 characters holds 517; the longest record (byte count 255) has 514.
    static constexpr size_t kMaxLineLength = 517;
    // Bound on the records of one file, so that a huge file cannot take all memory.
    static constexpr uint32_t kMaxRecords = 1u << 18;
    // The boot protocol level from which a device's boot loader has the package area (bank 4).
    static constexpr uint32_t kPackageBootProtocol = 32;
    static constexpr uint32_t kPackageBank = 4;
    // The boot loader's bank selection carries the bank in the low four bits of its command byte.
    static constexpr uint32_t kMaxBank = 15;

    SRecordReader() = default;

    // Reads one line (already cut at its line end) into record: type, address and data; the checksum byte is
    // verified and not kept. On a refusal, position (when given) receives the 0-based character index of the
    // faulty byte for badDigits.
    static Status parseLine(const std::string& line, SRecord& record, size_t* position = nullptr);

    // Reads the whole file into the empty model file; bootProtocol is the device's boot protocol level. On a
    // refusal the model holds what was read up to the faulty line and must not be loaded.
    Status readFile(const std::string& path, TMAFile& file, uint32_t bootProtocol);
    Status read(std::istream& input, TMAFile& file, uint32_t bootProtocol);

    // The 1-based line of the last refusal (0 when none or when the file could not be read) and, for
    // badDigits, the character index in that line.
    int getErrorLine() const { return itsErrorLine; }
    size_t getErrorPosition() const { return itsErrorPosition; }

private:
    Status acceptRecord(const SRecord& record, TMAFile& file, uint32_t bootProtocol, int line);

    int itsErrorLine = 0;
    size_t itsErrorPosition = 0;
};

} // namespace TarnImageLoaderImplementationPkg
