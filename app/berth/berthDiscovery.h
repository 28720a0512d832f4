// berthDiscovery: finds the docking stations among the machine's serial ports (the adapters with a station's USB
// ids, SerialPortInfo::isStationAdapter), owns one CBerthConnection per station port (a Qt child, created by a
// scan, started by the start pass that follows it, restarted by connectBerth, stopped when the port is removed and
// deleted once its thread has ended, a new connection on the port started only after that) and keeps one berthInfo
// per port with the device state last reported for it and what was read
// from the tool in the dock. It announces every station a scan finds with sg_addBerth, each state report of a
// known port by the port's own connection with sg_berthStatusChanged, a removed port with sg_deleteBerth and the
// end of a scan with sg_scanTerminated. Stations are found by explicit scans only: the two hot-plug slots only log.
// Both maps are keyed and walked by port name (QString order); passes work on a snapshot of the names and look
// every entry up again, since a slot may run while connectBerth waits.
// GUI thread: every operation and slot runs there; a client on another thread calls it in that thread.
#pragma once

#include "utils/AppLog.h"

#include "berth/SerialPortInfo.h"
#include "berth/berthInfo.h"

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class BerthConnection;
class CBerthConnection;
class QTimer;

class berthDiscovery : public QObject {
    Q_OBJECT

public:
    explicit berthDiscovery(QObject* parent = nullptr);
    // Stops and deletes every connection first (each with its sg_deleteBerth).
    ~berthDiscovery() override;

    typedef std::function<QList<SerialPortInfo>()> PortEnumeration;

    // The enumeration of the machine's serial ports; SerialPortInfo::availablePorts unless a test gives its own.
    void setPortEnumeration(const PortEnumeration& enumeration) { m_enumeration = enumeration; }
    // The device paths of the stations' serial ports present now, sorted.
    QStringList serialPorts() const;

    // Starts (or restarts) the port's connection and waits in a local event loop for the berth connect wait
    // (BerthTimings); true, after sg_berthStatusChanged, when the port's tool is linked then. False at once for a
    // port that no scan found.
    Q_INVOKABLE virtual bool connectBerth(const QString& portName);
    // The port of the linked tool with that serial number, confirmed by reading it from the tool; empty when none.
    virtual QString scanComPortSerialNumber(const QString& serial);
    // A copy of the port's entry into info; false, info untouched, when the port has none.
    virtual bool getBerthInfo(berthInfo& info, const QString& portName) const;
    // The port's connection, null when it has none.
    CBerthConnection* getBerthConnection(const QString& portName) const;
    // The port's connection as the docking-station client talks to it, null when it has none.
    virtual BerthConnection* getConnection(const QString& portName);
    // True while at least one connection has its connection-in-progress flag set.
    bool isConnectionInProgress() const;

    // A known port: left alone when its tool is linked, else restarted. A new one: entry and connection made.
    void doConnectBerth(const QString& portName);
    // The port's serial-port object and connection, not started; its reports wired to this discovery.
    void createBerthConnection(const QString& portName);
    // sg_deleteBerth, then the connection stopped; the port leaves both maps at once. A new connection may follow
    // on the port, so the tool's sessions wait out the tool's reset time: on the connection's own thread, which
    // ends then (this returns at once); a new connection on the port starts only after that end.
    void removeBerthConnection(const QString& portName);
    void restartBerthConnection(const QString& portName);
    // Every connection removed for good (the program's end): none waits out the tool's reset time. Returns once
    // the threads of the connections removed before have ended too (told meanwhile, they end without the rest of
    // it); all are told before the first is waited for, so the end lasts as long as the longest of their ends.
    void cleanBerthConnections();
    // The version gate over the application version of the connection's current tool parameters.
    bool checkTamselVersion(const QString& portName);
    // The version gate over the software version stored for the port.
    bool checkTamselVersion_2(const QString& portName);

    // True when the software version text is at least 4.4.0: three dot-separated numbers, a "-rc" suffix of any
    // letter case cut. The family letter that a known tool's version text starts with ("A4.5.0") is passed over.
    static bool isToolVersionAccepted(const QString& sVersion);
    // The family code of device parameter 80's text: 5, 6, else 4.
    static int toolFamilyOf(const QString& sFamily);

public slots:
    // One scan: known ports revalidated by their tool's serial number, the station ports enumerated and
    // announced, ports gone removed; the start pass follows after the start-pass delay.
    virtual void scanComPort();
    // Starts the thread of every connection whose tool is not linked, one after the other with the start-pass
    // settle time between them (the GUI keeps running meanwhile), then sg_startBerthConnectionTerminated.
    void onStartBerthConnections();
    // A device state reported by a port's connection; a linked tool's data are read on state 1.
    void onBerthStatusChanged(int iStatus, QString sPortName);
    // The sending connection read new tool parameters: the version gate checked again.
    void onNewToolParameters();
    // Hot-plug notices: logged only.
    void onDeviceDiscovered(SerialPortInfo p_portInfo);
    void onDeviceRemoved(SerialPortInfo p_portInfo);

signals:
    void sg_startBerthConnectionTerminated();
    void sg_addBerth(const berthInfo& berth);
    void sg_deleteBerth(QString sPortName);
    // A port scan ended.
    void sg_scanTerminated();
    void sg_berthStatusChanged(const berthInfo& berth);
    // A connection removed from the port has ended; the port's new connection, when one was to start, has started.
    void sg_formerConnectionEnded(QString sPortName);

protected:
    // Port name to connection and to information; normally the same set of ports.
    QMap<QString, CBerthConnection*> m_mapBerthConnection;
    QMap<QString, berthInfo> m_mapBerthInfo;
    // The removed connections whose threads have not ended yet, by port (owned until their end).
    QMultiMap<QString, CBerthConnection*> m_mapEndingConnection;
    // The ports whose connection is to start once the former connections on the port have ended: true for a
    // restart (connectBerth), false for the start pass.
    QMap<QString, bool> m_mapPortAwaitingEnd;

private:
    // Starts the next waiting connection of the start pass, or ends the pass.
    void startNextBerthConnection();
    // The tool's data item read through the port's connection; empty without a connection or on a failure.
    QString readToolParameter(const QString& portName, int iParameter) const;
    // The port's entry into known, for a pass over a snapshot of the port names; false, logged, when it is gone.
    bool stillKnown(const QString& portName, berthInfo& known) const;
    // The port's tool answers with the serial number stored for the port (a port without connection does not).
    bool isToolSerialNumberConfirmed(const QString& portName) const;
    // True, the start noted for the former connection's end, while a removed connection on the port still ends.
    bool waitsForFormerConnection(const QString& portName, bool bRestart);
    // A removed connection's thread asked to end: deleted at once when it does not run, else on its end.
    void endConnection(const QString& portName, CBerthConnection* pConnection);
    void onConnectionEnded(const QString& portName, CBerthConnection* pConnection);

    PortEnumeration m_enumeration;
    // The ports the running start pass has still to go through.
    QStringList m_portsToStart;
    QTimer* m_pStartPassTimer;
};
