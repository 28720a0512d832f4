#include "filesystem/APIMSDirectory.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"

#include "FileSystemTestSupport.h"
#include "LogCapture.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string workingDirectory()
{
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

class DirectoryTest : public ::testing::Test {
protected:
    TempDirectory tmp;
};

TEST_F(DirectoryTest, PathsAreJoinedWithTheSeparator)
{
    EXPECT_EQ('/', Directory::getSeparator());
    Directory top(OMString(tmp.path()));
    EXPECT_EQ(tmp.path() + "/", top.getFullPath().str());
    EXPECT_TRUE(top.exists());
    File* file = top.newItsFile(OMString("f.txt"));
    EXPECT_EQ(tmp.path() + "/", file->getPath().str());
    Directory* sub = top.newItsSubDirectory(OMString("sub"));
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(tmp.path() + "/", sub->getPath().str());
    EXPECT_EQ(tmp.path() + "/sub/", sub->getFullPath().str());
    EXPECT_TRUE(sub->exists());
    EXPECT_EQ(tmp.path() + "/sub/", sub->newItsFile(OMString("g.txt"))->getPath().str());
    top.deleteItsSubDirectory(sub);

    EXPECT_EQ("name/", APIMSDirectory::target(OMString("name"), '/', OMString()).str());
    EXPECT_EQ("p/name", APIMSDirectory::target(OMString("name"), '/', OMString("p/")).str());
    Directory missing(OMString(tmp.file("none")));
    EXPECT_FALSE(missing.exists());
}

TEST_F(DirectoryTest, NewFileRules)
{
    Directory dir(OMString(tmp.path()));
    {
        LogCapture log;
        EXPECT_EQ(nullptr, dir.newItsFile(OMString(".")));
        EXPECT_EQ(nullptr, dir.newItsFile(OMString("..")));
        EXPECT_EQ("", log.text());
    }
    {
        LogCapture log;
        EXPECT_EQ(nullptr, dir.newItsFile(OMString("")));
        EXPECT_TRUE(log.contains("WARNING | Directory|L")) << log.text();
        EXPECT_TRUE(log.contains("|newItsFile|Can not create a new file ()")) << log.text();
    }
    ASSERT_NE(nullptr, dir.newItsFile(OMString("a")));
    {
        LogCapture log;
        EXPECT_EQ(nullptr, dir.newItsFile(OMString("a")));
        EXPECT_TRUE(log.contains("|newItsFile|File already exists (a)")) << log.text();
    }
    EXPECT_EQ(1, dir.getNumberOfFiles());
    EXPECT_FALSE(TempDirectory::exists(tmp.file("a"))) << "nothing is made on disk";
}

TEST_F(DirectoryTest, LookupsByExactNameAndByPart)
{
    Directory dir(OMString(tmp.path()));
    File* abc = dir.newItsFile(OMString("abc"));
    File* xbz = dir.newItsFile(OMString("xbz"));
    EXPECT_EQ(nullptr, dir.getItsFile(OMString("ab")));
    EXPECT_EQ(nullptr, dir.getItsFile(OMString("ABC")));
    EXPECT_EQ(abc, dir.getItsFile(OMString("abc")));
    EXPECT_EQ(abc, dir.getItsFileContaining(OMString("b")));
    EXPECT_EQ(xbz, dir.getItsFileContaining(OMString("z")));
    EXPECT_EQ(nullptr, dir.getItsFileContaining(OMString("q")));
    EXPECT_TRUE(dir.hasItsFileContaining(OMString("bc")));
    EXPECT_EQ(abc, dir.getOrNewItsFile(OMString("abc")));
    EXPECT_EQ(2, dir.getNumberOfFiles());
}

TEST_F(DirectoryTest, OldestAndNewestByDate)
{
    Directory dir(OMString(tmp.path()));
    EXPECT_EQ(nullptr, dir.getOldestFile());
    EXPECT_EQ(nullptr, dir.getNewestFile());
    File* first = dir.newItsFile(OMString("first"));
    File* second = dir.newItsFile(OMString("second"));
    EXPECT_EQ(first, dir.getOldestFile()) << "equal dates: the first file wins";
    EXPECT_EQ(first, dir.getNewestFile());

    TimeValue later(1000);
    later.setNanoseconds(5);
    second->setDate(later);
    first->setDate(TimeValue(1000));
    EXPECT_EQ(first, dir.getOldestFile()) << "same second: the sub-second part decides";
    EXPECT_EQ(second, dir.getNewestFile());
    File* third = dir.newItsFile(OMString("third"));
    third->setDate(TimeValue(-5));
    EXPECT_EQ(third, dir.getOldestFile()) << "seconds compare signed";
}

TEST_F(DirectoryTest, ListingCountsEveryEntryAndMakesFiles)
{
    TempDirectory::writeBytes(tmp.file("b.txt"), "b");
    TempDirectory::writeBytes(tmp.file("a.txt"), "a");
    Directory dir(OMString(tmp.path()));
    const std::string before = workingDirectory();
    EXPECT_EQ(4, dir.loadFiles()) << "\".\" and \"..\" are counted";
    EXPECT_EQ(before, workingDirectory());
    EXPECT_EQ((std::set<std::string>{"a.txt", "b.txt"}), fileNames(dir));

    // Entries come in name order; a listing again counts again but adds only new names.
    std::filesystem::create_directory(tmp.file("c"));
    {
        LogCapture log;
        EXPECT_EQ(5, dir.loadFiles());
    }
    EXPECT_EQ(3, dir.getNumberOfFiles());
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt", "c"}), fileNameList(dir));
    EXPECT_EQ(before, workingDirectory());

    // Files removed from the disk stay known.
    std::filesystem::remove(tmp.file("a.txt"));
    {
        LogCapture log;
        EXPECT_EQ(4, dir.loadFiles());
    }
    EXPECT_TRUE(dir.hasItsFile(OMString("a.txt")));

    Directory missing(OMString(tmp.file("none")));
    EXPECT_EQ(0, missing.loadFiles());
    dir.loadDir();
    EXPECT_EQ(before, workingDirectory());
}

TEST_F(DirectoryTest, ListedFilesCarryTheirModificationTime)
{
    TempDirectory::writeBytes(tmp.file("old.txt"), "o");
    TempDirectory::writeBytes(tmp.file("new.txt"), "n");
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(tmp.file("old.txt"), now - std::chrono::hours(48));
    std::filesystem::last_write_time(tmp.file("new.txt"), now - std::chrono::hours(1));
    Directory dir(OMString(tmp.path()));
    dir.loadFiles();
    ASSERT_NE(nullptr, dir.getOldestFile());
    EXPECT_EQ("old.txt", dir.getOldestFile()->getName().str());
    EXPECT_EQ("new.txt", dir.getNewestFile()->getName().str());
    const int32_t age = static_cast<int32_t>(::time(nullptr)) - dir.getOldestFile()->getDate().getTime();
    EXPECT_NEAR(48 * 3600, age, 600);
}

TEST_F(DirectoryTest, ListingLeavesTheWorkingDirectoryOfOtherThreadsAlone)
{
    for (int i = 0; i < 20; ++i)
        TempDirectory::writeBytes(tmp.file("f" + std::to_string(i)), "x");
    const std::string before = workingDirectory();
    std::atomic<bool> stop{false};
    std::atomic<int> changes{0};
    std::thread watcher([&] {
        while (!stop.load()) {
            if (workingDirectory() != before)
                ++changes;
        }
    });
    for (int round = 0; round < 50; ++round) {
        Directory dir(OMString(tmp.path()));
        EXPECT_EQ(22, dir.loadFiles());
        dir.loadDir();
        dir.loadFilesWithFilter(OMString(".x"));
    }
    stop = true;
    watcher.join();
    EXPECT_EQ(0, changes.load());
    EXPECT_EQ(before, workingDirectory());
}

TEST_F(DirectoryTest, FilteredListingByExtension)
{
    for (const char* name : {"a.xml", "b.xml", "a.b.xml", "c.XML", "xml", "d.xmlx", ".xml"})
        TempDirectory::writeBytes(tmp.file(name), "x");
    Directory dir(OMString(tmp.path()));
    EXPECT_EQ(3, dir.loadFilesWithExtension(OMString(".xml")));
    EXPECT_EQ((std::set<std::string>{".xml", "a.xml", "b.xml"}), fileNames(dir));
    Directory other(OMString(tmp.path()));
    EXPECT_EQ(1, other.loadFilesWithFilter(OMString(".b.xml")));
    EXPECT_EQ((std::set<std::string>{"a.b.xml"}), fileNames(other));
}

TEST_F(DirectoryTest, WalkingAndDeletingUnderTheLock)
{
    Directory dir(OMString(tmp.path()));
    for (const char* name : {"a", "b", "c"})
        dir.newItsFile(OMString(name));
    std::vector<std::string> processed;
    dir.lock();
    for (OMIterator<File*> it = dir.getItsFile(); it.isValid(); ++it) {
        processed.push_back((*it)->getName().str());
        dir.deleteFile(*it);
    }
    dir.unlock();
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), processed);
    EXPECT_EQ(0, dir.getNumberOfFiles());

    // A File not in the list is deleted all the same; null does nothing.
    dir.deleteFile(new File(OMString("loose"), OMString()));
    dir.deleteFile(nullptr);
    dir.newItsFile(OMString("d"));
    dir.clearItsFile();
    EXPECT_EQ(0, dir.getNumberOfFiles());
}

TEST_F(DirectoryTest, FileListIsSharedSafelyBetweenThreads)
{
    Directory dir(OMString(tmp.path()));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&dir, t] {
            for (int i = 0; i < 200; ++i) {
                const OMString fileName(std::to_string(t) + "_" + std::to_string(i));
                ASSERT_NE(nullptr, dir.getOrNewItsFile(fileName));
                dir.hasItsFileContaining(OMString("_1"));
                if (i % 2 == 0)
                    dir.deleteFile(dir.getItsFile(fileName));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(400, dir.getNumberOfFiles());
}

TEST_F(DirectoryTest, ANameIsMadeOnceWhenThreadsRace)
{
    Directory dir(OMString(tmp.path()));
    std::atomic<int> made{0};
    std::vector<std::thread> threads;
    LogCapture log;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&dir, &made] {
            for (int i = 0; i < 50; ++i) {
                if (dir.newItsFile(OMString("n" + std::to_string(i))) != nullptr)
                    ++made;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(50, made.load());
    EXPECT_EQ(50, dir.getNumberOfFiles());
}

TEST_F(DirectoryTest, PrintFilesWritesNamesAndDates)
{
    Directory dir(OMString(tmp.path()));
    dir.newItsFile(OMString("one"))->setDate(TimeValue(0));
    dir.newItsFile(OMString("two"));
    // West of Greenwich the date 0 reads before 1970: each reading of it logs its failure before the text.
    std::string zero;
    {
        LogCapture reading;
        zero = TimeValue(0).toString(0).str();
        zero = reading.text() + zero;
    }
    LogCapture out;
    dir.printFiles();
    EXPECT_EQ("one\n" + zero + "\ntwo\n" + zero + "\n", out.text());
}

TEST_F(DirectoryTest, RenameFileOnlyChecksTheNewName)
{
    Directory dir(OMString(tmp.path()));
    dir.newItsFile(OMString("a"));
    dir.newItsFile(OMString("b"));
    {
        LogCapture log;
        dir.renameFile(OMString("a"), OMString("b"));
        EXPECT_TRUE(log.contains("|renameFile|Rename not allowed: another file uses already aNewFileName\n"))
            << log.text();
    }
    LogCapture log;
    dir.renameFile(OMString("a"), OMString("c"));
    EXPECT_EQ("", log.text());
    EXPECT_TRUE(dir.hasItsFile(OMString("a")));
    EXPECT_FALSE(dir.hasItsFile(OMString("c")));
}

TEST_F(DirectoryTest, AssignmentCopiesAttributesOnly)
{
    Directory dir(OMString(tmp.path()));
    dir.setMaxNumberOfFiles(7);
    dir.setPath(OMString("p/"));
    dir.setDate(TimeValue(55));
    dir.newItsFile(OMString("f"));
    Directory copy(dir);
    EXPECT_EQ(7, copy.getMaxNumberOfFiles());
    EXPECT_EQ(dir.getName(), copy.getName());
    EXPECT_EQ("p/", copy.getPath().str());
    EXPECT_EQ(55, copy.getDate().getTime());
    EXPECT_EQ(0, copy.getNumberOfFiles());
    EXPECT_NE(dir.getItsAPIOSDirectory(), copy.getItsAPIOSDirectory());
}

} // namespace
