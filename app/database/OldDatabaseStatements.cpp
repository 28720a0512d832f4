#include "database/OldDatabaseStatements.h"

QString OldDatabaseStatements::curveCount()
{
    return QStringLiteral("SELECT COUNT(curve_GUID) FROM CurvesResults_table WHERE curve_cMAC=:cMAC AND "
                          "curve_cSerial=:cSerial AND curve_tuID=:tuId");
}

QString OldDatabaseStatements::curveKeys()
{
    return QStringLiteral("SELECT curve_GUID FROM CurvesResults_table WHERE curve_cMAC=:cMAC AND "
                          "curve_cSerial=:cSerial AND curve_tuID=:tuId");
}

QString OldDatabaseStatements::curveMarkup()
{
    return QStringLiteral("SELECT curve_markup FROM CurvesResults_table WHERE curve_GUID=:GUID");
}

QString OldDatabaseStatements::assemblyProcessCount()
{
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT ap_GUID, ap_num FROM "
                          "AssemblyProcessResults_table JOIN Result_table ON ap_GUID=res_apGUID AND "
                          "ap_num=res_apNum WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                          "res_tuID=:tuId)");
}

QString OldDatabaseStatements::assemblyProcessKeys()
{
    return QStringLiteral("SELECT DISTINCT res_apGUID, res_apNum FROM Result_table WHERE "
                          "res_cMAC=:cMAC AND res_cSerial=:cSerial AND res_tuID=:tuId");
}

QString OldDatabaseStatements::assemblyProcessMarkup()
{
    return QStringLiteral("SELECT ap_markup FROM AssemblyProcessResults_table WHERE ap_GUID=:GUID AND "
                          "ap_num=:NUM");
}

QString OldDatabaseStatements::psetCount()
{
    return QStringLiteral("SELECT COUNT(DISTINCT Pset_GUID) FROM PsetInfo_table JOIN Result_table ON "
                          "res_psetGUID=Pset_GUID WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                          "res_tuID=:tuId");
}

QString OldDatabaseStatements::psetKeys()
{
    return QStringLiteral("SELECT DISTINCT Pset_GUID FROM PsetInfo_table JOIN Result_table ON "
                          "res_psetGUID=Pset_GUID WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                          "res_tuID=:tuId");
}

QString OldDatabaseStatements::psetMarkup()
{
    return QStringLiteral("SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUID=:GUID");
}

QString OldDatabaseStatements::resultCount()
{
    return QStringLiteral("SELECT COUNT(res_GUID) FROM Result_table WHERE res_cMAC=:cMAC AND "
                          "res_cSerial=:cSerial AND res_tuID=:tuId");
}

QString OldDatabaseStatements::resultKeys()
{
    return QStringLiteral("SELECT res_GUID FROM Result_table WHERE res_cMAC=:cMAC AND "
                          "res_cSerial=:cSerial AND res_tuID=:tuId");
}

QString OldDatabaseStatements::resultMarkup()
{
    return QStringLiteral("SELECT res_markup FROM Result_table WHERE res_cMAC=:cMAC AND "
                          "res_cSerial=:cSerial AND res_tuID=:tuId AND res_GUID=:GUID");
}

QString OldDatabaseStatements::factories()
{
    return QStringLiteral("SELECT * FROM Factory_table");
}

QString OldDatabaseStatements::insertFactory()
{
    return QStringLiteral("INSERT INTO Factory_table values(:fact, :comment)");
}

QString OldDatabaseStatements::assemblyLines()
{
    return QStringLiteral("SELECT * FROM AssemblyLine_table");
}

QString OldDatabaseStatements::insertAssemblyLine()
{
    return QStringLiteral("INSERT INTO AssemblyLine_table values(:fact, :assLine, :comment)");
}

QString OldDatabaseStatements::workingAreas()
{
    return QStringLiteral("SELECT * FROM WorkingArea_table");
}

QString OldDatabaseStatements::insertWorkingArea()
{
    return QStringLiteral("INSERT INTO WorkingArea_table values(:fact, :assLine, :workingArea, :comment)");
}

QString OldDatabaseStatements::controllerCount()
{
    return QStringLiteral("SELECT COUNT(*) FROM Controllers_table");
}

QString OldDatabaseStatements::controllers()
{
    return QStringLiteral("SELECT * FROM Controllers_table");
}

QString OldDatabaseStatements::tighteningUnits()
{
    return QStringLiteral("SELECT DISTINCT tUnint_ID, tUnint_name  FROM TighteningUnits_table WHERE "
                          "tUnint_cMAC=:cMAC AND tUnint_cSerial=:cSerial");
}
