/*
 * Turns parameter values given as text into reference writes on the battery tool and keeps the
 * session's held parameters in step with them. A single parameter is offered by its number to five
 * group methods in turn; the one that owns the number encodes the text, sends it with a checksum
 * update and then stores the value. A whole set runs the other way: the held parameters are loaded
 * first, the writes are built from them, and the checksum groups follow at the end. Values that
 * share a reference are written at a byte offset, or by reading the reference, changing it and
 * writing it back. The clock is set by a separate sequence that ends with a read-back check.
 */
#include "batterytool/BTSessionParameterWriter.h"

#include "batterytool/BTSessionBytes.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BTSessionParameterRecords.h"
#include "batterytool/BTSessionParameterSet.h"
#include "tarn/IAlpRefHandlerTool.h"
#include "toolframes/BatteryToolAPIAdapter.h"

#include <cstring>
#include <ctime>
#include <vector>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

// Keeps a reference, not a copy, so the session must outlive this writer. The tool access, held
// parameters and log used below are all reached through it.
BTSessionParameterWriter::BTSessionParameterWriter(BatteryToolManagerTarnSession& session) : itsSession(session) {}

// The file-local helpers of the parameter writes, named so that they never meet another section's.
namespace sessionparamwrite {

// Parameter numbers that the tool takes only within a whole parameter set.
bool isWrittenOnlyInASet(int id)
{
    // None of these numbers has a case in the group methods, so without this list they would end
    // as a plain failure. The caller could then not tell a number kept for the whole set from an
    // unknown one.
    switch (id) {
    case 9:
    case 10:
    case 11:
    case 12:
    case 22:
    case 24:
    case 26:
    case 28:
    case 32:
    case 37:
    case 38:
    case 76:
        return true;
    default:
        return false;
    }
}

constexpr int statusNotWrittenAlone = 3;
// Used in both directions: as the length of the image sent to the clock, and as the least length
// accepted when the image is read back.
constexpr uint16_t toolClockImageSize = 8;
// The clock read back may lag behind the time set, or run ahead of it, by this much.
constexpr int32_t toolClockToleranceSeconds = 2;

} // namespace sessionparamwrite

int BTSessionParameterWriter::writeAllParameters(const OMString& parametersMarkup)
{
    // Checked before the markup is loaded, so a refused call leaves the held parameters as they
    // were. updateChecksumGroups also relies on this check, because it uses the handler without
    // testing it.
    if (itsSession.getItsIAlpRefHandlerTool() == nullptr) {
        itsSession.logError("writeAllParameters", "itsIAlpRefHandlerTool set to NULL ! ");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("writeAllParameters");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    // A markup that does not load is logged by the loader; the writes take what the parameters then hold.
    itsSession.getToolParameters().writeToolParameters(parametersMarkup);
    std::vector<BTSessionParameterSet::Write> writes;
    // The result starts from whether every record could be built, and the later steps can only
    // turn it to failed. A good write after a bad one therefore never hides the earlier failure.
    int result = BTSessionParameterSet::wholeSet(itsSession.getToolParameters(), *adapter,
                                                 itsSession.getTriggerConfigurationWord(), writes)
                     ? BatteryToolManagerTarnSession::statusOk
                     : BatteryToolManagerTarnSession::statusFailed;
    for (const BTSessionParameterSet::Write& write : writes) {
        // The false leaves out the checksum update for each write, since the groups are recomputed
        // once after the loop. A failed write does not stop the loop, so the remaining references
        // still reach the tool.
        if (itsSession.writeAlpReference(write.name, write.data, false, write.offset, write.length) != 0)
            result = BatteryToolManagerTarnSession::statusFailed;
    }
    // Runs even when a write failed, because the references that were written have changed and
    // their groups need recomputing all the same.
    if (updateChecksumGroups("writeAllParameters", true) != BatteryToolManagerTarnSession::statusOk)
        result = BatteryToolManagerTarnSession::statusFailed;
    return result;
}

int BTSessionParameterWriter::writeParameter(int id, const OMString& value)
{
    // Goes through the session and not straight to this class's writeToolParameter, because the
    // session first marks the held parameters to be read again. A direct call would skip that
    // step.
    return itsSession.writeToolParameter(static_cast<Enum_DeviceParameterId>(id), value);
}

int BTSessionParameterWriter::writeToolParameter(Enum_DeviceParameterId parameterId, const OMString& value)
{
    // Without a handler the writes below are refused by the write channel.
    if (itsSession.getItsIAlpRefHandlerTool() == nullptr)
        itsSession.logError("writeToolParameter", "itsIAlpRefHandlerTool set to NULL ! ");
    const int id = static_cast<int>(parameterId);
    // Tested before any group is asked, so nothing is encoded or sent for these numbers. They give
    // 3 even when the handler is missing, since the test above only logs.
    if (sessionparamwrite::isWrittenOnlyInASet(id))
        return sessionparamwrite::statusNotWrittenAlone;
    // Starts as failed, so a group method may leave it alone when its write does not succeed. The
    // bool a group returns says only that the number belongs to it, and the chain stops there;
    // success is told by result alone. A number that no group takes ends in the failed return
    // below.
    int result = BatteryToolManagerTarnSession::statusFailed;
    if (writeIdentityParameter(id, value, result) || writeTorqueParameter(id, value, result)
        || writeMotorTuneParameter(id, value, result) || writeAccessoryParameter(id, value, result)
        || writeMaintenanceParameter(id, value, result))
        return result;
    return BatteryToolManagerTarnSession::statusFailed;
}

bool BTSessionParameterWriter::writeIdentityParameter(int id, const OMString& value, int& result)
{
    ToolIdentification& identity = itsSession.getItsToolIdentification();
    ToolMaintenance& maintenance = itsSession.getToolParameters().getItsToolMaintenance();
    // The model takes the value only after a good write.
    const auto writeThen = [&](const char* name, const OctetData& data, const std::function<void()>& then) {
        // On a failed write neither the held value nor result is touched, so the caller sees the
        // failed status set before the groups were asked. The method still returns true, which
        // keeps the number from being offered to the next group.
        if (writeParameterData(name, data)) {
            then();
            result = BatteryToolManagerTarnSession::statusOk;
        }
        return true;
    };
    const auto textTo = [&](const char* name, void (ToolIdentification::*set)(const OMString&)) {
        return writeThen(name, BTSessionParameterRecords::text(value), [&] { (identity.*set)(value); });
    };
    // The text is parsed as a date and as a number whatever the id is, and only the matching case
    // uses the outcome. A value that is neither, such as a comment, is thus parsed without effect.
    const TimeValue date = BTSessionParameterRecords::date(value);
    const uint32_t number = static_cast<uint32_t>(BTSessionParameterRecords::leadingInteger(value));
    switch (id) {
    case 0:
        return textTo("UserComment", &ToolIdentification::setSUserComment);
    case 7:
        return textTo("SerialNumber", &ToolIdentification::setSSerialNumber);
    case 8:
        return textTo("Model", &ToolIdentification::setSModel);
    case 77:
        return textTo("UserInformation1", &ToolIdentification::setSUserInformation1);
    case 78:
        return textTo("UserInformation2", &ToolIdentification::setSUserInformation2);
    case 79:
        // The empty step means that the volume goes to the tool only; no held value is changed
        // here.
        return writeThen("Audio_Driver.Volume", BTSessionParameterRecords::text(value), [] {});
    case 6:
        return writeThen("ProductionDate", BTSessionParameterRecords::bcdDate(date),
                         [&] { identity.setProductionDate(date.getTime()); });
    case 27:
        return writeThen("WarrantyDate", BTSessionParameterRecords::bcdDate(date),
                         [&] { maintenance.getWarrantyDate() = date; });
    case 29:
        return writeThen("TighteningCounter", BTSessionParameterRecords::bigEndian32({number}),
                         [&] { maintenance.setUiNumberOfTights(number); });
    case 103:
        return writeThen("HMI Calib. password", BTSessionParameterRecords::bigEndian32({number}),
                         [&] { itsSession.getToolParameters().getItsToolHMI().setUiCalibrationPassword(number); });
    case 80: {
        const int64_t family = BTSessionParameterRecords::leadingInteger(value);
        // The family is only a part of the type word, so the present word is read first and
        // toolTypeWithFamily merges the new family into it. Writing the family alone would lose
        // the rest of the word.
        const bool written = rewriteReference("ToolType", [family](OctetData& data) {
            uint32_t word = 0;
            // The word is assembled high byte first: bytes 01 02 03 04 give 0x01020304. The casts
            // come before the shifts so that a high first byte is not shifted into the sign of an
            // int. With fewer than four bytes the merge starts from 0.
            if (data.getLength() >= 4)
                word = (uint32_t(data.getData()[0]) << 24) | (uint32_t(data.getData()[1]) << 16)
                       | (uint32_t(data.getData()[2]) << 8) | data.getData()[3];
            data = BTSessionParameterRecords::bigEndian32(
                {BTSessionParameterRecords::toolTypeWithFamily(word, family)});
            return true;
        });
        if (written) {
            itsSession.getItsToolCharacteristics().setTToolFamily(static_cast<int32_t>(family));
            result = BatteryToolManagerTarnSession::statusOk;
        }
        return true;
    }
    default:
        return false;
    }
}

bool BTSessionParameterWriter::writeTorqueParameter(int id, const OMString& value, int& result)
{
    ToolCharacteristics& characteristics = itsSession.getItsToolCharacteristics();
    EmbeddedTorqueTransducer& transducer = *itsSession.getToolParameters().getItsEmbeddedTorqueTransducer(0);
    const double real = BTSessionParameterRecords::leadingReal(value);
    // The cast keeps the low 16 bits only, so a text of 65537 would become 1. The cases that need
    // a wider number parse the text again.
    const uint16_t word = static_cast<uint16_t>(BTSessionParameterRecords::leadingInteger(value));
    // Sets the good status and passes the outcome on, so that a case can store the held value in
    // the same if. A failed write leaves both result and the held value alone.
    const auto done = [&result](bool written) {
        if (written)
            result = BatteryToolManagerTarnSession::statusOk;
        return written;
    };
    switch (id) {
    case 2:
        // Fixed point with 16 fraction bits: 1.5 times 65536 is 98304, sent as 0x00018000. The
        // held value keeps the real number, not the scaled one.
        if (done(writeParameterData("CalibrationValue", BTSessionParameterRecords::bigEndian32(
                                                            {BTSessionParameterRecords::low32(real * 65536.0)}))))
            transducer.setRCalibrationValue(real);
        return true;
    case 4:
        if (done(writeParameterData(
                "InitialCalibrationValue",
                BTSessionParameterRecords::bigEndian32({BTSessionParameterRecords::low32(real * 65536.0)}))))
            transducer.setRInitialCalibrationValue(real);
        return true;
    case 13: {
        const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("writeToolParameter");
        if (adapter == nullptr)
            return true;
        // Asked before the write because it decides what happens to the held minimum. Where the
        // interface version has no minimum-torque item, the minimum is derived as a tenth of the
        // maximum, so 50 gives 5; this changes the held value only and sends nothing more.
        const bool hasMinimum = adapter->isFunctionHandled(BTSessionParameterSet::functionToolMinTorque);
        if (done(writeParameterData("ToolMaxTorque",
                                    BTSessionParameterRecords::words({BTSessionParameterRecords::tenths(real)})))) {
            characteristics.setRToolMaximumTorque(real);
            if (!hasMinimum)
                characteristics.setRToolMinimumTorque(real * 0.1);
        }
        return true;
    }
    case 84:
    case 89: {
        const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("writeToolParameter");
        if (adapter == nullptr)
            return true;
        const bool minimum = id == 84;
        // The item is tested before anything is sent, so an interface version without it gives the
        // status for not handled instead of a failed write. A missing adapter is different: result
        // then stays failed.
        if (!adapter->isFunctionHandled(minimum ? BTSessionParameterSet::functionToolMinTorque
                                                : BTSessionParameterSet::functionPulsePrevailingThreshold)) {
            result = BatteryToolManagerTarnSession::statusNotHandled;
            return true;
        }
        if (done(writeParameterData(minimum ? "ToolMinTorque" : "PulsePrevailingThreshold",
                                    BTSessionParameterRecords::words({BTSessionParameterRecords::tenths(real)})))) {
            if (minimum)
                characteristics.setRToolMinimumTorque(real);
            else
                characteristics.setRPulsePrevailingThreshold(real);
        }
        return true;
    }
    case 62:
        if (done(writeParameterData("ToolNominalTorque",
                                    BTSessionParameterRecords::words({BTSessionParameterRecords::tenths(real)}))))
            characteristics.setRToolNominalTorque(real);
        return true;
    case 14:
    case 15:
        // Both offsets share one reference, the sine word at byte 0 and the cosine word at byte 2.
        // Writing only two bytes at the offset leaves the other value in the tool unchanged.
        if (done(writeParameterData("OffsetCMT", BTSessionParameterRecords::words({word}), id == 14 ? 0 : 2))) {
            AngleTransducer& angle = itsSession.getToolParameters().getItsAngleTransducer();
            if (id == 14)
                angle.setUsSineOffset(word);
            else
                angle.setUsCosineOffset(word);
        }
        return true;
    case 18:
    case 20:
        // Here the two values are word 0 and word 1 of a reference that is read and written back
        // whole, so the word not named by the id keeps the value just read from the tool.
        if (done(rewriteReference("SpanReference",
                                  [&](OctetData& data) { return setWord(data, id == 18 ? 0 : 1, word); }))) {
            if (id == 18)
                transducer.setUsSpanReference(word);
            else
                transducer.setUsSpanTolerance(word);
        }
        return true;
    case 33:
    case 35:
        // The outcome of done is not needed, because these two dates have no held value to update
        // here; only result is set.
        done(writeParameterData(id == 33 ? "TorqueLastCalibrationDate" : "TorqueNextCalibrationDate",
                                BTSessionParameterRecords::bcdDate(BTSessionParameterRecords::date(value))));
        return true;
    case 55: {
        const float single = static_cast<float>(real);
        if (done(writeParameterData("TorqueCurrent", BTSessionParameterRecords::singleLittleEndian(single))))
            itsSession.getItsTorqueConfiguration().setRTorqueCurrentFactor(single);
        return true;
    }
    case 56:
    case 57: {
        const float single = static_cast<float>(real);
        // The limit is converted to the tool's code for the write, while the held parameters keep
        // the temperature as given. The high limit lies at byte 0 and the release limit at byte 2.
        if (done(writeParameterData(
                "TemperatureLimits",
                BTSessionParameterRecords::words({BTSessionParameterRecords::temperatureCode4096(single)}),
                id == 56 ? 0 : 2))) {
            TemperatureSupervision& temperature = itsSession.getToolParameters().getItsTemperatureSupervision();
            if (id == 56)
                temperature.setRHighMotorTempLimit(single);
            else
                temperature.setRTempAlarmReleaseLimit(single);
        }
        return true;
    }
    case 58: {
        const uint32_t tights = static_cast<uint32_t>(BTSessionParameterRecords::leadingInteger(value));
        if (done(writeParameterData("TightsAtCalibration", BTSessionParameterRecords::bigEndian32({tights}))))
            transducer.setUiTightsAtCalibration(tights);
        return true;
    }
    default:
        return false;
    }
}

bool BTSessionParameterWriter::writeMotorTuneParameter(int id, const OMString& value, int& result)
{
    const int64_t number = BTSessionParameterRecords::leadingInteger(value);
    // Each case only chooses how the buffer is to be altered; the read, the change and the write
    // back are shared at the end. A number outside this group returns before anything is read.
    std::function<bool(OctetData&)> change;
    switch (id) {
    case 16:
        change = [number](OctetData& data) { return setWord(data, 2, static_cast<uint16_t>(number)); };
        break;
    case 17:
        // The tool's word holds half of the given number, by whole-number division: 300 is stored
        // as 150, and 301 as 150 too.
        change = [number](OctetData& data) { return setWord(data, 4, static_cast<uint16_t>(number / 2)); };
        break;
    case 30:
        change = [number](OctetData& data) { return setWord(data, 5, static_cast<uint16_t>(number)); };
        break;
    case 31: {
        uint16_t table[BTSessionParameterRecords::correctionTableWords] = {};
        // Parsed before the reference is read, so a malformed table causes no exchange with the
        // tool and result stays failed. The 128 digits make 64 bytes, which is 32 words of 16
        // bits.
        if (!BTSessionParameterRecords::correctionTable(value, table)) {
            itsSession.logError("writeToolParameter", "ERROR ! the correction table needs 128 hexadecimal digits");
            return true;
        }
        // The array is captured by value because the change runs after this block has ended; a
        // capture by reference would then point to a table that no longer exists.
        change = [table](OctetData& data) {
            for (uint32_t i = 0; i < BTSessionParameterRecords::correctionTableWords; ++i) {
                // A buffer too short for the whole table may already hold its first words when
                // this stops. That does no harm to the tool, since a false return makes
                // rewriteReference drop the buffer.
                if (!setWord(data, BTSessionParameterRecords::correctionTableFirstWord + i, table[i]))
                    return false;
            }
            return true;
        };
        break;
    }
    default:
        return false;
    }
    if (rewriteReference("MotorTune", change))
        result = BatteryToolManagerTarnSession::statusOk;
    return true;
}

bool BTSessionParameterWriter::writeAccessoryParameter(int id, const OMString& value, int& result)
{
    ToolAccessoryConfiguration& accessories = itsSession.getToolParameters().getItsToolAccessoryConfiguration();
    ToolTriggerConfiguration& trigger = itsSession.getToolParameters().getItsToolTriggerConfiguration();
    const bool falseFlag = BTSessionParameterRecords::falseFlag(value);
    const bool trueFlag = BTSessionParameterRecords::trueFlag(value);
    const double real = BTSessionParameterRecords::leadingReal(value);
    const uint16_t word = static_cast<uint16_t>(BTSessionParameterRecords::leadingInteger(value));
    // The accessory and trigger flags are set before the write and stay set when it fails.
    const auto writeFlags = [&]() {
        // The words are built from the held accessories as a whole, so a case must call its setter
        // before this. One changed flag sends the others along with it, as they are held at that
        // moment.
        result = writeParameterData("AccessoriesConfiguration", BTSessionParameterRecords::accessoryWords(accessories))
                     ? BatteryToolManagerTarnSession::statusOk
                     : BatteryToolManagerTarnSession::statusFailed;
    };
    const auto writeTrigger = [&]() {
        // Sends the packed trigger word alone, at byte 4 of the same reference that the accessory
        // flags use. The setter has to come first here too, since the word is fetched at the
        // moment of the write.
        result = writeParameterData("AccessoriesConfiguration",
                                    BTSessionParameterRecords::words({itsSession.getTriggerConfigurationWord()}), 4)
                     ? BatteryToolManagerTarnSession::statusOk
                     : BatteryToolManagerTarnSession::statusFailed;
    };
    // For the values of this reference the caller stores the held value only when this returns
    // true, unlike the flags. The gear ratio takes four bytes at 0, and the two-byte values follow
    // at 4, 6, 8, 10 and 12; an offset that does not match would overwrite a neighbour.
    const auto writeParameters = [&](const OctetData& data, uint16_t offset) {
        const bool written = writeParameterData("AccessoriesParameters", data, offset);
        result = written ? BatteryToolManagerTarnSession::statusOk : BatteryToolManagerTarnSession::statusFailed;
        return written;
    };
    switch (id) {
    case 39:
        // Sent as ten-thousandths in 32 bits: a ratio of 1.25 becomes 12500. The efficiency below
        // has the same scale but only 16 bits.
        if (writeParameters(BTSessionParameterRecords::bigEndian32({BTSessionParameterRecords::low32(real * 10000.0)}),
                            0))
            accessories.setRGearRatio(real);
        return true;
    case 40:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(falseFlag ? 1 : 0), 4))
            accessories.setBInverterModule(falseFlag);
        return true;
    case 41:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(BTSessionParameterRecords::low16(real * 10000.0)),
                            6))
            accessories.setREfficiencyCoeff(real);
        return true;
    case 42:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(BTSessionParameterRecords::tenths(real)), 8))
            accessories.setRMaxTorque(real);
        return true;
    case 43:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(word), 10))
            accessories.setUiIndexTorque(word);
        return true;
    case 44:
        if (writeParameters(BTSessionParameterRecords::bigEndian16(word), 12))
            accessories.setRIndexSpeed(word);
        return true;
    case 45:
        accessories.setIsToolEquippedOfAFrontLight(falseFlag);
        writeFlags();
        return true;
    case 46:
        accessories.setIsToolEquippedOfADisplayAndSelector(falseFlag);
        writeFlags();
        return true;
    case 47:
        accessories.setIsToolEquippedOfABarcodeReader(falseFlag);
        writeFlags();
        return true;
    case 48:
        accessories.setIsToolEquippedOfAIODevice(falseFlag);
        writeFlags();
        return true;
    case 49:
        accessories.setIsToolEquippedOfATorqueMultiplier(falseFlag);
        writeFlags();
        return true;
    case 50:
        accessories.setIsToolEquippedOfAExternalTorqueAndAngleTransducer(trueFlag);
        writeFlags();
        return true;
    case 51:
        accessories.setIsToolEquippedOfATubeNut(trueFlag);
        writeFlags();
        return true;
    case 75:
        accessories.setIsToolEquippedOfACrowfoot(trueFlag);
        writeFlags();
        return true;
    case 87:
        accessories.setIsToolEquippedOfAQRRFID(falseFlag);
        writeFlags();
        return true;
    case 10050:
        accessories.setIsToolEquippedOfAUWBTracker(trueFlag);
        writeFlags();
        return true;
    case 52:
        trigger.setIsToolEquippedOfAHandleTrigger(trueFlag);
        writeTrigger();
        return true;
    case 53:
        trigger.setIsToolEquippedOfAFrontTrigger(trueFlag);
        writeTrigger();
        return true;
    case 54:
        trigger.setIsToolEquippedOfAPushStart(trueFlag);
        writeTrigger();
        return true;
    default:
        return false;
    }
}

bool BTSessionParameterWriter::writeMaintenanceParameter(int id, const OMString& value, int& result)
{
    ToolMaintenance& maintenance = itsSession.getToolParameters().getItsToolMaintenance();
    const uint32_t number = static_cast<uint32_t>(BTSessionParameterRecords::leadingInteger(value));
    // Two 32-bit counters in one reference, the maximum at byte 0 and the nominal at byte 4, so
    // each can be written without the other.
    if (id == 60 || id == 61) {
        if (writeParameterData("TorqueMaxCounter", BTSessionParameterRecords::bigEndian32({number}),
                               id == 60 ? 0 : 4)) {
            if (id == 60)
                maintenance.setUiTorqueMaxCounter(number);
            else
                maintenance.setUiTorqueNominalCounter(number);
            result = BatteryToolManagerTarnSession::statusOk;
        }
        return true;
    }
    // The numbers 63 to 74 form four blocks of three: date, text, counter and threshold, each for
    // alarms 0, 1 and 2. This group is asked last, so a number refused here is handled by none.
    if (id < 63 || id > 74)
        return false;
    // Number 70 gives 7 modulo 3, so alarm 1 and byte 4, and the tests below place it in the
    // counter block. The range test above must come first, as it keeps the subtraction from going
    // negative.
    const uint32_t alarmIndex = static_cast<uint32_t>(id - 63) % 3;
    MaintenanceAlarm& alarm = *maintenance.getItsMaintenanceAlarm(alarmIndex);
    const uint16_t slot = static_cast<uint16_t>(4 * alarmIndex);
    bool written = false;
    if (id <= 65) {
        // A text too short for a date gives a fresh time value.
        TimeValue date;
        if (value.length() >= 10)
            date = BTSessionParameterRecords::date(value);
        else
            date.refresh();
        written = writeParameterData("MaintenanceDate", BTSessionParameterRecords::bcdDate(date), slot);
        if (written)
            alarm.getDate() = date;
    } else if (id <= 68) {
        // The texts have a slot width of their own, so the four-byte slot used for dates, counters
        // and thresholds does not apply.
        written = writeParameterData("MaintenanceAlarmText", BTSessionParameterRecords::alarmText(value),
                                     static_cast<uint16_t>(BTSessionParameterRecords::alarmTextSlot * alarmIndex));
        // Stores the text in the form that was sent and not as it was given, so that the held text
        // agrees with the one in the tool.
        if (written)
            alarm.setSText(BTSessionParameterRecords::alarmTextAsSent(value));
    } else if (id <= 71) {
        written = writeParameterData("MaintenanceAlarmCounters", BTSessionParameterRecords::bigEndian32({number}),
                                     slot);
        if (written)
            alarm.setUiPartialCounter(number);
    } else {
        written = writeParameterData("MaintenanceAlarmThreshold", BTSessionParameterRecords::bigEndian32({number}),
                                     slot);
        if (written)
            alarm.setUiThreshold(number);
    }
    if (written)
        result = BatteryToolManagerTarnSession::statusOk;
    return true;
}

bool BTSessionParameterWriter::writeParameterData(const char* name, const OctetData& data, uint16_t offset)
{
    // The true asks for the checksum update that the whole set leaves out, and length 0 sends all
    // of data. The session's status is reduced to good or not good, so callers cannot tell why a
    // write failed.
    return itsSession.writeAlpReference(name, data, true, offset, 0) == 0;
}

bool BTSessionParameterWriter::rewriteReference(const char* name, const std::function<bool(OctetData&)>& change)
{
    OctetData data;
    // A failed read ends the change before anything is written; going on with an empty buffer
    // would lose the values that are meant to be kept.
    if (!itsSession.readAlpReference(name, data, 0, 0))
        return false;
    if (!change(data)) {
        itsSession.logError("writeToolParameter", OMString("ERROR ! reference too short to change, ref=") + name);
        return false;
    }
    // The whole buffer goes back from byte 0, so everything that change left alone is written
    // again as it was read.
    return writeParameterData(name, data);
}

bool BTSessionParameterWriter::setWord(OctetData& data, uint32_t index, uint16_t value)
{
    // The index counts words from 0, so index 5 needs 12 bytes. The buffer is never enlarged: a
    // short one is refused unchanged, and rewriteReference logs it.
    if (data.getLength() < 2 * (index + 1))
        return false;
    // Copied bytewise because the position need not be aligned for a 16-bit access. The word keeps
    // the byte order of the machine this runs on.
    std::memcpy(data.getData() + 2 * index, &value, sizeof value);
    return true;
}

int BTSessionParameterWriter::updateChecksum()
{
    // Nothing updated is not reported as done.
    if (itsSession.getItsIAlpRefHandlerTool() == nullptr) {
        itsSession.logError("updateChecksum", "itsIAlpRefHandlerTool set to NULL ! ");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return updateChecksumGroups("updateChecksum", false);
}

int BTSessionParameterWriter::updateChecksumGroups(const char* function, bool numberedMessages)
{
    int result = BatteryToolManagerTarnSession::statusOk;
    for (uint32_t group = 1; group <= BTSessionParameterSet::checksumGroupCount; ++group) {
        // The handler must be present; both callers test it. Groups count from 1 to 10 inclusive,
        // since checksumGroupReference gives null for any other number. A failed group marks the
        // result, and the loop goes on.
        if (itsSession.getItsIAlpRefHandlerTool()->updateChecksum(BTSessionParameterSet::checksumGroupReference(group)))
            continue;
        itsSession.logError(function, numberedMessages ? OMString::format(" Error when updating CS%u !", group)
                                                       : OMString(" Error when updating CS !"));
        result = BatteryToolManagerTarnSession::statusFailed;
    }
    return result;
}

void BTSessionParameterWriter::updateAlpRefXMLFile(int apiVersion)
{
    // The folder and the name are joined without a separator, so the folder must already end with
    // one. Version 5 gives BatteryToolAlpRef_V5.xml. Only the name is set here; whether the file
    // exists is not tested.
    const OMString name = itsSession.getMAlpRefPath() + OMString::format("BatteryToolAlpRef_V%d.xml", apiVersion);
    itsSession.setAlpRefFile(name);
    itsSession.logWarning("updateAlpRefXMLFile", "XMLFile=" + name);
}

int BTSessionParameterWriter::updateTime()
{
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureSynchroTime);
    itsSession.logToManager("Update BT time");
    // The steps are in a method of their own so that each of its early returns still comes back
    // here and the measurement is ended on failure too.
    const int result = setToolClock();
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureSynchroTime);
    return result;
}

int BTSessionParameterWriter::setToolClock()
{
    const OctetData trigger = BTSessionParameterRecords::words({0});
    TimeValue toolTime;
    // A trial read before anything is changed: if the clock cannot be read now, the method stops
    // and the tool keeps its time. Only the success counts; the time read is not used.
    if (itsSession.writeAlpReference("HTR_Driver.Get()", trigger, false, 0, 0) != 0 || !readToolClock(toolTime))
        return BatteryToolManagerTarnSession::statusFailed;
    // Taken after the trial read, so the time which that exchange needed does not make the new
    // setting late.
    const TimeValue wanted(toolClockNow());
    uint8_t* bcd = nullptr;
    wanted.toBCD(bcd, true);
    const OctetData image(bcd, sessionparamwrite::toolClockImageSize);
    delete[] bcd;
    // Each write is checked: a clock left half set is not reported as set.
    if (itsSession.writeAlpReference("HTR_Driver.M41T60", image, false, 0, 0) != 0
        || itsSession.writeAlpReference("HTR_Driver.Set()", trigger, false, 0, 0) != 0
        || itsSession.writeAlpReference("HTR_Driver.Get()", trigger, false, 0, 0) != 0)
        return BatteryToolManagerTarnSession::statusFailed;
    TimeValue readBack;
    if (!readToolClock(readBack))
        return BatteryToolManagerTarnSession::statusFailed;
    // The time is taken again because the clock runs on during the writes. With 1000 wanted and
    // 1003 now, a read-back from 998 to 1005 is accepted; a test against the wanted time alone
    // would reject a slow exchange.
    const int32_t later = toolClockNow();
    if (readBack.getTime() < wanted.getTime() - sessionparamwrite::toolClockToleranceSeconds
        || readBack.getTime() > later + sessionparamwrite::toolClockToleranceSeconds) {
        itsSession.logError("updateTime", "ERROR ! the tool's clock does not show the time set");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

bool BTSessionParameterWriter::readToolClock(TimeValue& time)
{
    OctetData image;
    if (!itsSession.readAlpReference("HTR_Driver.M41T60", image, 0, 0))
        return false;
    // setFromBCD gets only a pointer and cannot know the length, so a short image must be stopped
    // here.
    if (image.getLength() < sessionparamwrite::toolClockImageSize) {
        itsSession.logError("updateTime", OMString::format("ERROR ! clock image of %u bytes", image.getLength()));
        return false;
    }
    time.setFromBCD(image.getData(), true);
    return true;
}

int32_t BTSessionParameterWriter::toolClockNow() const
{
    // A clock set through setToolClockSource replaces the system time both for the time sent and
    // for the check after it, so the two are measured on the same clock.
    return itsToolClockSource != nullptr ? itsToolClockSource() : static_cast<int32_t>(std::time(nullptr));
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
