/*
 * Reads capacities from the process-wide controller characteristics, loads or completes
 * configuration texts, and works out the display bounds of check findings. The capacity getters
 * share one helper that looks the instance up again at each call, so no pointer to it is kept
 * here. The functions that load a text turn it into UTF-8 markup, hand it to a buffer and take any
 * nonzero Load result as failure. The bounds come from a table that ties parameter codes to a
 * value kind and a conversion.
 */
#include "utils/Utils.h"

#include "characteristics/ControllerCharacteristics.h"
#include "conditions/CheckMsg.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolconfig/TUConfig.h"
#include "utils/AppLog.h"
#include "utils/SpeedUtils.h"

#include <QByteArray>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

const char* const kUtilsCharacteristicsUnit = "Utils";

// Takes the getter as a member pointer so that the null check and the -1 rule stand in one place.
// With a fallback of 60, a reported 48 gives 48, while -1 or a missing instance gives 60.
int characteristicOrDefault(int32_t (ControllerCharacteristics::*get)() const, int fallback)
{
    const ControllerCharacteristics* characteristics = Utils::getControllerCharacteristics();
    if (!characteristics)
        return fallback;
    const int value = (characteristics->*get)();
    // Only -1 stands for "not reported"; a capacity of 0 is a real value and is returned as 0.
    return value == -1 ? fallback : value;
}

OMString characteristicsMarkup(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The length is that of the UTF-8 bytes, not of the QString: an accented letter counts as one
    // character there but takes two bytes here.
    return OMString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

struct CharacteristicsBoundRow {
    // A plain int because the table also uses the codes 8 and 9, which have no enumerator in
    // eUnitType.
    int unitType;
    // 0 none, 1 torque, 2 speed.
    int conversion;
    // The list only refers to its elements. They live as long as the table because the braces
    // initialise it at namespace scope; a list assigned later inside a function would dangle.
    std::initializer_list<int> parameters;
};

// Searched from the top and the first row holding the code wins, so a code belongs in one row
// only. Torque rates share the torque conversion. Code 604 is handled before the search and needs
// no row.
const CharacteristicsBoundRow kCharacteristicsBoundRows[] = {
    {UNIT_TYPE_TIME, 0, {100, 113, 205, 540, 541, 607, 10102, 10301, 10400, 10502, 10506, 10802, 10803, 11001, 11006}},
    {UNIT_TYPE_ANGLE, 0, {400, 404, 409, 410, 426, 442, 444, 446, 449,   450,   503,   504,   505,
                          507, 509, 513, 514, 535, 557, 558, 568, 10503, 10702, 10703, 10901, 11002}},
    {UNIT_TYPE_TORQUE, 1, {214,   401,   407,   408,   412,   414,   423,   436,   501,   502,   508,
                           512,   516,   517,   536,   539,   542,   543,   559,   560,   562,   564,
                           10101, 10505, 10600, 10601, 10603, 10701, 10801, 10902, 10903, 11004, 11005}},
    {UNIT_TYPE_CURRENT, 0, {518, 519}},
    {UNIT_TYPE_SPEED, 2, {204, 213, 215, 216, 10504, 11003}},
    {UNIT_TYPE_TORQUE_RATE, 1, {545, 546}},
    {8, 0, {116, 121}},
    {9, 0, {537, 11501, 11504}},
    {UNIT_TYPE_COUNT, 0, {411, 413, 415, 416, 433, 538, 548, 10507, 11502, 11505}},
};

} // namespace

ControllerCharacteristics* Utils::getControllerCharacteristics()
{
    // The cast gives null both when no instance exists and when the instance is of another class,
    // so callers test one condition.
    return dynamic_cast<ControllerCharacteristics*>(IControllerCharacteristics::GetInstance());
}

int Utils::getMaxAAForCabledTU()
{
    return characteristicOrDefault(&ControllerCharacteristics::getUiNbMaxAAForCabledTU, 60);
}

int Utils::getMaxAAForBTTU()
{
    return characteristicOrDefault(&ControllerCharacteristics::getUiNbMaxAAForBTTU, 25);
}

int Utils::getMaxAAForKorrinTU()
{
    return characteristicOrDefault(&ControllerCharacteristics::getUiNbMaxAAForKorrinTU, 25);
}

int Utils::getMaxAPForKorrinTU()
{
    return characteristicOrDefault(&ControllerCharacteristics::getUiNbMaxAPForKorrinTU, 4);
}

int Utils::getMaxPsetForKorrinTU()
{
    return characteristicOrDefault(&ControllerCharacteristics::getUiNbMaxPsetForKorrinTU, 4);
}

bool Utils::updateControllerCharacteristics(const QString& characteristics)
{
    ControllerCharacteristics* controller = getControllerCharacteristics();
    if (!controller) {
        APP_DEBUG(kUtilsCharacteristicsUnit, QStringLiteral("- controller characteristics instance is null"));
        return false;
    }
    Characteristics* merged = controller->getItsMergedCharacteristics();
    if (!merged) {
        APP_DEBUG(kUtilsCharacteristicsUnit, QStringLiteral("- merged characteristics are null"));
        return false;
    }
    MarkUpPSBuffer buffer;
    buffer.setBuffer(characteristicsMarkup(characteristics));
    if (merged->Load(&buffer, 0) != 0) {
        APP_DEBUG(kUtilsCharacteristicsUnit, QStringLiteral("- persistence error"));
        return false;
    }
    return true;
}

void Utils::updateCurveEnabledInTighteningUnit(QString& tighteningUnit, bool& modified)
{
    if (tighteningUnit.isEmpty())
        return;
    // Stops a text that is no markup before the parser sees it; even a leading blank is refused.
    if (!tighteningUnit.startsWith(QLatin1Char('<'))) {
        APP_CRITICAL(kUtilsCharacteristicsUnit, QStringLiteral(" error : the markup file for TU is not correct"));
        return;
    }
    MarkUpPSBuffer in;
    in.setBuffer(characteristicsMarkup(tighteningUnit));
    TUConfig config;
    if (config.Load(&in, 0) != 0) {
        APP_CRITICAL(kUtilsCharacteristicsUnit, QStringLiteral(" persistence error !"));
        return;
    }
    const int type = static_cast<int>(config.getTTypeTU());
    // A unit that already has the part returns here, so its text is not stored again and keeps its
    // exact form.
    if ((type != 1 && type != 10) || config.getItsTUConfigCabledTool())
        return;
    APP_DEBUG(kUtilsCharacteristicsUnit, QStringLiteral(" newItsTUConfigCabledTool"));
    // The part has to exist before Store, which writes the configuration as it stands then.
    config.newItsTUConfigCabledTool();
    modified = true;
    MarkUpPSBuffer out;
    if (config.Store(&out) == 0) {
        const OMString text = out.getBuffer();
        tighteningUnit = QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
    }
}

QPair<double, double> Utils::setMinMaxValue(CheckMsg* pCheckMsg, Enum_CycleParameter eCycleParameter,
                                            double toolMaxSpeed, Enum_TorqueUnit torqueUnit, int speedUnit,
                                            eUnitType& unitType)
{
    // Set ahead of the null check so that the caller's unitType is defined on every return.
    unitType = UNIT_TYPE_COUNT;
    QPair<double, double> bounds(0, 0);
    const int parameter = eCycleParameter;
    if (!pCheckMsg) {
        APP_CRITICAL(kUtilsCharacteristicsUnit, QStringLiteral(" error : pCheckMsg is NULL !"));
        return bounds;
    }
    const double minimum = pCheckMsg->getRMinValue();
    const double maximum = pCheckMsg->getRMaxValue();
    if (parameter == 604) {
        // Bounds in percent of the maximum speed.
        unitType = UNIT_TYPE_SPEED;
        // With a maximum speed of 1200, bounds of 10 and 50 percent become 120 and 600. A
        // speedUnit other than 0 or 1 keeps (0, 0) with the speed type.
        if (speedUnit == 0)
            bounds = qMakePair(toolMaxSpeed * minimum / 100.0, toolMaxSpeed * maximum / 100.0);
        else if (speedUnit == 1)
            bounds = qMakePair(minimum, maximum);
        return bounds;
    }
    for (const CharacteristicsBoundRow& row : kCharacteristicsBoundRows) {
        if (std::find(row.parameters.begin(), row.parameters.end(), parameter) == row.parameters.end())
            continue;
        // eUnitType has int as its fixed underlying type, so codes without an enumerator survive
        // the cast.
        unitType = static_cast<eUnitType>(row.unitType);
        if (row.conversion == 1)
            return qMakePair(TorqueUnit::fromNm(minimum, torqueUnit), TorqueUnit::fromNm(maximum, torqueUnit));
        if (row.conversion == 2)
            return qMakePair(SpeedUtils::getSpeedValue(minimum, toolMaxSpeed, speedUnit),
                             SpeedUtils::getSpeedValue(maximum, toolMaxSpeed, speedUnit));
        // Conversion 0: the bounds are returned as the finding holds them, as for the current
        // codes 518 and 519.
        return qMakePair(minimum, maximum);
    }
    // Reached when no row holds the code; unitType is still UNIT_TYPE_COUNT, the kind without a
    // unit.
    APP_DEBUG(kUtilsCharacteristicsUnit,
              QStringLiteral(" case not managed : eCycleParameter =") + QString::number(parameter));
    return bounds;
}
