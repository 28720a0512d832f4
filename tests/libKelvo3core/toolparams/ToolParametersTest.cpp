/*
 * These GoogleTest cases pin down how a ToolParameters record is stored, loaded, dumped, copied,
 * compared, cleared and queried. Most of them start from a default record or from the one built by
 * populatedTool, change it, and check either the getters or the text that comes out. Stored and
 * dumped texts are compared with golden files through readGolden, which can also create a missing
 * one. Storing and loading need a serializer factory in place, so the tests that do so hold a
 * SerializerFactoryScope. Record equality covers part of the data, so many tests also check single
 * values.
 */
#include "LogCapture.h"
#include "SerializationForms.h"
#include "TimeZone.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string goldenPath(const std::string& name)
{
    // KELVO_TEST_SOURCE_DIR is a macro that the build must define as a string. Wrapping it in
    // std::string first lets the rest be joined with +.
    return std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name;
}

std::string readGoldenFile(const std::string& name)
{
    // Binary mode keeps line endings as they are on disk, so the comparison with the generated
    // text is byte for byte.
    std::ifstream in(goldenPath(name), std::ios::binary);
    // ASSERT_TRUE cannot be used here because it needs a function that returns void. After a
    // failed open the function carries on and returns an empty string, so the caller's comparison
    // normally fails too.
    EXPECT_TRUE(in.good()) << goldenPath(name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Set KELVO_WRITE_GOLDEN=1 to write a missing golden file from the current output (then check it by eye).
std::string readGolden(const std::string& name, const std::string& current)
{
    // Both conditions must hold before anything is written: the variable is set, whatever its
    // value, and the file cannot be opened. An existing golden file is therefore not overwritten;
    // to renew one, delete it first. In the run that creates it the comparison matches by
    // construction and proves nothing.
    if (std::getenv("KELVO_WRITE_GOLDEN") != nullptr && !std::ifstream(goldenPath(name)).good())
        std::ofstream(goldenPath(name), std::ios::binary) << current;
    // The file is read back even when it has just been written, so a failed write shows up as a
    // failed read.
    return readGoldenFile(name);
}

// A tool with a value in every composition, a sensor record, an accessory and an end fitting.
ToolParameters populatedTool()
{
    // The values are picked to differ from the defaults wherever a test looks for a lost or reset
    // value, for example gear ratio 42.5 against a cleared 1.0. Several tests repeat these numbers
    // literally, so a change here has to be carried into them and into the golden files.
    ToolParameters tool;
    ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();
    characteristics.setTToolFamily(5);
    characteristics.setTToolType(3);
    characteristics.setRGearRatio(42.5);
    characteristics.setRToolMaximumTorque(50.0);
    characteristics.setRToolMinimumTorque(5.0);
    characteristics.setRToolMaximumSpeed(850.0);
    characteristics.setUsToolMaximumAcceleration(250);
    characteristics.getItsMotorParameters().setRevision(3);
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    tool.getItsToolAccessoryConfiguration().setRGearRatio(1.25);
    tool.getItsToolAccessoryConfiguration().setRIndexSpeed(30.0);
    tool.getItsAngleTransducer().setUsUnitPerRevolution(4096);
    // Indexes 0 and 1 are the valid ones; for others the getter returns null, so these calls can
    // dereference the result directly.
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(1536.5);
    tool.getItsEmbeddedTorqueTransducer(1)->setUsSpanReference(2100);
    tool.getItsToolLights().setUiPWMRatioForGreenLed(60);
    tool.getItsToolHMI().setUiCalibrationPassword(482913);
    tool.getItsToolHMI().setUiPSetPassword(775511);
    tool.getItsTemperatureSupervision().setRHotMotorTempLimit(95.5);
    tool.getItsVoltageSupervision().setUsStandbyDelay(300);
    ToolIdentification& identification = tool.getItsToolIdentification();
    identification.setSSerialNumber("B1234567");
    identification.setSModel("K-HT2 50");
    identification.setUsApplicationVersion(2);
    identification.setUsApplicationRevision(4);
    identification.setUsApplicationBuild(17);
    identification.setUsRCnumber(103);
    tool.getItsToolMaintenance().setUiNumberOfTights(12345);
    tool.getItsToolMaintenance().getItsMaintenanceAlarm(1)->setSText("Grease the gear box");
    tool.getItsToolTriggerConfiguration().setIsToolEquippedOfAPushStart(true);
    tool.getItsTorqueConfiguration().setRTorqueCurrentFactor(0.75);
    // The new sensor record belongs to the tool and is filled in place through the returned
    // pointer. It is itself a ToolParameters, so it could hold a sensor of its own.
    ToolParameters* sensor = tool.newItsAdditionalSensorParameters();
    sensor->getItsToolIdentification().setSSerialNumber("SENSOR-9");
    sensor->getItsToolCharacteristics().setRToolMaximumTorque(40.0);
    RemovableAccessory head;
    UniqueIdentifier headId;
    headId.setFromHexString("00112233445566778899AABBCCDDEEFF");
    head.setUniqueIdentifier(headId);
    head.setRGearRatio(1.5);
    // head is a local variable, so the tool has to keep its own copy for the accessory to outlive
    // this function.
    tool.setItsRemovableAccessory(head);
    tool.setItsEndFitting(EndFitting(31));
    // Differs from the default of 1.0, so that copying, clearing and loading can be told apart by
    // what happens to it.
    tool.setTorqueCoefficient(1.1);
    return tool;
}

} // namespace

TEST(ToolParameters, TextFormGoldensAndWhatALoadLeaves)
{
    // A fixed zone keeps any local time in the texts from depending on the machine that runs the
    // test.
    TimeZone zone("UTC");
    // Without a factory the store calls below would return a non-zero code and leave the text
    // alone.
    SerializerFactoryScope factory;
    RhpString text;
    // The store call returns 0 on success. ASSERT stops the test here, since comparing an unfilled
    // text with the golden file would only add noise.
    ASSERT_EQ(ToolParameters().readToolParameters(text), 0);
    EXPECT_EQ(text.str(), readGolden("ToolParameters.default.txt", text.str()));
    // rfind with start position 0 can match at index 0 alone, so this is a "starts with" check.
    EXPECT_EQ(text.str().rfind("<ConfigFile>\n", 0), 0u);

    const ToolParameters populated = populatedTool();
    ASSERT_EQ(populated.readToolParameters(text), 0);
    EXPECT_EQ(text.str(), readGolden("ToolParameters.populated.txt", text.str()));
    EXPECT_EQ(populated.dump().str(), readGolden("ToolParameters.populated.dump.txt", populated.dump().str()));

    // Loaded into a record that holds an accessory, an end fitting and values the text overwrites.
    ToolParameters other;
    // The loaded text holds no accessory, end fitting or torque coefficient. Setting all three
    // beforehand shows which of them a load removes and which it keeps.
    other.setItsRemovableAccessory(RemovableAccessory());
    other.setItsEndFitting(EndFitting(5));
    other.getItsToolIdentification().setSSerialNumber("OTHER");
    other.setTorqueCoefficient(2.0);
    // Captured from here on so that the load's own messages can be examined. The check below
    // compares everything from the first ToolParameters message to the end of the log, so an extra
    // message after it would fail the test as well.
    LogCapture log;
    ASSERT_EQ(other.writeToolParameters(text), 0);
    // The sensor record is no battery tool and has no motor record: its maximum acceleration reports that.
    EXPECT_EQ(
        log.text().substr(log.text().find("|ToolParameters::")),
        "|ToolParameters::computeVELUMaxAcceleration| rotorInertia set to 0 : computeVELUMaxAcceleration return 0 !\n");
    // A successful load drops the accessory and the end fitting instead of leaving those of the
    // former tool attached to the new data.
    EXPECT_EQ(other.getItsRemovableAccessory(), nullptr);
    EXPECT_EQ(other.getItsEndFitting(), nullptr);
    EXPECT_EQ(other.getVELUMaxAcceleration(), 144500); // 42.5 x 1000 x 850 / 250, computed after the load
    EXPECT_EQ(other.getTorqueCoefficient(), 2.0); // not stored: kept
    ASSERT_TRUE(other.hasAdditionalSensorParameters());
    EXPECT_EQ(other.getItsAdditionalSensorParameters()->getItsToolIdentification().getSSerialNumber(), "SENSOR-9");
    EXPECT_EQ(other.getItsToolHMI().getUiPSetPassword(), 775511u); // the codes travel in the stored form
    RhpString again;
    ASSERT_EQ(other.readToolParameters(again), 0);
    // Storing the loaded record gives the same text again, so nothing in the stored form is lost
    // or changed by one load.
    EXPECT_EQ(again.str(), text.str());
    // This dump has a golden file of its own because the reloaded record lacks the accessory and
    // the end fitting that the populated dump shows.
    EXPECT_EQ(other.dump().str(), readGolden("ToolParameters.reloaded.dump.txt", other.dump().str()));
}

TEST(ToolParameters, StoredFormHoldsTwelveCompositionsAndTheSensorAsThirteenth)
{
    TimeZone zone("UTC");
    SerializerFactoryScope factory;
    // The composition names directly under the root object, in order.
    auto topCompositions = [](const std::string& text) {
        // Follows nesting by counting tag lines, which works as long as opening and closing tags
        // stand on lines of their own. ConfigFile is depth 1, the root object depth 2 and its
        // compositions depth 3.
        std::vector<std::string> names;
        std::istringstream lines(text);
        std::string line;
        int depth = 0;
        while (std::getline(lines, line)) {
            // Lines that do not begin with a tag carry values and leave the depth alone. The size
            // check also makes the access to line[1] valid.
            if (line.size() < 3 || line[0] != '<')
                continue;
            // A closing tag ends a level and adds no name; without this step later siblings would
            // be counted as ever deeper.
            if (line[1] == '/') {
                --depth;
                continue;
            }
            ++depth;
            if (depth == 3)
                names.push_back(line.substr(1, line.size() - 2));
        }
        return names;
    };
    // The order matters because the vectors are compared element by element. The torque transducer
    // is listed once although a tool has two of them: the list counts compositions, not objects.
    const std::vector<std::string> twelve = {"itsToolAccessoryConfiguration",
                                             "itsAngleTransducer",
                                             "itsEmbeddedTorqueTransducer",
                                             "itsToolLights",
                                             "itsToolHMI",
                                             "itsTemperatureSupervision",
                                             "itsVoltageSupervision",
                                             "itsToolCharacteristics",
                                             "itsToolIdentification",
                                             "itsToolMaintenance",
                                             "itsToolTriggerConfiguration",
                                             "itsTorqueConfiguration"};
    RhpString text;
    ToolParameters tool;
    ASSERT_EQ(tool.readToolParameters(text), 0);
    EXPECT_EQ(topCompositions(text.str()), twelve);

    ToolParameters* sensor = tool.newItsAdditionalSensorParameters();
    sensor->getItsToolCharacteristics().setRToolMaximumSpeed(123.0);
    // A sensor inside the sensor gives three levels, which shows that storing recurses and does
    // not stop at the first sensor record.
    sensor->newItsAdditionalSensorParameters()->getItsToolIdentification().setSModel("third level");
    ASSERT_EQ(tool.readToolParameters(text), 0);
    std::vector<std::string> thirteen = twelve;
    // The sensor is written after the fixed twelve, and is left out entirely when the tool has
    // none, as the first check shows.
    thirteen.push_back("itsAdditionalSensorParameters");
    EXPECT_EQ(topCompositions(text.str()), thirteen);

    // Every form carries the sensor record, complete and with its own sensor.
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(serializationTypeText(type));
        ToolParameters read;
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, tool, read));
        ASSERT_TRUE(read.hasAdditionalSensorParameters());
        // Equality ignores the identification, so the model text of the third level has to be
        // checked separately below. The sensor's maximum speed is part of the comparison.
        EXPECT_TRUE(read == tool);
        const ToolParameters* readSensor = read.getItsAdditionalSensorParameters();
        EXPECT_EQ(readSensor->getItsToolCharacteristics().getRToolMaximumSpeed(), 123.0);
        ASSERT_TRUE(readSensor->hasAdditionalSensorParameters());
        EXPECT_EQ(readSensor->getItsAdditionalSensorParameters()->getItsToolIdentification().getSModel(),
                  "third level");
    }

    // A stored sensor is read into the sensor record already held (loading merges).
    ToolParameters holder;
    ToolParameters* held = holder.newItsAdditionalSensorParameters();
    held->getItsToolIdentification().setSUserComment("kept");
    // Starts as true so that the false expected afterwards must have been written by the call.
    bool toBeFilled = true;
    // Returning the held pointer means a load fills the existing sensor record. If a new one were
    // made instead, the user comment set above would be lost.
    EXPECT_EQ(holder.unserializeGetCompositionPointer("itsAdditionalSensorParameters", "ToolParameters", 0, toBeFilled),
              held);
    EXPECT_FALSE(toBeFilled);
    // Pairs the record does not list, and a third transducer, give nothing and log nothing.
    LogCapture log;
    EXPECT_EQ(holder.unserializeGetCompositionPointer("itsEmbeddedTorqueTransducer", "EmbeddedTorqueTransducer", 2,
                                                      toBeFilled),
              nullptr);
    EXPECT_NE(holder.unserializeGetCompositionPointer("itsEmbeddedTorqueTransducer", "EmbeddedTorqueTransducer", 1,
                                                      toBeFilled),
              nullptr);
    // The member name and the class name must fit together: each is known on its own, but as a
    // pair they give null.
    EXPECT_EQ(holder.unserializeGetCompositionPointer("itsToolHMI", "ToolLights", 0, toBeFilled), nullptr);
    // End fitting and accessory are not offered to the loader, which agrees with their absence
    // from the stored form.
    EXPECT_EQ(holder.unserializeGetCompositionPointer("itsEndFitting", "EndFitting", 0, toBeFilled), nullptr);
    EXPECT_EQ(holder.unserializeGetCompositionPointer("itsRemovableAccessory", "RemovableAccessory", 0, toBeFilled),
              nullptr);
    EXPECT_EQ(log.text(), "");
}

TEST(ToolParameters, FailedLoadOrStoreReportsAndLeavesTheRecordAndTextAlone)
{
    TimeZone zone("UTC");
    const ToolParameters populated = populatedTool();
    {
        // Without a serializer factory nothing can be stored: the text is left as it was.
        ASSERT_EQ(ISerializerFactory::GetInstance(), nullptr);
        RhpString text("untouched");
        LogCapture log;
        EXPECT_NE(populated.readToolParameters(text), 0);
        EXPECT_EQ(text, "untouched");
        EXPECT_TRUE(log.contains("|ToolParameters::readToolParameters|Error when storing parameters\n"));
    }
    SerializerFactoryScope factory;
    RhpString text;
    ASSERT_EQ(ToolParameters().readToolParameters(text), 0);
    // The whole default text cut after its characteristics: the part read first would overwrite the record.
    const std::string cut = text.str().substr(0, text.str().find("</itsToolCharacteristics>"));
    // Three ways to fail: a valid beginning that breaks off, text with no structure, and an empty
    // text.
    const std::vector<std::string> bad = {cut, "garbage", ""};
    for (const std::string& input : bad) {
        SCOPED_TRACE(input.substr(0, 20));
        // Built anew for each input, so damage done by one bad load cannot hide in the next round.
        ToolParameters record = populatedTool();
        LogCapture log;
        EXPECT_NE(record.writeToolParameters(RhpString(input)), 0);
        EXPECT_TRUE(log.contains("|ToolParameters::writeToolParameters|Error when loading parameters\n")) << log.text();
        EXPECT_TRUE(record == populated);
        // Gear ratios and the serial number do not take part in operator==, so the equality check
        // above would pass even if they had been overwritten. They are therefore read one by one.
        EXPECT_EQ(record.getItsToolCharacteristics().getRGearRatio(), 42.5);
        EXPECT_EQ(record.getItsToolAccessoryConfiguration().getRGearRatio(), 1.25);
        EXPECT_EQ(record.getItsToolIdentification().getSSerialNumber(), "B1234567");
        EXPECT_NE(record.getItsRemovableAccessory(), nullptr);
        EXPECT_NE(record.getItsEndFitting(), nullptr);
    }
}

TEST(ToolParameters, DeepCopyAndAssignment)
{
    const ToolParameters populated = populatedTool();
    ToolParameters copy(populated);
    EXPECT_TRUE(copy == populated);
    EXPECT_EQ(copy.getTorqueCoefficient(), 1.1);
    ASSERT_NE(copy.getItsRemovableAccessory(), nullptr);
    // Different addresses show that the copy has its own accessory; the identifier check that
    // follows shows that the content came along. The sensor is checked the same way.
    EXPECT_NE(copy.getItsRemovableAccessory(), populated.getItsRemovableAccessory());
    EXPECT_EQ(copy.getItsRemovableAccessory()->getSGUID(), "00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(copy.getItsEndFitting()->getUiTagRFID(), 31u);
    EXPECT_NE(copy.getItsAdditionalSensorParameters(), populated.getItsAdditionalSensorParameters());
    // Every composition, compared or not, and the values held only in memory.
    EXPECT_EQ(copy.getItsToolHMI().getUiCalibrationPassword(), 482913u);
    EXPECT_EQ(copy.getItsToolMaintenance().getItsMaintenanceAlarm(1)->getSText(), "Grease the gear box");
    EXPECT_EQ(copy.getItsToolIdentification().getSSerialNumber(), "B1234567");
    EXPECT_EQ(copy.getItsEmbeddedTorqueTransducer(1)->getUsSpanReference(), 2100);
    EXPECT_TRUE(copy.getItsToolTriggerConfiguration().getIsToolEquippedOfAPushStart());
    EXPECT_EQ(copy.getItsTemperatureSupervision().getRHotMotorTempLimit(), 95.5);
    // Changes a compared value in the copy's sensor. The copy must then differ, while the source
    // keeps 0.0; a shared sensor record would show 5.0 on both sides.
    copy.getItsAdditionalSensorParameters()->getItsToolCharacteristics().setRToolMaximumSpeed(5.0);
    EXPECT_FALSE(copy == populated);
    EXPECT_EQ(populated.getItsAdditionalSensorParameters()->getItsToolCharacteristics().getRToolMaximumSpeed(), 0.0);

    // Self-assignment and assignment from the record's own sensor record.
    ToolParameters self = populatedTool();
    ToolParameters& alias = self;
    // The reference puts the same object on both sides. An assignment that released its sensor,
    // accessory or end fitting before copying would lose them here.
    self = alias;
    EXPECT_TRUE(self == populated);
    ToolParameters nested = populatedTool();
    nested.getItsAdditionalSensorParameters()->newItsAdditionalSensorParameters()->getItsToolIdentification().setSModel(
        "inner");
    // The source is owned by the target, so it must be copied before the target's old sensor is
    // destroyed. Afterwards the record is what its sensor was: serial number SENSOR-9, the former
    // inner sensor as its sensor, and no accessory because the sensor had none.
    nested = *nested.getItsAdditionalSensorParameters();
    EXPECT_EQ(nested.getItsToolIdentification().getSSerialNumber(), "SENSOR-9");
    ASSERT_TRUE(nested.hasAdditionalSensorParameters());
    EXPECT_EQ(nested.getItsAdditionalSensorParameters()->getItsToolIdentification().getSModel(), "inner");
    EXPECT_EQ(nested.getItsRemovableAccessory(), nullptr);

    // A source without sensor, accessory or end fitting drops the target's.
    ToolParameters target = populatedTool();
    target = ToolParameters();
    EXPECT_FALSE(target.hasAdditionalSensorParameters());
    EXPECT_EQ(target.getItsRemovableAccessory(), nullptr);
    EXPECT_EQ(target.getItsEndFitting(), nullptr);
    // Assignment takes over the coefficient, here the default 1.0 in place of 1.1, whereas a load
    // keeps the target's value.
    EXPECT_EQ(target.getTorqueCoefficient(), 1.0);

    ToolParameters out;
    out.getItsToolIdentification().setSSerialNumber("untouched");
    // With no sensor to copy, the call returns false and must leave the output record as it was;
    // the serial number set above would reveal a reset.
    EXPECT_FALSE(target.copyItsAdditionalSensorParameters(out));
    EXPECT_EQ(out.getItsToolIdentification().getSSerialNumber(), "untouched");
    EXPECT_TRUE(populated.copyItsAdditionalSensorParameters(out));
    EXPECT_EQ(out.getItsToolIdentification().getSSerialNumber(), "SENSOR-9");
    target.setItsAdditionalSensorParameters(&populated);
    EXPECT_TRUE(*target.getItsAdditionalSensorParameters() == populated);
    // Passing null removes the sensor record.
    target.setItsAdditionalSensorParameters(nullptr);
    EXPECT_FALSE(target.hasAdditionalSensorParameters());

    // A record can be built directly from an accessory, which it then holds as an equal accessory.
    const ToolParameters fromAccessory(*populated.getItsRemovableAccessory());
    ASSERT_NE(fromAccessory.getItsRemovableAccessory(), nullptr);
    EXPECT_TRUE(*fromAccessory.getItsRemovableAccessory() == *populated.getItsRemovableAccessory());
    ToolParameters own = populatedTool();
    own.setItsRemovableAccessory(*own.getItsRemovableAccessory()); // its own accessory: safe
    EXPECT_EQ(own.getItsRemovableAccessory()->getRGearRatio(), 1.5);
}

TEST(ToolParameters, PartialEquality)
{
    typedef ToolParameters T;
    // One row is a single change and whether the records still count as equal after it. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    struct Change {
        const char* label;
        void (*apply)(T&);
        bool equal;
    };
    // Each change is applied to a default record and compared with an untouched one. Rows marked
    // true document data that equality ignores, so they must change a value and still compare
    // equal. The coefficient starts at 1.0: 1.000005 is off by 0.000005 and passes the 0.00001
    // tolerance, 1.00002 is off by 0.00002 and does not.
    const std::vector<Change> changes = {
        {"identification", [](T& t) { t.getItsToolIdentification().setSSerialNumber("X"); }, true},
        {"maintenance counters", [](T& t) { t.getItsToolMaintenance().setUiNumberOfTights(1); }, true},
        {"transducers", [](T& t) { t.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(1.0); }, true},
        {"angle transducer", [](T& t) { t.getItsAngleTransducer().setUsUnitPerRevolution(1); }, true},
        {"lights", [](T& t) { t.getItsToolLights().setUiPWMRatioForRedLed(1); }, true},
        {"HMI", [](T& t) { t.getItsToolHMI().setUiPSetPassword(1); }, true},
        {"triggers", [](T& t) { t.getItsToolTriggerConfiguration().setIsToolEquippedOfAPushStart(true); }, true},
        {"torque configuration", [](T& t) { t.getItsTorqueConfiguration().setRTorqueCurrentFactor(3.0); }, true},
        {"temperature", [](T& t) { t.getItsTemperatureSupervision().setRKFill(1.0); }, true},
        {"voltage", [](T& t) { t.getItsVoltageSupervision().setUsStandbyDelay(1); }, true},
        {"accessory configuration", [](T& t) { t.getItsToolAccessoryConfiguration().setRGearRatio(9.0); }, true},
        {"characteristics outside their comparison", [](T& t) { t.getItsToolCharacteristics().setRGearRatio(9.0); },
         true},
        {"coefficient within 0.00001", [](T& t) { t.setTorqueCoefficient(1.000005); }, true},
        {"coefficient beyond", [](T& t) { t.setTorqueCoefficient(1.00002); }, false},
        {"maximum speed", [](T& t) { t.getItsToolCharacteristics().setRToolMaximumSpeed(1.0); }, false},
        {"maximum acceleration",
         [](T& t) {
             // Family 4 counts as a battery tool. The family has to be set before the call, since
             // the acceleration is computed from the characteristics as they stand at that moment.
             t.getItsToolCharacteristics().setTToolFamily(4);
             t.computeVELUMaxAcceleration();
         },
         false},
        {"sensor present", [](T& t) { t.newItsAdditionalSensorParameters(); }, false},
        {"accessory present", [](T& t) { t.setItsRemovableAccessory(RemovableAccessory()); }, false},
        {"end fitting present", [](T& t) { t.setItsEndFitting(EndFitting()); }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.label);
        ToolParameters base, changed;
        {
            // The capture lasts for this block, so it covers the messages of the change and not
            // the comparison.
            LogCapture quiet;
            c.apply(changed);
        }
        EXPECT_EQ(changed == base, c.equal);
        // The inequality operator is checked as well, so the two cannot drift apart.
        EXPECT_EQ(changed != base, !c.equal);
    }

    // With a sensor, an accessory and an end fitting on both sides, their contents take part.
    const ToolParameters populated = populatedTool();
    // These changes reach through the sensor, accessory and end fitting pointers, which are null
    // in a default record, so they need a populated one. For the end fitting the tag is compared,
    // 31 against 32, and the identifier is not.
    const std::vector<Change> inner = {
        {"sensor identification",
         [](T& t) { t.getItsAdditionalSensorParameters()->getItsToolIdentification().setSModel("Y"); }, true},
        {"sensor maximum speed",
         [](T& t) { t.getItsAdditionalSensorParameters()->getItsToolCharacteristics().setRToolMaximumSpeed(1.0); },
         false},
        {"accessory ratio", [](T& t) { t.getItsRemovableAccessory()->setRGearRatio(2.0); }, false},
        {"end fitting tag", [](T& t) { t.getItsEndFitting()->setUiTagRFID(32); }, false},
        {"end fitting identifier", [](T& t) { t.getItsEndFitting()->setUniqueIdentifier(UniqueIdentifier()); }, true},
    };
    for (const Change& c : inner) {
        SCOPED_TRACE(c.label);
        // A fresh copy for each row keeps the changes from adding up.
        ToolParameters changed(populated);
        c.apply(changed);
        EXPECT_EQ(changed == populated, c.equal);
    }
}

TEST(ToolParameters, ClearKeepsWhatIsPresentAndTheCoefficient)
{
    ToolParameters tool = populatedTool();
    tool.getItsToolHMI().setUiPSetPassword(9);
    // Clearing resets the contents of the accessory, end fitting and sensor but does not remove
    // them. The coefficient is no part of the reset and stays at 1.1.
    tool.clear();
    EXPECT_EQ(tool.getTorqueCoefficient(), 1.1);
    EXPECT_EQ(tool.getVELUMaxAcceleration(), 0);
    ASSERT_NE(tool.getItsRemovableAccessory(), nullptr);
    EXPECT_EQ(tool.getItsRemovableAccessory()->getRGearRatio(), 1.0);
    EXPECT_EQ(tool.getItsRemovableAccessory()->getSGUID(), "");
    ASSERT_NE(tool.getItsEndFitting(), nullptr);
    EXPECT_EQ(tool.getItsEndFitting()->getUiTagRFID(), 0u);
    ASSERT_TRUE(tool.hasAdditionalSensorParameters());
    EXPECT_EQ(tool.getItsAdditionalSensorParameters()->getItsToolCharacteristics().getRToolMaximumTorque(), 0.0);
    EXPECT_EQ(tool.getItsAdditionalSensorParameters()->getItsToolIdentification().getSSerialNumber(), "");
    EXPECT_EQ(tool.getItsToolIdentification().getSSerialNumber(), "");
    EXPECT_EQ(tool.getItsToolHMI().getUiPSetPassword(), 0u);
    EXPECT_EQ(tool.getItsToolCharacteristics().getRGearRatio(), 1.0); // the characteristics' cleared value
    EXPECT_EQ(tool.getItsToolLights().getUiPWMRatioForGreenLed(), 0u);
    EXPECT_FALSE(tool.getItsToolTriggerConfiguration().getIsToolEquippedOfAPushStart());
    EXPECT_FALSE(tool.getItsToolAccessoryConfiguration().getIsToolEquippedOfATubeNut());
    EXPECT_EQ(tool.getItsToolMaintenance().getUiNumberOfTights(), 0u);

    ToolParameters sensorOnly = populatedTool();
    // Resets the sensor record alone; the tool's own serial number must survive.
    sensorOnly.resetAdditionalSensorToDefault();
    EXPECT_EQ(sensorOnly.getItsAdditionalSensorParameters()->getItsToolIdentification().getSSerialNumber(), "");
    EXPECT_EQ(sensorOnly.getItsToolIdentification().getSSerialNumber(), "B1234567");
}

TEST(ToolParameters, AccessorsOfTransducersAndAlarms)
{
    ToolParameters tool;
    LogCapture log;
    EXPECT_NE(tool.getItsEmbeddedTorqueTransducer(0), nullptr);
    EXPECT_NE(tool.getItsEmbeddedTorqueTransducer(1), nullptr);
    // Out-of-range and negative indexes give null instead of reading past the two transducers.
    EXPECT_EQ(tool.getItsEmbeddedTorqueTransducer(2), nullptr);
    EXPECT_EQ(tool.getItsEmbeddedTorqueTransducer(-3), nullptr);
    EXPECT_EQ(tool.getNbMaintenanceAlarms(), 3u);
    EXPECT_NE(tool.getItsMaintenanceAlarm(2), nullptr);
    EXPECT_EQ(tool.getItsMaintenanceAlarm(3), nullptr);
    EXPECT_EQ(log.text().find("Requested item #2 does not exist !\n") != std::string::npos, true) << log.text();
    // Three lookups above miss, but a single log line is expected, the one naming item #2. The
    // others must stay silent.
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();

    EXPECT_FALSE(tool.hasTorqueCoefficient());
    // NaN counts as a coefficient that has been set. A check written as "difference from 1.0
    // greater than a limit" would be false for NaN and give the opposite answer.
    tool.setTorqueCoefficient(std::nan(""));
    EXPECT_TRUE(tool.hasTorqueCoefficient());
}

TEST(ToolParameters, ToolKindPredicates)
{
    typedef ToolParameters T;
    struct Case {
        const char* label;
        void (*apply)(T&);
        // A pointer to a const member function, so one loop can call a different predicate for
        // each row.
        bool (T::*predicate)() const;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"family 4 battery", [](T& t) { t.getItsToolCharacteristics().setTToolFamily(4); }, &T::isBatteryTool, true},
        {"family 6 battery", [](T& t) { t.getItsToolCharacteristics().setTToolFamily(6); }, &T::isBatteryTool, true},
        {"family 7 not battery", [](T& t) { t.getItsToolCharacteristics().setTToolFamily(7); }, &T::isBatteryTool,
         false},
        {"family 7 Wi-Fi", [](T& t) { t.getItsToolCharacteristics().setTToolFamily(7); }, &T::isWifiTool, true},
        {"family 8 wrench", [](T& t) { t.getItsToolCharacteristics().setTToolFamily(8); }, &T::isDigitalWrench, true},
        {"family 9", [](T& t) { t.getItsToolCharacteristics().setTToolFamily(9); }, &T::isToolFamily9, true},
        {"winch needs family 2", [](T& t) { t.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true); },
         &T::isKelvo2ToolWithWinch, false},
        {"winch on family 2",
         [](T& t) {
             // The winch flag has no effect by itself, as the row before shows; it counts only
             // together with family 2.
             t.getItsToolCharacteristics().setIsToolKelvo2WithWinch(true);
             t.getItsToolCharacteristics().setTToolFamily(2);
         },
         &T::isKelvo2ToolWithWinch, true},
        {"type 3", [](T& t) { t.getItsToolCharacteristics().setTToolType(3); }, &T::isToolType3, true},
        {"pulse", [](T& t) { t.getItsToolCharacteristics().setIsPulseSupported(true); }, &T::isPulseSupported, true},
        {"crowfoot", [](T& t) { t.getItsToolAccessoryConfiguration().setIsToolEquippedOfACrowfoot(true); },
         &T::isToolEquippedOfACrowfoot, true},
        {"torque multiplier is an output accessory",
         [](T& t) { t.getItsToolAccessoryConfiguration().setIsToolEquippedOfATorqueMultiplier(true); },
         &T::hasOutputAccessory, true},
        {"UWB tracker", [](T& t) { t.getItsToolAccessoryConfiguration().setIsToolEquippedOfAUWBTracker(true); },
         &T::isToolEquippedOfAUWBTracker, true},
        {"removable tube nut",
         [](T& t) {
             RemovableAccessory head;
             head.setBIsTubeNutAccessory(true);
             t.setItsRemovableAccessory(head);
         },
         &T::isToolEquippedOfATubeNut, true},
        {"removable tube nut is no output accessory",
         [](T& t) {
             // The same accessory makes isToolEquippedOfATubeNut true, yet hasOutputAccessory
             // stays false. The two predicates do not treat the removable accessory alike.
             RemovableAccessory head;
             head.setBIsTubeNutAccessory(true);
             t.setItsRemovableAccessory(head);
         },
         &T::hasOutputAccessory, false},
        {"push start", [](T& t) { t.getItsToolTriggerConfiguration().setIsToolEquippedOfAPushStart(true); },
         &T::isToolEquippedOfAPushStart, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ToolParameters tool;
        // For rows expecting true, the default must give false, or the row would pass without its
        // change having any effect. Rows expecting false skip this, as the final check covers
        // them.
        if (c.expected) {
            EXPECT_FALSE((tool.*c.predicate)()) << "default";
        }
        c.apply(tool);
        EXPECT_EQ((tool.*c.predicate)(), c.expected);
    }

    struct Count {
        bool main, second;
        uint32_t count;
    };
    // The second transducer counts only when the main one is present: second alone gives 0, not 1.
    for (const Count& c : std::vector<Count>{{true, true, 2}, {true, false, 1}, {false, true, 0}, {false, false, 0}}) {
        ToolParameters tool;
        tool.getItsTorqueConfiguration().setIsMainEmbeddedTorquePresent(c.main);
        tool.getItsTorqueConfiguration().setIsSecondEmbeddedTorquePresent(c.second);
        EXPECT_EQ(tool.getNbEmbeddedTorqueTransducers(), c.count);
    }
    ToolParameters wifi;
    // The module type is stored in the identification and read through the tool itself.
    wifi.getItsToolIdentification().setEWifiModuleType(3);
    EXPECT_EQ(wifi.getEWifiModuleType(), 3);
}

TEST(ToolParameters, SpecialModelCodes)
{
    struct Case {
        const char* model;
        bool first, second, third;
    };
    // The code at index 2 or later with the family letter two places before its first occurrence.
    const std::vector<Case> cases = {
        {"K-HT1", true, false, false}, {"XXK HT2 50", false, true, false}, {"K HT3", false, false, true},
        {"HT1", false, false, false},  {"xK-HT1", true, false, false},     {"Q-HT1 K-HT1", false, false, false},
        {"KHT1", false, false, false}, {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ToolParameters tool;
        tool.getItsToolIdentification().setSModel(c.model);
        EXPECT_EQ(tool.isSpecialModel1(), c.first);
        EXPECT_EQ(tool.isSpecialModel2(), c.second);
        EXPECT_EQ(tool.isSpecialModel3(), c.third);
    }
}

TEST(ToolParameters, SoftwareVersionTexts)
{
    struct Case {
        int32_t family;
        uint16_t rc;
        const char* text;
    };
    // Families 4, 5 and 6 give the prefixes A, B and C; families 3 and 7 get neither prefix nor
    // suffix, even with an RC number. With a prefix, 0 adds nothing, 1 to 99 give rc, and 101 to
    // 199 give sp with 100 taken off, so 103 becomes sp03. Both are padded to two digits. The
    // boundaries 100 and 200 fall outside and print as xx with the full number.
    const std::vector<Case> cases = {
        {5, 103, "B2.4.17-sp03"},  {3, 103, "2.4.17"},       {5, 0, "B2.4.17"},        {4, 1, "A2.4.17-rc01"},
        {6, 9, "C2.4.17-rc09"},    {6, 10, "C2.4.17-rc10"},  {4, 99, "A2.4.17-rc99"},  {4, 100, "A2.4.17-xx100"},
        {4, 101, "A2.4.17-sp01"},  {4, 109, "A2.4.17-sp09"}, {4, 110, "A2.4.17-sp10"}, {4, 199, "A2.4.17-sp99"},
        {4, 200, "A2.4.17-xx200"}, {7, 5, "2.4.17"},
    };
    for (const Case& c : cases) {
        ToolParameters tool;
        tool.getItsToolCharacteristics().setTToolFamily(c.family);
        tool.getItsToolIdentification().setUsApplicationVersion(2);
        tool.getItsToolIdentification().setUsApplicationRevision(4);
        tool.getItsToolIdentification().setUsApplicationBuild(17);
        tool.getItsToolIdentification().setUsRCnumber(c.rc);
        EXPECT_EQ(tool.getSoftwareVersion(), c.text) << c.family << " " << c.rc;
    }
}

TEST(ToolParameters, DumpEndsWithAccessorySensorAndEndFittingAndNeverShowsAccessCodes)
{
    TimeZone zone("UTC");
    ToolParameters tool;
    const std::string plain = tool.dump().str();
    const std::string tail = "No removable accessory\nNo additional sensor connected\nNo End Fitting\n";
    // Checked first because the subtraction below is unsigned: a shorter dump would wrap round to
    // a huge position and make substr throw.
    ASSERT_GE(plain.size(), tail.size());
    EXPECT_EQ(plain.substr(plain.size() - tail.size()), tail);
    // The twelve texts in order: angle, main transducer only, temperature, voltage, accessories,
    // characteristics, identification, lights, HMI, maintenance, triggers, torque configuration.
    std::size_t at = 0;
    for (const char* head :
         {"AngleTransducer\n", "EmbeddedTorqueTransducer\n", "TemperatureSupervision\n", "VoltageSupervision\n",
          "ToolAccessoryConfiguration\n", "ToolCharacteristics\n", "ToolIdentification\n", "ToolLights\n", "ToolHMI\n",
          "ToolMaintenance\n", "ToolTriggerConfiguration\n", "TorqueConfiguration\n"}) {
        // Each search starts just after the previous hit, so a heading that exists but comes too
        // early is not found and the order is checked too.
        const std::size_t found = plain.find(head, at);
        ASSERT_NE(found, std::string::npos) << head;
        at = found + 1;
    }
    // Looks for a second occurrence after the first. None is expected: the dump shows the main
    // transducer and leaves out the second.
    EXPECT_EQ(plain.find("EmbeddedTorqueTransducer\n", plain.find("EmbeddedTorqueTransducer\n") + 1),
              std::string::npos);

    tool.getItsToolHMI().setUiCalibrationPassword(482913);
    tool.getItsToolHMI().setUiPSetPassword(775511);
    // The sensor is dumped with the same code as the tool, so it gets a code of its own to show
    // that the nested text hides it as well.
    tool.newItsAdditionalSensorParameters()->getItsToolHMI().setUiPSetPassword(131313);
    tool.setItsEndFitting(EndFitting(31));
    const std::string text = tool.dump().str();
    // The dump leaves out the codes, unlike the stored form, which has to carry them so that a
    // load can restore them.
    EXPECT_EQ(text.find("482913"), std::string::npos);
    EXPECT_EQ(text.find("775511"), std::string::npos);
    EXPECT_EQ(text.find("131313"), std::string::npos);
    EXPECT_EQ(text.find("Password"), std::string::npos);
    EXPECT_NE(text.find("No removable accessory\nAdditional sensor:\n\nAngleTransducer\n"), std::string::npos);
    // The expected ending is exactly 20 characters long, counting both line breaks and the space
    // after 31. A different tag length would need another count.
    EXPECT_EQ(text.substr(text.size() - 20), "\nEnd Fitting Id:31 \n");
}
