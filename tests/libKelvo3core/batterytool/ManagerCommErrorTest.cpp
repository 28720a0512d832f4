// The communication error counters and the event log: each code from 0 to 29 counts and logs its text, the report
// shows counters 0 to 24 and both times in its six blocks, the reset clears them, and the log keeps the last 100
// stamped entries oldest first.
#include "ManagerFixture.h"

#include "batterytool/BTManagerCommErrorReport.h"

#include <regex>

namespace managercommerrortest {

using BatteryToolTarnDeviceManagerImplementationPkg::BTManagerCommErrorReport;

// The report with every counter equal to its index, the connection time 123 and the disconnection time -4.
const char* const expectedReport = "----- LLP LinkLayer level -----"
                                   "\nno_byte_0                   = 0"
                                   "\nbuffer_full_or_corrupt      = 1"
                                   "\ncorrupt                     = 2"
                                   "\nchecksum                    = 3"
                                   "\n"
                                   "----- LLP_BOOT Transaction level -----"
                                   "\nboot_packet                 = 4"
                                   "\nboot_cmd_packet             = 5"
                                   "\nboot_packet_unexpected      = 6"
                                   "\n"
                                   "----- LLP_GIC Transaction level -----"
                                   "\ngic_unexpected              = 7"
                                   "\ngic_source                  = 8"
                                   "\ngic_destination             = 9"
                                   "\ngic_counter                 = 10"
                                   "\ngic_message                 = 11"
                                   "\ngic_length                  = 12"
                                   "\ngic_reply_size              = 13"
                                   "\ngic_read_overflow           = 14"
                                   "\n"
                                   "----- LLP_GIC SessionLayer level -----"
                                   "\ngic_tool_init_failure             = 15"
                                   "\ngic_no_session_matching           = 16"
                                   "\ngic_status_subscription_failure   = 17"
                                   "\ngic_subscription_unknow           = 18"
                                   "\n"
                                   "----- LLP_GIC Tarnsession level -----"
                                   "\nread_error                  = 19"
                                   "\nwrite_error                 = 20"
                                   "\nchecksum_error              = 21"
                                   "\nreset_timer                 = 22"
                                   "\nlink_timeout                = 23"
                                   "\nsubscription_stop           = 24"
                                   "\n"
                                   "----- Communication status -----"
                                   "\nlastConnectionTime          = 123"
                                   "\nlastDisconnectionTime       = -4"
                                   "\n";

// Compares the whole report text, so column spacing, block titles and line breaks count as well as
// the numbers.
TEST(BTManagerCommErrorReportTest, TheReportShowsCountersUpTo24InSixBlocksAndBothTimes)
{
    BTManagerCommErrorReport::Counters counters{};
    // With each counter equal to its index, a line that shows the wrong counter also shows the
    // wrong number.
    for (size_t i = 0; i < counters.size(); ++i)
        counters[i] = static_cast<uint32_t>(i);
    // Counter 25 is the first one that the report leaves out. Its striking value would stand out
    // in the failure output if it were shown.
    counters[25] = 4000000000u;
    // The negative time checks that times are printed as signed numbers.
    EXPECT_EQ(expectedReport, BTManagerCommErrorReport::report(counters, 123, -4).str());
}

// Samples exact texts from the different levels, then checks every valid code for the common
// opening and the codes just outside the range for no text.
TEST(BTManagerCommErrorReportTest, EachCodeHasItsEventTextAndOtherCodesNone)
{
    const std::vector<std::pair<int, const char*>> rows = {
        {0, "Communication Error detected, LinkLayer no byte 0"},
        {2, "Communication Error detected, LinkLayer corrup data"},
        {6, "Communication Error detected, TransactionLayer boot packet unexpected"},
        {7, "Communication Error detected, TransactionLayer gic unexpected"},
        {12, "Communication Error detected, TransactionLayer gic lenght"},
        {15, "Communication Error detected, SessionLayer tool init failure"},
        {18, "Communication Error detected, SessionLayer subscription unknow"},
        {24, "Communication Error detected, Tarnsession subscription stop"},
        {25, "Communication Error detected, TarnHrte checksum"},
        {29, "Communication Error detected, TarnHrte noise"},
    };
    // STREQ compares the characters, not the pointers, and reports a null answer as a failure
    // instead of reading through it.
    for (const auto& row : rows)
        EXPECT_STREQ(row.second, BTManagerCommErrorReport::eventText(row.first)) << row.first;
    for (int code = 0; code < 30; ++code) {
        // Must stop the test on null, since the next line builds a std::string from the pointer,
        // which is undefined for null.
        ASSERT_NE(nullptr, BTManagerCommErrorReport::eventText(code)) << code;
        EXPECT_EQ(0u, std::string(BTManagerCommErrorReport::eventText(code)).find("Communication Error detected, "))
            << code;
    }
    // The nearest codes on either side of 0 to 29. Null is the answer for "no such code", so a
    // caller has to test for it before using the text.
    EXPECT_EQ(nullptr, BTManagerCommErrorReport::eventText(-1));
    EXPECT_EQ(nullptr, BTManagerCommErrorReport::eventText(30));
}

class ManagerCommErrorTest : public ManagerFixture {};

TEST_F(ManagerCommErrorTest, ACodeCountsAndLogsItsTextAndOtherCodesNothing)
{
    // Five calls, of which three carry a valid code: 3 twice and 27 once. 30 and -1 lie just
    // outside the range.
    manager->commErrorCallback(3);
    manager->commErrorCallback(3);
    manager->commErrorCallback(27);
    manager->commErrorCallback(30);
    manager->commErrorCallback(-1);
    const auto counters = manager->getTCommErrorCounters();
    EXPECT_EQ(2u, counters[3]);
    EXPECT_EQ(1u, counters[27]);
    // The sum covers all counters: 2 + 1 = 3 shows that the two invalid codes did not land in some
    // other counter.
    uint32_t total = 0;
    for (uint32_t counter : counters)
        total += counter;
    EXPECT_EQ(3u, total);
    const OMList<OMString> entries = manager->getLogEntries();
    // Three entries for five calls: the invalid codes logged nothing. ASSERT protects the indexing
    // below.
    ASSERT_EQ(3u, entries.getCount());
    // The time of day changes from run to run, so the pattern fixes only its form.
    const std::regex stamped(R"(\[\d\d:\d\d:\d\d\] Communication Error detected, LinkLayer checksum)");
    EXPECT_TRUE(std::regex_match(entries[0].str(), stamped)) << entries[0].str();
    // A stamp such as "[12:34:56] " is 11 characters long with its space, so position 11 means
    // that the text follows it directly.
    EXPECT_EQ(11u, entries[2].str().find("Communication Error detected, TarnHrte length"));
    // Counter 27 is counted but not shown.
    EXPECT_NE(std::string::npos, manager->getCommErrorReport().str().find("\nchecksum                    = 2\n"));
    // The shown counters stand at 0 or 2 here, so a line ending in "= 1" would give counter 27
    // away. The newline in the search text keeps values such as 10 from matching.
    EXPECT_EQ(std::string::npos, manager->getCommErrorReport().str().find("= 1\n"));
}

TEST_F(ManagerCommErrorTest, TheResetClearsEveryCounterAndAnswersItsText)
{
    // Raises every counter to 1 first, so that a counter missed by the reset shows up below.
    for (int code = 0; code < 30; ++code)
        manager->commErrorCallback(code);
    EXPECT_EQ("Communication error reseted !", manager->resetCommErrors().str());
    for (uint32_t counter : manager->getTCommErrorCounters())
        EXPECT_EQ(0u, counter);
    BTManagerCommErrorReport::Counters zero{};
    // The expected text is built from zero counters and zero times, so both times must read 0 in
    // the manager's report too.
    EXPECT_EQ(BTManagerCommErrorReport::report(zero, 0, 0).str(), manager->getCommErrorReport().str());
    // The event log is not part of the reset.
    EXPECT_EQ(30u, manager->getLogEntries().getCount());
}

TEST_F(ManagerCommErrorTest, TheLogKeepsTheLast100EntriesOldestFirst)
{
    // An empty log still gives its heading, ended by a newline.
    EXPECT_EQ("List of the last 100 logs (oldest is the first)\n", manager->getLogListing().str());
    // One entry more than the log keeps: entries 0 to 100 are written, entry 0 has to go, and
    // entries 1 to 100 remain.
    for (int i = 0; i < 101; ++i) {
        // A named object is used because the logger interface takes the text by non-const
        // reference, to which a temporary cannot bind.
        OMString text("entry " + std::to_string(i));
        manager->logToDeviceManager(text);
    }
    const OMList<OMString> entries = manager->getLogEntries();
    // Guards the reads of entries[0] and entries[99] below.
    ASSERT_EQ(100u, entries.getCount());
    // Position 11 is just after the stamp. This search alone would also accept "entry 10" or
    // "entry 100"; the search in the listing further down pins the number exactly.
    EXPECT_EQ(11u, entries[0].str().find("entry 1"));
    EXPECT_EQ(11u, entries[99].str().find("entry 100"));
    const std::string listing = manager->getLogListing().str();
    const std::regex shape(
        R"(List of the last 100 logs \(oldest is the first\)\n(   \[\d\d:\d\d:\d\d\] entry \d+\n){100})");
    // regex_match must cover the whole text, so the listing is the heading plus exactly 100 lines,
    // each indented by three spaces and ended by a newline, with nothing after them.
    EXPECT_TRUE(std::regex_match(listing, shape)) << listing;
    // The newline right after the 1 excludes entries 10 to 19 and 100, and the indented bracket
    // shows that another entry follows.
    EXPECT_NE(std::string::npos, listing.find("] entry 1\n   ["));
    // The leading "] " keeps "entry 10" and the other numbers ending in 0 from matching, so only
    // entry 0 itself would fail this.
    EXPECT_EQ(std::string::npos, listing.find("] entry 0\n"));
}

} // namespace managercommerrortest
