// The configuration writes of the controller client: each sends one frame with the configuration the caller
// produced (texts or a binary) and the request code; the controller answers with an acknowledgement.
#include "client/CommClient.h"
#include "client/CommClientSend.h"

#include "protocol/AccessManagerWritingRequestData.h"
#include "protocol/AssemblyProcessWritingRequestData.h"
#include "protocol/CableParamWritingRequestData.h"
#include "protocol/CtrlGenParamWritingRequestData.h"
#include "protocol/CustomizedProtocolParametersWritingRequestData.h"
#include "protocol/DateAndTimeWritingRequestData.h"
#include "protocol/DeviceSingleParameterWritingRequestData.h"
#include "protocol/FieldbusParametersWritingRequestData.h"
#include "protocol/FileWritingRequestData.h"
#include "protocol/IODeviceConfigRemovingRequestData.h"
#include "protocol/IODeviceConfigWritingRequestData.h"
#include "protocol/IOConfigWritingRequestData.h"
#include "protocol/IdentifierTablePsetModeWritingRequestData.h"
#include "protocol/NetworkConfigWritingRequestData.h"
#include "protocol/PSetWritingRequestData.h"
#include "protocol/PeriphConfigWritingRequestData.h"
#include "protocol/SpindleParamWritingRequestData.h"
#include "protocol/ToolSingleParameterWritingRequestData.h"
#include "protocol/TuConfigWritingRequestData.h"
#include "protocol/TuManagerConfigWritingRequestData.h"
#include "protocol/UnitParamWritingRequestData.h"
#include "protocol/WorkGroupConfigWritingRequestData.h"

namespace {
const char* const kCommClientWritesUnit = "CommClientWrites.cpp";
} // namespace

void CommClient::fileWritingRequest(int iFirstNumber, int iSecondNumber, Enum_DeviceType eDeviceType,
                                    Enum_WritingRequestAction eAction, const RhpString& sFirstText,
                                    const RhpString& sSecondText)
{
    // No EnumRequest code is set here; eAction states what is to be done. The two numbers share
    // one type and so do the two texts, so swapped arguments compile and must be checked by eye.
    sendRequest<FileWritingRequestData>(__PRETTY_FUNCTION__, 15, ": pFileWritingRequestData error",
                                        [&](FileWritingRequestData& d) {
                                            d.setIFirstNumber(iFirstNumber);
                                            d.setISecondNumber(iSecondNumber);
                                            d.setEDeviceType(eDeviceType);
                                            d.setEWritingAction(eAction);
                                            d.setSFirstText(sFirstText);
                                            d.setSSecondText(sSecondText);
                                        });
}

void CommClient::ctrlGenParamWritingRequest(EnumRequest eRequest, const RhpString& sFirstText,
                                            const RhpString& sSecondText)
{
    // The lambda needs a payload to run on, so m_bEmitGeneralParamEvent is lowered just when there
    // is one. Lowering it after sendRequest would also silence an event when no payload was made
    // and nothing was written. This method does not raise the flag again.
    sendRequest<CtrlGenParamWritingRequestData>(__PRETTY_FUNCTION__, 102, ": pCtrlGenParamWritingRequestData error",
                                                [&](CtrlGenParamWritingRequestData& d) {
                                                    d.setTOrderType(eRequest);
                                                    d.setSFirstParameterText(sFirstText);
                                                    d.setSSecondParameterText(sSecondText);
                                                    // The general-parameter event that our own write causes is not passed on.
                                                    m_bEmitGeneralParamEvent = false;
                                                });
}

void CommClient::unitParamWritingRequest(EnumRequest eRequest, int iUnitId, const RhpString& sParameters)
{
    // Order type, unit id and data are a shape that several writes share. setUnitId takes the id
    // of whatever is being written, so its meaning changes from method to method: a unit here, a
    // spindle in spindleParamWritingRequest, a PSet in psetWritingRequest.
    sendRequest<UnitParamWritingRequestData>(__PRETTY_FUNCTION__, 103, ": pUnitParamWritingRequestData error",
                                             [&](UnitParamWritingRequestData& d) {
                                                 d.setTOrderType(eRequest);
                                                 d.setUnitId(iUnitId);
                                                 d.setData(sParameters);
                                             });
}

void CommClient::spindleParamWritingRequest(EnumRequest eRequest, int iSpindleId, const RhpString& sParameters)
{
    // Payload class and frame id are what set this apart from unitParamWritingRequest. Both
    // methods take a request code, an int and a text, so calling the wrong one compiles.
    sendRequest<SpindleParamWritingRequestData>(__PRETTY_FUNCTION__, 104, ": pSpindleParamWritingRequestData error",
                                                [&](SpindleParamWritingRequestData& d) {
                                                    d.setTOrderType(eRequest);
                                                    d.setUnitId(iSpindleId);
                                                    d.setData(sParameters);
                                                });
}

void CommClient::psetWritingRequest(EnumRequest eRequest, int iUnitId, int iPsetId, const RhpString& sPset)
{
    // Two ids go out, and the names invite a mix-up: iUnitId belongs in setITUId, while setUnitId
    // takes the PSet. psetWritingRequest(eRequest, 2, 5, sPset) sets TU 2 and unit id 5; passing
    // iUnitId to setUnitId would name PSet 2 instead.
    sendRequest<PSetWritingRequestData>(__PRETTY_FUNCTION__, 105, ": pPSetWritingRequestData error",
                                        [&](PSetWritingRequestData& d) {
                                            d.setTOrderType(eRequest);
                                            d.setITUId(iUnitId);
                                            d.setUnitId(iPsetId);
                                            d.setData(sPset);
                                        });
}

void CommClient::ioConfigWritingRequest(EnumRequest eRequest, const QString& sIOConfig)
{
    // The frame factory makes no payload for this frame id: the critical line is written and nothing is sent.
    sendRequest<IOConfigWritingRequestData>(__PRETTY_FUNCTION__, 109, ": pData error",
                                            [&](IOConfigWritingRequestData& d) {
                                                d.setTOrderType(eRequest);
                                                // The caller holds a QString and the payload takes
                                                // an RhpString; the other writes that receive a
                                                // QString convert it in the same way.
                                                d.setData(qStringToRhpString(sIOConfig));
                                            });
}

void CommClient::toolSingleParameterWritingRequest(EnumRequest eRequest, int iToolId,
                                                   Enum_DeviceParameterId eParameterId, const RhpString& sValue)
{
    // The parameter id is sent as the enumeration gives it, without the adjustment to the protocol
    // version that deviceSingleParameterWritingRequest makes.
    sendRequest<ToolSingleParameterWritingRequestData>(__PRETTY_FUNCTION__, 110,
                                                       ": pToolSingleParameterWritingRequestData error",
                                                       [&](ToolSingleParameterWritingRequestData& d) {
                                                           d.setTOrderType(eRequest);
                                                           d.setUnitId(iToolId);
                                                           d.setIParameterId(eParameterId);
                                                           d.setSParameterValue(sValue);
                                                       });
}

void CommClient::deviceSingleParameterWritingRequest(EnumRequest eRequest, int iToolId,
                                                     Enum_DeviceParameterId eParameterId, const RhpString& sParamFile,
                                                     Enum_DeviceType eDeviceType)
{
    // Written before deviceIdsForVersion runs, so the parameter number in the log is the caller's
    // and may differ from the one sent. The device type is not logged. c_str() is read up to its
    // first zero byte, so a text holding one is cut short in the log, while the payload is given
    // sParamFile itself.
    APP_DEBUG(kCommClientWritesUnit, QStringLiteral(": iToolId = %1 / iParamId = %2 / paramFile = %3")
                                         .arg(iToolId)
                                         .arg(static_cast<int>(eParameterId))
                                         .arg(QString::fromUtf8(sParamFile.c_str())));
    sendRequest<DeviceSingleParameterWritingRequestData>(
        __PRETTY_FUNCTION__, 280, ": pDeviceSingleParameterWritingRequestData error",
        [&](DeviceSingleParameterWritingRequestData& d) {
            // Integer copies that deviceIdsForVersion can adjust in place to m_iProtocolVersion.
            // The call has to stand between these copies and the setters, and the setters must
            // take the copies: with eDeviceType and eParameterId the adjustment would be lost.
            int32_t deviceType = eDeviceType;
            int32_t parameterId = eParameterId;
            deviceIdsForVersion(m_iProtocolVersion, deviceType, parameterId);
            d.setTOrderType(eRequest);
            d.setUnitId(iToolId);
            d.setIDeviceType(deviceType);
            d.setIParameterId(parameterId);
            d.setSParameterText(sParamFile);
        });
}

void CommClient::assemblyProcessWritingRequest(EnumRequest eRequest, int iUnitId, int iAssemblyProcessId,
                                               const RhpString& sAssemblyProcess)
{
    // Two ids as in psetWritingRequest: the TU goes through setITUId and the process through
    // setUnitId. With iUnitId 1 and iAssemblyProcessId 4, the payload gets TU 1 and unit id 4.
    sendRequest<AssemblyProcessWritingRequestData>(__PRETTY_FUNCTION__, 112, ": pAssemblyProcessWritingRequest error",
                                                   [&](AssemblyProcessWritingRequestData& d) {
                                                       d.setTOrderType(eRequest);
                                                       d.setITUId(iUnitId);
                                                       d.setUnitId(iAssemblyProcessId);
                                                       d.setData(sAssemblyProcess);
                                                   });
}

void CommClient::fieldbusParameterWritingRequest(EnumRequest eRequest, const RhpString& sText)
{
    // sendCodeAndText takes the request code and the text as arguments in place of a lambda. It
    // serves the writes that name no unit, spindle or tool: fieldbus, access manager, network,
    // peripherals and TU manager. A payload with a further field needs sendRequest and a lambda of
    // its own, as in tuConfigWritingRequest.
    sendCodeAndText<FieldbusParametersWritingRequestData>(
        __PRETTY_FUNCTION__, 115, ": pFieldbusParametersWritingRequestData error", eRequest, sText);
}

void CommClient::accessManagerWritingRequest(EnumRequest eRequest, const RhpString& sText)
{
    // Five writes share this signature, so a call to the wrong one compiles; the payload class and
    // the frame id, 116 here, tell them apart.
    sendCodeAndText<AccessManagerWritingRequestData>(__PRETTY_FUNCTION__, 116,
                                                     ": pAccessManagerWritingRequestData error", eRequest, sText);
}

void CommClient::networkConfigRequest(EnumRequest eRequest, const RhpString& sText)
{
    // This is a write like its neighbours, although the method's name does not say so: the payload
    // class is NetworkConfigWritingRequestData.
    sendCodeAndText<NetworkConfigWritingRequestData>(__PRETTY_FUNCTION__, 106,
                                                     ": pNetworkConfigWritingRequestData error", eRequest, sText);
}

void CommClient::peripheralConfigWritingRequest(EnumRequest eRequest, const RhpString& sText)
{
    sendCodeAndText<PeriphConfigWritingRequestData>(__PRETTY_FUNCTION__, 107, ": pPeriphConfigWritingRequestData error",
                                                    eRequest, sText);
}

void CommClient::tuManagerConfigWritingRequest(EnumRequest eRequest, const RhpString& sText)
{
    // No TU id goes with this text; the write for one TU, chosen by its id, is
    // tuConfigWritingRequest with frame id 122.
    sendCodeAndText<TuManagerConfigWritingRequestData>(__PRETTY_FUNCTION__, 121,
                                                       ": pTuManagerConfigWritingRequestData error", eRequest, sText);
}

void CommClient::tuConfigWritingRequest(EnumRequest eRequest, int iUnitId, const RhpString& sText)
{
    // The TU is itself the thing written, so its id goes to setUnitId. In psetWritingRequest the
    // TU comes in addition to the PSet and goes to setITUId.
    sendRequest<TuConfigWritingRequestData>(__PRETTY_FUNCTION__, 122, ": pTuConfigWritingRequestData error",
                                            [&](TuConfigWritingRequestData& d) {
                                                d.setTOrderType(eRequest);
                                                d.setUnitId(iUnitId);
                                                d.setData(sText);
                                            });
}

void CommClient::cableParamWritingRequest(int iToolId, const QString& sText)
{
    // The method receives no request code and sets none; the tool id and the converted text are
    // what it fills in.
    sendRequest<CableParamWritingRequestData>(__PRETTY_FUNCTION__, 279, ": pCableParamWritingRequestData error",
                                              [&](CableParamWritingRequestData& d) {
                                                  d.setUnitId(iToolId);
                                                  d.setData(qStringToRhpString(sText));
                                              });
}

void CommClient::dateAndTimeWritingRequest(long unsigned int ulDateAndTime)
{
    sendRequest<DateAndTimeWritingRequestData>(__PRETTY_FUNCTION__, 113, ": pDateAndTimeWritingRequestData error",
                                               [&](DateAndTimeWritingRequestData& d) {
                                                   // The cast keeps the low 32 bits. Where unsigned
                                                   // long has 64 bits, 4294967295 passes unchanged but
                                                   // 4294967297 goes out as 1, so callers must stay
                                                   // within the 32-bit range.
                                                   d.setUiDateAndTime(static_cast<uint32_t>(ulDateAndTime));
                                                   // Fixed at 0, as callers have no parameter for the
                                                   // option.
                                                   d.setIOption(0);
                                               });
}

void CommClient::identifierTablePsetModeWritingRequest(EnumRequest eRequest, int iUnitId,
                                                       const QString& sIdentifierTable)
{
    // iUnitId goes to setITUId and setUnitId is not called: the table is addressed through its TU
    // and has no id of its own here.
    sendRequest<IdentifierTablePsetModeWritingRequestData>(
        __PRETTY_FUNCTION__, 114, ": pData error", [&](IdentifierTablePsetModeWritingRequestData& d) {
            d.setTOrderType(eRequest);
            d.setITUId(iUnitId);
            d.setSIdentifierTable(qStringToRhpString(sIdentifierTable));
        });
}

void CommClient::customizedProtocolWritingRequest(Enum_CustomizedProtocol eProtocol, QString sText)
{
    // Logs the protocol number and leaves the text out.
    APP_DEBUG(kCommClientWritesUnit, QStringLiteral(": iCustomizedProtocol = %1").arg(static_cast<int>(eProtocol)));
    sendRequest<CustomizedProtocolParametersWritingRequestData>(__PRETTY_FUNCTION__, 270, ": pData error",
                                                                [&](CustomizedProtocolParametersWritingRequestData& d) {
                                                                    // The protocol takes the place of a request code and
                                                                    // an id, neither of which is set here.
                                                                    d.setEProtocol(eProtocol);
                                                                    d.setData(qStringToRhpString(sText));
                                                                });
}

void CommClient::ioDeviceConfigWritingRequest(EnumRequest eRequest, int iDeviceIndex, Enum_IOPhysicalDevice eDevice,
                                              const QString& sText)
{
    sendRequest<IODeviceConfigWritingRequestData>(__PRETTY_FUNCTION__, 318, ": pData error",
                                                  [&](IODeviceConfigWritingRequestData& d) {
                                                      d.setTOrderType(eRequest);
                                                      // The payload keeps one byte of the index.
                                                      d.setUiDeviceNumber(static_cast<uint8_t>(iDeviceIndex & 0xff));
                                                      d.setEPhysicalDevice(eDevice);
                                                      d.setData(qStringToRhpString(sText));
                                                  });
}

void CommClient::ioDeviceConfigRemovingRequest(EnumRequest eRequest, int iDeviceIndex)
{
    // Order type and number name the entry to remove; the physical device and the text, which the
    // writing request also sends, are left out.
    sendRequest<IODeviceConfigRemovingRequestData>(__PRETTY_FUNCTION__, 319, ": pData error",
                                                   [&](IODeviceConfigRemovingRequestData& d) {
                                                       d.setTOrderType(eRequest);
                                                       // The same mask as in ioDeviceConfigWritingRequest,
                                                       // so that both requests name a device by the same
                                                       // byte. Indexes 0 to 255 pass unchanged, 256 becomes
                                                       // 0, 300 becomes 44 and -1 becomes 255. If one of
                                                       // the two masks changed, a removal could name
                                                       // another device than the one written.
                                                       d.setUiDeviceNumber(static_cast<uint8_t>(iDeviceIndex & 0xff));
                                                   });
}

void CommClient::workGroupInfoWritingRequest(const RhpBinary& aConfig)
{
    sendRequest<WorkGroupConfigWritingRequestData>(__PRETTY_FUNCTION__, 108, ": pData error",
                                                   [&](WorkGroupConfigWritingRequestData& d) {
                                                       // The caller has no say in the request code: it is
                                                       // fixed to Enum_UPDATE, unlike the writes that
                                                       // receive an eRequest.
                                                       d.setTOrderType(WritingRequestData::Enum_UPDATE);
                                                       // aConfig arrives already serialized and is handed
                                                       // over as binary, without the text conversion that
                                                       // the QString writes go through.
                                                       d.setABinarySerializedConfig(aConfig);
                                                   });
}
