/*
 * Turns serial port enumerations into one connection and one information entry per station port,
 * and follows the tools' state reports. A scan drops ports that no longer hold, creates
 * connections for those found, and leaves the thread starts to a later timer-driven pass. A
 * reported state goes into the port's entry, which is filled from the tool when one is linked and
 * then announced. A removed connection moves to a map of ending ones; a start wanted on its port
 * meanwhile is noted and carried out at that end. These maps have no lock, so everything must run
 * on this object's thread.
 */
#include "berth/berthDiscovery.h"

#include "berth/BerthTimings.h"
#include "berth/CBerthConnection.h"
#include "berth/SerialPort.h"
#include "utils/ThreadJoin.h"
#include "utils/Utils.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
const char* const kBerthDiscoveryUnit = "berthDiscovery";
const Enum_DeviceType kBerthDeviceType = static_cast<Enum_DeviceType>(0x8001);
const int kSerialNumberItem = 7;
const int kItemToolName = 8;
const int kItemSoftwareVersion = 38;
const int kItemToolFamily = 80;
// The oldest tool software that the transfer reads.
const QLatin1String kReferenceToolVersion("4.4.0");
}

berthDiscovery::berthDiscovery(QObject* parent)
    : QObject(parent), m_enumeration(&SerialPortInfo::availablePorts), m_pStartPassTimer(new QTimer(this))
{
    // One firing starts at most one connection; startNextBerthConnection arms the timer again
    // itself, so a pass ends by not arming it.
    m_pStartPassTimer->setSingleShot(true);
    connect(m_pStartPassTimer, &QTimer::timeout, this, &berthDiscovery::startNextBerthConnection);
}

berthDiscovery::~berthDiscovery()
{
    // The connections are Qt children and are threads: the base class destructor would delete them
    // while they may still run. They are ended here, while the maps still exist.
    cleanBerthConnections();
}

// "A4.5.0-RC2" first loses its family letter, then everything from "-RC" on, and "4.5.0" is
// compared with the reference. An empty text passes both steps unchanged and is left to the
// comparison.
bool berthDiscovery::isToolVersionAccepted(const QString& sVersion)
{
    QString text = sVersion;
    // Once the tool's family is known, its version text begins with the family's letter.
    if (!text.isEmpty() && text.at(0).isLetter())
        text.remove(0, 1);
    // The search starts at index 1, so the test below covers both a text without a suffix (-1) and
    // one that has nothing before it. In "4.5.0-rc1" the suffix is found at 5 and five characters
    // stay.
    const int rc = text.indexOf(QLatin1String("-rc"), 1, Qt::CaseInsensitive);
    if (rc > 0)
        text.truncate(rc);
    return Utils::versionCompare(kReferenceToolVersion, text) >= 0;
}

// An unknown text and the empty one of a failed read both end at 4, so that code does not prove
// that a family was recognised.
int berthDiscovery::toolFamilyOf(const QString& sFamily)
{
    if (sFamily == QLatin1String("tool_family_battery_tamsel"))
        return 5;
    if (sFamily == QLatin1String("tool_family_kelvo3_battery"))
        return 4;
    if (sFamily == QLatin1String("tool_family_battery_tamsel_advanced"))
        return 6;
    return 4;
}

QStringList berthDiscovery::serialPorts() const
{
    QStringList ports;
    // Without an enumeration function no port counts as present, and a scan then removes all
    // connections.
    if (!m_enumeration)
        return ports;
    for (const SerialPortInfo& found : m_enumeration()) {
        if (found.isStationAdapter() && !found.systemLocation.isEmpty() && !ports.contains(found.systemLocation))
            ports << found.systemLocation;
    }
    // Gives the ports a fixed order, whatever order the enumeration returns them in; scanComPort
    // announces them in it.
    std::sort(ports.begin(), ports.end());
    return ports;
}

QString berthDiscovery::readToolParameter(const QString& portName, int iParameter) const
{
    CBerthConnection* pConnection = m_mapBerthConnection.value(portName);
    if (!pConnection)
        return QString();
    return pConnection->ReadToolParameter(static_cast<Enum_DeviceParameterId>(iParameter));
}

bool berthDiscovery::stillKnown(const QString& portName, berthInfo& known) const
{
    if (getBerthInfo(known, portName))
        return true;
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("PortName not found"));
    return false;
}

bool berthDiscovery::isToolSerialNumberConfirmed(const QString& portName) const
{
    const QString sRead = readToolParameter(portName, kSerialNumberItem);
    // An empty answer is a failure even when the stored number is empty too; otherwise a silent
    // tool would confirm an entry that was never filled. The stored number is looked up after the
    // read, so it is the current one.
    return !sRead.isEmpty() && sRead == m_mapBerthInfo.value(portName).m_sToolSerialNumber;
}

void berthDiscovery::scanComPort()
{
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("BEGIN"));
    for (const QString& port : m_mapBerthInfo.keys()) {
        berthInfo known;
        if (!stillKnown(port, known))
            continue;
        // A station dropped here but still plugged in gets a fresh entry and connection from the
        // second loop. Only a port with a linked tool is worth the serial number read that
        // follows.
        if (known.m_iDeviceState != Enum_DEVICE_STATE_TOOL_CONNECT) {
            APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Invalid tool status - connection removed"));
            removeBerthConnection(port);
            continue;
        }
        if (!isToolSerialNumberConfirmed(port)) {
            APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Invalid tool serial number - connection removed"));
            removeBerthConnection(port);
        }
    }

    const QStringList found = serialPorts();
    for (const QString& port : found) {
        doConnectBerth(port);
        // Looked up after doConnectBerth, which may just have made it: a new port is announced
        // with its name and default values, and its tool data follow with sg_berthStatusChanged
        // once the connection has run.
        const berthInfo entry = m_mapBerthInfo.value(port);
        emit sg_addBerth(entry);
    }
    // Runs after the new ports were added; those are in the found list and stay. A linked tool
    // does not keep a port whose adapter is gone.
    for (const QString& port : m_mapBerthConnection.keys()) {
        if (!found.contains(port))
            removeBerthConnection(port);
    }

    emit sg_scanTerminated();
    // The threads start later from the event loop, so receivers of sg_scanTerminated have seen all
    // stations announced before a new one can report a state.
    QTimer::singleShot(BerthTimings::ms(BerthTimings::StartPassDelay), this, &berthDiscovery::onStartBerthConnections);
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("END"));
}

void berthDiscovery::doConnectBerth(const QString& portName)
{
    APP_DEBUG(kBerthDiscoveryUnit, portName);
    if (m_mapBerthInfo.contains(portName)) {
        if (m_mapBerthInfo.value(portName).m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT)
            APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Already connected on port ") + portName);
        else
            restartBerthConnection(portName);
        return;
    }
    berthInfo entry;
    entry.m_sPortName = portName;
    // The entry goes in before the connection exists, because onBerthStatusChanged rejects a
    // report for a port without one. Nothing is started here: a new connection waits for the start
    // pass.
    m_mapBerthInfo.insert(portName, entry);
    createBerthConnection(portName);
}

void berthDiscovery::createBerthConnection(const QString& portName)
{
    APP_DEBUG(kBerthDiscoveryUnit, portName);
    // Made without a parent, since Qt moves no object with a parent to another thread. The move
    // below has to come from this thread, to which the port belongs until then.
    auto* pPort = new SerialPort(portName, SerialPort::EventDriven);
    auto* pConnection = new CBerthConnection(this, portName, false, pPort, kBerthDeviceType);
    // The port is used on the connection's thread from its start on.
    pPort->moveToThread(pConnection);
    // A report the connection's thread queued before the connection was removed comes after the port's new entry
    // was made: only the port's own connection changes it.
    connect(pConnection, &CBerthConnection::sig_berthSerialComStatusReported, this,
            [this, pReporting = QPointer<CBerthConnection>(pConnection)](int iStatus, QString sPortName) {
                // The first test matters when the sender is already deleted and the port has no
                // connection: both sides of the comparison would be null and count as equal.
                if (pReporting && m_mapBerthConnection.value(sPortName) == pReporting)
                    onBerthStatusChanged(iStatus, sPortName);
            });
    connect(pConnection, &CBerthConnection::sig_newToolParameters, this, &berthDiscovery::onNewToolParameters);
    // The port must have no connection yet: insert replaces the pointer, and the former connection
    // would run on without being found for removal.
    m_mapBerthConnection.insert(portName, pConnection);
}

bool berthDiscovery::waitsForFormerConnection(const QString& portName, bool bRestart)
{
    if (!m_mapEndingConnection.contains(portName))
        return false;
    // The port is not opened twice: its new connection starts once the former one has let the tool go.
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Waits for the end of the former connection on port ") + portName);
    // A noted restart outlasts a later plain start: restart (true), then the start pass (false),
    // gives true. The start pass alone leaves false, which makes onConnectionEnded call start
    // instead.
    m_mapPortAwaitingEnd[portName] = m_mapPortAwaitingEnd.value(portName, false) || bRestart;
    return true;
}

void berthDiscovery::endConnection(const QString& portName, CBerthConnection* pConnection)
{
    // A thread that was never started or has already finished emits no finished signal any more,
    // so nothing would come back to delete its connection.
    if (!pConnection->isRunning()) {
        ThreadJoin::join(*pConnection);
        delete pConnection;
        return;
    }
    // Its thread ends by itself, the tool's sessions waiting out the tool's reset time there; only its end comes
    // back here (the connection lives in this thread).
    m_mapEndingConnection.insert(portName, pConnection);
    // With the connection as context object, the call is queued to the thread that object lives
    // in, and is dropped when cleanBerthConnections deletes the connection first. It is made after
    // removeBerthConnection cut the signals to this object, so it is not cut with them.
    connect(pConnection, &QThread::finished, pConnection,
            [this, portName, pConnection]() { onConnectionEnded(portName, pConnection); });
    pConnection->quit();
}

void berthDiscovery::onConnectionEnded(const QString& portName, CBerthConnection* pConnection)
{
    ThreadJoin::join(*pConnection);
    // Removes this connection only: a port removed twice in quick succession has two entries under
    // the same name.
    m_mapEndingConnection.remove(portName, pConnection);
    // Deleted from the event loop, because this call is itself being delivered to that object.
    pConnection->deleteLater();
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Former connection ended on port ") + portName);
    // Only the last former connection frees the port. With two still ending, the first end leaves
    // the note in place and the second one takes it.
    if (!m_mapEndingConnection.contains(portName) && m_mapPortAwaitingEnd.contains(portName)) {
        const bool bRestart = m_mapPortAwaitingEnd.take(portName);
        // The port may have been removed again since the start was noted; the note is then used up
        // and nothing starts.
        if (CBerthConnection* pWaiting = m_mapBerthConnection.value(portName)) {
            if (bRestart)
                restartBerthConnection(portName);
            else if (m_mapBerthInfo.value(portName).m_iDeviceState != Enum_DEVICE_STATE_TOOL_CONNECT)
                pWaiting->start(QThread::InheritPriority);
        }
    }
    // Emitted last, so that a receiver such as the wait in connectBerth counts from a moment when
    // the new connection has been told to start.
    emit sg_formerConnectionEnded(portName);
}

void berthDiscovery::onStartBerthConnections()
{
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("BEGIN"));
    // A pass still running gives way to this one.
    m_pStartPassTimer->stop();
    // Replaces what an interrupted pass had left. Names are kept rather than pointers, since a
    // connection can be removed between two steps of the pass.
    m_portsToStart = m_mapBerthConnection.keys();
    startNextBerthConnection();
}

// Ports that need no start are skipped without a settle time; the first one started ends the call
// and the timer brings it back. With A linked and B and C not, the first call starts B, the second
// C, and the third finds the list empty and reports the end, one settle time after the last start.
void berthDiscovery::startNextBerthConnection()
{
    while (!m_portsToStart.isEmpty()) {
        const QString port = m_portsToStart.takeFirst();
        if (!m_mapBerthConnection.contains(port))
            continue;
        if (!m_mapBerthInfo.contains(port)) {
            berthInfo entry;
            entry.m_sPortName = port;
            m_mapBerthInfo.insert(port, entry);
        }
        if (m_mapBerthInfo.value(port).m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT)
            continue;
        // Passed over here and started by onConnectionEnded, so the end of the pass may be
        // reported before this port has started.
        if (waitsForFormerConnection(port, false))
            continue;
        CBerthConnection* pConnection = m_mapBerthConnection.value(port);
        if (!pConnection) {
            APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("BerthConnection is null."));
            continue;
        }
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Start Berth connection on port : ") + port);
        // QThread::start does nothing on a running thread, so a port started by an earlier pass
        // and still without a linked tool is left as it is.
        pConnection->start(QThread::InheritPriority);
        // The next station once this one had its settle time; the GUI thread goes on meanwhile.
        m_pStartPassTimer->start(BerthTimings::ms(BerthTimings::StartPassSettle));
        return;
    }
    emit sg_startBerthConnectionTerminated();
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("END"));
}

bool berthDiscovery::connectBerth(const QString& portName)
{
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("BEGIN"));
    CBerthConnection* pConnection = m_mapBerthConnection.value(portName);
    if (!m_mapBerthInfo.contains(portName) || !pConnection) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("BerthInfo or BerthConnection is null."));
        return false;
    }
    QEventLoop loop;
    QTimer timeOut;
    timeOut.setSingleShot(true);
    connect(&timeOut, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The connection never tells it, so the wait lasts its full time; the state reports arrive meanwhile.
    connect(pConnection, &CBerthConnection::sig_berthConnected, &loop, &QEventLoop::quit);
    // Has to run before the choice below: a restart that must wait for a former connection is
    // noted in m_mapPortAwaitingEnd during this call.
    doConnectBerth(portName);
    const int iWaitMs = BerthTimings::ms(BerthTimings::BerthConnectWait);
    // A former connection on the port ends first: the wait for the tool begins once the new one has started.
    if (m_mapPortAwaitingEnd.contains(portName))
        connect(this, &berthDiscovery::sg_formerConnectionEnded, &timeOut,
                [&timeOut, portName, iWaitMs](QString sPort) {
                    // The signal tells of ends on other ports too. Once the time runs, a further
                    // end on this port does not start it afresh and so does not lengthen the wait.
                    if (sPort == portName && !timeOut.isActive())
                        timeOut.start(iWaitMs);
                });
    else
        timeOut.start(iWaitMs);
    // Other slots run during this loop, a scan or a removal among them, so pConnection may be gone
    // afterwards. The result is read from the entry by port name, not from the connection.
    loop.exec();
    if (m_mapBerthInfo.value(portName).m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT) {
        const berthInfo entry = m_mapBerthInfo.value(portName);
        emit sg_berthStatusChanged(entry);
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("END"));
        return true;
    }
    APP_WARNING(kBerthDiscoveryUnit, QStringLiteral("BerthConnection found, but not connected."));
    return false;
}

QString berthDiscovery::scanComPortSerialNumber(const QString& serial)
{
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("BEGIN"));
    for (const QString& port : m_mapBerthInfo.keys()) {
        berthInfo known;
        if (!stillKnown(port, known))
            continue;
        // The stored data are compared first, so that the blocking read is spent only on a port
        // that already matches.
        if (known.m_iDeviceState != Enum_DEVICE_STATE_TOOL_CONNECT || known.m_sToolSerialNumber != serial)
            continue;
        // A tool that answers otherwise is passed over and the search goes on; its entry and
        // connection stay, as removing them is left to scanComPort.
        if (isToolSerialNumberConfirmed(port)) {
            APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("END"));
            return port;
        }
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Invalid tool serial number"));
    }
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("END"));
    return QString();
}

bool berthDiscovery::getBerthInfo(berthInfo& info, const QString& portName) const
{
    const auto it = m_mapBerthInfo.constFind(portName);
    if (it == m_mapBerthInfo.constEnd())
        return false;
    info = it.value();
    return true;
}

CBerthConnection* berthDiscovery::getBerthConnection(const QString& portName) const
{
    return m_mapBerthConnection.value(portName);
}

BerthConnection* berthDiscovery::getConnection(const QString& portName)
{
    // The conversion to the base class needs the full definition of CBerthConnection, which the
    // header only declares.
    return getBerthConnection(portName);
}

bool berthDiscovery::isConnectionInProgress() const
{
    for (const CBerthConnection* pConnection : m_mapBerthConnection)
        if (pConnection && pConnection->isConnectionInProgress())
            return true;
    return false;
}

void berthDiscovery::onBerthStatusChanged(int iStatus, QString sPortName)
{
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("BEGIN"));
    if (!m_mapBerthInfo.contains(sPortName)) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("Port not found in berth list.") + sPortName);
        return;
    }
    // Changes an existing entry only: the test above keeps operator[] from adding one for a port
    // that was removed.
    m_mapBerthInfo[sPortName].m_iDeviceState = iStatus;
    switch (iStatus) {
    case Enum_DEVICE_STATE_TOOL_CONNECT:
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Enum_DEVICE_STATE_TOOL_CONNECT"));
        if (!m_mapBerthConnection.contains(sPortName)) {
            APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("CBerthConnection does not exists for ") + sPortName);
        } else if (CBerthConnection* pConnection = m_mapBerthConnection.value(sPortName)) {
            // The reads block this thread until the tool answers; the entry is looked up again afterwards.
            const QString sName = readToolParameter(sPortName, kItemToolName);
            const QString sSerial = readToolParameter(sPortName, kSerialNumberItem);
            const int iFamily = toolFamilyOf(readToolParameter(sPortName, kItemToolFamily));
            const QString sVersion = readToolParameter(sPortName, kItemSoftwareVersion);
            RhpBoolean bWireless = false;
            pConnection->sendGetWirelessMode(bWireless);
            // The port was removed during the reads: the values are dropped and no status is
            // announced, as operator[] below would bring the entry back.
            if (!m_mapBerthInfo.contains(sPortName))
                return;
            // The reference is taken after the last read, because a removal in between would leave
            // an earlier one dangling.
            berthInfo& entry = m_mapBerthInfo[sPortName];
            entry.m_sToolName = sName;
            entry.m_sToolSerialNumber = sSerial;
            entry.m_iToolFamily = iFamily;
            entry.m_sToolVersion = sVersion;
            // Must follow the assignment of m_sToolVersion: the check reads the version from the
            // entry, not from the local variable.
            entry.m_bToolVersionOk = checkTamselVersion_2(sPortName);
            entry.m_bWirelessMode = bWireless;
        }
        break;
    // This state and those below change the device state alone. The name, serial number and
    // version of the last linked tool stay in the entry and are announced with it, so a receiver
    // has to look at the state first.
    case Enum_DEVICE_STATE_SCANNER_CONNECT:
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Enum_DEVICE_STATE_SCANNER_CONNECT"));
        break;
    case Enum_DEVICE_STATE_TOOL_DISCONNECT:
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Enum_DEVICE_STATE_TOOL_DISCONNECT"));
        break;
    case Enum_DEVICE_STATE_CABLE_DISCONNECT:
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Enum_DEVICE_STATE_CABLE_DISCONNECT"));
        break;
    case Enum_DEVICE_STATE_SCANNER_DISCONNECT:
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Enum_DEVICE_STATE_SCANNER_DISCONNECT"));
        break;
    default:
        break;
    }
    // A copy goes out, so that a receiver which removes the port in its slot does not pull the
    // entry away from the receivers after it.
    const berthInfo entry = m_mapBerthInfo.value(sPortName);
    emit sg_berthStatusChanged(entry);
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("END"));
}

void berthDiscovery::onNewToolParameters()
{
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("BEGIN"));
    // Only a connection of this discovery is looked into: a queued report may outlive its sender.
    QObject* pSender = sender();
    CBerthConnection* pConnection = nullptr;
    // Addresses are compared without looking into the sender, which may no longer exist. In a
    // direct call sender() is null and matches nothing, since null entries are skipped.
    for (CBerthConnection* pKnown : m_mapBerthConnection)
        if (pKnown && pKnown == pSender)
            pConnection = pKnown;
    if (!pConnection) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("Berth connection is null."));
        return;
    }
    const QString port = pConnection->portName();
    if (!m_mapBerthInfo.contains(port)) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("Port not found in berth list.") + port);
        return;
    }
    const bool bVersionOk = checkTamselVersion(port);
    // Announced only when the verdict changes, so repeated reads of the same tool stay silent.
    // Only the flag is updated here; the stored version text remains that of the last link report.
    if (m_mapBerthInfo.contains(port) && bVersionOk != m_mapBerthInfo.value(port).m_bToolVersionOk) {
        m_mapBerthInfo[port].m_bToolVersionOk = bVersionOk;
        const berthInfo entry = m_mapBerthInfo.value(port);
        emit sg_berthStatusChanged(entry);
    }
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("END"));
}

bool berthDiscovery::checkTamselVersion(const QString& portName)
{
    CBerthConnection* pConnection = m_mapBerthConnection.value(portName);
    if (!pConnection) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("Berth connection is null."));
        return false;
    }
    // The version the last read left, not the parameters themselves: a transfer's thread may be reading them
    // again while this runs.
    const QString sVersion = pConnection->GetApplicationVersion();
    // Without a version the gate answers no, and onNewToolParameters then clears a flag that was
    // set before.
    if (sVersion.isEmpty()) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("tool parameters is null."));
        return false;
    }
    const int iComparison = Utils::versionCompare(kReferenceToolVersion, sVersion);
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("compareVersion : ") + QString::number(iComparison)
                                       + QStringLiteral(" version : ") + sVersion);
    return iComparison >= 0;
}

bool berthDiscovery::checkTamselVersion_2(const QString& portName)
{
    if (!m_mapBerthInfo.contains(portName)) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("Port not found in berth list.") + portName);
        return false;
    }
    const bool bVersionOk = isToolVersionAccepted(m_mapBerthInfo.value(portName).m_sToolVersion);
    APP_DEBUG(kBerthDiscoveryUnit, m_mapBerthInfo.value(portName).m_sToolVersion + QStringLiteral(" : ")
                                       + CBerthConnection::trueFalse(bVersionOk));
    return bVersionOk;
}

// The order counts: receivers of sg_deleteBerth called directly still find the connection in the
// maps, then its reports to this object are cut, then both entries go. The connection is handed to
// endConnection last, when the port is already free for a new entry. A null connection is logged
// and its entries are removed all the same.
void berthDiscovery::removeBerthConnection(const QString& portName)
{
    APP_DEBUG(kBerthDiscoveryUnit, portName);
    if (!m_mapBerthConnection.contains(portName)) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("m_mapBerthConnection does not contains ") + portName);
        return;
    }
    CBerthConnection* pConnection = m_mapBerthConnection.value(portName);
    if (pConnection) {
        // The client lets go of the connection before it goes; nothing it still reports reaches the port's entry,
        // which a new connection may take meanwhile.
        emit sg_deleteBerth(portName);
        disconnect(pConnection, nullptr, this, nullptr);
        pConnection->DisconnectSignal();
    } else {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("BerthConnection is null."));
    }
    m_mapBerthConnection.remove(portName);
    m_mapBerthInfo.remove(portName);
    if (pConnection)
        endConnection(portName, pConnection);
}

void berthDiscovery::restartBerthConnection(const QString& portName)
{
    APP_DEBUG(kBerthDiscoveryUnit, portName);
    CBerthConnection* pConnection = m_mapBerthConnection.value(portName);
    if (!pConnection) {
        APP_CRITICAL(kBerthDiscoveryUnit, QStringLiteral("No Berth found on port : ") + portName);
        return;
    }
    // Noted as a restart, so that onConnectionEnded calls this method again once no former
    // connection is left on the port; the second call then gets past this test.
    if (waitsForFormerConnection(portName, true))
        return;
    pConnection->restartBerthConnection(BerthTimings::ms(BerthTimings::BerthRestartDelay));
}

void berthDiscovery::cleanBerthConnections()
{
    // No new connection follows on these ports: none waits out the tool's reset time.
    for (CBerthConnection* pConnection : qAsConst(m_mapBerthConnection))
        if (pConnection)
            pConnection->setEndsForGood();
    // Must follow the loop above: the removal asks the thread to quit, and the connection has to
    // know by then that it need not wait. The names are a snapshot, as each removal shortens the
    // map.
    for (const QString& port : m_mapBerthConnection.keys())
        removeBerthConnection(port);
    // Those removed before may still wait out the tool's reset time: told to end for good, they end without the
    // rest of it. Every one is told before the first is waited for, so that they end side by side and the end
    // waits for the longest of them, not for their sum; the threads end before their objects go.
    m_mapPortAwaitingEnd.clear();
    // Holds the connections just removed whose threads were running as well as those still ending
    // from before; the former are told a second time below.
    const QList<CBerthConnection*> ending = m_mapEndingConnection.values();
    m_mapEndingConnection.clear();
    for (CBerthConnection* pConnection : ending)
        pConnection->setEndsForGood();
    for (CBerthConnection* pConnection : ending) {
        ThreadJoin::join(*pConnection);
        // Deleted directly, since this also runs in the destructor, after which no event loop need
        // follow. It discards a queued finished call too, so onConnectionEnded does not run for
        // these and sg_formerConnectionEnded is not emitted.
        delete pConnection;
    }
}

void berthDiscovery::onDeviceDiscovered(SerialPortInfo p_portInfo)
{
    APP_CRITICAL(kBerthDiscoveryUnit, p_portInfo.portName);
}

// The entry and connection of an unplugged station stay until the next scan misses its port.
void berthDiscovery::onDeviceRemoved(SerialPortInfo p_portInfo)
{
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("BEGIN"));
    if (p_portInfo.isStationAdapter())
        APP_DEBUG(kBerthDiscoveryUnit, p_portInfo.portName);
    APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("END"));
}

#include "moc_berthDiscovery.cpp"
