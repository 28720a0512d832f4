/*
 * Checks how a Kelvo3ParamForDll record behaves when it is loaded, named, written and compared.
 * The load test writes one record with markupOf, swaps a single stored value in that text with
 * withValue, and loads the result into a fresh record with readMarkup. A LogCapture is opened just
 * before a load, so messages from earlier steps do not count. The tests keep a
 * SerializerFactoryScope alive around their loads, as the helpers here do not create one.
 */
#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/Kelvo3ParamForDll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace controllerdescriptiontest {

namespace {

// A failed write is recorded by EXPECT_TRUE but does not end the test, so the caller still gets
// whatever text there is.
std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// Hands back the loader's result unchecked, so that a caller can stop its test with ASSERT_TRUE.
bool readMarkup(Serializable& into, const std::string& text)
{
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return into.unserialize(RhpString(text), detect);
}

// The text with the value of one attribute line replaced.
std::string withValue(std::string text, const std::string& name, const std::string& value)
{
    // The leading newline and the trailing " : " pin the whole name: a search for tLanguage must
    // not stop at tLanguagePC or tLanguageSoftware.
    const std::size_t at = text.find("\n" + name + " : ");
    EXPECT_NE(at, std::string::npos) << name;
    // The 4 counts the newline and the three characters of " : ". For tLanguage (9 characters) the
    // value begins 13 after the match and runs up to the next newline, which is kept.
    const std::size_t begin = at + name.size() + 4;
    text.replace(begin, text.find('\n', begin) - begin, value);
    return text;
}

} // namespace

// A stored value outside its range must not fail the load: the attribute takes its fallback, one
// message is logged, and the other attributes keep what was stored. tTypeModule is the exception,
// as it falls back to -1 without a message.
TEST(Kelvo3ParamForDll, StoredEnumerationsOutsideTheirRangeFallBackWithTheirMessage)
{
    typedef Kelvo3ParamForDll C;
    struct Case {
        const char* name;
        const char* stored;
        // A plain function pointer is enough because the lambdas below capture nothing. Each one
        // casts its enumeration to int32_t, so that rows of different types share one table and -1
        // compares as a signed number.
        int32_t (*read)(const C&);
        int32_t expected;
        const char* message; // "" when none
    };
    const auto type = [](const C& r) { return static_cast<int32_t>(r.getTTypController()); };
    const auto module = [](const C& r) { return static_cast<int32_t>(r.getTTypeModule()); };
    const auto languagePC = [](const C& r) { return static_cast<int32_t>(r.getTLanguagePC()); };
    const auto language = [](const C& r) { return static_cast<int32_t>(r.getTLanguage()); };
    // Rows sit on both sides of a limit where they can: controller type 9 is kept and 10 becomes
    // 0, torque unit 7 is kept and 8 becomes 0. The fallback is not always 0: the languages fall
    // back to 1, although 0 is itself a valid language. Controller type 5 loads unchanged even
    // though it has no display name of its own.
    const std::vector<Case> cases = {
        {"tTypController", "10", type, 0,
         "Reading Error param ! tTypController set to default value : CONTROLLER_TYPE_FUNCTION"},
        {"tTypController", "-1", type, 0,
         "Reading Error param ! tTypController set to default value : CONTROLLER_TYPE_FUNCTION"},
        {"tTypController", "9", type, 9, ""},
        {"tTypController", "5", type, 5, ""},
        {"tTypeModule", "2", module, -1, ""},
        {"tTypeModule", "-7", module, -1, ""},
        {"tTypeModule", "0", module, 0, ""},
        {"tTypeModule", "1", module, 1, ""},
        {"tLanguagePC", "22", languagePC, 1, "Reading Error param ! tLanguagePC set to default value : LANG_EN_US"},
        {"tLanguagePC", "21", languagePC, 21, ""},
        {"tLanguageSoftware", "-1", [](const C& r) { return static_cast<int32_t>(r.getTLanguageSoftware()); }, 1,
         "Reading Error param ! tLanguageSoftware set to default value : LANG_EN_US"},
        // Read as 32-bit values: a value beyond 16 bits is refused, not cut to the valid 1.
        {"tLanguage", "65537", language, 1, "Reading Error param ! tLanguage set to default value : LANG_EN_US"},
        {"tLanguage", "0", language, 0, ""},
        {"tDateFormat", "3", [](const C& r) { return static_cast<int32_t>(r.getTDateFormat()); }, 0,
         "Reading Error param ! tDateFormat set to default value : DATE_FORMAT_DDMMYY"},
        {"tDateFormat", "2", [](const C& r) { return static_cast<int32_t>(r.getTDateFormat()); }, 2, ""},
        {"tSpeedUnit", "2", [](const C& r) { return static_cast<int32_t>(r.getTSpeedUnit()); }, 0,
         "Reading Error param ! tSpeedUnit set to default value : SPEED_UNIT_RPM"},
        {"tTorkUnit", "8", [](const C& r) { return static_cast<int32_t>(r.getTTorkUnit()); }, 0,
         "Reading Error param ! tTorkUnit set to default value : TORK_UNIT_NM"},
        {"tTorkUnit", "7", [](const C& r) { return static_cast<int32_t>(r.getTTorkUnit()); }, 7, ""},
        {"tDistanceUnit", "2", [](const C& r) { return static_cast<int32_t>(r.getTDistanceUnit()); }, 0,
         "Reading Error param ! tDistanceUnit set to default value : DISTANCE_UNIT_METRIC"},
    };
    SerializerFactoryScope factory;
    C stored;
    // 3 and 4 differ from each other and from the fallback 1, so the checks at the end of the loop
    // can tell a kept value from a reset or swapped one.
    stored.setTLanguage(static_cast<LANG>(3));
    stored.setTLanguageSoftware(static_cast<LANG>(4));
    // Written once and reused: withValue works on its own copy, so each case starts from the same
    // valid text with one value changed.
    const std::string text = markupOf(stored);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.stored);
        C read;
        // A new capture for each case, opened before the load; otherwise a message of an earlier
        // case could satisfy or spoil this one.
        LogCapture log;
        // The load succeeds even for a refused value. ASSERT_TRUE ends the whole test here, since
        // the checks below mean nothing after a failed load.
        ASSERT_TRUE(readMarkup(read, withValue(text, c.name, c.stored)));
        EXPECT_EQ(c.read(read), c.expected);
        if (*c.message == '\0') {
            EXPECT_EQ(log.text(), "");
        } else {
            // The function name in front and the newline behind fix both ends of the message, so a
            // longer default name or a message from elsewhere does not match.
            EXPECT_TRUE(log.contains(std::string("|unserializeAttributes|") + c.message + "\n")) << log.text();
            // The first and last occurrence are at the same place only if there is one. Two absent
            // results would be equal as well, but the line above has already required the message.
            EXPECT_EQ(log.text().find("Reading Error"), log.text().rfind("Reading Error")) << "one message";
        }
        // The other enumerations keep their valid stored values.
        if (std::string(c.name) != "tLanguage") {
            // Skipped when the case itself changes tLanguage: its rows expect 1 and 0 there, not
            // the stored 3.
            EXPECT_EQ(read.getTLanguage(), 3);
        }
        if (std::string(c.name) != "tLanguageSoftware") {
            EXPECT_EQ(read.getTLanguageSoftware(), 4);
        }
    }
}

// Numbers without a model of their own must still give a readable name. This holds beyond the
// range (-1 and 10) and also for 5, a gap inside it.
TEST(Kelvo3ParamForDll, DisplayNames)
{
    const std::vector<std::pair<int32_t, const char*>> types = {
        {-1, "KELVO3 UNKNOWN"}, {4, "SARNET-W"},    {5, "KELVO3 UNKNOWN"}, {6, "SARNET-X"},
        {8, "ORVIK"},           {9, "SARNET-SOLO"}, {10, "KELVO3 UNKNOWN"}};
    Kelvo3ParamForDll record;
    for (const auto& t : types) {
        record.setTTypController(static_cast<CONTROLLER_TYPE>(t.first));
        EXPECT_EQ(record.getControllerTypeName(), t.second) << t.first;
    }
    // The maker's own models: the family word, a blank and a model word, each its own.
    std::vector<std::string> models;
    // These five are the types from 0 to 9 that the table above leaves out.
    for (int32_t type : {0, 1, 2, 3, 7}) {
        record.setTTypController(static_cast<CONTROLLER_TYPE>(type));
        const std::string name = record.getControllerTypeName().str();
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a "starts with" test.
        EXPECT_EQ(name.rfind("KELVO3 ", 0), 0u) << name;
        EXPECT_NE(name, "KELVO3 UNKNOWN");
        // Each name is compared with those collected before it, so two types sharing one name fail
        // at the second of them.
        EXPECT_EQ(std::count(models.begin(), models.end(), name), 0) << name;
        models.push_back(name);
    }
    const std::vector<std::pair<int32_t, const char*>> modules = {
        {-1, "FM MODULE UNKNOWN"}, {0, "PYXEL-SX"}, {1, "PYXEL-SW"}, {2, "FM MODULE UNKNOWN"}};
    for (const auto& m : modules) {
        record.setTTypeModule(static_cast<FM_MODULE_TYPE>(m.first));
        EXPECT_EQ(record.getFMModuleTypeName(), m.second) << m.first;
    }
}

TEST(Kelvo3ParamForDll, WrittenOrderDefaultsAndEquality)
{
    const Kelvo3ParamForDll defaults;
    // The class name differs from the C++ type name: it has no "ForDll" ending.
    EXPECT_EQ(defaults.getClassName(), "Kelvo3Param");
    EXPECT_EQ(defaults.getTLanguage(), LANG_EN_US);
    EXPECT_EQ(defaults.getTLanguagePC(), LANG_EN_US);
    EXPECT_EQ(defaults.getTTypeModule(), FM_MODULE_TYPE_NONE);
    EXPECT_TRUE(defaults.getBIsUsingFactorySettings());

    const std::string text = markupOf(defaults);
    const std::vector<const char*> order = {"sTighteningSystemDescription",
                                            "tDateFormat",
                                            "tLanguage",
                                            "tLanguageSoftware",
                                            "tLanguagePC",
                                            "tSpeedUnit",
                                            "tTorkUnit",
                                            "tDistanceUnit",
                                            "bIsUsingFactorySettings",
                                            "sManufacturingDate",
                                            "sPartNumber",
                                            "sSerialNumber",
                                            "tTypController",
                                            "sMacAddress",
                                            "sCPUBoardSerialNumber",
                                            "sSoftVersion",
                                            "sOSKAVersion",
                                            "sHatVersion",
                                            "tTypeModule",
                                            "sFMModuleManufacturingDate",
                                            "sFMModulePartNumber",
                                            "sFMModuleSerialNumber"};
    // Each attribute must lie strictly after the one before it. Starting from 0 also means that
    // some text has to stand ahead of the first attribute's line.
    std::size_t last = 0;
    for (const char* name : order) {
        const std::size_t at = text.find(std::string("\n") + name + " : ");
        // A missing name has to stop the test here: npos is the largest size_t, so the order check
        // below would accept it.
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }

    // A default record read back from every form is equal and silent: the stored "no module" (-1) included.
    for (Enum_SerializationType type : serializationForms()) {
        SerializerFactoryScope factory;
        Kelvo3ParamForDll read;
        // Two values that differ from the defaults are set first. Without them an attribute that
        // the load leaves alone would still compare equal, and the loss would go unseen.
        read.setSHatVersion("held");
        read.setTTypeModule(static_cast<FM_MODULE_TYPE>(1));
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, defaults, read)) << type;
        EXPECT_TRUE(read == defaults) << type;
        EXPECT_EQ(log.text(), "") << type;
    }

    Kelvo3ParamForDll other;
    other.setBIsUsingFactorySettings(false);
    EXPECT_TRUE(other != defaults);
    // Assigning the defaults undoes the changed flag, so the text set next is the only difference
    // left for the last comparison.
    other = defaults;
    EXPECT_TRUE(other == defaults);
    other.setSHatVersion("2.1");
    EXPECT_TRUE(other != defaults);
}

} // namespace controllerdescriptiontest
