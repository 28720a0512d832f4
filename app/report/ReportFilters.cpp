#include "report/ReportFilters.h"

#include "filtermenus/MakeFilters.h"

QString ReportFilters::columnKey(int profileColumn)
{
    switch (profileColumn) {
    case 0:
        return QStringLiteral("res_resNum");
    case 1:
    case 2:
    case 3:
        return QStringLiteral("res_date");
    case 4:
        return QStringLiteral("res_type");
    case 5:
        return QStringLiteral("res_status");
    case 6:
        return QStringLiteral("ctrl_factory");
    case 7:
        return QStringLiteral("ctrl_assemblyLine");
    case 8:
        return QStringLiteral("ctrl_workingArea");
    case 9:
        return QStringLiteral("ctrl_name");
    case 11:
        return QStringLiteral("ctrl_type");
    case 12:
        return QStringLiteral("ctrl_softVers");
    case 13:
        return QStringLiteral("ctrl_MAC");
    case 14:
        return QStringLiteral("ctrl_serial");
    case 15:
        return QStringLiteral("ctrl_IP");
    case 16:
        return QStringLiteral("res_tuID");
    case 18:
        return QStringLiteral("res_apNum");
    case 21:
        return QStringLiteral("res_psetNum");
    case 24:
        return QStringLiteral("tools_spindleID");
    case 25:
        return QStringLiteral("tools_spindleSerial");
    case 26:
    case 85:
        return QStringLiteral("res_tightCode1");
    default:
        if (profileColumn >= 86 && profileColumn <= 94)
            return QStringLiteral("res_tightCode%1").arg(profileColumn - 84);
        return QString();
    }
}

Filter ReportFilters::merged(const Filter& filter, const Filter& extra)
{
    Filter result = filter;
    for (auto it = extra.values.constBegin(); it != extra.values.constEnd(); ++it) {
        result.values.insert(it.key(), it.value());
        result.operators.insert(it.key(), extra.operators.value(it.key()));
        if (extra.functions.contains(it.key()))
            result.functions.insert(it.key(), extra.functions.value(it.key()));
        else
            result.functions.remove(it.key());
    }
    // Every bound of the merged filter joins the others with "AND", whatever the order of their names.
    result.connectors.clear();
    for (int i = 1; i < result.values.size(); ++i)
        result.connectors.append(QStringLiteral("AND"));
    return result;
}

QMap<QString, Filter> ReportFilters::fromProfile(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& profile)
{
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> known;
    for (auto it = profile.constBegin(); it != profile.constEnd(); ++it)
        if (!columnKey(it.key()).isEmpty())
            known.insert(it.key(), it.value());
    // The builders of the column menus, as a restored profile makes them (a number entry without a number, a
    // controller type not chosen give no filter).
    const QMap<Enum_ProfileColumn, Filter> built = makeFilters(known);
    QMap<QString, Filter> filters;
    for (auto it = built.constBegin(); it != built.constEnd(); ++it) {
        const QString key = columnKey(it.key());
        const bool dates = it.key() >= PROFILE_COL_RESULT_DATE && it.key() <= PROFILE_COL_RESULT_DATE_TIME;
        if (dates && filters.contains(key))
            filters.insert(key, merged(filters.value(key), it.value()));
        else
            filters.insert(key, it.value());
    }
    return filters;
}
