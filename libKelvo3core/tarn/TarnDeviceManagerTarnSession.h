// TarnDeviceManagerTarnSession: the common base of the manager sessions of every device kind (scanner, UWB
// tracker, tool). It holds the device's stack session (not owned), the path of the kind's item table file and
// two state flags, forwards the image loader's three loading steps to the stack session, and declares the
// operations through which a device manager reads and writes a device whatever its kind. Every kind derives
// from it as a virtual base, so a session built on a tool session holds one copy.
// Not thread-safe: no lock of its own; its operations run on the caller's thread (the device managers'
// operations, under their lock where they take one). The forwards block until the stack session answers.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class AllLedsStatus;
class OctetData;

namespace TarnStackSpecificationPkg {
class ITarnSession;
}

namespace TarnDeviceManagerImplementationPkg {

class TarnDeviceManagerTarnSession {
public:
    TarnDeviceManagerTarnSession() = default;
    TarnDeviceManagerTarnSession(const TarnDeviceManagerTarnSession&) = delete;
    TarnDeviceManagerTarnSession& operator=(const TarnDeviceManagerTarnSession&) = delete;
    // Forgets the stack session: the stack owns it and it stays open.
    virtual ~TarnDeviceManagerTarnSession();

    // ---- Firmware-loading forwards: 1 without a stack session (nothing sent) or when the stack session's
    // status is not 0; 0 on its status 0. The channel byte is passed on unchanged. -------------------------------
    // Ends the channel's load and lets the device return to its application.
    virtual int completeLoad(uint8_t channel);
    virtual void flashTool(int led, double period, int count, int onTime, int offTime) = 0;
    // Reads the boot loader's synchronisation options.
    virtual int getSync(uint8_t channel);
    // Sends the device to its boot loader for the channel.
    virtual int prepareLoadImage(uint8_t channel);

    // ---- Operations of every kind ------------------------------------------------------------------------------
    // The held values as text, read from the device first when useHeldValues is false and they may be outdated;
    // 0 success.
    virtual int readAllParameters(OMString& parameters, bool useHeldValues) = 0;
    // Reads the device's values into the session; 0 success.
    virtual int readAllParameters() = 0;
    // True on success.
    virtual bool readAlpReference(const OMString& name, OctetData& value) = 0;
    // 0 success.
    virtual int readParameter(int id, OMString& value) = 0;
    virtual void setLed(int led, int state, int frequency, int dutyCycle) = 0;
    virtual void setMultipleLeds(AllLedsStatus* leds) = 0;
    // 0 success.
    virtual int writeAllParameters(const OMString& parameters) = 0;
    // The reference handler's status: 0 success (a status, unlike readAlpReference's true).
    virtual uint8_t writeAlpReference(const OMString& name, OctetData& value, bool updateChecksum) = 0;
    // 0 success.
    virtual int writeParameter(int id, const OMString& value) = 0;

    // ---- Accessors ---------------------------------------------------------------------------------------------
    TarnStackSpecificationPkg::ITarnSession* getItsITarnSession() const { return itsITarnSession; }
    void setItsITarnSession(TarnStackSpecificationPkg::ITarnSession* session) { itsITarnSession = session; }
    OMString getAlpRefFile() const { return alpRefFile; }
    void setAlpRefFile(const OMString& path) { alpRefFile = path; }

protected:
    // Set by the kinds' start-up: true while the first full read of the device has not succeeded.
    bool badData = true;
    // True while the held values may differ from the device's.
    bool parametersOutdated = true;
    // The kind's item table file, handed to the reference handler.
    OMString alpRefFile;
    // The device's session in the stack; not owned.
    TarnStackSpecificationPkg::ITarnSession* itsITarnSession = nullptr;
};

} // namespace TarnDeviceManagerImplementationPkg
