/*
 * Sorts the tables of an exported results file into three maps, each keyed by the unit number in
 * the table name, and judges the identity read from it. itemTables joins what sortTable gathered.
 */
#include "database/Kelvo3ResultsDataBase.h"

Kelvo3ResultsDataBase::Kelvo3ResultsDataBase(const QString& folder)
    : ControllerExportDataBase(folder + QStringLiteral("Kelvo3results.db"))
{
}

Kelvo3ResultsDataBase::~Kelvo3ResultsDataBase() = default;

bool Kelvo3ResultsDataBase::sortTable(const QString& name)
{
    if (name.contains(QLatin1String("APResults"))) {
        m_apResultTables[unitNumber(QString(name).remove(QStringLiteral("APResults_TU")))] << name;
        return false;
    }
    if (name.contains(QLatin1String("TightResults"))) {
        m_tighteningResultTables[unitNumber(QString(name).remove(QStringLiteral("TightResults_TU")))] << name;
        return false;
    }
    if (name.contains(QLatin1String("Curves"))) {
        // Both curve prefixes lead to one list per unit: "CurvesNOK_TU3_TOOL1" becomes "3_TOOL1",
        // then "3".
        QString rest = QString(name).remove(QStringLiteral("CurvesOK_TU")).remove(QStringLiteral("CurvesNOK_TU"));
        const int tool = rest.indexOf(QLatin1String("_TOOL"));
        if (tool >= 0)
            rest = rest.left(tool);
        m_curveTables[unitNumber(rest)] << name;
        return false;
    }
    return name.contains(QLatin1String("Identity"));
}

bool Kelvo3ResultsDataBase::identityAccepted() const
{
    // Stricter than the parameters database: the controller name is required as well.
    return !m_controllerName.isEmpty() && !m_macAddress.isEmpty() && !m_serialNumber.isEmpty();
}

QStringList Kelvo3ResultsDataBase::itemTables() const
{
    QStringList tables;
    // The maps are reached by pointer, so none is copied; their tables come out kind by kind, in
    // this order.
    for (const TableMap* map : {&m_apResultTables, &m_tighteningResultTables, &m_curveTables})
        for (const QStringList& unit : *map)
            tables += unit;
    return tables;
}

#include "moc_Kelvo3ResultsDataBase.cpp"
