// Characteristics: what a tightening controller or its add-on device offers: type, model and version codes,
// the add-on device's designations, 39 capacity limits (-1: not given), 88 feature flags and a version text.
// Beside 79 of the flags it keeps the entry text that the flag's line had when the record was last loaded
// (empty when the line was absent), which tells a merge whether the record gives that flag at all. The record
// persists as one block "Characteristics" of lines "name : value" (the characteristics text); the table of its
// 131 stored attributes (Characteristics.cpp) gives their order, their kind, their merge rule and their bounds.
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/Loggable.h"
#include "base/ModelAttribute.h"
#include "framework/OMString.h"
#include "serialization/PersistentItem.h"

#include <cstdint>
#include <vector>

// Holds a capability record in plain member fields and describes those same fields a second time
// as a static table of member pointers. The table lets one loop handle values of three types, as
// each row says which field it reaches and how that field is merged and bounded. A record is
// filled by Load, or by Merge from two other records, and is written out by Store. Load and Store
// handle the return codes around LoadAttributes and StoreAttributes, which handle the attributes
// themselves. The entry texts link loading to merging, so both source records should be loaded
// before they are merged.
class PersistenceSupport;

// The 131 stored attributes are 39 of type int32_t, 4 texts and 88 flags, and the 79 entry texts
// come on top as working data without rows of their own. An entry text tells "given as false" from
// "not given", which the bool alone cannot do. A source record whose flags were set in code while
// their entry texts stayed empty therefore looks to a merge as if it gave none of those flags. A
// new attribute needs both a field here and a row in the table, since a field without a row is
// unknown to whatever walks rows().
class Characteristics : public Loggable, public PersistentItem {
public:
    // Bounds applied on loading.
    static constexpr int32_t NB_EXTREME_MAX_AP = 250;
    // Equal to the AP limit above, but a constant of its own. The flag AtMost250 carries the
    // number in its name, so changing just one of the two constants means that a single flag can
    // no longer stand for both.
    static constexpr int32_t NB_EXTREME_MAX_PSET = 250;
    // A limit on steps, tied by its name to one add-on device model. The value is the same as for
    // spindles below, and AtMost40 is the one flag in Bound that names this number.
    static constexpr int32_t NB_EXTREME_MAX_STEP_WITH_RUVEX_3 = 40;
    // These constants are initialised inside the class. Before C++17, binding one to a reference,
    // as std::min does with its arguments, also needs a definition outside the class; from C++17
    // on they are implicitly inline and need none.
    static constexpr int32_t NB_EXTREME_MAX_SPINDLE = 40;
    // The add-on device designation that keeps the default rules from turning features on.
    static const char* const kEssentialRuvex;

    // How one stored attribute is held, merged and bounded.
    enum class Kind { Int, Text, Flag };
    // Chosen row by row, so neighbouring attributes can be settled differently in the same merge.
    // First and Second match the parameters of Merge: first is the controller's record, second the
    // add-on device's. Swapping the arguments of Merge would thus turn these rules round without
    // any compile error. Second has the value zero, so a row whose merge field is
    // value-initialised gets that rule and not None. A new rule also needs its own handling
    // wherever the rules are applied.
    enum class MergeRule { Second, First, None, ResultsOnController, UnitsOnController, RuvexFeature };
    // Each value is a separate bit, so a lower and an upper bound can be joined with the |
    // operator. NotNegative | AtMost250 gives 2 | 4 = 6 and means 0 to 250; AtLeastOne | AtMost40
    // gives 1 | 8 = 9 and means 1 to 40. A further bound has to take the next free bit, 16,
    // because 10 would read as NotNegative together with AtMost40. The marker -1 for "not given"
    // lies outside the range of both lower bounds.
    enum Bound : uint32_t { NoBound = 0, AtLeastOne = 1, NotNegative = 2, AtMost250 = 4, AtMost40 = 8 };
    // One line of the table. It holds pointers to members, not addresses inside some object, so a
    // single table serves every record: with a record c and a row r, c.*r.number is that record's
    // own integer. The code must look at kind before following a pointer, since following a null
    // member pointer is undefined behaviour. The order of the fields matters to brace
    // initialisation, where text and entry have the same type and could be swapped without the
    // compiler noticing.
    struct Row {
        // The name in the stored "name : value" line, so it is part of the stored format: after a
        // rename, a text stored earlier no longer has a line of the expected name. The row does
        // not own the characters, which must live as long as the table; a string literal does.
        const char* name;
        // Selects which of the next three pointers applies: Int goes with number, Text with text
        // and Flag with flag.
        Kind kind;
        // Followed for Kind::Int only. It also reaches the codes for type, model and version,
        // which are held as int32_t just like the limits.
        int32_t Characteristics::*number;
        // Followed for Kind::Text only: the three designations of the add-on device and the
        // version text. The entry text of a flag is reached through entry instead.
        OMString Characteristics::*text;
        // Followed for Kind::Flag only, and set for all 88 flags, whether or not they have an
        // entry text.
        bool Characteristics::*flag;
        // Null for 9 of the 88 flags: bIsPowerOverEthernetAvailable and the eight from
        // bGeolocPosition to bLunetAdvanced. Test it before use, even when kind is Flag.
        OMString Characteristics::*entry; // null for a flag without entry text
        // Read together with kind, as a rule made for flags makes no sense on a number or a text.
        MergeRule merge;
        // A sum of Bound bits, kept as uint32_t because joining two enumerators gives an integer
        // that does not convert back to Bound without a cast. Zero means unbounded. The bits
        // describe numeric ranges, so they have a meaning for Kind::Int only.
        uint32_t bounds;
    };
    // The 131 stored attributes in their stored order.
    static const std::vector<Row>& rows();

    // Has to be declared, because the copy constructor declared below stops the compiler from
    // supplying a default constructor.
    Characteristics();
    ~Characteristics() override = default;
    // Copies the entry texts along with the values, so a copy merges just as its source would.
    // Declaring the copy operations also means there are no implicit move operations: std::move on
    // a record still copies every string.
    Characteristics(const Characteristics&) = default;
    // Replaces the whole record, entry texts included, so nothing from the target's last load
    // remains to influence a later merge.
    Characteristics& operator=(const Characteristics&) = default;

    // Every attribute, entry texts included, back to its default.
    void ResetAttributes();
    // Mode 0 loads completely, 1 makes the first pass only, 2 the second pass only (which reads nothing), any
    // other mode does nothing. 0 on success, else the support's code (-1, -2 or -5), logged.
    int Load(PersistenceSupport* support, const int& mode) override;
    // The first loading pass: defaults, every entry, the bounds and the default of the Veltrane protocol flag.
    void LoadAttributes(PersistenceSupport* support);
    // 0 on success, else the support's code (-1, -3, -4 logged); nothing is written when the store cannot begin.
    int Store(PersistenceSupport* support) override;
    // The writing part of Store. It returns nothing, so a caller who uses it directly gets no code
    // back, and the check that the store can begin belongs to Store. Being const, it cannot alter
    // the record's own fields while writing them.
    void StoreAttributes(PersistenceSupport* support) const;
    // This record from the controller's (first) and the add-on device's (second) records.
    void Merge(const Characteristics& first, const Characteristics& second);

    // An attribute added to the class has to take part here as well, otherwise two records that
    // differ in it alone count as equal.
    bool operator==(const Characteristics& other) const;
    // Defined as the negation of the operator above, so the two cannot disagree and only one of
    // them needs upkeep.
    bool operator!=(const Characteristics& other) const { return !(*this == other); }

    // Returns a reference, so the string behind it must outlive the call; a local variable in the
    // body would leave the caller with a dangling reference.
    const OMString& getClassName() const override;
    // Deliberately empty in effect: a call through the base interface leaves every value and entry
    // text as it was. Code that wants the defaults back must call ResetAttributes.
    void clearContent() override {}
    // Ignores both texts, as the record consists of numbers, flags and texts only and holds no
    // links to other items.
    void newLink(const OMString&, const OMString&) override {}

    // Each line gives the type, the field name and the same name with a capital first letter. The
    // entry text of a flag is named after it by replacing the leading b with s and adding Entry,
    // so bJog goes with sJogEntry. A new flag that a merge must recognise as given or absent needs
    // that second field too, and its row must point to both; pairing a flag with another flag's
    // entry text would compile, as all entry texts share one type.
    MODEL_ATTRIBUTE(int32_t, uiControllerType, UiControllerType)
    MODEL_ATTRIBUTE(int32_t, uiRuvexModel, UiRuvexModel)
    MODEL_ATTRIBUTE(int32_t, uiRuvexVersion, UiRuvexVersion)
    MODEL_ATTRIBUTE(OMString, sRuvexShortText, SRuvexShortText)
    MODEL_ATTRIBUTE(OMString, sRuvexLongText, SRuvexLongText)
    MODEL_ATTRIBUTE(OMString, sRuvexCustomer, SRuvexCustomer)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxResults, UiNbMaxResults)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxResultsAP, UiNbMaxResultsAP)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxCurve, UiNbMaxCurve)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxPsetVersions, UiNbMaxPsetVersions)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxGeoLocBoxPosition, UiNbMaxGeoLocBoxPosition)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxGeoLocPosition, UiNbMaxGeoLocPosition)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxGeoLocPositionLoaded, UiNbMaxGeoLocPositionLoaded)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxGeoLocPositionVersion, UiNbMaxGeoLocPositionVersion)
    MODEL_ATTRIBUTE(int32_t, uiMaxNbOfEvents, UiMaxNbOfEvents)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxSpindle, UiNbMaxSpindle)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxTU, UiNbMaxTU)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxBTTU, UiNbMaxBTTU)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxBTTUInternalAP, UiNbMaxBTTUInternalAP)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxBTTUStationMixed, UiNbMaxBTTUStationMixed)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxTotalTU, UiNbMaxTotalTU)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxPset, UiNbMaxPset)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxPsetForKorrinTU, UiNbMaxPsetForKorrinTU)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxPsetLoaded, UiNbMaxPsetLoaded)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxStep, UiNbMaxStep)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxAAForBTTU, UiNbMaxAAForBTTU)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxAAForCabledTU, UiNbMaxAAForCabledTU)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxAAForKorrinTU, UiNbMaxAAForKorrinTU)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxAP, UiNbMaxAP)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxAPForKorrinTU, UiNbMaxAPForKorrinTU)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxAPLoaded, UiNbMaxAPLoaded)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxBatchCount, UiNbMaxBatchCount)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxSynchronousWorkgroupTools, UiNbMaxSynchronousWorkgroupTools)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxDrivesPerPowerbox, UiNbMaxDrivesPerPowerbox)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxDrives, UiNbMaxDrives)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxPowerbox, UiNbMaxPowerbox)
    MODEL_ATTRIBUTE(int32_t, uiNbInternalInput, UiNbInternalInput)
    MODEL_ATTRIBUTE(int32_t, uiNbInternalOutput, UiNbInternalOutput)
    MODEL_ATTRIBUTE(bool, bLearningMode, BLearningMode)
    MODEL_ATTRIBUTE(bool, bQuickStep, BQuickStep)
    MODEL_ATTRIBUTE(bool, bKelvonet, BKelvonet)
    MODEL_ATTRIBUTE(bool, bQuorral, BQuorral)
    MODEL_ATTRIBUTE(bool, bKelvo3HdlTool, BKelvo3HdlTool)
    MODEL_ATTRIBUTE(bool, bKelvo2HdlTool, BKelvo2HdlTool)
    MODEL_ATTRIBUTE(bool, bKelvo3Spindle, BKelvo3Spindle)
    MODEL_ATTRIBUTE(bool, bKelvo2Spindle, BKelvo2Spindle)
    MODEL_ATTRIBUTE(bool, bPlexrule, BPlexrule)
    MODEL_ATTRIBUTE(bool, bVirtualCable, BVirtualCable)
    MODEL_ATTRIBUTE(bool, bBackup, BBackup)
    MODEL_ATTRIBUTE(bool, bResultsOnRuvex, BResultsOnRuvex)
    MODEL_ATTRIBUTE(bool, bPsetsAPsOnRuvex, BPsetsAPsOnRuvex)
    MODEL_ATTRIBUTE(bool, bPsetRemoteProg, BPsetRemoteProg)
    MODEL_ATTRIBUTE(bool, bWebserver, BWebserver)
    MODEL_ATTRIBUTE(bool, bKelvoPC, BKelvoPC)
    MODEL_ATTRIBUTE(bool, bRemoteProg, BRemoteProg)
    MODEL_ATTRIBUTE(bool, bSimpleAP, BSimpleAP)
    MODEL_ATTRIBUTE(bool, bStaticAP, BStaticAP)
    MODEL_ATTRIBUTE(bool, bDynamicAP, BDynamicAP)
    MODEL_ATTRIBUTE(bool, bDistributedAP, BDistributedAP)
    MODEL_ATTRIBUTE(bool, bOneAccessPoint, BOneAccessPoint)
    MODEL_ATTRIBUTE(bool, bEmbeddedFieldbuses, BEmbeddedFieldbuses)
    MODEL_ATTRIBUTE(bool, bOpenProtocol, BOpenProtocol)
    MODEL_ATTRIBUTE(bool, bGMProtocol, BGMProtocol)
    MODEL_ATTRIBUTE(bool, bChryslerProtocol, BChryslerProtocol)
    MODEL_ATTRIBUTE(bool, bMercedesProtocol, BMercedesProtocol)
    MODEL_ATTRIBUTE(bool, bFordProtocol, BFordProtocol)
    MODEL_ATTRIBUTE(bool, bBMWProtocol, BBMWProtocol)
    MODEL_ATTRIBUTE(bool, bVWXMLProtocol, BVWXMLProtocol)
    MODEL_ATTRIBUTE(bool, bVolvoSJC, BVolvoSJC)
    MODEL_ATTRIBUTE(bool, bToyotaProtocol, BToyotaProtocol)
    MODEL_ATTRIBUTE(bool, bIPMProtocol, BIPMProtocol)
    MODEL_ATTRIBUTE(bool, bVeltraneProtocolActivation, BVeltraneProtocolActivation)
    MODEL_ATTRIBUTE(bool, bJog, BJog)
    MODEL_ATTRIBUTE(bool, bErgoStop, BErgoStop)
    MODEL_ATTRIBUTE(bool, bSocketRelease, BSocketRelease)
    MODEL_ATTRIBUTE(bool, bVibrationOnNok, BVibrationOnNok)
    MODEL_ATTRIBUTE(bool, bTightTorqueCtrl, BTightTorqueCtrl)
    MODEL_ATTRIBUTE(bool, bTightAngleCtrl, BTightAngleCtrl)
    MODEL_ATTRIBUTE(bool, bTightTqOrAngleCtrl, BTightTqOrAngleCtrl)
    MODEL_ATTRIBUTE(bool, bTightTqAndAngleCtrl, BTightTqAndAngleCtrl)
    MODEL_ATTRIBUTE(bool, bTightYieldPt, BTightYieldPt)
    MODEL_ATTRIBUTE(bool, bTightTorqueRate, BTightTorqueRate)
    MODEL_ATTRIBUTE(bool, bLoosTorqueCtrl, BLoosTorqueCtrl)
    MODEL_ATTRIBUTE(bool, bLoosAngleCtrl, BLoosAngleCtrl)
    MODEL_ATTRIBUTE(bool, bSelfTapStd, BSelfTapStd)
    MODEL_ATTRIBUTE(bool, bSelfTapAdv, BSelfTapAdv)
    MODEL_ATTRIBUTE(bool, bPrevalingBw, BPrevalingBw)
    MODEL_ATTRIBUTE(bool, bPrevalingFw, BPrevalingFw)
    MODEL_ATTRIBUTE(bool, bJumpStep, BJumpStep)
    MODEL_ATTRIBUTE(bool, bActionOnNok, BActionOnNok)
    MODEL_ATTRIBUTE(bool, bMotorCtlr2Speed, BMotorCtlr2Speed)
    MODEL_ATTRIBUTE(bool, bMotorCtlr3Speed, BMotorCtlr3Speed)
    MODEL_ATTRIBUTE(bool, bMotorAutoSpeed, BMotorAutoSpeed)
    MODEL_ATTRIBUTE(bool, bHoldTorque, BHoldTorque)
    MODEL_ATTRIBUTE(bool, bStepSynchro, BStepSynchro)
    MODEL_ATTRIBUTE(bool, bTorqueSynchro, BTorqueSynchro)
    MODEL_ATTRIBUTE(bool, bSeatingDetection, BSeatingDetection)
    MODEL_ATTRIBUTE(bool, bZeroTorqueAngle, BZeroTorqueAngle)
    MODEL_ATTRIBUTE(bool, bECompass, BECompass)
    MODEL_ATTRIBUTE(bool, bBrakeRundownCtrl, BBrakeRundownCtrl)
    MODEL_ATTRIBUTE(bool, bBrakingCtrl, BBrakingCtrl)
    MODEL_ATTRIBUTE(bool, bMonRehit, BMonRehit)
    MODEL_ATTRIBUTE(bool, bMonOverAllAngle, BMonOverAllAngle)
    MODEL_ATTRIBUTE(bool, bMonOverAllTime, BMonOverAllTime)
    MODEL_ATTRIBUTE(bool, bMonCurrent, BMonCurrent)
    MODEL_ATTRIBUTE(bool, bMonSlipOff, BMonSlipOff)
    MODEL_ATTRIBUTE(bool, bMonStickSlip, BMonStickSlip)
    MODEL_ATTRIBUTE(bool, bMon2ndTorque, BMon2ndTorque)
    MODEL_ATTRIBUTE(bool, bMonYieldPoint, BMonYieldPoint)
    MODEL_ATTRIBUTE(bool, bMonTorqueRate, BMonTorqueRate)
    MODEL_ATTRIBUTE(bool, bMon2ndPartAngle, BMon2ndPartAngle)
    MODEL_ATTRIBUTE(bool, bMon2ndAngle, BMon2ndAngle)
    MODEL_ATTRIBUTE(bool, bMonTime, BMonTime)
    MODEL_ATTRIBUTE(bool, bToolCalib, BToolCalib)
    MODEL_ATTRIBUTE(bool, bToolCalibComplete, BToolCalibComplete)
    MODEL_ATTRIBUTE(bool, bSynchronousWorkgroup, BSynchronousWorkgroup)
    MODEL_ATTRIBUTE(bool, bSynchronousWorkgroupPrimary, BSynchronousWorkgroupPrimary)
    MODEL_ATTRIBUTE(OMString, sVersionNumberArg, SVersionNumberArg)
    MODEL_ATTRIBUTE(bool, bGeolocPosition, BGeolocPosition)
    MODEL_ATTRIBUTE(bool, bRemovableAccessory, BRemovableAccessory)
    MODEL_ATTRIBUTE(bool, bBatteryTool, BBatteryTool)
    MODEL_ATTRIBUTE(bool, bKelvo3Node, BKelvo3Node)
    MODEL_ATTRIBUTE(bool, bKelvo3Station, BKelvo3Station)
    MODEL_ATTRIBUTE(bool, bMultiKelvo3, BMultiKelvo3)
    MODEL_ATTRIBUTE(bool, bEDU, BEDU)
    MODEL_ATTRIBUTE(bool, bLunetAdvanced, BLunetAdvanced)
    MODEL_ATTRIBUTE(int32_t, uiNbMaxWirelessAccessories, UiNbMaxWirelessAccessories)
    MODEL_ATTRIBUTE(int32_t, uiMaxTessenConfig, UiMaxTessenConfig)
    MODEL_ATTRIBUTE(int32_t, uiMaxSynchronousWorkgroupTessenConfig, UiMaxSynchronousWorkgroupTessenConfig)
    MODEL_ATTRIBUTE(int32_t, uiOpenProtocolV2Level, UiOpenProtocolV2Level)
    MODEL_ATTRIBUTE(bool, bIsPowerOverEthernetAvailable, BIsPowerOverEthernetAvailable)

    // The entry texts of the flags.
    MODEL_ATTRIBUTE(OMString, sLearningModeEntry, SLearningModeEntry)
    MODEL_ATTRIBUTE(OMString, sQuickStepEntry, SQuickStepEntry)
    MODEL_ATTRIBUTE(OMString, sKelvonetEntry, SKelvonetEntry)
    MODEL_ATTRIBUTE(OMString, sQuorralEntry, SQuorralEntry)
    MODEL_ATTRIBUTE(OMString, sKelvo3HdlToolEntry, SKelvo3HdlToolEntry)
    MODEL_ATTRIBUTE(OMString, sKelvo2HdlToolEntry, SKelvo2HdlToolEntry)
    MODEL_ATTRIBUTE(OMString, sKelvo3SpindleEntry, SKelvo3SpindleEntry)
    MODEL_ATTRIBUTE(OMString, sKelvo2SpindleEntry, SKelvo2SpindleEntry)
    MODEL_ATTRIBUTE(OMString, sPlexruleEntry, SPlexruleEntry)
    MODEL_ATTRIBUTE(OMString, sVirtualCableEntry, SVirtualCableEntry)
    MODEL_ATTRIBUTE(OMString, sBackupEntry, SBackupEntry)
    MODEL_ATTRIBUTE(OMString, sResultsOnRuvexEntry, SResultsOnRuvexEntry)
    MODEL_ATTRIBUTE(OMString, sPsetsAPsOnRuvexEntry, SPsetsAPsOnRuvexEntry)
    MODEL_ATTRIBUTE(OMString, sPsetRemoteProgEntry, SPsetRemoteProgEntry)
    MODEL_ATTRIBUTE(OMString, sWebserverEntry, SWebserverEntry)
    MODEL_ATTRIBUTE(OMString, sKelvoPCEntry, SKelvoPCEntry)
    MODEL_ATTRIBUTE(OMString, sRemoteProgEntry, SRemoteProgEntry)
    MODEL_ATTRIBUTE(OMString, sSimpleAPEntry, SSimpleAPEntry)
    MODEL_ATTRIBUTE(OMString, sStaticAPEntry, SStaticAPEntry)
    MODEL_ATTRIBUTE(OMString, sDynamicAPEntry, SDynamicAPEntry)
    MODEL_ATTRIBUTE(OMString, sDistributedAPEntry, SDistributedAPEntry)
    MODEL_ATTRIBUTE(OMString, sOneAccessPointEntry, SOneAccessPointEntry)
    MODEL_ATTRIBUTE(OMString, sEmbeddedFieldbusesEntry, SEmbeddedFieldbusesEntry)
    MODEL_ATTRIBUTE(OMString, sOpenProtocolEntry, SOpenProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sGMProtocolEntry, SGMProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sChryslerProtocolEntry, SChryslerProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sMercedesProtocolEntry, SMercedesProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sFordProtocolEntry, SFordProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sBMWProtocolEntry, SBMWProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sVWXMLProtocolEntry, SVWXMLProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sVolvoSJCEntry, SVolvoSJCEntry)
    MODEL_ATTRIBUTE(OMString, sToyotaProtocolEntry, SToyotaProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sIPMProtocolEntry, SIPMProtocolEntry)
    MODEL_ATTRIBUTE(OMString, sVeltraneProtocolActivationEntry, SVeltraneProtocolActivationEntry)
    MODEL_ATTRIBUTE(OMString, sJogEntry, SJogEntry)
    MODEL_ATTRIBUTE(OMString, sErgoStopEntry, SErgoStopEntry)
    MODEL_ATTRIBUTE(OMString, sSocketReleaseEntry, SSocketReleaseEntry)
    MODEL_ATTRIBUTE(OMString, sVibrationOnNokEntry, SVibrationOnNokEntry)
    MODEL_ATTRIBUTE(OMString, sTightTorqueCtrlEntry, STightTorqueCtrlEntry)
    MODEL_ATTRIBUTE(OMString, sTightAngleCtrlEntry, STightAngleCtrlEntry)
    MODEL_ATTRIBUTE(OMString, sTightTqOrAngleCtrlEntry, STightTqOrAngleCtrlEntry)
    MODEL_ATTRIBUTE(OMString, sTightTqAndAngleCtrlEntry, STightTqAndAngleCtrlEntry)
    MODEL_ATTRIBUTE(OMString, sTightYieldPtEntry, STightYieldPtEntry)
    MODEL_ATTRIBUTE(OMString, sTightTorqueRateEntry, STightTorqueRateEntry)
    MODEL_ATTRIBUTE(OMString, sLoosTorqueCtrlEntry, SLoosTorqueCtrlEntry)
    MODEL_ATTRIBUTE(OMString, sLoosAngleCtrlEntry, SLoosAngleCtrlEntry)
    MODEL_ATTRIBUTE(OMString, sSelfTapStdEntry, SSelfTapStdEntry)
    MODEL_ATTRIBUTE(OMString, sSelfTapAdvEntry, SSelfTapAdvEntry)
    MODEL_ATTRIBUTE(OMString, sPrevalingBwEntry, SPrevalingBwEntry)
    MODEL_ATTRIBUTE(OMString, sPrevalingFwEntry, SPrevalingFwEntry)
    MODEL_ATTRIBUTE(OMString, sJumpStepEntry, SJumpStepEntry)
    MODEL_ATTRIBUTE(OMString, sActionOnNokEntry, SActionOnNokEntry)
    MODEL_ATTRIBUTE(OMString, sMotorCtlr2SpeedEntry, SMotorCtlr2SpeedEntry)
    MODEL_ATTRIBUTE(OMString, sMotorCtlr3SpeedEntry, SMotorCtlr3SpeedEntry)
    MODEL_ATTRIBUTE(OMString, sMotorAutoSpeedEntry, SMotorAutoSpeedEntry)
    MODEL_ATTRIBUTE(OMString, sHoldTorqueEntry, SHoldTorqueEntry)
    MODEL_ATTRIBUTE(OMString, sStepSynchroEntry, SStepSynchroEntry)
    MODEL_ATTRIBUTE(OMString, sTorqueSynchroEntry, STorqueSynchroEntry)
    MODEL_ATTRIBUTE(OMString, sSeatingDetectionEntry, SSeatingDetectionEntry)
    MODEL_ATTRIBUTE(OMString, sZeroTorqueAngleEntry, SZeroTorqueAngleEntry)
    MODEL_ATTRIBUTE(OMString, sECompassEntry, SECompassEntry)
    MODEL_ATTRIBUTE(OMString, sBrakeRundownCtrlEntry, SBrakeRundownCtrlEntry)
    MODEL_ATTRIBUTE(OMString, sBrakingCtrlEntry, SBrakingCtrlEntry)
    MODEL_ATTRIBUTE(OMString, sMonRehitEntry, SMonRehitEntry)
    MODEL_ATTRIBUTE(OMString, sMonOverAllAngleEntry, SMonOverAllAngleEntry)
    MODEL_ATTRIBUTE(OMString, sMonOverAllTimeEntry, SMonOverAllTimeEntry)
    MODEL_ATTRIBUTE(OMString, sMonCurrentEntry, SMonCurrentEntry)
    MODEL_ATTRIBUTE(OMString, sMonSlipOffEntry, SMonSlipOffEntry)
    MODEL_ATTRIBUTE(OMString, sMonStickSlipEntry, SMonStickSlipEntry)
    MODEL_ATTRIBUTE(OMString, sMon2ndTorqueEntry, SMon2ndTorqueEntry)
    MODEL_ATTRIBUTE(OMString, sMonYieldPointEntry, SMonYieldPointEntry)
    MODEL_ATTRIBUTE(OMString, sMonTorqueRateEntry, SMonTorqueRateEntry)
    MODEL_ATTRIBUTE(OMString, sMon2ndPartAngleEntry, SMon2ndPartAngleEntry)
    MODEL_ATTRIBUTE(OMString, sMon2ndAngleEntry, SMon2ndAngleEntry)
    MODEL_ATTRIBUTE(OMString, sMonTimeEntry, SMonTimeEntry)
    MODEL_ATTRIBUTE(OMString, sToolCalibEntry, SToolCalibEntry)
    MODEL_ATTRIBUTE(OMString, sToolCalibCompleteEntry, SToolCalibCompleteEntry)
    MODEL_ATTRIBUTE(OMString, sSynchronousWorkgroupEntry, SSynchronousWorkgroupEntry)
    MODEL_ATTRIBUTE(OMString, sSynchronousWorkgroupPrimaryEntry, SSynchronousWorkgroupPrimaryEntry)
};
