// SimulatedController: a tightening controller on a local port for tests and for trying the analyzer without
// one: it speaks the frame layer (TLS with a client certificate, or plain), answers the session frames (start,
// echo, end, write token) and the identification, answers the reads of a transfer from the data it holds
// (SimulatedControllerData, made from a seed), any other read with the reply frame of the next id, records
// every frame it receives, pushes frames or raw bytes on demand, and misbehaves on demand (slow or
// byte-by-byte delivery, frames cut in the middle, garbage, wrong lengths, dropped connections, refusals,
// another protocol version, silence, a frame that stops half-way, bytes that trickle, payloads that do not
// decode, unknown frame ids).
// Loop thread only.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Kelvo3FrameData;
class QSslSocket;
class SimulatedControllerData;
class QTimer;
class SimulatedControllerServer;

class SimulatedController : public QObject {
    Q_OBJECT
public:
    enum Behaviour {
        Normal, // each frame in one write
        // Each frame in pieces of 7 bytes, a piece for every 2 ms of the clock (not one a tick of the timer,
        // whose ticks come later on a loaded machine): the drip takes as long on any machine.
        Slow,
        ByteByByte, // each frame one byte at a time
        CutMidFrame, // the first half of the next frame, then the connection is closed
        Garbage, // bytes that are no frame, as many as the frame would have had
        WrongLength, // the header announces a negative payload length
        DropOnConnect, // every new connection is closed at once
        Silent, // connections are accepted (and encrypted) and nothing is ever sent
        Truncated, // the first half of the next frame, then nothing more; the connection stays open
        Trickle, // each frame one byte at a time, one byte per 100 ms
        Undecodable, // each frame with its own id and a payload that does not decode (one 0 byte)
        UnknownFrameId // each frame under a frame id that no payload class belongs to
    };
    struct ReceivedFrame {
        int frameId = 0;
        int senderId = 0;
        int clientId = 0;
        int protocolVersion = 0;
        QByteArray header;
        QByteArray payload;
    };

    explicit SimulatedController(QObject* parent = nullptr);
    ~SimulatedController() override;

    // Listens with TLS (the files of ControllerCertificates) or plain; port 0 picks a free one.
    bool listenTls(const QString& certificateFile, const QString& keyFile, const QString& caFile,
                   const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    bool listenPlain(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const;
    // Stops listening; open connections stay.
    void close();
    QString errorString() const { return itsError; }

    void setBehaviour(Behaviour behaviour) { itsBehaviour = behaviour; }
    // The TLS cipher suites accepted from the next connection on (names separated by ":"; empty: the TLS library's
    // defaults).
    void setTlsCiphers(const QString& ciphers);
    // Protocol version and client id written in the headers of its frames.
    void setProtocolVersion(int version) { itsProtocolVersion = version; }
    void setClientId(int clientId) { itsClientId = clientId; }
    // Whether the start of a session grants writing.
    void setWriteRight(bool writeRight) { itsWriteRight = writeRight; }
    // Answers requests of that frame id with a refusal carrying that error code (0 forgets the refusal).
    void refuse(int frameId, int errorCode);
    // No answer at all to requests of that frame id (false answers them again).
    void ignore(int frameId, bool ignored = true) { itsIgnored.insert(frameId, ignored); }
    // What it serves: seed 1 and the default sizes, made at first use, until replaced.
    SimulatedControllerData& data();
    void setData(std::unique_ptr<SimulatedControllerData> data);

    // The bytes of a frame of this controller: its header and the payload of the frame id, filled by fill.
    QByteArray frameBytes(int frameId, const std::function<void(Kelvo3FrameData*)>& fill = nullptr) const;
    // Sends to every open connection, with the current behaviour.
    void sendBytes(const QByteArray& bytes);
    void sendFrame(int frameId, const std::function<void(Kelvo3FrameData*)>& fill = nullptr);
    // Closes every connection.
    void dropConnections();

    const QList<ReceivedFrame>& received() const { return itsReceived; }
    int countReceived(int frameId) const;
    // Connections accepted so far, and open now.
    int acceptedConnections() const { return itsAccepted; }
    int openConnections() const;

signals:
    void frameReceived(int frameId);
    void connectionAccepted();
    void connectionClosed();
    // A header that does not decode: the connection is closed.
    void badFrame();

private:
    struct Connection {
        QPointer<QSslSocket> socket;
        QByteArray input;
        QByteArray output;
        QTimer* drip = nullptr;
        int piece = 0;
        // The Slow drip: its clock and the pieces sent since it started.
        QElapsedTimer dripClock;
        qint64 piecesSent = 0;
        // Nothing more is sent on this connection (from a truncated or cut frame on).
        bool muted = false;
    };

    void onNewConnection();
    void onReadyRead(QSslSocket* socket);
    void answer(Connection& connection, const ReceivedFrame& frame);
    void deliver(Connection& connection, QByteArray bytes);
    void dripOut(Connection& connection);
    Connection* find(QSslSocket* socket);

    // The reply to a request the data answers; false when the data has no answer for its frame id.
    bool answerFromData(Connection& connection, const ReceivedFrame& frame);

    SimulatedControllerServer* itsServer = nullptr;
    std::unique_ptr<SimulatedControllerData> itsData;
    QList<Connection*> itsConnections;
    QList<ReceivedFrame> itsReceived;
    QHash<int, int> itsRefusals;
    QHash<int, bool> itsIgnored;
    Behaviour itsBehaviour = Normal;
    int itsProtocolVersion = 10;
    int itsClientId = 3;
    bool itsWriteRight = true;
    int itsAccepted = 0;
    // A payload class belongs to no frame of this id on receipt.
    static constexpr int kUnknownFrameId = 74;
    quint32 itsGarbageState = 12345;
    QString itsError;
};
