// The statements a paged result view runs for its first page, as its row query writes them (the results form,
// newest first), with their bound values for a file made by ResultsDatabaseMaker, and the look-ups of the
// tools of results. Shared by the index tests and the results database benchmark: each must show no full scan
// of Result_table or Tools_table in its query plan.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace resultviews {

struct Statement {
    const char* name;
    QString text;
    QList<QPair<QString, QVariant>> binds;
};

inline QString rowColumns()
{
    return QStringLiteral(
        "SELECT DISTINCT res_tuID, res_date,res_GUIDFirstPart,res_GUIDSecondPart,res_resNum,tUnint_name,ctrl_factory,"
        "ctrl_assemblyLine,ctrl_workingArea,ctrl_name,ctrl_IP,ctrl_MAC,ctrl_serial,ctrl_type,ctrl_softVers,"
        "ctrl_isWorkgroup,ctrl_uniqueIdentifier");
}

// The row statement of the results form: tools sub-select (or nothing), controller conditions, result
// conditions after the result types, newest first.
inline QString rowStatement(const QString& tools, const QString& controllerConditions, const QString& resultConditions)
{
    QString text = rowColumns() + QStringLiteral(" FROM Result_table");
    if (!tools.isEmpty())
        text += tools + QStringLiteral(")") + QStringLiteral(" ")
                + QStringLiteral("ON tools_resGUIDFirstPart=res_GUIDFirstPart AND tools_resGUIDSecondPart=res_GUIDSecondPart "
                                 "AND tools_resNum=res_resNum");
    text += QStringLiteral(" JOIN (") + QStringLiteral("SELECT * FROM Controllers_table") + QStringLiteral(" ")
            + controllerConditions + QStringLiteral(")") + QStringLiteral(" ")
            + QStringLiteral("ON res_cUniqueIdentifier=ctrl_uniqueIdentifier") + QStringLiteral(" JOIN TighteningUnits_table ")
            + QStringLiteral("ON tUnint_ID=res_tuID AND tUnint_cUniqueIdentifier=res_cUniqueIdentifier")
            + QStringLiteral(" WHERE ") + QStringLiteral("((res_type = 1) OR (res_type = 2) OR (res_type = 3) OR (res_type = 4)) ")
            + resultConditions + QStringLiteral(" ORDER BY ") + QStringLiteral(" date(res_date)") + QStringLiteral(" DESC");
    return text;
}

// psetGuid1 and psetGuid2 are the halves (decimal texts) of a PSet of unit 1 of controller 1.
inline QList<Statement> firstPageStatements(const QString& psetGuid1, const QString& psetGuid2, int psetNumber)
{
    const QString toolsHead = QStringLiteral(
        " JOIN ( SELECT DISTINCT tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum FROM Tools_table");
    return {
        {"whole base (factory)", rowStatement(QString(), QStringLiteral(" WHERE ctrl_factory=:fact"), QString()),
         {{QStringLiteral(":fact"), QStringLiteral("Factory")}}},
        {"place (working area)",
         rowStatement(QString(),
                      QStringLiteral(" WHERE ctrl_factory=:fact AND ctrl_assemblyLine=:asLine AND "
                                     "ctrl_workingArea=:workingArea"),
                      QString()),
         {{QStringLiteral(":fact"), QStringLiteral("Factory")},
          {QStringLiteral(":asLine"), QStringLiteral("Line 1")},
          {QStringLiteral(":workingArea"), QStringLiteral("Area 1")}}},
        {"controller", rowStatement(QString(), QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid"), QString()),
         {{QStringLiteral(":cid"), 1}}},
        {"tightening unit",
         rowStatement(QString(), QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid"), QStringLiteral("AND res_tuID=:tuID")),
         {{QStringLiteral(":cid"), 1}, {QStringLiteral(":tuID"), 1}}},
        {"PSet number",
         rowStatement(QString(), QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid"),
                      QStringLiteral("AND res_tuID=:tuID AND res_psetNum=:psetID")),
         {{QStringLiteral(":cid"), 1}, {QStringLiteral(":tuID"), 1}, {QStringLiteral(":psetID"), psetNumber}}},
        {"PSet GUID",
         rowStatement(QString(), QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid"),
                      QStringLiteral("AND res_tuID=:tuID AND res_psetNum=:psetID AND res_psetGUIDFirstPart=:psetGUID1 "
                                     "AND res_psetGUIDSecondPart=:psetGUID2")),
         {{QStringLiteral(":cid"), 1},
          {QStringLiteral(":tuID"), 1},
          {QStringLiteral(":psetID"), psetNumber},
          {QStringLiteral(":psetGUID1"), psetGuid1},
          {QStringLiteral(":psetGUID2"), psetGuid2}}},
        {"spindle (tools)",
         rowStatement(toolsHead + QStringLiteral(" WHERE ")
                          + QStringLiteral("tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND tools_spindleID=:spID"),
                      QString(), QString()),
         {{QStringLiteral(":cid"), 1}, {QStringLiteral(":tuID"), 1}, {QStringLiteral(":spID"), 1}}},
        {"tool (tools)",
         rowStatement(toolsHead + QStringLiteral(" ") + QStringLiteral(" WHERE ")
                          + QStringLiteral("tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND tools_spindleID=:spID "
                                           "AND tools_spindleSerial=:toolSerial"),
                      QString(), QString()),
         {{QStringLiteral(":cid"), 1},
          {QStringLiteral(":tuID"), 1},
          {QStringLiteral(":spID"), 1},
          {QStringLiteral(":toolSerial"), QStringLiteral("T1-1")}}},
        {"tool rows of a result",
         QStringLiteral("SELECT * FROM Tools_table WHERE tools_resGUIDFirstPart=:g1 AND tools_resGUIDSecondPart=:g2 "
                        "AND tools_resNum=:num"),
         {{QStringLiteral(":g1"), QStringLiteral("1")}, {QStringLiteral(":g2"), QStringLiteral("2")}, {QStringLiteral(":num"), 3}}},
    };
}

} // namespace resultviews
