// A program that runs one transfer into the results database of the data folder named by KELVO_DATA_DIR, so that
// a test can kill it at any point. An Ethernet transfer takes as arguments the controller address, MAC address,
// serial number, then the client certificate, its key, the key's pass phrase file, the CA certificate and the
// peer name. A docking-station transfer takes "berth", the folder that holds the item tables' folder, then one
// "port=serial" per tool; the docking stations are found by the discovery on the machine's serial ports (and
// those that KELVO_EXTRA_SERIAL_PORTS names), with the link's fixed waits shortened. A stored controller is
// updated without asking, a long read from a low battery goes on. Exit code 0 when the run ended.
#include "utils/AppLog.h"

#include "BerthConnectionsQuit.h"
#include "KillPointVfs.h"

#include "batterytool/BatteryToolManagerTimings.h"
#include "batterytool/BerthLibTimings.h"
#include "berth/BerthTimings.h"
#include "berth/berthDiscovery.h"
#include "berth/berthInfo.h"
#include "client/ClientTlsSettings.h"
#include "database/Datas.h"
#include "settings/Settings.h"
#include "transfer/TransferEthernet.h"
#include "transfer/TransferManagerBerth.h"
#include "transfer/TransferManagerEthernet.h"
#include "transferbase/TransferMetaTypes.h"

#include "framework/OXF.h"
#include "paths/AppFolders.h"
#include "storage/StorageObject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

// The application object: it answers the update and the low-battery questions with yes at once.
class ChildApplication : public QCoreApplication {
    Q_OBJECT

public:
    ChildApplication(int& argc, char** argv) : QCoreApplication(argc, argv) {}

signals:
    void sg_ControllerUpdateAnswer(bool bAccept);
    void sg_lowBatteryAnswer(bool bContinue);

public slots:
    void onControllerUpdateRequest(QString) { emit sg_ControllerUpdateAnswer(true); }
    void onLowBatteryRequest(berthInfo) { emit sg_lowBatteryAnswer(true); }
};

namespace {

// Scans the serial ports and waits (bounded) until the tool of each port is reported connected.
bool scanned(berthDiscovery& discovery, const QStringList& ports)
{
    discovery.scanComPort();
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        bool all = true;
        for (const QString& port : ports) {
            berthInfo info;
            all = all && discovery.getBerthInfo(info, port) && info.m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT;
        }
        if (all || waited.elapsed() > 20000)
            loop.exit(all ? 0 : 1);
    });
    poll.start(20);
    return loop.exec() == 0;
}

int runBerthTransfer(ChildApplication& app, const QStringList& args)
{
    if (args.size() < 4 || !OXF::initialize(100, 100, true))
        return 2;
    AppFolders::setResourceFolder(args.at(2));
    BerthTimings::setAll(50);
    // A run over several tools keeps the program's settle after leaving maintenance mode (as DockedTools does).
    BerthTimings::set(BerthTimings::MaintenanceExitSettle,
                      BerthTimings::defaultMs(BerthTimings::MaintenanceExitSettle));
    const BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTimings::ScopedFast fastManager{100};
    // The disconnect delay shortened, but the link keeps the program's own resends: with fewer, a station that
    // answers a few seconds late on a loaded machine is taken for a lost tool.
    using berthLib_ImplementationPkg::BerthLibTimings;
    const BerthLibTimings::ScopedFast fastStack{100, BerthLibTimings::defaultMs(BerthLibTimings::LinkLossResends)};
    berthDiscovery discovery;
    QStringList ports;
    QList<ControllerInfo> controllers;
    for (const QString& tool : args.mid(3)) {
        ControllerInfo controller;
        controller.m_address = tool.section(QLatin1Char('='), 0, 0);
        controller.m_serialNumber = controller.m_previousSerialNumber = tool.section(QLatin1Char('='), 1);
        controller.m_controllerName = QStringLiteral("Tool ") + controller.m_serialNumber;
        controller.m_retrieveConfiguration.iSource = STORAGE_SOURCE_BERTH;
        ports << controller.m_address;
        controllers << controller;
    }
    if (!scanned(discovery, ports))
        return 4;
    int code = 0;
    {
        TransferManagerBerth manager;
        manager.initConnections();
        manager.setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        manager.setBerthDiscovery(&discovery);
        for (const ControllerInfo& controller : controllers)
            manager.addController(controller);
        QObject::connect(&manager, &AnalyzerTransferManager::sg_retrieveFinished, &app, &QCoreApplication::quit);
        manager.start();
        code = app.exec();
    }
    quitBerthConnections(discovery, ports);
    Datas::deleteInstance();
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    // The kill hook of the crash tests (KELVO_KILL_AT_NTH: die at a chosen step of a commit), before any connection.
    killpoint::installFromEnvironment();
    ChildApplication app(argc, argv);
    const QStringList args = app.arguments();
    registerTransferMetaTypes();
    Datas* datas = Datas::getInstance();
    if (!datas->loadDataBase() || !datas->connectDataBase() || !datas->initialize())
        return 3;
    Settings::getInstance()->load();
    if (args.value(1) == QLatin1String("berth"))
        return runBerthTransfer(app, args);
    if (args.size() < 9)
        return 2;

    int code = 0;
    // The manager waits for its threads when it goes; they use the database, so it goes first (as in the
    // program).
    {
        TransferManagerEthernet manager;
        manager.initConnections();
        manager.setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        ClientTlsSettings tls;
        tls.certificateFile = args.at(4);
        tls.keyFile = args.at(5);
        tls.passPhraseFile = args.at(6);
        tls.caCertificateFile = args.at(7);
        tls.peerName = args.at(8);
        manager.ethernetTransfer()->getCommClient()->setTlsSettings(tls);
        ControllerInfo controller;
        controller.m_address = args.at(1);
        controller.setMacAddress(args.at(2));
        controller.m_previousMacAddress = controller.m_macAddress;
        controller.m_serialNumber = controller.m_previousSerialNumber = args.at(3);
        manager.addController(controller);

        QObject::connect(&manager, &AnalyzerTransferManager::sg_retrieveFinished, &app, &QCoreApplication::quit);
        manager.start();
        code = app.exec();
    }
    Datas::deleteInstance();
    return code;
}

#include "TransferChild.moc"
