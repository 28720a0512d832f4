// TarnImageLoader: loads a firmware file into the device of the active session, as an active object: load
// requests are queued and run one at a time on the loader's thread ("TarnImageLoader"). The whole file is read
// and every record verified before anything is written; the image whose header fits the device's model and
// variant (read from its boot loader) is written from its verified records, from its S0 to its S7, or the load
// is refused. Writing: bank selection, erase, data writes (each sent once, retried up to four times with a new
// bank selection), package processing, then, when asked, the step that lets the device leave its boot loader.
// Thread rule: thread-safe. The session list and the active session are guarded; a load takes its session at
// its start and makes each device operation only while that session is still registered, and removing or
// clearing sessions waits for the operation in progress, so that a removed session is never used again.
// Requesters are never called with a lock of the loader held.
#pragma once

#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "tarn/ITarnImageLoader.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace TarnImageLoaderImplementationPkg {

class Image;
class SRecord;
class TMAFile;
class TarnImageLoaderSystemCLI;
class evLoad;

class TarnImageLoader : public OMThread, public OMReactive, public TarnImageLoaderSpecificationPkg::ITarnImageLoader {
public:
    enum State { NotStarted, Idle, Loading, Ended };

    // Writes of a data record: the first and three more, each after a new bank selection.
    static constexpr int maxBankWrites = 4;
    // The device type whose package processing is not followed by an erase (the UWB tracking base).
    static constexpr uint16_t deviceTypeTrackingBase = 0x8007;
    // The boot protocol level from which the application is erased when a bank is chosen.
    static constexpr uint32_t eraseBootProtocol = 32;
    // The bank whose end-of-block record has the device process a package.
    static constexpr uint32_t packageBank = 4;

    TarnImageLoader();
    TarnImageLoader(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry);
    // The owner ends the loader with destroyThread, which ends its thread (after a load in progress) and
    // deletes it; terminate only ends the statechart.
    ~TarnImageLoader() override;

    // ---- ITarnImageLoader ------------------------------------------------------------------------------------
    void addTarnSession(TarnStackSpecificationPkg::ITarnSession* session) override;
    void clearTarnSessions() override;
    TarnStackSpecificationPkg::ITarnSession* getActiveTarnSession() override;
    int load(const OMString& path, TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* requester,
             uint8_t channel, bool prepareLoad, bool completeLoad) override;
    void removeTarnSession(TarnStackSpecificationPkg::ITarnSession* session) override;
    bool selectActiveTarnSession(uint16_t deviceType) override;
    void setupSystemCLI(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry) override;
    void terminate() override;
    bool startBehavior() override;

    TarnImageLoaderSystemCLI* getItsTarnImageLoaderSystemCLI() const { return itsTarnImageLoaderSystemCLI.get(); }
    State getActiveState() const { return itsState.load(); }

    void enterDefaultState() override;
    TakeEventStatus processEvent() override;

private:
    struct Transition;
    static const Transition transitions[];

    void takeLoad(IOxfEvent* event);
    void answerBusy(IOxfEvent* event);
    void end(IOxfEvent* event);

    // The load (on the loader's thread): 0 or -1.
    int executeLoadTMAFile(const evLoad& request);
    bool validateTMAFile(const OMString& path);
    void reportValidateError(const OMString& path, int status, int line, size_t position);
    bool processTMAFile(uint8_t channel);
    bool processSRec(const SRecord& record, Image& image, uint8_t channel);
    bool writeBankRecord(const SRecord& record, Image& image, uint8_t channel);
    void reportProgress(Image& image);

    // Runs operation (session) while the load's session is still registered, with the session-use lock held
    // so that a removal waits for it; otherwise answers 127 (the session is gone).
    template <typename Operation>
    uint8_t onLoadSession(Operation operation);

    __attribute__((format(printf, 3, 4))) void log(uint32_t severity, const char* format, ...) const;
    __attribute__((format(printf, 4, 5))) void logWithCategory(uint32_t category, uint32_t severity, const char* format,
                                                               ...) const;

    std::unique_ptr<TarnImageLoaderSystemCLI> itsTarnImageLoaderSystemCLI;
    TarnStackSpecificationPkg::ITarnSession* itsActiveTarnSession = nullptr;
    TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* itsITarnImageLoaderCallback = nullptr;
    std::vector<TarnStackSpecificationPkg::ITarnSession*> tarnSessions;
    std::atomic<IEventLog*> itsIEventLog{nullptr};
    std::unique_ptr<TMAFile> itsTMAFile;
    std::atomic<State> itsState{NotStarted};

    // The session the running load writes into (loader's thread; read under itsSessionsGuard).
    TarnStackSpecificationPkg::ITarnSession* itsLoadSession = nullptr;
    // A load request is queued or running: further requests are answered busy.
    bool itsLoadOwed = false;
    // Guards tarnSessions, itsActiveTarnSession, itsLoadSession, itsLoadOwed and the text-command object's
    // relation; held only briefly, never around a device operation.
    OMProtected itsSessionsGuard;
    // Held by a load around each device operation; taken by removals to wait for it. Taken before
    // itsSessionsGuard, never after.
    OMProtected itsSessionUseGuard;
};

} // namespace TarnImageLoaderImplementationPkg
