#include "tarn/TarnImageLoaderSystemCLI.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/ITarnImageLoader.h"
#include "tarn/ITarnSession.h"
#include "utilities/IEventLog.h"
#include "utilities/ISystemCLI.h"

#include <cstdint>
#include <cstdlib>

namespace TarnImageLoaderImplementationPkg {

namespace {

const char* const cliNoLoader = "No TarnImageLoader defined!";

// Parameters are decimal integers; a text that is not a number counts as 0.
int cliNumber(const OMString& text)
{
    return std::atoi(text.c_str());
}

} // namespace

TarnImageLoaderSystemCLI::TarnImageLoaderSystemCLI(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry,
                                                   TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader)
{
    setup(eventLog, registry, loader);
}

TarnImageLoaderSystemCLI::~TarnImageLoaderSystemCLI()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsIEventLog = nullptr;
    itsITarnImageLoader = nullptr;
    if (itsISystemCLI != nullptr)
        itsISystemCLI->unregisterCallback(commandGroup);
    itsISystemCLI = nullptr;
}

void TarnImageLoaderSystemCLI::setup(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry,
                                     TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader)
{
    SystemCLISpecificationPkg::ISystemCLI* former = nullptr;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        former = itsISystemCLI;
        itsIEventLog = eventLog;
        itsISystemCLI = registry;
        itsITarnImageLoader = loader;
    }
    // Outside the guard: a registry may run a command at once, on its own thread.
    if (former != nullptr && former != registry)
        former->unregisterCallback(commandGroup);
    if (registry != nullptr)
        registry->registerCallback(commandGroup, this);
}

OMString TarnImageLoaderSystemCLI::executeCommand(const std::vector<OMString>& arguments, void* /*context*/)
{
    if (arguments.empty())
        return OMString("Missing parameter in tarn image loader command!");
    const OMString& command = arguments.front();
    if (command == "load")
        return commandLoad(arguments);
    if (command == "status")
        return commandStatus();
    if (command == "config")
        return commandConfig(arguments);
    if (command == "list")
        return commandList();
    if (command == "select")
        return commandSelect(arguments);
    return OMString("Invalid tarn image loader command!");
}

OMString TarnImageLoaderSystemCLI::getHelp()
{
    return OMString("TARN Image Loader commands:\r\n"
                    "Load:            - load\t\t[path TMA file]\r\n"
                    "Status:          - status\t\r\n"
                    "Config:          - config\t[go to boot before load] [go to app after load]\r\n"
                    "List sessions:   - list\t\t\r\n"
                    "Select sessions: - select\t[device type]\r\n");
}

OMString TarnImageLoaderSystemCLI::commandLoad(const std::vector<OMString>& arguments)
{
    if (arguments.size() < 2)
        return OMString("Missing parameter for Load image!");
    const OMString& path = arguments[1];
    OMString reply = OMString("Load image path: ") + path + "\n";
    TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader = nullptr;
    bool prepare = true;
    bool complete = true;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        loader = itsITarnImageLoader;
        prepare = prepareLoad;
        complete = completeLoad;
        if (loader != nullptr) {
            loadStatus = OMString();
            progress = 0;
        }
    }
    if (loader == nullptr)
        return reply + cliNoLoader;
    const int started = loader->load(path, this, 0, prepare, complete);
    return reply + (started == -1 ? "load image start failure" : "load image start success");
}

OMString TarnImageLoaderSystemCLI::commandStatus()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return OMString("Load image Status: ") + loadStatus + "\n"
           + OMString::format("Load image Progress: %d %%\n", progress);
}

OMString TarnImageLoaderSystemCLI::commandConfig(const std::vector<OMString>& arguments)
{
    if (arguments.size() < 3)
        return OMString("Missing parameter for Set config!");
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    prepareLoad = cliNumber(arguments[1]) != 0;
    completeLoad = cliNumber(arguments[2]) != 0;
    return OMString::format("Set config success, prepareLoad = %d, completeLoad = %d\n", prepareLoad ? 1 : 0,
                            completeLoad ? 1 : 0);
}

OMString TarnImageLoaderSystemCLI::commandList()
{
    // Under the guard: a session leaves the list (and may then be deleted) only through removeTarnSession.
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    OMString reply;
    for (TarnStackSpecificationPkg::ITarnSession* session : tarnSessions) {
        const uint16_t type = session->getDeviceType();
        const auto identity = static_cast<uint16_t>(reinterpret_cast<std::uintptr_t>(session->getTarnSession()));
        reply += OMString::format("Channel: %u, Type: %u, Id: %u, Alp: %u, Dlp: %u, Llp: %u",
                                  static_cast<unsigned>(session->getChannel()), static_cast<unsigned>(type),
                                  static_cast<unsigned>(identity), static_cast<unsigned>(session->getDeviceInfo2()),
                                  static_cast<unsigned>(session->getDeviceInfo1()),
                                  static_cast<unsigned>(session->getDeviceInfo0()));
        if (type == selectedDeviceType)
            reply += ", < Active Session > ";
        reply += ".\r\n";
    }
    return reply;
}

OMString TarnImageLoaderSystemCLI::commandSelect(const std::vector<OMString>& arguments)
{
    if (arguments.size() < 2)
        return OMString("Missing parameter for select Session !");
    TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader = nullptr;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        loader = itsITarnImageLoader;
    }
    if (loader == nullptr)
        return OMString(cliNoLoader);
    const auto type = static_cast<uint16_t>(cliNumber(arguments[1]));
    if (!loader->selectActiveTarnSession(type))
        return OMString::format("no session available with device type %u\n", static_cast<unsigned>(type));
    setSelectedDeviceType(type);
    return OMString::format("select active session with device type %u done \n", static_cast<unsigned>(type));
}

void TarnImageLoaderSystemCLI::report(uint32_t severity, const char* text) const
{
    if (itsIEventLog != nullptr)
        itsIEventLog->logEvent(severity, "%s", text);
}

void TarnImageLoaderSystemCLI::loadTMAFileBusy()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    loadStatus = "Busy";
    report(IEventLog::SEVERITY_ERROR, "TarnImageLoaderSystemCLI::loadTMAFileBusy Image Loader Busy");
}

void TarnImageLoaderSystemCLI::loadTMAFileFailure()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    loadStatus = "Failure";
    report(IEventLog::SEVERITY_ERROR, "TarnImageLoaderSystemCLI::loadTMAFileFailure Image Loader Failure");
}

void TarnImageLoaderSystemCLI::loadTMAFileProgress(int percent)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    loadStatus = "In progress";
    progress = percent;
    report(
        IEventLog::SEVERITY_NOTICE,
        OMString::format("TarnImageLoaderSystemCLI::loadTMAFileProgress Load Image Progress: %d%%", percent).c_str());
}

void TarnImageLoaderSystemCLI::loadTMAFileSuccess()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    loadStatus = "Success";
    report(IEventLog::SEVERITY_NOTICE, "TarnImageLoaderSystemCLI::loadTMAFileSuccess Image Load Success");
}

void TarnImageLoaderSystemCLI::addTarnSession(TarnStackSpecificationPkg::ITarnSession* session)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    tarnSessions.push_back(session);
}

void TarnImageLoaderSystemCLI::removeTarnSession(TarnStackSpecificationPkg::ITarnSession* session)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    for (auto at = tarnSessions.begin(); at != tarnSessions.end(); ++at) {
        if (*at == session) {
            tarnSessions.erase(at);
            return;
        }
    }
}

void TarnImageLoaderSystemCLI::clearTarnSessions()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    tarnSessions.clear();
}

void TarnImageLoaderSystemCLI::setSelectedDeviceType(uint16_t deviceType)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    selectedDeviceType = deviceType;
}

uint16_t TarnImageLoaderSystemCLI::getSelectedDeviceType() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return selectedDeviceType;
}

bool TarnImageLoaderSystemCLI::getPrepareLoad() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return prepareLoad;
}

bool TarnImageLoaderSystemCLI::getCompleteLoad() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return completeLoad;
}

OMString TarnImageLoaderSystemCLI::getLoadStatus() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return loadStatus;
}

int TarnImageLoaderSystemCLI::getProgress() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return progress;
}

} // namespace TarnImageLoaderImplementationPkg
