/*
 * Checks that Directory objects and the directories on disk stay in step while sub-directories are
 * made, added, renamed, re-parented and dropped, and that the working directory can be changed.
 * Each test works inside its fixture's temporary directory and compares what the objects report
 * (name, path, list of children) with what std::filesystem finds. Failures show in return values
 * and, for some, in the log text a LogCapture collects during its scope. Two tests also switch the
 * working directory of the process and put it back.
 */
#include "filesystem/APIMSDirectory.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"

#include "FileSystemTestSupport.h"
#include "LogCapture.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SubDirectoryTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so names such as "a" or "plain" cannot
    // collide between tests.
    TempDirectory tmp;
};

TEST_F(SubDirectoryTest, NewSubDirectoriesAreMadeOnDisk)
{
    Directory top(OMString(tmp.path()));
    Directory* a = top.newItsSubDirectory(OMString("a"));
    ASSERT_NE(nullptr, a);
    EXPECT_TRUE(fs::is_directory(tmp.file("a")));
    Directory* ab = a->newItsSubDirectory(OMString("b"));
    ASSERT_NE(nullptr, ab);
    EXPECT_TRUE(fs::is_directory(tmp.file("a/b")));
    EXPECT_EQ(tmp.path() + "/a/b/", ab->getFullPath().str());
    // top lists a and a lists ab, but the child itself does not point back. This differs from
    // setItsParentDirectory, which links both ends.
    EXPECT_EQ(nullptr, ab->getItsParentDirectory()) << "the parent link is not set";
    EXPECT_EQ(a, top.getItsSubDirectory(OMString("a")));
    EXPECT_TRUE(top.hasItsSubDirectory(OMString("a")));
    EXPECT_FALSE(top.hasItsSubDirectory(OMString("b")));
    {
        LogCapture log;
        // A second "a" gives null and a warning, not the Directory that already bears the name.
        EXPECT_EQ(nullptr, top.newItsSubDirectory(OMString("a")));
        EXPECT_TRUE(log.contains("WARNING | Directory|L")) << log.text();
        EXPECT_TRUE(log.contains("|newItsSubDirectory|Directory already exists\n"));
    }
    {
        LogCapture log;
        // An empty name is logged as an error, whereas the duplicate above is only a warning.
        EXPECT_EQ(nullptr, top.newItsSubDirectory(OMString("")));
        EXPECT_TRUE(log.contains("ERROR | Directory|L")) << log.text();
        EXPECT_TRUE(log.contains("|newItsSubDirectory|Imposible to create a new directory\n"));
    }
    // The inner object goes first: ab is listed under a, so a must still exist to drop it.
    a->deleteItsSubDirectory(ab);
    top.deleteItsSubDirectory(a);
    EXPECT_TRUE(subDirectoryNames(top).empty());
    EXPECT_TRUE(fs::is_directory(tmp.file("a/b"))) << "deleting the object leaves the disk alone";
}

TEST_F(SubDirectoryTest, MakingFailsWhereNoDirectoryCanStand)
{
    Directory top(OMString(tmp.path()));
    TempDirectory::writeBytes(tmp.file("plain"), "x");
    LogCapture log;
    EXPECT_EQ(nullptr, top.newItsSubDirectory(OMString("plain"))) << "a file stands there";
    // Only one level is made at a time: with "no/such" absent, asking for "x" must not create the
    // levels above it, which the check on "no" confirms.
    Directory missing(OMString(tmp.file("no/such")));
    EXPECT_EQ(nullptr, missing.newItsSubDirectory(OMString("x"))) << "the parent is missing";
    EXPECT_FALSE(fs::exists(tmp.file("no")));
    // Both failures are silent, so a caller learns of them only through the null result.
    EXPECT_EQ("", log.text());

    APIMSDirectory adapter;
    fs::create_directory(tmp.file("there"));
    // At adapter level a directory that is already there counts as success, while a plain file
    // under that name is a failure.
    EXPECT_TRUE(adapter.makeDirectory(OMString(tmp.file("there")), OMString(), '/', OMString()));
    EXPECT_FALSE(adapter.makeDirectory(OMString(tmp.file("plain")), OMString(), '/', OMString()));
}

TEST_F(SubDirectoryTest, AddingSubDirectoryObjects)
{
    Directory top(OMString(tmp.path()));
    Directory sub(OMString("s"));
    // Adding also creates the directory on disk and gives sub the path of its new parent. getPath
    // ends at the containing directory, while getFullPath includes the object's own name.
    top.addItsSubDirectory(&sub);
    EXPECT_TRUE(fs::is_directory(tmp.file("s")));
    EXPECT_EQ(tmp.path() + "/", sub.getPath().str());
    EXPECT_EQ((std::vector<std::string>{"s"}), subDirectoryNames(top));

    fs::create_directory(tmp.file("l"));
    TempDirectory::writeBytes(tmp.file("l/x.txt"), "x");
    Directory loaded(OMString("l"));
    // "l" and its file were put on disk beforehand, so this shows that an existing directory is
    // accepted and its contents read into the object.
    top.addItsSubDirectoryAndLoadDirAndFiles(&loaded);
    EXPECT_TRUE(loaded.hasItsFile(OMString("x.txt")));
    EXPECT_EQ(tmp.path() + "/l/", loaded.getItsFile(OMString("x.txt"))->getPath().str());

    // The directory behind orphan does not exist, so "c" cannot be made under it. Both ways of
    // adding must then log the failure and leave the child out of the list.
    Directory orphan(OMString(tmp.file("no")));
    Directory child(OMString("c"));
    {
        LogCapture log;
        orphan.addItsSubDirectory(&child);
        EXPECT_TRUE(log.contains("|addItsSubDirectory|can not add subdirectoryc\n")) << log.text();
    }
    {
        LogCapture log;
        orphan.addItsSubDirectoryAndLoadDirAndFiles(&child);
        EXPECT_TRUE(log.contains("|addItsSubDirectoryAndLoadDirAndFiles|can not add subdirectoryc\n")) << log.text();
    }
    EXPECT_TRUE(subDirectoryNames(orphan).empty());
    // top was declared first and is destroyed last, so it must let go of sub and loaded before
    // these stack objects end.
    top.clearItsSubDirectory();
}

TEST_F(SubDirectoryTest, RenamingSubDirectories)
{
    Directory top(OMString(tmp.path()));
    Directory* a = top.newItsSubDirectory(OMString("a"));
    Directory* b = top.newItsSubDirectory(OMString("b"));
    TempDirectory::writeBytes(tmp.file("a/keep.txt"), "k");

    // Disk and object change together: the pointer a stays valid and reports "c", and the file
    // inside moves along with the directory.
    top.renameSubDirectory(OMString("a"), OMString("c"));
    EXPECT_EQ("c", a->getName().str());
    EXPECT_FALSE(fs::exists(tmp.file("a")));
    EXPECT_EQ("k", TempDirectory::readBytes(tmp.file("c/keep.txt")));
    {
        LogCapture log;
        top.renameSubDirectory(OMString("c"), OMString("b"));
        EXPECT_TRUE(log.contains("|renameSubDirectory|Rename not allowed: no directory has c name\n")) << log.text();
    }
    {
        LogCapture log;
        top.renameSubDirectory(OMString("x"), OMString("y"));
        EXPECT_TRUE(log.contains("|renameSubDirectory|Rename not allowed: no directory has x name\n")) << log.text();
    }
    {
        LogCapture log;
        // "b" is still listed under top, so the rename is refused and a keeps the name "c".
        top.renameSubDirectory(a, OMString("b"));
        EXPECT_TRUE(log.contains("|renameSubDirectory|Rename not allowed: another directory already usesb\n"))
            << log.text();
        EXPECT_EQ("c", a->getName().str());
    }
    // Removing "b" behind the object's back lets the name checks pass while the rename on disk
    // fails. The object must then keep its old name.
    fs::remove_all(tmp.file("b"));
    {
        LogCapture log;
        top.renameSubDirectory(b, OMString("d"));
        EXPECT_TRUE(log.contains("ERROR | Directory|L")) << log.text();
        EXPECT_TRUE(log.contains("|renameSubDirectory|Can not rename " + tmp.path() + "/b\n")) << log.text();
        EXPECT_EQ("b", b->getName().str());
    }
    top.deleteItsSubDirectory(a);
    top.deleteItsSubDirectory(b);
}

TEST_F(SubDirectoryTest, TopLevelRenameUsesTheSeparator)
{
    // The working directory belongs to the whole process, so it is saved here and must be restored
    // for the tests that run later.
    const fs::path before = fs::current_path();
    fs::current_path(tmp.path());
    fs::create_directory("old");
    Directory holder(OMString("holder"));
    Directory top(OMString("old"));
    holder._addItsSubDirectory(&top);
    // "old" has no path in front of it, so both names are resolved against the working directory,
    // which must still be the temporary one at this point.
    holder.renameSubDirectory(&top, OMString("new"));
    fs::current_path(before);
    EXPECT_EQ("new", top.getName().str());
    EXPECT_TRUE(fs::is_directory(tmp.file("new")));
    holder.clearItsSubDirectory();
}

TEST_F(SubDirectoryTest, ParentAndSubDirectoryLinks)
{
    Directory parent(OMString(tmp.path()));
    Directory other(OMString(tmp.path()));
    // On the heap because the test deletes it halfway; the other directories here live on the
    // stack.
    auto* child = new Directory(OMString("child"));
    Directory grandChild(OMString("grand"));
    // Setting the parent from the child's side also enters the child in the parent's list.
    child->setItsParentDirectory(&parent);
    grandChild.setItsParentDirectory(child);
    EXPECT_EQ(&parent, child->getItsParentDirectory());
    EXPECT_EQ((std::vector<std::string>{"child"}), subDirectoryNames(parent));

    // A directory has one parent at a time: linking it to other takes it out of the first parent's
    // list.
    child->setItsParentDirectory(&other);
    EXPECT_TRUE(subDirectoryNames(parent).empty());
    EXPECT_EQ((std::vector<std::string>{"child"}), subDirectoryNames(other));

    // Deletion unlinks in both directions. grandChild is a stack object and outlives its parent,
    // so it must be released, not deleted.
    delete child;
    EXPECT_TRUE(subDirectoryNames(other).empty()) << "a deleted directory leaves its parent";
    EXPECT_EQ(nullptr, grandChild.getItsParentDirectory()) << "and frees its sub-directories";

    Directory a(OMString("a")), b(OMString("b"));
    a.setItsParentDirectory(&parent);
    b.setItsParentDirectory(&parent);
    parent.removeItsSubDirectory(&a);
    EXPECT_EQ(nullptr, a.getItsParentDirectory());
    EXPECT_EQ((std::vector<std::string>{"b"}), subDirectoryNames(parent));
    // Clearing resets the parent link of each remaining child but does not delete the children: b
    // is still queried afterwards.
    parent.clearItsSubDirectory();
    EXPECT_EQ(nullptr, b.getItsParentDirectory());
    EXPECT_TRUE(subDirectoryNames(parent).empty());
}

TEST_F(SubDirectoryTest, ChangeDirectoryIsExplicit)
{
    const fs::path before = fs::current_path();
    Directory dir(OMString(tmp.path()));
    EXPECT_FALSE(dir.changeDirectory(OMString(tmp.file("none"))));
    EXPECT_EQ(before, fs::current_path());
    EXPECT_TRUE(dir.changeDirectory(OMString(tmp.path())));
    // The system reports the working directory with symbolic links resolved, so the expected path
    // needs the same treatment.
    EXPECT_EQ(fs::canonical(tmp.path()), fs::current_path());
    fs::current_path(before);
}

} // namespace
