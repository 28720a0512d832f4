// Every writer of a file the user names (the view's CSV and result scan, the model's, the result tree's markups,
// a table's CSV, the curve CSV and the curve print) refuses a file the program holds open: the loaded results
// database under any of its names (a link, a hard link), its journal's name, and the settings database. The file
// keeps its rows.
#include "ResultTreeViewFixture.h"

#include "charts/CurveCsvWriter.h"
#include "charts/CurveWindow.h"
#include "resultmodels/ResultViewExport.h"
#include "resultwindows/ResultTreeView.h"
#include "widgets/CSVTableExport.h"
#include "widgets/ExportSaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

namespace heldfileexporttest {

using resulttreeviewtest::MadeResults;

class HeldFileExport : public MadeResults {};

// Each writer handed a path (the curve print through the asker's print dialog): true when it says the file was written.
struct Writer {
    const char* name;
    std::function<bool(RecordingAsker&, ProfileResultTreeModel&, const QString&)> write;
};

bool viewExport(ResultViewExport::Kind kind, const ProfileResultTreeModel& model, const QString& path)
{
    ResultViewExport job(kind, model, path);
    if (!job.start())
        return false;
    // Its end is told on the row thread: read from the job's own outcome, which may have come before this look.
    return EventWait::until([&job] { return job.outcome() != ResultViewExport::OutcomeRunning; }, 60000)
           && job.outcome() == ResultViewExport::OutcomeWritten;
}

TEST_F(HeldFileExport, EveryWriterRefusesTheFilesTheProgramHoldsAndTheyKeepTheirRows)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    const QString results = Datas::getInstance()->getDatabaseLocation();
    const QVariant rows = column(QStringLiteral("SELECT count(*) FROM Result_table")).value(0);
    ASSERT_GT(rows.toInt(), 0);
    const QVariant settingsTables = apptest::selectColumn(Settings::dataBasePath(),
                                                          QStringLiteral("SELECT count(*) FROM sqlite_master"))
                                        .value(0);
    ASSERT_GT(settingsTables.toInt(), 0);
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("results-link.db"));
    ASSERT_TRUE(QFile::link(results, link));
    // Another name of the file itself, in its folder (a hard link stays on its file system).
    const QString hardLink = QFileInfo(results).absolutePath() + QStringLiteral("/results-hard-link.db");
    ASSERT_EQ(::link(QFile::encodeName(results).constData(), QFile::encodeName(hardLink).constData()), 0);

    const Writer writers[] = {
        {"view CSV", [](RecordingAsker&, ProfileResultTreeModel& m,
                        const QString& path) { return viewExport(ResultViewExport::KindCsv, m, path); }},
        {"view result scan", [](RecordingAsker&, ProfileResultTreeModel& m,
                                const QString& path) { return viewExport(ResultViewExport::KindResultScan, m, path); }},
        {"model CSV",
         [](RecordingAsker&, ProfileResultTreeModel& m, const QString& path) { return m.writeCSVFile(path); }},
        {"model result scan",
         [](RecordingAsker&, ProfileResultTreeModel& m, const QString& path) { return m.writeResultScanFile(path); }},
        {"result markup",
         [](RecordingAsker&, ProfileResultTreeModel&, const QString& path) {
             QString reason;
             const bool written = ResultTreeView::writeTextFile(path, QStringLiteral("<Result/>"), false, reason);
             EXPECT_TRUE(written || reason == ExportSaveFile::refusalText()) << reason.toStdString();
             return written;
         }},
        {"table CSV",
         [](RecordingAsker&, ProfileResultTreeModel&, const QString& path) {
             QStandardItemModel cells(2, 2);
             QTableView table;
             table.setModel(&cells);
             CSVTableExport exporter;
             exporter.setTable(&table);
             return exporter.exportToFile(path);
         }},
        {"curve CSV",
         [](RecordingAsker&, ProfileResultTreeModel&, const QString& path) {
             QString error;
             const bool written = CurveCsvWriter::writeFile(path, {}, &error);
             EXPECT_TRUE(written || error == ExportSaveFile::refusalText()) << error.toStdString();
             return written;
         }},
        {"curve print",
         [](RecordingAsker& asker, ProfileResultTreeModel&, const QString& path) {
             CurveWindow window(nullptr);
             asker.printAnswers.push_back(true);
             asker.printToFile = path;
             const int criticals = asker.criticals.size();
             window.onPrintCurves();
             asker.printToFile.clear();
             return asker.criticals.size() == criticals;
         }},
    };
    const QString held[] = {results, link, hardLink, results + QStringLiteral("-journal"), Settings::dataBasePath()};
    for (const Writer& writer : writers) {
        for (const QString& path : held) {
            SCOPED_TRACE(std::string(writer.name) + " into " + path.toStdString());
            EXPECT_FALSE(writer.write(m_asker, *model, path));
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_FALSE(QFileInfo::exists(results + QStringLiteral("-journal")));
            EXPECT_EQ(apptest::selectColumn(results, QStringLiteral("SELECT count(*) FROM Result_table")).value(0),
                      rows);
            EXPECT_EQ(
                apptest::selectColumn(Settings::dataBasePath(), QStringLiteral("SELECT count(*) FROM sqlite_master"))
                    .value(0),
                settingsTables);
        }
        // Another file is written as before.
        const QString other = elsewhere.filePath(QStringLiteral("other-%1.pdf").arg(&writer - writers));
        EXPECT_TRUE(writer.write(m_asker, *model, other)) << writer.name;
        EXPECT_TRUE(QFileInfo::exists(other)) << writer.name;
    }
    // Only a name goes: the file stays under its own.
    EXPECT_EQ(::unlink(QFile::encodeName(hardLink).constData()), 0);
}

} // namespace heldfileexporttest
