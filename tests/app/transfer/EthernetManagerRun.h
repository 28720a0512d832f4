// Runs of the real Ethernet manager against simulated controllers over loopback TLS: the transfer dialogs made
// and handed to the managers, the stand-in application answering yes, the manager's client given the suite's TLS
// settings and short reconnection delays, controllers listed by what they say of themselves, and what a run
// left in the results database and in the information dialog.
// GUI thread only.
#pragma once

#include "LoadedController.h"
#include "TransferDialogs.h"
#include "discovery/InfoModel.h"
#include "discovery/LoadInfoDialog.h"

#include "transfer/TransferEthernet.h"
#include "transfer/TransferManagerEthernet.h"

#include <QMap>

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
    // Per controller of the information dialog, in the order of its first row: "name (address)", the error texts
    // of the system and of the tightening units as its cells give them, and the results and curves summed over
    // its rows.
    static QStringList dialogRows()
    {
        struct Row {
            QString name;
            QStringList system;
            QStringList units;
            int results = 0;
            int curves = 0;
        };
        QStringList order;
        QMap<QString, Row> rows;
        InfoModel* model = LoadInfoDialog::getInstance()->infoModel();
        auto cell = [model](int r, int c, int role) { return model->data(model->index(r, c), role).toString(); };
        auto add = [](QStringList& texts, const QString& text) {
            for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!texts.contains(line))
                    texts << line;
        };
        for (int r = 0; model && r < model->rowCount(); ++r) {
            const QString address = cell(r, InfoModel::COLUMN_ADDRESS, Qt::DisplayRole);
            if (!rows.contains(address))
                order << address;
            Row& row = rows[address];
            if (row.name.isEmpty())
                row.name = cell(r, InfoModel::COLUMN_NAME, Qt::DisplayRole);
            add(row.system, cell(r, InfoModel::COLUMN_NAME, Qt::ToolTipRole));
            add(row.units, cell(r, InfoModel::COLUMN_TIGHTENING_UNIT, Qt::ToolTipRole));
            row.results += cell(r, InfoModel::COLUMN_RESULTS, Qt::DisplayRole).toInt();
            row.curves += cell(r, InfoModel::COLUMN_CURVES, Qt::DisplayRole).toInt();
        }
        QStringList texts;
        for (const QString& address : order) {
            const Row& row = rows[address];
            const QString controller = row.name.isEmpty()
                                           ? address
                                           : row.name + QStringLiteral(" (") + address + QLatin1Char(')');
            texts << QStringList{controller, row.system.join(QLatin1Char('\n')), row.units.join(QLatin1Char('\n')),
                                 QString::number(row.results), QString::number(row.curves)}
                         .join(QLatin1Char('|'));
        }
        return texts;
    }
};

} // namespace ethernettest
