#include "berth/BerthClient.h"

#include "berth/BerthConnection.h"
#include "berth/BerthTimings.h"
#include "berth/CBerthConnection.h"
#include "berth/berthDiscovery.h"

#include "framework/ThreadHandOver.h"
#include "results/Result.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>

namespace {
const char* const kBerthClientUnit = "BerthClient";
// The tool addresses its stored results with a 16-bit index.
const qint64 kLastIndex = 65535;
const QLatin1String kBegin("BEGIN");
const QLatin1String kEnd("END");

std::mutex s_discoveryCallHookMutex;
std::function<void()> s_discoveryCallHook;
// Whether a hook is set, changed with it under the mutex: a call without one takes no lock and copies nothing.
std::atomic<bool> s_discoveryCallHookSet{false};

void discoveryCallHook()
{
    if (!s_discoveryCallHookSet.load(std::memory_order_acquire))
        return;
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(s_discoveryCallHookMutex);
        hook = s_discoveryCallHook;
    }
    if (hook)
        hook();
}

// What became of one call handed to the discovery's thread.
enum class ECallState { ASKED, RUNNING, ENDED, GIVEN_UP };
} // namespace

// The waits of the client's calls into the discovery's thread; shared with the calls handed over, which may run
// (or be dropped unrun) after the client is gone.
struct BerthClient::CallWait {
    std::mutex mutex;
    std::condition_variable changed;
};

void BerthClient::setDiscoveryCallHook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(s_discoveryCallHookMutex);
    s_discoveryCallHook = std::move(hook);
    s_discoveryCallHookSet.store(static_cast<bool>(s_discoveryCallHook), std::memory_order_release);
}

BerthClient::BerthClient(QObject* parent) : QObject(parent), m_pCallWait(std::make_shared<CallWait>())
{
    setObjectName(QStringLiteral("BerthClient"));
}

BerthClient::~BerthClient() = default;

void BerthClient::setBerthDiscovery(berthDiscovery* discovery)
{
    if (m_pBerthDiscovery)
        disconnect(m_pBerthDiscovery, nullptr, this, nullptr);
    m_pBerthDiscovery = discovery;
    if (!discovery)
        return;
    connect(discovery, &berthDiscovery::sg_berthStatusChanged, this, &BerthClient::onBerthStatusChanged,
            Qt::DirectConnection);
    // Direct too: the discovery deletes the link right after this signal, so it is cleared before.
    connect(discovery, &berthDiscovery::sg_deleteBerth, this, &BerthClient::onDeleteBerth, Qt::DirectConnection);
}

berthDiscovery* BerthClient::getBerthDiscovery() const
{
    return m_pBerthDiscovery.data();
}

void BerthClient::setCallsGiveUpWhen(std::function<bool()> givesUp)
{
    m_callsGiveUp = std::move(givesUp);
}

void BerthClient::onRunCanceled()
{
    // Under the lock: a wait that has just found the run going on is in its wait before this wakes it.
    std::lock_guard<std::mutex> lock(m_pCallWait->mutex);
    m_pCallWait->changed.notify_all();
}

template <typename Call>
bool BerthClient::callDiscovery(berthDiscovery* discovery, Call call)
{
    if (discovery->thread() == QThread::currentThread()) {
        call();
        return true;
    }
    discoveryCallHook();
    const std::shared_ptr<CallWait> wait = m_pCallWait;
    const auto givenUp = [this] { return m_callsGiveUp && m_callsGiveUp(); };
    const auto state = std::make_shared<ECallState>(ECallState::ASKED);
    // A run canceled already hands nothing over.
    if (!givenUp()) {
        // What this thread made of call is ordered before the call; the call's end reaches this thread through
        // the lock.
        const void* const key = state.get();
        ThreadHandOver::release(key);
        // Qt's object for the queued call, written here, reaches the target's thread through Qt's own locks.
        const ThreadHandOver::UncheckedHandOverWrites queuing;
        QMetaObject::invokeMethod(
            discovery,
            // Held by the queued call alone: when Qt drops it unrun (the discovery deleted first), the wait ends.
            [&call, wait, state, key,
             dropped = std::shared_ptr<void>(nullptr,
                                             [wait, state](void*) {
                                                 std::lock_guard<std::mutex> lock(wait->mutex);
                                                 if (*state == ECallState::ASKED)
                                                     *state = ECallState::GIVEN_UP;
                                                 wait->changed.notify_all();
                                             })] {
                ThreadHandOver::acquire(key);
                {
                    std::lock_guard<std::mutex> lock(wait->mutex);
                    // The caller gave up: what it handed over is gone with it.
                    if (*state != ECallState::ASKED)
                        return;
                    *state = ECallState::RUNNING;
                }
                call();
                std::lock_guard<std::mutex> lock(wait->mutex);
                *state = ECallState::ENDED;
                wait->changed.notify_all();
            },
            Qt::QueuedConnection);
    }
    // The discovery's thread may never run it: at the program's quit, that thread cancels the run and then waits
    // for this one without serving its events. A call not begun yet is given up then; one begun ends there.
    std::unique_lock<std::mutex> lock(wait->mutex);
    wait->changed.wait(lock, [&] {
        if (*state == ECallState::ASKED && givenUp())
            *state = ECallState::GIVEN_UP;
        return *state != ECallState::ASKED && *state != ECallState::RUNNING;
    });
    if (*state == ECallState::ENDED)
        return true;
    APP_WARNING(kBerthClientUnit, QStringLiteral("A call into the discovery was given up before it ran"));
    return false;
}

QString BerthClient::getPortName() const
{
    return m_sPort;
}

void BerthClient::setConnection(BerthConnection* connection)
{
    // Waits for a call into the old connection to end: the caller may delete it once this returns.
    std::lock_guard<std::recursive_mutex> lock(m_connectionMutex);
    m_pBerthConnection = connection;
    m_pConnectionObject = dynamic_cast<QObject*>(connection);
    m_bConnectionTracked = !m_pConnectionObject.isNull();
}

template <typename Call>
bool BerthClient::withConnection(Call call)
{
    std::lock_guard<std::recursive_mutex> lock(m_connectionMutex);
    if (!m_pBerthConnection || (m_bConnectionTracked && !m_pConnectionObject))
        return false;
    call(*m_pBerthConnection);
    return true;
}

bool BerthClient::discoveryConnect(const QString& port)
{
    bool connected = false;
    berthDiscovery* discovery = m_pBerthDiscovery.data();
    callDiscovery(discovery, [&] {
        connected = discovery->connectBerth(port);
        if (connected)
            setConnection(discovery->getConnection(port));
    });
    return connected;
}

bool BerthClient::discoveryBerthInfo(const QString& port, berthInfo& info)
{
    bool known = false;
    berthDiscovery* discovery = m_pBerthDiscovery.data();
    callDiscovery(discovery, [&] { known = discovery->getBerthInfo(info, port); });
    return known;
}

QString BerthClient::discoveryRescan(const QString& serial)
{
    QString port;
    berthDiscovery* discovery = m_pBerthDiscovery.data();
    callDiscovery(discovery, [&] {
        discovery->scanComPort();
        port = discovery->scanComPortSerialNumber(serial);
    });
    return port;
}

void BerthClient::connection(QString& port, const QString& serial)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    // The connection held belongs to the port connected before; a successful connect sets this port's.
    setConnection(nullptr);
    m_sPort = port;
    if (!m_pBerthDiscovery) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("m_pBerthDiscovery is null"));
        emit sg_error(BERTH_CLIENT_ERROR_NO_DISCOVERY);
        APP_DEBUG(kBerthClientUnit, kEnd);
        return;
    }
    if (!discoveryConnect(port)) {
        APP_WARNING(kBerthClientUnit, QStringLiteral("Error while connecting berth on port : ") + m_sPort);
        if (!serial.isEmpty())
            m_sPort = discoveryRescan(serial);
        // Without a serial number this is a second attempt on the same port.
        if (m_sPort.isEmpty() || !discoveryConnect(m_sPort)) {
            APP_CRITICAL(kBerthClientUnit, QStringLiteral("Error while connecting berth on port : ") + m_sPort);
            emit sg_error(BERTH_CLIENT_ERROR_CONNECTION);
            APP_DEBUG(kBerthClientUnit, kEnd);
            return;
        }
        port = m_sPort;
    }
    // Reading the tool's parameters lets the discovery check the tool's version again.
    const bool known = withConnection([](BerthConnection& connection) {
        if (auto* station = dynamic_cast<CBerthConnection*>(&connection))
            station->ReadStaticOrDynamicToolParameters();
    });
    if (!known) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Error while connecting berth on port : ") + m_sPort);
        emit sg_error(BERTH_CLIENT_ERROR_CONNECTION);
    }
    APP_DEBUG(kBerthClientUnit, kEnd);
}

void BerthClient::onBerthStatusChanged(const berthInfo& berth)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    // Another station's report says nothing of this port's link: a late report of the tool read before must not
    // take the connection of the tool being read now.
    if (berth.m_sPortName != m_sPort) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral(" COMPort name mismatching. "));
        return;
    }
    // A report of its own port ends what the client knew of its connection.
    setConnection(nullptr);
    APP_DEBUG(kBerthClientUnit, berth.toString());
    if (berth.m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT) {
        BerthConnection* connection = m_pBerthDiscovery ? m_pBerthDiscovery->getConnection(m_sPort) : nullptr;
        if (connection) {
            setConnection(connection);
            emit sg_connected();
        } else {
            APP_CRITICAL(kBerthClientUnit, QStringLiteral("m_pBerthConnection is NULL"));
        }
    } else if (berth.m_iDeviceState == Enum_DEVICE_STATE_TOOL_DISCONNECT) {
        emit sg_disconnected();
    }
    APP_DEBUG(kBerthClientUnit, kEnd);
}

void BerthClient::onDeleteBerth(QString sPortName)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    // The discovery owns the link: once the port is gone, it must not be used.
    if (sPortName == m_sPort)
        setConnection(nullptr);
    APP_DEBUG(kBerthClientUnit, kEnd);
}

void BerthClient::onStopReading()
{
    m_bStop = true;
}

bool BerthClient::getBerthInfo(berthInfo& info)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    bool known = false;
    if (withConnection([](BerthConnection&) {}))
        known = m_pBerthDiscovery && discoveryBerthInfo(m_sPort, info);
    else
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Berth connection is null."));
    APP_DEBUG(kBerthClientUnit, kEnd);
    return known;
}

Enum_DeviceRwResult BerthClient::getBatteryLevel(RhpPositive& uiLevel)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    Enum_DeviceRwResult status = DEVICE_RW_NO_CONNECTION;
    if (!withConnection([&](BerthConnection& connection) { status = connection.getBatteryLevel(uiLevel); }))
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Berth connection is null."));
    APP_DEBUG(kBerthClientUnit, kEnd);
    return status;
}

bool BerthClient::getResultCount(RhpPositive& uiCount)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    if (readCount(uiCount))
        return true;
    APP_DEBUG(kBerthClientUnit, kEnd);
    return false;
}

bool BerthClient::readCount(RhpPositive& uiCount)
{
    Enum_DeviceRwResult status = DEVICE_RW_NO_CONNECTION;
    if (!withConnection([&](BerthConnection& connection) { status = connection.getResultCount(uiCount); })) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Berth connection is null."));
        // The link went before the count: the tool is not read, which is told as for a vanished connection, so
        // that it is not taken for a tool without results.
        emit sg_error(BERTH_CLIENT_ERROR_READ, DEVICE_RW_FAILED);
        return false;
    }
    if (status == DEVICE_RW_SUCCESS)
        return true;
    APP_CRITICAL(kBerthClientUnit, QStringLiteral("getResultCount error : ") + QString::number(status));
    emit sg_error(BERTH_CLIENT_ERROR_READ, status);
    return false;
}

Enum_DeviceRwResult BerthClient::enterMaintenanceMode()
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    Enum_DeviceRwResult status = DEVICE_RW_NO_CONNECTION;
    if (!withConnection([&](BerthConnection& connection) { status = connection.enterMaintenanceMode(); }))
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Berth connection is null."));
    APP_DEBUG(kBerthClientUnit, kEnd);
    return status;
}

bool BerthClient::enterMaintenance(RhpPositive& count)
{
    const Enum_DeviceRwResult status = enterMaintenanceMode();
    if (status != DEVICE_RW_SUCCESS) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("enterMaintenanceMode error : ") + QString::number(status));
        emit sg_error(BERTH_CLIENT_ERROR_READ, status);
        return false;
    }
    // A failed count leaves maintenance mode to the tool, at its undocking.
    return readCount(count);
}

void BerthClient::leaveMaintenance()
{
    const int iSettleMs = BerthTimings::ms(BerthTimings::MaintenanceExitSettle);
    if (!withConnection([iSettleMs](BerthConnection& connection) { connection.exitMaintenanceMode(iSettleMs); })) {
        APP_CRITICAL(kBerthClientUnit,
                     QStringLiteral("Impossible to exit maintenance mode. m_pBerthConnection is NULL"));
        // A failed read has told its error: the link it lost is the same failure.
        if (!m_bReadFailureTold)
            emit sg_error(BERTH_CLIENT_ERROR_READ, DEVICE_RW_FAILED);
    }
}

BerthClient::EReadOutcome BerthClient::readAndEmit(int offset, bool bLast)
{
    emit sg_readingRecord(offset);
    Result result;
    Enum_DeviceRwResult status = DEVICE_RW_NO_CONNECTION;
    if (!withConnection([&](BerthConnection& connection) { status = connection.readResult(offset, result); })) {
        APP_CRITICAL(kBerthClientUnit,
                     QStringLiteral("Impossible to exit maintenance mode. m_pBerthConnection is NULL"));
        m_bReadFailureTold = true;
        emit sg_error(BERTH_CLIENT_ERROR_READ, DEVICE_RW_FAILED);
        return READ_FAILED;
    }
    if (status != DEVICE_RW_SUCCESS) {
        // The record alone is at fault when the tool still answers: it flagged the record itself, or it gives its
        // count again. A tool that does not (it left the station, the link is down) ends the read.
        RhpPositive count = 0;
        Enum_DeviceRwResult countStatus = DEVICE_RW_NO_CONNECTION;
        const bool answers = status == CBerthConnection::DEVICE_RW_RESULT_CORRUPTED
                             || (withConnection([&](BerthConnection& connection) {
                                     countStatus = connection.getResultCount(count);
                                 })
                                 && countStatus == DEVICE_RW_SUCCESS);
        if (!answers) {
            APP_CRITICAL(kBerthClientUnit, QStringLiteral("readResult error : ") + QString::number(status));
            m_bReadFailureTold = true;
            emit sg_error(BERTH_CLIENT_ERROR_READ, status);
            return READ_FAILED;
        }
        APP_CRITICAL(kBerthClientUnit,
                     QStringLiteral("Record not read, skipped at offset : %1, status %2").arg(offset).arg(status));
        emit sg_recordNotRead(offset, status);
        return READ_SKIPPED;
    }
    APP_DEBUG(kBerthClientUnit, QStringLiteral("Offset : ") + QString::number(offset));
    APP_DEBUG(kBerthClientUnit, QStringLiteral("Result id : ") + QString::number(result.getUiIdRes()));
    emit sg_resultRead(result, bLast);
    return READ_HANDED_OVER;
}

void BerthClient::beginRead()
{
    // A stop asked for during an earlier read must not end this one.
    m_bStop = false;
    m_bReadFailureTold = false;
}

bool BerthClient::readResult(const int& offset)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    beginRead();
    RhpPositive count = 0;
    if (!enterMaintenance(count))
        return false;
    const bool read = offset >= 0 && offset <= kLastIndex && static_cast<qint64>(offset) < static_cast<qint64>(count)
                      && readAndEmit(offset, true) != READ_FAILED;
    leaveMaintenance();
    APP_DEBUG(kBerthClientUnit, kEnd);
    return read;
}

bool BerthClient::readResultPackage(const int& first, const int& last)
{
    // The 16-bit index cannot address such a range: refused before the tool is touched.
    if (first < 0 || last > kLastIndex) {
        beginRead();
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Range out of the tool's indexes : ") + QString::number(first)
                                           + QLatin1Char('-') + QString::number(last));
        return false;
    }
    std::vector<int> offsets;
    for (int offset = first; offset <= last; ++offset)
        offsets.push_back(offset);
    return readResultOffsets(offsets);
}

bool BerthClient::readResultOffsets(const std::vector<int>& offsets)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    beginRead();
    if ((!offsets.empty() && (offsets.front() < 0 || offsets.back() > kLastIndex))
        || !std::is_sorted(offsets.begin(), offsets.end())) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Offsets out of the tool's indexes"));
        return false;
    }
    RhpPositive count = 0;
    if (!enterMaintenance(count))
        return false;
    bool read = offsets.empty() || static_cast<qint64>(offsets.back()) < static_cast<qint64>(count);
    for (std::size_t i = 0; read && i < offsets.size() && !m_bStop; ++i)
        read = readAndEmit(offsets[i], i + 1 == offsets.size()) != READ_FAILED;
    leaveMaintenance();
    APP_DEBUG(kBerthClientUnit, kEnd);
    return read;
}

bool BerthClient::readAllResult(const int& n)
{
    APP_DEBUG(kBerthClientUnit, kBegin);
    beginRead();
    RhpPositive count = 0;
    if (!enterMaintenance(count))
        return false;
    const qint64 newest = static_cast<qint64>(count) - 1;
    bool read = newest <= kLastIndex;
    if (!read)
        APP_CRITICAL(kBerthClientUnit,
                     QStringLiteral("Result count out of the tool's indexes : ") + QString::number(count));
    for (qint64 offset = std::max<qint64>(static_cast<qint64>(count) - n, 0); read && offset <= newest && !m_bStop;
         ++offset)
        read = readAndEmit(static_cast<int>(offset), offset == newest) != READ_FAILED;
    leaveMaintenance();
    APP_DEBUG(kBerthClientUnit, kEnd);
    return read;
}

#include "moc_BerthClient.cpp"
