// DiscoveryDevice: one controller found by the LAN discovery, as its answer gave it, with the controller-type
// code derived from its product text, the module code from its module text and its icon. Created by the
// discovery manager and owned by whoever receives it (the discovery table model).
// Not thread-safe: a record used in the GUI thread.
#pragma once

#include "discovery/DiscoveryNetworkInterface.h"

#include <QIcon>
#include <QMap>
#include <QString>

class DiscoveryDevice {
public:
    DiscoveryDevice(const QString& sName, const QString& sProduct, const QString& sModule, const QString& sVersion,
                    const QString& sSerialNumber, const QMap<int, DiscoveryNetworkInterface>& mapNetworkInterfaces,
                    int iActiveNetworkType, int iNbTU, bool bWorkgroupPrimary, bool bValid);
    DiscoveryDevice(const DiscoveryDevice& other) = default;
    DiscoveryDevice& operator=(const DiscoveryDevice& other) = default;
    // Rows of the analyzer's table are records derived from this one, deleted through this type.
    virtual ~DiscoveryDevice();

    // Whether the analyzer can transfer from a controller of this type (codes 0, 1, 2, 4, 6, 7, 8, 9).
    bool isSupported() const;
    // The interface under the active network type (a default record when there is none).
    DiscoveryNetworkInterface activeInterface() const;
    // The address text of the active interface, empty when there is none.
    QString activeAddress() const;

    // Controller-type code of a product text (upper-cased, exact match), -1 for an unknown product.
    static int controllerTypeFromProduct(const QString& product);
    // Module code of a module text (upper-cased, exact match), -1 for an unknown module.
    static int moduleTypeFromText(const QString& module);
    static QIcon controllerTypeIcon(int controllerType, int moduleType, bool workgroupPrimary);
    // The resource path of the picture of a tool type on a controller type.
    static QString toolTypeIconPath(int controllerType, int toolType);

    QString sName;
    QString sProduct;
    int eControllerType = -1;
    int eModuleType = -1;
    QString sVersion;
    QString sSerialNumber;
    QMap<int, DiscoveryNetworkInterface> mapNetworkInterfaces;
    int iActiveNetworkType = -1;
    int iNbTU = -1;
    bool bWorkgroupPrimary = false;
    QIcon icon;
    bool bValid = false;
    bool bUniqueIp = true;
};
