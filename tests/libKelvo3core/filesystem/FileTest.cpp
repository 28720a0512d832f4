#include "filesystem/APIMSFile.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"
#include "serialization/LinkIdent.h"

#include "LogCapture.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kZeroBytes("ab\0cd", 5);

class FileTest : public ::testing::Test {
protected:
    File makeFile(const std::string& name) { return File(OMString(name), OMString(tmp.path() + "/")); }
    TempDirectory tmp;
};

struct OpenCase {
    const char* title;
    int32_t mode;
    std::optional<std::string> before; // content before opening; none: the file is missing
    bool opens;
    std::string written; // written after opening
    int32_t writeResult;
    std::optional<std::string> after; // content after closing; none: the file is still missing
    std::string readBack; // what read() gives right after opening
};

TEST_F(FileTest, OpenModesTable)
{
    const std::vector<OpenCase> cases = {
        {"read an existing file", 0, std::string("old"), true, "new", -1, std::string("old"), "old"},
        {"an unknown mode reads", 5, std::string("old"), true, "new", -1, std::string("old"), "old"},
        {"another unknown mode reads", 1, std::string("old"), true, "new", -1, std::string("old"), "old"},
        {"read a missing file", 0, std::nullopt, false, "new", 0, std::nullopt, ""},
        {"append creates a missing file", 265, std::nullopt, true, "new", 3, std::string("new"), ""},
        {"append keeps the content", 265, std::string("old"), true, "new", 3, std::string("oldnew"), ""},
        {"rewrite empties an existing file", 769, std::string("old content"), true, "new", 3, std::string("new"), ""},
        {"rewrite creates a missing file", 769, std::nullopt, true, "", 0, std::string(""), ""},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string fullName = tmp.file("f.txt");
        std::filesystem::remove(fullName);
        if (c.before)
            TempDirectory::writeBytes(fullName, *c.before);
        File file = makeFile("f.txt");
        int32_t mode = c.mode;
        LogCapture log;
        EXPECT_EQ(c.opens, file.open(mode));
        EXPECT_EQ(c.opens, file.getHandle() >= 0);
        if (c.opens && c.mode != 265 && c.mode != 769) {
            EXPECT_EQ(c.readBack, file.read(64).str());
        }
        EXPECT_EQ(c.writeResult, file.write(OMString(c.written)));
        file.close();
        EXPECT_EQ(-1, file.getHandle());
        EXPECT_EQ(!c.opens, log.contains("|Open|Unable to open the specified file: " + fullName)) << log.text();
        EXPECT_EQ(c.after.has_value(), TempDirectory::exists(fullName));
        if (c.after) {
            EXPECT_EQ(*c.after, TempDirectory::readBytes(fullName));
        }
    }
}

TEST_F(FileTest, FailuresAreReportedWithTheirTexts)
{
    File missing = makeFile("missing.txt");
    int32_t mode = 0;
    {
        LogCapture log;
        EXPECT_FALSE(missing.open(mode));
        EXPECT_TRUE(log.contains("ERROR | APIMSFile|L")) << log.text();
        EXPECT_TRUE(log.contains("|Open|Unable to open the specified file: " + tmp.file("missing.txt")));
    }
    {
        LogCapture log;
        EXPECT_EQ(0, missing.write(OMString("x")));
        EXPECT_TRUE(log.contains("|Write|File " + tmp.file("missing.txt") + " not opened")) << log.text();
    }
    {
        LogCapture log;
        EXPECT_EQ("", missing.read(3).str());
        EXPECT_TRUE(log.contains("|Read|File not opened")) << log.text();
    }
    TempDirectory::writeBytes(tmp.file("r.txt"), "read only");
    File readOnly = makeFile("r.txt");
    ASSERT_TRUE(readOnly.open(mode));
    {
        LogCapture log;
        EXPECT_EQ(-1, readOnly.write(OMString("x")));
        EXPECT_TRUE(log.contains("|Write|All bytes not properly written for file: " + tmp.file("r.txt")));
    }
    {
        LogCapture log;
        EXPECT_EQ("", readOnly.read(0).str());
        EXPECT_TRUE(log.contains("|Read|File not read")) << log.text();
    }
    {
        LogCapture log;
        EXPECT_EQ("", readOnly.read(-1).str());
        EXPECT_TRUE(log.contains("|Read|invalid number of bytes to read")) << log.text();
    }
    {
        LogCapture log;
        EXPECT_EQ(0u, readOnly.readRhpBinary(-1).getLength());
        EXPECT_TRUE(log.contains("|readRhpBinary|invalid number of bytes to read")) << log.text();
    }
    readOnly.close();
}

TEST_F(FileTest, NewFilesAreForTheOwnerOnly)
{
    File file = makeFile("private.txt");
    int32_t mode = 769;
    ASSERT_TRUE(file.open(mode));
    file.close();
    struct stat info {};
    ASSERT_EQ(0, ::stat(tmp.file("private.txt").c_str(), &info));
    EXPECT_EQ(0u, info.st_mode & 077u);
}

TEST_F(FileTest, ZeroBytesAreWrittenAndReadAsBytes)
{
    File file = makeFile("z.bin");
    int32_t mode = 769;
    ASSERT_TRUE(file.open(mode));
    EXPECT_EQ(5, file.write(OMString(kZeroBytes.data(), kZeroBytes.size())));
    file.close();
    EXPECT_EQ(kZeroBytes, TempDirectory::readBytes(tmp.file("z.bin")));

    mode = 0;
    ASSERT_TRUE(file.open(mode));
    const OMString text = file.read(5);
    EXPECT_EQ(2u, text.length());
    EXPECT_EQ("ab", text.str());
    file.seek(0, 0);
    const RhpBinary bytes = file.readRhpBinary(5);
    ASSERT_EQ(5u, bytes.getLength());
    EXPECT_EQ(kZeroBytes, std::string(reinterpret_cast<const char*>(bytes.getData()), 5));
    file.close();
}

TEST_F(FileTest, ReadStopsAtTheEndOfTheFile)
{
    TempDirectory::writeBytes(tmp.file("short.txt"), "abc");
    File file = makeFile("short.txt");
    int32_t mode = 0;
    ASSERT_TRUE(file.open(mode));
    EXPECT_EQ("abc", file.read(100).str());
    LogCapture log;
    EXPECT_EQ("", file.read(10).str());
    EXPECT_TRUE(log.contains("|Read|File not read"));
    file.close();
}

TEST_F(FileTest, SeekAndSize)
{
    TempDirectory::writeBytes(tmp.file("s.txt"), "0123456789");
    File file = makeFile("s.txt");
    EXPECT_EQ(-1, file.seek(0, 0));
    EXPECT_EQ(10, file.getSize());
    EXPECT_EQ(-1, file.getHandle()) << "sizing a closed file leaves it closed";

    int32_t mode = 0;
    ASSERT_TRUE(file.open(mode));
    EXPECT_EQ(4, file.seek(4, 0));
    EXPECT_EQ(6, file.seek(2, 1));
    EXPECT_EQ(8, file.seek(-2, 2));
    EXPECT_EQ(-1, file.seek(0, 3));
    EXPECT_EQ(10, file.getSize());
    EXPECT_EQ("01", file.read(2).str()) << "sizing an open file puts it back at its start";
    file.close();

    File missing = makeFile("none.txt");
    LogCapture log;
    EXPECT_EQ(-1, missing.getSize());
    EXPECT_TRUE(log.contains("|Open|Unable to open the specified file: " + tmp.file("none.txt")));
}

TEST_F(FileTest, CloseOfAClosedHandleCallsNothing)
{
    APIMSFile adapter;
    int32_t handle = -1;
    EXPECT_EQ(-1, adapter.close(handle));
    handle = -7;
    EXPECT_EQ(-7, adapter.close(handle));
    EXPECT_EQ(-7, handle);
}

TEST_F(FileTest, ByteWriteTakesAtMostSixteenBitsOfLength)
{
    APIMSFile adapter;
    int32_t mode = 769;
    int32_t handle = -1;
    ASSERT_TRUE(adapter.Open(mode, handle, OMString("w.bin"), OMString(tmp.path() + "/")));
    const std::vector<uint8_t> bytes(70000, 0x5A);
    EXPECT_EQ(65535, adapter.Write(handle, bytes.data(), 65535));
    EXPECT_EQ(4464, adapter.Write(handle, bytes.data(), static_cast<uint16_t>(bytes.size())));
    EXPECT_EQ(65535 + 4464, adapter.getSize(handle, OMString("w.bin"), OMString(tmp.path() + "/")));
    adapter.close(handle);

    LogCapture log;
    EXPECT_EQ(0, adapter.Write(-1, bytes.data(), 10));
    EXPECT_TRUE(log.contains("ERROR | APIMSFile|L")) << log.text();
    EXPECT_TRUE(log.contains("|Write|File not opened")) << log.text();
}

TEST_F(FileTest, EraseRemovesAClosedFileOnly)
{
    Directory dir(OMString(tmp.path()));
    TempDirectory::writeBytes(tmp.file("e.txt"), "x");
    File* file = dir.newItsFile(OMString("e.txt"));
    ASSERT_NE(nullptr, file);
    int32_t mode = 0;
    ASSERT_TRUE(file->open(mode));
    {
        LogCapture log;
        EXPECT_FALSE(file->Erase());
        EXPECT_TRUE(log.contains("WARNING | File|L")) << log.text();
        EXPECT_TRUE(log.contains("|Erase|unable to delete the specified file : it is open"));
    }
    EXPECT_TRUE(TempDirectory::exists(tmp.file("e.txt")));
    EXPECT_TRUE(dir.hasItsFile(OMString("e.txt")));
    file->close();
    EXPECT_TRUE(file->Erase());
    EXPECT_FALSE(TempDirectory::exists(tmp.file("e.txt")));
    {
        LogCapture log;
        EXPECT_FALSE(file->Erase());
        EXPECT_TRUE(log.contains("|Erase|unable to delete the specified file\n")) << log.text();
    }
}

TEST_F(FileTest, ADirectoryIsNotAFile)
{
    std::filesystem::create_directory(tmp.file("d"));
    File file = makeFile("d");
    LogCapture log;
    EXPECT_FALSE(file.Erase());
    EXPECT_TRUE(std::filesystem::is_directory(tmp.file("d")));
    int32_t mode = 0;
    EXPECT_FALSE(file.open(mode));
    EXPECT_EQ(-1, file.getHandle());
    EXPECT_TRUE(log.contains("|Open|Unable to open the specified file: " + tmp.file("d"))) << log.text();
    EXPECT_EQ(-1, file.getSize());
}

TEST_F(FileTest, CopyCarriesEveryByte)
{
    Directory source(OMString(tmp.path()));
    std::filesystem::create_directory(tmp.file("out"));
    Directory destination(OMString(tmp.file("out")));
    TempDirectory::writeBytes(tmp.file("z.bin"), kZeroBytes + "tail");
    File* file = source.newItsFile(OMString("z.bin"));

    EXPECT_TRUE(file->copy(OMString("copy.bin"), &destination, 769));
    EXPECT_EQ(kZeroBytes + "tail", TempDirectory::readBytes(tmp.file("out/copy.bin")));
    EXPECT_EQ(-1, file->getHandle()) << "the source is closed again";
    ASSERT_NE(nullptr, destination.getItsFile(OMString("copy.bin")));
    EXPECT_EQ(-1, destination.getItsFile(OMString("copy.bin"))->getHandle());

    // Appending copy, from a source the caller holds open at its end: it stays open.
    int32_t mode = 0;
    ASSERT_TRUE(file->open(mode));
    file->seek(0, 2);
    EXPECT_TRUE(file->copy(OMString("copy.bin"), &destination, 265));
    EXPECT_EQ(kZeroBytes + "tail" + kZeroBytes + "tail", TempDirectory::readBytes(tmp.file("out/copy.bin")));
    EXPECT_GE(file->getHandle(), 0);
    file->close();

    // An empty source gives an empty copy.
    TempDirectory::writeBytes(tmp.file("empty.bin"), "");
    LogCapture log;
    EXPECT_TRUE(source.newItsFile(OMString("empty.bin"))->copy(OMString("e.bin"), &destination, 769));
    EXPECT_TRUE(TempDirectory::exists(tmp.file("out/e.bin")));
    EXPECT_EQ("", log.text());
}

TEST_F(FileTest, CopyFailures)
{
    Directory dir(OMString(tmp.path()));
    File* missing = dir.newItsFile(OMString("missing.bin"));
    {
        LogCapture log;
        EXPECT_FALSE(missing->copy(OMString("c.bin"), &dir, 769));
        EXPECT_TRUE(log.contains("ERROR | File|L")) << log.text();
        EXPECT_TRUE(log.contains("|copy|unable to Open File"));
        EXPECT_FALSE(dir.hasItsFile(OMString("c.bin")));
    }
    TempDirectory::writeBytes(tmp.file("s.bin"), "data");
    File* source = dir.newItsFile(OMString("s.bin"));
    EXPECT_FALSE(source->copy(OMString("c.bin"), nullptr, 769));
    EXPECT_EQ(-1, source->getHandle());
    {
        LogCapture log;
        EXPECT_FALSE(source->copy(OMString("c.bin"), &dir, 0));
        EXPECT_TRUE(log.contains("|copy|unable to Open destination file")) << log.text();
    }
    EXPECT_FALSE(TempDirectory::exists(tmp.file("c.bin")));
    EXPECT_EQ(-1, source->getHandle());
}

TEST_F(FileTest, CopyIntoABoundedDirectoryMayDropTheSourceItself)
{
    // The source is the oldest file of a full directory: making room for the copy deletes its File.
    Directory dir(OMString(tmp.path()));
    dir.setMaxNumberOfFiles(1);
    TempDirectory::writeBytes(tmp.file("a.bin"), "AA");
    TempDirectory::writeBytes(tmp.file("b.bin"), "BB");
    File* a = dir.newItsFile(OMString("a.bin"));
    a->setDate(TimeValue(100));
    dir.newItsFile(OMString("b.bin"))->setDate(TimeValue(200));
    EXPECT_TRUE(a->copy(OMString("c.bin"), &dir, 769));
    EXPECT_EQ("AA", TempDirectory::readBytes(tmp.file("c.bin")));
    EXPECT_FALSE(TempDirectory::exists(tmp.file("a.bin")));
    EXPECT_FALSE(dir.hasItsFile(OMString("a.bin")));
}

TEST_F(FileTest, CopiesAndAssignment)
{
    File original = makeFile("o.txt");
    original.setDate(TimeValue(1234));
    LinkIdent* entered = original.newLinkIdentWithId(5, nullptr);
    File copy(original);
    // The copy has an identity book of its own, found by number and by object.
    LinkIdent* copied = copy.findLinkIdentById(5);
    ASSERT_NE(nullptr, copied);
    EXPECT_NE(entered, copied);
    EXPECT_EQ(copied, copy.findLinkIdentByObject(nullptr));
    // Numbering goes on from the original's next number (one entry made so far).
    EXPECT_EQ(1, copy.newLinkIdent(nullptr)->getIdent());
    EXPECT_EQ(nullptr, original.findLinkIdentById(1));
    EXPECT_EQ("o.txt", copy.getName().str());
    EXPECT_EQ(tmp.path() + "/", copy.getPath().str());
    EXPECT_EQ(1234, copy.getDate().getTime());
    EXPECT_EQ(nullptr, copy.getItsAPIOSFile());
    int32_t mode = 769;
    EXPECT_FALSE(copy.open(mode)) << "a copy without adapter does no input or output";
    EXPECT_EQ(-1, copy.getSize());
    EXPECT_FALSE(TempDirectory::exists(tmp.file("o.txt")));
    copy.setItsAPIOSFile(new APIMSFile());
    EXPECT_TRUE(copy.open(mode));
    copy.close();

    File assigned;
    assigned = original;
    EXPECT_EQ("o.txt", assigned.getName().str());
    EXPECT_NE(nullptr, assigned.getItsAPIOSFile());
    EXPECT_EQ(0, assigned.getCurrentIdent());
    ASSERT_NE(nullptr, assigned.findLinkIdentById(5));
    EXPECT_EQ(nullptr, assigned.findLinkIdentById(1));
}

} // namespace
