#include "toolconfig/TUConfigCabledTool.h"

#include "toolconfig/ResultTypeMapRow.h"

#include <iterator>

namespace {
constexpr int32_t kCabledBuzzerResultTypes[] = {1, 2, 3};
constexpr int32_t kVibratorResultTypes[] = {1, 2};

// Takes the entry out of map without deleting it.
template <typename Map, typename T>
void removeEntry(Map& map, const T* entry)
{
    for (const auto& filed : map) {
        if (filed.second == entry) {
            map.remove(filed.first);
            return;
        }
    }
}
} // namespace

void TUConfigCabledTool::declareTable(SerializableClassTable<TUConfigCabledTool>& table)
{
    typedef TUConfigCabledTool C;
    // The ids follow the numbering of the unit-kind parts; the step-markers order is taken as stored.
    table.name("TUConfigCabledTool")
        .attribute(42, "bQuickStopRedundancy", &C::bQuickStopRedundancy, false)
        .attribute(43, "eStepMarkersOrder", &C::eStepMarkersOrder, 0)
        .attribute(3, "bSoundEnabled", &C::bSoundEnabled, false)
        .attribute(47, "bVibratorEnabled", &C::bVibratorEnabled, false)
        .compositionRow(new ResultTypeMapRow<C, CableToolBuzzerConfig>(
            "itsCableToolBuzzerConfig", &C::itsCableToolBuzzerConfig, &C::entriesRead,
            &BuzzerConfig::getTBuzzerResultType, &BuzzerConfig::setTBuzzerResultType,
            {std::begin(kCabledBuzzerResultTypes), std::end(kCabledBuzzerResultTypes)}))
        .compositionRow(new ResultTypeMapRow<C, VibratorConfig>(
            "itsVibratorConfig", &C::itsVibratorConfig, &C::entriesRead, &VibratorConfig::getTVibratorResultType,
            &VibratorConfig::setTVibratorResultType,
            {std::begin(kVibratorResultTypes), std::end(kVibratorResultTypes)}));
}

void TUConfigCabledTool::restoreDefaults()
{
    classTable().reset(*this);
    setBCurveEnabled(true);
    for (int32_t resultType : kCabledBuzzerResultTypes)
        itsCableToolBuzzerConfig.add(resultType, new CableToolBuzzerConfig(resultType));
    for (int32_t resultType : kVibratorResultTypes)
        itsVibratorConfig.add(resultType, new VibratorConfig(resultType));
}

CableToolBuzzerConfig* TUConfigCabledTool::getItsCableToolBuzzerConfig(int32_t resultType) const
{
    CableToolBuzzerConfig* entry = nullptr;
    itsCableToolBuzzerConfig.lookUp(resultType, entry);
    return entry;
}

VibratorConfig* TUConfigCabledTool::getItsVibratorConfig(int32_t resultType) const
{
    VibratorConfig* entry = nullptr;
    itsVibratorConfig.lookUp(resultType, entry);
    return entry;
}

void TUConfigCabledTool::removeItsCableToolBuzzerConfig(const CableToolBuzzerConfig* entry)
{
    removeEntry(itsCableToolBuzzerConfig, entry);
}

void TUConfigCabledTool::removeItsVibratorConfig(const VibratorConfig* entry)
{
    removeEntry(itsVibratorConfig, entry);
}

SERIALIZABLE_TABLE_INSTANCE(TUConfigCabledTool)
