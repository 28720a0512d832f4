/*
 * Finds the add-on device's characteristics by going from the file-system manager through the
 * device directories to the general configuration directory, then hands that to the walk shared
 * with the controller's loader. A null at one of these stages is logged and ends the call before
 * the record is touched. Only LoadCharactRuvex fills a record.
 */
#include "characteristics/ControllerCharacteristicsUpdaterForAFDevice.h"

#include "characteristics/Characteristics.h"
#include "characteristics/ControllerCharacteristicsUpdater.h"
#include "configurator/IAFDirectories.h"
#include "configurator/IFileSystemManagerForOSKA.h"

namespace {
const char* const kControllerCharacteristicsUpdaterForAFDeviceUnit = "ControllerCharacteristicsUpdaterForAFDevice";

// A model from 0 up passes and a negative one such as -1 is refused. The unnamed parameter is
// there to match the function pointer type that loadFirstAccepted takes.
bool hasDeviceModel(const Characteristics& record, int32_t)
{
    return record.getUiRuvexModel() >= 0;
}
} // namespace

void ControllerCharacteristicsUpdaterForAFDevice::loadCharacteristics(int32_t, Characteristics&, Characteristics&,
                                                                      Characteristics&, int32_t*, bool*)
{
}

int32_t ControllerCharacteristicsUpdaterForAFDevice::queryDevice(int32_t)
{
    return 0;
}

bool ControllerCharacteristicsUpdaterForAFDevice::LoadCharactRuvex(Characteristics& record)
{
    IFileSystemManagerForOSKA* fileSystem = IFileSystemManagerForOSKA::GetInstance();
    if (fileSystem == nullptr) {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUpdaterForAFDeviceUnit, "LoadCharactRuvex",
             "pIFileSystemManagerForOSKA is NULL");
        return false;
    }
    IAFDirectories* directories = fileSystem->getAFDirectories();
    if (directories == nullptr) {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUpdaterForAFDeviceUnit, "LoadCharactRuvex",
             "pAFDirectories is NULL");
        return false;
    }
    Directory* directory = directories->getGeneralConfDir();
    if (directory == nullptr) {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUpdaterForAFDeviceUnit, "LoadCharactRuvex",
             "pGeneralConfDir is NULL");
        return false;
    }
    // The 0 is handed on to hasDeviceModel, which ignores it.
    const bool found = ControllerCharacteristicsUpdater::loadFirstAccepted(*directory, record, &hasDeviceModel, 0);
    if (!found) {
        // Clears what a refused candidate may have left behind.
        record.ResetAttributes();
        KLOG(Loggable::ERROR, kControllerCharacteristicsUpdaterForAFDeviceUnit, "LoadCharactRuvex",
             "Characteristics file not found for the Additional Functionality Device");
    }
    return found;
}
