// BTSessionPrograms: the tool's PSet and assembly-process lists and selections, the PSet load, the stored-data reads of
// list GUIDs, PSet heads and local programs, calibration-mode PSets, deletes of stored items, list GUID writes and
// acknowledgements.
// Part of the battery tool's session (BatteryToolManagerTarnSession), which forwards these operations to it; it
// reaches the tool through the session's reference channel and logs under the session's name.
// Thread rule: as the session's operations: the caller's thread, under the device manager's lock.
#pragma once

#include "batterytool/IBatteryToolManagerCallBack.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"

#include <cstdint>

#include "framework/OMList.h"
#include "base/RhpBinary.h"
#include "framework/RhpTypes.h"

#include <functional>
#include <memory>

class APListBT;
class APSelectBT;
class BatteryToolAPIAdapter;
class Cycle;
class PSetBTForCalibrationList;
class PSetBTInfos;
class PSetListBT;
class PSetSelectBT;
class RunReverseParam;
class ToolParameters;
class UniqueIdentifier;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;

class BTSessionPrograms {
public:
    explicit BTSessionPrograms(BatteryToolManagerTarnSession& session);
    BTSessionPrograms(const BTSessionPrograms&) = delete;
    BTSessionPrograms& operator=(const BTSessionPrograms&) = delete;

    // ---- Program and assembly-process lists, selections and the PSet load ------------------------------------
    // The whole "PSetList" / "APList" / "PSetSelect" / "APSelect" / "APStatus" reference decoded into the
    // caller's object(s): the extract's status, or 1 (no adapter, failed read; logged).
    int32_t getPSetList(PSetListBT& list);
    int32_t getAPList(APListBT& list);
    int32_t readSelectedPset(PSetSelectBT& selection);
    int32_t readSelectedAP(APSelectBT& selection);
    // The AP status record in record order: value 1, the GUID, values 2 to 5.
    int32_t readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                         uint16_t& value4, uint16_t& value5);
    // Selection notifications (the words in the tool's byte order): decoded and reported to the callback; a
    // notification that cannot be decoded is dropped (logged).
    void getSelectPSet(const uint8_t* data, uint16_t wordCount);
    void getSelectAP(const uint8_t* data, uint16_t wordCount);
    // Asks the tool by remote control to load the PSet: 0 when the request was written, else 5.
    int32_t loadPSet(RhpPositive psetNumber);
    // The PSet the tool has loaded, into psetNumber (the request is built from its value on entry): 0, else 5.
    // Unless keepCalibrationNumber, a calibration number of a Lunet or LunetA tool is given back as the plain
    // PSet number.
    int32_t getLoadedPSet(RhpPositive& psetNumber, bool keepCalibrationNumber);
    // ---- Stored-data access reads -----------------------------------------------------------------------------
    // A list GUID: 0 or the decoder's status; 12 (nothing sent) when the interface version has no such list
    // (the local-program list is always asked); 1 on failure (logged, reset request sent).
    int32_t getAPListGUID(UniqueIdentifier& identifier);
    int32_t getPSetListGUID(UniqueIdentifier& identifier);
    int32_t getRAListGUID(UniqueIdentifier& identifier);
    int32_t getLocalProgramListGUID(UniqueIdentifier& identifier);
    // The head of the stored PSet record (76 bytes of "PSet").
    int32_t getPSetInfos(RhpPositive psetNumber, PSetBTInfos& infos);
    // A local program of a LunetA tool as a new Cycle the caller owns (program must be null on entry). The
    // four-argument form also gives its run-reverse settings, scaled with the tool's maximum speed: into the
    // caller's object, or (runReverse null) into a new one the caller then owns.
    int32_t getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                     RunReverseParam*& runReverse);
    int32_t getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program);
    // ---- Calibration-mode PSets -------------------------------------------------------------------------------
    // The PSets the tool's family offers for calibration: 0; 1 for a family without them; a failed read's status
    // (LunetCom tools).
    int32_t getPSetListForCalibration(PSetBTForCalibrationList& list);
    // Loads the PSet in calibration mode (the family's numbering): 0 when the request was written, else 5.
    int32_t LoadPsetInCalibrationMode(RhpPositive psetNumber);
    // ---- Deleting stored items --------------------------------------------------------------------------------
    // One delete request (the number's low 16 bits): 0, or 1 when it was not written.
    int32_t deleteAP(RhpPositive apNumber);
    int32_t deletePSet(RhpPositive psetNumber);
    int32_t deleteLocalProgram(RhpPositive programNumber);
    int32_t deleteRemovableAccessory(RhpPositive accessoryNumber);
    // Tight codes counted from 1, by the delete request or (interface versions 36 to 40) by clearing their slot:
    // 0; 12 when the version has no tight codes or a number is out of range; 1 on failure.
    int32_t deleteTightCode(OMList<uint32_t>& tightCodes);
    int32_t deleteAllTightCode();
    // ---- List GUIDs and acknowledgements ----------------------------------------------------------------------
    // Writes a list GUID through the stored-data access: 0; 12 (nothing sent) when the interface version has no
    // such list; 1.
    int32_t setAPListGUID(UniqueIdentifier* identifier);
    int32_t setPSetListGUID(UniqueIdentifier* identifier);
    int32_t setRAListGUID(UniqueIdentifier* identifier);
    int32_t setLocalProgramListGUID(UniqueIdentifier* identifier);
    // Acknowledges a record to the tool by its GUID ("Result" / "Curve") or a curve by its index: 0, or 1.
    int32_t setResultAck(UniqueIdentifier* identifier);
    int32_t setCurveAck(UniqueIdentifier* identifier);
    int32_t setCurveAckByIndex(int32_t curveIndex);
    // The curve acknowledgement inside a stored-data access of the curve kind the flag chooses (set: 67).
    int32_t setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet);

private:
    // Status of a failed PSet load or PSet-load read.
    static constexpr int32_t statusLoadFailed = 5;
    // Bytes of the stored PSet record's head, of a list GUID and of the PSet-load request and answer.
    static constexpr uint32_t psetInfosSize = 76;
    static constexpr uint32_t listGUIDSize = 16;
    static constexpr uint32_t psetLoadRequestSize = 4;
    static constexpr uint32_t psetLoadQuerySize = 2;
    // The tool family the calibration rules use (a standalone LunetCom tool counts as LunetA).
    int32_t getEffectiveToolFamily();
    // Reads the whole reference and decodes it: the decoder's status (logged with the extract's name when not
    // 0), or 1 without adapter or when the read fails (logged).
    using RecordDecoder = std::function<int32_t(BatteryToolAPIAdapter&, const RhpBinary&)>;
    int32_t readAndDecode(const char* operation, const char* reference, const char* extractName,
                          const RecordDecoder& decode);
    // The callback and the adapter of a selection notification; false (logged) when one is missing.
    bool selectionChecks(const char* operation,
                         BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack*& callback,
                         std::shared_ptr<BatteryToolAPIAdapter>& adapter) const;
    // The local program's record after its stored-data access: 0, or 1 (no adapter or failed read; logged).
    int32_t readLocalProgramRecord(RhpPositive programNumber, RhpBinary& record);
    // The GUID acknowledgement with the operation's time measure: 0, or 1.
    int32_t acknowledgeByGUID(const char* operation, const char* reference, UniqueIdentifier* identifier, int measure);
    // A list GUID read (function code: -1 for the ungated local-program list).
    int32_t readListGUID(const char* operation, int32_t functionCode, uint16_t listIndex, UniqueIdentifier& identifier);
    int32_t writeListGUID(const char* operation, int32_t functionCode, uint16_t listIndex, UniqueIdentifier* identifier,
                          const char* trace);
    // The GUID acknowledgement into "Result" or "Curve" (no stored-data access).
    int32_t writeAckGUID(const char* operation, const char* reference, UniqueIdentifier* identifier);
    // The delete request of one stored item: 0, or 1 (logged).
    int32_t deleteStoredItem(const char* operation, uint8_t kind, RhpPositive number);
    // Overwrites a tight-code slot with an empty record inside a stored-data access: 0; 1 when the access, the
    // record or its write failed (ended: the caller stops, no reset was sent) or the reset failed (ended false).
    int32_t clearTightCodeSlot(const char* operation, uint32_t slot, bool& ended);

    BatteryToolManagerTarnSession& itsSession;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
