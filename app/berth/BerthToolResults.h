// BerthToolResults: the docking-station connection's reads of the tool's stored results, its maintenance mode,
// and the operations on the tool's programs (PSets, local programs) and tightening-unit parameters.
// Thread rule: the operations run on their caller's thread; the object holds no state of its own.
#pragma once

#include "berth/BerthEnums.h"
#include "berth/BerthOperation.h"
#include "berth/Enum_BTPsetSelectRwResult.h"
#include "framework/OMList.h"
#include "framework/RhpTypes.h"
#include "tumgr/Enum_BTMaintenanceService.h"

#include <cstdint>

class CheckReport;
class Cycle;
class PSetBTForCalibrationList;
class RemovableAccessoryForBT;
class Result;
class RunReverseParam;
class ToolParameters;
class TUConfig;
class UniqueIdentifier;

class BerthToolResults {
public:
    // A stored record that the tool flags as corrupted: ReadResult answers this instead of success.
    static constexpr Enum_DeviceRwResult DEVICE_RW_RESULT_CORRUPTED = static_cast<Enum_DeviceRwResult>(13);
    // The highest stored-result index the tool can address (its indexes have 16 bits).
    static constexpr RhpPositive kMaxResultIndex = 0xFFFF;

    explicit BerthToolResults(const BerthOperation& operation);
    BerthToolResults(const BerthToolResults&) = delete;
    BerthToolResults& operator=(const BerthToolResults&) = delete;

    Enum_DeviceRwResult ReadResult(Result& result, RhpPositive index, bool bLogCounts);
    Enum_DeviceRwResult readResult(int iOffset, Result& result);
    Enum_DeviceRwResult enterMaintenanceMode(const OMList<Enum_BTMaintenanceService>& aServices);
    // The services of the result transfer.
    Enum_DeviceRwResult enterMaintenanceMode();
    Enum_DeviceRwResult exitMaintenanceMode(int iDelayMs);

    // Selects program id on the tool (DEVICE_RW_NO_CONNECTION without a library object).
    Enum_DeviceRwResult SelectPSet(int id);
    Enum_BTPsetSelectRwResult sendSelectPsetInMaintenanceMode(RhpPositive psetId);
    Enum_BTPsetSelectRwResult sendSelectPsetInCalibrationMode(RhpPositive psetId);
    Enum_DeviceRwResult sendPSet(Cycle& cycle, RunReverseParam& runReverse, ToolParameters& params,
                                 RemovableAccessoryForBT& accessory);
    Enum_DeviceRwResult sendPSetForLunetAdvanced(Cycle& cycle, RunReverseParam& runReverse, ToolParameters& params,
                                                 RemovableAccessoryForBT& accessory, CheckReport& report);
    Enum_DeviceRwResult readPSetFromLunetAdvanced(RhpPositive programId, Cycle*& cycle);
    Enum_DeviceRwResult readPSetFromLunetAdvanced(RhpPositive programId, Cycle*& cycle, ToolParameters& params,
                                                  RunReverseParam*& runReverse);
    Enum_DeviceRwResult deleteLocalProgram(RhpPositive programId);
    Enum_DeviceRwResult deletePset(RhpPositive psetId);
    Enum_DeviceRwResult readLocalProgramListGUID(UniqueIdentifier& guid);
    Enum_DeviceRwResult readTUParameter(TUConfig& config);
    Enum_DeviceRwResult readTUParameterForLunetAdvanced(TUConfig& config);
    Enum_DeviceRwResult sendTUParameter(TUConfig& config);
    Enum_DeviceRwResult sendTUParameterForLunetAdvanced(TUConfig& config);
    Enum_DeviceRwResult flushAllResults();
    int ReadResultCorrupted(uint32_t uiResultNumber);
    int ReadPSetListForCalibration(PSetBTForCalibrationList& list);

private:
    const BerthOperation& itsOperation;
};
