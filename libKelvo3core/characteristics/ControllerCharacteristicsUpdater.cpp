/*
 * Fills a characteristics record from the first file in a directory that both loads and satisfies
 * a caller's test. The controller's loader picks the directory and passes a test on the controller
 * type; the walk itself knows nothing of controllers, so another loader can reuse it with its own
 * test. Candidates are loaded straight into the caller's record, so its contents count only when
 * the answer is true.
 */
#include "characteristics/ControllerCharacteristicsUpdater.h"

#include "characteristics/Characteristics.h"
#include "configurator/IFileSystemManagerForOSKA.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"
#include "pubsub/ISystemInfoManager.h"

#include <cstring>

namespace {
const char* const kControllerCharacteristicsUpdaterUnit = "ControllerCharacteristicsUpdater";

// The first file of the list whose name begins with the record's class name, or null.
File* firstCandidate(Directory& directory, const OMString& prefix)
{
    for (OMIterator<File*> files = directory.getItsFile(); files.isValid(); ++files) {
        const OMString name = (*files)->getName();
        if (name.length() >= prefix.length() && std::strncmp(name.c_str(), prefix.c_str(), prefix.length()) == 0)
            return *files;
    }
    return nullptr;
}

bool hasControllerType(const Characteristics& record, int32_t controllerType)
{
    return record.getUiControllerType() == controllerType;
}
} // namespace

bool ControllerCharacteristicsUpdater::loadFirstAccepted(Directory& directory, Characteristics& record,
                                                         bool (*accepted)(const Characteristics&, int32_t),
                                                         int32_t expected)
{
    directory.loadFiles();
    directory.lock();
    bool found = false;
    // Ends because each pass takes its candidate off the list; otherwise firstCandidate would
    // return the same file again. With candidates of types 3 and 5 and 5 expected, the first is
    // loaded, rejected and removed, and the second is accepted.
    while (!found) {
        File* file = firstCandidate(directory, record.getClassName());
        if (file == nullptr)
            break;
        // The test reads the record, so it runs only after a load that returned 0.
        found = record.Load(file, 1) == 0 && accepted(record, expected);
        directory.deleteFile(file);
    }
    directory.unlock();
    return found;
}

bool ControllerCharacteristicsUpdater::LoadCharactController(Characteristics& record)
{
    IFileSystemManagerForOSKA* fileSystem = IFileSystemManagerForOSKA::GetInstance();
    if (fileSystem == nullptr) {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUpdaterUnit, "LoadCharactController",
             "pIFileSystemManagerForOSKA is NULL");
        return false;
    }
    ISystemInfoManager* systemInfo = ISystemInfoManager::GetInstance();
    if (systemInfo == nullptr) {
        KLOG(Loggable::WARNING, kControllerCharacteristicsUpdaterUnit, "LoadCharactController",
             "pISystemInfoManager is NULL");
        return false;
    }
    Directory* directory = fileSystem->getSysGeneralCfgDirectory();
    if (directory == nullptr) {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUpdaterUnit, "LoadCharactController",
             "SysGeneralCfgDirectory is NULL");
        return false;
    }
    const bool found = loadFirstAccepted(*directory, record, &hasControllerType, systemInfo->getControllerType());
    if (!found) {
        // A rejected candidate's values may still be in the record, so they are cleared before the
        // failure is reported.
        record.ResetAttributes();
        KLOG(Loggable::ERROR, kControllerCharacteristicsUpdaterUnit, "LoadCharactController",
             "Characteristics file not found for the controller");
    }
    return found;
}
