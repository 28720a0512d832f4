#include "tarn/TarnDeviceManager.h"
#include "tarn/TarnLogLine.h"

#include "framework/ScopeOMProtected.h"
#include "serialization/Enum_SerializationType.h"
#include "tumgr/Enum_FixAddressType.h"
#include "tarn/ITarnDeviceManagerCallBack.h"
#include "tarn/ITarnImageLoader.h"
#include "tarn/ITarnSession.h"
#include "tarn/ScannerManagerTarnSession.h"
#include "tarn/UWBTrackerManagerTarnSession.h"
#include "toolconfig/ScannerConfig.h"
#include "toolparams/ITimeMeasurementMgr.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <iostream>
#include <memory>

namespace TarnDeviceManagerImplementationPkg {

using TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType;
using TarnStackSpecificationPkg::ITarnSession;
namespace Owner = TarnDeviceManagerSpecificationPkg;

namespace {

const char* const kSource = "TarnDeviceManager";

// The endings of the time measurements' names, in the order of their handles.
const char* const kTimeMeasureEndings[TarnDeviceManager::timeMeasureCount] = {
    "]:writeAllParam",  "]:readAllParam",   "]:updateToolSW", "]:initKelvo2Tool",
    "]:initKelvo2Tool", "]:initKelvo3Tool", "]:initBTTool"};

// The low 16 bits of the session's identity, as the traces print it.
unsigned sessionId(ITarnSession* session)
{
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(session->getTarnSession()));
}

// The manager session that a loading request by address goes to: 0 and 128 the scanner, 129 the tracker;
// found is false for any other address.
TarnDeviceManagerTarnSession* sessionByAddress(uint8_t address, ScannerManagerTarnSession* scanner,
                                               UWBTrackerManagerTarnSession* tracker, bool& known)
{
    known = true;
    if (address == Owner::Enum_FIX_ADDRESS_BROADCAST || address == Owner::Enum_FIX_ADDRESS_BARCODE_SCANNER)
        return scanner;
    if (address == Owner::Enum_FIX_ADDRESS_UWB_TRACKER)
        return tracker;
    known = false;
    return nullptr;
}

} // namespace

TarnDeviceManager::TarnDeviceManager() : ItsToolError(&toolStatus.getItsToolDefault())
{
    record(__LINE__, kSource, "TarnDeviceManager() called");
}

TarnDeviceManager::~TarnDeviceManager()
{
    record(__LINE__, "~TarnDeviceManager", "~TarnDeviceManager called");
    if (itsITarnDeviceManagerCallBack != nullptr) {
        itsITarnDeviceManagerCallBack = nullptr;
        record(__LINE__, "~TarnDeviceManager", "ITarnDeviceManagerCallBack set to NULL");
    }
    if (ItsITarnImageLoader != nullptr) {
        ItsITarnImageLoader = nullptr;
        record(__LINE__, "~TarnDeviceManager", "ITarnImageLoader set to NULL");
    }
    if (itsITarnStack != nullptr) {
        itsITarnStack = nullptr;
        record(__LINE__, "~TarnDeviceManager", "ITarnStack set to NULL");
    }
    if (itsScannerManagerTarnSession != nullptr) {
        delete itsScannerManagerTarnSession;
        itsScannerManagerTarnSession = nullptr;
        record(__LINE__, "~TarnDeviceManager", "ScannerManagerTarnSession deleted");
    }
    if (itsUWBTrackerManagerTarnSession != nullptr) {
        delete itsUWBTrackerManagerTarnSession;
        itsUWBTrackerManagerTarnSession = nullptr;
        record(__LINE__, "~TarnDeviceManager", "UWBTrackerManagerTarnSession deleted");
    }
    if (ItsToolError != nullptr) {
        ItsToolError = nullptr;
        record(__LINE__, "~TarnDeviceManager", "ItsToolError set to NULL");
    }
    itsIEventLog = nullptr;
    ItsISystemCLI = nullptr;
    for (TimeMeasure*& handle : timeMeasures)
        handle = nullptr;
    delete itsScannerConfig;
    itsScannerConfig = nullptr;
}

// --- connection ----------------------------------------------------------------------------------------

int TarnDeviceManager::deviceConnect(ITarnSession* session)
{
    if (session == nullptr) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::deviceConnect pTarnSession is null !");
        return 0;
    }
    session->setReceiver(this);
    processConnect(session);
    return 0;
}

void TarnDeviceManager::deviceDisconnect(int) {}

void TarnDeviceManager::disconnectCallback(ITarnSession* session)
{
    if (session == nullptr) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::disconnectCallback tarnSession is null !");
        return;
    }
    processDisconnect(session);
    session->terminate();
}

void TarnDeviceManager::processConnect(ITarnSession* session)
{
    if (session == nullptr) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::processConnect pTarnSession is null !");
        return;
    }
    const uint16_t type = session->getDeviceType();
    std::cout << "[TarnDeviceManager::processConnect()] Device CONNECT , mDeviceType = " << type
              << ", mDeviceId = " << sessionId(session) << std::endl;
    if (type == Enum_DEVICE_TYPE_BARCODE_SCANNER) {
        std::cout << "[TarnDeviceManager::processConnect()] BARCODE_SCANNER Type device detected " << std::endl;
        ScopeOMProtected guard(&managerLock);
        guard.lock();
        if (itsScannerManagerTarnSession != nullptr) {
            message(IEventLog::CATEGORY_DEVEL, IEventLog::SEVERITY_WARNING,
                    "TarnDeviceManager::Cannot handle more than one scanner");
            return;
        }
        itsScannerManagerTarnSession = new ScannerManagerTarnSession(itsIEventLog, session);
        itsScannerManagerTarnSession->init();
        itsScannerManagerTarnSession->configureScanner(itsScannerConfig);
        if (itsITarnDeviceManagerCallBack != nullptr)
            itsITarnDeviceManagerCallBack->reportTarnDeviceStatus(Owner::Enum_DEVICE_STATE_SCANNER_CONNECT, OMString());
    } else if (type == Enum_DEVICE_TYPE_UWB_TRACKING_BASE) {
        std::cout << "[TarnDeviceManager::processConnect()] UWB_TRACKING_BASE Type device detected " << std::endl;
        ScopeOMProtected guard(&managerLock);
        guard.lock();
        if (itsITarnDeviceManagerCallBack != nullptr) {
            itsITarnDeviceManagerCallBack->reportTarnDeviceStatus(Owner::Enum_DEVICE_STATE_UWB_TRACKING_BASE_CONNECT,
                                                                  OMString());
            std::cout << "[TarnDeviceManager::processConnect()] reportTarnDeviceStatus "
                         "Enum_DEVICE_STATE_UWB_TRACKING_BASE_CONNECT "
                      << std::endl;
        }
        if (ItsITarnImageLoader != nullptr)
            ItsITarnImageLoader->addTarnSession(session);
    } else {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::processConnect() Not a generic DEVICE TYPE %d", type);
    }
}

void TarnDeviceManager::processDisconnect(ITarnSession* session)
{
    if (session == nullptr) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::processDisconnect pTarnSession is null !");
        return;
    }
    const uint16_t type = session->getDeviceType();
    std::cout << "[TarnDeviceManager::processDisconnect()] Device DISCONNECT , mDeviceType = " << type
              << ", mDeviceId = " << sessionId(session) << std::endl;
    if (type == Enum_DEVICE_TYPE_BARCODE_SCANNER) {
        delete itsScannerManagerTarnSession;
        itsScannerManagerTarnSession = nullptr;
        delete itsScannerConfig;
        itsScannerConfig = nullptr;
        if (itsITarnDeviceManagerCallBack != nullptr)
            itsITarnDeviceManagerCallBack->reportTarnDeviceStatus(Owner::Enum_DEVICE_STATE_SCANNER_DISCONNECT,
                                                                  OMString());
        message(IEventLog::CATEGORY_DEVEL, IEventLog::SEVERITY_NOTICE,
                "TarnDeviceManager::processDisconnect() SCANNER TARN session deleted");
    } else if (type == Enum_DEVICE_TYPE_UWB_TRACKING_BASE) {
        if (ItsITarnImageLoader != nullptr)
            ItsITarnImageLoader->removeTarnSession(session);
    } else {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::processDisconnect Not a generic DEVICE TYPE %d", type);
    }
}

void TarnDeviceManager::processConnectUWBTracker(ITarnSession* session, const OMString& referenceFolder)
{
    if (session == nullptr) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::processConnect pTarnSession is null !");
        return;
    }
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsUWBTrackerManagerTarnSession != nullptr) {
        message(IEventLog::CATEGORY_DEVEL, IEventLog::SEVERITY_WARNING,
                "TarnDeviceManager::Cannot handle more than 1 UWB Tracker");
        return;
    }
    itsUWBTrackerManagerTarnSession = new UWBTrackerManagerTarnSession(itsIEventLog, session, referenceFolder);
    itsUWBTrackerManagerTarnSession->init();
    std::cout << "[TarnDeviceManager::processConnect()] UWBTrackerManagerTarnSession init Done " << std::endl;
    if (itsITarnDeviceManagerCallBack != nullptr)
        itsITarnDeviceManagerCallBack->reportTarnDeviceStatus(Owner::Enum_DEVICE_STATE_UWB_TRACKER_CONNECT, OMString());
}

void TarnDeviceManager::processDisconnectUWBTracker()
{
    if (itsUWBTrackerManagerTarnSession != nullptr) {
        delete itsUWBTrackerManagerTarnSession;
        itsUWBTrackerManagerTarnSession = nullptr;
        message(IEventLog::CATEGORY_DEVEL, IEventLog::SEVERITY_NOTICE,
                "TarnDeviceManager::processDisconnect() UWB TRACKER TARN session deleted");
    }
    if (itsITarnDeviceManagerCallBack != nullptr)
        itsITarnDeviceManagerCallBack->reportTarnDeviceStatus(Owner::Enum_DEVICE_STATE_UWB_TRACKER_DISCONNECT,
                                                              OMString());
}

// --- session callbacks ---------------------------------------------------------------------------------

int TarnDeviceManager::arqCallback(ITarnSession* session, uint16_t)
{
    const uint16_t type = session != nullptr ? session->getDeviceType() : 0;
    if (session != nullptr && type == Enum_DEVICE_TYPE_BARCODE_SCANNER) {
        if (itsScannerManagerTarnSession != nullptr) {
            const OMString code = itsScannerManagerTarnSession->getScannedBarcode(session);
            if (!code.empty())
                reportScannedBarcode(code, false);
            itsScannerManagerTarnSession->resetScannerForNewScan();
        }
    } else {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::arqCallback No DEVICE TYPE %d found", type);
    }
    return 0;
}

void TarnDeviceManager::packageProcessingCallback()
{
    if (itsITarnDeviceManagerCallBack != nullptr)
        reportTMAStatus(Owner::Enum_TMA_STATUS_PACKAGE_PROCESSING, 0, Owner::Enum_TMA_LOAD_ERROR_NONE);
}

// --- requests by address -------------------------------------------------------------------------------

int TarnDeviceManager::getSync(uint8_t address)
{
    if (address == Owner::Enum_FIX_ADDRESS_UWB_TRACKING_BASE)
        return getSyncUWBTrackingBase(address);
    bool known = false;
    TarnDeviceManagerTarnSession* target = sessionByAddress(address, itsScannerManagerTarnSession,
                                                            itsUWBTrackerManagerTarnSession, known);
    if (!known) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::getSync() Not a generic DEVICE TYPE %d", address);
        return resultFailure;
    }
    if (target == nullptr) {
        record(__LINE__, "getSync", "no TARN session found !");
        return resultFailure;
    }
    return target->getSync(address);
}

int TarnDeviceManager::goToAppMode(uint8_t address)
{
    if (address == Owner::Enum_FIX_ADDRESS_UWB_TRACKING_BASE)
        return completeLoadUWBTrackingBase(address);
    bool known = false;
    TarnDeviceManagerTarnSession* target = sessionByAddress(address, itsScannerManagerTarnSession,
                                                            itsUWBTrackerManagerTarnSession, known);
    if (!known) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::completeLoad() Not a generic DEVICE TYPE %d", address);
        return resultFailure;
    }
    if (target == nullptr) {
        record(__LINE__, "goToAppMode", "no TARN session found !");
        return resultFailure;
    }
    return target->completeLoad(address);
}

int TarnDeviceManager::goToBootMode(uint8_t address)
{
    bool known = false;
    TarnDeviceManagerTarnSession* target = sessionByAddress(address, itsScannerManagerTarnSession,
                                                            itsUWBTrackerManagerTarnSession, known);
    if (!known) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::prepareLoadImage() Not a generic DEVICE TYPE %d", address);
        return resultFailure;
    }
    if (target == nullptr) {
        record(__LINE__, "goToBootMode", "no TARN session found !");
        return resultFailure;
    }
    return target->prepareLoadImage(address);
}

int TarnDeviceManager::getSyncUWBTrackingBase(uint8_t channel)
{
    ITarnSession* active = nullptr;
    if (ItsITarnImageLoader != nullptr
        && ItsITarnImageLoader->selectActiveTarnSession(Enum_DEVICE_TYPE_UWB_TRACKING_BASE))
        active = ItsITarnImageLoader->getActiveTarnSession();
    if (active == nullptr) {
        record(__LINE__, "getSyncUWBTrackingBase", "Tracking base sync: no TARN session found !");
        return resultFailure;
    }
    if (active->getSync(channel) != 0) {
        record(__LINE__, "getSyncUWBTrackingBase", "Tracking base sync error");
        return resultFailure;
    }
    return resultSuccess;
}

int TarnDeviceManager::completeLoadUWBTrackingBase(uint8_t channel)
{
    ITarnSession* active = nullptr;
    if (ItsITarnImageLoader != nullptr
        && ItsITarnImageLoader->selectActiveTarnSession(Enum_DEVICE_TYPE_UWB_TRACKING_BASE))
        active = ItsITarnImageLoader->getActiveTarnSession();
    if (active == nullptr) {
        record(__LINE__, "completeLoadUWBTrackingBase", "Tracking base completeLoad: no TARN session found !");
        return resultFailure;
    }
    if (active->completeLoad(channel) != 0) {
        record(__LINE__, "completeLoadUWBTrackingBase", "Tracking base completeLoad error");
        return resultFailure;
    }
    return resultSuccess;
}

bool TarnDeviceManager::isToolParametersRead()
{
    return bToolParametersRead;
}

int TarnDeviceManager::loadTMAFile(const OMString& path, uint8_t address)
{
    if (ItsITarnImageLoader == nullptr) {
        record(__LINE__, "loadTMAFile", " ItsITarnImageLoader is NULL !");
        return resultFailure;
    }
    if (address == Owner::Enum_FIX_ADDRESS_UWB_TRACKER) {
        if (itsUWBTrackerManagerTarnSession == nullptr) {
            record(__LINE__, "loadTMAFile", "itsUWBTrackerManagerTarnSession is NULL ! No device found !");
            return resultFailure;
        }
        ITarnSession* session = itsUWBTrackerManagerTarnSession->getItsITarnSession();
        if (session == nullptr) {
            record(__LINE__, "loadTMAFile", "ITarnSession is NULL ! No device found !");
            return resultFailure;
        }
        if (!ItsITarnImageLoader->selectActiveTarnSession(session->getDeviceType())) {
            record(__LINE__, "loadTMAFile",
                   "Unable to select UWB Tracker device session in TarnImageLoader to call loadTMAFile");
            return resultFailure;
        }
        session->setBootOptions(true, 0);
        const int boot = goToBootMode(address);
        if (boot != 0) {
            record(__LINE__, "loadTMAFile", "Unable to go to boot with UWB Tracker device");
            return boot;
        }
        return ItsITarnImageLoader->load(path, this, address, false, true) == 0 ? resultSuccess : resultFailure;
    }
    if (address == Owner::Enum_FIX_ADDRESS_UWB_TRACKING_BASE) {
        ITarnSession* active = nullptr;
        if (ItsITarnImageLoader->selectActiveTarnSession(Enum_DEVICE_TYPE_UWB_TRACKING_BASE))
            active = ItsITarnImageLoader->getActiveTarnSession();
        if (active == nullptr) {
            record(__LINE__, "loadTMAFile", "unable to select device to loadTMAFile");
            return resultFailure;
        }
        active->setBootOptions(true, 0);
        return ItsITarnImageLoader->load(path, this, address, false, false) == 0 ? resultSuccess : resultFailure;
    }
    message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
            "TarnDeviceManager::loadTMAFile() Not a generic DEVICE TYPE %d", address);
    return resultFailure;
}

// --- parameters ----------------------------------------------------------------------------------------

int TarnDeviceManager::readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues)
{
    if (deviceType != Enum_DEVICE_TYPE_UWB_TRACKER) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::readAllDeviceParameters() Not a generic DEVICE TYPE %d", deviceType);
        return resultFailure;
    }
    if (itsUWBTrackerManagerTarnSession == nullptr) {
        record(__LINE__, "readAllDeviceParameters", "no TARN session found !");
        return resultFailure;
    }
    return itsUWBTrackerManagerTarnSession->readAllParameters(parameters, useHeldValues);
}

int TarnDeviceManager::readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                                           OMString& value)
{
    if (deviceType != Enum_DEVICE_TYPE_UWB_TRACKER) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::readDeviceParameter() Not a generic DEVICE TYPE %d", deviceType);
        return resultFailure;
    }
    if (itsUWBTrackerManagerTarnSession == nullptr) {
        record(__LINE__, "readDeviceParameter", "no TARN session found !");
        return resultFailure;
    }
    return itsUWBTrackerManagerTarnSession->readParameter(id, value);
}

int TarnDeviceManager::writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters)
{
    if (deviceType != Enum_DEVICE_TYPE_UWB_TRACKER) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::writeAllDeviceParameters() Not a generic DEVICE TYPE %d", deviceType);
        return resultFailure;
    }
    if (itsUWBTrackerManagerTarnSession == nullptr) {
        record(__LINE__, "writeAllDeviceParameters", "no TARN session found !");
        return resultFailure;
    }
    return itsUWBTrackerManagerTarnSession->writeAllParameters(parameters);
}

int TarnDeviceManager::writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                                            const OMString& value)
{
    if (deviceType != Enum_DEVICE_TYPE_UWB_TRACKER) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::writeDeviceParameter() Not a generic DEVICE TYPE %d", deviceType);
        return resultFailure;
    }
    if (itsUWBTrackerManagerTarnSession == nullptr) {
        record(__LINE__, "writeDeviceParameter", "no TARN session found !");
        return resultFailure;
    }
    return itsUWBTrackerManagerTarnSession->writeParameter(id, value);
}

IEventLog* TarnDeviceManager::getItsIEventLog() const
{
    return itsIEventLog;
}

int TarnDeviceManager::getDeviceManagerValue()
{
    return deviceManagerValue;
}

// --- configuration and time measurements ---------------------------------------------------------------

int TarnDeviceManager::setScannerConfig(const OMString& text)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    std::unique_ptr<ScannerConfig> config(new ScannerConfig());
    Enum_SerializationType format = SERIALIZATION_MARKUP;
    if (!config->unserialize(RhpString(text), format))
        return resultFailure;
    delete itsScannerConfig;
    itsScannerConfig = config.release();
    if (itsScannerManagerTarnSession != nullptr && !itsScannerManagerTarnSession->configureScanner(itsScannerConfig))
        return resultFailure;
    return resultSuccess;
}

int TarnDeviceManager::setupRelations(bool connect)
{
    ITimeMeasurementMgr* measures = ITimeMeasurementMgr::GetInstance();
    if (measures == nullptr) {
        message(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY,
                "TarnDeviceManager::setupRelations() pITimeMeasurementMgr is NULL !");
        return 0;
    }
    for (int i = 0; i < timeMeasureCount; ++i) {
        if (connect) {
            const OMString name = OMString("TarnDeviceManager [") + OMString(std::to_string(uiTUNumber))
                                  + OMString(kTimeMeasureEndings[i]);
            timeMeasures[i] = measures->getTimeMeasure(name, 0);
        } else {
            // The manager keeps its measures: giving a handle back is forgetting it.
            timeMeasures[i] = nullptr;
        }
    }
    return 1;
}

// --- relations -----------------------------------------------------------------------------------------

Owner::ITarnDeviceManagerCallBack* TarnDeviceManager::getItsITarnDeviceManagerCallBack() const
{
    return itsITarnDeviceManagerCallBack;
}

void TarnDeviceManager::setItsITarnDeviceManagerCallBack(Owner::ITarnDeviceManagerCallBack* owner)
{
    itsITarnDeviceManagerCallBack = owner;
}

TarnImageLoaderSpecificationPkg::ITarnImageLoader* TarnDeviceManager::getItsITarnImageLoader() const
{
    return ItsITarnImageLoader;
}

void TarnDeviceManager::setItsITarnImageLoader(TarnImageLoaderSpecificationPkg::ITarnImageLoader* loader)
{
    ItsITarnImageLoader = loader;
}

TarnStackSpecificationPkg::ITarnStack* TarnDeviceManager::getItsITarnStack() const
{
    return itsITarnStack;
}

void TarnDeviceManager::setItsITarnStack(TarnStackSpecificationPkg::ITarnStack* stack)
{
    itsITarnStack = stack;
}

void TarnDeviceManager::setItsIEventLog(IEventLog* log)
{
    itsIEventLog = log;
}

SystemCLISpecificationPkg::ISystemCLI* TarnDeviceManager::getItsISystemCLI() const
{
    return ItsISystemCLI;
}

void TarnDeviceManager::setItsISystemCLI(SystemCLISpecificationPkg::ISystemCLI* registry)
{
    ItsISystemCLI = registry;
}

ScannerManagerTarnSession* TarnDeviceManager::getItsScannerManagerTarnSession() const
{
    return itsScannerManagerTarnSession;
}

UWBTrackerManagerTarnSession* TarnDeviceManager::getItsUWBTrackerManagerTarnSession() const
{
    return itsUWBTrackerManagerTarnSession;
}

ScannerConfig* TarnDeviceManager::getItsScannerConfig() const
{
    return itsScannerConfig;
}

TimeMeasure* TarnDeviceManager::getTimeMeasure(int index) const
{
    return index >= 0 && index < timeMeasureCount ? timeMeasures[index] : nullptr;
}

// --- logging -------------------------------------------------------------------------------------------

OMString TarnDeviceManager::loggableSource() const
{
    return OMString("[TU:") + OMString(std::to_string(uiTUNumber)) + OMString("]") + OMString(kSource);
}

void TarnDeviceManager::record(int line, const char* operation, const OMString& text) const
{
    if (Loggable::isLevelEnabled(ERROR))
        log(ERROR, loggableSource().c_str(), line, true, operation, text);
}

void TarnDeviceManager::message(uint32_t category, uint32_t severity, const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsIEventLog, category, severity, kSource, format, args);
    va_end(args);
}

} // namespace TarnDeviceManagerImplementationPkg
