// The result tree over results databases made from the template: the stored results of a database made by the
// results database maker read back as the assembly-process table reads them (the compressed stored form
// uncompressed, the row's controller, unit and PSet halves), results of every kind built with the model classes
// (tightenings with steps, spindles and tools, loosenings, batch increments and decrements, unknown kinds),
// their PSets and curves found by the stored GUID halves, the cells per role, the bookkeeping of added results
// and expanded rows, filtering as the assembly-process table filters, sorting, a database switched under a
// built model, "-dev" in a child process, and QAbstractItemModelTester on every model.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "DatasFixture.h"
#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"
#include "SimulatedControllerData.h"
#include "TreeTestSupport.h"

#include "database/SqlStatements.h"
#include "database/StoredForms.h"
#include "resultmodels/ComparisonResultsTreeModel.h"
#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultsTreeModel.h"
#include "resultmodels/TreeSort.h"

#include "base/RhpBinary.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/SpindleParams.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/ISerializerFactory.h"

#include "ResultModelsTestApplication.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace resultstreemodeltest {

using treetest::ModelCheck;

using resultmodelstest::ContextKeyTranslator;

QByteArray binaryOf(const Result& result)
{
    SimulatedControllerAnswers::ensureSerializers();
    RhpBinary bytes;
    if (!result.serialize(bytes, SERIALIZATION_BINARY))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

void setGuid(UniqueIdentifier& guid, uint32_t p1, uint32_t p2, uint32_t p3, uint32_t p4)
{
    guid.setPart1(p1);
    guid.setPart2(p2);
    guid.setPart3(p3);
    guid.setPart4(p4);
}

// The result GUIDs of the built results: the first half at or above 2^63, so that the look-ups must bind the
// stored text of the unsigned half.
const QString kTighteningGuid = QStringLiteral("F00000000000000100000000000000AA");
const QString kLooseningGuid = QStringLiteral("F00000000000000100000000000000BB");
// The PSet of the built results, a half at or above 2^63 too.
const QString kPsetGuid = QStringLiteral("C0000000000000050000000000000007");

void setGuidText(UniqueIdentifier& guid, const QString& text)
{
    setGuid(guid, text.mid(0, 8).toUInt(nullptr, 16), text.mid(8, 8).toUInt(nullptr, 16),
            text.mid(16, 8).toUInt(nullptr, 16), text.mid(24, 8).toUInt(nullptr, 16));
}

// A tightening of version `version`: step 0 and step 1 on spindles 0 and 1, step 1 also on spindle 2 (which has
// no spindle result); spindle 0 references its step 1, spindle 1 references none; tool data for spindle 0 only;
// step 0 of spindle 0 runs a prevailing-torque strategy; identifier 1 set.
std::unique_ptr<Result> makeTightening(uint32_t number, uint32_t version, int status)
{
    auto result = std::make_unique<Result>();
    result->setUiIdRes(number);
    result->setUiVersion(version);
    result->setTenumGeneralStatus(status);
    result->setUiBatchCount(3);
    result->setUiBatchSize(5);
    result->setTimeEnd(TimeValue(1700000000 + static_cast<int32_t>(number)));
    setGuidText(*result->getItsUid(), kTighteningGuid);
    TightCode* code = result->newItsTightCode(1);
    code->setSCode("VIN-0042");
    code->setSName("VIN");
    TighteningResult* tightening = result->newItsTighteningResult();
    tightening->setUiCycleId(4);
    setGuidText(*tightening->getItsUid_PsetPar(), kPsetGuid);
    TighteningStepResultBySpindle* last[2] = {nullptr, nullptr};
    for (int step = 0; step < 2; ++step) {
        TighteningResultByStep* byStep = tightening->newItsTighteningResultByStep(step,
                                                                                  static_cast<uint32_t>(step) + 10);
        for (int spindle = 0; spindle < (step == 0 ? 2 : 3); ++spindle) {
            TighteningStepResultBySpindle* stepResult = byStep->newItsTighteningStepResultBySpindle(spindle);
            stepResult->setTighteningReportStatus(spindle == 1 ? -1 : 1);
            SpindleActionResult& action = stepResult->getItsSpindleActionResult();
            action.setRTorque(10.5f + static_cast<float>(step * 10 + spindle));
            action.setRAngle(90.25f);
            action.setRTorqueOffset(0.5f);
            action.setTEnumStepControl(1);
            action.setTEnumControlSensor(2);
            action.setTEnumStepStrategy(step == 0 && spindle == 0 ? 5 : 0);
            action.setRMaxTorque(4.0f);
            action.setRMinTorque(1.0f);
            action.setRMeanTorque(2.5f);
            action.getItsSpindleActionTrend().setTEnumTorqueTrend(2);
            action.getItsSpindleActionTrend().setTEnumAngleTrend(3);
            if (spindle < 2)
                last[spindle] = stepResult;
        }
    }
    for (int spindle = 0; spindle < 2; ++spindle) {
        TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
        bySpindle->setUiSpindleID(static_cast<uint32_t>(spindle));
        bySpindle->setTReport(spindle == 0 ? 1 : -1);
        bySpindle->setTStopSource(7 + spindle);
        if (spindle == 0)
            bySpindle->setItsRefStepResult(last[0]);
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), last[spindle]);
    }
    SpindleParams* params = result->newItsSpindleParams();
    params->setISpindleID(0);
    params->setSSerialNumber("T-0");
    params->setSCableSerialNumber("C-0");
    params->setSUserComment("left tool");
    params->setSCableUserComment("short cable");
    return result;
}

std::unique_ptr<Result> makeLoosening(uint32_t number)
{
    auto result = std::make_unique<Result>();
    result->setUiIdRes(number);
    result->setUiVersion(2);
    result->setTenumGeneralStatus(1);
    setGuidText(*result->getItsUid(), kLooseningGuid);
    LooseningResult* loosening = result->newItsLooseningResult();
    loosening->setUiCycleId(2);
    for (int spindle = 0; spindle < 3; ++spindle) {
        LooseningResultBySpindle* bySpindle = loosening->newItsLooseningResultBySpindle();
        bySpindle->setISpindleID(spindle);
        RunReverseReport& report = bySpindle->getItsRunReverseReport();
        report.setRTorque(3.25 + spindle);
        report.setRAngle(720.5);
        report.setRCurrent(1.125);
        report.setTEnumStopSource(4);
    }
    SpindleParams* params = result->newItsSpindleParams();
    params->setISpindleID(2);
    params->setSSerialNumber("L-2");
    return result;
}

std::unique_ptr<Result> makeCounterChange(uint32_t number, int kind)
{
    auto result = std::make_unique<Result>();
    result->setUiIdRes(number);
    if (kind == 3)
        result->newItsBatchIncrementResult();
    else if (kind == 4)
        result->newItsBatchDecrementResult();
    return result;
}

QString shape(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex());

// The item kind and display text of one row, with its shown children: "type:text(children)".
QString rowShape(const QAbstractItemModel& model, const QModelIndex& index)
{
    QString part = model.data(index, Qt::UserRole).toString() + QLatin1Char(':') + model.data(index).toString();
    if (model.rowCount(index) > 0)
        part += QLatin1Char('(') + shape(model, index) + QLatin1Char(')');
    return part;
}

// The rows below parent, through the model only.
QString shape(const QAbstractItemModel& model, const QModelIndex& parent)
{
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row)
        parts << rowShape(model, model.index(row, 0, parent));
    return parts.join(QLatin1Char(','));
}

// Whether the cell's icon is the image of the resource at path (the image compared where the application draws,
// the icon's presence elsewhere).
bool isIcon(const QVariant& value, const QString& path)
{
    if (!value.canConvert<QIcon>())
        return false;
    const QIcon icon = qvariant_cast<QIcon>(value);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return !icon.availableSizes().isEmpty();
    return icon.pixmap(16).toImage() == QIcon(path).pixmap(16).toImage();
}

class ResultsTreeModelTest : public DatasFixture {
protected:
    static void SetUpTestSuite()
    {
        // Before the data folder makes a core application: the icons are drawn.
        treetest::ensureApplication();
        resultModelsTestLoadIcons();
        SimulatedControllerAnswers::ensureSerializers();
    }
    void SetUp() override
    {
        DatasFixture::SetUp();
        m_translator.reset(new ContextKeyTranslator());
    }
    void TearDown() override
    {
        m_translator.reset();
        DatasFixture::TearDown();
    }

    // The default database opened, made by the results database maker.
    void makeDatabase(uint32_t seed, const ResultsDatabaseMaker::Sizes& sizes)
    {
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(defaultPath(), seed, sizes, error)) << error.toStdString();
        loaded();
    }

    QSqlQuery query() const { return QSqlQuery(*Datas::getInstance()->getDataBase()); }

    // A curve stored as the storage thread stores one (the halves bound as unsigned 64-bit numbers).
    void storeCurve(const QString& resultGuid, const QString& curveGuid, int spindle) const
    {
        quint64 first = 0;
        quint64 second = 0;
        quint64 resultFirst = 0;
        quint64 resultSecond = 0;
        splitGUID(curveGuid, first, second);
        splitGUID(resultGuid, resultFirst, resultSecond);
        QSqlQuery insert = query();
        ASSERT_TRUE(insert.prepare(SQL_INSERT_CURVE));
        insert.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(first));
        insert.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(second));
        insert.bindValue(QStringLiteral(":resGUID1"), static_cast<qulonglong>(resultFirst));
        insert.bindValue(QStringLiteral(":resGUID2"), static_cast<qulonglong>(resultSecond));
        insert.bindValue(QStringLiteral(":cIdentifier"), 1);
        insert.bindValue(QStringLiteral(":tuID"), 1);
        insert.bindValue(QStringLiteral(":spindleID"), spindle);
        insert.bindValue(QStringLiteral(":markup"), QByteArray("x"));
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }

    void storePset(const QString& guid, const QString& version, const QString& name, const QByteArray& markup) const
    {
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(guid, first, second);
        QSqlQuery insert = query();
        ASSERT_TRUE(insert.prepare(SQL_INSERT_PSET));
        insert.bindValue(QStringLiteral(":cId"), 1);
        insert.bindValue(QStringLiteral(":tuId"), 1);
        insert.bindValue(QStringLiteral(":num"), 4);
        insert.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(first));
        insert.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(second));
        insert.bindValue(QStringLiteral(":psetVers"), version);
        insert.bindValue(QStringLiteral(":stepNum"), 2);
        insert.bindValue(QStringLiteral(":psetName"), name);
        insert.bindValue(QStringLiteral(":pDate"), QDateTime::fromSecsSinceEpoch(1600000000).toUTC());
        insert.bindValue(QStringLiteral(":markup"), markup);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }

    // What the assembly-process table hands the model with a result.
    static ResultDataStruct rowData(int resNum, const QString& psetGuid = kPsetGuid)
    {
        ResultDataStruct data;
        data.controllerName = QStringLiteral("Line 1 controller");
        data.controllerSerial = QStringLiteral("SN-1");
        data.controllerSoftVersion = QStringLiteral("2.4.1.0");
        data.tuId = 3;
        data.unitName = QStringLiteral("Unit 3");
        data.resNum = resNum;
        data.freeText = QStringLiteral("Door assembly");
        data.psetGuid = psetGuid;
        return data;
    }

    // The built tightening, loosening and counter changes with the PSet and curves they name.
    void storeBuiltResultsNeighbours() const
    {
        storePset(kPsetGuid, QStringLiteral("7"), QStringLiteral("Hinge"), compressMarkup(QStringLiteral("<Cycle/>")));
        // Spindle 1 of the tightening has two curves: the first stored is the one shown.
        storeCurve(kTighteningGuid, QStringLiteral("F0000000000000017FFFFFFFFFFFFFFF"), 1);
        storeCurve(kTighteningGuid, QStringLiteral("00000000000000020000000000000002"), 1);
        // A curve of another result that shares the tightening's first half only.
        const QString otherResult = QStringLiteral("F00000000000000100000000000000CC");
        storeCurve(otherResult, QStringLiteral("00000000000000030000000000000003"), 0);
        storeCurve(kLooseningGuid, QStringLiteral("00000000000000040000000000000004"), 0);
    }

    std::unique_ptr<ContextKeyTranslator> m_translator;
};

// Deletes the results database singleton that a model made on the way (on the test's data folder).
struct DatasSingletonGone {
    ~DatasSingletonGone() { Datas::deleteInstance(); }
};

FilteredTreeItem* itemAt(ResultsTreeModel& model, const QModelIndex& index)
{
    return model.getItem(index);
}

QVariant value(ResultsTreeModel& model, const QModelIndex& index, const char* key)
{
    FilteredTreeItem* item = model.getItem(index);
    return item ? item->data(QLatin1String(key)) : QVariant();
}

// The maker's stored results read back as the assembly-process table reads a row: the compressed stored form
// uncompressed, the controller, unit and PSet GUID halves of the row; each result's PSet and curves are found by
// the stored halves.
TEST_F(ResultsTreeModelTest, StoredResultsOfAMadeDatabaseShowTheirPsetAndCurves)
{
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 1;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 2, 4);
    makeDatabase(45, sizes);
    const SimulatedControllerData simulated(45, sizes.controller);
    const uint32_t unit = simulated.unitIds().front();

    ResultsTreeModel model;
    ModelCheck check(&model);
    QSqlQuery rows = query();
    ASSERT_TRUE(rows.exec(QStringLiteral(
        "SELECT res_markup, res_resNum, res_tuID, res_psetGUIDFirstPart, res_psetGUIDSecondPart, ctrl_name, "
        "ctrl_serial, ctrl_softVers, tUnint_name FROM Result_table JOIN Controllers_table ON "
        "ctrl_uniqueIdentifier=res_cUniqueIdentifier JOIN TighteningUnits_table ON "
        "tUnint_cUniqueIdentifier=res_cUniqueIdentifier AND tUnint_ID=res_tuID ORDER BY res_resNum")))
        << rows.lastError().text().toStdString();
    int added = 0;
    while (rows.next()) {
        ResultDataStruct data;
        data.resNum = rows.value(1).toInt();
        data.tuId = rows.value(2).toInt();
        data.psetGuidFirstPart = rows.value(3).toString().toULongLong();
        data.psetGuidSecondPart = rows.value(4).toString().toULongLong();
        data.psetGuid = joinGUID(data.psetGuidFirstPart, data.psetGuidSecondPart);
        data.controllerName = rows.value(5).toString();
        data.controllerSerial = rows.value(6).toString();
        data.controllerSoftVersion = rows.value(7).toString();
        data.unitName = rows.value(8).toString();
        ASSERT_TRUE(model.addResult(qUncompress(rows.value(0).toByteArray()), QString::number(data.resNum), data));
        ++added;
    }
    ASSERT_EQ(added, 4);
    EXPECT_EQ(check.failures(), QString());
    ASSERT_EQ(model.rowCount(), 4);

    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const Result& stored = *simulated.result(unit, static_cast<uint32_t>(row) + 1);
        const QModelIndex index = model.index(row, 0);
        EXPECT_EQ(model.data(index).toString(), QStringLiteral("<ResultsTreeModel:DCT_MOT_RESULT> - %1").arg(row + 1));
        EXPECT_EQ(value(model, index, "Result_ID").toUInt(), static_cast<uint>(row) + 1);
        EXPECT_EQ(value(model, index, "TU_Name").toString(),
                  QString::fromUtf8(simulated.unit(unit)->getSName().c_str()));
        EXPECT_EQ(value(model, index, "Serial_Number").toString(),
                  QString::fromUtf8(simulated.description().getSSerialNumber().c_str()));
        // The PSet the result ran, by the halves of its GUID.
        const Cycle* pset = simulated.pset(unit, static_cast<int32_t>(stored.getTighteningResult()->getUiCycleId()));
        ASSERT_NE(pset, nullptr);
        EXPECT_EQ(value(model, index, "Pset_name").toString(), QString::fromUtf8(pset->getSDescription().c_str()));
        EXPECT_EQ(uncompressMarkup(value(model, index, "Pset_markup").toByteArray()).toStdString(),
                  SimulatedControllerAnswers::markup(const_cast<Cycle&>(*pset)));
        EXPECT_EQ(value(model, index, "Pset_Num").toUInt(), stored.getTighteningResult()->getUiCycleId());
        // Version 1: one step per tool, no tools folder; each tool's curve found by the result's halves. The
        // controller's tools 0 and 1 are shown from 1.
        EXPECT_EQ(shape(model, index),
                  QStringLiteral("1:<ResultsTreeModel:DCT_MOT_STEP> 11(3:<ResultsTreeModel:DCT_MOT_TOOL> 1),"
                                 "1:<ResultsTreeModel:DCT_MOT_STEP> 21(3:<ResultsTreeModel:DCT_MOT_TOOL> 2)"));
        EXPECT_TRUE(value(model, index, "has_curve").toBool());
        EXPECT_TRUE(
            isIcon(model.data(model.index(row, 1), Qt::DecorationRole), QStringLiteral(":/img/icones/curves.png")));
        for (int tool = 1; tool <= 2; ++tool) {
            const QModelIndex spindle = model.index(0, 0, model.index(tool - 1, 0, index));
            const std::vector<std::string> curves = simulated.curveGuids(unit, static_cast<uint32_t>(tool - 1));
            EXPECT_EQ(value(model, spindle, "Curve_guid").toString().toStdString(),
                      curves.at(static_cast<size_t>(row)));
            EXPECT_EQ(value(model, spindle, "SpindleSerial").toString(), QStringLiteral("T%1-%2").arg(unit).arg(tool));
        }
        const QColor colour = stored.getTenumGeneralStatus() == 1 ? QColor(Qt::darkGreen)
                                                                  : QColor(QStringLiteral("red"));
        EXPECT_EQ(qvariant_cast<QColor>(model.data(index, Qt::ForegroundRole)), colour);
    }
}

// Each kind of result gives its own shape of items below it, whatever came before it.
TEST_F(ResultsTreeModelTest, EveryKindOfResultGivesItsItems)
{
    loaded();
    storeBuiltResultsNeighbours();
    const QString step = QStringLiteral("<ResultsTreeModel:DCT_MOT_STEP> ");
    const QString tool = QStringLiteral("<ResultsTreeModel:DCT_MOT_TOOL> ");
    const QString tools = QStringLiteral("<ResultsTreeModel:DCT_MOT_TOOLS>");
    const QString result = QStringLiteral("<ResultsTreeModel:DCT_MOT_RESULT> - ");
    const struct {
        const char* name;
        std::unique_ptr<Result> result;
        QString shape;
    } cases[] = {
        {"tightening of version 2: steps, then the tools folder", makeTightening(7, 2, 1),
         "0:" + result + "7(1:" + step + "1(3:" + tool + "1,3:" + tool + "2),1:" + step + "2(3:" + tool + "1,3:" + tool
             + "2,3:" + tool + "3),2:" + tools + "(4:" + tool + "1,4:" + tool + "2))"},
        {"tightening of version 1: no tools folder", makeTightening(8, 1, 0),
         "0:" + result + "8(1:" + step + "1(3:" + tool + "1,3:" + tool + "2),1:" + step + "2(3:" + tool + "1,3:" + tool
             + "2,3:" + tool + "3))"},
        {"loosening: its spindles as tools 1 to 3", makeLoosening(9),
         "5:<ResultsTreeModel:DCT_MOT_RUN_REVERSE> - 9(6:" + tool + "1,6:" + tool + "2,6:" + tool + "3)"},
        {"batch increment: one empty child", makeCounterChange(10, 3), "7:(7:)"},
        // Without "-dev": shown as a tightening without children.
        {"batch decrement", makeCounterChange(11, 4), "0:" + result + "11"},
        {"no action result", makeCounterChange(12, 0), "0:" + result + "12"},
    };
    ResultsTreeModel model;
    ModelCheck check(&model);
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(model.addResult(binaryOf(*c.result), QString::number(row),
                                    rowData(static_cast<int>(c.result->getUiIdRes()))));
        const QModelIndex index = model.index(row, 0);
        EXPECT_EQ(rowShape(model, index), c.shape);
        EXPECT_EQ(value(model, index, "ResultType").toInt(), c.result->getTypeResult());
        ++row;
    }
    EXPECT_EQ(check.failures(), QString());
    // The batch decrement and the result without action result carry no kind of their own.
    EXPECT_FALSE(value(model, model.index(4, 0), "ItemType").isValid());
    EXPECT_FALSE(value(model, model.index(5, 0), "ItemType").isValid());
    // Batch children hold the spindle key without a value.
    FilteredTreeItem* batchChild = itemAt(model, model.index(0, 0, model.index(3, 0)));
    ASSERT_NE(batchChild, nullptr);
    EXPECT_TRUE(batchChild->m_itemData.contains(QStringLiteral("SpindleID")));
    EXPECT_FALSE(batchChild->data(QStringLiteral("SpindleID")).isValid());
    EXPECT_FALSE(model.data(model.index(3, 0), Qt::DecorationRole).isValid());
    // Every item of every kind reports itself checked in both columns; column 2 holds nothing.
    for (FilteredTreeItem* item : model.findItems({})) {
        const QModelIndex index = model.indexFromItem(item);
        EXPECT_EQ(model.data(index, Qt::CheckStateRole), QVariant(2));
        EXPECT_EQ(model.data(index.siblingAtColumn(1), Qt::CheckStateRole), QVariant(2));
        EXPECT_EQ(model.data(index.siblingAtColumn(1), Qt::UserRole), model.data(index, Qt::UserRole));
        EXPECT_FALSE(model.data(model.index(index.row(), 2, index.parent()), Qt::DisplayRole).isValid());
    }
}

// The values the result panels read, with their types and defaults, from the built tightening and loosening.
TEST_F(ResultsTreeModelTest, ItemsHoldTheValuesThePanelsRead)
{
    loaded();
    storeBuiltResultsNeighbours();
    ResultsTreeModel model;
    ModelCheck check(&model);
    ASSERT_TRUE(model.addResult(binaryOf(*makeTightening(7, 2, -1)), QStringLiteral("t"), rowData(70)));
    ASSERT_TRUE(model.addResult(binaryOf(*makeLoosening(9)), QStringLiteral("l"), rowData(90)));
    const QModelIndex tightening = model.index(0, 0);
    const QModelIndex step0 = model.index(0, 0, tightening);
    const QModelIndex step1 = model.index(1, 0, tightening);
    const QModelIndex folder = model.index(2, 0, tightening);

    // The result item: the row's data, the result's own numbers, identifier 1 under the suffix 0, the PSet by
    // the halves of its GUID text.
    const struct {
        const char* key;
        QVariant value;
    } resultValues[] = {
        {"time_end", QStringLiteral("20231114221327")},
        {"ResultType", 1},
        {"General_status", -1},
        {"Pset_GUID", kPsetGuid},
        {"Pset_version", QStringLiteral("7")},
        {"Pset_name", QStringLiteral("Hinge")},
        {"Result_ID", 70u},
        {"Name", QStringLiteral("Line 1 controller")},
        {"Serial_Number", QStringLiteral("SN-1")},
        {"Soft_Version", QStringLiteral("2.4.1.0")},
        {"TU_ID_inController", 3},
        {"TU_Name", QStringLiteral("Unit 3")},
        {"NB_batch", 3u},
        {"Batch_size", 5u},
        {"Result_num", 7u},
        {"TightCode_0", QStringLiteral("VIN-0042")},
        {"TightCodeName_0", QStringLiteral("VIN")},
        {"ap_name", QStringLiteral("Door assembly")},
        {"Pset_Num", 4u},
        {"has_curve", true},
        {"ItemType", 0},
    };
    for (const auto& v : resultValues) {
        const QVariant got = value(model, tightening, v.key);
        EXPECT_EQ(got, v.value) << v.key;
        EXPECT_EQ(got.userType(), v.value.userType()) << v.key;
    }
    EXPECT_EQ(uncompressMarkup(value(model, tightening, "Pset_markup").toByteArray()), QStringLiteral("<Cycle/>"));
    EXPECT_EQ(qvariant_cast<QColor>(model.data(tightening, Qt::ForegroundRole)), QColor(QStringLiteral("red")));

    // Steps: number and execution index; only step 1 holds spindle 1's curve.
    EXPECT_EQ(value(model, step1, "StepID"), QVariant(1u));
    EXPECT_EQ(value(model, step1, "StepIndex"), QVariant(11u));
    EXPECT_EQ(value(model, step0, "has_curve"), QVariant(true));
    EXPECT_EQ(value(model, step1, "has_curve"), QVariant(true));

    // Step spindles: step values as floats, the prevailing range only with a prevailing strategy, the spindle's
    // report over the tightening (-3 without one), the tool data ("N/A" without).
    const QModelIndex prevailing = model.index(0, 0, step0);
    const QModelIndex withCurve = model.index(1, 0, step0);
    const QModelIndex withoutSpindleResult = model.index(2, 0, step1);
    EXPECT_EQ(value(model, prevailing, "Torque_value"), QVariant(10.5f));
    EXPECT_EQ(value(model, prevailing, "Torque_value").userType(), int(QMetaType::Float));
    EXPECT_EQ(value(model, prevailing, "prevTorqueMax"), QVariant(4.0f));
    EXPECT_EQ(value(model, prevailing, "prevTorqueMin"), QVariant(1.0f));
    EXPECT_EQ(value(model, prevailing, "prevTorqueMean"), QVariant(2.5f));
    EXPECT_EQ(value(model, prevailing, "strategy"), QVariant(5));
    EXPECT_EQ(value(model, prevailing, "stopCondition"), QVariant(1));
    EXPECT_EQ(value(model, prevailing, "ControllingTransducer_value"), QVariant(2));
    EXPECT_EQ(value(model, prevailing, "Torque_status"), QVariant(2));
    EXPECT_EQ(value(model, prevailing, "Angle_status"), QVariant(3));
    EXPECT_EQ(value(model, prevailing, "MaxTorqueWin1_value"), QVariant(0));
    EXPECT_EQ(value(model, prevailing, "SpindleSerial"), QVariant(QStringLiteral("T-0")));
    EXPECT_EQ(value(model, prevailing, "cableSerial"), QVariant(QStringLiteral("C-0")));
    EXPECT_EQ(value(model, prevailing, "toolUserComment"), QVariant(QStringLiteral("left tool")));
    EXPECT_EQ(value(model, prevailing, "cableUserComment"), QVariant(QStringLiteral("short cable")));
    EXPECT_EQ(value(model, prevailing, "toolStatus"), QVariant(1));
    EXPECT_EQ(value(model, prevailing, "stepStatus"), QVariant(1));
    EXPECT_EQ(value(model, prevailing, "has_curve"), QVariant(false));
    EXPECT_EQ(value(model, prevailing, "Curve_guid"), QVariant(QString()));
    EXPECT_FALSE(value(model, prevailing, "Angle_Additional_status").isValid());
    EXPECT_FALSE(value(model, withCurve, "prevTorqueMax").isValid());
    EXPECT_EQ(value(model, withCurve, "SpindleSerial"), QVariant(QStringLiteral("N/A")));
    EXPECT_EQ(value(model, withCurve, "cableSerial"), QVariant(QString()));
    EXPECT_EQ(value(model, withCurve, "toolStatus"), QVariant(-1));
    EXPECT_EQ(value(model, withCurve, "has_curve"), QVariant(true));
    // Of two curves of a spindle the first stored; the halves at or above 2^63 bound as the stored text.
    EXPECT_EQ(value(model, withCurve, "Curve_guid"), QVariant(QStringLiteral("F0000000000000017FFFFFFFFFFFFFFF")));
    EXPECT_EQ(value(model, withoutSpindleResult, "toolStatus"), QVariant(-3));
    EXPECT_EQ(value(model, withoutSpindleResult, "StepID"), QVariant(1u));
    EXPECT_EQ(qvariant_cast<QColor>(model.data(withCurve, Qt::ForegroundRole)), QColor(QStringLiteral("red")));
    EXPECT_EQ(qvariant_cast<QColor>(model.data(prevailing, Qt::ForegroundRole)), QColor(Qt::darkGreen));
    EXPECT_EQ(model.data(prevailing, Qt::ToolTipRole), QVariant(QStringLiteral("T-0")));
    EXPECT_TRUE(isIcon(model.data(prevailing, Qt::DecorationRole), QStringLiteral(":/img/icones/spindle.png")));
    EXPECT_TRUE(isIcon(model.data(step0, Qt::DecorationRole), QStringLiteral(":/img/icones/step.png")));
    EXPECT_TRUE(isIcon(model.data(tightening, Qt::DecorationRole), QStringLiteral(":/img/icones/parameterSet.png")));
    // Only result rows show the curve marker.
    EXPECT_FALSE(model.data(model.index(1, 1, step0), Qt::DecorationRole).isValid());

    // Tools: the spindle's report and stop source; spindle 0 with its reference step, spindle 1 without one.
    const QModelIndex tool0 = model.index(0, 0, folder);
    const QModelIndex tool1 = model.index(1, 0, folder);
    EXPECT_TRUE(isIcon(model.data(folder, Qt::DecorationRole), QStringLiteral(":/img/icones/toolsFolder.png")));
    EXPECT_EQ(value(model, folder, "has_curve"), QVariant(true));
    EXPECT_EQ(value(model, tool0, "StepID"), QVariant(1u));
    EXPECT_EQ(value(model, tool0, "stepStatus"), QVariant(1));
    EXPECT_EQ(value(model, tool0, "Stop_source"), QVariant(7));
    EXPECT_EQ(value(model, tool0, "Torque_value"), QVariant(20.5f));
    EXPECT_EQ(value(model, tool0, "has_curve"), QVariant(false));
    EXPECT_EQ(value(model, tool1, "StepID"), QVariant(-1));
    EXPECT_FALSE(value(model, tool1, "stepStatus").isValid());
    EXPECT_EQ(value(model, tool1, "Torque_value"), QVariant(0));
    EXPECT_EQ(value(model, tool1, "strategy"), QVariant(-1));
    EXPECT_EQ(value(model, tool1, "Angle_Additional_status"), QVariant(-1));
    EXPECT_EQ(value(model, tool1, "Stop_source"), QVariant(8));
    EXPECT_EQ(value(model, tool1, "Curve_guid"), QVariant(QStringLiteral("F0000000000000017FFFFFFFFFFFFFFF")));
    EXPECT_EQ(qvariant_cast<QColor>(model.data(tool1, Qt::ForegroundRole)), QColor(QStringLiteral("red")));

    // The loosening: final values as doubles, its curve on spindle 0, no curve marker on its row.
    const QModelIndex loosening = model.index(1, 0);
    EXPECT_TRUE(isIcon(model.data(loosening, Qt::DecorationRole), QStringLiteral(":/img/icones/loosening.png")));
    EXPECT_EQ(value(model, loosening, "Pset_Num"), QVariant(2u));
    EXPECT_EQ(value(model, loosening, "has_curve"), QVariant(true));
    EXPECT_FALSE(model.data(model.index(1, 1), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(loosening, Qt::ForegroundRole).isValid());
    const QModelIndex spindle0 = model.index(0, 0, loosening);
    const QModelIndex spindle2 = model.index(2, 0, loosening);
    EXPECT_EQ(value(model, spindle0, "Torque_value"), QVariant(3.25));
    EXPECT_EQ(value(model, spindle0, "Torque_value").userType(), int(QMetaType::Double));
    EXPECT_EQ(value(model, spindle0, "Angle_value"), QVariant(720.5));
    EXPECT_EQ(value(model, spindle0, "Current_value"), QVariant(1.125));
    EXPECT_EQ(value(model, spindle0, "Stop_source"), QVariant(4));
    EXPECT_EQ(value(model, spindle0, "SpindleSerial"), QVariant(QStringLiteral("N/A")));
    EXPECT_EQ(value(model, spindle0, "Curve_guid"), QVariant(QStringLiteral("00000000000000040000000000000004")));
    EXPECT_EQ(value(model, spindle2, "SpindleSerial"), QVariant(QStringLiteral("L-2")));
    EXPECT_EQ(value(model, spindle2, "has_curve"), QVariant(false));
    EXPECT_FALSE(model.data(spindle0, Qt::ForegroundRole).isValid());
    EXPECT_EQ(check.failures(), QString());
}

// The PSet is found by the two stored halves, from the halves the row gave or from the GUID text; a GUID without
// PSet row gives empty values; without results database no look-up at all.
TEST_F(ResultsTreeModelTest, ThePsetIsFoundByTheStoredHalves)
{
    loaded();
    storeBuiltResultsNeighbours();
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(kPsetGuid, first, second);
    ResultDataStruct byHalves = rowData(1, QString());
    byHalves.psetGuidFirstPart = first;
    byHalves.psetGuidSecondPart = second;
    const struct {
        const char* name;
        ResultDataStruct data;
        QVariant version;
    } cases[] = {
        {"GUID text", rowData(1), QStringLiteral("7")},
        {"halves of the row", byHalves, QStringLiteral("7")},
        {"first half only", rowData(1, kPsetGuid.left(16) + QStringLiteral("0000000000000000")), QString()},
        {"no PSet", rowData(1, QString()), QString()},
    };
    ResultsTreeModel model;
    const QByteArray bytes = binaryOf(*makeTightening(7, 2, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(model.setupData(bytes, c.data));
        const QModelIndex index = model.index(model.rowCount() - 1, 0);
        EXPECT_EQ(value(model, index, "Pset_version"), c.version);
        EXPECT_EQ(value(model, index, "Pset_name").toString().isEmpty(), c.version.toString().isEmpty());
        EXPECT_EQ(value(model, index, "Pset_markup").toByteArray().isEmpty(), c.version.toString().isEmpty());
        EXPECT_TRUE(value(model, index, "Pset_markup").isValid());
    }
    // setupData records nothing.
    EXPECT_TRUE(model.resultRows().isEmpty());
    EXPECT_TRUE(model.expandedIndexes().isEmpty());

    // Without a results database: no PSet keys and no curves, the items all the same.
    Datas::getInstance()->closeDataBase();
    ResultsTreeModel closed;
    ASSERT_TRUE(closed.addResult(bytes, QStringLiteral("k"), rowData(1)));
    const QModelIndex index = closed.index(0, 0);
    EXPECT_FALSE(value(closed, index, "Pset_version").isValid());
    EXPECT_FALSE(value(closed, index, "Pset_markup").isValid());
    EXPECT_EQ(value(closed, index, "has_curve"), QVariant(false));
    EXPECT_EQ(value(closed, model.index(1, 0, closed.index(0, 0, index)), "Curve_guid"), QVariant(QString()));
    EXPECT_EQ(closed.rowCount(index), 3);
}

// Added results are recorded by key with their rows, and every shown item of them as expanded; removing one
// moves the rows after it up; bytes that are not a result add nothing.
TEST_F(ResultsTreeModelTest, AddedResultsAreRecordedByKeyAndRemovedByKey)
{
    loaded();
    ResultsTreeModel model;
    ModelCheck check(&model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    LogLevelScope level(Loggable::DEBUG1);
    const QByteArray cut = binaryOf(*makeTightening(1, 2, 1)).left(40);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a result"), cut}) {
        EXPECT_FALSE(model.addResult(bytes, QStringLiteral("bad"), rowData(1)));
        EXPECT_TRUE(model.resultRows().isEmpty());
        EXPECT_EQ(model.rowCount(), 0);
    }
    // The root is made all the same.
    ASSERT_NE(model.rootItem(), nullptr);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.rootItem()->data(QStringLiteral("DCT_MOT_RESULTS")),
              QVariant(QStringLiteral("<ResultsTreeModel:DCT_MOT_RESULTS>")));
    EXPECT_EQ(model.rootItem()->data(QStringLiteral("DCT_MOT_CURVES")),
              QVariant(QStringLiteral("<ResultsTreeModel:DCT_MOT_CURVES>")));

    ASSERT_TRUE(model.addResult(binaryOf(*makeTightening(1, 2, 1)), QStringLiteral("a"), rowData(1)));
    // The result, 2 steps with 2 and 3 spindles, the folder with 2 tools.
    EXPECT_EQ(model.expandedIndexes().size(), 1 + 2 + 5 + 1 + 2);
    EXPECT_EQ(model.expandedIndexes().first(), model.index(0, 0));
    EXPECT_TRUE(model.expandedIndexes().contains(model.index(1, 0, model.index(2, 0, model.index(0, 0)))));
    ASSERT_TRUE(model.addResult(binaryOf(*makeCounterChange(2, 3)), QStringLiteral("b"), rowData(2)));
    ASSERT_TRUE(model.addResult(binaryOf(*makeLoosening(3)), QStringLiteral("c"), rowData(3)));
    // The same key again: it names the newer result.
    ASSERT_TRUE(model.addResult(binaryOf(*makeCounterChange(4, 3)), QStringLiteral("b"), rowData(4)));
    EXPECT_EQ(model.resultRows(), (QMap<QString, int>{{"a", 0}, {"b", 3}, {"c", 2}}));
    EXPECT_EQ(inserted.count(), 4);
    EXPECT_EQ(model.rowCount(), 4);

    const int expanded = model.expandedIndexes().size();
    model.collapsed(model.index(0, 0, model.index(3, 0)).siblingAtColumn(1));
    EXPECT_EQ(model.expandedIndexes().size(), expanded);
    model.collapsed(model.index(0, 0, model.index(3, 0)));
    EXPECT_EQ(model.expandedIndexes().size(), expanded - 1);
    model.expanded(model.index(0, 0, model.index(3, 0)));
    EXPECT_EQ(model.expandedIndexes().size(), expanded);

    EXPECT_FALSE(model.removeResult(QStringLiteral("none")));
    ASSERT_TRUE(model.removeResult(QStringLiteral("a")));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.resultRows(), (QMap<QString, int>{{"b", 2}, {"c", 1}}));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.expandedIndexes().size(), expanded - 11);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("<ResultsTreeModel:DCT_MOT_RUN_REVERSE> - 3"));
    // The removed result is deleted once the event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(model.rootItem()->m_childItems.size(), 3);

    // Row paths lead back to their items.
    FilteredTreeItem* spindle = model.getItem(model.index(2, 0, model.index(1, 0)));
    EXPECT_EQ(model.rowPathOfItem(spindle), (QList<int>{1, 2}));
    EXPECT_EQ(model.itemFromRowPath({1, 2}), spindle);
    EXPECT_EQ(model.itemFromRowPath({}), model.rootItem());
    EXPECT_EQ(model.itemFromRowPath({1, 3}), nullptr);
    EXPECT_EQ(model.indexFromRowPath({1}, 1, 0), model.index(1, 0));
    EXPECT_FALSE(model.indexFromRowPath({7}, 0, 0).isValid());

    model.clearResults();
    EXPECT_EQ(model.rootItem(), nullptr);
    EXPECT_TRUE(model.resultRows().isEmpty());
    EXPECT_TRUE(model.expandedIndexes().isEmpty());
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(model.addResult(binaryOf(*makeLoosening(5)), QStringLiteral("d"), rowData(5)));
    EXPECT_EQ(model.resultRows(), (QMap<QString, int>{{"d", 0}}));
    EXPECT_EQ(check.failures(), QString());
}

// As the assembly-process table filters the tree: a filter on a key of one level prunes that level and every
// item left without shown children; removing it shows everything again. Views stay consistent throughout.
TEST_F(ResultsTreeModelTest, FiltersPruneTheTreeAsTheAssemblyProcessTableFilters)
{
    loaded();
    storeBuiltResultsNeighbours();
    ResultsTreeModel model;
    ASSERT_TRUE(model.addResult(binaryOf(*makeTightening(7, 2, 1)), QStringLiteral("t"), rowData(7)));
    ASSERT_TRUE(model.addResult(binaryOf(*makeLoosening(9)), QStringLiteral("l"), rowData(9)));
    ASSERT_TRUE(model.addResult(binaryOf(*makeCounterChange(10, 3)), QStringLiteral("b"), rowData(10)));
    ModelCheck check(&model);
    QSignalSpy filtered(&model, &FilteredTreeModel::filtered);
    const QPersistentModelIndex looseningRow = model.index(1, 0);

    // The tool of one spindle: spindle items of other spindles go; the batch child holds no spindle value and
    // fails too, so its result goes with it.
    Filter spindle;
    spindle.values.insert(QStringLiteral("Value"), 2);
    spindle.operators.insert(QStringLiteral("Value"), QStringLiteral("="));
    spindle.match = &filterIntEquals;
    model.addFilter(QStringLiteral("SpindleID"), spindle);
    EXPECT_EQ(filtered.count(), 1);
    const QString tool = QStringLiteral("<ResultsTreeModel:DCT_MOT_TOOL> 3");
    const QString tightening = QStringLiteral("0:<ResultsTreeModel:DCT_MOT_RESULT> - 7");
    const QString stepTwo = QStringLiteral("1:<ResultsTreeModel:DCT_MOT_STEP> 2");
    const QString loosening = QStringLiteral("5:<ResultsTreeModel:DCT_MOT_RUN_REVERSE> - 9");
    EXPECT_EQ(shape(model), tightening + "(" + stepTwo + "(3:" + tool + "))," + loosening + "(6:" + tool + ")");
    EXPECT_EQ(looseningRow.row(), 1);

    // Status of the spindle over the tightening: the tool items of spindle 0, and step spindles reporting 1.
    Filter good;
    good.values.insert(QStringLiteral("Value"), 1);
    good.operators.insert(QStringLiteral("Value"), QStringLiteral("="));
    good.match = &filterIntEquals;
    model.removeFilter(QStringLiteral("SpindleID"));
    model.addFilter(QStringLiteral("toolStatus"), good);
    EXPECT_EQ(shape(model, model.index(0, 0)),
              QStringLiteral("1:<ResultsTreeModel:DCT_MOT_STEP> 1(3:<ResultsTreeModel:DCT_MOT_TOOL> 1),"
                             "1:<ResultsTreeModel:DCT_MOT_STEP> 2(3:<ResultsTreeModel:DCT_MOT_TOOL> 1),"
                             "2:<ResultsTreeModel:DCT_MOT_TOOLS>(4:<ResultsTreeModel:DCT_MOT_TOOL> 1)"));
    EXPECT_EQ(model.rowCount(), 3);

    model.removeFilter(QStringLiteral("toolStatus"));
    EXPECT_EQ(filtered.count(), 4);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 3);
    EXPECT_EQ(model.rowCount(model.index(1, 0, model.index(0, 0))), 3);
    EXPECT_EQ(model.rowCount(model.index(2, 0)), 1);
    EXPECT_EQ(check.failures(), QString());
}

// The tree sorts by its sorter: results newest first, the tools of a loosening by descending spindle.
TEST_F(ResultsTreeModelTest, SortsResultsAndTheirItemsByTheSorter)
{
    loaded();
    ResultsTreeModel model;
    for (uint32_t number : {5u, 9u, 7u})
        ASSERT_TRUE(model.addResult(binaryOf(*makeLoosening(number)), QString::number(number), rowData(1)));
    ModelCheck check(&model);
    auto* sorter = new TreeSort();
    sorter->setLevel(0, {{QStringLiteral("Result_num")}, {false}, nullptr, QVariant()});
    sorter->setLevel(1, {{QStringLiteral("SpindleID")}, {false}, nullptr, QVariant()});
    model.setSorter(sorter);
    model.sort();
    QStringList order;
    for (int row = 0; row < model.rowCount(); ++row)
        order << value(model, model.index(row, 0), "Result_num").toString();
    EXPECT_EQ(order, (QStringList{"9", "7", "5"}));
    EXPECT_EQ(shape(model, model.index(0, 0)),
              QStringLiteral("6:<ResultsTreeModel:DCT_MOT_TOOL> 3,6:<ResultsTreeModel:DCT_MOT_TOOL> 2,"
                             "6:<ResultsTreeModel:DCT_MOT_TOOL> 1"));
    // Moving a spindle back to the front of its full list; the shown list follows.
    FilteredTreeItem* result = model.getItem(model.index(0, 0));
    result->moveFilteredChild(2, 0);
    EXPECT_EQ(model.data(model.index(0, 0, model.index(0, 0))).toString(),
              QStringLiteral("<ResultsTreeModel:DCT_MOT_TOOL> 1"));
    EXPECT_EQ(check.failures(), QString());
}

// A model kept while the results database changes looks curves up in the database now loaded.
TEST_F(ResultsTreeModelTest, FollowsTheResultsDatabaseToAnotherFile)
{
    loaded();
    storeBuiltResultsNeighbours();
    ResultsTreeModel model;
    const QByteArray bytes = binaryOf(*makeLoosening(9));
    ASSERT_TRUE(model.addResult(bytes, QStringLiteral("first"), rowData(9)));
    EXPECT_EQ(value(model, model.index(0, 0, model.index(0, 0)), "has_curve"), QVariant(true));

    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(other));
    storeCurve(kLooseningGuid, QStringLiteral("00000000000000090000000000000009"), 1);
    ASSERT_TRUE(model.addResult(bytes, QStringLiteral("second"), rowData(9)));
    const QModelIndex second = model.index(1, 0);
    EXPECT_EQ(value(model, model.index(0, 0, second), "has_curve"), QVariant(false));
    EXPECT_EQ(value(model, model.index(1, 0, second), "Curve_guid"),
              QVariant(QStringLiteral("00000000000000090000000000000009")));
    // The PSet is looked up in the new file too: none there.
    EXPECT_EQ(value(model, second, "Pset_version"), QVariant(QString()));
}

// The command line and the system locale are the process's: these cases run in a child process of this program,
// started with the case's filter, the child flag and its environment.
const char* const kResultsTreeModelChildFlag = "KELVO_RESULTS_TREE_CHILD";

bool isResultsTreeModelChild()
{
    return qEnvironmentVariableIsSet(kResultsTreeModelChildFlag);
}

void runResultsTreeModelChild(const QString& test, const QMap<QString, QString>& environment)
{
    treetest::ensureApplication();
    QProcess child;
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    childEnvironment.insert(QLatin1String(kResultsTreeModelChildFlag), QStringLiteral("1"));
    for (auto it = environment.begin(); it != environment.end(); ++it)
        childEnvironment.insert(it.key(), it.value());
    child.setProcessEnvironment(childEnvironment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// The child's application, made with the given argument before anything else makes one.
void makeResultsTreeModelChildApplication(const char* argument)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    resultmodelstest::makeApplication(argument);
    SimulatedControllerAnswers::ensureSerializers();
}

// "-dev" on the command line: a batch decrement shows like a batch increment.
TEST(ResultsTreeModelChild, DevShowsBatchDecrementsLikeIncrements)
{
    if (!isResultsTreeModelChild()) {
        treetest::ensureApplication();
        EXPECT_FALSE(ResultsTreeModel::showsBatchDecrements());
        runResultsTreeModelChild(QStringLiteral("ResultsTreeModelChild.DevShowsBatchDecrementsLikeIncrements"), {});
        return;
    }
    makeResultsTreeModelChildApplication("-dev");
    apptest::DataFolder folder;
    DatasSingletonGone gone;
    ASSERT_TRUE(ResultsTreeModel::showsBatchDecrements());
    ResultsTreeModel model;
    ModelCheck check(&model);
    ASSERT_TRUE(model.addResult(binaryOf(*makeCounterChange(11, 4)), QStringLiteral("d"), ResultDataStruct()));
    ASSERT_TRUE(model.addResult(binaryOf(*makeCounterChange(12, 3)), QStringLiteral("i"), ResultDataStruct()));
    EXPECT_EQ(shape(model), QStringLiteral("8:(8:),7:(7:)"));
    EXPECT_EQ(check.failures(), QString());
}

// The end time is written in Latin digits under a system locale of other digits: its readers parse it back.
TEST(ResultsTreeModelChild, EndTimeDigitsStayLatinUnderAnyLocale)
{
    if (!isResultsTreeModelChild()) {
        runResultsTreeModelChild(QStringLiteral("ResultsTreeModelChild.EndTimeDigitsStayLatinUnderAnyLocale"),
                                 {{QStringLiteral("LC_ALL"), QStringLiteral("ar_EG.UTF-8")},
                                  {QStringLiteral("LANG"), QStringLiteral("ar_EG.UTF-8")}});
        return;
    }
    makeResultsTreeModelChildApplication("-nolog");
    ASSERT_EQ(QLocale::system().zeroDigit(), QChar(0x0660));
    apptest::DataFolder folder;
    DatasSingletonGone gone;
    ResultsTreeModel model;
    ASSERT_TRUE(model.addResult(binaryOf(*makeTightening(7, 2, 1)), QStringLiteral("t"), ResultDataStruct()));
    EXPECT_EQ(model.getItem(model.index(0, 0))->data(QStringLiteral("time_end")),
              QVariant(QStringLiteral("20231114221327")));
}

// The row thread and the result tree read stored results back in a process where nothing else made the
// serialisers (no transfer ran yet): each makes them itself. Each reader is tried in a fresh child.
TEST(ResultsTreeModelChild, ReadersMakeTheSerialisersThemselves)
{
    const char* const readerVariable = "KELVO_RESULTS_TREE_READER";
    if (!isResultsTreeModelChild()) {
        for (const QString& reader : {QStringLiteral("rows"), QStringLiteral("tree")})
            runResultsTreeModelChild(QStringLiteral("ResultsTreeModelChild.ReadersMakeTheSerialisersThemselves"),
                                     {{QLatin1String(readerVariable), reader}});
        return;
    }
    resultmodelstest::makeApplication();
    ASSERT_EQ(ISerializerFactory::GetInstance(), nullptr);
    if (qgetenv(readerVariable) == "rows") {
        ResultRowMakerThread rows(0, nullptr, {});
        EXPECT_NE(ISerializerFactory::GetInstance(), nullptr);
    } else {
        apptest::DataFolder folder;
        DatasSingletonGone gone;
        ResultsTreeModel tree;
        EXPECT_NE(ISerializerFactory::GetInstance(), nullptr);
    }
}

TEST(ComparisonResultsTreeModelTest, ShowsColumnZeroOnly)
{
    treetest::ensureApplication();
    SimulatedControllerAnswers::ensureSerializers();
    apptest::DataFolder folder;
    DatasSingletonGone gone;
    ComparisonResultsTreeModel model;
    EXPECT_EQ(model.QObject::parent(), nullptr);
    ASSERT_TRUE(model.addResult(binaryOf(*makeLoosening(3)), QStringLiteral("l"), ResultDataStruct()));
    ModelCheck check(&model);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 1);
    EXPECT_EQ(model.columnCount(model.index(1, 0, model.index(0, 0))), 1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 3);
    EXPECT_EQ(check.failures(), QString());
}

} // namespace resultstreemodeltest
