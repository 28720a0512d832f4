#include "berth/BerthClient.h"

#include "berth/BerthConnection.h"
#include "berth/berthDiscovery.h"

#include "framework/ThreadHandOver.h"
#include "results/Result.h"

#include <QThread>

#include <algorithm>

namespace {
const char* const kBerthClientUnit = "BerthClient";
const int kMaintenanceTimeOutMs = 1000;

// Runs call in the thread of target and waits for it; directly when that is this thread. For the thread checker
// too, the call comes after what this thread did before it and the return after the call (Qt orders both through
// its own locks).
template <typename Call>
void runIn(QObject* target, Call call)
{
    if (target->thread() == QThread::currentThread()) {
        call();
        return;
    }
    // What this thread made of call is ordered before the call, the call before the return.
    const void* const key = &call;
    ThreadHandOver::release(key);
    {
        // Qt's object for the queued call, written here, reaches the target's thread through Qt's own locks.
        const ThreadHandOver::UncheckedHandOverWrites queuing;
        QMetaObject::invokeMethod(
            target,
            [&call, key] {
                ThreadHandOver::acquire(key);
                call();
                ThreadHandOver::release(key);
            },
            Qt::BlockingQueuedConnection);
    }
    ThreadHandOver::acquire(key);
}
} // namespace

BerthClient::BerthClient(QObject* parent) : QObject(parent) {}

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
    connect(discovery, &berthDiscovery::sg_deleteBerth, this, &BerthClient::onDeleteBerth, Qt::DirectConnection);
}

berthDiscovery* BerthClient::getBerthDiscovery() const
{
    return m_pBerthDiscovery.data();
}

bool BerthClient::discoveryConnect(const QString& port)
{
    bool connected = false;
    berthDiscovery* discovery = m_pBerthDiscovery.data();
    runIn(discovery, [&] {
        connected = discovery->connectBerth(port);
        if (connected)
            m_pBerthConnection = discovery->getConnection(port);
    });
    return connected;
}

bool BerthClient::discoveryBerthInfo(const QString& port, berthInfo& info)
{
    bool known = false;
    berthDiscovery* discovery = m_pBerthDiscovery.data();
    runIn(discovery, [&] { known = discovery->getBerthInfo(port, info); });
    return known;
}

QString BerthClient::discoveryRescan(const QString& serial)
{
    QString port;
    berthDiscovery* discovery = m_pBerthDiscovery.data();
    runIn(discovery, [&] {
        discovery->scanComPort();
        port = discovery->findPortOfSerial(serial);
    });
    return port;
}

void BerthClient::connection(QString& port, const QString& serial)
{
    m_sPort = port;
    if (!m_pBerthDiscovery) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("m_pBerthDiscovery is null"));
        emit sg_error(BERTH_CLIENT_ERROR_NO_DISCOVERY, DEVICE_RW_NO_CONNECTION);
        return;
    }
    bool connected = discoveryConnect(port);
    if (!connected && !serial.isEmpty()) {
        const QString found = discoveryRescan(serial);
        if (!found.isEmpty()) {
            port = found;
            m_sPort = found;
            connected = discoveryConnect(found);
        }
    }
    if (!connected) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Error while connecting berth on port : ") + port);
        emit sg_error(BERTH_CLIENT_ERROR_CONNECTION, DEVICE_RW_NO_CONNECTION);
    }
}

void BerthClient::onBerthStatusChanged(const berthInfo& berth)
{
    if (berth.sPortName != m_sPort) {
        APP_DEBUG(kBerthClientUnit, QStringLiteral(" COMPort name mismatching. "));
        return;
    }
    if (berth.iDeviceState == berthInfo::DEVICE_STATE_TOOL_CONNECTED) {
        if (m_pBerthDiscovery)
            m_pBerthConnection = m_pBerthDiscovery->getConnection(m_sPort);
        if (!m_pBerthConnection) {
            APP_CRITICAL(kBerthClientUnit, QStringLiteral("m_pBerthConnection is NULL"));
            return;
        }
        emit sg_connected();
    } else if (berth.iDeviceState == berthInfo::DEVICE_STATE_TOOL_DISCONNECTED) {
        emit sg_disconnected();
    }
}

void BerthClient::onDeleteBerth(QString sPortName)
{
    // The discovery owns the link: once the port is gone, it must not be used.
    if (sPortName == m_sPort)
        m_pBerthConnection = nullptr;
}

void BerthClient::onStopReading()
{
    m_bStop = true;
}

bool BerthClient::getBerthInfo(berthInfo& info)
{
    if (!m_pBerthDiscovery || !discoveryBerthInfo(m_sPort, info))
        return false;
    if (!m_pBerthConnection) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Berth connection is null."));
        return false;
    }
    return true;
}

Enum_DeviceRwResult BerthClient::getBatteryLevel(RhpPositive& uiLevel)
{
    if (!m_pBerthConnection) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Berth connection is null."));
        return DEVICE_RW_NO_CONNECTION;
    }
    return m_pBerthConnection->getBatteryLevel(uiLevel);
}

bool BerthClient::getResultCount(RhpPositive& uiCount)
{
    if (!m_pBerthConnection) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Berth connection is null."));
        return false;
    }
    return readCount(uiCount);
}

bool BerthClient::readCount(RhpPositive& uiCount)
{
    const Enum_DeviceRwResult status = m_pBerthConnection->getResultCount(uiCount);
    if (status == DEVICE_RW_SUCCESS)
        return true;
    APP_CRITICAL(kBerthClientUnit, QStringLiteral("getResultCount error : ") + QString::number(status));
    emit sg_error(BERTH_CLIENT_ERROR_READ, status);
    return false;
}

bool BerthClient::enterMaintenance()
{
    const Enum_DeviceRwResult status =
        m_pBerthConnection ? m_pBerthConnection->enterMaintenanceMode() : DEVICE_RW_NO_CONNECTION;
    if (status == DEVICE_RW_SUCCESS)
        return true;
    APP_CRITICAL(kBerthClientUnit, QStringLiteral("enterMaintenanceMode error : ") + QString::number(status));
    emit sg_error(BERTH_CLIENT_ERROR_READ, status);
    return false;
}

void BerthClient::leaveMaintenance()
{
    if (!m_pBerthConnection) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("Impossible to exit maintenance mode. m_pBerthConnection is NULL"));
        emit sg_error(BERTH_CLIENT_ERROR_READ, DEVICE_RW_FAILED);
        return;
    }
    m_pBerthConnection->exitMaintenanceMode(kMaintenanceTimeOutMs);
}

bool BerthClient::readAndEmit(int offset, bool bLast)
{
    if (!m_pBerthConnection) {
        emit sg_error(BERTH_CLIENT_ERROR_READ, DEVICE_RW_NO_CONNECTION);
        return false;
    }
    Result result;
    const Enum_DeviceRwResult status = m_pBerthConnection->readResult(offset, result);
    if (status != DEVICE_RW_SUCCESS) {
        APP_CRITICAL(kBerthClientUnit, QStringLiteral("readResult error : ") + QString::number(status));
        emit sg_error(BERTH_CLIENT_ERROR_READ, status);
        return false;
    }
    APP_DEBUG(kBerthClientUnit, QStringLiteral("Offset : ") + QString::number(offset));
    APP_DEBUG(kBerthClientUnit, QStringLiteral("Result id : ") + QString::number(result.getUiIdRes()));
    emit sg_resultRead(result, bLast);
    return true;
}

bool BerthClient::readResult(const int& offset)
{
    // A stop asked for during an earlier read must not end this one.
    m_bStop = false;
    if (!enterMaintenance())
        return false;
    RhpPositive count = 0;
    bool read = false;
    if (readCount(count) && offset >= 0 && static_cast<RhpPositive>(offset) < count)
        read = readAndEmit(offset, true);
    leaveMaintenance();
    return read;
}

bool BerthClient::readResultPackage(const int& first, const int& last)
{
    m_bStop = false;
    if (!enterMaintenance())
        return false;
    RhpPositive count = 0;
    bool read = false;
    if (readCount(count) && first >= 0 && last >= first && static_cast<RhpPositive>(last) < count) {
        read = true;
        for (int offset = first; offset <= last && !m_bStop; ++offset) {
            if (!readAndEmit(offset, offset == last)) {
                read = false;
                break;
            }
        }
    }
    leaveMaintenance();
    return read;
}

bool BerthClient::readAllResult(const int& n)
{
    m_bStop = false;
    if (!enterMaintenance())
        return false;
    RhpPositive count = 0;
    if (!readCount(count)) {
        leaveMaintenance();
        return false;
    }
    bool read = true;
    const qint64 newest = static_cast<qint64>(count) - 1;
    for (qint64 offset = std::max<qint64>(static_cast<qint64>(count) - n, 0); offset <= newest && !m_bStop;
         ++offset) {
        if (!readAndEmit(static_cast<int>(offset), offset == newest)) {
            read = false;
            break;
        }
    }
    leaveMaintenance();
    return read;
}
