/*
 * Looks the unit's name up in the settings on every call instead of caching it, so a changed unit
 * shows at once.
 */
#include "filtermenus/FilterPlainUnit.h"

#include "settings/Settings.h"

FilterPlainUnit::FilterPlainUnit(int unit, const QString& text) : itsUnit(unit), itsText(text) {}

QString FilterPlainUnit::text() const
{
    if (itsUnit == kUnitText)
        return itsText;
    return Settings::getInstance()->getUnitName(static_cast<eUnit>(itsUnit));
}

QString FilterPlainUnit::format(double value)
{
    return QString::number(value, 'f', 2);
}
