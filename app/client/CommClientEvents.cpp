// Inbound handling of the controller client that keeps state or fans out into several signals: the lock status
// of the tools (evaluated per tool for the service its unit runs), the running mode of the units, the IO states
// and the synchronisation events of a tool's results.
#include "client/CommClient.h"

#include "access/User.h"
#include "io/EventStateMemory.h"
#include "io/InEventState.h"
#include "io/InputEventStateMemory.h"
#include "io/OutEventState.h"
#include "io/OutputEventStateMemory.h"
#include "io/PhysicalStateMemory.h"
#include "protocol/AllIOEventStateReadingReplyData.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/IOEventStateReadingReplyData.h"
#include "protocol/IOStateReadingReplyData.h"
#include "protocol/ProgressionStatusEventData.h"
#include "protocol/RunningModeEventData.h"
#include "protocol/SynchronizationStatusEventData.h"
#include "protocol/TuConfigEventData.h"
#include "serialization/Enum_SerializationType.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolstatus/ServiceStatus.h"
#include "toolstatus/ToolServicesLocksStatus.h"
#include "utils/AppLog.h"

#include <QDebug>

#include <algorithm>

namespace {
const char* const kCommClientEventsUnit = "CommClientEvents.cpp";

// The running mode in which a unit tightens; in any other its tools report their loosening locks.
constexpr int32_t kTighteningRunningMode = 1;
// The physical IOs reported for the whole reading: the first eight of device 0.
constexpr int kReportedPhysicalIOs = 8;
constexpr int32_t kReportedDevice = 0;

// The payload of the frame being dispatched, of the class expected.
template <class Data>
Data* currentPayload(FrameFromKelvo3* frame)
{
    return frame != nullptr ? dynamic_cast<Data*>(frame->getPayload()) : nullptr;
}
} // namespace

void CommClient::releaseInboundState()
{
    qDeleteAll(m_hashToolLocksStatus);
    m_hashToolLocksStatus.clear();
    delete m_pUser;
    m_pUser = nullptr;
}

void CommClient::readLockEvent(RhpBinary* pBinary)
{
    if (pBinary == nullptr) {
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(" error : pBinary is NULL !"));
        return;
    }
    auto* status = new ToolServicesLocksStatus();
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (!status->unserialize(*pBinary, type)) {
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(" error : unserialize error !"));
        delete status;
        return;
    }
    const int iToolId = static_cast<int>(status->getUiToolId());
    delete m_hashToolLocksStatus.value(iToolId, nullptr);
    m_hashToolLocksStatus.insert(iToolId, status);
    parseToolServicesLocksStatus(status);
}

void CommClient::parseToolServicesLocksStatus(ToolServicesLocksStatus* pToolServicesLocksStatus)
{
    if (pToolServicesLocksStatus == nullptr) {
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(" error : pToolServicesLocksStatus is NULL !"));
        return;
    }
    const int iToolId = static_cast<int>(pToolServicesLocksStatus->getUiToolId());
    int iTuId = -1;
    for (auto it = m_multiMapTuTool.cbegin(); it != m_multiMapTuTool.cend(); ++it) {
        if (it.value() == iToolId) {
            iTuId = it.key();
            break;
        }
    }
    const bool bLoosening = m_hashTuLooseningMode.value(iTuId, false);
    const ServiceStatus* service = pToolServicesLocksStatus->findItsServiceStatus(
        bLoosening ? Enum_TOOL_LOCK_SERVICE_LOOSENING : Enum_TOOL_LOCK_SERVICE_TIGHTENING);
    QList<int> locks;
    if (service == nullptr) {
        emit toolLocked(iToolId, false);
        emit sgToolLockState(iToolId, locks, false);
        return;
    }
    const OMList<uint32_t> codes = service->getUiLockList();
    for (const uint32_t code : codes) {
        const int value = static_cast<int>(code);
        if (!bLoosening || !locks.contains(value))
            locks.append(value);
    }
    std::sort(locks.begin(), locks.end());
    emit toolLocked(iToolId, !locks.isEmpty());
    emit sgToolLockState(iToolId, locks, bLoosening);
}

void CommClient::refreshToolLockState(int iToolId)
{
    if (ToolServicesLocksStatus* status = m_hashToolLocksStatus.value(iToolId, nullptr))
        parseToolServicesLocksStatus(status);
}

void CommClient::runningModeEvent(RunningModeEventData* pData)
{
    if (pData == nullptr)
        return;
    const int iTuId = pData->getIUnitId();
    m_hashTuLooseningMode.insert(iTuId, pData->getIRunningMode() != kTighteningRunningMode);
    const QList<int> tools = m_multiMapTuTool.values(iTuId);
    for (const int iToolId : tools)
        parseToolServicesLocksStatus(m_hashToolLocksStatus.value(iToolId, nullptr));
}

void CommClient::IOStateReply(IOStateReadingReplyData* pData)
{
    if (pData == nullptr)
        return;
    const int state = pData->getBState() ? 1 : 0;
    if (pData->getBInput())
        emit hardInputState(pData->getIIndex(), state);
    else
        emit hardOutputState(pData->getIIndex(), state);
}

void CommClient::IOEventStateReply(IOEventStateReadingReplyData* pData)
{
    if (pData == nullptr)
        return;
    const int state = pData->getBState() ? 1 : 0;
    if (pData->getBInput())
        emit eventInputState(pData->getIEvent(), pData->getITUId(), pData->getISpindleId(), state);
    else
        emit eventOutputState(pData->getIEvent(), pData->getITUId(), pData->getISpindleId(), state);
}

void CommClient::IOphysicalStateReadingReplyData()
{
    auto* data = currentPayload<AllIOEventStateReadingReplyData>(m_pFrameFromKelvo3);
    if (data == nullptr)
        return;
    MarkUpPSBuffer buffer;
    buffer.setBuffer(data->getSPhysicalStates());
    PhysicalStateMemory memory;
    if (memory.Load(&buffer, 0) != 0) {
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(": Persistence error"));
        return;
    }
    int inputs[kReportedPhysicalIOs];
    int outputs[kReportedPhysicalIOs];
    for (int i = 0; i < kReportedPhysicalIOs; ++i) {
        inputs[i] = memory.getPhysicalInput(kReportedDevice, static_cast<uint32_t>(i)) ? 1 : 0;
        outputs[i] = memory.getPhysicalOutput(kReportedDevice, static_cast<uint32_t>(i)) ? 1 : 0;
    }
    emit allPhysicalInputState(kReportedPhysicalIOs, inputs);
    emit allPhysicalOutputState(kReportedPhysicalIOs, outputs);
}

void CommClient::IOeventStateReadingReplyData()
{
    auto* data = currentPayload<AllIOEventStateReadingReplyData>(m_pFrameFromKelvo3);
    if (data == nullptr)
        return;
    MarkUpPSBuffer buffer;
    buffer.setBuffer(data->getSEventStates());
    EventStateMemory memory;
    if (memory.Load(&buffer, 0) != 0) {
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(": Persistence error"));
        return;
    }
    if (InputEventStateMemory* inputs = memory.getItsInputEventStateMemory())
        emit allEventInputState(inputs);
    else
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(": getItsInputEventStateMemory()"));
    if (OutputEventStateMemory* outputs = memory.getItsOutputEventStateMemory())
        emit allEventOutputState(outputs);
    else
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(": getItsOutputEventStateMemory()"));
    InEventStateReadingReplyData(&memory);
    OutEventStateReadingReplyData(&memory);
}

void CommClient::InEventStateReadingReplyData(EventStateMemory* pMemory)
{
    InputEventStateMemory* inputs = pMemory != nullptr ? pMemory->getItsInputEventStateMemory() : nullptr;
    if (inputs == nullptr) {
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral("- myInEvM = NULL"));
        return;
    }
    for (const auto& entry : inputs->getItsInEventState()) {
        const InEventId& id = entry.first;
        emit eventInputState(id.getTIEvent(), id.getITighteningUnit(), id.getISpindle(),
                             entry.second != nullptr && entry.second->getBConsolidatedState() ? 1 : 0);
    }
}

void CommClient::OutEventStateReadingReplyData(EventStateMemory* pMemory)
{
    OutputEventStateMemory* outputs = pMemory != nullptr ? pMemory->getItsOutputEventStateMemory() : nullptr;
    if (outputs == nullptr) {
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(": myOutEvM = NULL"));
        return;
    }
    for (const auto& entry : outputs->getItsOutEventState()) {
        const OutEventId& id = entry.first;
        emit eventOutputState(id.getTOEvent(), id.getITighteningUnit(), id.getISpindle(),
                              entry.second != nullptr && entry.second->getBState() ? 1 : 0);
    }
}

void CommClient::synchronizationStatusEvent()
{
    if (auto* data = currentPayload<SynchronizationStatusEventData>(m_pFrameFromKelvo3))
        emit sg_synchronizationStatus(data->getUnitId(), data->getIToolId(), data->getBSynchroOnGoing(),
                                      data->getINbResults(), data->getINbCurves());
}

void CommClient::synchronizationProgressEvent()
{
    if (auto* data = currentPayload<ProgressionStatusEventData>(m_pFrameFromKelvo3))
        emit sg_synchronizationProgress(data->getUnitId(), data->getIToolId(), data->getIMaximumValue(),
                                        data->getICurrentValue());
}

void CommClient::tuMgrConfigParamUpdate(TuConfigEventData* pData)
{
    APP_DEBUG(kCommClientEventsUnit, QString());
    if (pData == nullptr)
        return;
    TUMgrConfig config;
    if (!pData->readTUMgrConfig(config)) {
        APP_CRITICAL(kCommClientEventsUnit, QStringLiteral(": error : persistence error !"));
        return;
    }
    m_multiMapTuTool.clear();
    for (const TUConfig* unit : config.getItsTUConfig())
        for (const ToolConfig* tool : unit->getItsToolConfig())
            m_multiMapTuTool.insert(static_cast<int>(unit->getUiTUId()), static_cast<int>(tool->getUiToolId()));
    QString map;
    QDebug(&map) << m_multiMapTuTool;
    APP_DEBUG(kCommClientEventsUnit, QStringLiteral(": m_multiMapTuTool =") + map);
    emit tuConfigParamChange(config);
}
