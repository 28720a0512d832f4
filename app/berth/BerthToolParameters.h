// BerthToolParameters: the tool's parameters as the docking-station connection last read them, and the
// operations on the tool's data items and parameter set: single items read and written, the whole set read,
// written, saved and restored, the scanner configured, a parameter file written.
// Thread rule: the operations run on their caller's thread; the parameters are replaced by a parameter read and
// read by whoever asks afterwards (the connection's callers take care not to read while a read replaces them).
// The application version is the exception: the discovery asks for it on its own thread when a read tells of new
// parameters, while a transfer's thread may be reading them again, so it is kept apart as a text under a lock,
// set whenever the parameters are replaced.
#pragma once

#include "berth/BerthEnums.h"
#include "berth/BerthOperation.h"
#include "client/ClientEnums.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tumgr/Enum_DeviceParameterId.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class BerthPortHandle;
class ToolParameters;

class BerthToolParameters {
public:
    // newParameters is called after each successful parameter read, before its last line.
    BerthToolParameters(const BerthOperation& operation, const BerthPortHandle& portHandle,
                        std::function<void()> newParameters);
    ~BerthToolParameters();
    BerthToolParameters(const BerthToolParameters&) = delete;
    BerthToolParameters& operator=(const BerthToolParameters&) = delete;

    // The parameters as the last read left them (null before, and after a failed read).
    ToolParameters* toolParameters() const { return itsToolParameters.get(); }
    // Owned from here on, the former ones deleted.
    void adoptToolParameters(ToolParameters* pToolParameters);

    // One data item read into a text (UTF-8 converted); the facade's status, 1 without a library object.
    int readDeviceItem(Enum_DeviceParameterId id, QString& sValue);
    QString ReadToolParameter(Enum_DeviceParameterId id, bool* pbOk = nullptr);
    int WriteAllToolParameters(OMString& buffer, bool bFlag);
    void setSavedToolParameters(const OMString& sBuffer) { itsSavedToolParameters = sBuffer; }
    const OMString& savedToolParameters() const { return itsSavedToolParameters; }
    int RestoreToolParameters();
    int ReadAllToolParameters();
    // The parameters while a library object is set, else null.
    ToolParameters* GetToolParameters();
    QString GetToolModel();
    // The application version of the parameters last read ("version.revision.build"), empty without them or
    // without a library object; any thread may ask.
    QString GetApplicationVersion();

    int ReadStaticOrDynamicToolParameters();
    int WriteToolParameter(Enum_DeviceParameterId id, QString value);
    void configureBCR(RhpBoolean bStartWithHandleTrigger, RhpBoolean bStartWithScanButton, RhpPositive uiMaxScanTime);
    bool activateBCR();
    // The queued parameter file write: an unreadable or empty file writes nothing.
    void writeParameterFile(const QString& sPath);

private:
    void discardWaitingSerialBytes();

    // Keeps the application version of the parameters now held (empty without them).
    void noteToolParameters();

    const BerthOperation& itsOperation;
    const BerthPortHandle& itsPortHandle;
    std::function<void()> itsNewParameters;
    std::unique_ptr<ToolParameters> itsToolParameters;
    OMString itsSavedToolParameters;
    mutable std::mutex itsVersionMutex;
    QString itsApplicationVersion;
};
