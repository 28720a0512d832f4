/*
 * Checks the identification, maintenance and alarm records of a tool: parsing of version texts,
 * clearing, equality, and loading from markup. markupOf writes a record, the tests drop or add
 * lines in the text, and readMarkup loads it back, so that missing attributes and surplus alarms
 * can be tried. Tests that depend on calendar days first fix the time zone, because the day of a
 * time value would otherwise follow the machine's own setting.
 */
#include "TimeZone.h"
#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/MaintenanceAlarm.h"
#include "toolparams/ToolIdentification.h"
#include "toolparams/ToolMaintenance.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace identificationandmaintenancetest {

namespace {

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

bool readMarkup(Serializable& into, const std::string& text)
{
    // Lives for this one load, so callers of readMarkup need not create a scope first.
    SerializerFactoryScope factory;
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return into.unserialize(RhpString(text), detect);
}

std::string withoutLine(std::string text, const std::string& name)
{
    const std::size_t at = text.find("\n" + name + " : ");
    EXPECT_NE(at, std::string::npos) << name;
    // Erases from the newline before the name up to, but not including, the next one, so the
    // neighbouring lines stay apart. The search for the end starts at at + 1, because at itself is
    // a newline and would give a length of 0.
    text.erase(at, text.find('\n', at + 1) - at);
    return text;
}

} // namespace

TEST(ToolIdentification, VersionTexts)
{
    struct Case {
        const char* text;
        uint16_t version, revision, build, rc;
    };
    // Empty parts are skipped ("7..8" gives 7 and 8), a part counts up to its first non-digit
    // ("2x" gives 2), and parts after the fourth are ignored. One part out of range clears all
    // four numbers, even the valid ones before it: "3.1.65536.4" gives 0, 0, 0, 0.
    const std::vector<Case> cases = {{"3.1.17.4", 3, 1, 17, 4},
                                     {"3.1", 3, 1, 0, 0},
                                     {"1.2.3.4.5", 1, 2, 3, 4},
                                     {"", 0, 0, 0, 0},
                                     {"a.b", 0, 0, 0, 0},
                                     {"7..8", 7, 8, 0, 0},
                                     // At the 16-bit limit; past it or negative, no version at all (never a
                                     // number cut to 16 bits, which would read as an older version).
                                     {"65535.2x.0.65535", 65535, 2, 0, 65535},
                                     {"70000.2x.-1", 0, 0, 0, 0},
                                     {"3.1.65536.4", 0, 0, 0, 0},
                                     {"3.1.-1", 0, 0, 0, 0},
                                     {"4294967.0.0.5", 0, 0, 0, 0},
                                     {"1.2.3.99999999999999999999", 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ToolIdentification identification;
        // Starts from a number other than 0, to show that a text without a fourth part, or a
        // refused one, sets it back to 0 instead of leaving it.
        identification.setUsRCnumber(9);
        identification.setApplicationVersionFromText(c.text);
        EXPECT_EQ(identification.getUsApplicationVersion(), c.version);
        EXPECT_EQ(identification.getUsApplicationRevision(), c.revision);
        EXPECT_EQ(identification.getUsApplicationBuild(), c.build);
        EXPECT_EQ(identification.getUsRCnumber(), c.rc);
    }
    ToolIdentification identification;
    identification.setUsRCnumber(9);
    identification.setBootLoaderVersionFromText("1.2.3.9");
    // The boot loader version has three parts; the fourth part of the text does not show up in it.
    EXPECT_EQ(identification.getBootLoaderVersionText(), "1.2.3");
    EXPECT_EQ(identification.getUsRCnumber(), 9);
    identification.setBootLoaderVersionFromText("2.10.3");
    EXPECT_EQ(identification.getBootLoaderVersionText(), "2.10.3");
    // Only the first 99 characters count.
    identification.setApplicationVersionFromText(std::string(98, '.') + "45");
    // The text has 100 characters: 98 dots, then "45". The cut after 99 keeps the 4 and drops the
    // 5, and the dots count as empty parts, so the version is 4 and not 45.
    EXPECT_EQ(identification.getUsApplicationVersion(), 4);

    // The high byte is the type and the low byte the revision: 0x0A05 is 10 * 256 + 5 = 2565.
    identification.setHWVersion(0x0A05);
    EXPECT_EQ(identification.getUsHWVersion(), 2565);
    EXPECT_EQ(identification.getUsHWType(), 10);
    EXPECT_EQ(identification.getUsHWRevision(), 5);
}

TEST(ToolIdentification, DefaultsClearAndMergingLoad)
{
    TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    ToolIdentification identification;
    EXPECT_EQ(identification.getSModel(), "N/A");
    EXPECT_EQ(identification.getSUserInformation2(), "N/A");
    // clear() empties the texts; it does not bring back the "N/A" of a new record.
    identification.clear();
    EXPECT_EQ(identification.getSModel(), "");
    EXPECT_EQ(identification.getProductionDate().toString(1), "01/01/1970");

    ToolIdentification stored;
    TimeValue day;
    day.setFromDateString("15/06/2020");
    // Adds 14 hours 30 minutes to the day, to show below that the load gives back the day without
    // them.
    stored.setProductionDate(day.getTime() + 14 * 3600 + 1800);
    stored.setEWifiModuleType(77);
    stored.setSModel("NR 40");
    ToolIdentification read;
    read.setSModel("held model");
    ASSERT_TRUE(readMarkup(read, withoutLine(markupOf(stored), "sModel")));
    // Loading merges: an attribute missing from the text leaves the value the record already held.
    EXPECT_EQ(read.getSModel(), "held model");
    EXPECT_EQ(read.getProductionDate().getTime(), day.getTime());
    EXPECT_EQ(read.getEWifiModuleType(), 77);

    // 19 before 18 and 21 before 20 in the written order.
    const std::string text = markupOf(stored);
    EXPECT_LT(text.find("usRCnumber"), text.find("wirelessModuleConfig"));
    EXPECT_LT(text.find("usHWRevision"), text.find("usHWType"));
}

// An alarm is due once the counter reaches base plus threshold: 100 + 50 is due at 150 but not at
// 149. A threshold of 0 is never due, whatever the counter. A counter below its base (99 against
// 100) is not due either, which an unsigned counter minus base would get wrong by wrapping to a
// huge number.
TEST(MaintenanceAlarm, DueTestAndDayEquality)
{
    struct Case {
        uint32_t base, threshold, counter;
        bool due;
    };
    for (const Case& c : std::vector<Case>{{100, 50, 149, false},
                                           {100, 50, 150, true},
                                           {100, 50, 100, false},
                                           {100, 50, 99, false},
                                           {0, 0, 5000, false},
                                           {0, 1, 1, true},
                                           {4294967000u, 100, 4294967295u, true}}) {
        MaintenanceAlarm alarm;
        alarm.setUiPartialCounter(c.base);
        alarm.setUiThreshold(c.threshold);
        EXPECT_EQ(alarm.isDue(c.counter), c.due) << c.base << "+" << c.threshold << " at " << c.counter;
    }

    // In UTC a day is an exact multiple of 86400 seconds, so the sums below land on the intended
    // days.
    TimeZone zone("UTC");
    MaintenanceAlarm a, b;
    // Both times fall on day 10, as 60 and 80000 are below 86400. The == operator compares the day
    // only, while tableEquals also sees the time within it.
    a.getDate().setTime(86400 * 10 + 60);
    b.getDate().setTime(86400 * 10 + 80000);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.tableEquals(b));
    b.getDate().setTime(86400 * 11);
    EXPECT_TRUE(a != b);
    // Back on the same day, so that the threshold is the only difference left.
    b.getDate().setTime(86400 * 10);
    b.setUiThreshold(1);
    EXPECT_TRUE(a != b);
    EXPECT_EQ(a.getSText(), "AlarmText");
    a.clear();
    EXPECT_EQ(a.getSText(), "");
    // After clear() the date is back at the epoch, although it had been set to day 10.
    EXPECT_EQ(a.dump().str(), "  Date : 01/01/1970\n  sText : \n  uiPartialCounter : 0\n  uiThreshold : 0\n");
}

TEST(ToolMaintenance, AlarmsTextsIndicesAndClear)
{
    ToolMaintenance maintenance;
    // Valid indices are 0 to 2; beyond them the getter returns a null pointer, so a caller has to
    // check before use.
    EXPECT_EQ(maintenance.getItsMaintenanceAlarm(3), nullptr);
    ASSERT_NE(maintenance.getItsMaintenanceAlarm(2), nullptr);

    // Three texts of 32 bytes each, one per alarm in index order. The bytes not filled below stay
    // zero.
    uint8_t block[96] = {};
    std::memset(block, 'A', 32); // no zero byte: all 32 characters
    // 13 bytes are the 8 of "Gear box", the zero byte and the 4 of "junk".
    std::memcpy(block + 32, "Gear box\0junk", 13); // up to the first zero byte
    // The third slot of the block is all zeros, so this old text must be replaced by an empty one,
    // not kept.
    maintenance.getItsMaintenanceAlarm(2)->setSText("old");
    maintenance.setMaintenanceAlarmTexts(block);
    EXPECT_EQ(maintenance.getItsMaintenanceAlarm(0)->getSText(), std::string(32, 'A'));
    EXPECT_EQ(maintenance.getItsMaintenanceAlarm(1)->getSText(), "Gear box");
    EXPECT_EQ(maintenance.getItsMaintenanceAlarm(2)->getSText(), "");

    maintenance.setUiNumberOfTights(12);
    maintenance.getItsMaintenanceAlarm(1)->setUiThreshold(5);
    // Resets the tool's own counters but leaves the alarms as they are: the threshold of 5
    // survives.
    maintenance.clear();
    EXPECT_EQ(maintenance.getUiNumberOfTights(), 0u);
    EXPECT_EQ(maintenance.getItsMaintenanceAlarm(1)->getUiThreshold(), 5u);
}

TEST(ToolMaintenance, AlarmsReadByIndexAndRefusedBeyond)
{
    TimeZone zone("UTC");
    ToolMaintenance stored;
    // Thresholds 10, 11 and 12 differ, so alarms loaded into the wrong index would make the
    // comparison below fail.
    for (uint32_t i = 0; i < 3; ++i)
        stored.getItsMaintenanceAlarm(i)->setUiThreshold(10 + i);
    stored.setUiNumberOfPulses(3);
    const std::string text = markupOf(stored);
    EXPECT_LT(text.find("uiNumberOfPulses"), text.find("uiTorqueMaxCounter"));

    ToolMaintenance read;
    ASSERT_TRUE(readMarkup(read, text));
    EXPECT_TRUE(read.tableEquals(stored));

    // A fourth stored alarm is refused (logged by the reader) and the three keep what they read.
    const std::size_t last = text.rfind("<MaintenanceAlarm>");
    // The end lies behind the closing tag and its newline, so the inserted text starts on a line
    // of its own.
    const std::size_t end = text.find("</MaintenanceAlarm>", last) + std::strlen("</MaintenanceAlarm>\n");
    std::string four = text;
    // The fourth entry is a copy of the third alarm's block under its own __Ident line. It goes
    // into a separate string, since the positions were taken from the unchanged text.
    four.insert(end, "__Ident : 4\n" + text.substr(last, end - last));
    SerializerFactoryScope factory;
    ToolMaintenance refused;
    LogCapture log;
    // The result is left unchecked: the test fixes only the logged refusal and the alarm values,
    // not whether such a load counts as a success.
    readMarkup(refused, four);
    EXPECT_TRUE(log.contains("Refused object of type MaintenanceAlarm")) << log.text();
    EXPECT_EQ(refused.getItsMaintenanceAlarm(2)->getUiThreshold(), 12u);
}

} // namespace identificationandmaintenancetest
