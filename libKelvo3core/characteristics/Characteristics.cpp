/*
 * Resets, loads, stores, merges and compares one record of controller characteristics, with a
 * single table of rows deciding how each field is treated. The methods walk that table and reach
 * the fields through pointers to members, so no field list is repeated. A field can be "not
 * given": -1 for a number, an empty text, or an empty entry text beside a flag. Load resets the
 * record, reads it and cuts numbers that are too high; Merge uses the not-given marks to choose
 * between two records and then raises numbers that are too low.
 */
#include "characteristics/Characteristics.h"

#include "serialization/PersistenceSupport.h"

namespace {
// Unit name put into the log lines and handed to the load failure check.
const char* const kCharacteristicsUnit = "Characteristics";
// Must stay equal to the name in this flag's table row: LoadAttributes asks for the parameter by
// this text to decide whether the flag is read or derived.
const char* const kVeltraneProtocol = "bVeltraneProtocolActivation";

// The load bounds in the order they are tested: the message of the last one applied is logged.
struct LoadBound {
    // A pointer to a member, not to a value: it names the field, and this->* applies it to the
    // record being loaded.
    int32_t Characteristics::*number;
    int32_t limit;
    const char* message;
};

// A controller type whose own result and PSet storage wins over the add-on device's VW XML settings.
bool keepsResultsOnController(int32_t controllerType)
{
    // A type that was not given (-1) answers false, so the second record's storage settings then
    // stay eligible in Merge.
    return controllerType == 0 || controllerType == 1 || controllerType == 2;
}
} // namespace

// Compared as a whole, exact text with sRuvexLongText, both when a load derives the Veltrane flag
// and when Merge adds the two device features.
const char* const Characteristics::kEssentialRuvex = "ruvexEssential";

// One row per field: its parameter name, its kind, four member pointers, its merge rule and its
// lower and upper bound marks. The pointer that matches the kind must be set, because the methods
// use it untested; the entry pointer of a flag may be null and is tested. A new field needs a row
// here, or reset, load, store, merge and compare all pass it by. Rows are read and written in this
// order.
const std::vector<Characteristics::Row>& Characteristics::rows()
{
    typedef Characteristics C;
    // Built at the first call, once even when several threads arrive together, and constant from
    // then on.
    static const std::vector<Row> table = {
        {"uiControllerType", Kind::Int, &C::uiControllerType, nullptr, nullptr, nullptr, MergeRule::Second, NoBound},
        {"uiRuvexModel", Kind::Int, &C::uiRuvexModel, nullptr, nullptr, nullptr, MergeRule::Second, NoBound},
        {"uiRuvexVersion", Kind::Int, &C::uiRuvexVersion, nullptr, nullptr, nullptr, MergeRule::Second, NoBound},
        {"sRuvexShortText", Kind::Text, nullptr, &C::sRuvexShortText, nullptr, nullptr, MergeRule::Second, NoBound},
        {"sRuvexLongText", Kind::Text, nullptr, &C::sRuvexLongText, nullptr, nullptr, MergeRule::Second, NoBound},
        {"sRuvexCustomer", Kind::Text, nullptr, &C::sRuvexCustomer, nullptr, nullptr, MergeRule::Second, NoBound},
        {"uiNbMaxResults", Kind::Int, &C::uiNbMaxResults, nullptr, nullptr, nullptr, MergeRule::ResultsOnController,
         AtLeastOne},
        {"uiNbMaxResultsAP", Kind::Int, &C::uiNbMaxResultsAP, nullptr, nullptr, nullptr, MergeRule::ResultsOnController,
         AtLeastOne},
        {"uiNbMaxCurve", Kind::Int, &C::uiNbMaxCurve, nullptr, nullptr, nullptr, MergeRule::ResultsOnController,
         NotNegative},
        {"uiNbMaxPsetVersions", Kind::Int, &C::uiNbMaxPsetVersions, nullptr, nullptr, nullptr,
         MergeRule::ResultsOnController, AtLeastOne},
        {"uiNbMaxGeoLocBoxPosition", Kind::Int, &C::uiNbMaxGeoLocBoxPosition, nullptr, nullptr, nullptr,
         MergeRule::Second, NoBound},
        {"uiNbMaxGeoLocPosition", Kind::Int, &C::uiNbMaxGeoLocPosition, nullptr, nullptr, nullptr, MergeRule::Second,
         AtLeastOne},
        {"uiNbMaxGeoLocPositionLoaded", Kind::Int, &C::uiNbMaxGeoLocPositionLoaded, nullptr, nullptr, nullptr,
         MergeRule::Second, NoBound},
        {"uiNbMaxGeoLocPositionVersion", Kind::Int, &C::uiNbMaxGeoLocPositionVersion, nullptr, nullptr, nullptr,
         MergeRule::Second, AtLeastOne},
        {"uiMaxNbOfEvents", Kind::Int, &C::uiMaxNbOfEvents, nullptr, nullptr, nullptr, MergeRule::ResultsOnController,
         AtLeastOne},
        {"uiNbMaxSpindle", Kind::Int, &C::uiNbMaxSpindle, nullptr, nullptr, nullptr, MergeRule::Second, NotNegative},
        {"uiNbMaxTU", Kind::Int, &C::uiNbMaxTU, nullptr, nullptr, nullptr, MergeRule::UnitsOnController, NotNegative},
        {"uiNbMaxBTTU", Kind::Int, &C::uiNbMaxBTTU, nullptr, nullptr, nullptr, MergeRule::UnitsOnController,
         NotNegative},
        {"uiNbMaxBTTUInternalAP", Kind::Int, &C::uiNbMaxBTTUInternalAP, nullptr, nullptr, nullptr, MergeRule::Second,
         NoBound},
        {"uiNbMaxBTTUStationMixed", Kind::Int, &C::uiNbMaxBTTUStationMixed, nullptr, nullptr, nullptr,
         MergeRule::Second, NoBound},
        {"uiNbMaxTotalTU", Kind::Int, &C::uiNbMaxTotalTU, nullptr, nullptr, nullptr, MergeRule::UnitsOnController,
         NotNegative},
        {"uiNbMaxPset", Kind::Int, &C::uiNbMaxPset, nullptr, nullptr, nullptr, MergeRule::Second,
         AtMost250 | AtLeastOne},
        {"uiNbMaxPsetForKorrinTU", Kind::Int, &C::uiNbMaxPsetForKorrinTU, nullptr, nullptr, nullptr, MergeRule::Second,
         NoBound},
        {"uiNbMaxPsetLoaded", Kind::Int, &C::uiNbMaxPsetLoaded, nullptr, nullptr, nullptr, MergeRule::Second, NoBound},
        {"uiNbMaxStep", Kind::Int, &C::uiNbMaxStep, nullptr, nullptr, nullptr, MergeRule::Second,
         AtMost40 | AtLeastOne},
        {"uiNbMaxAAForBTTU", Kind::Int, &C::uiNbMaxAAForBTTU, nullptr, nullptr, nullptr, MergeRule::Second, AtLeastOne},
        {"uiNbMaxAAForCabledTU", Kind::Int, &C::uiNbMaxAAForCabledTU, nullptr, nullptr, nullptr, MergeRule::Second,
         AtLeastOne},
        {"uiNbMaxAAForKorrinTU", Kind::Int, &C::uiNbMaxAAForKorrinTU, nullptr, nullptr, nullptr, MergeRule::Second,
         NoBound},
        {"uiNbMaxAP", Kind::Int, &C::uiNbMaxAP, nullptr, nullptr, nullptr, MergeRule::Second, AtMost250 | AtLeastOne},
        {"uiNbMaxAPForKorrinTU", Kind::Int, &C::uiNbMaxAPForKorrinTU, nullptr, nullptr, nullptr, MergeRule::Second,
         NoBound},
        {"uiNbMaxAPLoaded", Kind::Int, &C::uiNbMaxAPLoaded, nullptr, nullptr, nullptr, MergeRule::Second, NoBound},
        {"uiNbMaxBatchCount", Kind::Int, &C::uiNbMaxBatchCount, nullptr, nullptr, nullptr, MergeRule::Second,
         AtLeastOne},
        {"uiNbMaxSynchronousWorkgroupTools", Kind::Int, &C::uiNbMaxSynchronousWorkgroupTools, nullptr, nullptr, nullptr,
         MergeRule::Second, AtMost40 | NotNegative},
        {"uiNbMaxDrivesPerPowerbox", Kind::Int, &C::uiNbMaxDrivesPerPowerbox, nullptr, nullptr, nullptr,
         MergeRule::Second, NoBound},
        {"uiNbMaxDrives", Kind::Int, &C::uiNbMaxDrives, nullptr, nullptr, nullptr, MergeRule::Second, NoBound},
        {"uiNbMaxPowerbox", Kind::Int, &C::uiNbMaxPowerbox, nullptr, nullptr, nullptr, MergeRule::Second, NoBound},
        {"uiNbInternalInput", Kind::Int, &C::uiNbInternalInput, nullptr, nullptr, nullptr, MergeRule::Second,
         NotNegative},
        {"uiNbInternalOutput", Kind::Int, &C::uiNbInternalOutput, nullptr, nullptr, nullptr, MergeRule::Second,
         NotNegative},
        {"bLearningMode", Kind::Flag, nullptr, nullptr, &C::bLearningMode, &C::sLearningModeEntry, MergeRule::Second,
         NoBound},
        {"bQuickStep", Kind::Flag, nullptr, nullptr, &C::bQuickStep, &C::sQuickStepEntry, MergeRule::Second, NoBound},
        {"bKelvonet", Kind::Flag, nullptr, nullptr, &C::bKelvonet, &C::sKelvonetEntry, MergeRule::Second, NoBound},
        {"bQuorral", Kind::Flag, nullptr, nullptr, &C::bQuorral, &C::sQuorralEntry, MergeRule::Second, NoBound},
        {"bKelvo3HdlTool", Kind::Flag, nullptr, nullptr, &C::bKelvo3HdlTool, &C::sKelvo3HdlToolEntry, MergeRule::Second,
         NoBound},
        {"bKelvo2HdlTool", Kind::Flag, nullptr, nullptr, &C::bKelvo2HdlTool, &C::sKelvo2HdlToolEntry, MergeRule::Second,
         NoBound},
        {"bKelvo3Spindle", Kind::Flag, nullptr, nullptr, &C::bKelvo3Spindle, &C::sKelvo3SpindleEntry, MergeRule::Second,
         NoBound},
        {"bKelvo2Spindle", Kind::Flag, nullptr, nullptr, &C::bKelvo2Spindle, &C::sKelvo2SpindleEntry, MergeRule::Second,
         NoBound},
        {"bPlexrule", Kind::Flag, nullptr, nullptr, &C::bPlexrule, &C::sPlexruleEntry, MergeRule::Second, NoBound},
        {"bVirtualCable", Kind::Flag, nullptr, nullptr, &C::bVirtualCable, &C::sVirtualCableEntry, MergeRule::Second,
         NoBound},
        {"bBackup", Kind::Flag, nullptr, nullptr, &C::bBackup, &C::sBackupEntry, MergeRule::Second, NoBound},
        {"bResultsOnRuvex", Kind::Flag, nullptr, nullptr, &C::bResultsOnRuvex, &C::sResultsOnRuvexEntry,
         MergeRule::ResultsOnController, NoBound},
        {"bPsetsAPsOnRuvex", Kind::Flag, nullptr, nullptr, &C::bPsetsAPsOnRuvex, &C::sPsetsAPsOnRuvexEntry,
         MergeRule::ResultsOnController, NoBound},
        {"bPsetRemoteProg", Kind::Flag, nullptr, nullptr, &C::bPsetRemoteProg, &C::sPsetRemoteProgEntry,
         MergeRule::Second, NoBound},
        {"bWebserver", Kind::Flag, nullptr, nullptr, &C::bWebserver, &C::sWebserverEntry, MergeRule::Second, NoBound},
        {"bKelvoPC", Kind::Flag, nullptr, nullptr, &C::bKelvoPC, &C::sKelvoPCEntry, MergeRule::Second, NoBound},
        {"bRemoteProg", Kind::Flag, nullptr, nullptr, &C::bRemoteProg, &C::sRemoteProgEntry, MergeRule::Second,
         NoBound},
        {"bSimpleAP", Kind::Flag, nullptr, nullptr, &C::bSimpleAP, &C::sSimpleAPEntry, MergeRule::Second, NoBound},
        {"bStaticAP", Kind::Flag, nullptr, nullptr, &C::bStaticAP, &C::sStaticAPEntry, MergeRule::Second, NoBound},
        {"bDynamicAP", Kind::Flag, nullptr, nullptr, &C::bDynamicAP, &C::sDynamicAPEntry, MergeRule::Second, NoBound},
        {"bDistributedAP", Kind::Flag, nullptr, nullptr, &C::bDistributedAP, &C::sDistributedAPEntry, MergeRule::Second,
         NoBound},
        {"bOneAccessPoint", Kind::Flag, nullptr, nullptr, &C::bOneAccessPoint, &C::sOneAccessPointEntry,
         MergeRule::Second, NoBound},
        {"bEmbeddedFieldbuses", Kind::Flag, nullptr, nullptr, &C::bEmbeddedFieldbuses, &C::sEmbeddedFieldbusesEntry,
         MergeRule::Second, NoBound},
        {"bOpenProtocol", Kind::Flag, nullptr, nullptr, &C::bOpenProtocol, &C::sOpenProtocolEntry, MergeRule::Second,
         NoBound},
        {"bGMProtocol", Kind::Flag, nullptr, nullptr, &C::bGMProtocol, &C::sGMProtocolEntry, MergeRule::Second,
         NoBound},
        {"bChryslerProtocol", Kind::Flag, nullptr, nullptr, &C::bChryslerProtocol, &C::sChryslerProtocolEntry,
         MergeRule::Second, NoBound},
        {"bMercedesProtocol", Kind::Flag, nullptr, nullptr, &C::bMercedesProtocol, &C::sMercedesProtocolEntry,
         MergeRule::Second, NoBound},
        {"bFordProtocol", Kind::Flag, nullptr, nullptr, &C::bFordProtocol, &C::sFordProtocolEntry, MergeRule::Second,
         NoBound},
        {"bBMWProtocol", Kind::Flag, nullptr, nullptr, &C::bBMWProtocol, &C::sBMWProtocolEntry, MergeRule::Second,
         NoBound},
        {"bVWXMLProtocol", Kind::Flag, nullptr, nullptr, &C::bVWXMLProtocol, &C::sVWXMLProtocolEntry, MergeRule::Second,
         NoBound},
        {"bVolvoSJC", Kind::Flag, nullptr, nullptr, &C::bVolvoSJC, &C::sVolvoSJCEntry, MergeRule::Second, NoBound},
        {"bToyotaProtocol", Kind::Flag, nullptr, nullptr, &C::bToyotaProtocol, &C::sToyotaProtocolEntry,
         MergeRule::Second, NoBound},
        {"bIPMProtocol", Kind::Flag, nullptr, nullptr, &C::bIPMProtocol, &C::sIPMProtocolEntry, MergeRule::Second,
         NoBound},
        {"bVeltraneProtocolActivation", Kind::Flag, nullptr, nullptr, &C::bVeltraneProtocolActivation,
         &C::sVeltraneProtocolActivationEntry, MergeRule::Second, NoBound},
        {"bJog", Kind::Flag, nullptr, nullptr, &C::bJog, &C::sJogEntry, MergeRule::Second, NoBound},
        {"bErgoStop", Kind::Flag, nullptr, nullptr, &C::bErgoStop, &C::sErgoStopEntry, MergeRule::Second, NoBound},
        {"bSocketRelease", Kind::Flag, nullptr, nullptr, &C::bSocketRelease, &C::sSocketReleaseEntry, MergeRule::Second,
         NoBound},
        {"bVibrationOnNok", Kind::Flag, nullptr, nullptr, &C::bVibrationOnNok, &C::sVibrationOnNokEntry,
         MergeRule::Second, NoBound},
        {"bTightTorqueCtrl", Kind::Flag, nullptr, nullptr, &C::bTightTorqueCtrl, &C::sTightTorqueCtrlEntry,
         MergeRule::Second, NoBound},
        {"bTightAngleCtrl", Kind::Flag, nullptr, nullptr, &C::bTightAngleCtrl, &C::sTightAngleCtrlEntry,
         MergeRule::Second, NoBound},
        {"bTightTqOrAngleCtrl", Kind::Flag, nullptr, nullptr, &C::bTightTqOrAngleCtrl, &C::sTightTqOrAngleCtrlEntry,
         MergeRule::Second, NoBound},
        {"bTightTqAndAngleCtrl", Kind::Flag, nullptr, nullptr, &C::bTightTqAndAngleCtrl, &C::sTightTqAndAngleCtrlEntry,
         MergeRule::Second, NoBound},
        {"bTightYieldPt", Kind::Flag, nullptr, nullptr, &C::bTightYieldPt, &C::sTightYieldPtEntry, MergeRule::Second,
         NoBound},
        {"bTightTorqueRate", Kind::Flag, nullptr, nullptr, &C::bTightTorqueRate, &C::sTightTorqueRateEntry,
         MergeRule::Second, NoBound},
        {"bLoosTorqueCtrl", Kind::Flag, nullptr, nullptr, &C::bLoosTorqueCtrl, &C::sLoosTorqueCtrlEntry,
         MergeRule::Second, NoBound},
        {"bLoosAngleCtrl", Kind::Flag, nullptr, nullptr, &C::bLoosAngleCtrl, &C::sLoosAngleCtrlEntry, MergeRule::Second,
         NoBound},
        {"bSelfTapStd", Kind::Flag, nullptr, nullptr, &C::bSelfTapStd, &C::sSelfTapStdEntry, MergeRule::Second,
         NoBound},
        {"bSelfTapAdv", Kind::Flag, nullptr, nullptr, &C::bSelfTapAdv, &C::sSelfTapAdvEntry, MergeRule::Second,
         NoBound},
        {"bPrevalingBw", Kind::Flag, nullptr, nullptr, &C::bPrevalingBw, &C::sPrevalingBwEntry, MergeRule::Second,
         NoBound},
        {"bPrevalingFw", Kind::Flag, nullptr, nullptr, &C::bPrevalingFw, &C::sPrevalingFwEntry, MergeRule::Second,
         NoBound},
        {"bJumpStep", Kind::Flag, nullptr, nullptr, &C::bJumpStep, &C::sJumpStepEntry, MergeRule::Second, NoBound},
        {"bActionOnNok", Kind::Flag, nullptr, nullptr, &C::bActionOnNok, &C::sActionOnNokEntry, MergeRule::Second,
         NoBound},
        {"bMotorCtlr2Speed", Kind::Flag, nullptr, nullptr, &C::bMotorCtlr2Speed, &C::sMotorCtlr2SpeedEntry,
         MergeRule::Second, NoBound},
        {"bMotorCtlr3Speed", Kind::Flag, nullptr, nullptr, &C::bMotorCtlr3Speed, &C::sMotorCtlr3SpeedEntry,
         MergeRule::Second, NoBound},
        {"bMotorAutoSpeed", Kind::Flag, nullptr, nullptr, &C::bMotorAutoSpeed, &C::sMotorAutoSpeedEntry,
         MergeRule::Second, NoBound},
        {"bHoldTorque", Kind::Flag, nullptr, nullptr, &C::bHoldTorque, &C::sHoldTorqueEntry, MergeRule::Second,
         NoBound},
        {"bStepSynchro", Kind::Flag, nullptr, nullptr, &C::bStepSynchro, &C::sStepSynchroEntry, MergeRule::Second,
         NoBound},
        {"bTorqueSynchro", Kind::Flag, nullptr, nullptr, &C::bTorqueSynchro, &C::sTorqueSynchroEntry, MergeRule::Second,
         NoBound},
        {"bSeatingDetection", Kind::Flag, nullptr, nullptr, &C::bSeatingDetection, &C::sSeatingDetectionEntry,
         MergeRule::RuvexFeature, NoBound},
        {"bZeroTorqueAngle", Kind::Flag, nullptr, nullptr, &C::bZeroTorqueAngle, &C::sZeroTorqueAngleEntry,
         MergeRule::RuvexFeature, NoBound},
        {"bECompass", Kind::Flag, nullptr, nullptr, &C::bECompass, &C::sECompassEntry, MergeRule::Second, NoBound},
        {"bBrakeRundownCtrl", Kind::Flag, nullptr, nullptr, &C::bBrakeRundownCtrl, &C::sBrakeRundownCtrlEntry,
         MergeRule::Second, NoBound},
        {"bBrakingCtrl", Kind::Flag, nullptr, nullptr, &C::bBrakingCtrl, &C::sBrakingCtrlEntry, MergeRule::Second,
         NoBound},
        {"bMonRehit", Kind::Flag, nullptr, nullptr, &C::bMonRehit, &C::sMonRehitEntry, MergeRule::Second, NoBound},
        {"bMonOverAllAngle", Kind::Flag, nullptr, nullptr, &C::bMonOverAllAngle, &C::sMonOverAllAngleEntry,
         MergeRule::Second, NoBound},
        {"bMonOverAllTime", Kind::Flag, nullptr, nullptr, &C::bMonOverAllTime, &C::sMonOverAllTimeEntry,
         MergeRule::Second, NoBound},
        {"bMonCurrent", Kind::Flag, nullptr, nullptr, &C::bMonCurrent, &C::sMonCurrentEntry, MergeRule::Second,
         NoBound},
        {"bMonSlipOff", Kind::Flag, nullptr, nullptr, &C::bMonSlipOff, &C::sMonSlipOffEntry, MergeRule::Second,
         NoBound},
        {"bMonStickSlip", Kind::Flag, nullptr, nullptr, &C::bMonStickSlip, &C::sMonStickSlipEntry, MergeRule::Second,
         NoBound},
        {"bMon2ndTorque", Kind::Flag, nullptr, nullptr, &C::bMon2ndTorque, &C::sMon2ndTorqueEntry, MergeRule::Second,
         NoBound},
        {"bMonYieldPoint", Kind::Flag, nullptr, nullptr, &C::bMonYieldPoint, &C::sMonYieldPointEntry, MergeRule::Second,
         NoBound},
        {"bMonTorqueRate", Kind::Flag, nullptr, nullptr, &C::bMonTorqueRate, &C::sMonTorqueRateEntry, MergeRule::Second,
         NoBound},
        {"bMon2ndPartAngle", Kind::Flag, nullptr, nullptr, &C::bMon2ndPartAngle, &C::sMon2ndPartAngleEntry,
         MergeRule::Second, NoBound},
        {"bMon2ndAngle", Kind::Flag, nullptr, nullptr, &C::bMon2ndAngle, &C::sMon2ndAngleEntry, MergeRule::Second,
         NoBound},
        {"bMonTime", Kind::Flag, nullptr, nullptr, &C::bMonTime, &C::sMonTimeEntry, MergeRule::Second, NoBound},
        {"bToolCalib", Kind::Flag, nullptr, nullptr, &C::bToolCalib, &C::sToolCalibEntry, MergeRule::Second, NoBound},
        {"bToolCalibComplete", Kind::Flag, nullptr, nullptr, &C::bToolCalibComplete, &C::sToolCalibCompleteEntry,
         MergeRule::Second, NoBound},
        {"bSynchronousWorkgroup", Kind::Flag, nullptr, nullptr, &C::bSynchronousWorkgroup,
         &C::sSynchronousWorkgroupEntry, MergeRule::Second, NoBound},
        {"bSynchronousWorkgroupPrimary", Kind::Flag, nullptr, nullptr, &C::bSynchronousWorkgroupPrimary,
         &C::sSynchronousWorkgroupPrimaryEntry, MergeRule::Second, NoBound},
        {"sVersionNumberArg", Kind::Text, nullptr, &C::sVersionNumberArg, nullptr, nullptr, MergeRule::None, NoBound},
        {"bGeolocPosition", Kind::Flag, nullptr, nullptr, &C::bGeolocPosition, nullptr, MergeRule::None, NoBound},
        {"bRemovableAccessory", Kind::Flag, nullptr, nullptr, &C::bRemovableAccessory, nullptr, MergeRule::None,
         NoBound},
        {"bBatteryTool", Kind::Flag, nullptr, nullptr, &C::bBatteryTool, nullptr, MergeRule::None, NoBound},
        {"bKelvo3Node", Kind::Flag, nullptr, nullptr, &C::bKelvo3Node, nullptr, MergeRule::None, NoBound},
        {"bKelvo3Station", Kind::Flag, nullptr, nullptr, &C::bKelvo3Station, nullptr, MergeRule::None, NoBound},
        {"bMultiKelvo3", Kind::Flag, nullptr, nullptr, &C::bMultiKelvo3, nullptr, MergeRule::None, NoBound},
        {"bEDU", Kind::Flag, nullptr, nullptr, &C::bEDU, nullptr, MergeRule::None, NoBound},
        {"bLunetAdvanced", Kind::Flag, nullptr, nullptr, &C::bLunetAdvanced, nullptr, MergeRule::None, NoBound},
        {"uiNbMaxWirelessAccessories", Kind::Int, &C::uiNbMaxWirelessAccessories, nullptr, nullptr, nullptr,
         MergeRule::Second, NoBound},
        {"uiMaxTessenConfig", Kind::Int, &C::uiMaxTessenConfig, nullptr, nullptr, nullptr, MergeRule::First, NoBound},
        {"uiMaxSynchronousWorkgroupTessenConfig", Kind::Int, &C::uiMaxSynchronousWorkgroupTessenConfig, nullptr,
         nullptr, nullptr, MergeRule::First, NoBound},
        {"uiOpenProtocolV2Level", Kind::Int, &C::uiOpenProtocolV2Level, nullptr, nullptr, nullptr, MergeRule::Second,
         NotNegative},
        {"bIsPowerOverEthernetAvailable", Kind::Flag, nullptr, nullptr, &C::bIsPowerOverEthernetAvailable, nullptr,
         MergeRule::First, NoBound},
    };
    return table;
}

// A new record starts as not given. Used as the second record of a merge, it lets the first one's
// values through wherever the row's rule chooses between the two.
Characteristics::Characteristics()
{
    ResetAttributes();
}

// The name is a function-local static, so the returned reference stays valid after the call.
const OMString& Characteristics::getClassName() const
{
    static const OMString name("Characteristics");
    return name;
}

// Puts the fields of the table back to their not-given marks. LoadAttributes relies on it, so that
// nothing from an earlier load remains where a parameter is absent.
void Characteristics::ResetAttributes()
{
    for (const Row& row : rows()) {
        switch (row.kind) {
        case Kind::Int:
            // Marks the number as not given. 0 would not do, since it is a value that a record can
            // really hold: Merge takes a 0 from the second record but passes over -1.
            this->*row.number = -1;
            break;
        case Kind::Text:
            this->*row.text = OMString();
            break;
        case Kind::Flag:
            // False alone does not tell "off" from "not given"; the emptied entry text does. Rows
            // without an entry have no such mark.
            this->*row.flag = false;
            if (row.entry != nullptr)
                this->*row.entry = OMString();
            break;
        }
    }
    // Has to follow the loop, which has just cleared this flag with the others: its starting value
    // is true.
    bIsPowerOverEthernetAvailable = true;
}

// Mode 0 runs both passes, 1 the first alone and 2 the second alone. The fields are read in the
// first pass; the second one only begins and ends a load on the support. Returns 0 when done and
// for an unknown mode, else the failure code.
int Characteristics::Load(PersistenceSupport* support, const int& mode)
{
    // As an unsigned number a negative mode becomes very large: -1 turns into the greatest
    // unsigned value, so the single test below rejects it together with 3 and above.
    const unsigned pass = static_cast<unsigned>(mode);
    if (pass > 2)
        return 0;
    // Tested after the mode, so an unknown mode answers 0 even without a support.
    if (support == nullptr) {
        KLOG(Loggable::ERROR, kCharacteristicsUnit, "Load", PersistenceSupport::loadFailureText(-1));
        return -1;
    }
    if (pass == 0 || pass == 1) {
        // A failure here returns before the reset in LoadAttributes, so the record keeps the
        // values it had.
        if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 0), *this, kCharacteristicsUnit,
                                                              "Load"))
            return failed;
        LoadAttributes(support);
        // A complete load keeps the support open for the second pass.
        support->endLoad(this, pass == 0 ? 1 : 0);
    }
    // Mode 1 stops here; mode 0 goes on to the second pass with the support still open.
    if (pass == 1)
        return 0;
    // When this fails in mode 0 the fields have already been replaced by the first pass: the
    // caller gets the failure code together with a newly loaded record.
    if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 1), *this, kCharacteristicsUnit,
                                                          "Load"))
        return failed;
    support->endLoad(this, 0);
    return 0;
}

// Works in a fixed order: reset, read the rows, cut the numbers that are too high, then derive the
// Veltrane flag if the file does not have it. The derivation uses the model and the long text, so
// it cannot move ahead of the reading.
void Characteristics::LoadAttributes(PersistenceSupport* support)
{
    ResetAttributes();
    // Asked separately because the flag's value after reading could not tell a missing parameter
    // from one set to false.
    const bool veltraneGiven = support->hasParam(kVeltraneProtocol);
    for (const Row& row : rows()) {
        switch (row.kind) {
        case Kind::Int:
            support->readInt(row.name, this->*row.number);
            break;
        case Kind::Text:
            support->readText(row.name, this->*row.text);
            break;
        case Kind::Flag:
            // Leaves the switch, not the loop: this row is skipped and the flag gets its derived
            // value at the end.
            if (row.flag == &Characteristics::bVeltraneProtocolActivation && !veltraneGiven)
                break;
            // The same parameter is read twice: as a flag for its value, then as text so that
            // Merge can later see whether it was given at all.
            support->readBool(row.name, this->*row.flag);
            if (row.entry != nullptr)
                support->readText(row.name, this->*row.entry);
            break;
        }
    }

    // Upper limits only. A number that was not given (-1) lies below each limit and stays as it
    // is; numbers that are too low are left for Merge.
    static const LoadBound bounds[] = {
        {&Characteristics::uiNbMaxAP, NB_EXTREME_MAX_AP, "uiNbMaxAP > NB_EXTREME_MAX_AP"},
        {&Characteristics::uiNbMaxPset, NB_EXTREME_MAX_PSET, "uiNbMaxPset > NB_EXTREME_MAX_PSET"},
        {&Characteristics::uiNbMaxStep, NB_EXTREME_MAX_STEP_WITH_RUVEX_3,
         "uiNbMaxStep > NB_EXTREME_MAX_STEP_WITH_RUVEX_3"},
        {&Characteristics::uiNbMaxSynchronousWorkgroupTools, NB_EXTREME_MAX_SPINDLE,
         "uiNbMaxSynchronousWorkgroupTools > NB_EXTREME_MAX_SPINDLE"},
    };
    // Holds one message, so the log can name fewer fields than were cut: with uiNbMaxAP and
    // uiNbMaxStep both too high, both are reduced and the line names uiNbMaxStep, the later one in
    // the list.
    const char* message = nullptr;
    for (const LoadBound& bound : bounds) {
        if (this->*bound.number > bound.limit) {
            this->*bound.number = bound.limit;
            message = bound.message;
        }
    }
    if (message != nullptr)
        KLOG(Loggable::ERROR, kCharacteristicsUnit, "LoadAttributes", message);

    // Without the parameter, the add-on device decides. Model 2 with any long text other than the
    // essential one gives true; model 1, a model that was not given (-1) or the essential device
    // gives false.
    if (!veltraneGiven) {
        bVeltraneProtocolActivation = uiRuvexModel > 1 && sRuvexLongText != kEssentialRuvex;
        // Filling the entry makes the derived value count as given. In a merge, a derived "false"
        // of the second record therefore wins over a true flag of the first.
        sVeltraneProtocolActivationEntry = bVeltraneProtocolActivation ? "true" : "false";
    }
}

// Answers -1 without a support, the negative code of beginStore when the store cannot begin, and
// otherwise what endStore answers. The individual writes return nothing that is looked at here.
int Characteristics::Store(PersistenceSupport* support)
{
    if (support == nullptr) {
        KLOG(Loggable::ERROR, kCharacteristicsUnit, "Store", " Cannot open the file");
        return -1;
    }
    const int begun = support->beginStore(this);
    // Other negative codes of beginStore go back to the caller without a log line.
    if (begun == -1)
        KLOG(Loggable::ERROR, kCharacteristicsUnit, "Store", " Cannot open the file");
    // A store that could not begin has no block to write into: nothing is written.
    if (begun < 0)
        return begun;
    StoreAttributes(support);
    // Closes the store begun above. Results -4 and -3 get their own log line; whatever the result
    // is, the caller receives it.
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kCharacteristicsUnit, "Store", " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, kCharacteristicsUnit, "Store", " Error during store action");
    return result;
}

// Writes values as they stand: a number that was not given goes out as -1. Entry texts are not
// written, so the file does not show whether a false flag had been given or was merely never set.
void Characteristics::StoreAttributes(PersistenceSupport* support) const
{
    for (const Row& row : rows()) {
        switch (row.kind) {
        case Kind::Int:
            support->writeInt(row.name, this->*row.number);
            break;
        case Kind::Text:
            support->writeText(row.name, this->*row.text);
            break;
        case Kind::Flag:
            support->writeBool(row.name, this->*row.flag);
            break;
        }
    }
}

// Chooses each field from one of the two records, then settles the two device features, then
// applies the lower limits. The later steps read this record's merged values, so the order
// matters. The second record normally wins where it gives a value, and the row's rule can hand a
// field to the first one instead.
void Characteristics::Merge(const Characteristics& firstRecord, const Characteristics& secondRecord)
{
    // Copies, so that this record may be one of the two.
    const Characteristics first(firstRecord);
    const Characteristics second(secondRecord);
    // Needs both: the VW XML flag of the second record and a controller type 0, 1 or 2 in the
    // first. With type 1 and the flag on, 500 results in the first and 1000 in the second give
    // 500; with type 3 they give 1000.
    const bool resultsOnController = second.bVWXMLProtocol && keepsResultsOnController(first.uiControllerType);
    // Narrower than the test above, as type 1 is not included, and independent of the VW XML flag.
    // It governs the rows that count tightening units.
    const bool unitsOnController = first.uiControllerType == 0 || first.uiControllerType == 2;
    for (const Row& row : rows()) {
        bool fromFirst = false;
        switch (row.merge) {
        // Goes on to the next row, so this record keeps the value it had before the merge,
        // whichever two records were passed.
        case MergeRule::None:
            continue;
        case MergeRule::First:
            fromFirst = true;
            break;
        case MergeRule::ResultsOnController:
            fromFirst = resultsOnController;
            break;
        case MergeRule::UnitsOnController:
            fromFirst = unitsOnController;
            break;
        // Both rules leave fromFirst false, so what the second record gives decides. The feature
        // rows are looked at again after this loop.
        case MergeRule::Second:
        case MergeRule::RuvexFeature:
            break;
        }
        switch (row.kind) {
        case Kind::Int:
            // The condition covers both tests, since || binds tighter than ?:. With 250 in the
            // first record, -1 in the second gives 250, while 0 in the second gives 0, which a
            // lower limit may still raise below.
            this->*row.number = fromFirst || second.*row.number == -1 ? first.*row.number : second.*row.number;
            break;
        case Kind::Text:
            // An empty text in the second record counts as not given, so it cannot be used to
            // blank out the first one's text.
            this->*row.text = fromFirst || (second.*row.text).empty() ? first.*row.text : second.*row.text;
            break;
        // The entry text of the second record tells whether its flag was given. A false with entry
        // "false" switches off a true of the first record; a false with an empty entry leaves that
        // true in place. The null test on the entry pointer has to come before its use.
        case Kind::Flag:
            // A flag without entry text is merged only as "first".
            this->*row.flag = fromFirst || row.entry == nullptr || (second.*row.entry).empty() ? first.*row.flag
                                                                                               : second.*row.flag;
            break;
        }
    }

    // An add-on device beyond model 1 brings seating detection and the zero-torque angle unless it says
    // otherwise or is the essential one; model 1 has neither.
    for (const Row& row : rows()) {
        if (row.merge != MergeRule::RuvexFeature)
            continue;
        // The model and the long text are the merged ones, while the entry is that of the second
        // record. With model 2 and an empty entry, the feature becomes true even if the first
        // record says false; an entry "false" in the second record keeps it off.
        if (uiRuvexModel > 1 && (second.*row.entry).empty() && sRuvexLongText != kEssentialRuvex) {
            this->*row.flag = true;
            // Any text that is not empty marks the flag as given; here it is the parameter's name,
            // such as "bSeatingDetection". The value itself is in the flag, not in this text.
            this->*row.entry = row.name;
        }
    }
    // Overrides the choice made in the first loop: even an explicit "true" in the second record is
    // cleared for model 1. Emptying the entry makes the flag count as not given in a later merge.
    if (uiRuvexModel == 1) {
        for (const Row& row : rows()) {
            if (row.merge == MergeRule::RuvexFeature) {
                this->*row.flag = false;
                this->*row.entry = OMString();
            }
        }
    }

    // Collects the corrections of all rows, so that at most one line is logged however many
    // numbers were raised.
    bool corrected = false;
    for (const Row& row : rows()) {
        if (row.kind != Kind::Int)
            continue;
        int32_t& value = this->*row.number;
        // Also catches numbers that neither record gave. With -1 in both, uiNbMaxResults becomes 1
        // and uiNbMaxCurve becomes 0, while a row marked NoBound such as uiNbMaxPowerbox stays at
        // -1. For AtLeastOne a given 0 is raised to 1 as well.
        if ((row.bounds & AtLeastOne) != 0 && value <= 0) {
            value = 1;
            corrected = true;
        } else if ((row.bounds & NotNegative) != 0 && value < 0) {
            value = 0;
            corrected = true;
        }
    }
    // The log line is the sole sign of a correction, since Merge returns nothing. It is written
    // for a missing number as well as for a wrong one.
    if (corrected)
        KLOG(Loggable::ERROR, kCharacteristicsUnit, "Merge",
             "Default value used, Characteristics file may be corrupted");
}

// Compares the fields that have a row in the table and stops at the first difference; a field
// without a row would not affect the answer.
bool Characteristics::operator==(const Characteristics& other) const
{
    for (const Row& row : rows()) {
        switch (row.kind) {
        case Kind::Int:
            if (this->*row.number != other.*row.number)
                return false;
            break;
        case Kind::Text:
            if (this->*row.text != other.*row.text)
                return false;
            break;
        case Kind::Flag:
            if (this->*row.flag != other.*row.flag)
                return false;
            // Entry texts count too: two records whose flags are both false differ when one was
            // given as "false" and the other was not given. This keeps apart records that Merge
            // would treat differently.
            if (row.entry != nullptr && this->*row.entry != other.*row.entry)
                return false;
            break;
        }
    }
    return true;
}
