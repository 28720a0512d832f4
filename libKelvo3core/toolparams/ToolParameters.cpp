/*
 * Gathers the records that describe one tool and converts between its raw units and physical
 * values at the output. Angle, speed and acceleration start from the total gear factor, torque
 * from the output gear and the calibration of transducer 0, and most scales differ between battery
 * tools and others. The removable accessory, end fitting and nested sensor record are owned, may
 * be absent and are copied deeply. Text is loaded into a copy that replaces the record only on
 * success. unserializeIsDone computes the acceleration cap that getVELUAcceleration applies, so
 * the cap goes stale if its inputs change later.
 */
#include "toolparams/ToolParameters.h"

#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/ValueArrayCompositionRow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstring>
#include <limits>

namespace {
typedef ToolParameters Parameters;
const char* const kToolParametersUnit = "ToolParameters.cpp";

// R: the tool's rounding, floor((x x 10 + 5) x 0.1) in extended precision with the double 0.1 (halves go
// up); exactly 0 stays 0.
long double roundTool(long double x)
{
    if (x == 0.0L)
        return 0.0L;
    // 2.4 gives floor(29 x 0.1) = 2, and 2.5 gives floor(30 x 0.1) = 3.
    return std::floor((x * 10.0L + 5.0L) * static_cast<long double>(0.1));
}

// Truncation toward zero to a signed 32-bit count; a value outside the range (or not a number) gives the
// smallest count, as the tool's own conversion does.
int32_t truncToInt32(long double x)
{
    // The range test is negated so that a value that is not a number, for which both comparisons
    // are false, takes this branch too. The lower bound is one below the smallest count because
    // -2147483648.5 still truncates into range.
    if (!(x > -2147483649.0L && x < 2147483648.0L))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// The low 32 bits of the truncation toward zero to a signed 64-bit integer.
uint32_t low32OfInt64(long double x)
{
    // Out of range and not-a-number input give 0, since converting them to a 64-bit integer would
    // be undefined.
    if (!(x > -9223372036854775808.0L && x < 9223372036854775808.0L))
        return 0u;
    // The step through the signed type keeps negative input defined: -3 becomes 4294967293, its
    // two's complement pattern. Larger values wrap, so 4294967298 becomes 2.
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(x)));
}

const double kCabledRpmToSpeed = 0.2730666666666667;
const double kBatteryOffsetScale = 1.220703125; // 5000 / 4096
const double kCabledOffsetScale = 1.2412121212121212;
const double kMaxRawTorque = 262160.0;
const double kRawAccelerationPerRadian = 170.89131895338872;
} // namespace

const char* const ToolParameters::kSpecialModelCodes[3] = {"HT1", "HT2", "HT3"};

// The table's reset supplies the declared defaults, among them 1.0 for the torque coefficient and
// 0 for the maximum acceleration. The other constructors delegate here so that they start from the
// same state.
ToolParameters::ToolParameters()
{
    classTable().reset(*this);
}

ToolParameters::ToolParameters(const RemovableAccessory& accessory) : ToolParameters()
{
    setItsRemovableAccessory(accessory);
}

// Delegating first gives the assignment a fully initialised record to write into. The copy is
// deep, down through any nested sensor records.
ToolParameters::ToolParameters(const ToolParameters& other) : ToolParameters()
{
    *this = other;
}

ToolParameters::~ToolParameters()
{
    deleteOwnedAccessories();
    itsAdditionalSensorParameters.reset();
}

void ToolParameters::declareTable(SerializableClassTable<ToolParameters>& table)
{
    // Compositions only, written in this order; the sensor record only when present. The torque
    // coefficient and the maximum acceleration are not stored; the maximum acceleration is computed after
    // every load, so the tree comparison leaves it out (operator== compares it).
    table.name("ToolParameters")
        .compositionByValue("itsToolAccessoryConfiguration", &Parameters::itsToolAccessoryConfiguration)
        .compositionByValue("itsAngleTransducer", &Parameters::itsAngleTransducer)
        .compositionRow(new ValueArrayCompositionRow<Parameters, EmbeddedTorqueTransducer, kTransducerCount>(
            "itsEmbeddedTorqueTransducer", &Parameters::itsEmbeddedTorqueTransducer))
        .compositionByValue("itsToolLights", &Parameters::itsToolLights)
        .compositionByValue("itsToolHMI", &Parameters::itsToolHMI)
        .compositionByValue("itsTemperatureSupervision", &Parameters::itsTemperatureSupervision)
        .compositionByValue("itsVoltageSupervision", &Parameters::itsVoltageSupervision)
        .compositionByValue("itsToolCharacteristics", &Parameters::itsToolCharacteristics)
        .compositionByValue("itsToolIdentification", &Parameters::itsToolIdentification)
        .compositionByValue("itsToolMaintenance", &Parameters::itsToolMaintenance)
        .compositionByValue("itsToolTriggerConfiguration", &Parameters::itsToolTriggerConfiguration)
        .compositionByValue("itsTorqueConfiguration", &Parameters::itsTorqueConfiguration)
        .composition("itsAdditionalSensorParameters", &Parameters::itsAdditionalSensorParameters)
        .field("rTorqueCoefficient", &Parameters::rTorqueCoefficient, 1.0)
        .tolerance(0.00001)
        .field("iVELUMaxAcceleration", &Parameters::iVELUMaxAcceleration, 0)
        .notCompared();
}

// Copies value members first and the owned objects last. The sensor must stay last: other may be
// the sensor owned by this record, and replacing it ends the life of other, after which nothing
// may be read from it.
ToolParameters& ToolParameters::operator=(const ToolParameters& other)
{
    if (this == &other)
        return *this;
    itsToolAccessoryConfiguration = other.itsToolAccessoryConfiguration;
    itsAngleTransducer.copyFrom(other.itsAngleTransducer);
    for (uint32_t i = 0; i < kTransducerCount; ++i)
        itsEmbeddedTorqueTransducer[i].copyFrom(other.itsEmbeddedTorqueTransducer[i]);
    itsToolLights = other.itsToolLights;
    itsToolHMI = other.itsToolHMI;
    itsTemperatureSupervision = other.itsTemperatureSupervision;
    itsVoltageSupervision = other.itsVoltageSupervision;
    itsToolTriggerConfiguration = other.itsToolTriggerConfiguration;
    // Every attribute of the characteristics, the values held only in memory too.
    const ToolCharacteristics& characteristics = other.itsToolCharacteristics;
    // The three setters that follow carry over values that are held only in memory, so a new
    // memory-only value in the characteristics needs a line of its own here.
    itsToolCharacteristics.copyFrom(characteristics);
    itsToolCharacteristics.setIsLimitedTo16BitValues(characteristics.getIsLimitedTo16BitValues());
    itsToolCharacteristics.setRZarkoFinalMaxSpeed(characteristics.getRZarkoFinalMaxSpeed());
    itsToolCharacteristics.setRZarkoRundownMaxTorque(characteristics.getRZarkoRundownMaxTorque());
    itsToolIdentification.copyFrom(other.itsToolIdentification);
    itsToolMaintenance.copyFrom(other.itsToolMaintenance);
    itsTorqueConfiguration.copyFrom(other.itsTorqueConfiguration);
    iVELUMaxAcceleration = other.iVELUMaxAcceleration;
    rTorqueCoefficient = other.rTorqueCoefficient;
    // A null source deletes the accessory held here, so the copy ends up with an accessory exactly
    // when the source has one. The end fitting follows the same rule.
    assignItsRemovableAccessory(other.itsRemovableAccessory.get());
    assignItsEndFitting(other.itsEndFitting.get());
    if (other.itsAdditionalSensorParameters.get() == nullptr) {
        itsAdditionalSensorParameters.reset();
    } else {
        // Through a copy first: other may be this record's own sensor, which the reset below deletes.
        ToolParameters* copy = new ToolParameters(*other.itsAdditionalSensorParameters);
        itsAdditionalSensorParameters.reset(copy);
    }
    return *this;
}

// Compares the characteristics, the maximum acceleration, the torque coefficient and the owned
// objects. Records that differ only in lights, maintenance data, identification or the other value
// members count as equal.
bool ToolParameters::operator==(const ToolParameters& other) const
{
    if (!(itsToolCharacteristics == other.itsToolCharacteristics))
        return false;
    if (iVELUMaxAcceleration != other.iVELUMaxAcceleration)
        return false;
    const ToolParameters* sensor = itsAdditionalSensorParameters.get();
    const ToolParameters* otherSensor = other.itsAdditionalSensorParameters.get();
    // Presence has to match before the contents are compared; after this test either both pointers
    // are null or both can be dereferenced.
    if ((sensor == nullptr) != (otherSensor == nullptr))
        return false;
    // Values closer than 0.00001 match, the same tolerance that the table declares. The negated
    // form makes a coefficient that is not a number unequal to everything, itself included.
    if (!(std::fabs(rTorqueCoefficient - other.rTorqueCoefficient) < 0.00001))
        return false;
    // Recurses, so a sensor's own accessories and sensor take part as well.
    if (sensor != nullptr && !(*sensor == *otherSensor))
        return false;
    const RemovableAccessory* accessory = itsRemovableAccessory.get();
    const RemovableAccessory* otherAccessory = other.itsRemovableAccessory.get();
    if ((accessory == nullptr) != (otherAccessory == nullptr)
        || (accessory != nullptr && !(*accessory == *otherAccessory)))
        return false;
    const EndFitting* endFitting = itsEndFitting.get();
    const EndFitting* otherEndFitting = other.itsEndFitting.get();
    return (endFitting == nullptr) == (otherEndFitting == nullptr)
           && (endFitting == nullptr || *endFitting == *otherEndFitting);
}

// The accessory and the end fitting are not in the table, so those held from before the load would
// not belong to the loaded data; they are dropped. The acceleration cap comes last because it is
// derived from the characteristics.
void ToolParameters::unserializeIsDone()
{
    assignItsRemovableAccessory(nullptr);
    assignItsEndFitting(nullptr);
    computeVELUMaxAcceleration();
}

// Empties the contents but keeps the owned objects: an accessory, end fitting or sensor that was
// present is still present afterwards, with cleared values. Code that tests for presence therefore
// gives the same answer before and after. The torque coefficient is not touched.
void ToolParameters::clear()
{
    itsAngleTransducer.clear();
    for (EmbeddedTorqueTransducer& transducer : itsEmbeddedTorqueTransducer)
        transducer.clear();
    itsToolAccessoryConfiguration.clear();
    itsToolLights.clear();
    itsToolHMI.clear();
    itsTemperatureSupervision.clear();
    itsVoltageSupervision.clear();
    itsToolTriggerConfiguration.clear();
    itsToolCharacteristics.clear();
    itsToolIdentification.clear();
    itsToolMaintenance.clear();
    itsTorqueConfiguration.clear();
    if (itsRemovableAccessory.get() != nullptr)
        itsRemovableAccessory->clear();
    if (itsEndFitting.get() != nullptr)
        itsEndFitting->clear();
    iVELUMaxAcceleration = 0;
    resetAdditionalSensorToDefault();
}

// Clears the sensor record in place and so recurses into a sensor nested inside it. Without a
// sensor nothing happens and none is created.
void ToolParameters::resetAdditionalSensorToDefault()
{
    if (itsAdditionalSensorParameters.get() != nullptr)
        itsAdditionalSensorParameters->clear();
}

EmbeddedTorqueTransducer* ToolParameters::getItsEmbeddedTorqueTransducer(int32_t index)
{
    const ToolParameters& self = *this;
    // Casting const away is allowed here because this overload runs on a non-const object; the
    // index check then lives in one place.
    return const_cast<EmbeddedTorqueTransducer*>(self.getItsEmbeddedTorqueTransducer(index));
}

const EmbeddedTorqueTransducer* ToolParameters::getItsEmbeddedTorqueTransducer(int32_t index) const
{
    if (index == 0 || index == 1)
        return &itsEmbeddedTorqueTransducer[index];
    // A negative index gives null without a log entry, while one above 1 is logged as an error.
    // Callers have to test for null in both cases.
    if (index > 1)
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::getItsEmbeddedTorqueTransducer",
             OMString::format("Requested item #%i does not exist !", index));
    return nullptr;
}

// ---- Owned accessory, end fitting and sensor record ---------------------------------------------------------

void ToolParameters::assignItsRemovableAccessory(const RemovableAccessory* accessory)
{
    // Null means that there is no accessory and deletes the held one. Otherwise an existing object
    // is overwritten in place, so pointers to it stay valid and see the new values.
    if (accessory == nullptr) {
        itsRemovableAccessory.reset();
        return;
    }
    if (itsRemovableAccessory.get() == nullptr)
        itsRemovableAccessory.reset(new RemovableAccessory());
    *itsRemovableAccessory = *accessory;
}

void ToolParameters::setItsRemovableAccessory(const RemovableAccessory& accessory)
{
    if (itsRemovableAccessory.get() == nullptr)
        itsRemovableAccessory.reset(new RemovableAccessory());
    // (The assignment leaves an accessory given as itself unchanged.)
    *itsRemovableAccessory = accessory;
}

void ToolParameters::assignItsEndFitting(const EndFitting* endFitting)
{
    if (endFitting == nullptr) {
        itsEndFitting.reset();
        return;
    }
    if (itsEndFitting.get() == nullptr)
        itsEndFitting.reset(new EndFitting());
    *itsEndFitting = *endFitting;
}

void ToolParameters::setItsEndFitting(const EndFitting& endFitting)
{
    // The copy is taken before the member is touched, so a reference to the end fitting already
    // held here can be passed in.
    const EndFitting copy(endFitting);
    if (itsEndFitting.get() == nullptr)
        itsEndFitting.reset(new EndFitting());
    *itsEndFitting = copy;
}

void ToolParameters::deleteOwnedAccessories()
{
    itsRemovableAccessory.reset();
    itsEndFitting.reset();
}

void ToolParameters::setItsAdditionalSensorParameters(const ToolParameters* parameters)
{
    if (parameters == nullptr) {
        itsAdditionalSensorParameters.reset();
        return;
    }
    // The copy is complete before the old sensor is deleted, so the argument may point to the
    // current sensor or to this record itself. The caller keeps ownership of what it passed.
    ToolParameters* copy = new ToolParameters(*parameters);
    itsAdditionalSensorParameters.reset(copy);
}

// Replaces any existing sensor with one holding defaults, which invalidates pointers obtained
// earlier. The returned pointer stays owned by this record and must not be deleted by the caller.
ToolParameters* ToolParameters::newItsAdditionalSensorParameters()
{
    itsAdditionalSensorParameters.reset(new ToolParameters());
    return itsAdditionalSensorParameters.get();
}

bool ToolParameters::copyItsAdditionalSensorParameters(ToolParameters& target) const
{
    // On false the target is left as it was, so the caller has to check the result before using
    // it.
    if (itsAdditionalSensorParameters.get() == nullptr)
        return false;
    target = *itsAdditionalSensorParameters;
    return true;
}

// ---- Tool kind ---------------------------------------------------------------------------------------------

bool ToolParameters::isToolEquippedOfATubeNut() const
{
    return itsToolAccessoryConfiguration.getIsToolEquippedOfATubeNut()
           || (itsRemovableAccessory.get() != nullptr && itsRemovableAccessory->getBIsTubeNutAccessory());
}

// The second transducer counts only together with the main one: if the main one is absent the
// result is 0, even when the second is flagged as present.
uint32_t ToolParameters::getNbEmbeddedTorqueTransducers() const
{
    if (!itsTorqueConfiguration.getIsMainEmbeddedTorquePresent())
        return 0;
    return itsTorqueConfiguration.getIsSecondEmbeddedTorquePresent() ? 2 : 1;
}

bool ToolParameters::isSpecialModel(uint32_t which) const
{
    const std::string model = itsToolIdentification.getSModel().str();
    const std::size_t at = model.find(kSpecialModelCodes[which]);
    // The family letter must stand two places before the code, with one arbitrary character
    // between them. The test at >= 2 keeps the index from running below 0. Only the first
    // occurrence of the code is examined.
    return at != std::string::npos && at >= 2 && model[at - 2] == kSpecialModelFamilyLetter;
}

bool ToolParameters::isSpecialModel1() const
{
    return isSpecialModel(0);
}

bool ToolParameters::isSpecialModel2() const
{
    return isSpecialModel(1);
}

bool ToolParameters::isSpecialModel3() const
{
    return isSpecialModel(2);
}

// Puts a letter for families 4 to 6 in front of the version numbers and, for battery tools, adds a
// suffix made from the RC number. Family 5 with version 3.1.17 and RC number 4 gives
// "B3.1.17-rc04".
OMString ToolParameters::getSoftwareVersion() const
{
    OMString text;
    switch (itsToolCharacteristics.getTToolFamily()) {
    case 4:
        text = "A";
        break;
    case 5:
        text = "B";
        break;
    case 6:
        text = "C";
        break;
    default:
        break;
    }
    text += OMString::format("%u.%u.%u", static_cast<uint32_t>(itsToolIdentification.getUsApplicationVersion()),
                             static_cast<uint32_t>(itsToolIdentification.getUsApplicationRevision()),
                             static_cast<uint32_t>(itsToolIdentification.getUsApplicationBuild()));
    const uint32_t rc = itsToolIdentification.getUsRCnumber();
    // Other tools, and battery tools with RC number 0, have no suffix.
    if (!isBatteryTool() || rc == 0)
        return text;
    // Numbers 1 to 99 become "-rc", 101 to 199 become "-sp" after subtracting 100, both padded to
    // two digits: 12 gives "-rc12", 104 gives "-sp04". The numbers left over, 100 and 200 upwards,
    // print unchanged as "-xx100" or "-xx200".
    if (rc <= 9)
        text += OMString::format("-rc0%u", rc);
    else if (rc <= 99)
        text += OMString::format("-rc%u", rc);
    else if (rc >= 101 && rc <= 109)
        text += OMString::format("-sp0%u", rc - 100);
    else if (rc >= 110 && rc <= 199)
        text += OMString::format("-sp%u", rc - 100);
    else
        text += OMString::format("-xx%u", rc);
    return text;
}

// ---- Text form -----------------------------------------------------------------------------------------------

int32_t ToolParameters::readToolParameters(RhpString& out) const
{
    MarkUpPSBuffer buffer("ConfigFile");
    // Store is not a const method, hence the cast. On an error its code is returned and out keeps
    // its previous content.
    const int32_t result = const_cast<ToolParameters*>(this)->Store(&buffer);
    if (result != 0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::readToolParameters",
             "Error when storing parameters");
        return result;
    }
    out = buffer.getBuffer();
    return 0;
}

int32_t ToolParameters::writeToolParameters(const RhpString& in)
{
    MarkUpPSBuffer buffer("ConfigFile");
    buffer.setBuffer(in);
    // Loading merges into what the record holds: the copy starts as the record.
    ToolParameters loaded(*this);
    // Loading into the copy means that a failure halfway leaves this record unchanged; the loaded
    // values are taken over in one assignment after success.
    const int32_t result = loaded.Load(&buffer, 0);
    if (result != 0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::writeToolParameters",
             "Error when loading parameters");
        return result;
    }
    *this = loaded;
    return 0;
}

OMString ToolParameters::dump() const
{
    OMString text = itsAngleTransducer.dump();
    // Of the embedded transducers only the first appears in the text.
    text += itsEmbeddedTorqueTransducer[0].dump();
    text += itsTemperatureSupervision.dump();
    text += itsVoltageSupervision.dump();
    text += itsToolAccessoryConfiguration.dump();
    text += itsToolCharacteristics.dump();
    text += itsToolIdentification.dump();
    text += itsToolLights.dump();
    // The HMI's dump leaves its access codes out.
    text += itsToolHMI.dump();
    text += itsToolMaintenance.dump();
    text += itsToolTriggerConfiguration.dump();
    text += itsTorqueConfiguration.dump();
    if (itsRemovableAccessory.get() != nullptr)
        text += itsRemovableAccessory->dump();
    else
        text += "No removable accessory\n";
    // The nested sensor prints its whole dump, with its own accessory, sensor and end fitting
    // lines.
    if (itsAdditionalSensorParameters.get() != nullptr)
        text += "Additional sensor:\n\n" + itsAdditionalSensorParameters->dump();
    else
        text += "No additional sensor connected\n";
    if (itsEndFitting.get() != nullptr)
        text += OMString::format("End Fitting Id:%u \n", itsEndFitting->getUiTagRFID());
    else
        text += "No End Fitting\n";
    return text;
}

// ---- Conversions ---------------------------------------------------------------------------------------------

double ToolParameters::getGearFactor() const
{
    double factor = itsToolCharacteristics.getRGearRatio();
    if (hasOutputAccessory())
        factor *= itsToolAccessoryConfiguration.getRGearRatio();
    if (itsRemovableAccessory.get() != nullptr)
        factor *= itsRemovableAccessory->getRGearRatio();
    return factor;
}

// Ratio of what is mounted behind the tool's own gear, 1 when nothing is. With an output accessory
// of 1.5 and a removable accessory of 2 the result is 3; for a battery tool it is 2 unless the
// flag asks for the output accessory. The torque conversions pass false, the speed limit passes
// true.
double ToolParameters::getOutputGearFactor(bool includeAccessoryForBatteryTools) const
{
    double factor = 1.0;
    if (hasOutputAccessory() && (includeAccessoryForBatteryTools || !isBatteryTool()))
        factor = itsToolAccessoryConfiguration.getRGearRatio();
    if (itsRemovableAccessory.get() != nullptr)
        factor *= itsRemovableAccessory->getRGearRatio();
    return factor;
}

double ToolParameters::getOSKAAngle(const int32_t& raw) const
{
    const double gear = getGearFactor();
    // A zero gear factor cannot be converted, so the error is logged and 0 returned. A caller
    // cannot tell this 0 from a real angle of 0.
    if (gear == 0.0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::getOSKAAngle",
             " rGearRatio set to 0 : getOSKAAngle return 0 !");
        return 0.0;
    }
    return angleFromRaw(raw, gear, isBatteryTool());
}

double ToolParameters::getVELUAngleAsReal(double degrees) const
{
    // The output angle becomes turns before the gear and then raw units, 4096 per turn on battery
    // tools and 16384 on others. One output turn at a gear factor of 30 is 122880 or 491520 units.
    // The result is not rounded, so the rate conversions can build on it without losing precision.
    const double value = getGearFactor() * degrees / 360.0;
    return value * (isBatteryTool() ? 4096.0 : 16384.0);
}

int32_t ToolParameters::getVELUAngle(double degrees) const
{
    return truncToInt32(roundTool(getVELUAngleAsReal(degrees)));
}

// Number of whole output turns whose raw angle still fits a signed 32-bit value, at most 999. With
// 491520 units per turn 4369 would fit, so the result is 999; with 3276800 units it is 655.
int32_t ToolParameters::getMaxOutputTurns() const
{
    const int32_t turn = getVELUAngle(360.0);
    // A gear factor of 0, or one so small that a turn rounds to 0 units, would otherwise divide by
    // zero.
    if (turn == 0)
        return 999;
    const int32_t turns = 2147483647 / turn;
    return turns < 999 ? turns : 999;
}

double ToolParameters::getOSKASpeed(const int32_t& raw) const
{
    const double gear = getGearFactor();
    if (gear == 0.0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::getOSKASpeed",
             "ToolAccessoryConfiguration rGearRatio set to 0 : getOSKASpeed return 0 !");
        return 0.0;
    }
    return speedFromRaw(raw, gear, isBatteryTool());
}

int32_t ToolParameters::getVELUSpeed(double rpm) const
{
    // At a gear factor of 30, 100 rpm makes 3000, which is the raw value for battery tools. Other
    // tools scale it to 819.2 and round to 819.
    double value = getGearFactor() * rpm;
    if (!isBatteryTool())
        value = value * kCabledRpmToSpeed;
    return truncToInt32(roundTool(value));
}

int32_t ToolParameters::getVELUAcceleration(double rpmPerSecond) const
{
    const double gear = getGearFactor();
    if (gear == 0.0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::getVELUAcceleration",
             " rGearRatio set to 0 : getVELUAcceleration return 0 !");
        return 0;
    }
    if (isBatteryTool())
        return truncToInt32(roundTool(gear * rpmPerSecond));
    long double value = static_cast<long double>(gear) * rpmPerSecond;
    // The product is formed in extended precision before the division. A gear factor of 30 and 100
    // rpm per second give 53687.09, rounded to 53687.
    value = value * 8192.0L * 65536.0L / 30000000.0L;
    const int32_t raw = truncToInt32(roundTool(value));
    if (isPulseSupported())
        return raw;
    // The cap applies to tools that are neither battery nor pulse tools. While
    // iVELUMaxAcceleration is still 0, as after construction or clear(), a positive request comes
    // out as 0, so computeVELUMaxAcceleration has to run first.
    return raw < iVELUMaxAcceleration ? raw : iVELUMaxAcceleration;
}

double ToolParameters::getOSKATime(const uint32_t& ticks) const
{
    return timeFromTicks(ticks, isBatteryTool());
}

uint32_t ToolParameters::getVELUTime(double seconds) const
{
    // Battery tools count 100 ticks per second and others 4000, so 0.5 s gives 50 or 2000. Only
    // the low 32 bits are kept: 1073742 s at 4000 ticks is 4294968000 and comes out as 704.
    return low32OfInt64(roundTool(isBatteryTool() ? seconds * 100.0 : seconds * 4000.0));
}

double ToolParameters::getOSKACurrent(const int32_t& raw) const
{
    return currentFromRaw(raw, isBatteryTool());
}

uint32_t ToolParameters::getVELUCurrent(double amperes) const
{
    // On tools without battery 90 A corresponds to 32767; on battery tools 10 A gives 109. A
    // negative current keeps its two's complement pattern, so -90 A gives 4294934529.
    return low32OfInt64(roundTool(isBatteryTool() ? amperes * 10.905 : amperes * 32767.0 / 90.0));
}

double ToolParameters::getCalibrationValueCoeff() const
{
    return itsRemovableAccessory.get() != nullptr ? itsRemovableAccessory->getRCalibrationValueCoeff() : 1.0;
}

double ToolParameters::getCalibrationValue(int32_t index) const
{
    const EmbeddedTorqueTransducer* transducer = getItsEmbeddedTorqueTransducer(index);
    if (transducer == nullptr)
        return 0.0;
    double value = transducer->getCalibrationValue();
    // The accessory's coefficient is part of the value used for torque conversion, unlike in
    // getVELUCalibrationValue, which scales the transducer's bare value.
    if (itsRemovableAccessory.get() != nullptr)
        value *= itsRemovableAccessory->getRCalibrationValueCoeff();
    return value;
}

int32_t ToolParameters::getVELUCalibrationValue(int32_t index) const
{
    const EmbeddedTorqueTransducer* transducer = getItsEmbeddedTorqueTransducer(index);
    if (transducer == nullptr)
        return 0;
    const double calibration = transducer->getCalibrationValue();
    // Fixed-point form with a scale of 65536 for battery tools and 10000 for others: 1.25 becomes
    // 81920 or 12500.
    return truncToInt32(roundTool(calibration * (isBatteryTool() ? 65536.0 : 10000.0)));
}

double ToolParameters::getOSKATorque(const int32_t& raw, double calibration) const
{
    const double outputGear = getOutputGearFactor(false);
    // A calibration of 0 means that the caller has none of its own; the value of transducer 0,
    // with the accessory's coefficient, is used.
    if (calibration == 0.0)
        calibration = getCalibrationValue(0);
    if (outputGear == 0.0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::getOSKATorque",
             " ToolAccessoryConfiguration rGearRatio set to 0 : getOSKATorque return 0 !");
        return 0.0;
    }
    return torqueFromRaw(raw, calibration, outputGear, isBatteryTool());
}

// The torque is divided by the output gear and the calibration value, so the calibration value
// itself maps to full scale, 16383 or 1536 on battery tools. With calibration 50 and no accessory,
// 25 gives 8191.5, or 768 on a battery tool. Results above kMaxRawTorque are cut to it; there is
// no lower bound.
double ToolParameters::getVELUTorque(double torque) const
{
    const double calibration = getCalibrationValue(0);
    const double outputGear = getOutputGearFactor(false);
    if (calibration == 0.0 || outputGear == 0.0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::getVELUTorque",
             " rCalibValue or rGearRatio set to 0 : getVELUTorque return 0 !");
        return 0.0;
    }
    const double value = torque / (outputGear * calibration);
    const double raw = value * (isBatteryTool() ? 1536.0 : 16383.0);
    return raw > kMaxRawTorque ? kMaxRawTorque : raw;
}

uint32_t ToolParameters::getVELUTorqueAsUInt(double torque) const
{
    // Truncates where most other raw conversions round: 8191.5 becomes 8191.
    return low32OfInt64(getVELUTorque(torque));
}

int32_t ToolParameters::getTorqueRateScale() const
{
    // Raw units in 99 degrees, divided by 65536 and cut to a whole number of at least 1. At a gear
    // factor of 30 this is 135168 / 65536 = 2.06, so 2; a battery tool reaches 0.52 and gets 1.
    // The minimum of 1 matters because the scale is a factor in the gradient.
    const double scale = getVELUAngleAsReal(99.0) * (1.0 / 65536.0);
    return scale > 1.0 ? truncToInt32(scale) : 1;
}

double ToolParameters::getOSKATorqueRate(const int32_t& raw, double calibration) const
{
    // The angle of a single raw unit. It is 0 when the gear factor is 0, which getOSKAAngle has
    // already logged.
    const double angle = getOSKAAngle(1);
    if (angle == 0.0)
        return 0.0;
    return torqueRateFromTorque(getOSKATorque(raw, calibration), getTorqueRateScale(), angle);
}

double ToolParameters::getVELUTorqueGradient(double torquePerDegree) const
{
    const double angle = getVELUAngleAsReal(1.0);
    if (angle == 0.0)
        return 0.0;
    // Raw torque per degree is turned into raw torque per raw angle unit and enlarged by the rate
    // scale and 65536 to keep its fraction. At gear factor 30 and calibration 50, without
    // accessory or battery, 1 per degree gives 2 x 327.66 x 65536 / 1365.33 = 31455.36.
    return getTorqueRateScale() * (torquePerDegree * getVELUTorque(1.0)) * 65536.0 / angle;
}

int32_t ToolParameters::getVELUTorqueGradientAsInt(double torquePerDegree) const
{
    return truncToInt32(getVELUTorqueGradient(torquePerDegree));
}

double ToolParameters::getVELUTorqueRate(double rate) const
{
    const double torque = getVELUTorque(1.0);
    // Zero here means that the calibration or the output gear is 0, which getVELUTorque has
    // logged; returning avoids dividing by it.
    if (torque == 0.0)
        return 0.0;
    return rate * getVELUAngleAsReal(1.0) * 1000.0 / torque;
}

int32_t ToolParameters::getVELUTorqueRateAsInt(double rate) const
{
    return truncToInt32(getVELUTorqueRate(rate));
}

double ToolParameters::getOSKAOffset(const int32_t& raw, int32_t index) const
{
    const EmbeddedTorqueTransducer* transducer = getItsEmbeddedTorqueTransducer(index);
    if (transducer == nullptr) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::getOSKAOffset", "Invalid transducer!");
        return 0.0;
    }
    const bool battery = isBatteryTool();
    const double gain = transducer->getAmplifierGain(battery);
    // Battery readings are scaled from zero, while other tools have their zero at 2048, so a raw
    // value below that gives a negative offset. The gain depends on the tool kind too, which is
    // why the flag is passed when it is read.
    if (battery)
        return raw * kBatteryOffsetScale / gain;
    return (raw - 2048) / kCabledOffsetScale / gain;
}

// ---- Limits ----------------------------------------------------------------------------------------------------

double ToolParameters::toOutputTorque(double toolTorque) const
{
    double torque = toolTorque;
    if (hasOutputAccessory()) {
        const ToolAccessoryConfiguration& accessory = itsToolAccessoryConfiguration;
        if (accessory.getRMaxTorque() < torque)
            torque = accessory.getRMaxTorque();
        torque = torque * accessory.getREfficiencyCoeff() * accessory.getRGearRatio();
    }
    if (const RemovableAccessory* removable = itsRemovableAccessory.get()) {
        if (removable->getRMaxInputTorque() < torque)
            torque = removable->getRMaxInputTorque();
        // The smaller of the two coefficients is taken, which gives the lower and so more cautious
        // output torque.
        const double coefficient = std::min(removable->getRCalibrationValueCoeff(), removable->getREfficiencyCoeff());
        return torque * coefficient * removable->getRGearRatio();
    }
    // The end fitting counts only without a removable accessory, and the torque coefficient only
    // without either. applyOutputTorqueFactors uses the same precedence, so both need to change
    // together.
    if (itsEndFitting.get() != nullptr)
        return torque * itsEndFitting->getRTorqueCorrection();
    return rTorqueCoefficient != 0.0 ? torque / rTorqueCoefficient : torque;
}

// Applies the correction of a single part, with no limits and no gear ratios, unlike
// toOutputTorque. The flag matters only when neither a removable accessory nor an end fitting is
// present; a coefficient of 0 counts as not set.
double ToolParameters::applyOutputTorqueFactors(double torque, bool divideByCoefficient) const
{
    if (const RemovableAccessory* removable = itsRemovableAccessory.get())
        return torque * std::min(removable->getRCalibrationValueCoeff(), removable->getREfficiencyCoeff());
    if (itsEndFitting.get() != nullptr)
        return torque * itsEndFitting->getRTorqueCorrection();
    if (rTorqueCoefficient != 0.0 && divideByCoefficient)
        return torque / rTorqueCoefficient;
    return torque;
}

double ToolParameters::getToolContinuousTorque(bool divideByCoefficient) const
{
    return applyOutputTorqueFactors(itsToolCharacteristics.getRToolContinuousTorque(), divideByCoefficient);
}

double ToolParameters::getInputMaximumTorque() const
{
    const double torque = itsToolCharacteristics.getRToolMaximumTorque();
    if (const ToolParameters* sensor = itsAdditionalSensorParameters.get()) {
        // Read straight from the sensor's characteristics, so a sensor nested inside the sensor
        // has no influence.
        const double sensorMaximum = sensor->itsToolCharacteristics.getRToolMaximumTorque();
        if (sensorMaximum < torque)
            return sensorMaximum;
    }
    return torque;
}

double ToolParameters::getInputMinimumTorque() const
{
    const double torque = itsToolCharacteristics.getRToolMinimumTorque();
    // Limited by the sensor's maximum, not its minimum, so the lower bound cannot end up above
    // what getInputMaximumTorque allows. The nominal torque is limited in the same way.
    if (const ToolParameters* sensor = itsAdditionalSensorParameters.get())
        return std::min(torque, sensor->itsToolCharacteristics.getRToolMaximumTorque());
    return torque;
}

double ToolParameters::getInputNominalTorque() const
{
    const double torque = itsToolCharacteristics.getRToolNominalTorque();
    if (const ToolParameters* sensor = itsAdditionalSensorParameters.get())
        return std::min(torque, sensor->itsToolCharacteristics.getRToolMaximumTorque());
    return torque;
}

double ToolParameters::getEfficiencyFactor() const
{
    double factor = hasOutputAccessory() ? itsToolAccessoryConfiguration.getREfficiencyCoeff() : 1.0;
    if (itsRemovableAccessory.get() != nullptr)
        factor *= itsRemovableAccessory->getREfficiencyCoeff();
    return factor;
}

double ToolParameters::getTorqueCurrentFactor() const
{
    double factor = itsTorqueConfiguration.getRTorqueCurrentFactor();
    if (itsRemovableAccessory.get() != nullptr)
        factor *= itsRemovableAccessory->getRTorqueCurrentFactorCoeff();
    return factor;
}

double ToolParameters::getToolMaximumSpeed() const
{
    // The output accessory is included for battery tools too. A tool speed of 900 behind ratios
    // 1.5 and 2 gives 300 at the output.
    const double outputGear = getOutputGearFactor(true);
    if (outputGear == 0.0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::getToolMaximumSpeed",
             " rGearRatio set to 0 : getToolMaximumSpeed return 0 !");
        return 0.0;
    }
    return itsToolCharacteristics.getRToolMaximumSpeed() / outputGear;
}

double ToolParameters::getSpeedFromPercent(double percent) const
{
    return getToolMaximumSpeed() * percent / 100.0;
}

double ToolParameters::getPercentFromSpeed(double speed) const
{
    const double maximum = getToolMaximumSpeed();
    // -1 marks a percentage that cannot be computed, which keeps it apart from a real 0 percent at
    // standstill.
    if (maximum == 0.0)
        return -1.0;
    return speed * 100.0 / maximum;
}

double ToolParameters::getReindexMaxSpeed() const
{
    // A tube nut in the accessory configuration takes precedence over one on the removable
    // accessory, and getReindexMaxTorque chooses in the same order, so speed and torque come from
    // the same part. Without a tube nut both are 0.
    if (itsToolAccessoryConfiguration.getIsToolEquippedOfATubeNut())
        return itsToolAccessoryConfiguration.getRIndexSpeed();
    if (itsRemovableAccessory.get() != nullptr && itsRemovableAccessory->getBIsTubeNutAccessory())
        return itsRemovableAccessory->getRReindexMaxSpeed();
    return 0.0;
}

uint32_t ToolParameters::getReindexMaxTorque() const
{
    if (itsToolAccessoryConfiguration.getIsToolEquippedOfATubeNut())
        return itsToolAccessoryConfiguration.getUiIndexTorque();
    if (itsRemovableAccessory.get() != nullptr && itsRemovableAccessory->getBIsTubeNutAccessory())
        return itsRemovableAccessory->getUiReindexMaxTorque();
    return 0;
}

int32_t ToolParameters::convertRotationDirection(int32_t direction) const
{
    const ToolAccessoryConfiguration& accessory = itsToolAccessoryConfiguration;
    const RemovableAccessory* removable = itsRemovableAccessory.get();
    const bool sameDirection = itsToolCharacteristics.getIsMotorAndOutputInSameDirection();
    bool invert;
    if (isToolEquippedOfATubeNut()) {
        // With a tube nut only the inverter flag of the part that carries it counts; the motor's
        // direction plays no role. removable is not null in the second case, because
        // isToolEquippedOfATubeNut was then true through the removable accessory.
        invert = accessory.getIsToolEquippedOfATubeNut() ? accessory.getBInverterModule() : removable->getBInverter();
    } else if (accessory.getIsToolEquippedOfACrowfoot() || accessory.getIsToolEquippedOfATorqueMultiplier()
               || removable != nullptr) {
        // Each != on flags acts as an exclusive or, so two inversions cancel out. A motor running
        // opposite to its output with an inverter module gives no inversion, and an inverting
        // removable accessory turns that into one.
        invert = accessory.getBInverterModule() != !sameDirection;
        if (removable != nullptr)
            invert = invert != removable->getBInverter();
    } else {
        invert = !sameDirection;
    }
    // Inverting flips the lowest bit, so 0 and 1 change places.
    return direction ^ (invert ? 1 : 0);
}

bool ToolParameters::isInToolTolerance(double value, double reference) const
{
    // The band is 10 percent, widened to 30 for pulse tools and to 50 for tube nuts, crowfoots and
    // torque multipliers, which are tested first. For a reference of 100 a value of 120 fails on a
    // plain tool and passes on a pulse tool. A value of 0 or below fails whatever the reference.
    double tolerance = 0.1;
    if (isToolEquippedOfATubeNut() || isToolEquippedOfACrowfoot() || isToolEquippedOfATorqueMultiplier())
        tolerance = 0.5;
    else if (isPulseSupported())
        tolerance = 0.3;
    return value > 0.0 && reference * (1.0 - tolerance) <= value && value <= reference * (1.0 + tolerance);
}

void ToolParameters::computeVELUMaxAcceleration()
{
    const ToolCharacteristics& characteristics = itsToolCharacteristics;
    if (isBatteryTool()) {
        const uint16_t divisor = characteristics.getUsToolMaximumAcceleration();
        if (divisor != 0) {
            // The stored setting acts as a divisor: ratio 20, speed 1000 and divisor 4000 give 20
            // x 1000 x 1000 / 4000 = 5000. A larger setting therefore lowers the cap.
            iVELUMaxAcceleration = truncToInt32(characteristics.getRGearRatio() * 1000.0
                                                * characteristics.getRToolMaximumSpeed() / divisor);
        } else {
            iVELUMaxAcceleration = 500;
            KLOG(Loggable::ERROR, kToolParametersUnit, "ToolParameters::computeVELUMaxAcceleration",
                 "set default BT MaxAcceleration to 500 ");
        }
        return;
    }
    // Digital wrenches keep whatever cap they had, since nothing is computed for them.
    if (isDigitalWrench())
        return;
    const MotorParameters& motor = characteristics.getItsMotorParameters();
    const char* const method = "ToolParameters::computeVELUMaxAcceleration";
    double acceleration = 0.0;
    // Tested before the revision because the inertia is the divisor below. This case and an
    // unrecognised revision log an error and leave the acceleration at 0, so the cap becomes 0.
    if (motor.getRotorInertia() == 0.0) {
        KLOG(Loggable::ERROR, kToolParametersUnit, method,
             " rotorInertia set to 0 : computeVELUMaxAcceleration return 0 !");
    } else if (motor.getRevision() == 3) {
        const uint16_t minor = motor.getRevisionMinor();
        // Minor revisions 0 and 1 use four times the current limit, minor revision 2 uses it once.
        if (minor == 0 || minor == 1)
            acceleration = motor.getIQSetLimit() * 4.0 / motor.getRotorInertia();
        else if (minor == 2)
            acceleration = motor.getIQSetLimit() / motor.getRotorInertia();
        else
            KLOG(Loggable::ERROR, kToolParametersUnit, method,
                 OMString::format("Tool minor revision unrecognized, revision = %u", static_cast<uint32_t>(minor)));
    } else {
        KLOG(Loggable::ERROR, kToolParametersUnit, method,
             OMString::format("Tool revision unrecognized, revision = %u", static_cast<uint32_t>(motor.getRevision())));
    }
    iVELUMaxAcceleration = truncToInt32(acceleration * kRawAccelerationPerRadian * 0.7);
}

// Builds a record that stands for several tools used together: lowest torque and speed limits,
// highest current factor, and the gear of the tool with the finest output angle. An empty list
// changes nothing. The entries are dereferenced without a test, so none may be null.
void ToolParameters::mergeToolParametersList(const OMList<ToolParameters*>& tools)
{
    if (tools.isEmpty())
        return;
    const ToolParameters& first = *tools.getFirst();
    if (tools.getCount() == 1) {
        *this = first;
        const ToolCharacteristics& characteristics = first.itsToolCharacteristics;
        // The rundown torque is 7.5 percent of the maximum torque and the final speed is the
        // maximum speed divided by 6.888: 100 gives 7.5, and 688.8 gives 100. Both use the tool's
        // bare characteristics, before any accessory.
        itsToolCharacteristics.setRZarkoRundownMaxTorque(characteristics.getRToolMaximumTorque() * 7.5 / 100.0);
        itsToolCharacteristics.setRZarkoFinalMaxSpeed(characteristics.getRToolMaximumSpeed() / 6.888);
        return;
    }
    double maxTorque = first.getToolMaximumTorque();
    double maxSpeed = first.getToolMaximumSpeed();
    double currentFactor = first.itsTorqueConfiguration.getRTorqueCurrentFactor();
    bool winch = first.isKelvo2ToolWithWinch();
    int32_t units = first.getVELUAngle(360.0);
    double gearRatio = first.itsToolCharacteristics.getRGearRatio();
    double zarkoTorque = first.itsToolCharacteristics.getRToolMaximumTorque() * 7.5 / 100.0;
    double zarkoSpeed = first.itsToolCharacteristics.getRToolMaximumSpeed() / 6.888;
    bool gyroscope = first.itsToolAccessoryConfiguration.getIsToolEquippedOfAGyroscope();
    // Held as copies because this record's own accessory is deleted after the loop.
    std::unique_ptr<ToolAccessoryConfiguration> capturedConfiguration;
    std::unique_ptr<RemovableAccessory> capturedAccessory;
    bool isFirst = true;
    for (const ToolParameters* tool : tools) {
        if (isFirst) {
            isFirst = false;
            continue;
        }
        const ToolCharacteristics& characteristics = tool->itsToolCharacteristics;
        const bool toolWinch = tool->isKelvo2ToolWithWinch();
        if (toolWinch)
            winch = true;
        const double toolTorque = tool->getToolMaximumTorque();
        if (toolTorque < maxTorque) {
            maxTorque = toolTorque;
            if (toolWinch)
                zarkoTorque = characteristics.getRToolMaximumTorque() * 7.5 / 100.0;
        }
        const double toolSpeed = tool->getToolMaximumSpeed();
        if (toolSpeed < maxSpeed) {
            maxSpeed = toolSpeed;
            if (toolWinch)
                zarkoSpeed = characteristics.getRToolMaximumSpeed() / 6.888;
        }
        currentFactor = std::max(currentFactor, tool->itsTorqueConfiguration.getRTorqueCurrentFactor());
        const int32_t toolUnits = tool->getVELUAngle(360.0);
        // More raw units per output turn means a higher total gear factor or the finer angle
        // scale. The comparison is strict, so on a tie the earlier tool keeps its place.
        if (toolUnits > units) {
            units = toolUnits;
            gearRatio = characteristics.getRGearRatio();
            capturedConfiguration.reset(tool->hasOutputAccessory()
                                            ? new ToolAccessoryConfiguration(tool->itsToolAccessoryConfiguration)
                                            : nullptr);
            const RemovableAccessory* accessory = tool->itsRemovableAccessory.get();
            // Both captures are replaced together, and a null drops what an earlier candidate
            // left, so ratio, configuration and accessory come from the same tool.
            capturedAccessory.reset(accessory != nullptr ? new RemovableAccessory(*accessory) : nullptr);
        }
        gyroscope = gyroscope && tool->itsToolAccessoryConfiguration.getIsToolEquippedOfAGyroscope();
    }
    assignItsRemovableAccessory(nullptr);
    // Calibrating transducer 0 to the merged maximum makes the raw torque conversions of this
    // record scale to that limit.
    itsEmbeddedTorqueTransducer[0].setCalibrationValue(maxTorque);
    itsToolCharacteristics.setRGearRatio(gearRatio);
    itsToolCharacteristics.setRToolMaximumTorque(maxTorque);
    itsToolCharacteristics.setRToolMaximumSpeed(maxSpeed);
    itsTorqueConfiguration.setRTorqueCurrentFactor(currentFactor);
    if (winch) {
        itsToolCharacteristics.setIsToolKelvo2WithWinch(true);
        itsToolCharacteristics.setTToolFamily(2);
        itsToolCharacteristics.setRZarkoRundownMaxTorque(zarkoTorque);
        itsToolCharacteristics.setRZarkoFinalMaxSpeed(zarkoSpeed);
    }
    if (capturedConfiguration != nullptr)
        itsToolAccessoryConfiguration = *capturedConfiguration;
    if (capturedAccessory != nullptr)
        assignItsRemovableAccessory(capturedAccessory.get());
    // Has to follow the copy of the captured configuration, which would otherwise bring back that
    // tool's own flag. The merged flag is true only if all the listed tools have a gyroscope.
    itsToolAccessoryConfiguration.setIsToolEquippedOfAGyroscope(gyroscope);
}

SERIALIZABLE_TABLE_INSTANCE(ToolParameters)
