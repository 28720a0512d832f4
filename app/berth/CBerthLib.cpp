/*
 * Sits between one station's library object and Qt: a report arrives through one of the report
 * methods, is logged, and for device status, firmware progress, the end of tightening and the
 * triggers goes on as a signal. The constructor makes this object the library's receiver, so
 * reports can come from then on. Link registration runs the other way, straight to the library
 * object. Tool parameters take a path of their own: text goes in through loadToolParameters, and
 * the parsed object is fetched with toolParameters.
 */
#include "berth/CBerthLib.h"

#include "toolparams/ToolParameters.h"
#include "base/RhpBinary.h"
#include "toolparams/VELUStatus.h"
#include "utils/AppLog.h"

#include <utility>

namespace {

const char* const kBerthLibUnit = "CBerthLib";

} // namespace

CBerthLib::CBerthLib() : CBerthLib(std::make_unique<BerthLibObject>()) {}

// pLibrary must not be null, as the body uses it at once. The receiver is set when every member
// has its starting value, so a report that comes immediately finds both flags false.
CBerthLib::CBerthLib(std::unique_ptr<BerthLibObject> pLibrary) : QObject(nullptr), itsLibrary(std::move(pLibrary))
{
    itsLibrary->setReceiver(this);
}

CBerthLib::~CBerthLib()
{
    APP_DEBUG(kBerthLibUnit, QString());
    // The library object goes first: its destructor ends the stack, loader and manager before any report could
    // reach the parts gone.
    m_bDestroying = true;
}

TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* CBerthLib::registerEthOverRs232Connection(
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection, uint8_t uiMode, uint16_t uiDeviceType)
{
    return itsLibrary->registerEthOverRs232Connection(pConnection, uiMode, uiDeviceType);
}

void CBerthLib::unregisterEthOverRs232Connection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection)
{
    itsLibrary->unregisterEthOverRs232Connection(pConnection);
}

void CBerthLib::reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType eStatus,
                                       const OMString& /*sInfo*/)
{
    if (m_bDestroying) {
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": destroying..."));
        return;
    }
    // The flag changes before the signal goes out: for status 1, a directly connected slot that
    // asks isToolConnected() already gets true. Another number, say 3, leaves the flag as it was
    // and is still emitted.
    const int iStatus = static_cast<int>(eStatus);
    if (iStatus == 1) {
        m_bToolConnected = true;
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": DEVICE_STATE_TOOL_CONNECT"));
    } else if (iStatus == 5) {
        m_bToolConnected = false;
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": DEVICE_STATE_TOOL_DISCONNECT"));
    } else {
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": ") + QString::number(iStatus));
    }
    Q_EMIT sig_TarnDeviceStatusReported(iStatus);
}

// The load error appears in the log only; the signal carries status and progress, so a slot cannot
// tell from it which error occurred.
void CBerthLib::reportTMAStatus(TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& eStatus, RhpPositive uiProgress,
                                TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& eError)
{
    APP_DEBUG(kBerthLibUnit, QStringLiteral(" - status=") + QString::number(static_cast<int>(eStatus))
                                 + QStringLiteral(" progress=") + QString::number(uiProgress)
                                 + QStringLiteral(" error=") + QString::number(static_cast<int>(eError)));
    Q_EMIT sig_statusReported(static_cast<int>(eStatus), static_cast<int>(uiProgress));
}

void CBerthLib::reportTighteningStatus(Enum_TighteningStatus eStatus, RhpBoolean bState)
{
    APP_DEBUG(kBerthLibUnit, QStringLiteral(" - status:") + QString::number(static_cast<int>(eStatus))
                                 + QStringLiteral("; state: ")
                                 + (bState ? QStringLiteral("true") : QStringLiteral("false")));
    // Both parts must hold: 12 with a false state is logged above and goes no further.
    if (static_cast<int>(eStatus) == 12 && bState) {
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": tighteningFinished TIGHT_PRG_END"));
        Q_EMIT sig_tighteningFinished();
    }
}

void CBerthLib::reportToolTriggerStatus(uint16_t uiStatus)
{
    APP_DEBUG(kBerthLibUnit, QStringLiteral(": status =") + QString::number(uiStatus));
}

void CBerthLib::reportSpindleStatus(RhpPositive uiDeviceId, const RhpBinary& data)
{
    if (data.isEmpty()) {
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": no data - device id: ") + QString::number(uiDeviceId));
        return;
    }
    VELUStatus status;
    Enum_SerializationType eType = SERIALIZATION_AUTODETECTION;
    // A block that cannot be parsed ends here without a signal, so listeners keep the trigger
    // states they had.
    if (!status.unserialize(data, eType))
        return;
    // Both signals go out for each block that parses, changed or not. They tell the present level:
    // a trigger held through three blocks gives three signals with true.
    if (status.getBToolMainTriggerStart()) {
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": ToolMainTriggerStart > PUSHED"));
        Q_EMIT sig_toolMainTriggerPushed(true);
    } else {
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": ToolMainTriggerStart > UNPUSHED"));
        Q_EMIT sig_toolMainTriggerPushed(false);
    }
    if (status.getBToolDirectionTrigger()) {
        Q_EMIT sig_toolDirectionTriggerPushed(true);
    } else {
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": ToolDirectionTrigger > UNPUSHED"));
        Q_EMIT sig_toolDirectionTriggerPushed(false);
    }
}

void CBerthLib::reportSupervisorStatus(RhpPositive uiDeviceId, RhpBinary* pData)
{
    if (pData)
        APP_DEBUG(kBerthLibUnit, QStringLiteral(":") + QString::fromUtf8(pData->toString().c_str())
                                     + QStringLiteral(" - device id: ") + QString::number(uiDeviceId));
    else
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": no data - device id: ") + QString::number(uiDeviceId));
}

bool CBerthLib::loadToolParameters(const OMString& sParameters)
{
    APP_DEBUG(kBerthLibUnit, QStringLiteral(":") + QString::fromUtf8(sParameters.c_str()));
    // The object is created once and filled again by later loads, so a pointer from
    // toolParameters() stays valid as long as this object lives. It exists even when the first
    // text fails to load.
    if (!m_pToolParameters)
        m_pToolParameters = std::make_unique<ToolParameters>();
    if (m_pToolParameters->writeToolParameters(RhpString(sParameters)) != 0) {
        APP_DEBUG(kBerthLibUnit, QStringLiteral(": failed to load tool parameters"));
        return false;
    }
    return true;
}

ToolParameters* CBerthLib::toolParameters() const
{
    return m_pToolParameters.get();
}

#include "moc_CBerthLib.cpp"
