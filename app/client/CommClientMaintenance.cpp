// The maintenance requests of the controller client: software upgrade and parameter save from the controller's
// USB key, logic-controller and add-on device commands, the diagnostic dump, the brackets of a configuration
// transfer, maintenance commands and the advanced diagnostic.
#include "client/CommClient.h"
#include "client/CommClientSend.h"

#include "protocol/AdvancedDiagnosticRequestData.h"
#include "protocol/DumpCommandRequestData.h"
#include "protocol/KelvoConfigTransferBeginRequestData.h"
#include "protocol/KelvoConfigTransferEndRequestData.h"
#include "protocol/PlexruleCommandRequestData.h"
#include "protocol/RuvexCommandRequestData.h"
#include "protocol/SaveParameterToKeyCommandRequestData.h"
#include "protocol/UpgradeSWFromKeyCommandRequestData.h"

namespace {
const char* const kCommClientMaintenanceUnit = "CommClientMaintenance.cpp";
} // namespace

void CommClient::upgradeSW(const QString& sUpgrade)
{
    sendRequest<UpgradeSWFromKeyCommandRequestData>(
        __PRETTY_FUNCTION__, 1045, ": pUpgradeSWFromKeyCommandRequestData error",
        [&](UpgradeSWFromKeyCommandRequestData& d) { d.setSUpgrade(qStringToRhpString(sUpgrade)); });
}

void CommClient::saveParameterToKey(const QString& sFirstText, const QString& sSecondText)
{
    sendRequest<SaveParameterToKeyCommandRequestData>(__PRETTY_FUNCTION__, 1046,
                                                      ": pSaveParameterToKeyCommandRequestData error",
                                                      [&](SaveParameterToKeyCommandRequestData& d) {
                                                          d.setSFirstText(qStringToRhpString(sFirstText));
                                                          d.setSSecondText(qStringToRhpString(sSecondText));
                                                      });
}

void CommClient::plexruleCommand(const QString& sFirstText, const QString& sData)
{
    sendRequest<PlexruleCommandRequestData>(__PRETTY_FUNCTION__, 1054, ": pPlexruleCommandRequestData is NULL",
                                            [&](PlexruleCommandRequestData& d) {
                                                d.setSFirstText(qStringToRhpString(sFirstText));
                                                d.setData(qStringToRhpString(sData));
                                            });
}

void CommClient::dumpRequest(bool bStart, const QString& sIpAddr, const QString& sPort, Enum_NetworkTypeId tInterface,
                             const QString& sUSB)
{
    APP_DEBUG(kCommClientMaintenanceUnit, QStringLiteral(" %1 %2 %3 %4 %5")
                                              .arg(sIpAddr, sPort)
                                              .arg(static_cast<int>(tInterface))
                                              .arg(sUSB, bStart ? QStringLiteral("true") : QStringLiteral("false")));
    if (sendRequest<DumpCommandRequestData>(__PRETTY_FUNCTION__, 1079, ": dumpRequest is NULL",
                                            [&](DumpCommandRequestData& d) {
                                                d.setBStart(bStart);
                                                // A stop keeps the defaults of the other attributes, whatever the arguments.
                                                if (bStart) {
                                                    d.setSIpAddr(qStringToRhpString(sIpAddr));
                                                    d.setSPort(qStringToRhpString(sPort));
                                                    d.setTInterface(tInterface);
                                                    d.setSUSB(qStringToRhpString(sUSB));
                                                }
                                            }))
        APP_DEBUG(kCommClientMaintenanceUnit, QStringLiteral(": dataSend"));
}

void CommClient::dumpInfoReadingRequest()
{
    sendBareRequest(1080);
}

void CommClient::kelvoConfigTransferBegin()
{
    sendRequest<KelvoConfigTransferBeginRequestData>(__PRETTY_FUNCTION__, 1074,
                                                     ": pKelvoConfigTransferBeginRequestData error",
                                                     [](KelvoConfigTransferBeginRequestData&) {});
}

void CommClient::kelvoConfigTransferEnd()
{
    sendRequest<KelvoConfigTransferEndRequestData>(__PRETTY_FUNCTION__, 1075,
                                                   ": pKelvoConfigTransferEndRequestData error",
                                                   [](KelvoConfigTransferEndRequestData&) {});
}

void CommClient::maintenanceCommand(MaintenanceCommandRequestData::Enum_MaintenanceCommands eCommand)
{
    APP_DEBUG(kCommClientMaintenanceUnit, QStringLiteral("(int iCommand =) %1").arg(static_cast<int>(eCommand)));
    sendRequest<MaintenanceCommandRequestData>(
        __PRETTY_FUNCTION__, 1073, ": pData is NULL",
        [&](MaintenanceCommandRequestData& d) { d.setIMaintenanceCommand(eCommand); });
}

void CommClient::ruvexCommand(Enum_RuvexCommands eCommand)
{
    sendRequest<RuvexCommandRequestData>(__PRETTY_FUNCTION__, 1062, ": pData is NULL",
                                         [&](RuvexCommandRequestData& d) { d.setIRuvexCommand(eCommand); });
}

void CommClient::advancedDiagnosticEnable(int iValue, const QString& sText)
{
    sendRequest<AdvancedDiagnosticRequestData>(__PRETTY_FUNCTION__, 1070, ": pData is NULL",
                                               [&](AdvancedDiagnosticRequestData& d) {
                                                   d.setIPeriod(iValue);
                                                   d.setSText(qStringToRhpString(sText));
                                               });
}

void CommClient::advancedDiagnosticReadingRequest()
{
    sendBareRequest(1071);
}
