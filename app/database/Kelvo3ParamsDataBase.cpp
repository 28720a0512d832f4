/*
 * Sorts the tables of an exported parameters file by the unit number in their names, and decides
 * whether the identity read from it will do. sortTable takes one name at a time and fills the map
 * and the unit list; itemTables joins what it gathered.
 */
#include "database/Kelvo3ParamsDataBase.h"

#include "utils/AppLog.h"

Kelvo3ParamsDataBase::Kelvo3ParamsDataBase(const QString& folder)
    : ControllerExportDataBase(folder + QStringLiteral("Kelvo3params.db"))
{
}

Kelvo3ParamsDataBase::~Kelvo3ParamsDataBase() = default;

bool Kelvo3ParamsDataBase::sortTable(const QString& name)
{
    if (name.contains(QLatin1String("PSet"))) {
        const int tu = name.indexOf(QLatin1String("_TU"));
        // A PSet table without a unit part belongs to no unit and is left out.
        if (tu < 0)
            return false;
        // Keeps the text between the first "_TU" and the next one: "PSet_TU2_TU5" leaves "2", as
        // does "PSet_TU2".
        QString rest = name.mid(tu + 3);
        const int next = rest.indexOf(QLatin1String("_TU"));
        if (next >= 0)
            rest = rest.left(next);
        const int unit = unitNumber(rest);
        m_psetTables[unit] << name;
        // A unit with several PSet tables is listed once, in the order first met.
        if (!m_tighteningUnits.contains(unit))
            m_tighteningUnits << unit;
        return false;
    }
    if (name.contains(QLatin1String("AP")))
        return false;
    return name.contains(QLatin1String("Identity"));
}

bool Kelvo3ParamsDataBase::identityAccepted() const
{
    // The controller name may be empty here: it is logged but not required.
    const bool accepted = !m_macAddress.isEmpty() && !m_serialNumber.isEmpty();
    APP_DEBUG("Kelvo3ParamsDataBase", QStringLiteral("Controller name : ") + m_controllerName);
    APP_DEBUG("Kelvo3ParamsDataBase", QStringLiteral("Controller MAC : ") + m_macAddress);
    APP_DEBUG("Kelvo3ParamsDataBase", QStringLiteral("Controller SERIAL : ") + m_serialNumber);
    APP_DEBUG("Kelvo3ParamsDataBase",
              QStringLiteral("Accepted : ") + (accepted ? QStringLiteral("true") : QStringLiteral("false")));
    return accepted;
}

QStringList Kelvo3ParamsDataBase::itemTables() const
{
    QStringList tables;
    for (const QStringList& unit : m_psetTables)
        tables += unit;
    return tables;
}

#include "moc_Kelvo3ParamsDataBase.cpp"
