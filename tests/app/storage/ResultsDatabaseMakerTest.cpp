// The results databases the tests and benchmarks make: the same rows as the storage thread writes for the same
// simulated controllers, read back by the readers of the results database, and the same file for the same seed.
#include "StorageTestSupport.h"

#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"
#include "database/StoredForms.h"
#include "storage/StorageThread.h"
#include "transferbase/TransferContext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>
#include <sys/mount.h>

namespace resultsdatabasemakertest {

using namespace storagetest;

namespace {

// Controller c is simulated from kSeed + c - 1, so the two controllers here use 7 and 8. The stamp
// text expected further down also spells out this 7.
const uint32_t kSeed = 7;

ResultsDatabaseMaker::Sizes smallSizes()
{
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 2;
    // 2 controllers times 2 times 60 make the 240 results, with two curves for each result. Tests
    // below repeat these totals as plain numbers, so a change here must be carried into them.
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 60);
    return sizes; // 240 results, 480 curves
}

// Every row of a table, each as the text of its values in column order, sorted.
QStringList tableRows(const QString& file, const QString& table)
{
    QStringList rows = apptest::rowTexts(file, QStringLiteral("SELECT * FROM ") + table);
    // A SELECT without ORDER BY promises no order, and the two files compared were filled in
    // different ways. Sorting leaves duplicates in, so a row stored twice still shows.
    rows.sort();
    return rows;
}

// Gives an empty array when the file can't be opened, so two unreadable files would compare equal;
// a caller has to check one hash for emptiness as well.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

class ResultsDatabaseMakerTest : public DatasFixture {
protected:
    // A failed making is reported, yet the path is still returned and the test goes on. EXPECT is
    // used because the ASSERT macros return without a value and don't compile in a function that
    // gives one.
    QString made(const QString& name)
    {
        const QString path = m_folder.file(name);
        QString error;
        EXPECT_TRUE(ResultsDatabaseMaker::make(path, kSeed, smallSizes(), error)) << error.toStdString();
        return path;
    }
};

// Five of these tables are emptied and filled again by the storage thread in the first test.
// Controllers_table and TighteningUnits_table come along with the copied file.
const QStringList kStoredTables = {QStringLiteral("Controllers_table"),    QStringLiteral("TighteningUnits_table"),
                                   QStringLiteral("ControllerTool_table"), QStringLiteral("PsetInfo_table"),
                                   QStringLiteral("Result_table"),         QStringLiteral("Tools_table"),
                                   QStringLiteral("CurvesResults_table")};

TEST_F(ResultsDatabaseMakerTest, SameRowsAsTheStorageThreadWritesForTheSameControllers)
{
    const QString path = made(QStringLiteral("made.db"));
    // The storage thread's file: the same controllers and units (the transfer writes those), then everything
    // the controllers hold pushed to the storage thread as the Ethernet retrievers push it.
    ASSERT_TRUE(QFile::remove(defaultPath()));
    // QFile::copy doesn't overwrite, which is why the file at the default path has to be removed
    // first.
    ASSERT_TRUE(QFile::copy(path, defaultPath()));
    // QFile::copy takes the permissions over from its source, so write access is set explicitly
    // for the deletes and the storing that follow.
    QFile::setPermissions(defaultPath(), QFile::ReadOwner | QFile::WriteOwner);
    sql({QStringLiteral("DELETE FROM ControllerTool_table"), QStringLiteral("DELETE FROM PsetInfo_table"),
         QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM Tools_table"),
         QStringLiteral("DELETE FROM CurvesResults_table")});
    loaded();
    TransferContext context;
    // The thread is never started: its methods are called directly and run one after the other in
    // the test, so nothing has to be waited for before the tables are read.
    StorageThread thread;
    thread.setTransferContext(&context);
    ASSERT_TRUE(thread.initModels());
    const ResultsDatabaseMaker::Sizes sizes = smallSizes();
    ensureSerializers();
    int results = 0;
    for (uint32_t c = 1; c <= sizes.controllers; ++c) {
        // The seed must be derived exactly as the maker derives it, or the two files would hold
        // different controllers and no row would match.
        const SimulatedControllerData data(kSeed + c - 1, sizes.controller);
        const int id = static_cast<int>(c);
        // The controller is announced before anything of it is stored; -1 stands where the later
        // objects carry their unit.
        thread.handleObject(object(STORAGE_CONTROLLER_BEGIN, QByteArrayLiteral("ctrl"), id, -1));
        for (uint32_t unit : data.unitIds()) {
            const int tu = static_cast<int>(unit);
            for (const Cycle* pset : data.psets(unit))
                thread.storePset(object(
                    STORAGE_PSET,
                    QByteArray::fromStdString(SimulatedControllerAnswers::markup(const_cast<Cycle&>(*pset))), id, tu));
            // The range includes both ends. PSets travel as markup text, results and curves in
            // their binary form.
            for (const Result* result : data.results(unit, data.firstResultId(unit), data.lastResultId(unit))) {
                thread.storeResult(object(STORAGE_RESULT, binaryOf(*result), id, tu, STORAGE_SOURCE_ETHERNET));
                ++results;
            }
            thread.submitTighteningResults(true);
            for (uint32_t tool : data.toolIds(unit))
                for (const std::string& guid : data.curveGuids(unit, tool))
                    thread.storeCurve(object(STORAGE_CURVE, binaryOf(*data.curve(guid)), id, tu));
        }
        thread.storeControllerTools();
    }
    thread.releaseModels();
    EXPECT_EQ(results, 240);
    // The store calls above are not checked one by one; an object that could not be stored shows
    // in these counters instead.
    EXPECT_EQ(thread.loadInfo().iResultErrors, 0);
    EXPECT_EQ(thread.loadInfo().iPsetErrors, 0);
    EXPECT_EQ(thread.loadInfo().iCurveErrors, 0);

    for (const QString& table : kStoredTables) {
        const QStringList expected = tableRows(defaultPath(), table);
        const QStringList found = tableRows(path, table);
        // Two empty tables would be equal, so each must hold at least one row for the comparison
        // to mean anything.
        EXPECT_FALSE(found.isEmpty()) << table.toStdString();
        EXPECT_EQ(found.size(), expected.size()) << table.toStdString();
        // The first row that differs, rather than both tables.
        for (int i = 0; i < qMin(found.size(), expected.size()); ++i)
            if (found.at(i) != expected.at(i)) {
                // One missing row shifts all the sorted rows after it, so only the first
                // difference is worth telling. The break leaves this table alone; the remaining
                // tables are still compared.
                ADD_FAILURE() << table.toStdString() << " row " << i << "\n made:   " << found.at(i).toStdString()
                              << "\n stored: " << expected.at(i).toStdString();
                break;
            }
    }
}

TEST_F(ResultsDatabaseMakerTest, ReadersOfTheResultsDatabaseGetBackWhatWasPut)
{
    const QString path = made(QStringLiteral("made.db"));
    ASSERT_TRUE(QFile::remove(defaultPath()));
    ASSERT_TRUE(QFile::copy(path, defaultPath()));
    QFile::setPermissions(defaultPath(), QFile::ReadOwner | QFile::WriteOwner);
    Datas* datas = loaded();
    const ResultsDatabaseMaker::Sizes sizes = smallSizes();
    ensureSerializers();
    EXPECT_EQ(datas->controllerCount(), 2);
    for (uint32_t c = 1; c <= sizes.controllers; ++c) {
        const SimulatedControllerData data(kSeed + c - 1, sizes.controller);
        // The last result of each unit, as a transfer asks for it, by identifier and by MAC and serial.
        QMap<int, unsigned int> expected;
        // Maps each unit to its last result id. Both look-ups below, by identifier and by MAC with
        // serial, must give this same map.
        for (uint32_t unit : data.unitIds())
            expected[static_cast<int>(unit)] = data.lastResultId(unit);
        QMap<int, unsigned int> last;
        datas->getLastControllerResults(static_cast<int>(c), last);
        EXPECT_EQ(last, expected) << c;
        EXPECT_EQ(datas->getLastControllerResults(QString::fromUtf8(data.description().getSMacAddress().c_str()),
                                                  QString::fromUtf8(data.description().getSSerialNumber().c_str())),
                  expected)
            << c;
        // Each stored result and curve gives its object back, byte for byte; each PSet its markup.
        for (uint32_t unit : data.unitIds()) {
            for (const Result* result : data.results(unit, data.firstResultId(unit), data.lastResultId(unit))) {
                quint64 first = 0;
                quint64 second = 0;
                // The GUID is kept in the table as two 64-bit halves. The const_cast is there
                // because the simulated data hands out const results.
                splitGUID(*const_cast<Result*>(result)->getItsUid(), first, second);
                QSqlQuery query(*datas->getDataBase());
                query.prepare(
                    QStringLiteral("SELECT res_markup FROM Result_table WHERE res_GUIDFirstPart=:g1 AND "
                                   "res_GUIDSecondPart=:g2 AND res_resNum=:num AND res_cUniqueIdentifier=:c"));
                // The halves are unsigned and may exceed 9223372036854775807, which a signed
                // 64-bit column value can't hold, so they are bound as decimal text. The PSet and
                // curve queries quote them for the same comparison.
                query.bindValue(QStringLiteral(":g1"), QString::number(first));
                query.bindValue(QStringLiteral(":g2"), QString::number(second));
                query.bindValue(QStringLiteral(":num"), result->getUiIdRes());
                query.bindValue(QStringLiteral(":c"), c);
                // Asking for the number and the controller besides the GUID makes the row prove
                // those columns too: a result stored under the wrong controller is not found.
                ASSERT_TRUE(query.exec() && query.next()) << result->getUiIdRes();
                Result back;
                ASSERT_TRUE(readBinary(qUncompress(query.value(0).toByteArray()), back));
                // Both objects are serialised again and their bytes compared, which covers every
                // serialised field without naming any and doesn't depend on how the stored bytes
                // were compressed.
                EXPECT_EQ(binaryOf(back), binaryOf(*result));
            }
            for (const Cycle* pset : data.psets(unit)) {
                quint64 first = 0;
                quint64 second = 0;
                splitGUID(pset->getItsUniqueId(), first, second);
                const QVariantList markups = column(
                    QStringLiteral("SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUIDFirstPart='%1' AND "
                                   "Pset_GUIDSecondPart='%2'")
                        .arg(first)
                        .arg(second));
                // Exactly one row: none would mean a lost PSet, two that the same GUID was stored
                // twice.
                ASSERT_EQ(markups.size(), 1);
                // The PSet's stored form is compressed markup rather than a binary object, so it
                // is compared as text and not read back into a Cycle.
                EXPECT_EQ(uncompressMarkup(markups.at(0).toByteArray()).toStdString(),
                          SimulatedControllerAnswers::markup(const_cast<Cycle&>(*pset)));
            }
            for (uint32_t tool : data.toolIds(unit))
                for (const std::string& guid : data.curveGuids(unit, tool)) {
                    quint64 first = 0;
                    quint64 second = 0;
                    splitGUID(QString::fromStdString(guid), first, second);
                    const QVariantList markups = column(
                        QStringLiteral("SELECT curve_markup FROM CurvesResults_table WHERE curve_GUIDFirstPart='%1' "
                                       "AND curve_GUIDSecondPart='%2'")
                            .arg(first)
                            .arg(second));
                    ASSERT_EQ(markups.size(), 1);
                    Curve back;
                    ASSERT_TRUE(readBinary(qUncompress(markups.at(0).toByteArray()), back));
                    EXPECT_EQ(binaryOf(back), binaryOf(*data.curve(guid)));
                }
        }
    }
    // The loops above prove that each expected row is there; the totals prove that there are no
    // others.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(), 240);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")).value(0).toInt(), 480);
}

TEST_F(ResultsDatabaseMakerTest, SameSeedSameFileOtherSeedOtherFile)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray first = fileHash(made(QStringLiteral("a.db")));
    // Read right after the first file, so it covers one making and one hashing, not the later
    // files.
    const qint64 once = timer.elapsed();
    // The second file has another name, so equal hashes also show that the path leaves no trace in
    // the content.
    EXPECT_EQ(fileHash(made(QStringLiteral("b.db"))), first);
    // Without this check the equality above would also hold if neither file could be opened.
    EXPECT_FALSE(first.isEmpty());
    const QString other = m_folder.file(QStringLiteral("c.db"));
    QString error;
    ASSERT_TRUE(ResultsDatabaseMaker::make(other, kSeed + 1, smallSizes(), error)) << error.toStdString();
    EXPECT_NE(fileHash(other), first);
    // A made file replaces what stood at its path.
    ASSERT_TRUE(ResultsDatabaseMaker::make(other, kSeed, smallSizes(), error)) << error.toStdString();
    // c.db held the data of seed 8 a moment ago; a hash equal to that of a.db shows that nothing
    // of it was left behind.
    EXPECT_EQ(fileHash(other), first);
    // The time is only recorded in the test report; no limit is put on it, so a slow machine
    // doesn't fail the test.
    RecordProperty("made_ms", static_cast<int>(once));
    // The stamp names what the file holds.
    EXPECT_TRUE(ResultsDatabaseMaker::stamp(kSeed, smallSizes())
                    .startsWith(QStringLiteral("seed 7, results 240, schema 1.0.0.9 ")));
}

// A kept test file is finished once, at its making: the next call gives the finished file as it is; a finish that
// fails gives no file and keeps none (the next call makes and finishes it again).
TEST_F(ResultsDatabaseMakerTest, AKeptFileIsFinishedOnceAndAFailedFinishKeepsNothing)
{
    // The kept file is found by its name, so the process id keeps two runs at the same time from
    // using each other's file.
    const QString name = QStringLiteral("finished-%1.db").arg(QCoreApplication::applicationPid());
    int finishes = 0;
    // Leaves a mark in the file besides counting: a second finish of the same file would insert a
    // second row, which the COUNT below would show as 2.
    const ResultsDatabaseMaker::Finish finish = [&finishes](const QString& path, QString&) {
        ++finishes;
        apptest::runSql(path, {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Finished')")});
        return true;
    };
    // Doesn't touch the counter, so the expected count stays at 1 after the refused call.
    const ResultsDatabaseMaker::Finish refuse = [](const QString&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    };
    ResultsDatabaseMaker::Sizes other = smallSizes();
    other.controllers = 1;
    struct Call {
        const char* what;
        bool otherSizes;
        bool refused;
        int finishesAfter;
    };
    // The calls build on each other and must stay in this order. The first makes and finishes the
    // file (1), the second finds it kept (1), the third wants other sizes and is refused (still
    // 1), and the fourth finds nothing kept and finishes again (2).
    const Call calls[] = {{"made and finished", false, false, 1},
                          {"kept as it is", false, false, 1},
                          {"other sizes, finish refused", true, true, 1},
                          {"made and finished again", false, false, 2}};
    // Holds the path given by the last successful call. The refused call gives an empty path, so
    // its checks for left-over files rely on this one.
    QString kept;
    for (const Call& call : calls) {
        SCOPED_TRACE(call.what);
        QString error;
        const QString given = ResultsDatabaseMaker::keptTestFile(name, kSeed, call.otherSizes ? other : smallSizes(),
                                                                 error, call.refused ? refuse : finish);
        EXPECT_EQ(finishes, call.finishesAfter);
        if (call.refused) {
            EXPECT_EQ(given, QString());
            EXPECT_EQ(error, QStringLiteral("refused"));
            // A stamp left here would let the next call take an unfinished file for a finished
            // one.
            EXPECT_FALSE(QFileInfo::exists(kept + QStringLiteral(".stamp")));
            EXPECT_FALSE(QFileInfo::exists(kept + QStringLiteral(".making")));
            continue;
        }
        ASSERT_FALSE(given.isEmpty()) << error.toStdString();
        kept = given;
        EXPECT_EQ(apptest::selectColumn(kept, QStringLiteral("SELECT COUNT(*) FROM Factory_table WHERE fact_name = "
                                                             "'Finished'"))
                      .value(0)
                      .toInt(),
                  1);
        // After the fourth call this also tells that the file has the full sizes again, not those
        // of the refused making with one controller.
        EXPECT_EQ(apptest::selectColumn(kept, QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(),
                  240);
    }
    for (const QString& file : {kept, kept + QStringLiteral(".stamp")})
        QFile::remove(file);
}

// The benchmarks' sizes: the million-result file's unless KELVO_BENCH_RESULTS names another multiple of its 40
// units, with the same hierarchy.
TEST(ResultsDatabaseMakerSizes, TheBenchmarksCountComesFromTheVariable)
{
    // A count is taken only if it spreads evenly over the 40 units: 400 gives 10 each and 10000000
    // gives 250000, while 1000001 leaves a remainder of 1. That one, the word and the zero fall
    // back to the million.
    const struct {
        const char* named;
        uint64_t results;
    } cases[] = {{nullptr, 1000000},   {"10000000", 10000000}, {"400", 400},
                 {"1000001", 1000000}, {"ten", 1000000},       {"0", 1000000}};
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so isNull can tell later which of the two to restore. The loop uses only EXPECT, so
    // a failed case doesn't skip the restoring.
    const QByteArray kept = qgetenv("KELVO_BENCH_RESULTS");
    for (const auto& c : cases) {
        if (c.named)
            qputenv("KELVO_BENCH_RESULTS", c.named);
        else
            qunsetenv("KELVO_BENCH_RESULTS");
        const ResultsDatabaseMaker::Sizes sizes = ResultsDatabaseMaker::benchSizes();
        EXPECT_EQ(sizes.resultCount(), c.results) << (c.named ? c.named : "unset");
        EXPECT_EQ(sizes.controllers, ResultsDatabaseMaker::millionSizes().controllers);
        EXPECT_EQ(sizes.controller.units, ResultsDatabaseMaker::millionSizes().controller.units);
        EXPECT_EQ(sizes.controller.psetsPerUnit, ResultsDatabaseMaker::millionSizes().controller.psetsPerUnit);
    }
    if (kept.isNull())
        qunsetenv("KELVO_BENCH_RESULTS");
    else
        qputenv("KELVO_BENCH_RESULTS", kept);
}

// The variables set for a test, put back as they were at its end.
class SetVariables {
public:
    // Only remembers the present values; the test sets the new ones itself. The names are kept as
    // pointers, not copied, so they must outlive the object, as string literals do.
    explicit SetVariables(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            itsKept.emplace_back(name, qgetenv(name));
    }
    // Being a destructor, it also runs when an ASSERT or a skip leaves the test early.
    ~SetVariables()
    {
        for (const auto& kept : itsKept)
            if (kept.second.isNull())
                qunsetenv(kept.first);
            else
                qputenv(kept.first, kept.second);
    }

private:
    std::vector<std::pair<const char*, QByteArray>> itsKept;
};

// A folder no one can write into (a read-only mount of the benchmarks' folder, which the program may not even journal
// into) gives its kept file as it is when its stamp is the one wanted, without the lock a maker takes beside it; a
// file of another making there is refused, and nothing is made or written.
TEST_F(ResultsDatabaseMakerTest, AReadOnlyFolderGivesItsKeptFileAsItIs)
{
    // Declared before the mount guard and therefore destroyed after it: the view is unmounted
    // first, then the variables are put back.
    const SetVariables set{"KELVO_RESULTS_DB_DIR", "KELVO_BENCH_RESULTS"};
    const QString shared = m_folder.file(QStringLiteral("shared"));
    const QString view = m_folder.file(QStringLiteral("view"));
    ASSERT_TRUE(QDir().mkpath(shared) && QDir().mkpath(view));
    // The smallest count accepted, one result for each of the 40 units; it also gives the file its
    // name, results-40.db.
    qputenv("KELVO_BENCH_RESULTS", "40");
    qputenv("KELVO_RESULTS_DB_DIR", shared.toUtf8());
    QString error;
    const QString made = ResultsDatabaseMaker::millionResultsFile(error);
    ASSERT_EQ(made, shared + QStringLiteral("/results-40.db")) << error.toStdString();
    const QByteArray madeBytes = fileHash(made);
    const QByteArray viewPath = QFile::encodeName(view);
    // A bind mount shows the same folder under a second path. It needs privileges that many
    // environments don't give, so a refusal skips the test rather than failing it.
    if (::mount(QFile::encodeName(shared).constData(), viewPath.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no bind mount here: " << std::strerror(errno);
    // Serves as a scope guard: the deleter frees nothing, since viewPath is a local, but unmounts
    // the view on every way out. MNT_DETACH lets the unmount succeed even if a file there is still
    // open.
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> mounted(
        &viewPath, [](const QByteArray* point) { ::umount2(point->constData(), MNT_DETACH); });
    // Linux ignores MS_RDONLY on the first bind call, so the flag takes a remount. Together with
    // MS_BIND it changes this mount point only, and the shared folder stays writable for the stamp
    // written below.
    ASSERT_EQ(::mount(nullptr, viewPath.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    qputenv("KELVO_RESULTS_DB_DIR", view.toUtf8());
    const struct {
        const char* stamp; // written into the shared folder first; null: the maker's own
        bool given;
    } cases[] = {{nullptr, true}, {"seed 1, results 40, another making\n", false}};
    // The case with the maker's own stamp must come first, because the other overwrites that stamp
    // for good.
    for (const auto& c : cases) {
        if (c.stamp) {
            // Written through the shared path and seen at once through the view, as both are the
            // same folder. The file is closed at the end of this block, before the maker reads the
            // stamp.
            QFile stamp(made + QStringLiteral(".stamp"));
            ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
            stamp.write(c.stamp);
        }
        error.clear();
        const QString given = ResultsDatabaseMaker::millionResultsFile(error);
        // The path given must lie in the view, the folder now named by the variable, although the
        // same file is also reachable in the shared one.
        EXPECT_EQ(given, c.given ? view + QStringLiteral("/results-40.db") : QString()) << error.toStdString();
        EXPECT_EQ(error.isEmpty(), c.given) << error.toStdString();
        EXPECT_EQ(fileHash(made), madeBytes);
        // The listing shows that neither call left a further file beside the kept one and its
        // stamp, and that the refusal removed neither.
        EXPECT_EQ(QDir(shared).entryList(QDir::Files),
                  (QStringList{QStringLiteral("results-40.db"), QStringLiteral("results-40.db.stamp")}));
    }
}

} // namespace
} // namespace resultsdatabasemakertest
