// The requests of the controller client on the configurations kept beside the tightening programs: removable
// accessories, pairing, end fittings, heads, report formats, the identifier table, the network protocols, the
// locating and positioning systems, geo-lock positions and the operator display. The configurations are texts or
// binaries produced elsewhere; the client passes them on.
#include "client/CommClient.h"
#include "client/CommClientSend.h"

#include "protocol/EndFittingConfigReadingRequestData.h"
#include "protocol/EndFittingConfigWritingRequestData.h"
#include "protocol/EndFittingListReadingRequestData.h"
#include "protocol/GeoLocKravionLastPositionReadingRequestData.h"
#include "protocol/GeoLockLastPositionReadingRequestData.h"
#include "protocol/GeoLockLearningModeRequestData.h"
#include "protocol/GeoLockPositionReadingRequestData.h"
#include "protocol/GeoLockPositionWritingRequestData.h"
#include "protocol/GeoLockPositionsListReadingRequestData.h"
#include "protocol/IdentifierTableControllerWritingRequestData.h"
#include "protocol/KelvonetParametersWritingRequestData.h"
#include "protocol/KravionSystemConfigWritingRequestData.h"
#include "protocol/KravionSystemLearningModeRequestData.h"
#include "protocol/LocatingSystemConfigWritingRequestData.h"
#include "protocol/NetworkServiceConfigWritingRequestData.h"
#include "protocol/OPCUAConfigReadingRequestData.h"
#include "protocol/OPCUAConfigWritingRequestData.h"
#include "protocol/OmBrelParametersWritingRequestData.h"
#include "protocol/OpenProtocolConfigWriting.h"
#include "protocol/QuorralParametersWritingRequestData.h"
#include "protocol/RemovableAccessoryConfigReadingRequestData.h"
#include "protocol/RemovableAccessoryConfigWritingRequestData.h"
#include "protocol/ReportFormatReadingRequestData.h"
#include "protocol/ReportFormatRemoveRequestData.h"
#include "protocol/ReportFormatWritingRequestData.h"
#include "protocol/TUSelectionForPairingRequestData.h"
#include "protocol/TessenConfigReadingRequestData.h"
#include "protocol/TessenConfigWritingRequestData.h"
#include "protocol/VirtualCableLearningModeAccessRequestData.h"
#include "protocol/VirtualCableLearningModeRecStopRequestData.h"
#include "protocol/VirtualCableToolAreaDefinitionRequestData.h"
#include "protocol/VortelHeadConfigReadingRequestData.h"
#include "protocol/VortelHeadConfigWritingRequestData.h"
#include "protocol/VortelHeadListReadingRequestData.h"
#include "protocol/WuiParametersWritingRequestData.h"

namespace {
const char* const kCommClientDeviceConfigUnit = "CommClientDeviceConfig.cpp";

// The characters of a text as a binary, without a terminator.
RhpBinary binaryOf(const RhpString& text)
{
    return RhpBinary(reinterpret_cast<const uint8_t*>(text.c_str()), static_cast<uint32_t>(text.length()));
}

QString writingLog(EnumRequest eOrderId, int iTsId, const RhpString& sGuid)
{
    return QStringLiteral(" eOrderId =  %1  iTsId =  %2  sGuid =  %3")
        .arg(eOrderId)
        .arg(iTsId)
        .arg(QString::fromUtf8(sGuid.c_str()));
}
} // namespace

// Removable accessories and pairing.

void CommClient::removableAccessoryReadingRequest()
{
    sendRequest<RemovableAccessoryConfigReadingRequestData>(__PRETTY_FUNCTION__, 124,
                                                            ": pRemovableAccConfigReadingRequestData error",
                                                            [](RemovableAccessoryConfigReadingRequestData&) {});
}

void CommClient::removableAccessoryWritingRequest(EnumRequest eRequest, const RhpBinary& aConfig)
{
    APP_DEBUG(kCommClientDeviceConfigUnit, QStringLiteral(" write removable accessory"));
    sendRequest<RemovableAccessoryConfigWritingRequestData>(__PRETTY_FUNCTION__, 123,
                                                            ": pRemovableAccConfigWritingRequestData error",
                                                            [&](RemovableAccessoryConfigWritingRequestData& d) {
                                                                d.setTOrderType(eRequest);
                                                                d.setABinarySerializedConfig(aConfig);
                                                            });
}

void CommClient::pairingTuSelectedRequest(int iTuId, Enum_PairingSource eSource)
{
    APP_DEBUG(kCommClientDeviceConfigUnit, QStringLiteral(" iTuId = %1").arg(iTuId));
    sendRequest<TUSelectionForPairingRequestData>(__PRETTY_FUNCTION__, 127, ": TUSelectionForPairingRequestData error",
                                                  [&](TUSelectionForPairingRequestData& d) {
                                                      d.setITUId(iTuId);
                                                      d.setIPairingSource(eSource);
                                                  });
}

void CommClient::pairingTuListAvailableRequest()
{
    APP_DEBUG(kCommClientDeviceConfigUnit, QString());
    sendBareRequest(129);
}

// End fittings and heads.

void CommClient::endFittingWriting(EnumRequest eOrderId, int iTsId, RhpString sGuid, RhpBinary aConfig)
{
    APP_DEBUG(kCommClientDeviceConfigUnit, writingLog(eOrderId, iTsId, sGuid));
    sendRequest<EndFittingConfigWritingRequestData>(__PRETTY_FUNCTION__, 135, ": pData is NULL",
                                                    [&](EndFittingConfigWritingRequestData& d) {
                                                        d.setTOrderType(eOrderId);
                                                        d.setUnitId(iTsId);
                                                        d.setSEndFittingGuid(sGuid);
                                                        d.setABinarySerializedConfig(aConfig);
                                                    });
}

void CommClient::endFittingListReading(int iTsId)
{
    APP_DEBUG(kCommClientDeviceConfigUnit, QStringLiteral(" iTsId =  %1").arg(iTsId));
    sendRequest<EndFittingListReadingRequestData>(__PRETTY_FUNCTION__, 136, " pData is NULL",
                                                  [&](EndFittingListReadingRequestData& d) { d.setUnitId(iTsId); });
}

void CommClient::endFittingInfoReading(int iTsId, RhpString sGuid)
{
    APP_DEBUG(kCommClientDeviceConfigUnit,
              QStringLiteral(" iTsId =  %1  sGuid =  %2").arg(iTsId).arg(QString::fromUtf8(sGuid.c_str())));
    sendRequest<EndFittingConfigReadingRequestData>(__PRETTY_FUNCTION__, 138, " pData is NULL",
                                                    [&](EndFittingConfigReadingRequestData& d) {
                                                        d.setUnitId(iTsId);
                                                        d.setSEndFittingGuid(sGuid);
                                                    });
}

void CommClient::vortelmHeadWriting(EnumRequest eOrderId, int iTsId, RhpString sGuid, RhpBinary aConfig)
{
    APP_DEBUG(kCommClientDeviceConfigUnit, writingLog(eOrderId, iTsId, sGuid));
    sendRequest<VortelHeadConfigWritingRequestData>(__PRETTY_FUNCTION__, 393, ": pData is NULL",
                                                    [&](VortelHeadConfigWritingRequestData& d) {
                                                        d.setTOrderType(eOrderId);
                                                        d.setUnitId(iTsId);
                                                        d.setHeadGuid(sGuid);
                                                        d.setBinarySerializedHeadConfig(aConfig);
                                                    });
}

void CommClient::vortelmHeadListReading(int iTsId)
{
    APP_DEBUG(kCommClientDeviceConfigUnit, QStringLiteral(" iTsId =  %1").arg(iTsId));
    sendRequest<VortelHeadListReadingRequestData>(__PRETTY_FUNCTION__, 394, " pData is NULL",
                                                  [&](VortelHeadListReadingRequestData& d) { d.setUnitId(iTsId); });
}

void CommClient::vortelmHeadInfoReading(int iTsId, RhpString sGuid)
{
    APP_DEBUG(kCommClientDeviceConfigUnit,
              QStringLiteral(" iTsId =  %1  sGuid =  %2").arg(iTsId).arg(QString::fromUtf8(sGuid.c_str())));
    sendRequest<VortelHeadConfigReadingRequestData>(__PRETTY_FUNCTION__, 396, " pData is NULL",
                                                    [&](VortelHeadConfigReadingRequestData& d) {
                                                        d.setUnitId(iTsId);
                                                        d.setSHeadGuid(sGuid);
                                                    });
}

// Report formats and the identifier table.

void CommClient::reportFormatReadingRequest(unsigned int uiFormatId)
{
    sendRequest<ReportFormatReadingRequestData>(
        __PRETTY_FUNCTION__, 1056, ": pReportFormatReadingRequestData error",
        [&](ReportFormatReadingRequestData& d) { d.setIReportFormatId(static_cast<int32_t>(uiFormatId)); });
}

void CommClient::reportFormatWritingRequest(unsigned int uiFormatId, const QString& sFormat)
{
    sendRequest<ReportFormatWritingRequestData>(__PRETTY_FUNCTION__, 1055, ": pReportFormatWritingRequestData error",
                                                [&](ReportFormatWritingRequestData& d) {
                                                    d.setTOrderType(WritingRequestData::Enum_UPDATE);
                                                    d.setUnitId(static_cast<int32_t>(uiFormatId));
                                                    d.setSReportFormat(qStringToRhpString(sFormat));
                                                });
}

void CommClient::reportFormatRemoveRequest(unsigned int uiFormatId)
{
    sendRequest<ReportFormatRemoveRequestData>(__PRETTY_FUNCTION__, 1060, ": pReportFormatRemoveRequestData error",
                                               [&](ReportFormatRemoveRequestData& d) {
                                                   d.setIReportFormatId(static_cast<int32_t>(uiFormatId));
                                                   d.setTOrderType(WritingRequestData::kRemoveOrder);
                                               });
}

void CommClient::reportFormatListReadingRequest()
{
    sendBareRequest(1058);
}

void CommClient::identifierTableControllerWritingRequest(const QString& sIdentifierTable)
{
    sendRequest<IdentifierTableControllerWritingRequestData>(
        __PRETTY_FUNCTION__, 1065, ": pData is NULL", [&](IdentifierTableControllerWritingRequestData& d) {
            d.setSIdentifierTable(qStringToRhpString(sIdentifierTable));
        });
}

void CommClient::identifierTableControllerReadingRequest()
{
    sendBareRequest(1063);
}

// Network protocols.

void CommClient::writeKelvoNetConfiguration(EnumRequest eRequest, const RhpString& sData)
{
    sendCodeAndText<KelvonetParametersWritingRequestData>(__PRETTY_FUNCTION__, 117, ": pData is NULL", eRequest, sData);
}

void CommClient::readKelvoNetConfiguration()
{
    sendBareRequest(256);
}

void CommClient::writeOpenProtocolConfiguration(EnumRequest eRequest, const RhpString& sData)
{
    APP_DEBUG(kCommClientDeviceConfigUnit, QString());
    sendCodeAndText<OpenProtocolConfigWriting>(__PRETTY_FUNCTION__, 331, ": pData is NULL", eRequest, sData);
}

void CommClient::readOpenProtocolConfiguration()
{
    sendBareRequest(329);
}

void CommClient::writeQuorralConfiguration(EnumRequest eRequest, const RhpString& sData)
{
    sendCodeAndText<QuorralParametersWritingRequestData>(__PRETTY_FUNCTION__, 119, " : pData is NULL", eRequest, sData);
}

void CommClient::readQuorralConfiguration()
{
    sendBareRequest(264);
}

void CommClient::writeOmBrelConfiguration(EnumRequest eRequest, const RhpString& sData)
{
    sendCodeAndText<OmBrelParametersWritingRequestData>(__PRETTY_FUNCTION__, 133, " : pData is NULL", eRequest, sData);
}

void CommClient::readOmBrelConfiguration()
{
    sendBareRequest(287);
}

void CommClient::writeWuiConfiguration(EnumRequest eRequest, const RhpString& sData)
{
    sendCodeAndText<WuiParametersWritingRequestData>(__PRETTY_FUNCTION__, 134, " : pData is NULL", eRequest, sData);
}

void CommClient::readWuiConfiguration()
{
    sendBareRequest(289);
}

void CommClient::writeNetworkServiceConfigWritingRequest(const RhpString& sData)
{
    sendCodeAndText<NetworkServiceConfigWritingRequestData>(__PRETTY_FUNCTION__, 140, ": pData is NULL",
                                                            WritingRequestData::Enum_UPDATE, sData);
}

void CommClient::readNetworkServiceConfigReadingRequest()
{
    sendBareRequest(291);
}

void CommClient::writeOpcUaConfigWritingRequest(const RhpString& sData)
{
    sendRequest<OPCUAConfigWritingRequestData>(__PRETTY_FUNCTION__, 400, ": pData error",
                                               [&](OPCUAConfigWritingRequestData& d) { d.setData(sData); });
}

void CommClient::readOpcUaConfigReadingRequest()
{
    sendRequest<OPCUAConfigReadingRequestData>(__PRETTY_FUNCTION__, 398, ": pData error",
                                               [](OPCUAConfigReadingRequestData&) {});
}

// Locating system and virtual cable.

void CommClient::locatingSystemConfigWritingRequest(const RhpString& sData)
{
    sendCodeAndText<LocatingSystemConfigWritingRequestData>(__PRETTY_FUNCTION__, 131, "",
                                                            WritingRequestData::Enum_UPDATE, sData);
}

void CommClient::virtualCableParametersWritingRequest(const RhpString& sData)
{
    sendCodeAndText<LocatingSystemConfigWritingRequestData>(__PRETTY_FUNCTION__, 131, ": pData is NULL",
                                                            WritingRequestData::Enum_UPDATE, sData);
}

void CommClient::locatingSystemConfigReadingRequest()
{
    sendBareRequest(283);
}

void CommClient::locatingSystemAnchorCommStatusRequest()
{
    sendBareRequest(357);
}

void CommClient::virtualCableToolAreaDefinition(Enum_LocatingSystemVirtualCableAreaDefinition eArea, int iValue,
                                                const QString& sText)
{
    sendRequest<VirtualCableToolAreaDefinitionRequestData>(__PRETTY_FUNCTION__, 132, ": pData is NULL",
                                                           [&](VirtualCableToolAreaDefinitionRequestData& d) {
                                                               d.setIAreaDefinition(eArea);
                                                               d.setIIntegerArgument(iValue);
                                                               d.setSTextArgument(qStringToRhpString(sText));
                                                           });
}

void CommClient::virtualCableLearningModeAccessRequest(int iValue, const QString& sText,
                                                       Enum_LocatingSystem_LearningModeAccess eAccess)
{
    sendRequest<VirtualCableLearningModeAccessRequestData>(__PRETTY_FUNCTION__, 359,
                                                           ": pLearningModeAccessRequestData error",
                                                           [&](VirtualCableLearningModeAccessRequestData& d) {
                                                               d.setIAccessCommand(eAccess);
                                                               d.setIIntegerArgument(iValue);
                                                               d.setSTextArgument(qStringToRhpString(sText));
                                                           });
}

void CommClient::virtualCableLearningModeRecStopRequest(Enum_LocatingSystem_LearningModeRecStop eRecStop)
{
    sendRequest<VirtualCableLearningModeRecStopRequestData>(
        __PRETTY_FUNCTION__, 361, ": pLearningModeRecStopRequestData error",
        [&](VirtualCableLearningModeRecStopRequestData& d) { d.setIRecStopCommand(eRecStop); });
}

void CommClient::virtualCableSystemTagListReadingRequest()
{
    // A withdrawn frame id: the header alone goes out.
    sendBareRequest(285);
}

// Positioning system and geo-lock positions.

void CommClient::positioningSystemReadingRequest()
{
    sendBareRequest(370);
}

void CommClient::positioningSystemWritingRequest(const RhpString& sData)
{
    sendCodeAndText<KravionSystemConfigWritingRequestData>(__PRETTY_FUNCTION__, 372, "",
                                                           WritingRequestData::Enum_UPDATE, sData);
}

void CommClient::positioningSystemLearningModeRequest(uint uiChannelId, int iToolId, int iTuId,
                                                      Enum_GeoLockLearningMode eCommand)
{
    sendRequest<KravionSystemLearningModeRequestData>(__PRETTY_FUNCTION__, 375, "",
                                                      [&](KravionSystemLearningModeRequestData& d) {
                                                          d.setIChannelID(static_cast<int32_t>(uiChannelId));
                                                          d.setIToolID(iToolId);
                                                          d.setITUID(iTuId);
                                                          d.setECommand(eCommand);
                                                      });
}

void CommClient::tagLastPositionReadingRequest(int iTuId, int iToolId, uint uiChannelId)
{
    sendRequest<GeoLocKravionLastPositionReadingRequestData>(__PRETTY_FUNCTION__, 378, "",
                                                             [&](GeoLocKravionLastPositionReadingRequestData& d) {
                                                                 d.setIChannelId(static_cast<int32_t>(uiChannelId));
                                                                 d.setIToolId(iToolId);
                                                                 d.setITUnitId(iTuId);
                                                             });
}

void CommClient::geoLockPositionListReading()
{
    sendRequest<GeoLockPositionsListReadingRequestData>(__PRETTY_FUNCTION__, 335,
                                                        ": pGeoLockPositionsListReadingRequestData error",
                                                        [](GeoLockPositionsListReadingRequestData&) {});
}

void CommClient::geoLockPositionInfoReading(int iPosId, const RhpString& sText)
{
    APP_DEBUG(kCommClientDeviceConfigUnit, QStringLiteral(" iPosId = %1").arg(iPosId));
    sendRequest<GeoLockPositionReadingRequestData>(__PRETTY_FUNCTION__, 332, "",
                                                   [&](GeoLockPositionReadingRequestData& d) {
                                                       d.setUnitId(iPosId);
                                                       d.setSPositionText(sText);
                                                   });
}

void CommClient::geoLockPositionWritingRequest(EnumRequest eRequest, int iPosId, const RhpString& sData)
{
    sendRequest<GeoLockPositionWritingRequestData>(__PRETTY_FUNCTION__, 334,
                                                   ": pGeoLockPositionWritingRequestData error",
                                                   [&](GeoLockPositionWritingRequestData& d) {
                                                       d.setTOrderType(eRequest);
                                                       d.setUnitId(iPosId);
                                                       d.setData(sData);
                                                   });
}

void CommClient::GeoLockLearningModeRequest(int iTuId, int iToolId, Enum_GeoLockLearningMode eMode)
{
    APP_CRITICAL(kCommClientDeviceConfigUnit, QStringLiteral(": iTuId = %1 / iToolId = %2 / eMode = %3")
                                                  .arg(iTuId)
                                                  .arg(iToolId)
                                                  .arg(static_cast<int>(eMode)));
    sendRequest<GeoLockLearningModeRequestData>(__PRETTY_FUNCTION__, 337, ": pGeoLockLearningModeRequestData error",
                                                [&](GeoLockLearningModeRequestData& d) {
                                                    d.setITUId(iTuId);
                                                    d.setIToolId(iToolId);
                                                    d.setILearningMode(eMode);
                                                });
}

void CommClient::geoLockLastPositionInfoReading(int iFirstValue, int iSecondValue)
{
    sendRequest<GeoLockLastPositionReadingRequestData>(__PRETTY_FUNCTION__, 338,
                                                       ": geoLockLastPositionInfoReading error",
                                                       [&](GeoLockLastPositionReadingRequestData& d) {
                                                           d.setIFirstValue(iFirstValue);
                                                           d.setISecondValue(iSecondValue);
                                                       });
}

// Operator display.

void CommClient::tessenConfigInfoListReadingRequest()
{
    sendBareRequest(8000);
}

void CommClient::tessenConfigReadingRequest(const RhpString& sConfigInfo)
{
    sendRequest<TessenConfigReadingRequestData>(
        __PRETTY_FUNCTION__, 8002, ": TessenConfigReadingRequestData error",
        [&](TessenConfigReadingRequestData& d) { d.setABinarySerializedTessenConfigInfo(binaryOf(sConfigInfo)); });
}

void CommClient::tessenConfigWritingRequest(const RhpString& sConfig, const RhpString& sConfigInfo, bool bRemove)
{
    sendRequest<TessenConfigWritingRequestData>(__PRETTY_FUNCTION__, 8004, ": pTessenConfigWritingRequestData error",
                                                [&](TessenConfigWritingRequestData& d) {
                                                    d.setABinarySerializedTessenConfig(binaryOf(sConfig));
                                                    d.setABinarySerializedTessenConfigInfo(binaryOf(sConfigInfo));
                                                    if (bRemove)
                                                        d.setTOrderType(WritingRequestData::kRemoveOrder);
                                                });
}
