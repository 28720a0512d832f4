/*
 * Chooses the resource path of the icon for a result, a spindle, a step, a value or a tool. Two
 * icon sets of the same shape, one for the program and one for the station, go through shared
 * helpers, so both follow the same rules. An unknown result type comes out of the helpers as an
 * empty path, which the public methods log and pass on.
 */
#include "utils/Utils.h"

#include "utils/AppLog.h"

namespace {

const char* const kUtilsIconsUnit = "Utils";

// The icons of a result kind in one set: OK, NOK, then the kinds 2 to 6.
struct UtilsIconsSet {
    const char* ok;
    const char* nok;
    // Indexed by the result type minus TYPE_RESULT_LOOSENING, so both sets must list their icons
    // in the order of the enum.
    const char* byType[5];
};

const UtilsIconsSet kUtilsIconsProgram = {
    ":/img/icones/ok.png",
    ":/img/icones/nok.png",
    {":/img/icones/loosening.png", ":/img/icones/batchIncrement.png", ":/img/icones/batchDecrement.png",
     ":/img/icones/batchAbort.png", ":/img/icones/batchReset.png"},
};

const UtilsIconsSet kUtilsIconsStation = {
    ":/img/iconesVisionForStation/png/validate.png",
    ":/img/iconesVisionForStation/png/nokWhite.png",
    {":/img/iconesVisionForStation/png/loosening.png", ":/img/iconesVisionForStation/png/batchIncrement.png",
     ":/img/iconesVisionForStation/png/batchDecrement.png", ":/img/iconesVisionForStation/png/batchAbort.png",
     ":/img/iconesVisionForStation/png/batchReset.png"},
};

// Only status 1 counts as OK; 0, 2 or a negative status gives the NOK icon.
QString utilsIconsStatus(const UtilsIconsSet& set, int iResultStatus)
{
    return QLatin1String(iResultStatus == 1 ? set.ok : set.nok);
}

// The status matters for a tightening only; the other known types have one icon each, whatever the
// status.
QString utilsIconsType(const UtilsIconsSet& set, Enum_TYPE_RESULTS tTypeResults, int iResultStatus)
{
    if (tTypeResults == TYPE_RESULT_TIGHTENING)
        return utilsIconsStatus(set, iResultStatus);
    // Keeps the index within the five entries: loosening is 0 and batch reset is 4.
    if (tTypeResults >= TYPE_RESULT_LOOSENING && tTypeResults <= TYPE_RESULT_BATCH_RESET)
        return QLatin1String(set.byType[tTypeResults - TYPE_RESULT_LOOSENING]);
    return QString();
}

} // namespace

QString Utils::getResultStatusIcon(int iResultStatus)
{
    return utilsIconsStatus(kUtilsIconsProgram, iResultStatus);
}

QString Utils::getResultStatusIconForStation(int iResultStatus)
{
    return utilsIconsStatus(kUtilsIconsStation, iResultStatus);
}

QString Utils::getResultTypeIcon(Enum_TYPE_RESULTS tTypeResults, int iResultStatus)
{
    const QString icon = utilsIconsType(kUtilsIconsProgram, tTypeResults, iResultStatus);
    // Empty means an unknown type, as no entry of the sets is empty.
    if (icon.isEmpty())
        APP_CRITICAL(kUtilsIconsUnit, QStringLiteral(": tTypeResults unknown :") + QString::number(tTypeResults));
    return icon;
}

QString Utils::getResultTypeIconForStation(Enum_TYPE_RESULTS tTypeResults, int iResultStatus)
{
    const QString icon = utilsIconsType(kUtilsIconsStation, tTypeResults, iResultStatus);
    if (icon.isEmpty())
        APP_CRITICAL(kUtilsIconsUnit, QStringLiteral(": tTypeResults unknown :") + QString::number(tTypeResults));
    return icon;
}

// The batch types get a neutral white spindle. Other types, unknown ones included, go by the
// status, without a log entry.
QString Utils::getSpindleIcon(int iResultStatus, int iResultType)
{
    if (iResultType >= TYPE_RESULT_BATCH_INCREMENT && iResultType <= TYPE_RESULT_BATCH_RESET)
        return QStringLiteral(":/img/icones/spindleWhite.png");
    return iResultStatus == 1 ? QStringLiteral(":/img/icones/spindleOk.png")
                              : QStringLiteral(":/img/icones/spindle.png");
}

QString Utils::getStepIcon(int iResultStatus)
{
    return iResultStatus == 1 ? QStringLiteral(":/img/icones/stepOk.png") : QStringLiteral(":/img/icones/step.png");
}

// A value is OK at 2, not at 1 as a result is, so the two kinds of status can't be swapped.
QString Utils::getValueStatusIcon(int iValueStatus)
{
    return QLatin1String(iValueStatus == 2 ? kUtilsIconsProgram.ok : kUtilsIconsProgram.nok);
}

// The argument is ignored: there is one icon for all tools.
QString Utils::getToolIconForStation(int)
{
    return QStringLiteral(":/img/iconesVisionForStation/png/tool_small.png");
}
