// UWBTrackerManagerTarnSession: the manager session of a UWB tracker behind a battery tool, reached through the
// tool's stack session at the tracker's own address. It reads the tracker's identification (parameters 10051
// to 10059) into the UWBTrackerConfiguration it holds, gives it out as text, writes the radio channel and the
// user comment, and serves raw reads (words byte-swapped into host order) and writes of the tracker's items.
// The tracker holds every word high byte first: the channel is written as the one word its item holds and the
// comment's text as the read gives it back, both in that order. Messages go to the event log given at
// construction as "UWBTrackerManagerTarnSession: <text>"; its progress lines go to standard output.
// Not thread-safe: no lock or thread of its own; created, started and destroyed under the device manager's
// rules. Each item transfer blocks until the tool's stack session answers.
#pragma once

#include "base/Loggable.h"
#include "tarn/TarnDeviceManagerTarnSession.h"
#include "toolconfig/UWBTrackerConfiguration.h"

#include <cstdint>

class IEventLog;

namespace AlpRefHandlerImplementationPkg {
class AlpRefHandlerUWBTracker;
}

namespace TarnDeviceManagerImplementationPkg {

class UWBTrackerManagerTarnSession : public virtual TarnDeviceManagerTarnSession, public Loggable {
public:
    // The tracker's item table, put directly behind the table folder.
    static constexpr const char* tableFileName = "UWBTrackerAlpRef.xml";
    // Parameter ids, in reading order.
    enum ParameterId {
        idSerialNumber = 10051,
        idModel = 10052,
        idProductionDate = 10053,
        idMACAddress = 10054,
        idUWBChannel = 10055,
        idUserComment = 10056,
        idHWVersion = 10057,
        idBootSW = 10058,
        idApplicationSW = 10059
    };

    // eventLog may be null: then no message is written. The table path is tableFolder + tableFileName, no
    // separator added.
    UWBTrackerManagerTarnSession(IEventLog* eventLog, TarnStackSpecificationPkg::ITarnSession* session,
                                 const OMString& tableFolder);
    UWBTrackerManagerTarnSession(const UWBTrackerManagerTarnSession&) = delete;
    UWBTrackerManagerTarnSession& operator=(const UWBTrackerManagerTarnSession&) = delete;
    // Shuts the handler down with its table; the stack session is the tool's and stays open.
    ~UWBTrackerManagerTarnSession() override;

    void flashTool(int led, double period, int count, int onTime, int offTime) override;
    // The configuration as text; read again first when useHeldValues is false and it is outdated (1 when that
    // read fails, parameters untouched).
    int readAllParameters(OMString& parameters, bool useHeldValues) override;
    // Reads the nine identification items into a cleared configuration; 1 when any failed.
    int readAllParameters() override;
    // The handler's raw read of the whole item, each word's bytes then swapped into host order.
    bool readAlpReference(const OMString& name, OctetData& value) override;
    // One identification item read, decoded into the configuration and given back as text; 1 (value empty)
    // for another id or a failed read.
    int readParameter(int id, OMString& value) override;
    void setLed(int led, int state, int frequency, int dutyCycle) override;
    void setMultipleLeds(AllLedsStatus* leds) override;
    // Not supported: 1.
    int writeAllParameters(const OMString& parameters) override;
    // The handler's raw write of value as it is; its status unchanged (21 without a handler).
    uint8_t writeAlpReference(const OMString& name, OctetData& value, bool updateChecksum) override;
    // The channel (10055, a decimal number up to 65535) or the user comment (10056); 1 for another id, a
    // channel that is no such number, or a failed write. Marks the held values outdated in every case.
    int writeParameter(int id, const OMString& value) override;
    virtual IEventLog* getItsIEventLog() const;

    // Makes the handler, loads the table, reads the identification (badData set from the result).
    void init();

    const UWBTrackerConfiguration& getConfiguration() const { return itsConfiguration; }
    AlpRefHandlerImplementationPkg::AlpRefHandlerUWBTracker* getItsAlpRefHandlerUWBTracker() const
    {
        return itsAlpRefHandlerUWBTracker;
    }
    bool hasBadData() const { return badData; }
    bool areParametersOutdated() const { return parametersOutdated; }

private:
    __attribute__((format(printf, 2, 3))) void message(const char* format, ...) const;

    AlpRefHandlerImplementationPkg::AlpRefHandlerUWBTracker* itsAlpRefHandlerUWBTracker = nullptr;
    IEventLog* itsIEventLog = nullptr;
    UWBTrackerConfiguration itsConfiguration;
    // Whether a table folder was given: without one no table is loaded.
    bool itsHasTableFolder = false;
};

} // namespace TarnDeviceManagerImplementationPkg
