#include "filesystem/Directory.h"
#include "filesystem/File.h"

#include "FileSystemTestSupport.h"
#include "LogCapture.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class BoundedDirectoryTest : public ::testing::Test {
protected:
    // A directory bounded to three files, holding files a (30), b (10), c (20) and, when asked, d (40).
    void fillBoundedToThree(Directory& dir, bool withD)
    {
        dir.setMaxNumberOfFiles(3);
        addFile(dir, "a", 30);
        addFile(dir, "b", 10);
        addFile(dir, "c", 20);
        if (withD)
            addFile(dir, "d", 40);
    }
    // A file on disk and its File, dated by the given second.
    File* addFile(Directory& dir, const std::string& name, int32_t date)
    {
        TempDirectory::writeBytes(tmp.file(name), name);
        File* file = dir.newItsFile(OMString(name));
        file->setDate(TimeValue(date));
        return file;
    }
    TempDirectory tmp;
};

TEST_F(BoundedDirectoryTest, AFullDirectoryStillTakesOneMoreFile)
{
    Directory dir(OMString(tmp.path()));
    fillBoundedToThree(dir, false);
    ASSERT_NE(nullptr, dir.getOrNewItsFile(OMString("d")));
    EXPECT_EQ(4, dir.getNumberOfFiles());
    EXPECT_TRUE(TempDirectory::exists(tmp.file("b")));
}

TEST_F(BoundedDirectoryTest, BeyondTheBoundTheOldestFileIsErased)
{
    Directory dir(OMString(tmp.path()));
    fillBoundedToThree(dir, true);
    LogCapture log;
    File* e = dir.getOrNewItsFile(OMString("e"));
    ASSERT_NE(nullptr, e);
    EXPECT_EQ((std::set<std::string>{"a", "c", "d", "e"}), fileNames(dir));
    EXPECT_FALSE(TempDirectory::exists(tmp.file("b")));
    EXPECT_EQ("", log.text());

    // Writing the new file and taking another one erases the next oldest.
    int32_t mode = 769;
    ASSERT_TRUE(e->open(mode));
    e->write(OMString("e"));
    e->close();
    e->setDate(TimeValue(50));
    ASSERT_NE(nullptr, dir.getOrNewItsFile(OMString("f")));
    EXPECT_FALSE(TempDirectory::exists(tmp.file("c")));
    EXPECT_TRUE(TempDirectory::exists(tmp.file("e")));
}

TEST_F(BoundedDirectoryTest, AKnownFileIsHandedOutWithoutErasingAnything)
{
    Directory dir(OMString(tmp.path()));
    dir.setMaxNumberOfFiles(1);
    File* oldest = addFile(dir, "old", 1);
    addFile(dir, "new", 2);
    EXPECT_EQ(oldest, dir.getOrNewItsFile(OMString("old")));
    EXPECT_EQ("old", TempDirectory::readBytes(tmp.file("old")));
    EXPECT_EQ(2, dir.getNumberOfFiles());
}

TEST_F(BoundedDirectoryTest, AFailedEraseGivesNoFileButDropsTheOldest)
{
    Directory dir(OMString(tmp.path()));
    dir.setMaxNumberOfFiles(1);
    File* oldest = addFile(dir, "open", 1);
    addFile(dir, "other", 2);
    int32_t mode = 0;
    ASSERT_TRUE(oldest->open(mode));
    const int32_t handle = oldest->getHandle();
    LogCapture log;
    EXPECT_EQ(nullptr, dir.getOrNewItsFile(OMString("new")));
    EXPECT_TRUE(log.contains("|Erase|unable to delete the specified file : it is open")) << log.text();
    EXPECT_TRUE(log.contains("WARNING | Directory|L")) << log.text();
    EXPECT_TRUE(log.contains(
        "|getOrNewItsFile|Max number of file in directory is reached ; unable to delete the oldest file\n"));
    EXPECT_EQ((std::set<std::string>{"other"}), fileNames(dir));
    EXPECT_TRUE(TempDirectory::exists(tmp.file("open")));
    ::close(handle); // the dropped File did not close it
    EXPECT_NE(nullptr, dir.getOrNewItsFile(OMString("new"))) << "the bound is met again";
}

TEST_F(BoundedDirectoryTest, DeleteOldestFileReportsTheErase)
{
    Directory dir(OMString(tmp.path()));
    EXPECT_FALSE(dir.deleteOldestFile());
    addFile(dir, "on-disk", 1);
    dir.newItsFile(OMString("memory-only"))->setDate(TimeValue(2));
    EXPECT_TRUE(dir.deleteOldestFile());
    EXPECT_FALSE(TempDirectory::exists(tmp.file("on-disk")));
    LogCapture log;
    EXPECT_FALSE(dir.deleteOldestFile());
    EXPECT_TRUE(log.contains("|Erase|unable to delete the specified file\n")) << log.text();
    EXPECT_EQ(0, dir.getNumberOfFiles());
}

TEST_F(BoundedDirectoryTest, ListingKeepsTheNewestFilesUpToTheBound)
{
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 5; ++i) {
        const std::string name = "log" + std::to_string(i);
        TempDirectory::writeBytes(tmp.file(name), name);
        fs::last_write_time(tmp.file(name), now - std::chrono::hours(10 - i));
    }
    Directory dir(OMString(tmp.path()));
    dir.setMaxNumberOfFiles(3);
    EXPECT_EQ(5, dir.loadFiles()) << "seven entries listed, two files erased";
    EXPECT_EQ((std::set<std::string>{"log2", "log3", "log4"}), fileNames(dir));
    EXPECT_FALSE(TempDirectory::exists(tmp.file("log0")));
    EXPECT_FALSE(TempDirectory::exists(tmp.file("log1")));
    EXPECT_TRUE(TempDirectory::exists(tmp.file("log2")));

    // Listing again: nothing new, nothing more erased.
    LogCapture log;
    EXPECT_EQ(5, dir.loadFiles());
    EXPECT_EQ(3, dir.getNumberOfFiles());
    EXPECT_TRUE(TempDirectory::exists(tmp.file("log2")));
}

TEST_F(BoundedDirectoryTest, FilteredListingAppliesTheBoundToo)
{
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "r" + std::to_string(i) + ".xml";
        TempDirectory::writeBytes(tmp.file(name), name);
        fs::last_write_time(tmp.file(name), now - std::chrono::hours(10 - i));
    }
    TempDirectory::writeBytes(tmp.file("keep.txt"), "k");
    fs::last_write_time(tmp.file("keep.txt"), now - std::chrono::hours(100));
    Directory dir(OMString(tmp.path()));
    dir.setMaxNumberOfFiles(2);
    EXPECT_EQ(2, dir.loadFilesWithExtension(OMString(".xml")));
    EXPECT_EQ((std::set<std::string>{"r1.xml", "r2.xml"}), fileNames(dir));
    EXPECT_FALSE(TempDirectory::exists(tmp.file("r0.xml")));
    EXPECT_TRUE(TempDirectory::exists(tmp.file("keep.txt")));
}

TEST_F(BoundedDirectoryTest, NoBoundOrANegativeOneKeepsEverything)
{
    for (int32_t maximum : {0, -1}) {
        SCOPED_TRACE(maximum);
        Directory dir(OMString(tmp.path()));
        dir.setMaxNumberOfFiles(maximum);
        for (int i = 0; i < 5; ++i)
            addFile(dir, "k" + std::to_string(i), i);
        EXPECT_NE(nullptr, dir.getOrNewItsFile(OMString("more")));
        EXPECT_EQ(6, dir.getNumberOfFiles());
        EXPECT_TRUE(TempDirectory::exists(tmp.file("k0")));
    }
}

} // namespace
