#include "LogCapture.h"
#include "SerializationForms.h"
#include "TimeZone.h"

#include "serialization/markup/MarkupSerializer.h"
#include "toolparams/EndFitting.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolAccessoryConfiguration.h"
#include "toolparams/ToolParameters.h"
#include "utilities/CRCCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

bool readMarkup(Serializable& object, const std::string& text)
{
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return object.unserialize(RhpString(text), detect);
}

// The text with the line "\n<name> : ...\n" removed.
std::string withoutLine(std::string text, const std::string& name)
{
    const std::size_t at = text.find("\n" + name + " :");
    if (at != std::string::npos)
        text.erase(at, text.find('\n', at + 1) - at);
    return text;
}

// The text with the value of "name" replaced.
std::string withValue(std::string text, const std::string& name, const std::string& value)
{
    const std::size_t at = text.find("\n" + name + " : ");
    if (at == std::string::npos)
        return text;
    const std::size_t from = at + name.size() + 4;
    text.replace(from, text.find('\n', from) - from, value);
    return text;
}

} // namespace

TEST(ToolAccessoryConfiguration, OlderIndexSpeedIsReadAndNeverWritten)
{
    SerializerFactoryScope factory;
    ToolAccessoryConfiguration stored;
    stored.setRIndexSpeed(45.5);
    stored.setUiIndexTorque(12);
    const std::string text = markupOf(stored);
    EXPECT_EQ(text.find("uiIndexSpeed"), std::string::npos) << text;
    EXPECT_NE(text.find("\nrIndexSpeed : 45.5\n"), std::string::npos) << text;

    const std::string older = withValue(withoutLine(text, "rIndexSpeed"), "uiIndexTorque", "12\nuiIndexSpeed : 30");
    struct Case {
        const char* label;
        std::string text;
        double indexSpeed;
    };
    const std::vector<Case> cases = {
        {"only the older integer", older, 30.0},
        {"both: the double wins", withValue(text, "uiIndexTorque", "12\nuiIndexSpeed : 30"), 45.5},
        {"neither: kept", withoutLine(text, "rIndexSpeed"), 7.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ToolAccessoryConfiguration read;
        read.setRIndexSpeed(7.25);
        ASSERT_TRUE(readMarkup(read, c.text));
        EXPECT_EQ(read.getRIndexSpeed(), c.indexSpeed);
        EXPECT_EQ(read.getUiIndexTorque(), 12u);
    }
}

TEST(ToolAccessoryConfiguration, ClearKeepsTheReleaseAndEqualityHasATolerance)
{
    ToolAccessoryConfiguration configuration;
    configuration.fromAccessoryWords({0xFFFF, 0xFFFF});
    configuration.setBInverterModule(true);
    configuration.setRGearRatio(2.5);
    configuration.setUiIndexTorque(4);
    configuration.setUsRelease(9);
    configuration.clear();
    ToolAccessoryConfiguration expected;
    expected.setUsRelease(9);
    EXPECT_TRUE(configuration == expected);

    struct Case {
        void (ToolAccessoryConfiguration::*set)(const double&);
    };
    for (auto set : {&ToolAccessoryConfiguration::setREfficiencyCoeff, &ToolAccessoryConfiguration::setRGearRatio,
                     &ToolAccessoryConfiguration::setRMaxTorque, &ToolAccessoryConfiguration::setRIndexSpeed}) {
        ToolAccessoryConfiguration a, b;
        (a.*set)(1.0);
        (b.*set)(1.000009);
        EXPECT_TRUE(a == b);
        (b.*set)(1.00002);
        EXPECT_FALSE(a == b);
    }
    ToolAccessoryConfiguration a, b;
    b.setUsRelease(1);
    EXPECT_FALSE(a == b);
}

TEST(ToolAccessoryConfiguration, AccessoryWords)
{
    typedef ToolAccessoryConfiguration T;
    struct Case {
        const char* flag;
        void (T::*set)(const bool&);
        uint16_t word0, word1;
    };
    const std::vector<Case> cases = {
        {"front light", &T::setIsToolEquippedOfAFrontLight, 0x0001, 0},
        {"display", &T::setIsToolEquippedOfADisplayAndSelector, 0x0002, 0},
        {"barcode", &T::setIsToolEquippedOfABarcodeReader, 0x0004, 0},
        {"IO device", &T::setIsToolEquippedOfAIODevice, 0x0008, 0},
        {"torque multiplier", &T::setIsToolEquippedOfATorqueMultiplier, 0x0010, 0},
        {"external transducer", &T::setIsToolEquippedOfAExternalTorqueAndAngleTransducer, 0x0020, 0},
        {"tube nut", &T::setIsToolEquippedOfATubeNut, 0x0040, 0},
        {"crowfoot", &T::setIsToolEquippedOfACrowfoot, 0x0080, 0},
        {"UWB tracker", &T::setIsToolEquippedOfAUWBTracker, 0, 0x0001},
        {"QR / RFID", &T::setIsToolEquippedOfAQRRFID, 0, 0x0002},
        // Read only, never written; not carried at all.
        {"accelerometer", &T::setIsToolEquippedOfAAccelerometer, 0, 0},
        {"fan", &T::setIsToolEquippedOfAFan, 0, 0},
        {"gyroscope", &T::setIsToolEquippedOfAGyroscope, 0, 0},
        {"inverter", &T::setBInverterModule, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        T configuration;
        (configuration.*c.set)(true);
        uint16_t words[2] = {0xAAAA, 0x5555};
        configuration.toAccessoryWords(words);
        EXPECT_EQ(words[0], c.word0);
        EXPECT_EQ(words[1], c.word1);
        if (c.word0 == 0 && c.word1 == 0)
            continue;
        T read;
        read.fromAccessoryWords(words);
        EXPECT_TRUE(read == configuration);
    }

    T read;
    read.setIsToolEquippedOfAGyroscope(true);
    read.setIsToolEquippedOfATubeNut(true);
    read.fromAccessoryWords({0x0300, 0});
    EXPECT_TRUE(read.getIsToolEquippedOfAAccelerometer());
    EXPECT_TRUE(read.getIsToolEquippedOfAFan());
    EXPECT_FALSE(read.getIsToolEquippedOfATubeNut()); // every carried flag is set from its bit
    EXPECT_TRUE(read.getIsToolEquippedOfAGyroscope()); // not carried: kept
}

TEST(RemovableAccessory, RotationDirectionIsCheckedOnReading)
{
    SerializerFactoryScope factory;
    RemovableAccessory stored;
    const std::string text = markupOf(stored);
    struct Case {
        const char* stored; // null: not in the form
        int32_t read;
        bool logged;
    };
    const std::vector<Case> cases = {{"5", 1, true},  {"-2", 1, true}, {"-1", -1, false},
                                     {"4", 4, false}, {"0", 0, false}, {nullptr, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "absent" : c.stored);
        RemovableAccessory read;
        read.setTRotationDirection(3);
        LogCapture log;
        ASSERT_TRUE(readMarkup(read, c.stored == nullptr ? withoutLine(text, "tRotationDirection")
                                                         : withValue(text, "tRotationDirection", c.stored)));
        EXPECT_EQ(read.getTRotationDirection(), c.read);
        EXPECT_EQ(log.contains("|RemovableAccessory::unserializeAttributes|Reading Error param : tRotationDirection "
                               "set to default value : Enum_ROTATION_DIR_COUNTER_CLOCKWISE\n"),
                  c.logged)
            << log.text();
    }
}

TEST(RemovableAccessory, IdentifierDatesAndTenDecimalsInTheStoredForm)
{
    TimeZone zone("UTC");
    SerializerFactoryScope factory;
    RemovableAccessory fresh, other;
    EXPECT_EQ(fresh.getSGUID().length(), 32u);
    EXPECT_NE(fresh.getSGUID(), other.getSGUID());
    EXPECT_NE(markupOf(fresh).find("\nsGUID : " + fresh.getSGUID().str() + "\n"), std::string::npos);

    fresh.setRGearRatio(0.123456789012);
    fresh.setREfficiencyCoeff(2.5);
    fresh.setACalibrationDate(TimeValue(86400 * 3));
    fresh.setTLastChangeDate(TimeValue(1000));
    const std::string text = markupOf(fresh);
    EXPECT_NE(text.find("\nrGearRatio : 0.123456789\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nrEfficiencyCoeff : 2.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\naCalibrationDate : 259200\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ntLastChangeDate : 1000\n"), std::string::npos) << text;

    RemovableAccessory read;
    ASSERT_TRUE(readMarkup(read, text));
    EXPECT_EQ(read.getSGUID(), fresh.getSGUID());
    EXPECT_EQ(read.getACalibrationDate().getTime(), 86400 * 3);
    EXPECT_EQ(read.getTLastChangeDate().getTime(), 1000);
    EXPECT_TRUE(read == fresh); // 10 decimals keep every double within the 1e-10 of the equality

    // A text of any other length clears the identifier; a cleared one is written empty.
    ASSERT_TRUE(readMarkup(read, withValue(text, "sGUID", "ABC")));
    EXPECT_EQ(read.getSGUID(), "");
    read.clear();
    EXPECT_NE(markupOf(read).find("\nsGUID : \n"), std::string::npos);
}

TEST(RemovableAccessory, ClearCopyAndEquality)
{
    TimeZone zone("UTC");
    RemovableAccessory accessory;
    accessory.setBInverter(true);
    accessory.setBIsTubeNutAccessory(true);
    accessory.setBPsetCoefficient(true);
    accessory.setRCalibrationValueCoeff(0.9);
    accessory.setRMaxInputTorque(40.0);
    accessory.setRReindexMaxSpeed(10.0);
    accessory.setUiReindexMaxTorque(3);
    accessory.setTRotationDirection(-1);
    accessory.setUiID(6);
    accessory.setSDescription("head");
    accessory.setACalibrationDate(TimeValue(500000));
    accessory.setTLastChangeDate(TimeValue(777));

    const RemovableAccessory copy(accessory);
    EXPECT_TRUE(copy == accessory);
    EXPECT_EQ(copy.getSGUID(), accessory.getSGUID());
    EXPECT_TRUE(copy.isSameAccessory(accessory));
    EXPECT_EQ(accessory.getNextId(), 7u);

    accessory.clear();
    RemovableAccessory expected(RemovableAccessoryForBT{}); // zero identifier, no random one
    expected.setTLastChangeDate(TimeValue(777)); // kept by clear
    EXPECT_TRUE(accessory == expected) << accessory.dump().str() << expected.dump().str();
    EXPECT_EQ(accessory.getSGUID(), "");

    // Each compared value changed alone; numbers within 1e-10 are equal.
    typedef RemovableAccessory R;
    struct Change {
        const char* label;
        void (*apply)(R&);
        bool equal;
    };
    const std::vector<Change> changes = {
        {"gear ratio by 5e-11", [](R& r) { r.setRGearRatio(1.0 + 5e-11); }, true},
        {"gear ratio by 1e-9", [](R& r) { r.setRGearRatio(1.0 + 1e-9); }, false},
        {"reindex speed by 1e-9", [](R& r) { r.setRReindexMaxSpeed(60.0 + 1e-9); }, false},
        {"identifier", [](R& r) { r.setUniqueIdentifier(RemovableAccessory().getUniqueIdentifier()); }, false},
        {"last change flag",
         [](R& r) {
             TimeValue date(r.getTLastChangeDate());
             date.setNanoseconds(1);
             r.setTLastChangeDate(date);
         },
         false},
        {"last change seconds", [](R& r) { r.setTLastChangeDate(TimeValue(1)); }, false},
        {"calibration date", [](R& r) { r.setACalibrationDate(TimeValue(1)); }, false},
        {"pset coefficient", [](R& r) { r.setBPsetCoefficient(!r.getBPsetCoefficient()); }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.label);
        RemovableAccessory changed(copy);
        c.apply(changed);
        EXPECT_EQ(changed == copy, c.equal);
        EXPECT_EQ(changed != copy, !c.equal);
    }
}

TEST(RemovableAccessory, TypeDescriptionAndDump)
{
    TimeZone zone("UTC");
    RemovableAccessory accessory;
    accessory.setSDescription("angle head");
    accessory.setTLastChangeDate(TimeValue(123456));
    accessory.setACalibrationDate(TimeValue(86400 * 31));
    OMString description;
    accessory.serializeTypeSpecificMetadata(description);
    EXPECT_EQ(description, "\t\t\t<GUID>" + accessory.getSGUID()
                               + "</GUID>\n\t\t\t<description>angle head</description>\n"
                               + "\t\t\t<last_change_date>123456</last_change_date>\n");
    EXPECT_EQ(accessory.dump(), "RemovableAccessory\n"
                                "  aCalibrationDate : 01/02/1970\n"
                                "  bInverter : false\n"
                                "  bIsTubeNutAccessory : false\n"
                                "  rCalibrationValueCoeff : 1\n"
                                "  rEfficiencyCoeff : 1\n"
                                "  rGearRatio : 1\n"
                                "  rMaxInputTorque : 0\n"
                                "  rTorqueCurrentFactorCoeff : 1\n"
                                "  sDescription : angle head\n"
                                "  UniqueIdentifier : "
                                    + accessory.getSGUID()
                                    + "\n"
                                      "  tRotationDirection : 1\n"
                                      "  uiID : 0\n"
                                      "  rReindexMaxSpeed : 60\n"
                                      "  uiReindexMaxTorque : 20\n"
                                      "  bPsetCoefficient : false\n");
}

TEST(EndFitting, TypesValidityAndEquality)
{
    struct TypeCase {
        int32_t type;
        const char* text;
    };
    const std::vector<TypeCase> types = {{1, "Open end"},           {2, "Ring Box end"}, {3, "Flared end"},
                                         {4, "Reversible ratchet"}, {5, "Blanck end"},   {6, "Bits holder"},
                                         {-1, "Unknown"},           {0, "Unknown"},      {7, "Unknown"}};
    for (const TypeCase& c : types) {
        EndFitting endFitting;
        endFitting.setTEndFittingType(c.type);
        EXPECT_EQ(endFitting.getEndFittingTypeText(), c.text) << c.type;
    }
    EXPECT_EQ(EndFitting().getEndFittingTypeText(), "Unknown");

    struct ValidityCase {
        double torque;
        uint32_t angle;
        bool torqueValid, angleValid;
    };
    const std::vector<ValidityCase> validity = {{0.1, 9999, true, true},       {999.99, 0, true, true},
                                                {0.0999, 10000, false, false}, {1000.0, 0, false, true},
                                                {0.1 - 5e-8, 0, true, true},   {999.99 + 5e-8, 0, true, true}};
    for (const ValidityCase& c : validity) {
        SCOPED_TRACE(c.torque);
        EndFitting endFitting;
        endFitting.setRTorqueCorrection(c.torque);
        endFitting.setUiAngleCorrection(c.angle);
        EXPECT_EQ(endFitting.isTorqueCorrectionValid(), c.torqueValid);
        EXPECT_EQ(endFitting.isAngleCorrectionValid(), c.angleValid);
        EXPECT_EQ(endFitting.isValid(), c.torqueValid && c.angleValid);
    }

    EndFitting a(42), b(42);
    EXPECT_NE(a.getSGUID(), b.getSGUID());
    EXPECT_TRUE(a == b); // identifiers take no part
    b.setRTorqueCorrection(1.0 + 5e-8);
    EXPECT_TRUE(a == b);
    b.setRTorqueCorrection(1.0 + 2e-7);
    EXPECT_FALSE(a == b);
    const EndFitting copy(a);
    EXPECT_EQ(copy.getSGUID(), a.getSGUID());
    EXPECT_EQ(copy.getUiTagRFID(), 42u);

    a.setSDescription("x");
    a.setRatchetDefaults();
    EXPECT_EQ(a.getTEndFittingType(), 4);
    EXPECT_EQ(a.getUiTagRFID(), 1u);
    EXPECT_EQ(a.getSDescription(), "");
    EXPECT_EQ(a.getSGUID(), copy.getSGUID());
    a.clear();
    EXPECT_EQ(a.getTEndFittingType(), -1);
    EXPECT_EQ(a.getSGUID(), "");
}

TEST(EndFitting, StoredFormWithoutTypeReadsAsOpenEnd)
{
    SerializerFactoryScope factory;
    EndFitting stored(77);
    stored.setTEndFittingType(6);
    stored.setUiAngleCorrection(15);
    const std::string text = markupOf(stored);
    EndFitting read;
    ASSERT_TRUE(readMarkup(read, text));
    EXPECT_TRUE(read == stored);
    EXPECT_EQ(read.getUniqueIdentifier().getUUIDString(), stored.getUniqueIdentifier().getUUIDString());
    ASSERT_TRUE(readMarkup(read, withoutLine(text, "tEndFittingType")));
    EXPECT_EQ(read.getTEndFittingType(), 1);
    EXPECT_EQ(read.getUiTagRFID(), 77u);
}

TEST(RemovableAccessoryForBT, FilledFromTheTool)
{
    TimeZone zone("UTC");
    RemovableAccessoryForBT empty;
    EXPECT_EQ(empty.getSGUID(), "");
    EXPECT_TRUE(empty.getItsUniqueIdentifierDependingTool().isNull());
    EXPECT_EQ(empty.getClassName(), "RemovableAccessory");

    // Without a removable accessory: the record keeps its own values; direction and inverter from the tool.
    ToolParameters tool;
    tool.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(false);
    tool.getItsToolAccessoryConfiguration().setBInverterModule(true);
    RemovableAccessoryForBT withoutAccessory;
    withoutAccessory.setRGearRatio(3.0);
    withoutAccessory.setUiID(5);
    withoutAccessory.setFromTool(tool);
    EXPECT_EQ(withoutAccessory.getRGearRatio(), 3.0);
    EXPECT_EQ(withoutAccessory.getUiID(), 5u);
    EXPECT_EQ(withoutAccessory.getTRotationDirection(), 1); // 0 inverted by the gear train
    EXPECT_TRUE(withoutAccessory.getBInverter());
    EXPECT_FALSE(withoutAccessory.getBIsTubeNutAccessory());
    EXPECT_EQ(withoutAccessory.getUiReindexMaxTorque(), 20u);

    RemovableAccessory head;
    head.setRGearRatio(2.0);
    head.setREfficiencyCoeff(0.8);
    head.setRMaxInputTorque(30.0);
    head.setRCalibrationValueCoeff(0.95);
    head.setRTorqueCurrentFactorCoeff(1.1);
    head.setSDescription("tube nut head");
    head.setACalibrationDate(TimeValue(86400));
    head.setUiID(8);
    head.setBInverter(true);
    head.setBIsTubeNutAccessory(true);
    head.setRReindexMaxSpeed(33.0);
    head.setUiReindexMaxTorque(7);
    tool.setItsRemovableAccessory(head);
    const RemovableAccessoryForBT filled(tool);
    EXPECT_EQ(filled.getRGearRatio(), 2.0);
    EXPECT_EQ(filled.getREfficiencyCoeff(), 0.8);
    EXPECT_EQ(filled.getRMaxInputTorque(), 30.0);
    EXPECT_EQ(filled.getRCalibrationValueCoeff(), 0.95);
    EXPECT_EQ(filled.getRTorqueCurrentFactorCoeff(), 1.1);
    EXPECT_EQ(filled.getSDescription(), "tube nut head");
    EXPECT_EQ(filled.getACalibrationDate().getTime(), 86400);
    EXPECT_EQ(filled.getSGUID(), head.getSGUID());
    EXPECT_EQ(filled.getUiID(), 9u);
    EXPECT_FALSE(filled.getBInverter()); // module XOR the head's inverter
    EXPECT_EQ(filled.getTRotationDirection(), 1); // a removable tube nut: the head's inverter alone
    EXPECT_TRUE(filled.getBIsTubeNutAccessory());
    EXPECT_EQ(filled.getRReindexMaxSpeed(), 33.0);
    EXPECT_EQ(filled.getUiReindexMaxTorque(), 7u);
}

TEST(RemovableAccessoryForBT, IdentifierDependingOnTheToolAddsTheChecksumOfTheBinaryForm)
{
    RemovableAccessoryForBT accessory;
    accessory.setUniqueIdentifier(RemovableAccessory().getUniqueIdentifier());
    accessory.setSDescription("head");
    {
        // Without a serializer factory the binary form cannot be made.
        ASSERT_EQ(ISerializerFactory::GetInstance(), nullptr);
        LogCapture log;
        accessory.generateUniqueIdentifierDependingTool();
        EXPECT_TRUE(accessory.getItsUniqueIdentifierDependingTool().isNull());
        EXPECT_TRUE(
            log.contains("|RemovableAccessoryForBT::generateUniqueIdentifierDependingTool|serialization error !\n"));
    }
    SerializerFactoryScope factory;
    RhpBinary bytes;
    ASSERT_TRUE(static_cast<const RemovableAccessory&>(accessory).serialize(bytes, SERIALIZATION_BINARY));
    const uint32_t crc = CRCCalculator().computeCrc32(0, bytes.getData(), bytes.getLength());
    accessory.generateUniqueIdentifierDependingTool();
    const UniqueIdentifier& own = accessory.getUniqueIdentifier();
    const UniqueIdentifier& depending = accessory.getItsUniqueIdentifierDependingTool();
    EXPECT_EQ(depending.getPart1(), own.getPart1());
    EXPECT_EQ(depending.getPart2(), own.getPart2());
    EXPECT_EQ(depending.getPart3(), own.getPart3());
    EXPECT_EQ(depending.getPart4(), static_cast<uint32_t>(own.getPart4() + crc));
    EXPECT_NE(crc, 0u);
}
