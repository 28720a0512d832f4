// AlpRefHandlerTool: the tool's reference handler: reads and writes at address 0, retries a failed write up to
// three times, and after asking the tool to update a checksum group polls the tool from its own thread (an
// active object) until the tool answers a read again, while the caller waits.
// Thread rule: the service operations run on the owner's thread, one at a time; the statechart (the polls)
// runs on the handler's own thread while the owner waits in updateChecksum. After shutdown the handler ends
// its thread and deletes itself: the owner must not use it any more. A caller still inside the handler then
// (one waiting in updateChecksum included) is let go with a failure first, and the handler is deleted only
// after it has left.
#pragma once

#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "framework/OMWaitingCallers.h"
#include "tarn/AlpRefHandler.h"
#include "tarn/IAlpRefHandlerTool.h"

#include <cstdint>

class IOxfTimeout;

namespace AlpRefHandlerImplementationPkg {

class AlpRefHandlerTool : public OMThread,
                          public OMReactive,
                          public AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool,
                          public AlpRefHandler {
public:
    // The tool family whose checksum groups count from 0 and whose group index 5 needs no polling.
    static constexpr uint16_t deviceTypeZeroBasedGroups = 0x8001;
    // The polls made after a checksum update before it is given up: the first one and ten more.
    static constexpr int maxPolls = 10;
    static constexpr int maxWriteRetries = 3;

    // The third argument is not used.
    AlpRefHandlerTool(IEventLog* log, int pollPeriodMs, int unused = 0);
    ~AlpRefHandlerTool() override;

    // ---- IAlpRefService (owner's thread) ----------------------------------------------------------------------
    uint8_t clearReference(const OMString& name, bool updateChecksum) override;
    bool getNumberOfWord(const OMString& name, int& words) override;
    // Loads the table, then starts the statechart and the thread.
    void initHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName) override;
    uint8_t readReference(const OMString& name, OctetData& value) override;
    // Ends the statechart: the thread ends and the handler is deleted with its table. A handler never
    // started destroys the table when deleteTable is set and is deleted at once.
    void shutdown(bool deleteTable) override;
    uint8_t writeReference(const OMString& name, OctetData& value, bool updateChecksum) override;

    // ---- IAlpRefHandlerTool -----------------------------------------------------------------------------------
    uint8_t rawReadReference(const OMString& name, OctetData& value, uint16_t offset, int byteCount) override;
    uint8_t rawWriteReference(const OMString& name, OctetData& value, bool updateChecksum, uint16_t offset,
                              int byteCount) override;
    void writeMotorTune(OctetData& value) override;
    // Asks the tool to update the checksum of the item's group and waits until a poll read of the item
    // succeeds (true), the polls are exhausted or the handler is shut down meanwhile (false). No group (or
    // "BPG") needs no update: true.
    bool updateChecksum(const OMString& name) override;

    TakeEventStatus processEvent() override;

    enum State { Idle, Polling, Terminated };

private:
    __attribute__((format(printf, 3, 4))) void report(uint32_t severity, const char* format, ...) const;
    // One poll, on the handler's thread: a read of the polled item.
    bool checkChecksum();
    void armTimeout();

    bool lastPollResult = false;
    int pollPeriodMs = 1000;
    int pollCount = 0;
    // The callers inside the handler, and the answer of the polls to the one waiting in updateChecksum.
    OMWaitingCallers itsCallers;
    OMString itsPolledName;
    State itsState = Idle;
    IOxfTimeout* itsTimeout = nullptr;
    bool itsStarted = false;
};

} // namespace AlpRefHandlerImplementationPkg
