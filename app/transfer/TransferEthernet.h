// TransferEthernet: the transfer of controllers reached over the network. It talks to one controller at a time
// through its own controller client: connects (TLS; plain only when the user's settings allow the fall-back),
// learns who the controller is (network settings when its MAC address is unknown, general parameters, workgroup
// settings), finds, stores or updates its record, lists its tightening units, and turns the walk's requests into
// controller requests. Answers with results, PSets and curves go straight from the client to the retrievers of
// the tightening results, PSets and curves. Connection, TLS and protocol errors, a request left unanswered for
// the connection time-out and a frame that does not decode are recorded in the context and move the walk on to
// the next controller (or unit).
// Loop thread only: made without parent in the GUI thread and moved, with its client and timer, to its manager's
// worker thread; the client calls the slots directly there.
#pragma once

#include "utils/AppLog.h"

#include "client/CommClient.h"
#include "protocol/CtrlGenParamReadingReplyData.h"
#include "protocol/NetworkConfigReadingReplyData.h"
#include "protocol/TuConfigReadingReplyData.h"
#include "protocol/TuManagerConfigReadingReplyData.h"
#include "protocol/UnitParamReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"
#include "transfer/Transfer.h"

#include <QAbstractSocket>
#include <QString>

class QTimer;

class TransferEthernet : public Transfer {
    Q_OBJECT

public:
    // Request kinds beside those of the base.
    enum EEthernetRequest : int {
        REQUEST_GENERAL_PARAMETERS = 1,
        REQUEST_NETWORK_SETTINGS = 2,
        REQUEST_TIGHTENING_UNIT_LIST = 3,
        REQUEST_WORKGROUP = 11,
        REQUEST_RESULT_INFO = 12,
        REQUEST_RESULT_PACKAGE = 13,
        REQUEST_AP_RESULT_INFO = 18,
        REQUEST_AP_RESULT_PACKAGE = 19,
        REQUEST_CURVE_INFO = 20,
        REQUEST_CURVE = 21
    };
    // The connection time-out used when the settings hold none (the settings database's own default).
    static constexpr int kDefaultConnectTimeOutMs = 5000;

    // The retriever slots are read here: the manager makes the retrievers first.
    TransferEthernet(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                     ItemRetriever** retrievers, QObject* parent = nullptr);
    ~TransferEthernet() override;

    // The client of the transfer; it moves to the worker thread with the transfer.
    CommClient* getCommClient() { return &m_commClient; }

    void transferFinished() override;
    void processRequest(RequestObject* request) override;

    // The software version number compared with 1469: the version without its dots as a decimal number, 0 when
    // that is not a number.
    static int versionNumber(const QString& sVersion);
    // The type kept for a controller: the answered type, with 5 and every value above 9 as -1.
    static int keptControllerType(int iAnsweredType);

public slots:
    void doTransfer() override;

    void onConnectionTimeout();
    void onControllerConnected(int iClientId, bool bWriteToken);
    void onTransferError(int iClientId, int iErrorId, int iIdFrame);
    void onEthernetError(QString strMsg, QAbstractSocket::SocketError error);
    void onSSLWarning(QString strMsg, QAbstractSocket::SocketError error);
    // A frame of the controller that does not decode: the controller is given up with "no response".
    void onUndecodableFrame(int iFrameId);
    // A session that ends without a socket or protocol error (the client dropped a stream it could not read
    // and would reconnect on its own): the controller is given up with "connection lost".
    void onConnectionStateChanged(CommClient::Enum_ConnectionState eState);

    void onControllerEthernetInfoAnswer(NetworkConfigReadingReplyData* pData);
    void onControllerParameterAnswer(CtrlGenParamReadingReplyData* pData);
    void onTighteningUnitManagerAnswer(TuManagerConfigReadingReplyData* pData);
    void onTighteningUnitParameterAnswer(UnitParamReadingReplyData* pData);
    void onTighteningUnitParameterAnswer(TuConfigReadingReplyData* pData);
    void onWorkgroupConfigurationAnswer(WorkGroupConfigReadingReplyData* pData);

protected:
    void connectSourceSignals() override;

private:
    // Ends the current step of an answer: the reason logged at critical level under the answering function's name
    // (sFunction: its signature, as Q_FUNC_INFO gives it) and its caller's line, then the step's error pushed.
    void failStep(const char* sFunction, const QString& sReason, int iError, int line = __builtin_LINE());
    // Records a transfer error of the current controller (name and address); nothing without one.
    void addControllerError(int code, const QVariant& value = QVariant());
    // Calls ethernetError(client, error, frame) of the retriever in that slot.
    void handToRetriever(int slot, int iClientId, int iErrorId, int iIdFrame);
    // The identity check of a stored controller picked for an update; false (error 20 recorded, notice 1
    // posted) when the answer comes from another controller.
    bool isStoredController(const QString& sSerial, const QString& sMac, int iAnsweredType);
    // The general parameters taken into the current controller.
    void takeGeneralParameters(const QString& sName, const QString& sSerial, const QString& sMac,
                               const QString& sVersion, int iAnsweredType);
    // Finds, stores or (after the user's yes) updates the current controller; false when the walk moves on.
    bool recordController();
    void pushNextStepAfterIdentification();
    // Storage kind 4 of the current unit with the payload.
    void pushUnitParameters(const QByteArray& payload);

    // The connection time-out of the current controller: storage kind 24 and its error.
    void recordConnectionTimeout();
    // Closes the client on purpose (no "connection lost").
    void closeClient();
    void checkLostSession();

    CommClient m_commClient;
    QTimer* m_connectionTimer = nullptr;
    int m_iConnectTimeOutMs = kDefaultConnectTimeOutMs;
    // The current controller has accepted the session and no error has been handled for it since.
    bool m_bSessionOpen = false;
    // The client's count of sockets when the connection timer was started.
    quint64 m_uSocketsAtStart = 0;
    // The verdict on the current connection was put off for a frame taken or waiting for the receive loop (once at
    // most).
    bool m_bPutOff = false;
};
