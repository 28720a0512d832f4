// The exports of ProfileResultTreeModel: the proposed file names per selection kind (stored names with "/"
// made safe), and, over a results database made by the results-database maker and loaded whole through the
// models-maker and row threads, the CSV export and the result-scan file as golden files, written through a
// file put in place once complete (CSV with a byte-order mark, result scan without). An empty model, a file
// that cannot be written, the export folder and the opener of a written file.
// Set KELVO_UPDATE_GOLDEN=1 to write the golden files anew from what the model writes.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "ExportsFixture.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "ResultsDatabaseMaker.h"

#include "database/Datas.h"
#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextStream>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace profileresulttreemodelexportstest {

// The bytes of a golden file; written anew from actual when KELVO_UPDATE_GOLDEN is set.
QByteArray golden(const QString& name, const QByteArray& actual)
{
    const QString path = QStringLiteral(KELVO_TEST_SOURCE_DIR "/golden/") + name;
    if (qEnvironmentVariableIsSet("KELVO_UPDATE_GOLDEN")) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString written(const std::function<void(QTextStream&)>& write)
{
    QString text;
    QTextStream stream(&text);
    write(stream);
    stream.flush();
    return text;
}

// A word of the proposed names, as the model's context translates it.
QString exportsText(const char* key)
{
    return QCoreApplication::translate("ProfileResultTreeModel", key);
}

// The date-and-time part every proposed CSV name ends with.
const QString kExportsDateTimePattern = QStringLiteral("_\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.csv");

class Exports : public exportstest::ExportsFixture {
protected:
    // A results database of two controllers (two units, two tools, nine results a unit), loaded; then the
    // results of one PSet number of a unit of controller 1 built into a model and loaded whole; change runs on
    // the file (with the unit and the PSet number) before the model is made.
    ProfileResultTreeModel* loadedModel(const std::function<void(const QString&, int, int)>& change = {})
    {
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 9);
        sizes.controller.curves = false;
        QString error;
        EXPECT_TRUE(ResultsDatabaseMaker::make(Datas::defaultDataBasePath(), 11, sizes, error)) << error.toStdString();
        Datas* datas = Datas::getInstance();
        EXPECT_TRUE(datas->loadDataBase());
        EXPECT_TRUE(datas->connectDataBase());
        EXPECT_TRUE(datas->initialize());
        // The PSet number with the most results of the unit.
        const QVariantList found = apptest::selectColumn(
            datas->getDatabaseLocation(),
            QStringLiteral("SELECT res_tuID || ' ' || res_psetNum FROM Result_table WHERE res_cUniqueIdentifier = 1 "
                           "AND res_type = 1 GROUP BY res_tuID, res_psetNum ORDER BY COUNT(*) DESC, res_tuID, "
                           "res_psetNum LIMIT 1"));
        const QStringList unitAndPset = found.value(0).toString().split(QLatin1Char(' '));
        m_unit = unitAndPset.value(0).toInt();
        m_pset = unitAndPset.value(1).toInt();
        if (change)
            change(datas->getDatabaseLocation(), m_unit, m_pset);
        m_thread.reset(new ModelsMakerThread());
        QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
        m_thread->setSelection(7, {QString(), QString(), QString(), 1, m_unit, m_pset});
        m_thread->start(VIEW_MODE_PROFILE_TREE, false);
        EXPECT_TRUE(models.wait(10000));
        ProfileResultTreeModel* model = m_thread->model();
        // Pages of two results: the exports write every loaded page, not only the current one.
        model->setPageSize(2);
        QSignalSpy all(model, &ProfileResultTreeModel::sg_AllIsLoaded);
        model->loadAll();
        if (!model->isAllLoaded()) {
            EXPECT_TRUE(all.wait(10000));
        }
        return model;
    }

    int m_unit = 0;
    int m_pset = 0;
};

TEST_F(Exports, ProposedNamesFollowTheSelectionKind)
{
    ProfileResultTreeModel model;
    ControllerDataStruct controller;
    controller.factory = QStringLiteral("North/Plant");
    controller.assemblyLine = QStringLiteral("Line 2");
    controller.workingArea = QStringLiteral("Area/5");
    controller.name = QStringLiteral("Press 3/B");
    controller.selectedUnit = 2;
    controller.selectedSpindle = 1;
    const struct {
        int kind;
        quint8 unit;
        const char* first;
    } names[] = {
        {0, 2, "North_Plant"},
        {1, 2, "North_Plant_Line 2"},
        {2, 2, "North_Plant_Line 2_Area_5"},
        {3, 2, "Press 3_B"},
        {4, 2, "Press 3_B_3"},
        // No unit selected (255) reads as -1 and is written 0.
        {4, ControllerDataStruct::kNoSelectedUnit, "Press 3_B_0"},
        {5, 2, "Press 3_B_3_DCT_MOT_TOOL_2"},
        {6, 0, "Press 3_B_1_DCT_MOT_TOOL_2"},
        // No result loaded: no PSet number.
        {7, 2, "Press 3_B_3_DCT_MOT_PSET"},
        {8, 2, "Press 3_B_3_DCT_MOT_PSET"},
        {9, 2, ""},
        {-1, 2, ""},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.kind);
        controller.selectionKind = n.kind;
        controller.selectedUnit = n.unit;
        model.beginSelection(controller);
        const QString name = model.exportFileName();
        const QString first = QString::fromLatin1(n.first)
                                  .replace(QStringLiteral("DCT_MOT_TOOL"), exportsText("DCT_MOT_TOOL"))
                                  .replace(QStringLiteral("DCT_MOT_PSET"), exportsText("DCT_MOT_PSET"));
        const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(first)
                                         + kExportsDateTimePattern + QStringLiteral("$"));
        EXPECT_TRUE(pattern.match(name).hasMatch()) << name.toStdString();
    }
    // The result scan: the controller name, the date and time, without blanks and slashes.
    const QString scan = model.resultScanFileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Press3_B_\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d_ResultScan$"))
                    .match(scan)
                    .hasMatch())
        << scan.toStdString();
    // The date and time are now's (the minute may turn between the two readings).
    const QDateTime before = QDateTime::currentDateTime();
    const QString proposed = model.exportFileName();
    const QDateTime after = QDateTime::currentDateTime();
    const QString stamp = proposed.mid(proposed.size() - 23, 19);
    EXPECT_TRUE(stamp == before.toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"))
                || stamp == after.toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss")))
        << proposed.toStdString();
}

TEST_F(Exports, AnEmptyModelWritesTheHeaderLineOnlyAndAnEmptyScan)
{
    ProfileResultTreeModel model;
    sCustomViewProfile profile;
    model.setProfile(profile);
    ASSERT_GT(model.columnCount(), 3);
    const QString csv = written([&](QTextStream& s) { model.exportCSV(s); });
    ASSERT_TRUE(csv.endsWith(QStringLiteral(";\n"))) << csv.toStdString();
    EXPECT_EQ(csv.count(QLatin1Char('\n')), 1) << "header texts broken over lines are written on one";
    EXPECT_EQ(csv.count(QLatin1Char(';')), model.columnCount());
    // Each field is the header text with its line breaks made blanks.
    bool broken = false;
    for (int column = 0; column < model.columnCount(); ++column)
        broken = broken || model.headerData(column, Qt::Horizontal).toString().contains(QLatin1Char('\n'));
    EXPECT_TRUE(broken) << "a header of the profile is broken over two lines";
    QStringList expected;
    for (int column = 0; column < model.columnCount(); ++column)
        expected << model.headerData(column, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_EQ(csv, expected.join(QLatin1Char(';')) + QStringLiteral(";\n"));
    EXPECT_TRUE(written([&](QTextStream& s) { model.exportResultScan(s); }).isEmpty());
    const QString path = m_folder->file(QStringLiteral("empty.txt"));
    ASSERT_TRUE(model.writeResultScanFile(path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(fileBytes(path).isEmpty());
}

// Result numbers are unsigned 32-bit: stored in the file, read by the row thread, shown, sorted and exported, a
// number above 2^31 keeps its value (it was read as a signed one and shown negative).
TEST_F(Exports, ResultNumbersOfTheWholeUnsignedRangeKeepTheirValue)
{
    const QList<qint64> numbers{0, 2147483647LL, 2147483648LL, 4293478623LL, 4294967295LL};
    ProfileResultTreeModel* model = loadedModel([&numbers](const QString& file, int unit, int pset) {
        // Two more results of the unit run the PSet, so that the model holds one result per number.
        const QString unitResults
            = QStringLiteral("res_cUniqueIdentifier = 1 AND res_type = 1 AND res_tuID = %1").arg(unit);
        apptest::runSql(file, {QStringLiteral("UPDATE Result_table SET (res_psetNum, res_psetGUIDFirstPart, "
                                              "res_psetGUIDSecondPart) = (SELECT res_psetNum, res_psetGUIDFirstPart, "
                                              "res_psetGUIDSecondPart FROM Result_table WHERE %1 AND res_psetNum = %2 "
                                              "LIMIT 1) WHERE rowid IN (SELECT rowid FROM Result_table WHERE %1 AND "
                                              "res_psetNum <> %2 ORDER BY rowid LIMIT 2)")
                                   .arg(unitResults)
                                   .arg(pset)});
        const QVariantList rows = apptest::selectColumn(
            file, QStringLiteral("SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier = 1 AND res_type = 1 "
                                 "AND res_tuID = %1 AND res_psetNum = %2 ORDER BY rowid LIMIT %3")
                      .arg(unit)
                      .arg(pset)
                      .arg(numbers.size()));
        ASSERT_EQ(rows.size(), numbers.size());
        QStringList statements;
        for (int i = 0; i < numbers.size(); ++i) {
            const QString row = rows.at(i).toString();
            const QString number = QString::number(numbers.at(i));
            statements << QStringLiteral("UPDATE Tools_table SET tools_resNum = %1 WHERE EXISTS (SELECT 1 FROM "
                                         "Result_table WHERE rowid = %2 AND res_GUIDFirstPart = tools_resGUIDFirstPart "
                                         "AND res_GUIDSecondPart = tools_resGUIDSecondPart AND res_resNum = "
                                         "tools_resNum)")
                              .arg(number, row)
                       << QStringLiteral("UPDATE Result_table SET res_resNum = %1 WHERE rowid = %2").arg(number, row);
        }
        apptest::runSql(file, statements);
    });
    ASSERT_TRUE(model->isAllLoaded());
    // The numbers as the model gives them, in the model's order (the view's sort by result number).
    QList<qint64> shown;
    for (int row = 0; row < model->displayedResultCount(); ++row) {
        const qint64 number = model->getResult(row).commonResultData().resNum;
        if (numbers.contains(number))
            shown << number;
    }
    QList<qint64> ascending = shown;
    std::sort(ascending.begin(), ascending.end());
    EXPECT_EQ(ascending, numbers);
    QList<qint64> descending = ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_TRUE(shown == ascending || shown == descending);
    // The CSV export writes each number as stored, none negative.
    const QString csv = written([&](QTextStream& s) { model->exportCSV(s); });
    for (qint64 number : numbers)
        EXPECT_TRUE(csv.contains(QLatin1Char(';') + QString::number(number) + QLatin1Char(';'))
                    || csv.contains(QLatin1Char('\n') + QString::number(number) + QLatin1Char(';')))
            << number;
    EXPECT_FALSE(csv.contains(QStringLiteral("-1488673")));
    EXPECT_FALSE(csv.contains(QStringLiteral("-2147483648")));
}

TEST_F(Exports, TheLoadedResultsAsGoldenFiles)
{
    ProfileResultTreeModel* model = loadedModel();
    ASSERT_TRUE(model->isAllLoaded());
    const int displayed = model->displayedResultCount();
    ASSERT_GE(displayed, 3);
    ASSERT_GE(model->pageCount(), 2);

    const QString csvPath = m_folder->file(QStringLiteral("view.csv"));
    const QString scanPath = m_folder->file(QStringLiteral("scan.txt"));
    ASSERT_TRUE(model->writeCSVFile(csvPath));
    ASSERT_TRUE(model->writeResultScanFile(scanPath));
    const QByteArray csv = fileBytes(csvPath);
    const QByteArray scan = fileBytes(scanPath);
    // UTF-8, the CSV export with a byte-order mark, the result scan without; the same text as the writers'.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(scan.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(csv.mid(3), written([&](QTextStream& s) { model->exportCSV(s); }).toUtf8());
    EXPECT_EQ(scan, written([&](QTextStream& s) { model->exportResultScan(s); }).toUtf8());
    EXPECT_EQ(csv, golden(QStringLiteral("ProfileResultTreeModelExport.csv"), csv));
    EXPECT_EQ(scan, golden(QStringLiteral("ProfileResultTreeModelResultScan.txt"), scan));

    // The file head of the result scan; the same number twice in line 5, the result lines newest first.
    const QStringList lines = QString::fromUtf8(scan).split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines.at(0), QStringLiteral("\"File revision:4\""));
    EXPECT_EQ(lines.at(2), QStringLiteral("\"Pset:%1\"").arg(m_pset));
    const QStringList counts = lines.at(4).split(QLatin1Char(';'));
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts.at(1), counts.at(2));
    EXPECT_EQ(counts.at(1).toInt(), lines.size() - 8) << "one line per scanned tool group";
    EXPECT_TRUE(lines.at(5).isEmpty());
    EXPECT_EQ(lines.at(6).count(QLatin1Char(';')), 43);
    const auto idOfLine = [](const QString& line) { return line.split(QLatin1Char(';')).value(25); };
    const QString firstDisplayedId
        = model->getResult(0).resultColumnData(PROFILE_COL_RESULT_NUMBER, Qt::DisplayRole, false, false).toString();
    EXPECT_EQ(idOfLine(lines.at(lines.size() - 2)), firstDisplayedId) << "the first displayed result comes last";

    // The proposed name names the PSet number of the first loaded result.
    const QString name = model->exportFileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1_%2_%3_%4")
                                       .arg(QRegularExpression::escape(model->selectionControllerName()))
                                       .arg(m_unit + 1)
                                       .arg(exportsText("DCT_MOT_PSET"))
                                       .arg(m_pset)
                                   + kExportsDateTimePattern)
                    .match(name)
                    .hasMatch())
        << name.toStdString();
}

TEST_F(Exports, AFileIsPutInPlaceOnlyOnceWrittenWhole)
{
    ProfileResultTreeModel model;
    model.setProfile(sCustomViewProfile());
    // An earlier, longer file is replaced whole.
    const QString path = m_folder->file(QStringLiteral("export.csv"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(QByteArray(100000, 'x'));
    }
    ASSERT_TRUE(model.writeCSVFile(path));
    const QByteArray bytes = fileBytes(path);
    EXPECT_FALSE(bytes.contains('x'));
    EXPECT_TRUE(bytes.endsWith(";\n"));
    // Where no file can be made: false, said in the log, nothing left behind.
    const QString folder = m_folder->file(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    LogCapture capture;
    EXPECT_FALSE(model.writeCSVFile(folder));
    EXPECT_FALSE(model.writeResultScanFile(m_folder->file(QStringLiteral("missing/scan.txt"))));
    EXPECT_TRUE(capture.contains("cannot write")) << capture.text();
    EXPECT_EQ(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file stays";
}

// Records what the desktop would be asked to open.
class OpenRecorder : public UserAsker {
public:
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

TEST_F(Exports, TheExportFolderAndTheOpener)
{
    const QString folder = ProfileResultTreeModel::exportFolder();
    EXPECT_TRUE(folder.startsWith(AppFolders::dataFolder())) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    OpenRecorder asker;
    AppContext::setUserAsker(&asker);
    const QString file = folder + QStringLiteral("/a b.csv");
    EXPECT_TRUE(ProfileResultTreeModel::openExportedFile(file));
    AppContext::setUserAsker(nullptr);
    ASSERT_EQ(asker.opened.size(), 1);
    EXPECT_EQ(asker.opened.first(), QUrl::fromLocalFile(file));
}

} // namespace profileresulttreemodelexportstest
