// TarnImageLoaderSystemCLI: the image loader's text commands (load, status, config, list, select) under the
// command name "TARNImageLoader", and a requester of its own loads, whose outcome it keeps for "status".
// It registers with its registry when made or set up again and unregisters when destroyed.
// Thread rule: thread-safe; commands run on the registry's thread, the requester operations on the loader's,
// the session list is changed on the loader's callers' threads.
#pragma once

#include "framework/OMProtected.h"
#include "framework/OMString.h"
#include "tarn/ITarnImageLoaderCallback.h"
#include "utilities/ISystemCLICallback.h"

#include <cstdint>
#include <vector>

class IEventLog;

namespace SystemCLISpecificationPkg {
class ISystemCLI;
}

namespace TarnStackSpecificationPkg {
class ITarnSession;
}

namespace TarnImageLoaderSpecificationPkg {
class ITarnImageLoader;
}

namespace TarnImageLoaderImplementationPkg {

class TarnImageLoaderSystemCLI : public SystemCLISpecificationPkg::ISystemCLICallback,
                                 public TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback {
public:
    static constexpr const char* commandName = "TARNImageLoader";

    TarnImageLoaderSystemCLI(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry,
                             TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader);
    ~TarnImageLoaderSystemCLI() override;

    // Takes the three again and registers anew (with the new registry).
    void setup(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry,
               TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader);

    // ---- ISystemCLICallback: the command word first, then its parameters ----------------------------------
    OMString executeCommand(const std::vector<OMString>& arguments, void* context) override;
    OMString getHelp() override;

    // ---- ITarnImageLoaderCallback -----------------------------------------------------------------------------
    void loadTMAFileBusy() override;
    void loadTMAFileFailure() override;
    void loadTMAFileProgress(int percent) override;
    void loadTMAFileSuccess() override;

    // ---- the loader's session list, kept for "list" ----------------------------------------------------------
    void addTarnSession(TarnStackSpecificationPkg::ITarnSession* session);
    void removeTarnSession(TarnStackSpecificationPkg::ITarnSession* session);
    void clearTarnSessions();
    void setSelectedDeviceType(uint16_t deviceType);

    uint16_t getSelectedDeviceType() const;
    bool getPrepareLoad() const;
    bool getCompleteLoad() const;
    OMString getLoadStatus() const;
    int getProgress() const;

private:
    OMString commandLoad(const std::vector<OMString>& arguments);
    OMString commandStatus();
    OMString commandConfig(const std::vector<OMString>& arguments);
    OMString commandList();
    OMString commandSelect(const std::vector<OMString>& arguments);
    void report(uint32_t severity, const char* text) const;

    uint16_t selectedDeviceType = 0;
    OMString commandGroup = OMString(commandName);
    bool completeLoad = true;
    bool prepareLoad = true;
    OMString loadStatus;
    int progress = 0;
    TarnImageLoaderSpecificationPkg::ITarnImageLoader* itsITarnImageLoader = nullptr;
    std::vector<TarnStackSpecificationPkg::ITarnSession*> tarnSessions;
    IEventLog* itsIEventLog = nullptr;
    SystemCLISpecificationPkg::ISystemCLI* itsISystemCLI = nullptr;
    // Guards every field above.
    OMProtected itsGuard;
};

} // namespace TarnImageLoaderImplementationPkg
