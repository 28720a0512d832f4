/*
 * Checks how an item table file becomes entries that AlpRefHandler can look up and read by name,
 * and how HashTable places them. The handler tests write XML text to a temporary file, or take a
 * shipped table, and pass its path to doInitHandler together with a fake session. Sizes, checksum
 * groups and the item count then show what was loaded. Reads through doReadReference show what is
 * sent: the fake serves words from its device map by item number and records its calls, so a
 * refused read leaves that list unchanged. Handlers that loaded a table are shut down while their
 * session still exists.
 */
#include "tarn/AlpRef.h"
#include "tarn/AlpRefHandler.h"
#include "tarn/ApplicationSW.h"
#include "tarn/HashTable.h"
#include "tarn/OctetData.h"
#include "tarn/TighteningCounter.h"

#include "FakeTarnSession.h"
#include "RecordingEventLog.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <typeinfo>
#include <vector>

using namespace AlpRefHandlerImplementationPkg;

namespace {

// The values go into the XML unescaped, so a quote, ampersand or angle bracket in an argument
// would change the markup itself. An empty string still writes the attribute, which differs from
// leaving it out: the loader skips an item without Options.
std::string tableItem(const std::string& number, const std::string& name, const std::string& className,
                      const std::string& size, const std::string& group = "")
{
    return "<Item Number=\"" + number + "\" Name=\"" + name + "\" Class=\"" + className + "\" Size=\"" + size
           + "\" ChecksumGroup=\"" + group + "\" Access=\"RW\" Comment=\"c\" Options=\"\"/>\n";
}

// Adds the Device root that the loader looks for; the same items under another root load nothing.
std::string deviceTable(const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device>\n" + items + "</Device>\n";
}

// The handler holds a pointer to log and is given session, so it is declared after both: members
// are destroyed in reverse order, and the handler goes first.
class ItemTable : public testing::Test {
protected:
    // Loads the table text through a real file.
    void load(const std::string& text)
    {
        const std::string name = dir.file("Table.xml");
        TempDirectory::writeBytes(name, text);
        // doInitHandler prints progress to stdout. Each capture must be closed before the next one
        // starts, since GoogleTest allows one stdout capture at a time.
        testing::internal::CaptureStdout();
        handler.doInitHandler(&session, name.c_str());
        testing::internal::GetCapturedStdout();
    }
    int wordsOf(const char* name)
    {
        // An unknown name gives -1, so a stored size of -1 could not be told from a missing item;
        // the negative size tested below is -2.
        int words = -1;
        return handler.getNumberOfWord(name, words) ? words : -1;
    }

    TempDirectory dir;
    FakeTarnSession session;
    RecordingEventLog log;
    AlpRefHandler handler{&log};
};

} // namespace

TEST_F(ItemTable, AttributesAreReadAsTheFileGivesThem)
{
    load(deviceTable(
        tableItem("5", "Plain", "", "12abc", "CS3") + tableItem("6", "Empty size", "", "", "BPG")
        + tableItem(" +7", "Signed", "", "  +0002", "CS10") + tableItem("11", "Negative", "", "-2")
        + tableItem("x9", "No digits", "", "4", "cs1") + tableItem("70000", "Wide", "", "1", "CS11") +
        // Any tag name describes an item; text and comments between items are skipped.
        "text <!-- a comment --> <Other Number=\"8\" Name=\"Tagged\" Class=\"\" Size=\"2\" ChecksumGroup=\"\" "
        "Access=\"\" Comment=\"\" Options=\"\"/>\n"
        +
        // Missing Options: skipped, the rest still loads.
        "<Item Number=\"9\" Name=\"NoOptions\" Class=\"\" Size=\"1\" ChecksumGroup=\"\" Access=\"\" "
        "Comment=\"\"/>\n"
        + tableItem("10", "Last", "", "3")));
    // Number parsing stops at the first character that is not a digit, so 12abc gives 12, and an
    // empty size gives 0. The group text is matched with its case: CS3 gives 3 and BPG gives 255,
    // while cs1 and CS11 give 0. An unknown name also has group 0, so it is the word count of -1
    // that shows NoOptions and plain are missing.
    struct Case {
        const char* name;
        int words;
        int group;
    } cases[] = {{"Plain", 12, 3},    {"Empty size", 0, 255}, {"Signed", 2, 10}, {"Negative", -2, 0},
                 {"No digits", 4, 0}, {"Wide", 1, 0},         {"Tagged", 2, 0},  {"NoOptions", -1, 0},
                 {"Last", 3, 0},      {"plain", -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(wordsOf(c.name), c.words) << c.name;
        EXPECT_EQ(handler.getChecksumGroup(c.name), c.group) << c.name;
    }
    // Nine elements are in the file and NoOptions is skipped, which leaves eight.
    EXPECT_EQ(handler.getItemCount(), 8);

    // Numbers are read like atoi and sent as their low 16 bits, which the session takes as its one-byte key.
    OctetData value;
    // 70000 & 0xFFFF is 4464, and 4464 cut to one byte is 112, so the fake has to hold the word
    // under key 112.
    session.device[static_cast<uint8_t>(70000 & 0xFFFF)] = {0x1234};
    EXPECT_EQ(handler.doReadReference("Wide", value, 0), 0);
    ASSERT_EQ(session.calls.size(), 1u);
    EXPECT_EQ(session.calls[0].reference, static_cast<uint8_t>(4464));
    EXPECT_EQ(value.toUInt16(), 0x1234);
    EXPECT_EQ(handler.doReadReference("Signed", value, 0), 0);
    EXPECT_EQ(session.calls[1].reference, 7);
    // A negative size is 65534 words as sent: above the transfer limit.
    EXPECT_EQ(handler.doReadReference("Negative", value, 0), AlpRefHandler::statusReadNotSent);
    // Still two calls: the oversized read was refused before it reached the session.
    EXPECT_EQ(session.calls.size(), 2u);
    handler.shutdown(true);
}

TEST_F(ItemTable, ClassOrNameChoosesTheKindAndTheFirstOfTwoNamesStays)
{
    // Item 1 gets its kind from its class and item 2 has a kind's name with no class. Item 3
    // repeats a name, and item 4 has the class in lower case, which does not match and leaves it a
    // plain item.
    load(deviceTable(tableItem("1", "Version", "ApplicationSW", "3") + tableItem("2", "TighteningCounter", "", "4")
                     + tableItem("3", "Version", "", "9") + tableItem("4", "lower", "applicationsw", "3")));
    EXPECT_EQ(handler.getItemCount(), 3);
    // Three words, not nine: the later Version did not replace the first.
    EXPECT_EQ(wordsOf("Version"), 3);

    session.device[1] = {1, 0, 7};
    session.device[4] = {1, 0, 7};
    OctetData value;
    EXPECT_EQ(handler.doReadReference("Version", value, 0), 0);
    // The version text is five characters plus its terminating zero, so the length is 6 and the
    // expected string takes in the literal's own terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(value.getData()), value.getLength()), std::string("1.0.7", 6));
    EXPECT_EQ(session.calls.back().reference, 1);
    EXPECT_EQ(handler.doReadReference("lower", value, 0), 0);
    // The same three words without the version kind come back as raw bytes, low byte first: 1, 0,
    // 7 give 01 00 00 00 07 00. The explicit length keeps the zero bytes in the expected string.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(value.getData()), value.getLength()),
              std::string("\1\0\0\0\7\0", 6));
    handler.shutdown(true);
}

TEST_F(ItemTable, FilesWithoutDeviceRootLoadNothing)
{
    struct Case {
        const char* what;
        std::string text;
        bool rootMessage;
    } cases[] = {
        {"other root", "<Tool>" + tableItem("1", "A", "", "1") + "</Tool>", true},
        {"empty file", "", true},
        {"not markup", "\x01\x02 garbage <<", true},
        {"unclosed root", "<Device>" + tableItem("1", "A", "", "1"), true},
    };
    // Each case has its own handler and log, so texts[0] belongs to that case, although the file
    // name is reused and overwritten.
    for (const Case& c : cases) {
        RecordingEventLog caseLog;
        AlpRefHandler caseHandler(&caseLog);
        const std::string name = dir.file("Case.xml");
        TempDirectory::writeBytes(name, c.text);
        testing::internal::CaptureStdout();
        caseHandler.doInitHandler(&session, name.c_str());
        testing::internal::GetCapturedStdout();
        OctetData value;
        EXPECT_EQ(caseHandler.doReadReference("A", value, 0), AlpRefHandler::statusReadNotSent) << c.what;
        EXPECT_EQ(caseHandler.getItemCount(), 0) << c.what;
        const std::vector<std::string> texts = caseLog.texts();
        ASSERT_FALSE(texts.empty()) << c.what;
        // The whole message is compared, spelling and path included, so a change to the handler's
        // wording has to be made here too.
        EXPECT_EQ(texts[0], "AlpRefHandler: AlpREfHandler::doInitHandler Cannot find root element in file " + name)
            << c.what;
        caseHandler.shutdown(true);
    }
    // A file that is not there behaves alike.
    AlpRefHandler missing(&log);
    testing::internal::CaptureStdout();
    missing.doInitHandler(&session, dir.file("absent.xml").c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "AlpRefHandler::doInitHandler\nAlpRefHandler::doInitHandler Exiting...\n");
    EXPECT_EQ(missing.getItemCount(), 0);
    // The session is shared by all cases above, so an empty call list shows that none of their
    // reads was sent.
    EXPECT_TRUE(session.calls.empty());
    missing.shutdown(true);
}

TEST_F(ItemTable, WithoutSessionNothingIsLoaded)
{
    const std::string name = dir.file("Table.xml");
    TempDirectory::writeBytes(name, deviceTable(tableItem("1", "A", "", "1")));
    testing::internal::CaptureStdout();
    // The file itself is valid, so the count of 0 below comes from the missing session alone.
    handler.doInitHandler(nullptr, name.c_str());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(handler.getItemCount(), 0);
    ASSERT_EQ(log.texts().size(), 1u);
    EXPECT_EQ(log.texts()[0], "AlpRefHandler: AlpRefHandler::doInitHandler pTarnSession is NULL !");
    EXPECT_EQ(log.events()[0].severity, 0u);
    EXPECT_EQ(log.events()[0].category, 128u);
}

// A table with more items than free slots: without a limit the probe for an unknown name (and the insert of
// the 521st item) never ends. The table keeps 520 items, refuses the rest and every probe ends.
TEST_F(ItemTable, TableOverFiveHundredTwentyItemsRefusesTheRest)
{
    std::string items;
    // Names decide whether items are duplicates, so the 600 distinct names all compete for slots
    // while their numbers repeat from 0 to 249 and fit in one byte.
    for (int i = 0; i < 600; ++i) {
        items += tableItem(std::to_string(i % 250), "Item" + std::to_string(i), "", "1");
    }
    // Load and look-up run on a second thread so that the wait below can put a time limit on them.
    auto done = std::async(std::launch::async, [&] {
        load(deviceTable(items));
        OctetData value;
        return handler.doReadReference("Unknown", value, 0);
    });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the look-up does not end";
    // After get() returns, the other thread's work is complete and visible here, so handler and
    // log can be read without a lock.
    EXPECT_EQ(done.get(), AlpRefHandler::statusReadNotSent);
    // There are 521 slots, so stopping at 520 items leaves one empty, and that is where the probe
    // for an unknown name ends.
    EXPECT_EQ(handler.getItemCount(), HashTable::maxEntries);
    EXPECT_EQ(wordsOf("Item0"), 1);
    EXPECT_EQ(wordsOf("Item519"), 1);
    // Items are kept in file order: Item519 is the 520th and last to fit, Item520 the first
    // refused.
    EXPECT_EQ(wordsOf("Item520"), -1);
    const std::vector<std::string> texts = log.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find("item table full: 520 items kept"), std::string::npos) << texts[0];
    handler.shutdown(true);
}

TEST(ItemHashTable, ProbesWrapFromTheLastSlotAndStopAtAnEmptyOne)
{
    // "\x04\x02" and "\x05\x01" and "\x06" all hash to 6; sums of 520 land in the last slot.
    EXPECT_EQ(HashTable::hash("\x06"), 6);
    // Bytes are summed as unsigned values: 255 + 255 + 11 = 521. Taken as signed, 0xFF would count
    // as -1 and the slot would differ.
    EXPECT_EQ(HashTable::hash("\xFF\xFF\x0B"), 0); // 521 % 521
    EXPECT_EQ(HashTable::hash("\xFF\xFF\x0A"), 520);
    HashTable table;
    AlpRef* last = new AlpRef;
    AlpRef* wrapped = new AlpRef;
    AlpRef* home0 = new AlpRef;
    EXPECT_EQ(table.insert("\xFF\xFF\x0A", last), HashTable::InsertResult::Stored);
    EXPECT_EQ(table.insert("\xFF\xFE\x0B", wrapped), HashTable::InsertResult::Stored); // also 520: wraps to 0
    EXPECT_EQ(table.insert("\xFF\xFF\x0B", home0), HashTable::InsertResult::Stored); // home 0 taken: slot 1
    EXPECT_EQ(table.lookup("\xFF\xFF\x0A"), last);
    EXPECT_EQ(table.lookup("\xFF\xFE\x0B"), wrapped);
    EXPECT_EQ(table.lookup("\xFF\xFF\x0B"), home0);
    // This name also sums to 520 (254 + 255 + 11). The probe compares names in slots 520, 0 and 1,
    // then stops at the empty slot 2.
    EXPECT_EQ(table.lookup("\xFE\xFF\x0B"), nullptr);
    AlpRef second;
    // A refused insert must leave the caller's object alone: second lives on the stack, and the
    // look-up below still finds the first pointer.
    EXPECT_EQ(table.insert("\xFF\xFF\x0A", &second), HashTable::InsertResult::Duplicate);
    EXPECT_EQ(table.lookup("\xFF\xFF\x0A"), last);
    EXPECT_EQ(table.getEntryCount(), 3);
}

// The tables shipped in the analyzer's read-only tarn/ folder load whole, with the items their sessions use.
TEST(ShippedItemTables, ScannerAndTrackerTablesLoadTheirItems)
{
    struct Item {
        const char* name;
        int words;
        int group;
    };
    struct Case {
        const char* file;
        std::vector<Item> items;
    } cases[] = {
        {"BarcodeReaderAlpRef.xml",
         {{"ModeAndMainLEDs", 2, 0},
          {"ConfigurationResetTime", 1, 0},
          {"ScanTimeout", 1, 0},
          {"Command", 1, 0},
          {"StatusRegister", 1, 0},
          {"ReceiveFromScanEngine", 129, 0}}},
        {"UWBTrackerAlpRef.xml",
         {{"SerialNumber", 8, 0},
          {"Model", 8, 0},
          {"ProductionDate", 2, 0},
          {"UWBMACaddress", 3, 0},
          {"UWBChannel", 1, 1},
          {"UserComment", 16, 1},
          {"HWVersion", 8, 0},
          {"BootSW", 3, 0},
          {"ApplicationSW", 3, 0}}},
    };
    const std::string folder = std::string(KELVO_TEST_SOURCE_DIR) + "/../../../app/resources/tarn/";
    for (const Case& c : cases) {
        FakeTarnSession session;
        RecordingEventLog log;
        AlpRefHandler handler(&log);
        testing::internal::CaptureStdout();
        handler.doInitHandler(&session, (folder + c.file).c_str());
        testing::internal::GetCapturedStdout();
        // The count must equal the length of the list above, so an item added to a shipped table
        // needs a row here as well.
        EXPECT_EQ(handler.getItemCount(), static_cast<int>(c.items.size())) << c.file;
        for (const Item& i : c.items) {
            int words = -1;
            EXPECT_TRUE(handler.getNumberOfWord(i.name, words)) << c.file << " " << i.name;
            EXPECT_EQ(words, i.words) << i.name;
            EXPECT_EQ(handler.getChecksumGroup(i.name), i.group) << i.name;
        }
        EXPECT_TRUE(log.texts().empty()) << c.file;
        handler.shutdown(true);
    }
    // The tracker's software versions read as version text.
    FakeTarnSession session;
    AlpRefHandler handler;
    testing::internal::CaptureStdout();
    handler.doInitHandler(&session, (folder + "UWBTrackerAlpRef.xml").c_str());
    testing::internal::GetCapturedStdout();
    // The fake answers by item number, so 48 has to be the number that the tracker table gives
    // ApplicationSW.
    session.device[48] = {3, 1, 12};
    OctetData value;
    EXPECT_EQ(handler.doReadReference("ApplicationSW", value, 129), 0);
    // The comparison reads up to a zero byte, so it relies on the version text carrying its
    // terminator.
    EXPECT_STREQ(reinterpret_cast<const char*>(value.getData()), "3.1.12");
    handler.shutdown(true);
}
