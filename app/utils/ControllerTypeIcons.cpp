#include "utils/ControllerTypeIcons.h"

QString controllerTypeIconPath(int controllerType, int moduleType, bool workgroupPrimary)
{
    if (workgroupPrimary)
        return QStringLiteral(":/img/icones/workgroup.png");
    switch (controllerType) {
    case 0:
        return QStringLiteral(":/img/icones/Kelvofunction.png");
    case 1:
        return QStringLiteral(":/img/icones/Kelvovision.png");
    case 2:
        return QStringLiteral(":/img/icones/twinKelvo.png");
    case 4:
        return QStringLiteral(":/img/icones/Kelvo3StationWifi.png");
    case 6:
        return QStringLiteral(":/img/icones/Kelvo3Station.png");
    case 7:
        return QStringLiteral(":/img/icones/kelvo3Essential.png");
    case 8:
        return moduleType == 1 ? QStringLiteral(":/img/icones/OrvikFM-W.png")
                               : QStringLiteral(":/img/icones/OrvikFM-X.png");
    case 9:
        return QStringLiteral(":/img/icones/SarnetSolo.png");
    default:
        return QStringLiteral(":/img/icones/questionMark.png");
    }
}

QString storedControllerIconPath(int controllerType)
{
    switch (controllerType) {
    case 0:
        return QStringLiteral(":/img/icones/Kelvofunction.png");
    case 1:
        return QStringLiteral(":/img/icones/Kelvovision.png");
    case 2:
        return QStringLiteral(":/img/icones/twinKelvo.png");
    case 3:
        return QStringLiteral(":/img/icones/kelvo3Node.png");
    case 4:
        return QStringLiteral(":/img/icones/SarnetW.png");
    case 6:
        return QStringLiteral(":/img/icones/Sarnet.png");
    case 7:
        return QStringLiteral(":/img/icones/kelvo3Essential.png");
    case 8:
        return QStringLiteral(":/img/icones/OrvikFM-X.png");
    case 9:
        return QStringLiteral(":/img/icones/SarnetSolo.png");
    case 50:
    case 51:
        return QStringLiteral(":/img/icones/Tamsel.png");
    default:
        return QStringLiteral(":/img/icones/KelvoUnknown.png");
    }
}
