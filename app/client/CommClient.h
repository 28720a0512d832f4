// CommClient: the connection to one tightening controller, plain or TLS: the socket and its state, the
// session (start, echo, end, write token), the watch on unanswered requests, the receive loop that cuts the
// byte stream into frames, and one operation per request. TLS verifies the controller's certificate and name,
// offers forward-secret suites only, and goes plain (when allowed) only for a controller without TLS. Every answer and event goes out through the signals below (names and signatures are
// what receivers connect to by name, so they are kept as they are, misspellings included).
// Loop thread only: the client, its sockets and timers live in the thread of their owner and are used there.
#pragma once

// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "base/RhpBinary.h"
#include "client/ClientEnums.h"
#include "client/ClientTlsSettings.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "protocol/MaintenanceCommandRequestData.h"
#include "protocol/PINCodeUserAccessLevelCommandData.h"
#include "protocol/WritingRequestData.h"
#include "toolconfig/TUMgrConfig.h"
#include "utils/TorqueUnit.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSslError>
#include <QString>

#include <ctime>
#include <functional>

class QIODevice;
class QSslSocket;
class QTimer;
class FrameFromKelvo3;
class RequestForKelvo3;

class APInfoListReadingReplyData;
class APResultInfoReadingReplyData;
class APResultListByDateReadingReplyData;
class APResultListByIDReadingReplyData;
class AccessControlStatusEventData;
class AssemblyProcessListReadingReplyData;
class AssemblyProcessReadingReplyData;
class BinaryInfoReadingReplyData;
class BinaryResultListByIDReadingReplyData;
class CableParamReadingReplyData;
class ConfigChangeTraceabilityReadingReplyData;
class CountersReadingReplyData;
class CtrlGenParamReadingReplyData;
class CurveBinaryEventData;
class CurveListsReadingReplyData;
class CurveReadingReplyData;
class DateAndTimeReadingReplyData;
class DeviceSingleParameterReadingReplyData;
class DriveParamReadingReplyData;
class EndFittingConfigReadingReplyData;
class EndFittingListReadingReplyData;
class EventStateMemory;
class FieldbusConnectionStatusEventData;
class FieldbusDataModificationEventData;
class FieldbusParametersReadingReplyData;
class FileRequestReplyData;
class ForceInputEventRequestReplyData;
class GeneralParamEventData;
class GeoLocKravionLastPositionReadingReplyData;
class GeoLockLastPositionReadingReplyData;
class GeoLockPositionReadingReplyData;
class GeoLockPositionsListReadingReplyData;
class GetDumpInfoReadingReplyData;
class IOConfigReadingReplyData;
class IODeviceConfigGettingListReplyData;
class IdentifierDisplayEventData;
class InputEventStateMemory;
class KelvonetParametersReadingReplyData;
class KravionSystemConfigReadingReplyData;
class KravionSystemStatusEventData;
class Level;
class LocatingSystemAnchorCommStatusReplyData;
class LocatingSystemConfigEventData;
class LocatingSystemConfigReadingReplyData;
class LocatingSystemStatusEventData;
class NetworkConfigReadingReplyData;
class NetworkServiceConfigReadingReplyData;
class OPCUAConfigReadingReplyData;
class OmBrelParametersReadingReplyData;
class OpenProtocolConfigReply;
class OutputEventStateMemory;
class PINCodeUserAccessLevelEventData;
class PSetReadingReplyData;
class PingReadingReplyData;
class PlexruleStatusEventData;
class PortConfigReadingReplyData;
class PsetInfoListReadingReplyData;
class PsetListReadingReplyData;
class QuorralParametersReadingReplyData;
class RIMStatusEventData;
class RemovableAccessoryConfigReadingReplyData;
class ReportFormatListReadingReplyData;
class ReportFormatReadingReplyData;
class ResultInfoReadingReplyData;
class ResultListByIDReadingReplyData;
class SpindleParamReadingReplyData;
class TUAvailableReadingReplyData;
class TUListAvailableForPairingReadingReplyData;
class TessenConfigChangedEventData;
class TessenConfigInfoListReadingReplyData;
class TessenConfigReadingReplyData;
class TightUnitEventData;
class ToolAvailableForPairingEventData;
class ToolEEPROMReadingReplyData;
class ToolGyroCalibrationAcknowledgeData;
class ToolPairingStatusEventData;
class ToolSingleParameterReadingReplyData;
class ToolStartMotorAlignAcknowledgeData;
class ToolStatusReadingReplyData;
class TuConfigEventData;
class TuConfigReadingReplyData;
class TuListReadingReplyData;
class TuManagerConfigReadingReplyData;
class UnitParamReadingReplyData;
class User;
class MarkUpPSBuffer;
class UserInfoLogListByIDReadingReplyData;
class UserInfoLogListByTUReadingReplyData;
class UsrInfo;
class VirtualCableLearningModeAccessReplyData;
class VirtualCableLearningModeRecStopReplyData;
class VortelHeadConfigReadingReplyData;
class VortelHeadListReadingReplyData;
class WorkGroupConfigReadingReplyData;
class WriteTokenEventData;
class WuiParametersReadingReplyData;

// Inbound handling: payloads and models that the dispatch reads.
class AcknowledgeData;
class AssemblyProcessStatusEventData;
class IOEventStateReadingReplyData;
class IOStateReadingReplyData;
class Kelvo3FrameData;
class Result;
class ResultReadingReplyData;
class RunningModeEventData;
class SubscriptionEventData;
class ToolServicesLocksStatus;
class UserInfoEventData;

class CommClient : public QObject {
    Q_OBJECT
public:
    enum Enum_ConnectionState { DisconnectedState = 0, ConnectedState = 1, ConnectingState = 2 };
    Q_ENUM(Enum_ConnectionState)

    static constexpr int kDefaultTlsPort = 443;
    static constexpr int kDefaultPlainPort = 63130;
    static constexpr int kEchoIntervalMs = 10000;
    static constexpr int kFirstEchoDelayMs = 100;
    // Plain attempts after TLS failures between two session starts (acknowledged by the controller).
    static constexpr int kMaxPlainRetries = 5;
    // The text of the warning of a plain fall-back; the warning adds ": " and what the socket said.
    static constexpr const char* kPlainFallbackWarning
        = "TLS connection failed with known error, retrying in standard mode for Retro-compatibility";
    // Reconnections after a broken stream wait this long, doubled at each one up to the maximum, and back to
    // the first value at the next session start.
    static constexpr int kFirstReconnectionDelayMs = 500;
    static constexpr int kMaxReconnectionDelayMs = 30000;
    // The wait for the next frame while requests are unanswered, unless set.
    static constexpr int kDefaultReplyTimeoutMs = 30000;

    explicit CommClient(QObject* parent);
    ~CommClient() override;

    void deleteClientLater();

    // Connection (transport).
    void connection(const QString& sIpAddress, int iSenderId, bool bEncrypt, int iPort);
    void connectionPort(const QString& host, int port, int, bool bEncrypt);
    // The TLS settings of the new socket; false (and why in error) when they are not usable.
    bool encryptSocket(QString& error);
    void disconnectCommClient(bool);
    bool needToRetryUnencrypted(const QAbstractSocket::SocketError& socketError, const QSslSocket* socket);
    static bool getNATConnectionInfo(int, QString& sAddress, int& iPortNo);

    // Settings of the connections: the TLS settings (read from ClientTlsSettings::filePath() at each TLS
    // connection unless given here), the ports used when the address names none, the echo cadence and the
    // reconnection delays.
    void setTlsSettings(const ClientTlsSettings& settings);
    void setDefaultPorts(int tlsPort, int plainPort);
    void setEchoIntervals(int firstEchoDelayMs, int echoIntervalMs);
    void setReconnectionDelays(int firstMs, int maxMs);
    // While requests sent in the session (its start included, the echo not) are unanswered, the controller must
    // send a whole frame within this time; otherwise the connection is closed and clientError reports
    // SocketTimeoutError. 0 or less turns the watch off.
    void setReplyTimeout(int timeoutMs);
    int replyTimeout() const { return m_iReplyTimeoutMs; }
    // The requests sent and not answered yet (each whole frame received but the echo's answers one).
    int awaitedReplies() const { return m_iAwaitedReplies; }
    // The time since the controller's side of the current socket's TLS handshake last went on (a flight taken, as
    // the client's side goes on, or ending it), in milliseconds; -1 before the first on that socket.
    qint64 msSinceHandshakeWentOn() const { return m_handshakeClock.isValid() ? m_handshakeClock.elapsed() : -1; }
    // The sockets made since the client was made: one for each connection asked, and one for each the client makes
    // again by itself (after a stream it could not read, or to fall back to plain).
    quint64 socketsMade() const { return m_uSocketsMade; }
    // The wait before the next delayed reconnection.
    int nextReconnectionDelay() const { return m_iReconnectionDelayMs; }

    // Frame exchange and session.
    RequestForKelvo3* createRequest(int iFrameId);
    void sendData(RequestForKelvo3* request);
    void endSession(bool);
    void pingReadingRequest(PingCommand eCommand, const QString& sText);
    void takeWriteToken();
    void releaseWriteToken();
    // Turns the frame just received into handling and signals.
    virtual void decode();
    // The receive loop on the bytes of a device (the socket's, when connected): cuts them into frames and hands
    // each to decode; a header that cannot be read drops the connection.
    void receiveFrames(QIODevice& device);
    // Takes, without waiting, what the controller has sent and the event loop has not read yet (the TLS records
    // decrypted too), as a time-out does before it stands: a thread held up (a stopped process, a long step, a
    // wait that runs the loop) may find its answer there. Whole frames are handled at once, or, while the receive
    // loop is handling one, left to that loop, which takes them next; a TLS handshake under way goes on with them.
    // True when an answer to a request (the echo's not) was handled or waits for the loop, or the handshake went on;
    // what the bytes read end (a closed connection, a failed handshake, a frame that does not decode) is reported as
    // ever.
    bool takeArrivedFrames();
    // Ends a TLS connection whose handshake has refused the controller's certificate before its end (the end may come
    // late, or never): closed, and clientError tells the refusal (SslHandshakeFailedError, with the first certificate
    // error's text) as the failed handshake would. False, and nothing done, for any other connection.
    bool endRefusedHandshake();

    // Event subscriptions.
    void eventSubscribeRequest(EnumRequestId eEventId);
    void eventUnsubscribeRequest(EnumRequestId eEventId);
    void newEventSubscribeRequest(Enum_SubscribeEventType eSubscriptionType);
    void newEventUnsubscribeRequest(Enum_SubscribeEventType eSubscriptionType);
    void newEventSubscribeExtRequest(Enum_SubscribeEventType eSubscriptionType, int iTuId);
    void newEventUnsubscribeExtRequest(Enum_SubscribeEventType eSubscriptionType, int iTuId);

    // Parameter and configuration reads.
    void ctrlGenParamReading();
    void unitParamReading(int iUnitId);
    void spindleParamReading(int iSpindleId, bool bCache);
    void networkConfigReading();
    void peripheralConfigReading();
    void toolSingleParamReadingRequest(int iToolId, Enum_DeviceParameterId eParameterId);
    void deviceSingleParamReadingRequest(int iToolId, Enum_DeviceParameterId eParameterId, Enum_DeviceType eDeviceType);
    void cableParamReadingRequest(int iToolId);
    void driveParamReadingRequest(int iSpindleId);
    void toolStatusReadingRequest(int iToolId);
    void dateAndTimeReading();
    void fieldbusParametersReading();
    void accessManagerReading();
    void userInfoLogStateReading();
    void controllerCharacteristicsReadingRequest();
    void customizedProtocolReadingRequest(Enum_CustomizedProtocol eProtocol);
    void allIOEventStateReading();
    void ioDeviceConfigGettingListRequest();
    void ioDeviceConfigReadingRequest(int iDeviceIndex);
    void ioConfigReading();
    void autoBackupStatusReading();
    void tuManagerConfigReading();
    void tuConfigReadingRequest(int iUnitId);
    void workingGroupInfoRequest();
    void tuAvailableReadingRequest(int iUnitId, Enum_KelvoMonitor_Action eAction);

    // Result, curve, PSet and log reads.
    void resultInfoReading(int iUnitId);
    void resultListByIdRequest(int iUnitId, int iFirstId, int iLastId);
    void resultBinaryListByIdRequest(int iUnitId, int iFirstId, int iLastId);
    void curveListReadingRequest(int iUnitId, int iToolId);
    void curveReadingRequest(int iUnitId, unsigned int uiToolId, const QString& sCurveGuid);
    void psetListReading(int iUnitId);
    void psetInfoReading(int iUnitId, int iPsetId, const RhpString& sText);
    void assemblyProcessListReading(int iUnitId);
    void assemblyProcessReading(int iUnitId, int iAssemblyProcessId, const QString& sText);
    void identifierTablePsetModeReadingRequest(int iUnitId);
    void userInfoLogListByIdRequest(int iFirstId, int iLastId);
    void userInfoLogListByTURequest(int iFirst, int iSecond, int iThird);
    void apResultsInfoRequest(uint uiUnitId);
    void apResultsByDateRequest(uint uiUnitId, time_t tStart, time_t tEnd, uint uiValue);
    void apResultsByIDRequest(uint uiUnitId, uint uiFirstId, uint uiLastId);

    // Configuration writes: the texts and binaries are the caller's, passed on unread.
    void fileWritingRequest(int iFirstNumber, int iSecondNumber, Enum_DeviceType eDeviceType,
                            Enum_WritingRequestAction eAction, const RhpString& sFirstText,
                            const RhpString& sSecondText);
    void ctrlGenParamWritingRequest(EnumRequest eRequest, const RhpString& sFirstText, const RhpString& sSecondText);
    void unitParamWritingRequest(EnumRequest eRequest, int iUnitId, const RhpString& sParameters);
    void spindleParamWritingRequest(EnumRequest eRequest, int iSpindleId, const RhpString& sParameters);
    void psetWritingRequest(EnumRequest eRequest, int iUnitId, int iPsetId, const RhpString& sPset);
    void ioConfigWritingRequest(EnumRequest eRequest, const QString& sIOConfig);
    void toolSingleParameterWritingRequest(EnumRequest eRequest, int iToolId, Enum_DeviceParameterId eParameterId,
                                           const RhpString& sValue);
    void deviceSingleParameterWritingRequest(EnumRequest eRequest, int iToolId, Enum_DeviceParameterId eParameterId,
                                             const RhpString& sParamFile, Enum_DeviceType eDeviceType);
    void assemblyProcessWritingRequest(EnumRequest eRequest, int iUnitId, int iAssemblyProcessId,
                                       const RhpString& sAssemblyProcess);
    void fieldbusParameterWritingRequest(EnumRequest eRequest, const RhpString& sText);
    void accessManagerWritingRequest(EnumRequest eRequest, const RhpString& sText);
    void networkConfigRequest(EnumRequest eRequest, const RhpString& sText);
    void peripheralConfigWritingRequest(EnumRequest eRequest, const RhpString& sText);
    void tuManagerConfigWritingRequest(EnumRequest eRequest, const RhpString& sText);
    void tuConfigWritingRequest(EnumRequest eRequest, int iUnitId, const RhpString& sText);
    void cableParamWritingRequest(int iToolId, const QString& sText);
    void dateAndTimeWritingRequest(long unsigned int ulDateAndTime);
    void identifierTablePsetModeWritingRequest(EnumRequest eRequest, int iUnitId, const QString& sIdentifierTable);
    void customizedProtocolWritingRequest(Enum_CustomizedProtocol eProtocol, QString sText);
    void ioDeviceConfigWritingRequest(EnumRequest eRequest, int iDeviceIndex, Enum_IOPhysicalDevice eDevice,
                                      const QString& sText);
    void ioDeviceConfigRemovingRequest(EnumRequest eRequest, int iDeviceIndex);
    void workGroupInfoWritingRequest(const RhpBinary& aConfig);

    // Commands, identification and access control. A PIN goes out on a TLS connection only.
    void AccessLevelIdentificationRequest(const RhpString& sAccessLevel);
    void IdentificationRequest(const RhpBinary& aIdentification);
    void serverIdentificationRequest(const QString& sText);
    void activationOutputRequest(int iFourthValue, int iFirstValue);
    void fieldbusForceValueRequest(const QString& sValue, uint uiFirstNumber, Enum_FieldbusForcingType eType);
    void fieldbusForceValueRequest(const QString& sValue, uint uiFirstNumber, uint uiSecondNumber,
                                   Enum_FieldbusForcingType eType);
    void fieldbusUnForceValueRequest(uint uiFirstNumber, uint uiSecondNumber, Enum_FieldbusForcingType eType);
    void fieldbusUnForceValueRequest(uint uiFirstNumber, Enum_FieldbusForcingType eType);
    void assemblyProcessExecuteAction(int iUnitId, Enum_APAction eAction);
    // Whether the current connection is encrypted (what a request carrying a secret needs).
    bool isEncryptedConnection() const;

    // Selection, user information, traceability and small lists.
    void selectPset(int iTuId, int iPsetId, Enum_CycleAPSource eSource);
    void selectAP(int iTuId, int iAssemblyProcessId, Enum_CycleAPSource eSource);
    void ackUserInfo(int iTuId, const QString& sGuid);
    void ackManyUserInfo(int iTuId, const QList<QString>& guids);
    void PINCodeUserAccessLevelCommand(PINCodeUserAccessLevelCommandData::Enum_PinCodeAccessLevelAction eAction,
                                       int iValue);
    void configChangeTraceabilityWritingRequestData(const MarkUpPSBuffer* pMarkupTraced);
    void configChangeTraceabilityWritingRequestData(const QString& sDate, const QString& sKey);
    void configChangeTraceabilityReadingRequestData(int iId);
    void tuListReadingRequest();
    void readPsetsInfoList(int iTuId);
    void readAPInfoList(int iTuId);
    void binaryInfoReadingRequest();
    void resetCounters(EnumTighteningCounterId eCounterId, int iValue);
    void tighteningCountersReadingRequest();
    void sendRequest999();
    void sendRequest1000();
    void sendRequest1026();

    // Tool, spindle and input commands.
    void setToolLed(int iTuId, int iToolId, Enum_LedMode eMode, Enum_LedStatus eBlueLed, Enum_LedStatus eSecondLed,
                    Enum_LedStatus eGreenLed, Enum_LedStatus eFourthLed, Enum_LedStatus eFifthLed);
    void reconnectTool(int iToolId);
    void toolEEPROMReadingRequest(int iSecondValue, int iToolId);
    void toolLedTest(int iToolId, int iValue);
    void toolAccessoryTest(int iToolId, int iValue);
    void startToolMotorAlign(int iToolId, int iValue, double rValue);
    void toolRunAtFixedSpeed(int iToolId, int iFirstValue, int iSecondValue);
    void toolMotorTest(int iToolId, int iFirstValue, int iSecondValue, int iThirdValue, double rValue, bool bFlag);
    void toolCalibration(int iToolId, int iOperation, Enum_ToolCalibrationMode eCalibMode, int iNbOfTight, int iPsetId,
                         int iTransducerToCalibrate);
    void sendManualCalibrationTorqueValues(int iToolId, const RhpString& sTorqueValues);
    void toolTorqueCheckTest(int iToolId, int iOperation);
    void toolDoTorqueCheckTest(int iToolId);
    void startStopFan(int iValue, bool bStart);
    void startGyroCalibration(int iToolId, bool bStart);
    void spindleCommand(RhpInteger iTuId, Enum_RotationCommand eCommand, Enum_RotationCommandType eType);
    void testPsetCommand(RhpInteger iTuId, Enum_RotationCommand eCommand, RhpPositive uiPsetId);
    void forceInputEvent(int iTuId, int iToolId, Enum_InputEvent eInputEvent, bool bState);

    // Accessories, pairing, end fittings, heads, report formats and the identifier table.
    void removableAccessoryReadingRequest();
    void removableAccessoryWritingRequest(EnumRequest eRequest, const RhpBinary& aConfig);
    void pairingTuSelectedRequest(int iTuId, Enum_PairingSource eSource);
    void pairingTuListAvailableRequest();
    void endFittingWriting(EnumRequest eOrderId, int iTsId, RhpString sGuid, RhpBinary aConfig);
    void endFittingListReading(int iTsId);
    void endFittingInfoReading(int iTsId, RhpString sGuid);
    void vortelmHeadWriting(EnumRequest eOrderId, int iTsId, RhpString sGuid, RhpBinary aConfig);
    void vortelmHeadListReading(int iTsId);
    void vortelmHeadInfoReading(int iTsId, RhpString sGuid);
    void reportFormatReadingRequest(unsigned int uiFormatId);
    void reportFormatWritingRequest(unsigned int uiFormatId, const QString& sFormat);
    void reportFormatRemoveRequest(unsigned int uiFormatId);
    void reportFormatListReadingRequest();
    void identifierTableControllerWritingRequest(const QString& sIdentifierTable);
    void identifierTableControllerReadingRequest();

    // Network protocols, positioning and the operator display.
    void writeKelvoNetConfiguration(EnumRequest eRequest, const RhpString& sData);
    void readKelvoNetConfiguration();
    void writeOpenProtocolConfiguration(EnumRequest eRequest, const RhpString& sData);
    void readOpenProtocolConfiguration();
    void writeQuorralConfiguration(EnumRequest eRequest, const RhpString& sData);
    void readQuorralConfiguration();
    void writeOmBrelConfiguration(EnumRequest eRequest, const RhpString& sData);
    void readOmBrelConfiguration();
    void writeWuiConfiguration(EnumRequest eRequest, const RhpString& sData);
    void readWuiConfiguration();
    void writeNetworkServiceConfigWritingRequest(const RhpString& sData);
    void readNetworkServiceConfigReadingRequest();
    void writeOpcUaConfigWritingRequest(const RhpString& sData);
    void readOpcUaConfigReadingRequest();
    void locatingSystemConfigWritingRequest(const RhpString& sData);
    void virtualCableParametersWritingRequest(const RhpString& sData);
    void locatingSystemConfigReadingRequest();
    void locatingSystemAnchorCommStatusRequest();
    void virtualCableToolAreaDefinition(Enum_LocatingSystemVirtualCableAreaDefinition eArea, int iValue,
                                        const QString& sText);
    void virtualCableLearningModeAccessRequest(int iValue, const QString& sText,
                                               Enum_LocatingSystem_LearningModeAccess eAccess);
    void virtualCableLearningModeRecStopRequest(Enum_LocatingSystem_LearningModeRecStop eRecStop);
    void virtualCableSystemTagListReadingRequest();
    void positioningSystemReadingRequest();
    void positioningSystemWritingRequest(const RhpString& sData);
    void positioningSystemLearningModeRequest(uint uiChannelId, int iToolId, int iTuId,
                                              Enum_GeoLockLearningMode eCommand);
    void tagLastPositionReadingRequest(int iTuId, int iToolId, uint uiChannelId);
    void geoLockPositionListReading();
    void geoLockPositionInfoReading(int iPosId, const RhpString& sText);
    void geoLockPositionWritingRequest(EnumRequest eRequest, int iPosId, const RhpString& sData);
    void GeoLockLearningModeRequest(int iTuId, int iToolId, Enum_GeoLockLearningMode eMode);
    void geoLockLastPositionInfoReading(int iFirstValue, int iSecondValue);
    void tessenConfigInfoListReadingRequest();
    void tessenConfigReadingRequest(const RhpString& sConfigInfo);
    void tessenConfigWritingRequest(const RhpString& sConfig, const RhpString& sConfigInfo, bool bRemove);

    // Maintenance, software, logic controller and diagnostics.
    void upgradeSW(const QString& sUpgrade);
    void saveParameterToKey(const QString& sFirstText, const QString& sSecondText);
    void plexruleCommand(const QString& sFirstText, const QString& sData);
    void dumpRequest(bool bStart, const QString& sIpAddr, const QString& sPort, Enum_NetworkTypeId tInterface,
                     const QString& sUSB);
    void dumpInfoReadingRequest();
    void kelvoConfigTransferBegin();
    void kelvoConfigTransferEnd();
    void maintenanceCommand(MaintenanceCommandRequestData::Enum_MaintenanceCommands eCommand);
    void ruvexCommand(Enum_RuvexCommands eCommand);
    void advancedDiagnosticEnable(int iValue, const QString& sText);
    void advancedDiagnosticReadingRequest();

    // State, for the owner and the tests.
    Enum_ConnectionState connectionState() const { return m_eConnectionState; }
    int clientId() const { return m_iClientId; }
    int senderId() const { return m_iSenderId; }
    int protocolVersion() const { return m_iProtocolVersion; }
    QString ipAddress() const { return m_sIpAddress; }
    int port() const { return m_iPort; }
    bool isWriteTokenTaken() const { return m_bWriteTokenTaken; }
    bool isNoProxyMode() const { return m_bSetNoProxy; }
    int plainRetries() const { return m_iNbRetry; }
    // The last error was that of a TLS connection that the controller's port refused or closed before any
    // handshake (a controller without TLS), and the settings do not allow the plain fall-back.
    bool isPlainFallbackRefused() const { return m_bPlainFallbackRefused; }
    // The socket of the current connection (null between connections).
    QSslSocket* socket() const { return m_pSocket; }

signals:
    void sg_connectionStateChange(CommClient::Enum_ConnectionState eNewState);
    void sg_TorqueUnitChange(Enum_TorqueUnit);
    void ack(int iClientId, int iFrameId);
    void deconnection(int iClientId, int iErrorId, int iIdFrame);
    void clientError(QString sMsgError, QAbstractSocket::SocketError socketError);
    void clientSSLWarning(QString sMsgError, QAbstractSocket::SocketError socketError);
    void deserialisationError(int);
    void newUsbFrontConnection(QString sData);
    void newUsbFrontDeconnection();
    void newUsbAccessLevelConnection(Level* pLevel);
    void newAccessLevel(User* pUser, bool bFromWindowsLocal);
    void sg_synchronizationStatus(int iTuId, int iToolId, bool bSynchroOnGoing, int iNbResults, int iNbCurves);
    void sg_synchronizationProgress(int iTuId, int iToolId, int iMaximulValue, int iCurrentValue);
    void tuConfigParamChange(TUMgrConfig tuMgrConfig);
    void sg_pingReplyData(PingReadingReplyData* pData);
    void startSessionAck(int iClientId, bool bWriteToken);
    void sgEndSessionAck(int iClientId);
    void sg_AccessLevelIdentificationAck(QString sUserAccess);
    void takeTokenOk(int iClientId);
    void releaseTokenOk(int iClientId);
    void dateAndTimeReply(DateAndTimeReadingReplyData* pData);
    void psetListReply(PsetListReadingReplyData* pData);
    void assemblyProcessListReply(AssemblyProcessListReadingReplyData* pData);
    void assemblyProcessInfoReply(AssemblyProcessReadingReplyData* pData);
    void identifierTablePsetModeReply(int iUnitId, QString sBuffer);
    void fieldbusParametersReply(FieldbusParametersReadingReplyData* pData);
    void sg_autoBackupStatus(bool bSIsAutoBackupStarted);
    void sgControllerCharacteristics(QString sBuffer);
    void sg_customizedProtocolReply(int iCustomizedProtocol, QString sBuffer);
    void psetReply(PSetReadingReplyData* pData);
    void curveReadingReply(CurveReadingReplyData* pData);
    void curveListReadingReply(CurveListsReadingReplyData* pData);
    void toolStatus(int iToolId, ToolStatusReadingReplyData* pData);
    void toolParameter(ToolSingleParameterReadingReplyData*);
    void cableParameter(int iToolId, CableParamReadingReplyData*);
    void sg_driveParameterRead(int iToolId, DriveParamReadingReplyData*);
    void deviceSingleParameter(DeviceSingleParameterReadingReplyData*);
    void portConfigReply(PortConfigReadingReplyData* pData);
    void ctrlGenParamReply(CtrlGenParamReadingReplyData* pData);
    void unitParamReply(UnitParamReadingReplyData* pData);
    void spindleParamReply(int iToolId, SpindleParamReadingReplyData* pData);
    void networkConfigReply(NetworkConfigReadingReplyData* pData);
    void sg_networkServiceConfigReply(NetworkServiceConfigReadingReplyData* pData);
    void sg_opcuaConfigReadingReply(OPCUAConfigReadingReplyData* pData);
    void sg_locatingSystemConfigReply(LocatingSystemConfigReadingReplyData* pData);
    void sg_locatingSystemAnchorCommStatusReplyData(LocatingSystemAnchorCommStatusReplyData* pData);
    void periphConfigReply(RhpString sPeriphConfigBuffer);
    void resultInfoReadingReply(ResultInfoReadingReplyData* pData);
    void resultListByIdReply(ResultListByIDReadingReplyData* pData);
    void resultBinaryListByIdReply(BinaryResultListByIDReadingReplyData* pData);
    void binaryInfoReply(BinaryInfoReadingReplyData* pData);
    void sg_ioDeviceListReply(IODeviceConfigGettingListReplyData* pData);
    void sg_ioDeviceConfigReply(QString sIOBuffer);
    void sg_ioGeneralParametersReply(QString sIOBuffer);
    void sg_removableAccessoriesList(RemovableAccessoryConfigReadingReplyData* pData);
    void accessManagerReply(QString sBuffer);
    void sgUserInfoLogState(int iCount, int iFirstId, int iLastId);
    void sgUserInfoLogListById(UserInfoLogListByIDReadingReplyData* pData);
    void sgUserInfoLogListByTU(UserInfoLogListByTUReadingReplyData* pData);
    void sgTuManagerConfig(TuManagerConfigReadingReplyData* pData);
    void sgTuConfig(TuConfigReadingReplyData* pData);
    void sgTuList(TuListReadingReplyData* pData);
    void apResultsInfoReply(APResultInfoReadingReplyData* pData);
    void apResultsByDateReply(APResultListByDateReadingReplyData* pData);
    void apResultsByIDReply(APResultListByIDReadingReplyData* pData);
    void dumpInfoReply(GetDumpInfoReadingReplyData* pData);
    void sg_TuAvailablReadingReply(TUAvailableReadingReplyData* pData);
    void sg_FileRequestReply(FileRequestReplyData* pData);
    void toolEEPROMReadingReply(ToolEEPROMReadingReplyData* pData);
    void workgroupInfoReadingReply(WorkGroupConfigReadingReplyData* pData);
    void allEventInputState(InputEventStateMemory* pInEvStMem);
    void allEventOutputState(OutputEventStateMemory* pOutEvStMem);
    void allEventState(EventStateMemory* pEvStMem);
    void allPhysicalInputState(int iNbElt, int* piState);
    void allPhysicalOutputState(int iNbElt, int* piState);
    void eventInputState(int iEvent, int iTightenigUnit, int iSpindle, int iState);
    void eventOutputState(int iEvent, int iTightenigUnit, int iSpindle, int iState);
    void langOrUnitChange(int iLangNum, int iUnitTork, int iUnitSpeed);
    void sg_DistanceUnitChanged(int iDistanceUnit);
    void setAccessLevel(bool bKeyWithAccessRight, QString sUserName, QString sAccessName, QString sExpirationDate);
    void sgIOConfigReadingReply(IOConfigReadingReplyData* pData);
    void sgKelvoNetConfigReadingReply(KelvonetParametersReadingReplyData* pData);
    void sgOpenProtocolConfigReadingReply(OpenProtocolConfigReply* pData);
    void sgQuorralConfigReadingReply(QuorralParametersReadingReplyData* pData);
    void sgOmBrelConfigReadingReply(OmBrelParametersReadingReplyData* pData);
    void sgWuiConfigReadingReply(WuiParametersReadingReplyData* pData);
    void sgPsetInfoListReadingReply(PsetInfoListReadingReplyData* pData);
    void sgAPInfoListReadingReply(APInfoListReadingReplyData* pData);
    void sgForceEventRequestReply(ForceInputEventRequestReplyData* pData);
    void endFittingListReply(EndFittingListReadingReplyData*);
    void endFittingDataReply(EndFittingConfigReadingReplyData*);
    void vortelmHeadListReply(VortelHeadListReadingReplyData*);
    void vortelmHeadDataReply(VortelHeadConfigReadingReplyData*);
    void sendPsetSelected(int iPsetId, int iUnitId, bool bIsResult);
    void sendAssemblyProcessSelected(int iUnitId, int iAssemblyProcessId, bool bIsResult);
    void readEvent();
    void toolLocked(int iToolId, bool bToolLock);
    void sgToolLockState(int iToolId, QList<int>& qlToolLock, bool bServiceStatusForLooseningLocks);
    void sendUsbKeyAttached(Enum_UsbPorts tUsbPort, QString sPersistedUSBKey);
    void sendUsbKeyDetached(Enum_UsbPorts tUsbPort);
    void accessLevelEvent(QString sAccessLevel);
    void generalParamEvent(GeneralParamEventData* pData);
    void tightUnitEvent(TightUnitEventData* pData);
    void tuMgrConfigEvent(TuConfigEventData* pData);
    void fieldbusDataModificationEvent(FieldbusDataModificationEventData* pData);
    void fieldbusConnectionStatusEvent(FieldbusConnectionStatusEventData* pData);
    void accessManagerEvent(QString sBuffer);
    void userInfoHandlerSignal(UsrInfo* pUsrInfo);
    void sg_userInfoAcknowledged(QString);
    void tessenConfigChangedEvent(TessenConfigChangedEventData* pData);
    void hardInputState(int iIndice, int iState);
    void hardOutputState(int iIndice, int iState);
    void reportFormatList(ReportFormatListReadingReplyData* pData);
    void geoLockPositionReply(GeoLockPositionReadingReplyData* pData);
    void geoLockLastPositionReply(GeoLockLastPositionReadingReplyData* pData);
    void geoLockPositionList(GeoLockPositionsListReadingReplyData* pData);
    void reportFormat(ReportFormatReadingReplyData* pData);
    void motorAlignAck(int iToolId, ToolStartMotorAlignAcknowledgeData* pData);
    void calibrationAck(int iToolId, QString sBuffer);
    void sgToolConnected(int iUnitId, int iToolId, bool isToolConnected, bool bCanBeDeprecated);
    void sg_cableConnected(int iUnitId, int iToolId, bool isCableConnected);
    void sg_driveConnected(int iUnitId, int iToolId, bool isDriveConnected);
    void sgGeneralBoxParamEvent(QString sBuffer);
    void curveEvent(int iUnitId, QString sBuffer);
    void sgPlexruleEvent(int iUnitId, QString sBuffer);
    void sgActivePsetModified(int iTuId);
    void sgCurveBinaryEvent(CurveBinaryEventData* pData);
    void sgCustomizedProtocolStatusActivated(int iCustomizedProtocol, bool bActivated);
    void sgCustomizedProtocolStatusConnected(int iCustomizedProtocol, bool bConnected);
    void sgDisplayUserInfo(QString sBuffer);
    void sgClearUserInfo();
    void sgIdentifierTableReadingAck(QString sBuffer);
    void tighteningCountersReply(CountersReadingReplyData* pData);
    void sgAdvancedDiagnosticReadReply(int iPeriod);
    void sg_PairingConnection(ToolAvailableForPairingEventData* pData);
    void sg_PairingStatus(ToolPairingStatusEventData* pData);
    void sg_PairingList(TUListAvailableForPairingReadingReplyData* pData);
    void sg_plexruleStatus(PlexruleStatusEventData* pData);
    void sg_gyroCalibrationResult(ToolGyroCalibrationAcknowledgeData* pData);
    void sg_TransferPeripheralsConfigFailed(int iClientId, int iFrameId);
    void sg_rimStatusEvent(RIMStatusEventData* pData);
    void sg_tuTypeList(QMap<uint, Enum_TypeTU> mapTuType);
    void sg_identifierDisplayEvent(IdentifierDisplayEventData* pData);
    void sg_locatingSystemStatus(LocatingSystemStatusEventData* pData);
    void sg_tessenConfigReadingReplyData(TessenConfigReadingReplyData* pData);
    void sg_tessenConfigInfoListReadingReplyData(TessenConfigInfoListReadingReplyData* pData);
    void sg_virtualCableLearningModeAccessReplyData(VirtualCableLearningModeAccessReplyData* pData);
    void sg_virtualCableLearningModeRecStopReplyData(VirtualCableLearningModeRecStopReplyData* pData);
    void sg_virtualCableLearningModeCheckStatus(Enum_LocatingSystem_LearningModeCheckStatus eStatus);
    void sg_locatingSystemConfigEventData(LocatingSystemConfigEventData* pData);
    void sg_positioningSystemReadReply(KravionSystemConfigReadingReplyData*);
    void sg_kravionSystemStatusEventData(KravionSystemStatusEventData* pData);
    void sg_tagLastPositionReadingReply(GeoLocKravionLastPositionReadingReplyData* pData);
    void sg_vwxmlGroupsStatus(QSharedPointer<RhpBinary> pData);
    void sg_writeTokenEvent(WriteTokenEventData* pData);
    void sg_PinCodeUserAccessLevelEvent(PINCodeUserAccessLevelEventData* pData);
    void sg_ConfigChangeTraceability(ConfigChangeTraceabilityReadingReplyData* pData);
    void sg_authenticationStatusChanged(AccessControlStatusEventData* pData);
    void sg_logoutSucceed();
    void sg_authenticationResult(bool bSucceed);
    void sg_accessControlWrittingSettingSucceed();
    void sg_tokenAlreadyTaken();

public slots:
    void tryReconnection();
    // Rebuilds the units' tool lists from a unit configuration event and passes the configuration on.
    void tuMgrConfigParamUpdate(TuConfigEventData* pData);
    void connectionSlot(QString sIpAddress, int iSenderId, int iPort);
    void connectionSlot(QString sIpAddress, int iSenderId);
    void deleteClient();
    void receiveClientData();
    void tcpSocketClientError(QString sMsg);
    void displayError(QAbstractSocket::SocketError socketError);
    void displayStateChanged(QAbstractSocket::SocketState socketState);
    void connexion_OK();
    void sendEcho();
    void sslErrors(QList<QSslError> errors);

    // Access control and the USB access key: request operations that are also slots.
    void accessControlSettingWrittingRequest(Enum_AccessControlMode eAccessControlMode, QString sPin);
    void accessControlSettingWrittingRequest(Enum_AccessControlMode eAccessControlMode);
    void accessControlAuthenticationCommandRequest(QString sPin);
    void accessControlLogoutRequest();
    void usbFrontDeconnectionDetected(Enum_UsbPorts tUsbPort);
    void usbFrontDeconnectionDetected();
    void getTuTypeList();

protected:
    // The frames that the session handles itself; false for any other frame id.
    bool decodeSessionFrame(int iFrameId);
    // Handling of a frame outside the session's: the dispatch of replies and events by frame id; a frame id
    // without handling is reported as deconnection(client id, -1, -1).
    virtual void decodeOtherFrame(int iFrameId);
    FrameFromKelvo3* receiveFrame() const { return m_pFrameFromKelvo3; }

private slots:
    void onReconnectionTimeout();
    void onReplyTimeout();

private:
    void setConnectionState(Enum_ConnectionState eState);
    // A reconnection after the wait of the growing delay (no loop at once on a broken stream).
    void scheduleReconnection();
    // Fills the payload of a request and sends it (true) or writes the critical line of a missing payload
    // (false); the frame is deleted in every case.
    template <class Data, class Fill>
    bool sendRequest(const char* function, int iFrameId, const char* errorText, Fill fill);
    void sendBareRequest(int iFrameId);
    // Writes the frame's bytes when connected; see sendData.
    void writeFrame(const QByteArray& bytes);
    // The watch on the answers: one more request awaits its answer; a whole frame of that id was received.
    void awaitReply();
    void frameReceived(int iFrameId);
    void handshakeWentOn();
    void stopReplyWatch();
    // A TLS connection that cannot start (unusable settings): reported as the connection's error, no fall-back.
    void reportUnusableTlsSettings(QSslSocket* socket, const QString& error);

    int m_iClientId = 0;
    int m_iSenderId = -1;
    int m_iProtocolVersion = 10;
    QObject* m_pParent = nullptr;
    QPointer<QSslSocket> m_pSocket;
    QString m_sIpAddress = QStringLiteral("0.0.0.0");
    int m_iPort = -1;
    QString m_sLocalAddress = QStringLiteral("0.0.0.0");
    Enum_ConnectionState m_eConnectionState = DisconnectedState;
    unsigned int m_uiTimeout = 30000;
    char headerRecv[31] = {};
    qint64 iStatus = 0;
    FrameFromKelvo3* m_pFrameFromKelvo3 = nullptr;
    QTimer* m_pEchoTimer = nullptr;
    bool m_bSetNoProxy = false;
    bool m_bWriteTokenTaken = false;
    int m_iNbRetry = 0;

    ClientTlsSettings itsTlsSettings;
    bool m_bTlsSettingsGiven = false;
    bool m_bEncrypted = true;
    int m_iDefaultTlsPort = kDefaultTlsPort;
    int m_iDefaultPlainPort = kDefaultPlainPort;
    int m_iFirstEchoDelayMs = kFirstEchoDelayMs;
    int m_iEchoIntervalMs = kEchoIntervalMs;
    int m_iFirstReconnectionDelayMs = kFirstReconnectionDelayMs;
    int m_iMaxReconnectionDelayMs = kMaxReconnectionDelayMs;
    int m_iReconnectionDelayMs = kFirstReconnectionDelayMs;
    QTimer* m_pReconnectionTimer = nullptr;
    int m_iReplyTimeoutMs = kDefaultReplyTimeoutMs;
    int m_iAwaitedReplies = 0;
    QTimer* m_pReplyTimer = nullptr;
    // The current TLS socket finished its handshake, or refused the controller's certificate: in either case
    // the controller speaks TLS and a failure is never a reason to go plain.
    bool m_bTlsEstablished = false;
    bool m_bPeerVerificationFailed = false;
    // Why the current TLS socket refused the controller's certificate (its first certificate error); empty if it did
    // not.
    QString m_sCertificateRefusal;
    // The current TLS socket's flights before its handshake ended, and whether the last one is still leaving (some
    // of its bytes wait for the system to take them).
    int m_iHandshakeFlights = 0;
    bool m_bHandshakeFlightLeaving = false;
    bool m_bPlainFallbackRefused = false;
    // The device of the running receive loop; cleared when the connection ends, which stops the loop.
    QIODevice* m_pReceiving = nullptr;
    // The receive loop is handling a frame (a handler that runs the event loop may let a time-out in).
    bool m_bInReceiveLoop = false;
    // takeArrivedFrames is reading: the read's own time-out (nothing more came) is no error of the connection.
    bool m_bTakingArrived = false;
    // Answers counted by the watch since the client was made: whole frames answering requests, and each flight of
    // the controller's side of a TLS handshake.
    quint64 m_uAnswersCounted = 0;
    // Started at each flight of the current socket's handshake.
    QElapsedTimer m_handshakeClock;
    quint64 m_uSocketsMade = 0;
    // An answer to a request, whole, among the bytes the device holds, the receive loop being between frames.
    static bool answerWaits(QIODevice& device);
    // Sockets done with are deleted later; while the receive loop is handling a frame, only once it is over.
    void retireSocket(QSslSocket* socket);
    void deleteRetiredSockets();
    QList<QPointer<QSslSocket>> m_retiredSockets;

    // Request operations: a write of a request code and a text, and the refusal of a secret on a plain
    // connection (true when refused, logged without the secret).
    template <class Data>
    void sendCodeAndText(const char* function, int iFrameId, const char* errorText, EnumRequest eRequest,
                         const RhpString& sText);
    bool refuseSecretInClear(const char* function);
    // The device type and parameter id as a controller of that protocol version numbers them.
    static void deviceIdsForVersion(int iProtocolVersion, int32_t& deviceType, int32_t& parameterId);

    // ---- Inbound handling: dispatch of replies and events, tool locks, IO states, access keys, results ----
public:
    // The stopwatch of the dispatch, in milliseconds (a monotonic clock unless set).
    void setDispatchClock(std::function<qint64()> clock) { m_dispatchClock = std::move(clock); }

    // Tool locks, IO states and synchronisation events.
    void readLockEvent(RhpBinary* pBinary);
    void parseToolServicesLocksStatus(ToolServicesLocksStatus* pToolServicesLocksStatus);
    void refreshToolLockState(int iToolId);
    void IOStateReply(IOStateReadingReplyData* pData);
    void IOEventStateReply(IOEventStateReadingReplyData* pData);
    void IOphysicalStateReadingReplyData();
    void IOeventStateReadingReplyData();
    void InEventStateReadingReplyData(EventStateMemory* pMemory);
    void OutEventStateReadingReplyData(EventStateMemory* pMemory);
    void synchronizationStatusEvent();
    void synchronizationProgressEvent();

    // Subscription events and pushed results.
    void analyseSubscriptionEvent(SubscriptionEventData* pData);
    void subsriptionEventAck(Enum_SubscribeEventType tSubscribeEventType, int iTuId);
    void updateLastAPResult(AssemblyProcessStatusEventData* pData);
    void resultReadingReply(ResultReadingReplyData* pData);
    void updateLastBinaryResult(const RhpBinary& binary);
    // Takes pResult over.
    void addNewResult(Result* pResult);

public slots:
    // Access keys.
    void usbFrontConnectionDetected(Enum_UsbPorts tUsbPort, QString sBuffer);
    void usbAccessLevelInserted(QString sBuffer);
    void usbAccessLevelInsertedFromWindowsLocal(QString sBuffer);
    void usbAccessLevelInsertedManagement(QString sBuffer, bool bFromWindowsLocal);

protected:
    // The handling of one received frame id: the payload (possibly null) goes to it.
    using FrameHandler = void (*)(CommClient&, Kelvo3FrameData*);
    // Null for a frame id that the dispatch does not know.
    static FrameHandler frameHandler(int iFrameId);

    void acknowledgementReceived(AcknowledgeData* pData);
    void toolServiceLockStatusEvent(Kelvo3FrameData* pData);
    void userInfoEvent(UserInfoEventData* pData);
    void runningModeEvent(RunningModeEventData* pData);
    void convertOlderDeviceParameter(DeviceSingleParameterReadingReplyData* pData) const;
    // Deletes the kept user and lock statuses (destructor).
    void releaseInboundState();

    // While false, the next general-parameter event is not emitted (the general-parameter write clears it).
    bool m_bEmitGeneralParamEvent = true;
    // Set by a clear-user-info event; read and cleared by the acknowledgement of a user information.
    bool m_bUserInfoCleared = false;
    // Tightening unit -> its tools; a unit's running mode other than 1 makes its tools report loosening locks.
    QMultiMap<int, int> m_multiMapTuTool;
    QHash<int, bool> m_hashTuLooseningMode;
    // Tool -> its latest lock status, owned.
    QHash<int, ToolServicesLocksStatus*> m_hashToolLocksStatus;
    // The key detected on the front USB port.
    QString m_sUsbFrontBuffer;
    int m_iUsbFrontPort = 0;
    QMap<int, QString> m_mapUsbFrontBuffer;
    // The user read from the last access-key text, owned.
    User* m_pUser = nullptr;
    std::function<qint64()> m_dispatchClock;
};

Q_DECLARE_METATYPE(CommClient::Enum_ConnectionState)
Q_DECLARE_METATYPE(TUMgrConfig)
