#include "tarn/TarnImageLoader.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/ITarnImageLoaderCallback.h"
#include "tarn/ITarnSession.h"
#include "tarn/Image.h"
#include "tarn/SRecord.h"
#include "tarn/SRecordReader.h"
#include "tarn/TMAFile.h"
#include "tarn/TarnImageLoaderEvents.h"
#include "tarn/TarnImageLoaderSystemCLI.h"
#include "utilities/IEventLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace TarnImageLoaderImplementationPkg {

using TarnStackSpecificationPkg::ITarnSession;

namespace {

// The status of an operation on a session that is no longer registered: aborted, the session gone.
constexpr uint8_t loaderStatusSessionGone = 127;
// Status of a write that got no answer after all attempts.
constexpr uint8_t loaderStatusNoAnswer = 126;
// The boot loader's model information of the device.
constexpr uint8_t loaderModelTypeParameter = 0;

// The line of the file at number (1-based), cut at its line end; empty when there is none.
std::string loaderLineOf(const OMString& path, int number)
{
    std::ifstream input(path.c_str(), std::ios::binary);
    std::string line;
    for (int at = 1; at <= number && std::getline(input, line); ++at) {
        if (at == number) {
            line.resize(std::min(line.find('\r'), line.size()));
            return line;
        }
    }
    return std::string();
}

} // namespace

// One row of the statechart: in state from, event id (under the guard, when there is one) runs the action
// and leads to state to. Loading is left by its completion transition as soon as the load has returned. A load
// runs within its transition, so no event is taken while it runs: a request made meanwhile is marked when it
// is made and answered busy when it is taken.
struct TarnImageLoader::Transition {
    State from;
    IOxfEvent::ID event;
    bool (*guard)(const IOxfEvent*);
    void (TarnImageLoader::*action)(IOxfEvent*);
    State to;
};

namespace {

bool loaderRequestWhileLoading(const IOxfEvent* event)
{
    return static_cast<const evLoad*>(event)->whileLoading;
}

bool loaderRequestInTurn(const IOxfEvent* event)
{
    return !loaderRequestWhileLoading(event);
}

} // namespace

const TarnImageLoader::Transition TarnImageLoader::transitions[] = {
    {Idle, evLoad::Id, loaderRequestInTurn, &TarnImageLoader::takeLoad, Loading},
    {Idle, evLoad::Id, loaderRequestWhileLoading, &TarnImageLoader::answerBusy, Idle},
    {Idle, evTerminate::Id, nullptr, &TarnImageLoader::end, Ended},
};

TarnImageLoader::TarnImageLoader() : OMThread("TarnImageLoader", 0, 0, 100, true), OMReactive()
{
    setThread(this, true);
}

TarnImageLoader::TarnImageLoader(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry)
    : TarnImageLoader()
{
    setupSystemCLI(eventLog, registry);
}

TarnImageLoader::~TarnImageLoader()
{
    std::unique_ptr<TarnImageLoaderSystemCLI> commands;
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        itsITarnImageLoaderCallback = nullptr;
        itsActiveTarnSession = nullptr;
        commands = std::move(itsTarnImageLoaderSystemCLI);
    }
    // Unregisters its command name, outside the guard.
    commands.reset();
    itsTMAFile.reset();
}

// ---- sessions (callers' threads) -------------------------------------------------------------------------------

void TarnImageLoader::addTarnSession(ITarnSession* session)
{
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        tarnSessions.push_back(session);
        if (itsTarnImageLoaderSystemCLI)
            itsTarnImageLoaderSystemCLI->addTarnSession(session);
    }
    log(IEventLog::SEVERITY_NOTICE, "TarnImageLoader::addTarnSession new Tarn session added");
}

void TarnImageLoader::clearTarnSessions()
{
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        itsActiveTarnSession = nullptr;
        tarnSessions.clear();
        if (itsTarnImageLoaderSystemCLI)
            itsTarnImageLoaderSystemCLI->clearTarnSessions();
    }
    // A device operation of the load that was in progress ends before the sessions may go.
    ScopeOMProtected wait(&itsSessionUseGuard);
    wait.lock();
}

ITarnSession* TarnImageLoader::getActiveTarnSession()
{
    ScopeOMProtected hold(&itsSessionsGuard);
    hold.lock();
    return itsActiveTarnSession;
}

void TarnImageLoader::removeTarnSession(ITarnSession* session)
{
    bool inUse = false;
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        const auto found = std::find(tarnSessions.begin(), tarnSessions.end(), session);
        if (found != tarnSessions.end())
            tarnSessions.erase(found);
        if (itsTarnImageLoaderSystemCLI)
            itsTarnImageLoaderSystemCLI->removeTarnSession(session);
        if (itsActiveTarnSession == session)
            itsActiveTarnSession = nullptr;
        inUse = session != nullptr && itsLoadSession == session;
    }
    log(IEventLog::SEVERITY_NOTICE, "TarnImageLoader::removeTarnSession Tarn session removed");
    if (inUse) {
        // The load's operation in progress on it ends first; the load makes no other.
        ScopeOMProtected wait(&itsSessionUseGuard);
        wait.lock();
    }
}

bool TarnImageLoader::selectActiveTarnSession(uint16_t deviceType)
{
    bool found = false;
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        for (ITarnSession* session : tarnSessions) {
            if (session != nullptr && session->getDeviceType() == deviceType) {
                itsActiveTarnSession = session;
                found = true;
                break;
            }
        }
        if (found && itsTarnImageLoaderSystemCLI)
            itsTarnImageLoaderSystemCLI->setSelectedDeviceType(deviceType);
    }
    std::cout << "TarnImageLoader::selectActiveTarnSession rv =  " << found << std::endl;
    log(IEventLog::SEVERITY_NOTICE, "TarnImageLoader::selectActiveTarnSession rv = %d", found ? 1 : 0);
    return found;
}

void TarnImageLoader::setupSystemCLI(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry)
{
    itsIEventLog = eventLog;
    TarnImageLoaderSystemCLI* existing = nullptr;
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        existing = itsTarnImageLoaderSystemCLI.get();
    }
    // The registry is called without the loader's guard: a command may reach the loader from its thread.
    if (existing != nullptr) {
        existing->setup(eventLog, registry, this);
        return;
    }
    auto made = std::make_unique<TarnImageLoaderSystemCLI>(eventLog, registry, this);
    ScopeOMProtected hold(&itsSessionsGuard);
    hold.lock();
    itsTarnImageLoaderSystemCLI = std::move(made);
}

// ---- requests ------------------------------------------------------------------------------------------------

int TarnImageLoader::load(const OMString& path, TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* requester,
                          uint8_t channel, bool prepareLoad, bool completeLoad)
{
    if (path.empty())
        return -1;
    auto* request = new evLoad(path, requester, channel, prepareLoad, completeLoad);
    bool owed = false;
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        request->whileLoading = itsLoadOwed;
        owed = !itsLoadOwed;
        itsLoadOwed = true;
    }
    if (!send(request)) {
        if (owed) {
            ScopeOMProtected hold(&itsSessionsGuard);
            hold.lock();
            itsLoadOwed = false;
        }
        return -1;
    }
    return 0;
}

void TarnImageLoader::terminate()
{
    send(new evTerminate());
}

bool TarnImageLoader::startBehavior()
{
    const bool wasRunning = isBehaviorStarted();
    const bool started = OMReactive::startBehavior();
    if (started && !wasRunning)
        start();
    return started;
}

// ---- statechart (loader's thread) --------------------------------------------------------------------------------

void TarnImageLoader::enterDefaultState()
{
    itsState = Idle;
}

IOxfReactive::TakeEventStatus TarnImageLoader::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (event == nullptr)
        return NotConsumed;
    const State state = itsState.load();
    for (const Transition& row : transitions) {
        if (row.from != state || row.event != event->getId() || (row.guard != nullptr && !row.guard(event)))
            continue;
        itsState = row.to;
        (this->*row.action)(event);
        // Completion transition of loading: the load has returned.
        if (itsState == Loading)
            itsState = Idle;
        return Consumed;
    }
    return NotConsumed;
}

void TarnImageLoader::takeLoad(IOxfEvent* event)
{
    const evLoad& request = *static_cast<evLoad*>(event);
    const int result = executeLoadTMAFile(request);
    {
        // Before the requester hears of it, so that it may ask for the next load at once.
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        itsLoadOwed = false;
        itsLoadSession = nullptr;
    }
    if (request.requester == nullptr)
        return;
    if (result == 0)
        request.requester->loadTMAFileSuccess();
    else
        request.requester->loadTMAFileFailure();
}

void TarnImageLoader::answerBusy(IOxfEvent* event)
{
    const evLoad& request = *static_cast<evLoad*>(event);
    if (request.requester != nullptr)
        request.requester->loadTMAFileBusy();
}

void TarnImageLoader::end(IOxfEvent* /*event*/) {}

// ---- the load ----------------------------------------------------------------------------------------------

template <typename Operation>
uint8_t TarnImageLoader::onLoadSession(Operation operation)
{
    ScopeOMProtected use(&itsSessionUseGuard);
    use.lock();
    ITarnSession* session = nullptr;
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        if (itsLoadSession != nullptr
            && std::find(tarnSessions.begin(), tarnSessions.end(), itsLoadSession) != tarnSessions.end())
            session = itsLoadSession;
    }
    if (session == nullptr)
        return loaderStatusSessionGone;
    return operation(*session);
}

int TarnImageLoader::executeLoadTMAFile(const evLoad& request)
{
    itsITarnImageLoaderCallback = request.requester;
    {
        ScopeOMProtected hold(&itsSessionsGuard);
        hold.lock();
        itsLoadSession = itsActiveTarnSession;
    }
    if (itsLoadSession == nullptr) {
        logWithCategory(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_ERROR,
                        "TarnImageLoader::executeLoadTMAFile TMA file cannot be loaded, no valid TARN session");
        return -1;
    }
    int result = 0;
    itsTMAFile = std::make_unique<TMAFile>();
    if (!validateTMAFile(request.path)) {
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::executeLoadTMAFile TMA file not valid");
        result = -1;
    } else {
        logWithCategory(IEventLog::CATEGORY_DEVEL, IEventLog::SEVERITY_NOTICE,
                        "TarnImageLoader::executeLoadTMAFile TMA file validated");
        if (!processTMAFile(request.channel)) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::executeLoadTMAFile Error during processTMAFile");
            result = -1;
        }
        // The device leaves its boot loader only after a whole image was written.
        if (result == 0 && request.completeLoad) {
            const uint8_t channel = request.channel;
            if (onLoadSession([channel](ITarnSession& session) { return session.completeLoad(channel); }) != 0) {
                log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::executeLoadTMAFile Error during completeLoad");
                result = -1;
            }
        }
    }
    itsTMAFile.reset();
    return result;
}

bool TarnImageLoader::validateTMAFile(const OMString& path)
{
    std::cout << "validateTMAFile>>" << std::endl;
    uint32_t bootProtocol = 0;
    if (onLoadSession([&bootProtocol](ITarnSession& session) {
            bootProtocol = session.getBootProtocol();
            return uint8_t{0};
        })
        != 0) {
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateTMAFile No Tarn Session");
        return false;
    }
    // The whole file is read and every record checked before anything is written; the images keep their
    // verified records, which the load writes from.
    SRecordReader reader;
    const SRecordReader::Status status = reader.readFile(path.c_str(), *itsTMAFile, bootProtocol);
    if (status != SRecordReader::ok) {
        reportValidateError(path, status, reader.getErrorLine(), reader.getErrorPosition());
        return false;
    }
    std::cout << "validateTMAFile<<" << std::endl;
    return true;
}

void TarnImageLoader::reportValidateError(const OMString& path, int status, int number, size_t position)
{
    using R = SRecordReader;
    // The line is read again for its text (the file may have changed since: characters beyond it are blank).
    std::string line = number > 0 ? loaderLineOf(path, number) : std::string();
    const size_t length = line.size();
    line.resize(std::max<size_t>(length, 2), ' ');
    const char* text = line.c_str();
    switch (status) {
    case R::noPath:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateTMAFile No path to TMA File");
        return;
    case R::openError:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateTMAFile Error opening file: %s", path.c_str());
        return;
    case R::readError:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateTMAFile Unexpected end of file: %s", path.c_str());
        return;
    case R::badLength:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad SRec Length: %d", static_cast<int>(length));
        break;
    case R::badStart:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad SRec start: %c, %s", line[0], text);
        break;
    case R::badTypeFormat:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad SRec type format: %c, %s", line[1], text);
        break;
    case R::badType:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad SRec type: %d, %s", line[1] - '0', text);
        break;
    case R::badSizeFormat:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad SRec size format (2): %s", text);
        break;
    case R::badSize:
        break;
    case R::badDigits:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad SRec format (%d): %s",
            static_cast<int>(position), text);
        break;
    case R::badChecksum:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad SRec checksum: %s", text);
        break;
    case R::badRecordSize:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad record Size: '%s'", text);
        break;
    case R::noImage:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec No image");
        break;
    case R::noHeaderOrBadTrailer:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec No Header or Bad Trailer");
        break;
    case R::badTrailer:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad Trailer");
        break;
    case R::missingTrailer:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Missing Trailer");
        break;
    case R::packageNotSupported:
        log(IEventLog::SEVERITY_ERROR,
            "TarnImageLoader::validateSRec process package not supported by device bootloader");
        break;
    case R::badBank:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Bad bank: %s", text);
        break;
    case R::tooManyRecords:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateSRec Too many records: %d", number);
        break;
    default:
        break;
    }
    log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::validateTMAFile Error validate SRec line");
}

bool TarnImageLoader::processTMAFile(uint8_t channel)
{
    std::cout << "processTMAFile>>" << std::endl;
    if (!itsTMAFile) {
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processTMAFile No Tarn Session or No TMAFile");
        return false;
    }
    // The image is the one whose header fits the model and variant the device's boot loader gives.
    uint16_t model = 0;
    uint16_t variant = 0;
    const uint8_t identified = onLoadSession(
        [&](ITarnSession& session) { return session.getModelType(model, variant, channel, loaderModelTypeParameter); });
    if (identified != 0) {
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processTMAFile Impossible to read Model/Variant of device: %d",
            identified);
        return false;
    }
    const int number = itsTMAFile->findImage(model, variant);
    if (number == -1) {
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processTMAFile Impossible to find Model/Variant in TMA File");
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processTMAFile device model %u, variant %u",
            static_cast<unsigned>(model), static_cast<unsigned>(variant));
        return false;
    }
    log(IEventLog::SEVERITY_NOTICE, "TarnImageLoader::processTMAFile Model/Variant found in TMA File");
    Image* image = itsTMAFile->getImage(number);
    if (image == nullptr) {
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processTMAFile Impossible to get Image in TMA File");
        return false;
    }
    itsTMAFile->setSelectedImage(number);
    image->clear();
    if (itsITarnImageLoaderCallback != nullptr)
        itsITarnImageLoaderCallback->loadTMAFileProgress(0);
    log(IEventLog::SEVERITY_NOTICE, "TarnImageLoader::processTMAFile Image SRec start index: %d",
        image->getStartLine());
    // The image's own records, from its S0 to its S7: a following image is never reached.
    for (const SRecord& record : image->getRecords()) {
        if (!processSRec(record, *image, channel)) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processTMAFile Bad SRec");
            return false;
        }
    }
    std::cout << "processTMAFile<<" << std::endl;
    return true;
}

bool TarnImageLoader::processSRec(const SRecord& record, Image& image, uint8_t channel)
{
    switch (record.getType()) {
    case 0:
        if (image.isHeaderSeen() || image.isTrailerSeen()) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec Bad Header");
            return false;
        }
        image.setHeaderSeen(true);
        break;
    case 6: {
        if (!image.isHeaderSeen() || image.isTrailerSeen()) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec Missing Header or Bad Trailer");
            return false;
        }
        image.setBank(record.getAddress());
        const auto bank = static_cast<uint8_t>(image.getBank());
        const uint8_t status = onLoadSession([&](ITarnSession& session) {
            return session.getBootProtocol() >= eraseBootProtocol ? session.eraseApplication(bank, channel)
                                                                  : uint8_t{0};
        });
        if (status != 0) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec taskErase error: %d", status);
            return false;
        }
        break;
    }
    case 3:
        if (!writeBankRecord(record, image, channel))
            return false;
        break;
    case 5:
        if (image.getBank() == packageBank) {
            const uint8_t status = onLoadSession([&](ITarnSession& session) {
                const uint8_t processed = session.processPackage(static_cast<uint8_t>(packageBank), channel);
                if (session.getDeviceType() != deviceTypeTrackingBase)
                    session.eraseApplication(static_cast<uint8_t>(packageBank), channel);
                return processed;
            });
            if (status != 0) {
                log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec processPackage error: %d", status);
                return false;
            }
        }
        break;
    case 7:
        if (!image.isHeaderSeen() || image.isTrailerSeen()) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec Bad Trailer");
            return false;
        }
        image.setTrailerSeen(true);
        break;
    default:
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec Bad record Type: %d",
            static_cast<int>(record.getType()));
        return false;
    }
    reportProgress(image);
    return true;
}

bool TarnImageLoader::writeBankRecord(const SRecord& record, Image& image, uint8_t channel)
{
    const uint32_t address = record.getAddress();
    const auto bank = static_cast<uint8_t>(image.getBank());
    const auto length = static_cast<uint16_t>(record.getLength());
    const uint8_t* data = record.getData();
    const auto selectBank = [&]() {
        return onLoadSession([&](ITarnSession& session) { return session.selectBank(address, bank, channel); });
    };
    if (image.needsSelect(address)) {
        image.setNextAddress(address);
        const uint8_t status = selectBank();
        if (status != 0) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec selectBank error: %d", status);
            return false;
        }
    }
    // Each write is sent once, so that a missing answer comes back at once and the bank is selected again.
    int remembered = -1;
    onLoadSession([&remembered](ITarnSession& session) {
        remembered = session.getMaxAttempts();
        session.setMaxAttempts(1);
        return uint8_t{0};
    });
    const auto restore = [&]() {
        if (remembered > 0)
            onLoadSession([remembered](ITarnSession& session) {
                session.setMaxAttempts(remembered);
                return uint8_t{0};
            });
    };
    for (int write = 1; write <= maxBankWrites; ++write) {
        const uint8_t status = onLoadSession(
            [&](ITarnSession& session) { return session.writeBank(length, data, channel); });
        if (status == 0) {
            restore();
            image.advance(length);
            return true;
        }
        if (status != loaderStatusNoAnswer) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec writeBank error, status: %d", status);
            restore();
            return false;
        }
        log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec writeBank timeout error");
        if (selectBank() != 0) {
            log(IEventLog::SEVERITY_ERROR, "TarnImageLoader::processSRec resend select bank error");
            restore();
            return false;
        }
    }
    restore();
    return false;
}

void TarnImageLoader::reportProgress(Image& image)
{
    image.incrementProcessedRecords();
    if (itsITarnImageLoaderCallback == nullptr || image.getTotalRecords() <= 0)
        return;
    // S5 records are processed but not counted in the total: an image with them can pass 100.
    const int percent = image.getProcessedRecords() * 100 / image.getTotalRecords();
    if (percent % 2 == 0 && percent != image.getLastProgress()) {
        image.setLastProgress(percent);
        itsITarnImageLoaderCallback->loadTMAFileProgress(percent);
    }
}

// ---- messages --------------------------------------------------------------------------------------------------

void TarnImageLoader::log(uint32_t severity, const char* format, ...) const
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (IEventLog* sink = itsIEventLog.load())
        sink->logEvent(severity, "%s", text);
    else
        std::printf("%s\n", text);
}

void TarnImageLoader::logWithCategory(uint32_t category, uint32_t severity, const char* format, ...) const
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (IEventLog* sink = itsIEventLog.load())
        sink->logEvent(category, severity, "TarnImageLoader: %s", text);
    else
        std::printf("%s\n", text);
}

} // namespace TarnImageLoaderImplementationPkg
