/*
 * Turns requests about a battery tool's stored programs into transfers on named references, and
 * the tool's answers back into objects. The adapter builds and decodes the frames, while the
 * session carries the bytes and is the one piece of state held between calls. Reads fetch a record
 * and hand it to a matching extract; writes build a frame first and send it afterwards. Writes to
 * a stored item are bracketed by an access request that selects the item and a kindReset access
 * that closes it, so their order matters. Selection notifications run the other way, from raw
 * words through the adapter to the manager's callback.
 */
#include "batterytool/BTSessionPrograms.h"

#include "batterytool/BTSessionBytes.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BTSessionCalibrationNumbers.h"
#include "pset/Cycle.h"
#include "results/TightCode.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/APListBT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetBTForCalibrationList.h"
#include "toolframes/PSetBTInfos.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/PSetSelectBT.h"

#include <memory>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

// Keeps a reference and calls nothing on the session, so it can run while the session is still
// being constructed. The session must outlive this object.
BTSessionPrograms::BTSessionPrograms(BatteryToolManagerTarnSession& session) : itsSession(session) {}

// Small conversions of the program operations (a named namespace: the file is built with its siblings in one unit).
namespace ProgramRecords {

// Gives an empty string for a null identifier, so a trace line can be put together without a check
// at the call.
OMString guidText(const UniqueIdentifier* identifier)
{
    return identifier != nullptr ? OMString(identifier->getUUIVString().c_str()) : OMString();
}

} // namespace ProgramRecords

// ---- Program and assembly-process lists, selections and the PSet load ------------------------------------------

int32_t BTSessionPrograms::readAndDecode(const char* operation, const char* reference, const char* extractName,
                                         const RecordDecoder& decode)
{
    // Shared path of the whole-reference reads: adapter, transfer, then the decoder passed in by
    // the caller. The local shared_ptr keeps the adapter alive until decode has returned.
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    // The two zeros ask for the whole reference; getLoadedPSet passes 0 and 4 here to read just a
    // four-byte answer. When the read fails the decoder is not called, so it leaves the caller's
    // objects as they were.
    if (!itsSession.readAlpReference(OMString(reference), data, 0, 0)) {
        itsSession.logError(operation, "readAlpReference returned false");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t status = decode(*adapter, BTSessionBytes::binaryOf(data));
    // The decoder's status is logged but passed on unchanged, so callers can receive codes other
    // than statusOk and statusFailed.
    if (status != BatteryToolManagerTarnSession::statusOk)
        itsSession.logError(operation, OMString(extractName) + " returned tReturn=" + BTSessionBytes::number(status));
    return status;
}

int32_t BTSessionPrograms::getPSetList(PSetListBT& list)
{
    // The lambda may hold the list by reference because readAndDecode runs it before returning; it
    // must not be stored for later use.
    const int32_t status = readAndDecode("getPSetList", "PSetList", "extractFramePSetList",
                                         [&list](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                                             return adapter.extractFramePSetList(list, record);
                                         });
    // The count is logged only after a successful decode, since after a failure the list need not
    // match what the tool holds.
    if (status == BatteryToolManagerTarnSession::statusOk)
        itsSession.logToManager("Retrieved PSetList, NbPSets=" + BTSessionBytes::number(list.getNbPSets()));
    return status;
}

int32_t BTSessionPrograms::getAPList(APListBT& list)
{
    const int32_t status = readAndDecode("getAPList", "APList", "extractFrameAPList",
                                         [&list](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                                             return adapter.extractFrameAPList(list, record);
                                         });
    if (status == BatteryToolManagerTarnSession::statusOk)
        itsSession.logToManager("Retrieved APList, NbAps=" + BTSessionBytes::number(list.getNbAPs()));
    return status;
}

int32_t BTSessionPrograms::readSelectedPset(PSetSelectBT& selection)
{
    return readAndDecode("readSelectedPset", "PSetSelect", "extractFramePSetSelect",
                         [&selection](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                             return adapter.extractFramePSetSelect(selection, record);
                         });
}

int32_t BTSessionPrograms::readSelectedAP(APSelectBT& selection)
{
    return readAndDecode("readSelectedAP", "APSelect", "extractFrameAPSelect",
                         [&selection](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                             return adapter.extractFrameAPSelect(selection, record);
                         });
}

int32_t BTSessionPrograms::readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2,
                                        uint16_t& value3, uint16_t& value4, uint16_t& value5)
{
    // Captures all six outputs by reference, which is sound only because the decoder runs inside
    // this call. The arguments follow the order of the record, and the five numbers share one
    // type, so the compiler would not notice two of them swapped.
    return readAndDecode("readAPStatus", "APStatus", "extractFrameAPStatus",
                         [&](BatteryToolAPIAdapter& adapter, const RhpBinary& record) {
                             return adapter.extractFrameAPStatus(value1, identifier, value2, value3, value4, value5,
                                                                 record);
                         });
}

// Fills both outputs for the two notification handlers. The callback is tested first, so without a
// receiver the adapter is not even looked up. On false the outputs must not be used: callback may
// already be set while adapter is null.
bool BTSessionPrograms::selectionChecks(const char* operation,
                                        BatteryToolManagerTarnSession::IBatteryToolManagerCallBack*& callback,
                                        std::shared_ptr<BatteryToolAPIAdapter>& adapter) const
{
    callback = itsSession.getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        itsSession.logError(operation, "getItsIBatteryToolManagerCallBack() returned NULL");
        return false;
    }
    adapter = itsSession.checkedAdapter(operation);
    return adapter != nullptr;
}

// Handles a notification whose record arrives with the call, so nothing is read from the tool.
// There is no return value: failures end in the log and the callback is not invoked.
void BTSessionPrograms::getSelectPSet(const uint8_t* data, uint16_t wordCount)
{
    static const char* const operation = "getSelectPSet";
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = nullptr;
    std::shared_ptr<BatteryToolAPIAdapter> adapter;
    if (!selectionChecks(operation, callback, adapter))
        return;
    PSetSelectBT selection;
    // wordCount counts words, not bytes; notifiedRecord turns the words into the record form that
    // the extract takes, the same form readSelectedPset decodes.
    const int32_t status = adapter->extractFramePSetSelect(selection, BTSessionBytes::notifiedRecord(data, wordCount));
    if (status != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError(operation, "extractFramePSetSelect returned tReturn=" + BTSessionBytes::number(status));
        return;
    }
    itsSession.logToManager("Callback select PsetId=" + BTSessionBytes::number(selection.getUiId()));
    // The selection is a local object passed straight to the callback, so a receiver that needs it
    // after returning has to take its own copy.
    callback->reportPSetSelect(selection);
}

// Same sequence as getSelectPSet with the assembly-process extract and report; a change to the
// order of checks belongs in both.
void BTSessionPrograms::getSelectAP(const uint8_t* data, uint16_t wordCount)
{
    static const char* const operation = "getSelectAP";
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = nullptr;
    std::shared_ptr<BatteryToolAPIAdapter> adapter;
    if (!selectionChecks(operation, callback, adapter))
        return;
    APSelectBT selection;
    const int32_t status = adapter->extractFrameAPSelect(selection, BTSessionBytes::notifiedRecord(data, wordCount));
    if (status != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError(operation, "extractFrameAPSelect returned tReturn=" + BTSessionBytes::number(status));
        return;
    }
    itsSession.logToManager("Callback select APId=" + BTSessionBytes::number(selection.getUiId()));
    callback->reportAPSelect(selection);
}

// Success means that the request reached the "Mode" reference, not that the tool has finished
// loading. getLoadedPSet is the way to ask which PSet is in place.
int32_t BTSessionPrograms::loadPSet(RhpPositive psetNumber)
{
    static const char* const operation = "loadPSet";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return statusLoadFailed;
    RhpBinary frame;
    if (adapter->buildFrameRemoteControlPsetLoad(frame, psetNumber) != BatteryToolManagerTarnSession::statusOk)
        return statusLoadFailed;
    // Sends the request at its full size of 4 bytes. The transport reports 0 for success in a
    // uint8_t, which is translated here into this class's int32_t statuses.
    const uint8_t status = itsSession.writeAlpReference("Mode", BTSessionBytes::octetsOf(frame), false, 0,
                                                        psetLoadRequestSize);
    if (status != 0) {
        itsSession.logError(operation, "Error when writing ref Mode error = " + BTSessionBytes::number(status));
        return statusLoadFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// Works as a write followed by a read on the same "Mode" reference: the query tells the tool what
// is wanted, then the answer is fetched. The two steps must stay in this order, with no other
// "Mode" transfer between them.
int32_t BTSessionPrograms::getLoadedPSet(RhpPositive& psetNumber, bool keepCalibrationNumber)
{
    static const char* const operation = "getLoadedPSet";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return statusLoadFailed;
    // The query uses the same builder as loadPSet. What differs is the length passed to the write:
    // 2 bytes here against 4 for a real load.
    RhpBinary frame;
    if (adapter->buildFrameRemoteControlPsetLoad(frame, psetNumber) != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError(operation, "Error while building RemoteControlPsetLoad frame");
        return statusLoadFailed;
    }
    const uint8_t status = itsSession.writeAlpReference("Mode", BTSessionBytes::octetsOf(frame), false, 0,
                                                        psetLoadQuerySize);
    if (status != 0) {
        itsSession.logError(operation, "Error when writing ref Mode error = " + BTSessionBytes::number(status));
        return statusLoadFailed;
    }
    OctetData answer;
    // The answer is 4 bytes long, the size of a load request, although the query was sent with 2.
    if (!itsSession.readAlpReference("Mode", answer, 0, psetLoadRequestSize))
        return statusLoadFailed;
    // Decoding goes into a local, so the assignment to psetNumber happens only once the answer has
    // been decoded successfully. The local also gives the extract a plain uint32_t to fill.
    uint32_t loaded = psetNumber;
    const int32_t extracted = adapter->extractFrameRemoteControlPsetLoad(loaded, BTSessionBytes::binaryOf(answer));
    if (extracted != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logToManager("Retrieved RemoteControlPsetLoad decoding error");
        itsSession.logError(operation,
                            "extractFrameRemoteControlPsetLoad returned tReturn=" + BTSessionBytes::number(extracted));
        return statusLoadFailed;
    }
    psetNumber = loaded;
    // The unshiftedPSet number is the same in both numberings, so it is returned as read and the
    // tool family is not asked for. For other numbers plainNumber undoes the shift that
    // LoadPsetInCalibrationMode applies, unless the caller wants the raw number.
    if (psetNumber != BTSessionCalibrationNumbers::unshiftedPSet) {
        const int32_t family = getEffectiveToolFamily();
        if (!keepCalibrationNumber)
            psetNumber = BTSessionCalibrationNumbers::plainNumber(psetNumber, family);
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// Calibration code must use this instead of getToolFamily, because numbering and list contents
// depend on how a LunetCom tool is being run.
int32_t BTSessionPrograms::getEffectiveToolFamily()
{
    const int32_t family = itsSession.getToolFamily();
    bool standalone = false;
    // The short-circuit means that the wireless mode is asked of LunetCom tools only. If that read
    // fails, standalone is set back to false in case the call had already changed it, and the tool
    // goes on being treated as LunetCom.
    if (family == BTSessionCalibrationNumbers::familyLunetCom
        && itsSession.getWirelessMode(standalone) != BatteryToolManagerTarnSession::statusOk)
        standalone = false;
    return BTSessionCalibrationNumbers::effectiveFamily(family, standalone);
}

// ---- Stored-data access reads ----------------------------------------------------------------------------------

int32_t BTSessionPrograms::readListGUID(const char* operation, int32_t functionCode, uint16_t listIndex,
                                        UniqueIdentifier& identifier)
{
    // Common to the four list GUID reads, which differ only in the function code to test and the
    // index to select. A list the interface does not offer is turned away before the stored-data
    // read, so the tool sees no request for it.
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    // A negative code skips the test. The sign has to be checked before the cast, since -1 as
    // uint32_t would become 4294967295 and be looked up as a real function.
    if (functionCode >= 0 && !adapter->isFunctionHandled(static_cast<uint32_t>(functionCode)))
        return BatteryToolManagerTarnSession::statusNotHandled;
    OctetData data;
    // Any failure of the transfer is reduced to statusFailed, while a decoding status further down
    // is returned as it is.
    if (itsSession.readStoredData(operation, BatteryToolManagerTarnSession::kindListGUID, listIndex, "AccessStoredData",
                                  data, listGUIDSize)
        != BatteryToolManagerTarnSession::statusOk)
        return BatteryToolManagerTarnSession::statusFailed;
    return adapter->extractFrameDataMarker(identifier, BTSessionBytes::binaryOf(data));
}

int32_t BTSessionPrograms::getAPListGUID(UniqueIdentifier& identifier)
{
    // The first number is the function code tested on the adapter and the second is the list index
    // sent to the tool. They are equal for the AP, PSet and RA lists, but they are separate
    // numbers, as the local-program list shows with -1 and 3.
    return readListGUID("getAPListGUID", 0, 0, identifier);
}

int32_t BTSessionPrograms::getPSetListGUID(UniqueIdentifier& identifier)
{
    return readListGUID("getPSetListGUID", 1, 1, identifier);
}

int32_t BTSessionPrograms::getRAListGUID(UniqueIdentifier& identifier)
{
    return readListGUID("getRAListGUID", 2, 2, identifier);
}

int32_t BTSessionPrograms::getLocalProgramListGUID(UniqueIdentifier& identifier)
{
    // Index 3 has no function code to go with it, hence -1, so this read is tried on every
    // interface version.
    return readListGUID("getLocalProgramListGUID", -1, 3, identifier);
}

int32_t BTSessionPrograms::getPSetInfos(RhpPositive psetNumber, PSetBTInfos& infos)
{
    static const char* const operation = "getPSetInfos";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    // The stored-data index is 16 bits wide, so psetNumber has to fit in 0 to 65535. Only the
    // first 76 bytes are asked for, which is enough for the description and the GUID that
    // getPSetListForCalibration looks at.
    if (itsSession.readStoredData(operation, BatteryToolManagerTarnSession::kindPSet, static_cast<uint16_t>(psetNumber),
                                  "PSet", data, psetInfosSize)
        != BatteryToolManagerTarnSession::statusOk)
        return BatteryToolManagerTarnSession::statusFailed;
    return adapter->extractFramePsetInfos(BTSessionBytes::binaryOf(data), infos);
}

// Fetches the raw record for both overloads of getPSetFromLunetAdvanced and logs under their
// shared name. On success it also tells them that an adapter exists. The record is assigned only
// after a good read.
int32_t BTSessionPrograms::readLocalProgramRecord(RhpPositive programNumber, RhpBinary& record)
{
    static const char* const operation = "getPSetFromLunetAdvanced";
    if (itsSession.checkedAdapter(operation) == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    if (itsSession.readStoredData(operation, BatteryToolManagerTarnSession::kindLocalProgram,
                                  static_cast<uint16_t>(programNumber), "AccessStoredData", data)
        != BatteryToolManagerTarnSession::statusOk)
        return BatteryToolManagerTarnSession::statusFailed;
    record = BTSessionBytes::binaryOf(data);
    return BatteryToolManagerTarnSession::statusOk;
}

int32_t BTSessionPrograms::getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                                    RunReverseParam*& runReverse)
{
    RhpBinary record;
    if (readLocalProgramRecord(programNumber, record) != BatteryToolManagerTarnSession::statusOk)
        return BatteryToolManagerTarnSession::statusFailed;
    // Needs no null test of its own, because readLocalProgramRecord has already failed if there
    // was no adapter.
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.getItsBatteryToolAPIAdapter();
    // The run-reverse settings go into the caller's object, or into one made here that the caller receives
    // only when the record carried them.
    std::unique_ptr<RunReverseParam> created;
    if (runReverse == nullptr)
        created = std::make_unique<RunReverseParam>();
    // Binds to one of the two objects, so the extract can write through a reference in either
    // case. One of them exists at this point: created is filled exactly when runReverse is null.
    RunReverseParam& target = runReverse != nullptr ? *runReverse : *created;
    const int32_t status = adapter->extractFrameLocalProgram(program, itsSession.getMTUNumber(), record, tool, target);
    // Ownership passes to the caller only if the object was made here, decoding succeeded and the
    // interface version is above 57. Otherwise runReverse stays null and the unique_ptr frees the
    // object on return. With version 57, for example, the caller gets the program but no
    // run-reverse object.
    if (created && status == BatteryToolManagerTarnSession::statusOk && adapter->isAPIVersionAbove57())
        runReverse = created.release();
    return status;
}

int32_t BTSessionPrograms::getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program)
{
    RhpBinary record;
    if (readLocalProgramRecord(programNumber, record) != BatteryToolManagerTarnSession::statusOk)
        return BatteryToolManagerTarnSession::statusFailed;
    // The adapter was checked inside readLocalProgramRecord, so it can be used directly. This form
    // leaves out the tool parameters and the run-reverse settings.
    return itsSession.getItsBatteryToolAPIAdapter()->extractFrameLocalProgram(program, itsSession.getMTUNumber(),
                                                                              record);
}

// ---- Calibration-mode PSets ------------------------------------------------------------------------------------

int32_t BTSessionPrograms::getPSetListForCalibration(PSetBTForCalibrationList& list)
{
    // Builds the list in one of three ways, chosen by the effective family: a fixed entry, a scan
    // of local programs, or a scan of the stored PSets. Entries are added as they are found, so
    // the list can be partly filled when a read fails.
    static const char* const operation = "getPSetListForCalibration";
    static constexpr uint32_t localProgramCount = 6;
    // Stays at statusFailed for a family that none of the branches handles.
    int32_t result = BatteryToolManagerTarnSession::statusFailed;
    const int32_t family = getEffectiveToolFamily();
    if (family == BTSessionCalibrationNumbers::familyLunet) {
        // A Lunet tool is not read at all: it gets the single number 1 with a fixed description.
        list.newItsPSetBTForCalibration(1)->setDescription("No Description");
        result = BatteryToolManagerTarnSession::statusOk;
    } else if (family == BTSessionCalibrationNumbers::familyLunetA) {
        // Local programs are numbered from 1, so the loop reads numbers 1 to 6 inclusive.
        for (uint32_t programNumber = 1; programNumber <= localProgramCount; ++programNumber) {
            // Has to be null again on each pass, because the read expects a null pointer and the
            // previous Cycle has been freed by then.
            Cycle* program = nullptr;
            const int32_t status = itsSession.getPSetFromLunetAdvanced(programNumber, program);
            // Takes ownership before the status is looked at, so a Cycle handed back together with
            // an error is freed on the break paths too.
            std::unique_ptr<Cycle> owned(program);
            if (status == BatteryToolManagerTarnSession::statusNotHandled) {
                itsSession.logWarning(operation, "API NOT HANDLED");
                break;
            }
            if (status != BatteryToolManagerTarnSession::statusOk) {
                itsSession.logError(operation, "Failed to read Pset " + BTSessionBytes::number(programNumber));
                break;
            }
            // Programs that are switched off are skipped but keep their number: with programs 1
            // and 3 enabled, the list holds 1 and 3, not 1 and 2.
            if (owned && owned->getBEnabled())
                list.newItsPSetBTForCalibration(programNumber)->setDescription(owned->getSDescription());
        }
        // Set whether the loop ran to the end or broke off. If program 4 cannot be read, the
        // enabled ones among 1 to 3 are still returned with statusOk; the LunetCom branch reports
        // the failed status instead.
        result = BatteryToolManagerTarnSession::statusOk;
    } else if (family == BTSessionCalibrationNumbers::familyLunetCom) {
        PSetListBT stored;
        // Two stages: the list gives the PSet numbers, then the head of each PSet is read for its
        // GUID and description. That costs one stored-data read per PSet.
        result = itsSession.getPSetList(stored);
        if (result == BatteryToolManagerTarnSession::statusOk) {
            for (OMIterator<PSetListIdsBT*> entry = stored.getItsPSetListIdsBT(); entry.isValid(); ++entry) {
                const uint32_t psetNumber = (*entry)->getUiId();
                PSetBTInfos infos;
                const int32_t status = itsSession.getPSetInfos(psetNumber, infos);
                if (status == BatteryToolManagerTarnSession::statusNotHandled) {
                    // Not handled is only a warning, as the interface lacks the function and no
                    // transfer went wrong. The status is still returned, and the scan stops
                    // because the next PSet would get the same answer.
                    itsSession.logWarning(operation, "API NOT HANDLED");
                    result = status;
                    break;
                }
                if (status != BatteryToolManagerTarnSession::statusOk) {
                    itsSession.logError(operation, "Failed to read Pset " + BTSessionBytes::number(psetNumber));
                    result = status;
                    break;
                }
                // Only PSets without a GUID are offered for calibration; one that carries an
                // identifier is passed over without a log entry.
                if (infos.getItsUniqueIdentifier().isNull())
                    list.newItsPSetBTForCalibration(psetNumber)->setDescription(infos.getDescription());
            }
        }
        // Must come after the loop, since the iterator walks entries that belong to this list.
        stored.clear();
    } else {
        itsSession.logError(operation, "Tool Family not handled: " + BTSessionBytes::number(family));
    }
    return result;
}

// The counterpart of getLoadedPSet without keepCalibrationNumber: the number is shifted here for
// the family and turned back there. Both take the family from getEffectiveToolFamily, so a change
// of wireless mode between the two calls can change the conversion.
int32_t BTSessionPrograms::LoadPsetInCalibrationMode(RhpPositive psetNumber)
{
    const int32_t family = getEffectiveToolFamily();
    // Admits the families for which calibrationNumber has a rule. The others are refused before
    // anything is written to the tool.
    if (family == BTSessionCalibrationNumbers::familyLunetCom
        || BTSessionCalibrationNumbers::usesCalibrationOffset(family))
        return itsSession.loadPSet(BTSessionCalibrationNumbers::calibrationNumber(psetNumber, family));
    itsSession.logError("LoadPsetInCalibrationMode", "Tool Family not handled: " + BTSessionBytes::number(family));
    return statusLoadFailed;
}

// ---- Deleting stored items -------------------------------------------------------------------------------------

int32_t BTSessionPrograms::deleteStoredItem(const char* operation, uint8_t kind, RhpPositive itemNumber)
{
    // One request without an access or reset around it, unlike the GUID writes. The item index is
    // 16 bits wide: 65537 would address item 1, so callers must stay within 65535.
    const uint8_t status = itsSession.sendDeleteStoredData(kind, 1, static_cast<uint16_t>(itemNumber));
    if (status == 0)
        return BatteryToolManagerTarnSession::statusOk;
    itsSession.logError(operation, "sendDeleteStoredData returned status=" + BTSessionBytes::number(status));
    return BatteryToolManagerTarnSession::statusFailed;
}

int32_t BTSessionPrograms::deleteAP(RhpPositive apNumber)
{
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureDeleteAP);
    // The result is kept in a local so that endMeasure also runs when the delete fails; returning
    // directly would leave the measure open.
    const int32_t result = deleteStoredItem("deleteAP", BatteryToolManagerTarnSession::kindAssemblyProcess, apNumber);
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureDeleteAP);
    return result;
}

int32_t BTSessionPrograms::deletePSet(RhpPositive psetNumber)
{
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureDeletePSet);
    const int32_t result = deleteStoredItem("deletePSet", BatteryToolManagerTarnSession::kindPSet, psetNumber);
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureDeletePSet);
    return result;
}

int32_t BTSessionPrograms::deleteLocalProgram(RhpPositive programNumber)
{
    // Local programs and removable accessories are deleted without a time measure, so the result
    // can be returned directly.
    return deleteStoredItem("deleteLocalProgram", BatteryToolManagerTarnSession::kindLocalProgram, programNumber);
}

int32_t BTSessionPrograms::deleteRemovableAccessory(RhpPositive accessoryNumber)
{
    return deleteStoredItem("deleteRemovableAccessory", BatteryToolManagerTarnSession::kindRemovableAccessory,
                            accessoryNumber);
}

// For interfaces without a delete request for tight codes. It selects the slot, overwrites it with
// a default TightCode, then closes the access. The slot counts from 0, and the caller must have
// checked the adapter, which is used here without a test.
int32_t BTSessionPrograms::clearTightCodeSlot(const char* operation, uint32_t slot, bool& ended)
{
    // Starts as true so that each early return below tells the caller to stop. It turns false only
    // once the empty record has been written.
    ended = true;
    const uint8_t access = itsSession.sendAccessStoredData(BatteryToolManagerTarnSession::kindTightCode,
                                                           static_cast<uint16_t>(slot));
    if (access != 0) {
        itsSession.logError(operation, "sendAccessStoredData returned status=" + BTSessionBytes::number(access));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    RhpBinary frame;
    if (itsSession.getItsBatteryToolAPIAdapter()->buildFrameTightCode(frame, TightCode())
        != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError(operation, "Error while building frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const uint8_t written = itsSession.writeAlpReference("AccessStoredData", BTSessionBytes::octetsOf(frame), false, 0,
                                                         0);
    if (written != 0) {
        itsSession.logError(operation, "Error when writing ref error=" + BTSessionBytes::number(written));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    // Cleared before the reset is sent: by now the slot has been overwritten, so a failed reset
    // counts as an error but does not keep the caller from going on to the next slot.
    ended = false;
    const uint8_t reset = itsSession.sendAccessStoredData(BatteryToolManagerTarnSession::kindReset, 0);
    if (reset != 0) {
        itsSession.logError(operation, "sendAccessStoredData returned status=" + BTSessionBytes::number(reset));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// Handles the numbers in list order and can stop partway, so after statusFailed some codes may
// already be gone. An empty list sends nothing and returns statusOk.
int32_t BTSessionPrograms::deleteTightCode(OMList<uint32_t>& tightCodes)
{
    static const char* const operation = "deleteTightCode";
    static constexpr uint8_t deleteMode = 1;
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    uint32_t slotCount = 0;
    // Also fills slotCount, which the range check in the loop depends on, so this call must come
    // first.
    if (!adapter->isTightCodeHandled(slotCount, false)) {
        itsSession.logError(operation, "API not handled");
        return BatteryToolManagerTarnSession::statusNotHandled;
    }
    int32_t result = BatteryToolManagerTarnSession::statusOk;
    for (std::size_t i = 0; i < tightCodes.getCount(); ++i) {
        // Numbers count from 1 and slots from 0, so code 1 is slot 0. The subtraction is unsigned:
        // code 0 becomes 4294967295 and is caught by the range check below without a test of its
        // own.
        const uint32_t slot = tightCodes.getAt(i) - 1u;
        if (slot >= slotCount) {
            itsSession.logError(operation, "API not handled");
            result = BatteryToolManagerTarnSession::statusNotHandled;
            // A number out of range is noted and skipped. With 10 slots, the list 1, 11, 2 deletes
            // slots 0 and 1 and returns statusNotHandled, provided both deletes succeed.
            continue;
        }
        if (adapter->isAPIVersionAbove40()) {
            const uint8_t status = itsSession.sendDeleteStoredData(BatteryToolManagerTarnSession::kindTightCode,
                                                                   deleteMode, static_cast<uint16_t>(slot));
            if (status != 0) {
                itsSession.logError(operation, "delete Tight Code returned status = " + BTSessionBytes::number(status));
                return BatteryToolManagerTarnSession::statusFailed;
            }
        } else {
            bool ended = false;
            if (clearTightCodeSlot(operation, slot, ended) != BatteryToolManagerTarnSession::statusOk) {
                if (ended)
                    return BatteryToolManagerTarnSession::statusFailed;
                // Reached when only the closing reset failed. The loop goes on, and the final
                // result is that of the last problem met, so a later number out of range would
                // replace this status.
                result = BatteryToolManagerTarnSession::statusFailed;
            }
        }
    }
    return result;
}

// Newer interfaces clear everything with one request; older ones have to be cleared slot by slot,
// so there a failure can leave some slots emptied and others not.
int32_t BTSessionPrograms::deleteAllTightCode()
{
    static const char* const operation = "deleteAllTightCode";
    static constexpr uint16_t allTightCodes = 255;
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (adapter->isAPIVersionAbove40()) {
        // The value 255 stands in the place of a slot number and means all tight codes, so it must
        // not be used as the index of a single slot.
        const uint8_t status = itsSession.sendDeleteStoredData(BatteryToolManagerTarnSession::kindTightCode, 1,
                                                               allTightCodes);
        if (status == 0) {
            itsSession.logToManager("Delete tight code OK");
            return BatteryToolManagerTarnSession::statusOk;
        }
        itsSession.logToManager("Delete tight code NOK");
        itsSession.logError(operation, "sendDeleteStoredData returned status=" + BTSessionBytes::number(status));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    uint32_t slotCount = 0;
    if (!adapter->isTightCodeHandled(slotCount, false))
        return BatteryToolManagerTarnSession::statusFailed;
    int32_t result = BatteryToolManagerTarnSession::statusOk;
    for (uint32_t slot = 0; slot < slotCount; ++slot) {
        bool ended = false;
        if (clearTightCodeSlot(operation, slot, ended) != BatteryToolManagerTarnSession::statusOk) {
            result = BatteryToolManagerTarnSession::statusFailed;
            // An error before the slot was overwritten ends the loop. After a mere reset failure
            // the remaining slots are still cleared, and statusFailed is returned at the end.
            if (ended)
                break;
        }
    }
    return result;
}

// ---- List GUIDs and acknowledgements ---------------------------------------------------------------------------

int32_t BTSessionPrograms::writeListGUID(const char* operation, int32_t functionCode, uint16_t listIndex,
                                         UniqueIdentifier* identifier, const char* trace)
{
    // Mirrors readListGUID with the same codes and indexes, but runs the access, the write and the
    // reset itself. The checks for adapter and function come before the access, so their returns
    // need no reset.
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (functionCode >= 0 && !adapter->isFunctionHandled(static_cast<uint32_t>(functionCode)))
        return BatteryToolManagerTarnSession::statusNotHandled;
    // Becomes statusOk only when the write itself succeeds, so paths that merely log an error
    // return statusFailed.
    int32_t result = BatteryToolManagerTarnSession::statusFailed;
    const uint8_t access = itsSession.sendAccessStoredData(BatteryToolManagerTarnSession::kindListGUID, listIndex);
    if (access != 0) {
        itsSession.logError(operation, "sendAccessStoredData returned status=" + BTSessionBytes::number(access));
    } else {
        RhpBinary frame;
        // A missing GUID is refused as the builder refuses a record it cannot make.
        const int32_t built = identifier != nullptr ? adapter->buildFrameDataMarker(frame, *identifier)
                                                    : BatteryToolManagerTarnSession::statusFailed;
        if (built != BatteryToolManagerTarnSession::statusOk) {
            itsSession.logError(operation, "Error while building frame");
            // Passes the builder's own status on instead of reducing it to statusFailed.
            result = built;
        } else {
            itsSession.logToManager(trace + ProgramRecords::guidText(identifier));
            const uint8_t written = itsSession.writeAlpReference("AccessStoredData", BTSessionBytes::octetsOf(frame),
                                                                 false, 0, listGUIDSize);
            if (written == 0)
                result = BatteryToolManagerTarnSession::statusOk;
            else
                itsSession.logError(operation, "Error when writing ref error=" + BTSessionBytes::number(written));
        }
    }
    // Sent on each path that tried the access, including a refused access or a frame that could
    // not be built, so the tool is not left with the list selected. For that reason the branches
    // above set result and do not return early. A failed reset is logged but does not change the
    // result.
    const uint8_t reset = itsSession.sendAccessStoredData(BatteryToolManagerTarnSession::kindReset, 0);
    if (reset != 0)
        itsSession.logError(operation, "sendAccessStoredData returned status=" + BTSessionBytes::number(reset));
    return result;
}

int32_t BTSessionPrograms::setAPListGUID(UniqueIdentifier* identifier)
{
    // Function code and list index match those of getAPListGUID. The two must be kept in step, or
    // a GUID would be written to one list and read back from another.
    return writeListGUID("setAPListGUID", 0, 0, identifier, "Send list GUID=");
}

int32_t BTSessionPrograms::setPSetListGUID(UniqueIdentifier* identifier)
{
    return writeListGUID("setPSetListGUID", 1, 1, identifier, "Send List GUID=");
}

int32_t BTSessionPrograms::setRAListGUID(UniqueIdentifier* identifier)
{
    return writeListGUID("setRAListGUID", 2, 2, identifier, "Send List GUID=");
}

int32_t BTSessionPrograms::setLocalProgramListGUID(UniqueIdentifier* identifier)
{
    return writeListGUID("setLocalProgramListGUID", -1, 3, identifier, "Send List GUID=");
}

// The caller must have checked the adapter, as acknowledgeByGUID and setLastCurveAck do; it is
// used here without a test.
int32_t BTSessionPrograms::writeAckGUID(const char* operation, const char* reference, UniqueIdentifier* identifier)
{
    // An OMString is needed because the name is joined with literals in the messages; it also
    // serves as the reference to write to.
    const OMString kind(reference);
    RhpBinary frame;
    // The null test comes first, so the identifier is dereferenced only when present. This builder
    // signals success with true, whereas buildFrameDataMarker returns a status compared with
    // statusOk; the two tests cannot be swapped.
    if (identifier == nullptr || !itsSession.getItsBatteryToolAPIAdapter()->buildFrameAckGUID(frame, *identifier)) {
        itsSession.logError(operation, "Error while building " + kind + " ack frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    itsSession.logToManager("Send " + kind + " ack, GUID=" + ProgramRecords::guidText(identifier));
    const uint8_t written = itsSession.writeAlpReference(kind, BTSessionBytes::octetsOf(frame), false, 0, 0);
    if (written != 0) {
        itsSession.logError(operation,
                            "Error when writing ref " + kind + " ack error = " + BTSessionBytes::number(written));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int32_t BTSessionPrograms::acknowledgeByGUID(const char* operation, const char* reference, UniqueIdentifier* identifier,
                                             int measure)
{
    // Checked before the measure starts, so a missing adapter leaves no measure open.
    if (itsSession.checkedAdapter(operation) == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    // The measure arrives as an int because the header only forward-declares the session and so
    // cannot name its nested enum.
    const auto index = static_cast<BatteryToolManagerTarnSession::MeasureIndex>(measure);
    itsSession.startMeasure(index);
    const int32_t result = writeAckGUID(operation, reference, identifier);
    itsSession.endMeasure(index);
    return result;
}

int32_t BTSessionPrograms::setResultAck(UniqueIdentifier* identifier)
{
    return acknowledgeByGUID("setResultAck", "Result", identifier, BatteryToolManagerTarnSession::measureSetResultAck);
}

int32_t BTSessionPrograms::setCurveAck(UniqueIdentifier* identifier)
{
    return acknowledgeByGUID("setCurveAck", "Curve", identifier, BatteryToolManagerTarnSession::measureSetCurveAck);
}

// Unlike the acknowledgements by GUID, this one takes no time measure and has its own builder,
// which also reports success as true.
int32_t BTSessionPrograms::setCurveAckByIndex(int32_t curveIndex)
{
    static const char* const operation = "setCurveAckByIndex";
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(operation);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    if (!adapter->buildFrameAckCurve(frame, curveIndex)) {
        itsSession.logError(operation, "Error while building Curve ACK frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const uint8_t written = itsSession.writeAlpReference("Curve", BTSessionBytes::octetsOf(frame), false, 0, 0);
    if (written != 0) {
        itsSession.logError(operation, "Error when writing ref Curve ACK error = " + BTSessionBytes::number(written));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// Wraps the plain curve acknowledgement in a stored-data access, so the order is access,
// acknowledgement, reset. It calls writeAckGUID directly and therefore takes no time measure.
int32_t BTSessionPrograms::setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet)
{
    static const char* const operation = "setLastCurveAck";
    int32_t result = BatteryToolManagerTarnSession::statusFailed;
    const uint8_t access = itsSession.sendAccessStoredData(curveFlagSet
                                                               ? BatteryToolManagerTarnSession::kindCurveFlagSet
                                                               : BatteryToolManagerTarnSession::kindCurveFlagClear,
                                                           0);
    if (access != 0)
        itsSession.logError(operation, "sendAccessStoredData returned status=" + BTSessionBytes::number(access));
    else if (itsSession.checkedAdapter(operation) != nullptr)
        result = writeAckGUID(operation, "Curve", identifier);
    // Sent whatever happened above, even after a refused access or a null identifier. Its own
    // failure is logged, and the result stays that of the acknowledgement.
    const uint8_t reset = itsSession.sendAccessStoredData(BatteryToolManagerTarnSession::kindReset, 0);
    if (reset != 0)
        itsSession.logError(operation, "sendAccessStoredData returned status=" + BTSessionBytes::number(reset));
    return result;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
