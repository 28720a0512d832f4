// The figures of the report and of the statistics count what their labels say, on the rows that a battery tool and
// an Ethernet controller leave as the storage writes them: a tightening with its general status (1, -1, or 0 for
// none), a loosening with its general status too, a batch increment or decrement with -2 and no tool row. "OK" and
// "not OK" count tightenings, "Loosening" loosenings, the batch figures the batch rows, each checked against the
// same figure counted by the sqlite3 program from the result's type.
#include "StatisticsTestSupport.h"

#include "report/ReportCountThread.h"

namespace figuresbytypetest {

namespace {

// One result as stored: its controller, number, type, status and the tool rows it has (spindle:serial, none for
// a batch row).
struct StoredResult {
    int controller;
    int number;
    int type;
    int status;
    QStringList tools;
};

// A battery tool (controller 1, one tool "BT-7" on spindle 1): 9 tightenings (4 OK, 2 NOK, 3 of no status),
// 7 loosenings (3 OK, 4 of no status), 2 batch increments and 2 batch decrements. An Ethernet controller
// (controller 2, spindles 1 and 2): 5 OK and 3 NOK tightenings on both spindles, 3 loosenings (2 OK, 1 NOK) on
// spindle 1, a batch increment and a batch decrement.
QList<StoredResult> storedResults()
{
    QList<StoredResult> rows;
    int number = 0;
    const auto add = [&](int controller, int type, int status, int count, const QStringList& tools) {
        for (int i = 0; i < count; ++i)
            rows << StoredResult{controller, ++number, type, status, tools};
    };
    const QStringList tool = {QStringLiteral("1:BT-7")};
    add(1, 1, 1, 4, tool);
    add(1, 1, -1, 2, tool);
    add(1, 1, 0, 3, tool);
    add(1, 2, 1, 3, tool);
    add(1, 2, 0, 4, tool);
    add(1, 3, -2, 2, {});
    add(1, 4, -2, 2, {});
    const QStringList spindles = {QStringLiteral("1:E-1"), QStringLiteral("2:E-2")};
    add(2, 1, 1, 5, spindles);
    add(2, 1, -1, 3, spindles);
    add(2, 2, 1, 2, {QStringLiteral("1:E-1")});
    add(2, 2, -1, 1, {QStringLiteral("1:E-1")});
    add(2, 3, -2, 1, {});
    add(2, 4, -2, 1, {});
    return rows;
}

// The rows as the storage writes them: a tightening and a batch increment name the unit's PSet 1, a loosening
// has the PSet number -1, a batch decrement none.
QString insertStatements()
{
    QString statements = QStringLiteral(
        "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
        "ctrl_name) VALUES (1, 'F', 'L', 'W', 'Battery tool'), (2, 'F', 'L', 'W', 'Press');"
        "INSERT INTO PsetInfo_table (Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, "
        "Pset_GUIDSecondPart, Pset_version, Pset_name, Pset_date) VALUES (1, 1, 1, '11', '1', '1', 'P1', "
        "'2026-01-02T03:04:05.000Z'), (2, 1, 1, '22', '1', '1', 'P1', '2026-01-02T03:04:05.000Z');");
    for (const StoredResult& row : storedResults()) {
        const QString pset = row.type == 1 || row.type == 3 ? QStringLiteral("'%1', '1', 1").arg(row.controller * 11)
                             : row.type == 2                ? QStringLiteral("NULL, NULL, -1")
                                                            : QStringLiteral("NULL, NULL, NULL");
        statements += QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                     "res_cUniqueIdentifier, res_tuID, res_psetGUIDFirstPart, res_psetGUIDSecondPart, "
                                     "res_psetNum, res_date, res_type, res_status) VALUES ('g%1', 'g', %1, %2, 1, %3, "
                                     "'2026-01-05T10:00:00.000Z', %4, %5);")
                          .arg(row.number)
                          .arg(row.controller)
                          .arg(pset)
                          .arg(row.type)
                          .arg(row.status);
        for (const QString& tool : row.tools)
            statements += QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                                         "tools_resNum, tools_cUniqueIdentifier, tools_tuID, tools_spindleID, "
                                         "tools_spindleSerial, tools_stopReason) VALUES ('g%1', 'g', %1, %2, 1, %3, "
                                         "'%4', 3);")
                              .arg(row.number)
                              .arg(row.controller)
                              .arg(tool.section(QLatin1Char(':'), 0, 0), tool.section(QLatin1Char(':'), 1));
    }
    return statements;
}

// A selection of the page and the sqlite3 program's condition on its results r (with a tool row t where it goes
// through them).
struct FigureSelection {
    const char* name;
    int kind;
    QVariantList values;
    const char* onResult;
    const char* onTool; // empty: not through the tool rows
};

// The figure counted by the sqlite3 program: the selection's results of the type (and status), each once.
int handCount(const QString& file, const FigureSelection& selection, const QString& figure, bool report)
{
    const QString tools = QLatin1String(selection.onTool);
    const QString through = !tools.isEmpty() || report
                                ? QStringLiteral(" AND EXISTS (SELECT 1 FROM Tools_table t WHERE "
                                                 "t.tools_resGUIDFirstPart=r.res_GUIDFirstPart AND "
                                                 "t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND "
                                                 "t.tools_resNum=r.res_resNum%1)")
                                      .arg(tools.isEmpty() ? QString() : QStringLiteral(" AND ") + tools)
                                : QString();
    return reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table r WHERE %1 AND %2%3")
                                              .arg(QLatin1String(selection.onResult), figure, through))
        .toInt();
}

} // namespace

TEST(FiguresByTypeTest, EachFigureCountsWhatItsLabelSays)
{
    apptest::application();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("figures.db"));
    apptest::copyTemplate(file);
    statstest::sqlite3Exec(file, insertStatements());

    const QVariantList battery = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 1, 1};
    const QVariantList press = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 2, 1};
    // The PSet as the tree hands it: its controller and unit, no number, its GUID halves.
    const QVariantList pset = {QStringLiteral("F"), QStringLiteral("L"),  QStringLiteral("W"), 1, 1,
                               QVariant(),          QStringLiteral("11"), QStringLiteral("1")};
    // The report's pie counts what has tool rows: no batch row.
    const struct {
        FigureSelection selection;
        QMap<int, int> statistics; // 1 OK, -1 not OK, -2 loosening, 3 and 4 batch increments and decrements
    } cases[] = {
        {{"battery tool", 4, battery.mid(0, 4), "r.res_cUniqueIdentifier=1", ""},
         {{1, 4}, {-1, 2}, {-2, 7}, {3, 2}, {4, 2}}},
        {{"battery tool's unit", 5, battery, "r.res_cUniqueIdentifier=1 AND r.res_tuID=1", ""},
         {{1, 4}, {-1, 2}, {-2, 7}, {3, 2}, {4, 2}}},
        {{"battery tool's spindle", 6, battery + QVariantList{1}, "r.res_cUniqueIdentifier=1 AND r.res_tuID=1",
          "t.tools_spindleID=1"},
         {{1, 4}, {-1, 2}, {-2, 7}, {3, 0}, {4, 0}}},
        {{"battery tool's tool", 8, battery + QVariantList{1, QStringLiteral("BT-7")},
          "r.res_cUniqueIdentifier=1 AND r.res_tuID=1", "t.tools_spindleID=1 AND t.tools_spindleSerial='BT-7'"},
         {{1, 4}, {-1, 2}, {-2, 7}, {3, 0}, {4, 0}}},
        {{"battery tool's PSet", 11, pset, "r.res_psetGUIDFirstPart='11' AND r.res_psetGUIDSecondPart='1'", ""},
         {{1, 4}, {-1, 2}, {-2, 0}, {3, 2}, {4, 0}}},
        {{"Ethernet controller", 4, press.mid(0, 4), "r.res_cUniqueIdentifier=2", ""},
         {{1, 5}, {-1, 3}, {-2, 3}, {3, 1}, {4, 1}}},
        {{"Ethernet controller's spindle 1", 6, press + QVariantList{1}, "r.res_cUniqueIdentifier=2 AND r.res_tuID=1",
          "t.tools_spindleID=1"},
         {{1, 5}, {-1, 3}, {-2, 3}, {3, 0}, {4, 0}}},
        {{"Ethernet controller's spindle 2", 6, press + QVariantList{2}, "r.res_cUniqueIdentifier=2 AND r.res_tuID=1",
          "t.tools_spindleID=2"},
         {{1, 5}, {-1, 3}, {-2, 0}, {3, 0}, {4, 0}}},
    };
    // Each figure as the sqlite3 program counts it from the type.
    const QMap<int, QString> figures = {{1, QStringLiteral("r.res_type=1 AND r.res_status=1")},
                                        {-1, QStringLiteral("r.res_type=1 AND r.res_status=-1")},
                                        {-2, QStringLiteral("r.res_type=2")},
                                        {3, QStringLiteral("r.res_type=3")},
                                        {4, QStringLiteral("r.res_type=4")}};
    Datas::getInstance(file);
    {
        StatisticsQueryThread statistics;
        ReportCountThread report;
        quint64 token = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.selection.name);
            bool ok = false;
            const QMap<int, int> counted = statstest::asMap(
                statstest::countResults(statistics, c.selection.kind, c.selection.values, {}, ok));
            ASSERT_TRUE(ok);
            EXPECT_EQ(counted, c.statistics);
            for (auto it = figures.constBegin(); it != figures.constEnd(); ++it)
                EXPECT_EQ(counted.value(it.key()), handCount(file, c.selection, it.value(), false)) << it.key();

            reporttest::Answers answers;
            answers.follow(report);
            const ReportRequest request{++token, c.selection.kind, c.selection.values, {}};
            report.setRequest(request);
            report.start();
            ASSERT_TRUE(answers.waitForEnds(1));
            EXPECT_TRUE(reporttest::waitIdle(report));
            const QVariantList pie = answers.ends.first().value.toList();
            EXPECT_EQ(pie.value(0).toInt(), c.statistics.value(1));
            EXPECT_EQ(pie.value(1).toInt(), c.statistics.value(-1));
            EXPECT_EQ(pie.value(0).toInt(), handCount(file, c.selection, figures.value(1), true));
            EXPECT_EQ(pie.value(1).toInt(), handCount(file, c.selection, figures.value(-1), true));
        }
        // The PSet page: the OK and not OK tightenings of each PSet, the batch increment that names it aside.
        bool ok = false;
        QStringList psets;
        for (const StatisticsQueryThread::PsetCounts& counted :
             statstest::countPsets(statistics, 4, battery.mid(0, 4), {}, ok))
            psets << QStringLiteral("%1 %2/%3").arg(counted.key).arg(counted.ok).arg(counted.nok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(psets, QStringList{QStringLiteral("11:1 4/2")});
    }
    Datas::deleteInstance();
}

} // namespace figuresbytypetest
