// Runs of the real Ethernet manager against simulated controllers over loopback TLS: the transfer dialogs made
// and handed to the managers, the stand-in application answering yes, the manager's client given the suite's TLS
// settings and short reconnection delays, controllers listed by what they say of themselves, and what a run
// left in the results database and in the information dialog.
// GUI thread only.
#pragma once

#include "LoadedController.h"
#include "TransferDialogs.h"

#include "transfer/TransferEthernet.h"
#include "transfer/TransferManagerEthernet.h"

#include <QStandardItemModel>

namespace ethernettest {

class EthernetManagerRun : public EthernetLoopback {
protected:
    void SetUp() override
    {
        EthernetLoopback::SetUp();
        transfertest::installDialogs();
    }
    // After the test's managers are gone.
    void TearDown() override
    {
        transfertest::removeDialogs();
        EthernetLoopback::TearDown();
    }

    // The manager's client trusts the suite's controllers and reconnects quickly.
    static void prepare(TransferManagerEthernet& manager)
    {
        CommClient* client = manager.ethernetTransfer()->getCommClient();
        client->setTlsSettings(tlsSettings());
        client->setReconnectionDelays(20, 160);
    }

    // The entry of a controller listening at its address, known by its serial number and MAC address.
    static ControllerInfo listed(const SimulatedController& controller, const QString& mac, const QString& serial,
                                 const QString& name = QString())
    {
        ControllerInfo info;
        info.m_address = addressOf(controller);
        info.m_controllerName = name;
        info.m_serialNumber = info.m_previousSerialNumber = serial;
        info.setMacAddress(mac);
        info.m_previousMacAddress = info.m_macAddress;
        return info;
    }
    static ControllerInfo listed(const LoadedController& press)
    {
        return listed(press.controller, press.identity.mac, press.identity.serial, press.identity.name);
    }

    int count(const QString& table, const QString& condition = QString())
    {
        return column(QStringLiteral("SELECT COUNT(*) FROM ") + table
                      + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition))
            .value(0)
            .toInt();
    }
    // Per controller row of the information dialog: its name and what its columns say.
    static QStringList dialogRows()
    {
        QStringList rows;
        QStandardItemModel* model = LoadInfoDialog::getInstance()->infoModel();
        for (int r = 0; model && r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

} // namespace ethernettest
