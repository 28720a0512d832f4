/*
 * Carries packets between a tool's serial line and the link layer's callback. Outgoing bytes enter
 * packetTransmit and are written on the port's thread while the caller waits for the outcome.
 * Incoming bytes are read on the port's thread into an inbox, then cut into frames on the thread
 * this object lives in and handed to the callback. run opens the port, registers the link, serves
 * events until told to quit, then unregisters and deletes the port. m_portMutex guards the port's
 * life, m_callbackMutex the callback pointer and m_inboxMutex the waiting bytes; where the port
 * and read locks are held together, the port lock is taken first.
 */
#include "berth/CBerthSerialPortThread.h"

#include "berth/BerthPortHandle.h"
#include "berth/IBerthConnectionRegistry.h"
#include "utils/AppLog.h"
#include "utils/QueuedCall.h"

#include <QCoreApplication>
#include <QTime>
#include <condition_variable>

#include <memory>

namespace {

const char* const kSerialThreadUnit = "BerthSerialPortThread";

// The two start-up lines of a battery tool, each between CR LF pairs: known by their length alone.
const int kBootLoaderBannerBytes = 21;
const int kApplicationBannerBytes = 15;

bool beginsWithCrLf(const QByteArray& baData)
{
    return baData.startsWith("\r\n");
}

// The outcome of one write handed to the serial thread; shared so that a writer that gave up leaves it valid.
// The serial thread holds its mutex through the write, so that a writer that gives up either cancels the write
// before it begins or waits for the outcome of the one under way.
struct WriteOutcome {
    std::mutex mutex;
    std::condition_variable written;
    // True once the write has run, whether or not it worked. The writer wakes on this and then
    // reads bOk, so a failed write is known at once and not after the time-out.
    bool bDone = false;
    bool bOk = false;
    // Set by a writer that gave up and read by the serial thread before it writes, so bytes
    // already reported as not sent do not reach the line later.
    bool bCancelled = false;
};

} // namespace

// Takes over pSerialPort, which deletePort deletes. pBerthLib is only borrowed, and the destructor
// may still use it to take the link back, so it must outlive this object. A null port is logged
// and leaves an object whose openComPort and packetTransmit return false.
CBerthSerialPortThread::CBerthSerialPortThread(QObject* pParent, const QString& sPortName, SerialPort* pSerialPort,
                                               IBerthConnectionRegistry* pBerthLib, bool bProductionMode,
                                               Enum_DeviceType eDeviceType)
    : QThread(pParent),
      m_pSerialPort(pSerialPort),
      m_pBerthLib(pBerthLib),
      m_bProductionMode(bProductionMode),
      m_eDeviceType(eDeviceType)
{
    Q_UNUSED(sPortName)
    if (m_pSerialPort) {
        m_pSerialPort->setBaudRate(QSerialPort::Baud57600);
        m_pSerialPort->setParity(QSerialPort::NoParity);
        m_pSerialPort->setDataBits(QSerialPort::Data8);
        m_pSerialPort->setStopBits(QSerialPort::OneStop);
        m_pSerialPort->setFlowControl(QSerialPort::NoFlowControl);
    } else {
        APP_WARNING(kSerialThreadUnit, QStringLiteral("m_pSerialPort is NULL"));
    }
    // A frame is FF FF, its content, then FF FF FF. The start header is also how the end marker
    // begins, which is why processRead treats a marker at position 0 separately.
    m_baStartHeader = QByteArray(2, '\xFF');
    m_baEndMarker = QByteArray(3, '\xFF');
    const QStringList arguments = QCoreApplication::arguments();
    m_bNoTrace = arguments.contains(QStringLiteral("-no-berth-trace"));
    m_bDevMode = arguments.contains(QStringLiteral("-dev"));
}

CBerthSerialPortThread::~CBerthSerialPortThread()
{
    // run still uses the members and deletes the port at its end, so it must have finished before
    // they go. After a normal run, the deletePort below finds nothing left to do.
    if (isRunning()) {
        quit();
        wait();
    }
    // A link registered while the thread did not run (its port would not open) is taken back here: the stack
    // lets go of this object before it goes.
    bool bRegistered = false;
    {
        // The answer is copied out and the lock dropped before the call below:
        // unregisterConnection takes the same mutex, and a std::mutex cannot be locked twice by
        // one thread.
        std::unique_lock<std::mutex> lock(m_callbackMutex);
        bRegistered = m_pCallback != nullptr;
    }
    if (bRegistered)
        unregisterConnection();
    // A port that run never opened (or run never ran) is still ours.
    std::unique_lock<std::mutex> lock(m_portMutex);
    deletePort(false);
}

void CBerthSerialPortThread::setPortHandle(BerthPortHandle* pPortHandle)
{
    m_pPortHandle = pPortHandle;
}

// Call with m_portMutex held, as the destructor and run do: packetTransmit and takeArrived test
// the pointer under that lock. Once it is null, a second call does nothing.
void CBerthSerialPortThread::deletePort(bool bClose)
{
    if (!m_pSerialPort)
        return;
    // The handle is told while the port still exists, before the pointer passed to it becomes
    // invalid.
    if (m_pPortHandle)
        m_pPortHandle->release(m_pSerialPort);
    if (bClose) {
        APP_DEBUG(kSerialThreadUnit, QStringLiteral(": serial port ") + m_pSerialPort->portName());
        m_pSerialPort->close();
        APP_DEBUG(kSerialThreadUnit, QStringLiteral(": delete serial port") + m_pSerialPort->portName());
    }
    delete m_pSerialPort;
    m_pSerialPort = nullptr;
}

bool CBerthSerialPortThread::openComPort()
{
    APP_DEBUG(kSerialThreadUnit, QString());
    if (!m_pSerialPort)
        return false;
    if (!m_pSerialPort->open(QIODevice::ReadWrite)) {
        APP_WARNING(kSerialThreadUnit, QStringLiteral("error :") + m_pSerialPort->errorString());
        return false;
    }
    return true;
}

void CBerthSerialPortThread::closeComPort()
{
    APP_DEBUG(kSerialThreadUnit, QString());
    if (m_pSerialPort)
        m_pSerialPort->close();
}

void CBerthSerialPortThread::setConnectionNumber(uint16_t) {}

void CBerthSerialPortThread::startReceiving() {}

void CBerthSerialPortThread::stopReceiving() {}

// The rate asked for is ignored: the line keeps the 57600 baud set in the constructor.
void CBerthSerialPortThread::setBaudRate(uint32_t) {}

// True only when the write ran and the port took every byte. False covers a link that is not
// connected, a short or failed write, and a write cancelled after the time-out.
bool CBerthSerialPortThread::packetTransmit(uint8_t* pBuffer, uint16_t uiLength)
{
    // Held over both the test of m_bConnected and the post. run clears the flag under this lock,
    // so a write is either refused or already posted when run makes the last ones.
    std::unique_lock<std::mutex> portLock(m_portMutex);
    if (!m_bConnected || !m_pSerialPort) {
        APP_WARNING(kSerialThreadUnit, QStringLiteral("packet not transmit"));
        return false;
    }
    const QByteArray baBytes(reinterpret_cast<const char*>(pBuffer), uiLength);
    // On the port's own thread a posted write could not begin until this call had returned, and
    // waiting for it would use up the whole time-out. So it is written directly.
    if (QThread::currentThread() == m_pSerialPort->thread())
        return writePort(baBytes);

    // The port is written on its own thread only: hand the bytes over and wait for the write.
    auto outcome = std::make_shared<WriteOutcome>();
    QueuedCall::post(m_pSerialPort, [this, baBytes, outcome]() {
        std::unique_lock<std::mutex> lock(outcome->mutex);
        if (outcome->bCancelled)
            return;
        outcome->bOk = writePort(baBytes);
        outcome->bDone = true;
        outcome->written.notify_all();
    });
    // Released before the wait: run needs this lock after its event loop, before it can make the
    // writes still posted. A writer that slept on it would hold up the very write it waits for.
    portLock.unlock();

    std::unique_lock<std::mutex> lock(outcome->mutex);
    // wait_for must get the mutex back before it returns, and a write under way holds it. With a
    // time-out of 100 ms, a write begun at 90 ms and lasting 50 ms ends the wait at about 140 ms
    // with its real result; one not begun by 100 ms is cancelled below.
    outcome->written.wait_for(lock, std::chrono::milliseconds(m_iWriteTimeoutMs.load()),
                              [&outcome] { return outcome->bDone; });
    if (!outcome->bDone) {
        // Not begun (a write under way holds the mutex until its end): it never will be.
        outcome->bCancelled = true;
        APP_WARNING(kSerialThreadUnit,
                    QStringLiteral(": the serial thread did not write in time: the write is cancelled"));
        return false;
    }
    return outcome->bOk;
}

// True means only that the request was posted; the answer comes later through arrivedTaken with
// the same ticket. It is posted even when the line held no bytes.
bool CBerthSerialPortThread::takeArrived(uint32_t uiTicket)
{
    std::unique_lock<std::mutex> portLock(m_portMutex);
    if (!m_bConnected || !m_pSerialPort)
        return false;
    // The serial thread reads what the line holds, then this object's thread cuts it after the reads queued before.
    QueuedCall::post(m_pSerialPort, [this, uiTicket]() {
        if (SerialPort* pPort = m_pSerialPort) {
            pPort->readWaiting();
            readPort();
        }
        QueuedCall::post(this, [this, uiTicket]() { answerTake(uiTicket); });
    });
    return true;
}

void CBerthSerialPortThread::answerTake(uint32_t uiTicket)
{
    // Frames from the bytes just read reach the callback before the ticket is answered. This must
    // stay ahead of the lock, because handOver takes the same mutex.
    processDataRead();
    std::unique_lock<std::mutex> lock(m_callbackMutex);
    if (m_pCallback)
        m_pCallback->arrivedTaken(uiTicket);
}

// Reports success and changes nothing, as setReplyTimeout does.
bool CBerthSerialPortThread::setMasterMode(bool)
{
    return true;
}

bool CBerthSerialPortThread::setReplyTimeout(uint32_t)
{
    return true;
}

void CBerthSerialPortThread::configurePort(uint32_t, uint8_t, uint8_t, uint8_t) {}

void CBerthSerialPortThread::setTransmitEnable(bool) {}

void CBerthSerialPortThread::flushBuffers(uint8_t) {}

// Read when the link is registered: a change made while it is registered counts from the next
// registration.
void CBerthSerialPortThread::setProductionMode(bool bProductionMode)
{
    m_bProductionMode = bProductionMode;
}

// Read as each wait begins, so a writer already waiting keeps the old limit.
void CBerthSerialPortThread::setWriteTimeout(int iTimeoutMs)
{
    m_iWriteTimeoutMs = iTimeoutMs;
}

// Runs on the port's thread, straight from packetTransmit or as its posted call. A closed port
// gets one attempt at reopening, and the write is tried whatever comes of that.
bool CBerthSerialPortThread::writePort(const QByteArray& baBytes)
{
    SerialPort* pPort = m_pSerialPort;
    if (!pPort)
        return false;
    if (!pPort->isOpen()) {
        APP_CRITICAL(kSerialThreadUnit, QStringLiteral(": serial port not open :") + pPort->portName());
        const bool bReopened = openComPort();
        APP_DEBUG(kSerialThreadUnit, QStringLiteral(": try to reopen port :")
                                         + (bReopened ? QStringLiteral("true") : QStringLiteral("false")));
    }
    // A part counts as failure: 10 bytes taken out of 12 gives false, as does the -1 of an error.
    const bool bOk = pPort->write(baBytes) == baBytes.size();
    if (!m_bNoTrace)
        trace("Berth PC=>TOOL : ", baBytes);
    return bOk;
}

void CBerthSerialPortThread::trace(const char* pDirection, const QByteArray& baBytes)
{
    QString sLine;
    if (m_bDevMode)
        sLine = QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz")) + QLatin1Char(' ');
    sLine += QLatin1String(pDirection) + QString::fromLatin1(baBytes.toHex());
    APP_DEBUG(kSerialThreadUnit, sLine);
}

void CBerthSerialPortThread::connectSerialPort()
{
    APP_DEBUG(kSerialThreadUnit, QString());
    m_bConnected = true;
    std::unique_lock<std::mutex> portLock(m_portMutex);
    if (!m_pSerialPort) {
        APP_WARNING(kSerialThreadUnit, QStringLiteral("m_pSerialPort is NULL"));
        return;
    }
    std::unique_lock<std::mutex> readLock(m_readMutex);
    // With the port as context object the lambda runs on the port's thread. The test keeps it to
    // one connection, since run makes the same one; with two, readPort would run twice for each
    // signal.
    if (!m_readConnection)
        m_readConnection = connect(m_pSerialPort, &SerialPort::readyRead, m_pSerialPort, [this]() { readPort(); });
    if (!m_readConnection)
        APP_WARNING(kSerialThreadUnit, QStringLiteral("connect signal error"));
}

void CBerthSerialPortThread::disconnectSerialPort()
{
    APP_DEBUG(kSerialThreadUnit, QString());
    m_bConnected = false;
    std::unique_lock<std::mutex> portLock(m_portMutex);
    if (!m_pSerialPort) {
        APP_WARNING(kSerialThreadUnit, QStringLiteral("m_pSerialPort is null"));
        return;
    }
    std::unique_lock<std::mutex> readLock(m_readMutex);
    if (!disconnect(m_readConnection))
        APP_WARNING(kSerialThreadUnit, QStringLiteral("error : disconnection"));
    // The emptied handle lets connectSerialPort connect again.
    m_readConnection = QMetaObject::Connection();
}

void CBerthSerialPortThread::registerConnection()
{
    APP_DEBUG(kSerialThreadUnit, QString());
    if (!m_pBerthLib) {
        APP_WARNING(kSerialThreadUnit, QStringLiteral(" BerthLib is null"));
        return;
    }
    // Held until the pointer is stored, so the second of two calls finds the link registered and
    // stops. A frame cut in the meantime waits in handOver.
    std::unique_lock<std::mutex> lock(m_callbackMutex);
    if (m_pCallback) {
        APP_WARNING(kSerialThreadUnit, QStringLiteral("callback is already registered"));
        return;
    }
    m_pCallback = m_pBerthLib->registerEthOverRs232Connection(this, m_bProductionMode ? 1 : 0,
                                                              static_cast<uint16_t>(m_eDeviceType));
    if (!m_pCallback)
        APP_WARNING(kSerialThreadUnit, QStringLiteral("callback is null"));
}

void CBerthSerialPortThread::unregisterConnection()
{
    APP_DEBUG(kSerialThreadUnit, QString());
    bool bRegistered = false;
    {
        // Waits for a hand-over in progress; none starts after this.
        std::unique_lock<std::mutex> lock(m_callbackMutex);
        bRegistered = m_pCallback != nullptr;
        m_pCallback = nullptr;
    }
    if (!m_pBerthLib || !bRegistered) {
        APP_WARNING(kSerialThreadUnit, QStringLiteral("m_pBerthLib/m_pCallback is NULL"));
        return;
    }
    // Called with the callback lock released: a frame cut while the link is being taken back finds
    // a null pointer in handOver and is logged, without having to wait.
    m_pBerthLib->unregisterEthOverRs232Connection(this);
}

// Only moves bytes from the port to the inbox, so the port's thread is not kept busy with cutting
// frames or with the callback.
void CBerthSerialPortThread::readPort()
{
    SerialPort* pPort = m_pSerialPort;
    if (!pPort || pPort->bytesAvailable() <= 0)
        return;
    QByteArray baBytes = pPort->readAll();
    bool bWasEmpty = false;
    {
        std::unique_lock<std::mutex> lock(m_inboxMutex);
        // Keeps the inbox within kInboxBytes, giving up the oldest bytes first. Were the limit
        // 100, a read of 30 on top of 80 waiting would drop the 80 and keep the 30; a read of 130
        // would lose its first 30 as well.
        if (m_iInboxBytes + baBytes.size() > kInboxBytes) {
            APP_WARNING(kSerialThreadUnit, QStringLiteral(": received bytes not taken in time dropped: ")
                                               + QString::number(m_iInboxBytes));
            m_inbox.clear();
            m_iInboxBytes = 0;
            if (baBytes.size() > kInboxBytes)
                baBytes = baBytes.right(kInboxBytes);
        }
        bWasEmpty = m_inbox.isEmpty();
        m_iInboxBytes += baBytes.size();
        m_inbox << baBytes;
    }
    // One queued call empties the whole inbox, so only the read that finds it empty posts one. The
    // method is looked up by name at run time: a rename would still compile, but nothing would be
    // cut any more.
    if (bWasEmpty)
        QMetaObject::invokeMethod(this, "processDataRead", Qt::QueuedConnection);
}

qint64 CBerthSerialPortThread::bytesProcessed() const
{
    return m_iBytesProcessed;
}

void CBerthSerialPortThread::handOver(const QByteArray& baFrame)
{
    std::unique_lock<std::mutex> lock(m_callbackMutex);
    if (m_pCallback) {
        // The callback takes a pointer to writable bytes. The copy keeps m_baFrame as received for
        // the trace that processRead writes afterwards. The size fits the link buffer, as
        // processRead drops longer frames first.
        QByteArray baCopy = baFrame;
        m_pCallback->dataReceived(reinterpret_cast<uint8_t*>(baCopy.data()), static_cast<uint16_t>(baCopy.size()));
    } else {
        APP_DEBUG(kSerialThreadUnit, QStringLiteral(": packetReceived error : Berth not connected"));
    }
}

void CBerthSerialPortThread::processDataRead()
{
    QList<QByteArray> reads;
    {
        // The list is taken in one swap, so readPort can go on filling the inbox while frames are
        // cut. A read that arrives now finds it empty and queues the next call.
        std::unique_lock<std::mutex> lock(m_inboxMutex);
        reads.swap(m_inbox);
        m_iInboxBytes = 0;
    }
    for (const QByteArray& data : qAsConst(reads)) {
        if (!data.isEmpty())
            processRead(data);
        // Added after the cutting, so the total covers only reads already worked through.
        m_iBytesProcessed += data.size();
    }
}

// Cuts one read into frames and keeps an unfinished end in m_baBuffer for the next. FF FF 01 has
// no end marker and is saved; when 02 FF FF FF follows, the two are joined, the marker is found at
// 4 and a frame of 4 + 3 = 7 bytes is handed over.
void CBerthSerialPortThread::processRead(QByteArray data)
{
    if (!m_baBuffer.isEmpty()) {
        // Fewer than two saved bytes cannot be judged yet and are joined unseen. A longer rest
        // must begin with FF FF; otherwise it is dropped and only the new read goes on.
        if (m_baBuffer.size() < m_baStartHeader.size() || m_baBuffer.startsWith(m_baStartHeader)) {
            data.prepend(m_baBuffer);
            if (!m_bNoTrace)
                APP_DEBUG(kSerialThreadUnit, QStringLiteral(": buffer completed+prepend") + data.toHex());
        } else {
            APP_WARNING(kSerialThreadUnit,
                        QStringLiteral(": buffer doesn't contain a correct start header ") + m_baBuffer.toHex());
        }
        m_baBuffer.clear();
        // Tested on the joined bytes too: one CR saved from the last read and 20 bytes now make up
        // the 21 of this line.
        if (beginsWithCrLf(data) && data.size() == kBootLoaderBannerBytes) {
            APP_DEBUG(kSerialThreadUnit, QStringLiteral(": 'Boot-Loader Start' discarded") + data.toHex());
            data.remove(0, kBootLoaderBannerBytes);
        }
        if (beginsWithCrLf(data) && data.size() == kApplicationBannerBytes) {
            APP_DEBUG(kSerialThreadUnit, QStringLiteral(": 'Appli Start' discarded") + data.toHex());
            data.remove(0, kApplicationBannerBytes);
        }
    }

    int idx = data.indexOf(m_baEndMarker);
    while (idx == 0) {
        // An end marker followed by the next start header: keep one byte of it, which makes the start header.
        APP_DEBUG(kSerialThreadUnit, QStringLiteral(": remove 'FFFFFF' at the beginning of frame - ") + data.toHex());
        // FF FF FF FF FF 01 loses the bytes at positions 1 to 3 and becomes FF FF 01, the
        // beginning of the next frame.
        data.remove(1, 3);
        idx = data.indexOf(m_baEndMarker);
    }

    if (idx < 0) {
        if (!m_bNoTrace)
            APP_DEBUG(kSerialThreadUnit, QStringLiteral(": DataRead save frame ") + data.toHex());
        if (beginsWithCrLf(data) && data.size() == kBootLoaderBannerBytes) {
            APP_DEBUG(kSerialThreadUnit, QStringLiteral(": 'Boot-Loader Start' discarded") + data.toHex());
        } else if (beginsWithCrLf(data) && data.size() == kApplicationBannerBytes) {
            APP_DEBUG(kSerialThreadUnit, QStringLiteral(": 'Appli Start' discarded") + data.toHex());
        } else if (data.size() > kLinkBufferBytes) {
            APP_WARNING(kSerialThreadUnit, QStringLiteral(": incomplete frame longer than the link buffer dropped: ")
                                               + QString::number(data.size()));
        } else {
            // Kept for the next read. The size test above bounds what a line that sends no end
            // marker can pile up here.
            m_baBuffer = data;
        }
        return;
    }

    while (idx > 0) {
        m_baBuffer.clear();
        // The frame includes its end marker, and the size limit applies to the whole of it.
        m_baFrame = data.left(idx + m_baEndMarker.size());
        if (m_baFrame.size() > kLinkBufferBytes) {
            APP_WARNING(kSerialThreadUnit, QStringLiteral(": frame longer than the link buffer dropped: ")
                                               + QString::number(m_baFrame.size()));
        } else if (m_baFrame.startsWith(m_baStartHeader)) {
            handOver(m_baFrame);
            if (!m_bNoTrace)
                trace("Berth TOOL=>PC : ", m_baFrame);
        } else {
            APP_WARNING(kSerialThreadUnit,
                        QStringLiteral(": Buffer to transmit corrupted and trashed: ") + m_baFrame.toHex());
        }
        // The marker was the end of the data. m_baBuffer was emptied at the top of this pass, so
        // nothing is carried over.
        if (m_baFrame.size() == data.size())
            break;
        // The rest becomes both the saved bytes and the data of the next pass. If it holds no
        // further marker, the loop ends with it already saved.
        m_baBuffer = data.mid(m_baFrame.size());
        data = m_baBuffer;
        idx = data.indexOf(m_baEndMarker);
        if (!m_bNoTrace)
            APP_DEBUG(kSerialThreadUnit, QStringLiteral(": process next frame: ") + data.toHex());
    }
    m_baFrame.clear();
    if (m_baBuffer.size() > kLinkBufferBytes) {
        APP_WARNING(kSerialThreadUnit, QStringLiteral(": incomplete frame longer than the link buffer dropped: ")
                                           + QString::number(m_baBuffer.size()));
        m_baBuffer.clear();
    }
}

void CBerthSerialPortThread::run()
{
    // A port that does not open stays undeleted, and no link is registered; the destructor deletes
    // the port.
    if (!openComPort()) {
        APP_DEBUG(kSerialThreadUnit, QStringLiteral(": can't open serial port"));
        return;
    }
    {
        std::unique_lock<std::mutex> readLock(m_readMutex);
        if (!m_readConnection)
            m_readConnection = connect(m_pSerialPort, &SerialPort::readyRead, m_pSerialPort, [this]() { readPort(); });
        if (!m_readConnection)
            APP_DEBUG(kSerialThreadUnit, QStringLiteral(": SerialPort ConnectSignal error"));
    }
    // Set before registering: packetTransmit refuses packets until then, including one the stack
    // might send as soon as it has the link.
    m_bConnected = true;
    registerConnection();
    exec();
    // The writes handed over before the loop ended are made, and none is handed over after: the unregistration
    // below waits for the link layer's send in progress, which would otherwise wait for its time-out.
    {
        std::unique_lock<std::mutex> portLock(m_portMutex);
        m_bConnected = false;
    }
    // The null receiver takes in the posted calls of all objects living on this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    unregisterConnection();

    std::unique_lock<std::mutex> portLock(m_portMutex);
    // Done under the port lock and after the link is gone; a packetTransmit or takeArrived that
    // comes later finds a null port and returns false.
    deletePort(true);
    std::unique_lock<std::mutex> readLock(m_readMutex);
    m_readConnection = QMetaObject::Connection();
}

#include "moc_CBerthSerialPortThread.cpp"
