// berthDiscovery: finds the docking stations on the serial ports that the machine's serial-port enumeration lists
// with the USB ids of a station's adapter (SerialPortInfo::isStationAdapter), keeps one berthInfo
// per port and hands out the open link to a port's tool. It announces a new station with sg_addBerth, a change of
// its state with sg_berthStatusChanged and a station that is gone with sg_deleteBerth. Talking to a station is the
// work of the device link: probePort, connectBerth and getConnection are where it plugs in; without one no
// station is found and no port can be connected. Each probed port gets a CBerthConnection, a child of the
// discovery, stopped and deleted when the port is removed.
// GUI thread (or the discovery's own thread): a client on another thread calls it in that thread.
#pragma once

#include "utils/AppLog.h"

#include "berth/SerialPortInfo.h"
#include "berth/berthInfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class BerthConnection;
class CBerthConnection;

class berthDiscovery : public QObject {
    Q_OBJECT

public:
    explicit berthDiscovery(QObject* parent = nullptr);
    ~berthDiscovery() override;

    typedef std::function<QList<SerialPortInfo>()> PortEnumeration;

    // The enumeration of the machine's serial ports; SerialPortInfo::availablePorts unless a test gives its own.
    void setPortEnumeration(const PortEnumeration& enumeration) { m_enumeration = enumeration; }
    // The device paths of the stations' serial ports present now, sorted.
    QStringList serialPorts() const;

    // A copy of the port's berthInfo; false when the port is unknown.
    Q_INVOKABLE virtual bool getBerthInfo(const QString& port, berthInfo& info) const;
    // The port where the tool with this serial number sits; empty when none.
    Q_INVOKABLE QString findPortOfSerial(const QString& serial) const;
    // Opens the link to the station on the port; true when its tool can be talked to.
    Q_INVOKABLE virtual bool connectBerth(const QString& port);
    // The open link of the port, or null.
    virtual BerthConnection* getConnection(const QString& port);
    // True while a station's link is still connecting; the link probes each port to its end during the scan.
    bool isConnectionInProgress() const { return false; }

    // How long probePort waits for the port's tool to link (3000 ms unless a test changes it).
    void setConnectWaitMs(int iMs) { m_iConnectWaitMs = iMs; }
    // True when the software version text is at least 4.4.0: three dot-separated numbers, a "-rc" suffix cut.
    static bool isToolVersionAccepted(const QString& sVersion);
    // The family code of device parameter 80's text: 5, 6, else 4.
    static int toolFamilyOf(const QString& sFamily);

public slots:
    // Scans the serial ports again: new ports are probed and announced, ports that are gone or whose tool state
    // is invalid are removed.
    virtual void scanComPort();

signals:
    void sg_addBerth(const berthInfo& berth);
    void sg_berthStatusChanged(const berthInfo& berth);
    void sg_deleteBerth(QString sPortName);
    // A port scan ended.
    void sg_scanTerminated();

protected:
    // Reads the station on the port into info; false when no valid station answers there.
    virtual bool probePort(const QString& port, berthInfo& info);
    // Records the port's berthInfo: sg_addBerth for a new port, sg_berthStatusChanged for a known one.
    void setBerth(const berthInfo& info);
    void removeBerth(const QString& port);


private:
    // The port's connection, created and started when it has none yet.
    CBerthConnection* startedConnection(const QString& port);
    // Stops and deletes the port's connection, if any.
    void dropConnection(const QString& port);

    QMap<QString, CBerthConnection*> m_connections;
    int m_iConnectWaitMs = 3000;
    PortEnumeration m_enumeration;
    QMap<QString, berthInfo> m_berths;
};
