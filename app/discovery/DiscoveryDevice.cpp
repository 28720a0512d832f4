#include "discovery/DiscoveryDevice.h"

#include "utils/ControllerCodes.h"
#include "utils/ControllerTypeIcons.h"

#include "toolparams/ControllerEnumerations.h"

DiscoveryDevice::DiscoveryDevice(const QString& sName, const QString& sProduct, const QString& sModule,
                                 const QString& sVersion, const QString& sSerialNumber,
                                 const QMap<int, DiscoveryNetworkInterface>& mapNetworkInterfaces,
                                 int iActiveNetworkType, int iNbTU, bool bWorkgroupPrimary, bool bValid)
    : sName(sName),
      sProduct(sProduct),
      eControllerType(controllerTypeFromProduct(sProduct)),
      eModuleType(moduleTypeFromText(sModule)),
      sVersion(sVersion),
      sSerialNumber(sSerialNumber),
      mapNetworkInterfaces(mapNetworkInterfaces),
      iActiveNetworkType(iActiveNetworkType),
      iNbTU(iNbTU),
      bWorkgroupPrimary(bWorkgroupPrimary),
      icon(controllerTypeIcon(eControllerType, eModuleType, bWorkgroupPrimary)),
      bValid(bValid),
      bUniqueIp(true)
{
}

DiscoveryDevice::~DiscoveryDevice() = default;

bool DiscoveryDevice::isSupported() const
{
    switch (eControllerType) {
    case CONTROLLER_TYPE_FUNCTION:
    case CONTROLLER_TYPE_VISION:
    case CONTROLLER_TYPE_TWIN:
    case CONTROLLER_TYPE_SARNET_W:
    case CONTROLLER_TYPE_SARNET_X:
    case CONTROLLER_TYPE_ESSENTIAL:
    case CONTROLLER_TYPE_ORVIK:
    case CONTROLLER_TYPE_SARNET_SOLO:
        return true;
    default:
        return false;
    }
}

DiscoveryNetworkInterface DiscoveryDevice::activeInterface() const
{
    return mapNetworkInterfaces.value(iActiveNetworkType);
}

QString DiscoveryDevice::activeAddress() const
{
    return activeInterface().sIpAddress;
}

int DiscoveryDevice::controllerTypeFromProduct(const QString& product)
{
    static const struct {
        const char* product;
        int type;
    } kProducts[] = {{"KELVO3 FUNCTION", 0},  {"KELVO3 VISION", 1}, {"KELVO3 TWIN", 2},
                     {"KELVO3 STATION", 4},   {"SARNET-W", 4},      {"SARNET-X", 6},
                     {"KELVO3 ESSENTIAL", 7}, {"ORVIK", 8},         {"SARNET-SOLO", 9}};
    const QString upper = product.toUpper();
    for (const auto& entry : kProducts) {
        if (upper == QLatin1String(entry.product))
            return entry.type;
    }
    return -1;
}

int DiscoveryDevice::moduleTypeFromText(const QString& module)
{
    const QString upper = module.toUpper();
    if (upper == QLatin1String("PYXEL-SX"))
        return 0;
    if (upper == QLatin1String("PYXEL-SW"))
        return 1;
    return -1;
}

QIcon DiscoveryDevice::controllerTypeIcon(int controllerType, int moduleType, bool workgroupPrimary)
{
    return QIcon(controllerTypeIconPath(controllerType, moduleType, workgroupPrimary));
}

QString DiscoveryDevice::toolTypeIconPath(int controllerType, int toolType)
{
    const auto path = [](const char* name) { return QStringLiteral(":/img/icones/") + QLatin1String(name); };
    switch (toolType) {
    case 1:
        return (controllerType == 4 || controllerType == 6 || controllerType == 8 || controllerType == 9)
                   ? path("Corded_Tool_Premium.png")
                   : path("tighteningUnit.png");
    case 2:
        return (controllerType == 4 || controllerType == 6 || controllerType == 9) ? path("BatterieLunetC_Premium.png")
                                                                                   : path("BatterieLunetC.png");
    case 4:
        return path("KorrinWiFiTool.png");
    case 6:
        return path("BatterieLunetC_Essential.png");
    case 7:
        return path("Corded_Tool_Essential.png");
    case 8:
        return path("Marlet.png");
    case 10:
        return path("tighteningUnitVWPremium.png");
    case 11:
        return path("VortelmcTU.png");
    case 12:
        return path("Corded_Tool_Core.png");
    default:
        return path("tighteningUnit.png");
    }
}
