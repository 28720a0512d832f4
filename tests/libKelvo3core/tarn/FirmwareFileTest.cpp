// Firmware files on disk into images: the order of the records, whole images of several-image files, and the
// image that fits a device.
#include "SRecordLine.h"
#include "tarn/Image.h"
#include "tarn/SRecordReader.h"
#include "tarn/TMAFile.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using TarnImageLoaderImplementationPkg::Image;
using TarnImageLoaderImplementationPkg::SRecord;
using TarnImageLoaderImplementationPkg::SRecordReader;
using TarnImageLoaderImplementationPkg::TMAFile;

namespace {

std::string firmwareHeader(const std::string& identity)
{
    std::vector<uint8_t> bytes = {0, 0};
    bytes.insert(bytes.end(), identity.begin(), identity.end());
    return testsupport::srecordLine(0, bytes);
}

std::string firmwareData(uint32_t address, std::vector<uint8_t> bytes)
{
    bytes.insert(bytes.begin(), {static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
                                 static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)});
    return testsupport::srecordLine(3, bytes);
}

std::string firmwareBank(uint16_t number)
{
    return testsupport::srecordLine(6, {static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)});
}

const std::string kFirmwareEnd = "S70500000000FA";
const std::string kFirmwareBlock = "S5030001FB";

std::string firmwareText(const std::vector<std::string>& lines, const char* end = "\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

struct FirmwareFileCase {
    const char* name;
    std::vector<std::string> lines;
    uint32_t bootProtocol;
    SRecordReader::Status status;
    int errorLine;
    int images;
};

} // namespace

TEST(FirmwareFile, RecordOrderTable)
{
    const std::string h = firmwareHeader("<7>1");
    const std::string h2 = firmwareHeader("<7>2");
    const std::string d = firmwareData(0x100, {1, 2, 3, 4});
    const std::string e = kFirmwareEnd;
    const std::string b = kFirmwareBlock;
    std::string badChecksum = d;
    badChecksum.back() = badChecksum.back() == '0' ? '1' : '0';
    using R = SRecordReader;
    const std::vector<FirmwareFileCase> cases = {
        {"good", {h, firmwareBank(1), d, b, e}, 8, R::ok, 0, 1},
        {"block before any image", {b, h, d, e}, 8, R::ok, 0, 1},
        {"package bank with boot protocol 1.3", {h, firmwareBank(4), d, b, e}, 32, R::ok, 0, 1},
        {"several images", {h, d, e, b, h2, d, e, firmwareHeader("<8>1"), e}, 8, R::ok, 0, 3},
        // The checksums were never checked: a damaged data record was written to the device.
        {"bad checksum", {h, firmwareBank(1), badChecksum, e}, 8, R::badChecksum, 3, 1},
        {"bad length", {h, d.substr(0, d.size() - 2), e}, 8, R::badSize, 2, 1},
        {"odd digits", {h, d + "0", e}, 8, R::badSize, 2, 1},
        {"unknown type", {h, "S9030000FC", e}, 8, R::badType, 2, 1},
        {"blank line", {h, "", d, e}, 8, R::badLength, 2, 1},
        // A cut file was loaded to its end and the device told to leave its boot loader.
        {"missing S7", {h, firmwareBank(1), d}, 8, R::missingTrailer, 3, 1},
        {"next image before the S7", {h, d, h2, d, e}, 8, R::missingTrailer, 3, 1},
        {"data before any image", {d, h, e}, 8, R::noImage, 1, 0},
        {"end before any image", {e}, 8, R::noImage, 1, 0},
        {"data after the end", {h, e, d}, 8, R::noHeaderOrBadTrailer, 3, 1},
        {"bank after the end", {h, e, firmwareBank(1)}, 8, R::noHeaderOrBadTrailer, 3, 1},
        {"second end", {h, e, e}, 8, R::badTrailer, 3, 1},
        {"package bank with boot protocol 1.2", {h, firmwareBank(4), d, e}, 8, R::packageNotSupported, 2, 1},
        // The bank went into the low four bits of the selection's command byte: bank 0x20 made it a write.
        {"bank above 15", {h, firmwareBank(15), d, firmwareBank(0x20), d, e}, 32, R::badBank, 4, 1},
        {"no image", {b}, 8, R::noImage, 0, 0},
        {"empty", {}, 8, R::noImage, 0, 0},
    };
    TempDirectory dir;
    for (const FirmwareFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("image.tma");
        TempDirectory::writeBytes(path, firmwareText(c.lines));
        TMAFile file;
        SRecordReader reader;
        EXPECT_EQ(reader.readFile(path, file, c.bootProtocol), c.status);
        EXPECT_EQ(reader.getErrorLine(), c.errorLine);
        EXPECT_EQ(file.getImageCount(), c.images);
    }

    TMAFile file;
    SRecordReader reader;
    EXPECT_EQ(reader.readFile("", file, 8), SRecordReader::noPath);
    EXPECT_EQ(reader.readFile(dir.file("missing.tma"), file, 8), SRecordReader::openError);
}

TEST(FirmwareFile, SeveralImagesReadWholeAndTheDevicesImageIsTaken)
{
    // Carriage returns end the lines as well; the block between two images belongs to neither.
    const std::vector<std::string> lines = {
        firmwareHeader("@APP<7>1"),
        firmwareBank(1),
        firmwareData(0x100, {1, 2}),
        kFirmwareEnd,
        kFirmwareBlock,
        firmwareHeader("@APP<7>5|2"),
        firmwareBank(1),
        firmwareData(0x100, {3, 4}),
        firmwareData(0x102, {5}),
        kFirmwareBlock,
        kFirmwareEnd,
        firmwareHeader("@APP<9>3"),
        firmwareBank(2),
        firmwareData(0, {6}),
        kFirmwareEnd,
    };
    TempDirectory dir;
    const std::string path = dir.file("three.tma");
    TempDirectory::writeBytes(path, firmwareText(lines, "\r\n"));
    TMAFile file;
    SRecordReader reader;
    ASSERT_EQ(reader.readFile(path, file, 8), SRecordReader::ok);
    ASSERT_EQ(file.getImageCount(), 3);
    EXPECT_EQ(file.getRecordCount(), lines.size());

    struct FirmwareImageExpected {
        int number;
        int startLine;
        int endLine;
        int totalRecords;
        std::vector<uint32_t> types;
    };
    const FirmwareImageExpected expected[] = {
        {1, 1, 4, 4, {0, 6, 3, 7}},
        {2, 6, 11, 5, {0, 6, 3, 3, 5, 7}},
        {3, 12, 15, 4, {0, 6, 3, 7}},
    };
    for (const FirmwareImageExpected& e : expected) {
        SCOPED_TRACE(e.number);
        const Image* image = file.getImage(e.number);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getStartLine(), e.startLine);
        EXPECT_EQ(image->getEndLine(), e.endLine);
        EXPECT_EQ(image->getTotalRecords(), e.totalRecords);
        std::vector<uint32_t> types;
        for (const SRecord& record : image->getRecords())
            types.push_back(record.getType());
        EXPECT_EQ(types, e.types);
    }
    const SRecord& second = file.getImage(2)->getRecords()[3];
    EXPECT_EQ(second.getAddress(), 0x102u);
    ASSERT_EQ(second.getLength(), 1u);
    EXPECT_EQ(second.getData()[0], 5);

    // Every image used to get one fixed identity, so the first image was flashed whatever the device.
    struct FirmwareDevice {
        uint16_t model;
        uint16_t variant;
        int image;
    };
    const FirmwareDevice devices[] = {
        {7, 1, 1}, {7, 2, 2}, {7, 5, 2}, {7, 6, -1}, {9, 3, 3}, {9, 2, -1}, {123, 456, -1},
    };
    for (const FirmwareDevice& d : devices) {
        SCOPED_TRACE(std::to_string(d.model) + "/" + std::to_string(d.variant));
        EXPECT_EQ(file.findImage(d.model, d.variant), d.image);
    }
    EXPECT_EQ(file.getImageVariant(7), 1);
    EXPECT_EQ(file.getImageVariant(8), -1);

    file.imageCleanUp();
    EXPECT_EQ(file.getImageCount(), 0);
    EXPECT_EQ(file.getImage(1), nullptr);
    EXPECT_EQ(file.getSelectedImage(), -1);
}

TEST(FirmwareFile, ImageWithAnUnreadableHeaderFitsNoDevice)
{
    // The date is outside the years a header may carry: the identity after it is not taken.
    TempDirectory dir;
    const std::string path = dir.file("dated.tma");
    TempDirectory::writeBytes(path,
                              firmwareText({firmwareHeader("&2021-01-01<7>1"), firmwareData(0, {1}), kFirmwareEnd}));
    TMAFile file;
    SRecordReader reader;
    ASSERT_EQ(reader.readFile(path, file, 8), SRecordReader::ok);
    ASSERT_NE(file.getImage(1), nullptr);
    EXPECT_FALSE(file.getImage(1)->getHeader().isParsed());
    EXPECT_EQ(file.findImage(7, 1), -1);
}

TEST(FirmwareFile, BankSelectionAndANewPassOfAnImage)
{
    Image image;
    image.incrementTotalRecords();
    image.incrementTotalRecords();
    image.incrementProcessedRecords();
    image.setHeaderSeen(true);
    image.setTrailerSeen(true);
    image.setLastProgress(50);
    image.setNumber(2);
    image.setStartLine(6);

    // A new pass keeps the count that its progress is measured against.
    image.clear();
    EXPECT_EQ(image.getTotalRecords(), 2);
    EXPECT_EQ(image.getProcessedRecords(), 0);
    EXPECT_EQ(image.getLastProgress(), 0);
    EXPECT_FALSE(image.isHeaderSeen());
    EXPECT_FALSE(image.isTrailerSeen());
    EXPECT_EQ(image.getNumber(), 2);
    EXPECT_EQ(image.getStartLine(), 6);

    image.setBank(1);
    EXPECT_TRUE(image.needsSelect(0)); // first record after the bank record
    image.setNextAddress(0x100);
    image.advance(4);
    EXPECT_FALSE(image.needsSelect(0x104)); // contiguous
    image.advance(4);
    EXPECT_TRUE(image.needsSelect(0x200)); // a gap
    EXPECT_EQ(image.getBank(), 1u);
}
