/*
 * SQL texts that look up a single controller, with named placeholders for the values to bind.
 */
#include "database/ControllerRowStatements.h"

QString ControllerRowStatements::controllerPath()
{
    return QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_name, ctrl_type "
                          "FROM Controllers_table WHERE ctrl_uniqueIdentifier =:cIdentifier");
}

QString ControllerRowStatements::controllerPlace()
{
    return QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea FROM Controllers_table "
                          "WHERE ctrl_uniqueIdentifier=:id");
}

// Both values must match, and a null bound to either finds no row, since an SQL comparison with
// NULL is not true.
QString ControllerRowStatements::controllerIdAndAddress()
{
    return QStringLiteral("SELECT ctrl_uniqueIdentifier, ctrl_IP  FROM Controllers_table WHERE ctrl_MAC=:mac "
                          "AND ctrl_serial=:sn");
}
