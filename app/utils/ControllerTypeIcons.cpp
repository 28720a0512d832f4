/*
 * Two independent switches turn a controller type into a picture path; they share the type codes
 * but not every picture, so a new type needs a case in both. Type 4, for example, gives
 * Kelvo3StationWifi.png from the first and SarnetW.png from the second. The type comes in as a
 * plain integer, so a value without a case ends in the default picture of each switch.
 */
#include "utils/ControllerTypeIcons.h"

#include "utils/ControllerCodes.h"

#include "toolparams/ControllerEnumerations.h"

QString controllerTypeIconPath(int controllerType, int moduleType, bool workgroupPrimary)
{
    // Tested before the type, so a primary whose type is unknown still gets the workgroup picture
    // and not the question mark.
    if (workgroupPrimary)
        return QStringLiteral(":/img/icones/workgroup.png");
    switch (controllerType) {
    case CONTROLLER_TYPE_FUNCTION:
        return QStringLiteral(":/img/icones/Kelvofunction.png");
    case CONTROLLER_TYPE_VISION:
        return QStringLiteral(":/img/icones/Kelvovision.png");
    case CONTROLLER_TYPE_TWIN:
        return QStringLiteral(":/img/icones/twinKelvo.png");
    case CONTROLLER_TYPE_SARNET_W:
        return QStringLiteral(":/img/icones/Kelvo3StationWifi.png");
    case CONTROLLER_TYPE_SARNET_X:
        return QStringLiteral(":/img/icones/Kelvo3Station.png");
    case CONTROLLER_TYPE_ESSENTIAL:
        return QStringLiteral(":/img/icones/kelvo3Essential.png");
    case CONTROLLER_TYPE_ORVIK:
        // Only module code 1 gives the W picture; any other code, 0 or a negative one included,
        // gives the X picture.
        return moduleType == 1 ? QStringLiteral(":/img/icones/OrvikFM-W.png")
                               : QStringLiteral(":/img/icones/OrvikFM-X.png");
    case CONTROLLER_TYPE_SARNET_SOLO:
        return QStringLiteral(":/img/icones/SarnetSolo.png");
    // Types 3, 50 and 51 end here; storedControllerIconPath() has cases of its own for them.
    default:
        return QStringLiteral(":/img/icones/questionMark.png");
    }
}

QString storedControllerIconPath(int controllerType)
{
    switch (controllerType) {
    case CONTROLLER_TYPE_FUNCTION:
        return QStringLiteral(":/img/icones/Kelvofunction.png");
    case CONTROLLER_TYPE_VISION:
        return QStringLiteral(":/img/icones/Kelvovision.png");
    case CONTROLLER_TYPE_TWIN:
        return QStringLiteral(":/img/icones/twinKelvo.png");
    // No enumerator of Enum_ControllerType has this value, nor 50 or 51 below.
    case 3:
        return QStringLiteral(":/img/icones/kelvo3Node.png");
    case CONTROLLER_TYPE_SARNET_W:
        return QStringLiteral(":/img/icones/SarnetW.png");
    case CONTROLLER_TYPE_SARNET_X:
        return QStringLiteral(":/img/icones/Sarnet.png");
    case CONTROLLER_TYPE_ESSENTIAL:
        return QStringLiteral(":/img/icones/kelvo3Essential.png");
    case CONTROLLER_TYPE_ORVIK:
        // The caller passes no module type here, so both variants of type 8 show the X picture.
        return QStringLiteral(":/img/icones/OrvikFM-X.png");
    case CONTROLLER_TYPE_SARNET_SOLO:
        return QStringLiteral(":/img/icones/SarnetSolo.png");
    case 50:
    case 51:
        return QStringLiteral(":/img/icones/Tamsel.png");
    default:
        return QStringLiteral(":/img/icones/KelvoUnknown.png");
    }
}
