// Importing a controller's database export from end to end: the import transfer and its four retrievers run
// on this thread as the manager wires them, the storage thread writes into a results database made from the
// template. Exports are SQLite files written with SQL and packed with QuaZip.
#include "ExportFixture.h"
#include "HeldFileLock.h"
#include "LogCapture.h"

#include "database/ControllerExportDataBase.h"
#include "database/GenericDataBase.h"
#include "database/StoredForms.h"
#include "storage/ExportMarkup.h"
#include "storage/RetrieverKelvo3DBAPResult.h"
#include "storage/RetrieverKelvo3DBCurve.h"
#include "storage/RetrieverKelvo3DBPset.h"
#include "storage/RetrieverKelvo3DBTighteningResult.h"
#include "storage/StorageStack.h"
#include "storage/StorageThread.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"
#include "transfer/TransferKelvo3DBImport.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <sys/resource.h>

#include <vector>

using namespace exporttest;

namespace {

// The peak resident memory of this process so far, in KiB.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class ExportImport : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        m_slots[TRANSFER_ACTION_TIGHTENING_RESULTS] = &m_results;
        m_slots[TRANSFER_ACTION_PSETS] = &m_psets;
        m_slots[TRANSFER_ACTION_AP_RESULTS] = &m_processes;
        m_slots[TRANSFER_ACTION_CURVES] = &m_curves;
        // As the import manager connects them.
        QObject::connect(&m_transfer, &TransferKelvo3DBImport::sg_TighteningResultAnswer, &m_results,
                         &RetrieverKelvo3DBTighteningResult::onGetFromKelvo3DB);
        QObject::connect(&m_transfer, &TransferKelvo3DBImport::sg_psetAnswer, &m_psets,
                         &RetrieverKelvo3DBPset::onGetFromKelvo3DB);
        QObject::connect(&m_transfer, &TransferKelvo3DBImport::sg_APResultAnswer, &m_processes,
                         &RetrieverKelvo3DBAPResult::onGetFromKelvo3DB);
        QObject::connect(&m_transfer, &TransferKelvo3DBImport::sg_CurveAnswer, &m_curves,
                         &RetrieverKelvo3DBCurve::onGetFromKelvo3DB);
        m_thread.setStorageStack(&m_storage);
        m_thread.setTransferContext(&m_context);
    }
    void TearDown() override
    {
        m_thread.wait();
        ExportFixture::TearDown();
    }

    QString staged(const QString& name) const { return m_staging.path() + QLatin1Char('/') + name; }
    QString exportOf(const QList<QPair<QString, QList<QByteArray>>>& params,
                     const QList<QPair<QString, QList<QByteArray>>>& results)
    {
        return packExport(m_staging.path(), params, results);
    }
    // Loads the export and runs the import to the end of the storage thread, as the configuration window and the
    // manager do.
    void runImport(const QString& zip, const QStringList& location)
    {
        ASSERT_TRUE(m_transfer.loadDatabase(zip));
        runLoadedImport(location);
    }
    void runLoadedImport(const QStringList& location)
    {
        ASSERT_TRUE(m_transfer.loadParamControllerInfos());
        m_transfer.getControllerInfo();
        m_transfer.setControllerLocation(location);
        m_context.setCanceled(false);
        m_context.setRetrievedFinished(false);
        m_context.setTransferFinished(false);
        m_context.clearErrors();
        m_communication.clear();
        m_storage.clear();
        m_thread.setImportFromZip();
        m_thread.start();
        m_transfer.doTransfer();
        ASSERT_TRUE(m_thread.wait(30000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_context.isRetrieveFinished());
    }
    // runImport with this thread's connection on a short busy time-out, holder let go once a wait of the run for the
    // results file is told.
    void runImportLettingGoWhenTold(apptest::HeldReadThread& holder, const QString& zip, const QStringList& location)
    {
        const QMetaObject::Connection told = QObject::connect(
            &m_context, &TransferContext::sg_resultsFileHeld, &m_context,
            [&holder](bool held) {
                if (held)
                    holder.release();
            },
            Qt::DirectConnection);
        QSqlDatabase& db = *Datas::getInstance()->getDataBase();
        const int busy = GenericDataBase::swapBusyTimeout(db, 300);
        runImport(zip, location);
        GenericDataBase::swapBusyTimeout(db, busy);
        QObject::disconnect(told);
    }
    int rows(const QString& table) const
    {
        return column(QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0).toInt();
    }
    // code -> "unit:value" of the run's transfer warnings.
    QMultiMap<int, QString> warnings() const
    {
        QMultiMap<int, QString> found;
        for (const ContextError& error : m_context.getTransferErrors())
            found.insert(error.getCode(),
                         QStringLiteral("%1:%2").arg(error.getTighteningUnit()).arg(error.getValue().toInt()));
        return found;
    }

    TransferContext m_context;
    CommunicationStack m_communication;
    StorageStack m_storage;
    StorageThread m_thread;
    RetrieverKelvo3DBTighteningResult m_results{&m_communication, &m_context, &m_storage};
    RetrieverKelvo3DBPset m_psets{&m_communication, &m_context, &m_storage};
    RetrieverKelvo3DBAPResult m_processes{&m_communication, &m_context, &m_storage};
    RetrieverKelvo3DBCurve m_curves{&m_communication, &m_context, &m_storage};
    ItemRetriever* m_slots[TRANSFER_ACTION_SLOTS] = {};
    TransferKelvo3DBImport m_transfer{&m_communication, &m_context, &m_storage, m_slots};
};

// A whole export lands in the results database: the controller and the units of both files, results and
// curves in each stored form, PSets compressed and plain, and an assembly-process result. Read again under
// another place, it stores nothing new, keeps the stored place and address, and warns per unit.
TEST_F(ExportImport, ExportStoredOnceAndReimportWarns)
{
    AssemblyProcess process;
    process.setUiId(7);
    process.getItsUniqueIdentifier()->setFromHexString(guid(0xA7, 1).toLatin1().constData());
    const QString zip = exportOf(
        markupTable(QStringLiteral("PSet_TU1"), {qCompress(psetMarkup(1), 9), psetMarkup(2)})
            + markupTable(QStringLiteral("PSet_TU2"), {qCompress(psetMarkup(3), 9)}),
        markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1)), qCompress(resultMarkup(2, 1), 9),
                                                         resultMarkup(3, 1), QByteArray("\x00\x10\x00", 3)})
            + markupTable(QStringLiteral("TightResults_TU3"), {marked(result(4, 3))})
            // A name of no expected form, filed under unit 0 by the export's table list: never read.
            + markupTable(QStringLiteral("TightResults_TU1_extra"), {marked(result(9, 1))})
            + markupTable(QStringLiteral("APResults_TU1"), {compressMarkup(QString::fromUtf8(persisted(process)))})
            + markupTable(QStringLiteral("CurvesOK_TU1_TOOL1"), {marked(curve(1, 1)), QByteArray(4, 'x')})
            + markupTable(QStringLiteral("CurvesNOK_TU1_TOOL2"), {qCompress(curve(2, 2), 9)}));

    QSignalSpy resultErrors(&m_results, &ItemRetriever::sg_Error);
    QSignalSpy curveErrors(&m_curves, &ItemRetriever::sg_Error);
    runImport(zip, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});

    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_name || '|' || ctrl_type || '|' || ctrl_IP || '|' || ctrl_factory "
                                    "|| '|' || ctrl_MAC || '|' || ctrl_serial FROM Controllers_table")),
              QVariantList{QStringLiteral("Press 7|6|0.0.0.0|F|AA:BB:CC:DD:EE:07|SN-7")});
    EXPECT_EQ(column(QStringLiteral("SELECT tUnint_ID FROM TighteningUnits_table ORDER BY tUnint_ID")),
              (QVariantList{1, 2, 3}));
    EXPECT_EQ(column(QStringLiteral("SELECT res_resNum FROM Result_table ORDER BY res_resNum")),
              (QVariantList{1, 2, 3, 4}));
    EXPECT_EQ(column(QStringLiteral("SELECT Pset_num FROM PsetInfo_table ORDER BY Pset_num")), (QVariantList{1, 2, 3}));
    EXPECT_EQ(rows(QStringLiteral("AssemblyProcessResults_table")), 1);
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 2);
    EXPECT_EQ(resultErrors.count(), 1); // the damaged markup
    EXPECT_EQ(curveErrors.count(), 1); // the markup too short
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_FALSE(m_transfer.isReady()); // the run's end released the export

    runImport(zip, {QStringLiteral("F2"), QStringLiteral("L2"), QStringLiteral("W2")});
    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_factory || '|' || ctrl_IP FROM Controllers_table")),
              QVariantList{QStringLiteral("F|0.0.0.0")});
    EXPECT_EQ(rows(QStringLiteral("TighteningUnits_table")), 3);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 4);
    EXPECT_EQ(rows(QStringLiteral("PsetInfo_table")), 3);
    EXPECT_EQ(rows(QStringLiteral("AssemblyProcessResults_table")), 1);
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 2);
    const QMultiMap<int, QString> found = warnings();
    EXPECT_EQ(found.values(TRANSFER_ERROR_RESULTS_ALREADY_EXIST),
              (QStringList{QStringLiteral("3:1"), QStringLiteral("1:3")}));
    EXPECT_EQ(found.values(TRANSFER_ERROR_AP_RESULTS_ALREADY_EXIST), QStringList{QStringLiteral("1:1")});
}

// An export without any table of a unit stores the controller alone and still ends.
// The export the road brings to the analyzer (make_road_sources writes it) imports as results the controller's
// result view shows: tightenings and loosenings, each with a tool row per tool (from tool 0), run with PSets that
// are stored.
TEST_F(ExportImport, TheRoadExportImportsAsResultsTheControllersViewShows)
{
    const ControllerExportFigures figures = writeControllerExport(m_staging.path());
    runImport(figures.zip, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});

    const QString ofPress7 = QStringLiteral(
        " FROM Result_table r JOIN Controllers_table c ON r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier WHERE "
        "c.ctrl_name = 'Press 7'");
    const QString withToolRows = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM Tools_table t WHERE t.tools_resGUIDFirstPart = r.res_GUIDFirstPart AND "
        "t.tools_resGUIDSecondPart = r.res_GUIDSecondPart AND t.tools_resNum = r.res_resNum)");
    // As the view counts a controller's results: of the result types it shows, through their tool rows.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*)") + ofPress7 + QStringLiteral(" AND r.res_type IN (1, 2, 3, 4)")
                     + withToolRows)
                  .value(0)
                  .toInt(),
              figures.results);
    EXPECT_EQ(
        column(QStringLiteral("SELECT res_type, COUNT(*)") + ofPress7 + QStringLiteral(" GROUP BY res_type")).size(), 2)
        << "tightenings and loosenings";
    EXPECT_EQ(rows(QStringLiteral("Tools_table")), figures.toolRows);
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT tools_spindleID FROM Tools_table ORDER BY 1")),
              (QVariantList{0, 1}));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*)") + ofPress7
                     + QStringLiteral(" AND r.res_type = 1 AND NOT EXISTS (SELECT 1 FROM PsetInfo_table p WHERE "
                                      "p.Pset_GUIDFirstPart = r.res_psetGUIDFirstPart AND p.Pset_GUIDSecondPart = "
                                      "r.res_psetGUIDSecondPart)"))
                  .value(0)
                  .toInt(),
              0)
        << "a tightening's PSet is not stored";
    EXPECT_EQ(rows(QStringLiteral("PsetInfo_table")), figures.psets);
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), figures.curves);
    EXPECT_EQ(rows(QStringLiteral("AssemblyProcessResults_table")), figures.processes);
}

// An export read again looks each of its items up in the results file. Another program holding the file past the
// busy time-out makes the look-up wait (told): no item is passed over for it, and the new one is stored.
TEST_F(ExportImport, ALookUpRefusedByAnotherProgramWaitsAndLosesNothing)
{
    const auto psets = markupTable(QStringLiteral("PSet_TU1"), {psetMarkup(1)});
    runImport(exportOf(psets, markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1))})),
              {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
    ASSERT_EQ(rows(QStringLiteral("Result_table")), 1);

    // Held from the results' look-ups on: the retriever's answer comes after this one.
    apptest::HeldReadThread holder(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Exclusive);
    QObject::disconnect(&m_transfer, &TransferKelvo3DBImport::sg_TighteningResultAnswer, &m_results,
                        &RetrieverKelvo3DBTighteningResult::onGetFromKelvo3DB);
    QObject::connect(&m_transfer, &TransferKelvo3DBImport::sg_TighteningResultAnswer, &m_transfer,
                     [&holder] { holder.take(); });
    QObject::connect(&m_transfer, &TransferKelvo3DBImport::sg_TighteningResultAnswer, &m_results,
                     &RetrieverKelvo3DBTighteningResult::onGetFromKelvo3DB);
    QSignalSpy resultErrors(&m_results, &ItemRetriever::sg_Error);
    runImportLettingGoWhenTold(
        holder,
        exportOf(psets, markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1)), marked(result(2, 1))})),
        {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});

    EXPECT_TRUE(holder.taken());
    EXPECT_EQ(resultErrors.count(), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT group_concat(res_resNum) FROM (SELECT res_resNum FROM Result_table ORDER "
                                    "BY res_resNum)"))
                  .value(0)
                  .toString(),
              QStringLiteral("1,2"));
    const QMultiMap<int, QString> found = warnings();
    EXPECT_EQ(found.values(TRANSFER_ERROR_RESULTS_ALREADY_EXIST), QStringList{QStringLiteral("1:1")});
    EXPECT_TRUE(found.contains(TRANSFER_WARNING_RESULTS_FILE_HELD));
}

// The look-up of the exported controller before the run waits a busy time-out at most (the configuration window's
// about two). Another program holding the results file past it when it looks makes it fail: the run reads again
// whether the controller is stored, waiting for the file (told), and updates the stored one instead of storing it a
// second time.
TEST_F(ExportImport, AStoredControllerWhoseLookUpWasRefusedIsUpdatedNotStoredAgain)
{
    const auto psets = markupTable(QStringLiteral("PSet_TU1"), {psetMarkup(1)});
    runImport(exportOf(psets, markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1))})),
              {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
    ASSERT_EQ(rows(QStringLiteral("Controllers_table")), 1);

    apptest::HeldReadThread holder(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Exclusive);
    holder.take();
    runImportLettingGoWhenTold(
        holder,
        exportOf(psets, markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1)), marked(result(2, 1))})),
        {QStringLiteral("F2"), QStringLiteral("L2"), QStringLiteral("W2")});

    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_factory || '|' || ctrl_IP FROM Controllers_table")),
              QVariantList{QStringLiteral("F|0.0.0.0")});
    EXPECT_EQ(column(QStringLiteral("SELECT group_concat(res_resNum) FROM (SELECT res_resNum FROM Result_table ORDER "
                                    "BY res_resNum)"))
                  .value(0)
                  .toString(),
              QStringLiteral("1,2"));
    const QMultiMap<int, QString> found = warnings();
    EXPECT_EQ(found.values(TRANSFER_ERROR_RESULTS_ALREADY_EXIST), QStringList{QStringLiteral("1:1")});
    EXPECT_TRUE(found.contains(TRANSFER_WARNING_RESULTS_FILE_HELD));
}

TEST_F(ExportImport, ExportWithoutUnitsStoresTheControllerOnly)
{
    runImport(exportOf({}, {}), {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
    EXPECT_EQ(rows(QStringLiteral("Controllers_table")), 1);
    EXPECT_EQ(rows(QStringLiteral("TighteningUnits_table")), 0);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
}

// Values larger than an export holds, stored in the file or made by it (a generated column computes them at each
// read), refuse the file at its load, with the reason in the log, before any of them is read: the peak memory of
// the process stays far below the size of one of them. The old road let each of them into memory (2 GiB).
TEST_F(ExportImport, ValueBombsAreRefusedAtLoadWithBoundedMemory)
{
    const int over = ControllerExportDataBase::kValueLimit + 1;
    const auto psets = markupTable(QStringLiteral("PSet_TU1"), {qCompress(psetMarkup(1), 9)});
    // Added after the rows, so that writing them computes nothing.
    const auto generated = [](const char* table, const char* value) {
        return QList<QPair<QString, QList<QByteArray>>>{
            exporttest::sql(
                QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, n INTEGER)").arg(QLatin1String(table))),
            exporttest::sql(QStringLiteral("INSERT INTO %1 (n) VALUES (1), (2), (3)").arg(QLatin1String(table))),
            exporttest::sql(QStringLiteral("ALTER TABLE %1 ADD COLUMN Markup BLOB GENERATED ALWAYS AS (%2) VIRTUAL")
                                .arg(QLatin1String(table), QLatin1String(value)))};
    };
    const struct {
        const char* what;
        QList<QPair<QString, QList<QByteArray>>> params;
        QList<QPair<QString, QList<QByteArray>>> results;
        bool paramsRefused;
        const char* reason;
    } cases[] = {
        {"generated zero blobs of 512 MiB", psets, generated("TightResults_TU1", "zeroblob(512 * 1024 * 1024)"), false,
         "computes the values of its column Markup"},
        {"generated texts of 512 MiB", psets, generated("APResults_TU1", "printf('%.*c', 512 * 1024 * 1024, 'x')"),
         false, "computes the values of its column Markup"},
        {"a stored blob one byte over",
         psets,
         {exporttest::sql(QStringLiteral("CREATE TABLE CurvesOK_TU1_TOOL1 (id INTEGER PRIMARY KEY, Markup BLOB)")),
          exporttest::sql(QStringLiteral("INSERT INTO CurvesOK_TU1_TOOL1 (Markup) VALUES (zeroblob(%1))").arg(over))},
         false,
         "holds a value larger than 2097152 bytes"},
        {"a stored text one byte over",
         {exporttest::sql(QStringLiteral("CREATE TABLE PSet_TU1 (id INTEGER PRIMARY KEY, Markup BLOB)")),
          exporttest::sql(QStringLiteral("INSERT INTO PSet_TU1 (Markup) VALUES (replace(hex(zeroblob(%1)), '00', 'x'))")
                              .arg(over))},
         markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1))}),
         true,
         "holds a value larger than 2097152 bytes"},
    };
    const long before = peakKiB();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString zip = exportOf(c.params, c.results);
        EXPECT_LT(QFileInfo(zip).size(), 64 * 1024);
        LogCapture log;
        const bool loaded = m_transfer.loadDatabase(zip);
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(log.contains(c.reason)) << log.text();
        EXPECT_EQ(c.paramsRefused ? m_transfer.getParamDatabaseStatus() : m_transfer.getResultDatabaseStatus(), 2);
        // Imported anyway, the readers would take every value into memory.
        if (loaded)
            runLoadedImport({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        m_transfer.releaseDatabases();
    }
    EXPECT_LT(peakKiB() - before, 128 * 1024);
    EXPECT_EQ(rows(QStringLiteral("Result_table")), 0);
}

// The largest values a controller writes stay within the limits: a curve of 2000 samples on every channel, as
// plain markup and in both compressed forms, and a compressed value of 1 MiB of data.
TEST_F(ExportImport, TheLargestValuesOfAnExportAreImported)
{
    const auto fullCurve = [](quint32 number, Enum_SerializationType type) {
        Curve c;
        c.getSCurveGUID().setFromHexString(guid(0xC00 + number, 1).toLatin1().constData());
        c.getSResultGUID().setFromHexString(guid(1, 1).toLatin1().constData());
        c.setUiCurveSpindleId(1);
        c.setSComment(OMString(QByteArray(255, 'c').constData()));
        c.setSToolModel(OMString(QByteArray(255, 'm').constData()));
        for (int i = 0; i < 2000; ++i)
            c.addCurvePoint(-123456.789 - i, -98765.4321, 1234567.891, -32767.5, -99999.999, -88888.888, 26, 15,
                            -7654321.5, -65432.1);
        return serialized(c, type);
    };
    const QByteArray plain = fullCurve(1, SERIALIZATION_MARKUP);
    ASSERT_EQ(exportMarkupForm(plain), EXPORT_MARKUP_PLAIN);
    EXPECT_LT(plain.size(), ControllerExportDataBase::kValueLimit / 2);
    // 1 MiB of data that does not compress: the largest compressed value the export's forms allow.
    std::vector<quint32> words(EXPORT_MARKUP_COMPRESSED_LIMIT / 4);
    QRandomGenerator(7).fillRange(words.data(), static_cast<qsizetype>(words.size()));
    const QByteArray random(reinterpret_cast<const char*>(words.data()), static_cast<int>(words.size() * 4));
    const QByteArray largest = marked(random);
    EXPECT_LT(largest.size(), ControllerExportDataBase::kValueLimit);
    EXPECT_EQ(decodeExportMarkup(largest), random);

    runImport(exportOf(markupTable(QStringLiteral("PSet_TU1"), {qCompress(psetMarkup(1), 9)}),
                       markupTable(QStringLiteral("CurvesOK_TU1_TOOL1"),
                                   {plain, marked(fullCurve(2, SERIALIZATION_BINARY)),
                                    qCompress(fullCurve(3, SERIALIZATION_MARKUP), 9), largest})),
              {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
    EXPECT_EQ(rows(QStringLiteral("CurvesResults_table")), 3);
}

} // namespace
