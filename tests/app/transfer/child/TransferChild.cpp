// A program that runs one Ethernet transfer into the results database of the data folder named by
// KELVO_DATA_DIR, so that a test can kill it at any point. Arguments: controller address, MAC address, serial
// number, then the client certificate, its key, the key's pass phrase file, the CA certificate and the peer
// name. A stored controller is updated without asking. Exit code 0 when the run ended.
#include "utils/AppLog.h"

#include "client/ClientTlsSettings.h"
#include "database/Datas.h"
#include "settings/Settings.h"
#include "transfer/TransferEthernet.h"
#include "transfer/TransferManagerEthernet.h"
#include "transfer/TransferMetaTypes.h"

#include <QCoreApplication>
#include <QStringList>

// The application object: it answers the update question with yes at once.
class ChildApplication : public QCoreApplication {
    Q_OBJECT

public:
    ChildApplication(int& argc, char** argv) : QCoreApplication(argc, argv) {}

signals:
    void sg_ControllerUpdateAnswer(bool bAccept);

public slots:
    void onControllerUpdateRequest(QString) { emit sg_ControllerUpdateAnswer(true); }
};

int main(int argc, char** argv)
{
    ChildApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 9)
        return 2;
    registerTransferMetaTypes();
    Datas* datas = Datas::getInstance();
    if (!datas->loadDataBase() || !datas->connectDataBase() || !datas->initialize())
        return 3;
    Settings::getInstance()->load();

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
    const int code = app.exec();
    Datas::deleteInstance();
    return code;
}

#include "TransferChild.moc"
