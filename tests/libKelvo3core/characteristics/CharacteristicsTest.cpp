#include "LogCapture.h"

#include "characteristics/Characteristics.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

typedef Characteristics C;

std::string readGolden(const std::string& name)
{
    std::ifstream in(std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A characteristics text whose block holds the given lines.
std::string textWith(const std::string& lines)
{
    return "<ConfigFile>\n__Ident : 0\n<Characteristics>\n" + lines + "</Characteristics>\n</ConfigFile>\n";
}

int load(const std::string& text, Characteristics& record, int mode = 0)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(text.c_str()));
    return record.Load(&buffer, mode);
}

std::string store(Characteristics& record)
{
    MarkUpPSBuffer buffer("ConfigFile");
    EXPECT_EQ(record.Store(&buffer), 0);
    return buffer.getBuffer().str();
}

} // namespace

TEST(Characteristics, TheStoredAttributesAndTheirDefaults)
{
    size_t ints = 0, texts = 0, flags = 0, entries = 0;
    for (const C::Row& r : C::rows()) {
        ints += r.kind == C::Kind::Int;
        texts += r.kind == C::Kind::Text;
        flags += r.kind == C::Kind::Flag;
        entries += r.entry != nullptr;
    }
    EXPECT_EQ(C::rows().size(), 131u);
    EXPECT_EQ(ints, 39u);
    EXPECT_EQ(texts, 4u);
    EXPECT_EQ(flags, 88u);
    EXPECT_EQ(entries, 79u);

    Characteristics record;
    EXPECT_EQ(record.getUiNbMaxPset(), -1);
    EXPECT_TRUE(record.getBIsPowerOverEthernetAvailable());
    EXPECT_FALSE(record.getBLearningMode());
    EXPECT_EQ(record.getSLearningModeEntry(), OMString());
    EXPECT_EQ(store(record), readGolden("Characteristics.default.txt"));

    // Reset gives every default back, entry texts included.
    record.setUiNbMaxPset(7);
    record.setSRuvexCustomer("plant");
    record.setBIsPowerOverEthernetAvailable(false);
    record.setSVeltraneProtocolActivationEntry("true");
    record.ResetAttributes();
    EXPECT_TRUE(record == Characteristics());
}

TEST(Characteristics, StoreAndLoadGiveBackEveryAttribute)
{
    Characteristics record;
    int32_t n = 0;
    for (const C::Row& r : C::rows()) {
        ++n;
        if (r.kind == C::Kind::Int)
            record.*r.number = n * 3 - 100; // negatives and positives, within the load bounds
        else if (r.kind == C::Kind::Text)
            record.*r.text = OMString::format("text %d\nsecond line : x", n);
        else
            record.*r.flag = n % 3 != 0;
    }
    record.setUiNbMaxAP(250);
    const std::string text = store(record);
    EXPECT_NE(text.find("\nsRuvexShortText : text 4\x07second line : x\n"), std::string::npos);
    EXPECT_NE(text.find("\nuiControllerType : -97\n"), std::string::npos);

    Characteristics read;
    ASSERT_EQ(load(text, read), 0);
    for (const C::Row& r : C::rows()) {
        SCOPED_TRACE(r.name);
        if (r.kind == C::Kind::Int) {
            EXPECT_EQ(read.*r.number, record.*r.number);
        } else if (r.kind == C::Kind::Text) {
            EXPECT_EQ(read.*r.text, record.*r.text);
        } else {
            EXPECT_EQ(read.*r.flag, record.*r.flag);
        }
        if (r.entry != nullptr) {
            EXPECT_EQ(read.*r.entry, OMString(record.*r.flag ? "true" : "false"));
        }
    }
}

TEST(Characteristics, ReadingRulesOfTheValues)
{
    struct Case {
        const char* lines;
        void (*check)(const Characteristics&);
    };
    const std::vector<Case> cases = {
        {"uiNbMaxResults : 12abc\n", [](const Characteristics& r) { EXPECT_EQ(r.getUiNbMaxResults(), 12); }},
        {"uiNbMaxResults :  -7\n", [](const Characteristics& r) { EXPECT_EQ(r.getUiNbMaxResults(), -7); }},
        {"uiNbMaxResults : abc\n", [](const Characteristics& r) { EXPECT_EQ(r.getUiNbMaxResults(), 0); }},
        {"uiNbMaxResults : \n", [](const Characteristics& r) { EXPECT_EQ(r.getUiNbMaxResults(), -1); }},
        {"uiNbMaxResults : 5\nuiNbMaxResults : 6\n",
         [](const Characteristics& r) { EXPECT_EQ(r.getUiNbMaxResults(), 5); }},
        {"bLearningMode : TRUE\n",
         [](const Characteristics& r) {
             EXPECT_FALSE(r.getBLearningMode());
             EXPECT_EQ(r.getSLearningModeEntry(), OMString("TRUE"));
         }},
        {"bLearningMode : true \n",
         [](const Characteristics& r) {
             EXPECT_FALSE(r.getBLearningMode());
             EXPECT_EQ(r.getSLearningModeEntry(), OMString("true "));
         }},
        {"bLearningMode : true\n",
         [](const Characteristics& r) {
             EXPECT_TRUE(r.getBLearningMode());
             EXPECT_EQ(r.getSLearningModeEntry(), OMString("true"));
             EXPECT_EQ(r.getSQuickStepEntry(), OMString()); // absent line
         }},
        {"bIsPowerOverEthernetAvailable : \n",
         [](const Characteristics& r) { EXPECT_TRUE(r.getBIsPowerOverEthernetAvailable()); }},
        {"sRuvexCustomer : a : b\x07line\n",
         [](const Characteristics& r) { EXPECT_EQ(r.getSRuvexCustomer(), OMString("a : b\nline")); }},
        {"uiNbMaxPset\nUiNbMaxStep : 3\nunknownName : 9\r\n",
         [](const Characteristics& r) {
             EXPECT_EQ(r.getUiNbMaxPset(), -1);
             EXPECT_EQ(r.getUiNbMaxStep(), -1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Characteristics record;
        LogCapture log;
        ASSERT_EQ(load(textWith(c.lines), record), 0);
        EXPECT_EQ(log.text(), "");
        c.check(record);
    }
}

TEST(Characteristics, UnreadableTextsAndLoadModes)
{
    Characteristics loaded;
    ASSERT_EQ(load(textWith("uiNbMaxPset : 5\n"), loaded), 0);

    const std::vector<std::string> broken = {
        textWith("uiNbMaxPset : 9\n").substr(0, textWith("uiNbMaxPset : 9\n").size() - 1), // last line unended
        "<ConfigFile>\n__Ident : 0\n<Characteristics>\nuiNbMaxPset : 9\n</Other>\n</ConfigFile>\n",
        "<ConfigFile>\n</ConfigFile>\n", // no block for the record
        "<ConfigFile>\nx\n</ConfigFile>\n",
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        Characteristics record(loaded);
        LogCapture log;
        EXPECT_EQ(load(text, record), -2);
        EXPECT_NE(log.text().find("Characteristics|L"), std::string::npos);
        EXPECT_NE(log.text().find("|Load| Parse Error\n"), std::string::npos) << log.text();
        EXPECT_TRUE(record == loaded);
    }

    struct Mode {
        int mode;
        int32_t pset;
    };
    for (const Mode& m : {Mode{3, 5}, Mode{-1, 5}, Mode{2, 5}, Mode{1, 9}, Mode{0, 9}}) {
        SCOPED_TRACE(m.mode);
        Characteristics record(loaded);
        EXPECT_EQ(load(textWith("uiNbMaxPset : 9\n"), record, m.mode), 0);
        EXPECT_EQ(record.getUiNbMaxPset(), m.pset);
    }
    EXPECT_EQ(loaded.Load(nullptr, 0), -1);
}

TEST(Characteristics, LoadBoundsAndTheVeltraneProtocolDefault)
{
    struct Case {
        const char* lines;
        std::vector<int32_t> apPsetStepTools;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"uiNbMaxAP : 300\n", {250, -1, -1, -1}, "|LoadAttributes|uiNbMaxAP > NB_EXTREME_MAX_AP\n"},
        {"uiNbMaxAP : 300\nuiNbMaxPset : 251\n",
         {250, 250, -1, -1},
         "|LoadAttributes|uiNbMaxPset > NB_EXTREME_MAX_PSET\n"},
        {"uiNbMaxStep : 41\nuiNbMaxSynchronousWorkgroupTools : 40\n",
         {-1, -1, 40, 40},
         "|LoadAttributes|uiNbMaxStep > NB_EXTREME_MAX_STEP_WITH_RUVEX_3\n"},
        {"uiNbMaxStep : 41\nuiNbMaxSynchronousWorkgroupTools : 99\n",
         {-1, -1, 40, 40},
         "|LoadAttributes|uiNbMaxSynchronousWorkgroupTools > NB_EXTREME_MAX_SPINDLE\n"},
        {"uiNbMaxAP : 250\nuiNbMaxPset : -5\n", {250, -5, -1, -1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Characteristics record;
        LogCapture log;
        ASSERT_EQ(load(textWith(c.lines), record), 0);
        EXPECT_EQ((std::vector<int32_t>{record.getUiNbMaxAP(), record.getUiNbMaxPset(), record.getUiNbMaxStep(),
                                        record.getUiNbMaxSynchronousWorkgroupTools()}),
                  c.apPsetStepTools);
        if (std::string(c.logged).empty()) {
            EXPECT_EQ(log.text(), "");
        } else {
            EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
            EXPECT_EQ(log.text().find('\n'), log.text().size() - 1) << "one record only";
        }
    }

    struct Veltrane {
        const char* lines;
        bool flag;
        const char* entry;
    };
    const std::vector<Veltrane> defaults = {
        {"", false, "false"},
        {"uiRuvexModel : 2\nsRuvexLongText : ruvex\n", true, "true"},
        {"uiRuvexModel : 2\n", true, "true"},
        {"uiRuvexModel : 2\nsRuvexLongText : ruvexEssential\n", false, "false"},
        {"uiRuvexModel : 1\n", false, "false"},
        {"uiRuvexModel : 2\nbVeltraneProtocolActivation : false\n", false, "false"},
        {"bVeltraneProtocolActivation : \n", false, ""},
    };
    for (const Veltrane& v : defaults) {
        SCOPED_TRACE(v.lines);
        Characteristics record;
        ASSERT_EQ(load(textWith(v.lines), record), 0);
        EXPECT_EQ(record.getBVeltraneProtocolActivation(), v.flag);
        EXPECT_EQ(record.getSVeltraneProtocolActivationEntry(), OMString(v.entry));
    }
}

TEST(Characteristics, MergeRules)
{
    // Two default records: M1 limits become 1, M0 limits 0, the others stay -1, with one log record.
    {
        Characteristics merged;
        LogCapture log;
        merged.Merge(Characteristics(), Characteristics());
        EXPECT_NE(log.text().find("|Merge|Default value used, Characteristics file may be corrupted\n"),
                  std::string::npos);
        EXPECT_EQ(log.text().find('\n'), log.text().size() - 1);
        for (const C::Row& r : C::rows()) {
            if (r.kind != C::Kind::Int)
                continue;
            SCOPED_TRACE(r.name);
            const int32_t expected = (r.bounds & C::AtLeastOne) != 0 ? 1 : (r.bounds & C::NotNegative) != 0 ? 0 : -1;
            EXPECT_EQ(merged.*r.number, expected);
        }
    }

    struct Case {
        const char* label;
        const char* firstLines;
        const char* secondLines;
        void (*check)(const Characteristics&);
    };
    const std::vector<Case> cases = {
        {"second wins when given", "uiNbMaxPset : 10\nsRuvexCustomer : a\n", "uiNbMaxPset : 20\nsRuvexCustomer : b\n",
         [](const Characteristics& m) {
             EXPECT_EQ(m.getUiNbMaxPset(), 20);
             EXPECT_EQ(m.getSRuvexCustomer(), OMString("b"));
         }},
        {"first when the second does not give it", "uiNbMaxPset : 10\nsRuvexCustomer : a\nbQuickStep : true\n",
         "sRuvexCustomer : \n",
         [](const Characteristics& m) {
             EXPECT_EQ(m.getUiNbMaxPset(), 10);
             EXPECT_EQ(m.getSRuvexCustomer(), OMString("a"));
             EXPECT_TRUE(m.getBQuickStep());
         }},
        {"a flag given in capitals overrides with false", "bLearningMode : true\n", "bLearningMode : TRUE\n",
         [](const Characteristics& m) { EXPECT_FALSE(m.getBLearningMode()); }},
        {"a loaded record always gives the Veltrane flag", "bVeltraneProtocolActivation : true\n", "",
         [](const Characteristics& m) { EXPECT_FALSE(m.getBVeltraneProtocolActivation()); }},
        {"results stay on a controller of type 2",
         "uiControllerType : 2\nuiNbMaxResults : 100\nbResultsOnRuvex : true\n",
         "bVWXMLProtocol : true\nuiNbMaxResults : 900\nbResultsOnRuvex : false\n",
         [](const Characteristics& m) {
             EXPECT_EQ(m.getUiNbMaxResults(), 100);
             EXPECT_TRUE(m.getBResultsOnRuvex());
             EXPECT_EQ(m.getUiControllerType(), 2);
         }},
        {"not on type 3", "uiControllerType : 3\nuiNbMaxResults : 100\n",
         "bVWXMLProtocol : true\nuiNbMaxResults : 900\n",
         [](const Characteristics& m) { EXPECT_EQ(m.getUiNbMaxResults(), 900); }},
        {"nor on an unknown type", "uiNbMaxResults : 100\n", "bVWXMLProtocol : true\nuiNbMaxResults : 900\n",
         [](const Characteristics& m) { EXPECT_EQ(m.getUiNbMaxResults(), 900); }},
        {"nor without VW XML", "uiControllerType : 0\nuiNbMaxResults : 100\n", "uiNbMaxResults : 900\n",
         [](const Characteristics& m) { EXPECT_EQ(m.getUiNbMaxResults(), 900); }},
        {"units stay on a controller of type 0", "uiControllerType : 0\nuiNbMaxTU : 4\nuiNbMaxTotalTU : -1\n",
         "uiNbMaxTU : 8\nuiNbMaxTotalTU : 9\n",
         [](const Characteristics& m) {
             EXPECT_EQ(m.getUiNbMaxTU(), 4);
             EXPECT_EQ(m.getUiNbMaxTotalTU(), 0); // -1 from the first, then bounded
         }},
        {"units of type 1 come from the device", "uiControllerType : 1\nuiNbMaxTU : 4\n", "uiNbMaxTU : 8\n",
         [](const Characteristics& m) { EXPECT_EQ(m.getUiNbMaxTU(), 8); }},
        {"model 2 brings seating detection", "", "uiRuvexModel : 2\nsRuvexLongText : ruvex\nbZeroTorqueAngle : false\n",
         [](const Characteristics& m) {
             EXPECT_TRUE(m.getBSeatingDetection());
             EXPECT_EQ(m.getSSeatingDetectionEntry(), OMString("bSeatingDetection"));
             EXPECT_FALSE(m.getBZeroTorqueAngle());
             EXPECT_EQ(m.getSZeroTorqueAngleEntry(), OMString());
         }},
        {"not the essential one", "sRuvexLongText : ruvexEssential\n", "uiRuvexModel : 2\n",
         [](const Characteristics& m) {
             EXPECT_FALSE(m.getBSeatingDetection());
             EXPECT_FALSE(m.getBZeroTorqueAngle());
         }},
        {"model 1 has neither", "uiRuvexModel : 1\nbSeatingDetection : true\n", "bZeroTorqueAngle : true\n",
         [](const Characteristics& m) {
             EXPECT_FALSE(m.getBSeatingDetection());
             EXPECT_FALSE(m.getBZeroTorqueAngle());
             EXPECT_EQ(m.getSZeroTorqueAngleEntry(), OMString());
         }},
        {"first-record attributes", "uiMaxTessenConfig : 3\nbIsPowerOverEthernetAvailable : false\n",
         "uiMaxTessenConfig : 7\nbIsPowerOverEthernetAvailable : true\n",
         [](const Characteristics& m) {
             EXPECT_EQ(m.getUiMaxTessenConfig(), 3);
             EXPECT_FALSE(m.getBIsPowerOverEthernetAvailable());
         }},
        {"negative AP limit becomes 1", "", "uiNbMaxAP : -5\n",
         [](const Characteristics& m) { EXPECT_EQ(m.getUiNbMaxAP(), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Characteristics first, second;
        ASSERT_EQ(load(textWith(c.firstLines), first), 0);
        ASSERT_EQ(load(textWith(c.secondLines), second), 0);
        const Characteristics firstBefore(first), secondBefore(second);
        Characteristics merged;
        merged.Merge(first, second);
        c.check(merged);
        EXPECT_TRUE(first == firstBefore && second == secondBefore);
        // Merging into one of the records reads that record as it was before.
        Characteristics expected(first), intoFirst(first);
        expected.Merge(first, second);
        intoFirst.Merge(intoFirst, second);
        EXPECT_TRUE(intoFirst == expected);
    }

    // Attributes without merge rule and entry texts keep this record's values.
    Characteristics merged;
    merged.setBGeolocPosition(true);
    merged.setSVersionNumberArg("v9");
    merged.setSLearningModeEntry("kept");
    Characteristics first, second;
    first.setSVersionNumberArg("v1");
    second.setBGeolocPosition(false);
    second.setSLearningModeEntry("true");
    merged.Merge(first, second);
    EXPECT_TRUE(merged.getBGeolocPosition());
    EXPECT_EQ(merged.getSVersionNumberArg(), OMString("v9"));
    EXPECT_EQ(merged.getSLearningModeEntry(), OMString("kept"));
}

TEST(Characteristics, EqualitySeesEveryAttributeEntryTextsIncluded)
{
    const Characteristics base;
    for (const C::Row& r : C::rows()) {
        SCOPED_TRACE(r.name);
        Characteristics changed;
        if (r.kind == C::Kind::Int)
            changed.*r.number = 0;
        else if (r.kind == C::Kind::Text)
            changed.*r.text = "x";
        else
            changed.*r.flag = !(changed.*r.flag);
        EXPECT_TRUE(changed != base);
        if (r.entry != nullptr) {
            Characteristics entry;
            entry.*r.entry = "x";
            EXPECT_TRUE(entry != base);
        }
    }
}
