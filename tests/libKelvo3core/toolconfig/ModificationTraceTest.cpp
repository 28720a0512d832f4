/*
 * Checks a record of a key and a time, its text form, and the file operations that go through a
 * configuration directory. The link to that directory belongs to the living object: it is not
 * stored, copied or compared, and a read leaves it in place while key and time are reset. With no
 * directory linked, a file operation asks the file-system manager for one; without a manager it
 * logs and reports failure. The tests that check time texts set a time zone first.
 */
#include "AttributeRecorder.h"
#include "LogCapture.h"
#include "SerializationForms.h"
#include "TempDirectory.h"
#include "TimeZone.h"

#include "configurator/IFileSystemManagerForOSKA.h"
#include "filesystem/Directory.h"
#include "serialization/markup/MarkupSerializer.h"
#include "toolconfig/ModificationTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TimeValue timeOf(const char* text)
{
    // Expects the form year-month-day:hour:minute:second. The tests that call this set a time zone
    // first.
    TimeValue time;
    time.setFromDateTimeString(text);
    return time;
}

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// Reads a markup text whose object holds the given attribute lines.
bool readLines(Serializable& into, const std::string& lines)
{
    SerializerFactoryScope factory;
    // Builds the same frame that markupOf produces, with the object's class name as the tag, so a
    // test can leave attributes out or give them bad values.
    const std::string text = "<DefaultName>\n__Ident : 0\n<" + into.getClassName().str() + ">\n" + lines + "</"
                             + into.getClassName().str() + ">\n</DefaultName>\n";
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return into.unserialize(RhpString(text), detect);
}

// A file-system manager over one directory, for the scope.
class OneDirectoryManager : public IFileSystemManagerForOSKA {
public:
    explicit OneDirectoryManager(const std::string& path) : m_directory(OMString(path)) {}
    // The directory is a member, so the pointer handed out is good only while the manager lives.
    Directory* getCfgDirectory() override { return &m_directory; }
    Directory m_directory;
};

} // namespace

TEST(ModificationTrace, StoresKeyAndTimeTextAndReadsThemBack)
{
    TimeZone zone("CET-1");
    const ModificationTrace trace(timeOf("2024-03-05:14:07:09"), "A1");
    AttributeRecorder recorder;
    trace.serializeAttributes(recorder);
    EXPECT_EQ(recorder.entries, (std::vector<AttributeRecorder::Entry>{{1, "kelvoKey", 1}, {2, "timeValue", 1}}));
    EXPECT_EQ(markupOf(trace), "<DefaultName>\n__Ident : 0\n<ModificationTrace>\nkelvoKey : A1\n"
                               "timeValue : 2024-03-05:14:07:09\n</ModificationTrace>\n</DefaultName>\n");
    EXPECT_EQ(trace.toString().str(), "Modification trace: 2024-03-05:14:07:09 by A1");

    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        // Another time and another key, so a value the read did not replace would show.
        ModificationTrace read(timeOf("2001-01-01:00:00:00"), "old");
        ASSERT_TRUE(roundTrip(type, trace, read));
        EXPECT_EQ(read, trace);
        EXPECT_EQ(read.getKelvoKey().str(), "A1");
    }
}

TEST(ModificationTrace, TimeTextsThatAreNoTimeReadAsZero)
{
    TimeZone zone("UTC");
    SerializerFactoryScope factory; // made before the log is captured: it logs
    struct Case {
        const char* text;
        int32_t seconds;
    };
    // 1709647629 is that moment in UTC: 1709596800 for midnight plus 14 * 3600 + 7 * 60 + 9 =
    // 50829. Missing seconds, month 13 and hour 24 each turn the whole time into 0; no part of it
    // is kept.
    const std::vector<Case> cases = {
        {"2024-03-05:14:07:09", 1709647629},
        {"2024-03-05 14:07:09", 1709647629}, // separators are not looked at
        {"2024-03-05 14:07", 0},
        {"2024-13-05:14:07:09", 0},
        {"2024-03-05:24:07:09", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The start time of 77 makes sure that a 0 comes from the read.
        ModificationTrace trace(TimeValue(77), "K");
        LogCapture log;
        // The read succeeds and logs nothing even when the text is no time, so the caller can tell
        // only by the 0.
        ASSERT_TRUE(readLines(trace, std::string("timeValue : ") + c.text + "\n"));
        EXPECT_EQ(trace.getTimeValue().getTime(), c.seconds);
        EXPECT_EQ(trace.getKelvoKey().str(), "") << "the reset before reading empties the key";
        EXPECT_EQ(log.text(), "");
    }
}

TEST(ModificationTrace, CopyAndEqualityLeaveTheDirectoryLinkOut)
{
    TempDirectory tmp;
    Directory directory{OMString(tmp.path())};
    ModificationTrace linked(TimeValue(100), "K1");
    linked.setItsCfgDirectory(&directory);
    const ModificationTrace plain(TimeValue(100), "K1");
    EXPECT_EQ(linked, plain);

    ModificationTrace copy(linked);
    EXPECT_EQ(copy, linked);
    EXPECT_EQ(copy.getItsCfgDirectory(), nullptr);

    struct Case {
        ModificationTrace other;
        bool equal;
    };
    // Each unequal row differs in one field; the last one shows that a trailing blank in the key
    // counts.
    const std::vector<Case> cases = {{ModificationTrace(TimeValue(100), "K1"), true},
                                     {ModificationTrace(TimeValue(101), "K1"), false},
                                     {ModificationTrace(TimeValue(100), "K2"), false},
                                     {ModificationTrace(TimeValue(100), "K1 "), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other.toString().str());
        EXPECT_EQ(plain == c.other, c.equal);
        EXPECT_EQ(plain != c.other, !c.equal);
    }

    // Reading resets key and time but keeps the link.
    ASSERT_TRUE(readLines(linked, "kelvoKey : K9\n"));
    EXPECT_EQ(linked.getKelvoKey().str(), "K9");
    // The text had no time line, so the 100 held before gives way to the reset value.
    EXPECT_EQ(linked.getTimeValue().getTime(), 0);
    EXPECT_EQ(linked.getItsCfgDirectory(), &directory);
}

TEST(ModificationTrace, FileOperationsWithoutAFileSystemManagerChangeNothing)
{
    // A precondition: with a manager present, the operations below would find a directory and take
    // another path.
    ASSERT_EQ(IFileSystemManagerForOSKA::GetInstance(), nullptr);
    ModificationTrace trace(TimeValue(5), "K");
    {
        // Each operation gets a capture of its own, so the itsCfgDirectory message it must log
        // cannot come from the one before it.
        LogCapture log;
        EXPECT_EQ(trace.writeModificationTraceIntoFile(), -1);
        EXPECT_TRUE(log.contains("|getCfgDirectory|IFileSystemManagerForOSKA::GetInstance() is NULL")) << log.text();
        EXPECT_TRUE(log.contains("|writeModificationTraceIntoFile|itsCfgDirectory is null")) << log.text();
    }
    {
        LogCapture log;
        EXPECT_FALSE(trace.loadFromFile());
        EXPECT_TRUE(log.contains("|loadFromFile|itsCfgDirectory is null")) << log.text();
    }
    {
        LogCapture log;
        EXPECT_EQ(trace.getOrNewItsFile(), nullptr);
        EXPECT_TRUE(log.contains("|getOrNewItsFile|itsCfgDirectory is null")) << log.text();
    }
    // The load gave up before the reset that a read begins with, so key and time are still there.
    EXPECT_EQ(trace, ModificationTrace(TimeValue(5), "K"));
}

TEST(ModificationTrace, FileOperationsUseTheManagersDirectoryAndHandTheFileBack)
{
    TempDirectory tmp;
    SerializerFactoryScope factory;
    // Constructing the manager is enough for the trace to find it. It is declared before the
    // trace, and so destroyed after it, because the trace keeps a pointer to the manager's
    // directory.
    OneDirectoryManager manager(tmp.path());
    ModificationTrace trace(TimeValue(5), "K");
    LogCapture log;
    // A file of the directory is no markup buffer: the store is refused and the file object handed back.
    EXPECT_EQ(trace.writeModificationTraceIntoFile(), -3);
    // The directory that was looked up stays linked even though the write failed with -3, a result
    // distinct from the -1 given when there is no directory.
    EXPECT_EQ(trace.getItsCfgDirectory(), &manager.m_directory);
    // A count of 0 shows that the file object taken for the write did not stay with the directory.
    EXPECT_EQ(manager.m_directory.getNumberOfFiles(), 0);
    EXPECT_FALSE(trace.loadFromFile());
    EXPECT_EQ(trace, ModificationTrace(TimeValue(5), "K"));
    EXPECT_TRUE(log.contains("Error on support type, not possible to Store class ModificationTrace")) << log.text();
}
