// The PSet list selection model over a results database made from the template, its PSets stored in the forms
// and by the statement the storage uses: rows in the table's order with GUIDs from the two stored halves, the
// roles of a row, check states that a reload resets, the header, a failing load, and the item-model checks.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "LoadedSettings.h"
#include "ResultModelsTestApplication.h"
#include "StoredPsetsFixture.h"

#include "database/SqlStatements.h"
#include "database/StoredForms.h"
#include "resultmodels/SelectionPsetListModel.h"

#include "LogCapture.h"
#include "LogLevelScope.h"
#include "TimeZone.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace selectionpsetlistmodeltest {

using resultmodelstest::ContextKeyTranslator;

struct StoredPset {
    quint64 first;
    quint64 second;
    QString version;
    QString name;
    qint64 lastChange;
};

class SelectionPsetList : public StoredPsetsFixture {
protected:
    void SetUp() override
    {
        StoredPsetsFixture::SetUp();
        m_translator.reset(new ContextKeyTranslator());
    }
    void TearDown() override
    {
        m_translator.reset();
        StoredPsetsFixture::TearDown();
    }

    // Stores the PSets as the storage thread does: its insert statement, the halves bound as unsigned 64-bit
    // numbers, the date as a UTC date-time, the markup compressed.
    void store(const QList<StoredPset>& psets) const
    {
        const QString name = QStringLiteral("selectionpsetlistmodeltest");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_resultsFile);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            int number = 1;
            for (const StoredPset& pset : psets) {
                ASSERT_TRUE(query.prepare(SQL_INSERT_PSET)) << query.lastError().text().toStdString();
                query.bindValue(QStringLiteral(":cId"), 1);
                query.bindValue(QStringLiteral(":tuId"), 1);
                query.bindValue(QStringLiteral(":num"), number++);
                query.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(pset.first));
                query.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(pset.second));
                query.bindValue(QStringLiteral(":psetVers"), pset.version);
                query.bindValue(QStringLiteral(":stepNum"), 3);
                query.bindValue(QStringLiteral(":psetName"), pset.name);
                query.bindValue(QStringLiteral(":pDate"), QDateTime::fromSecsSinceEpoch(pset.lastChange).toUTC());
                query.bindValue(QStringLiteral(":markup"), compressMarkup(QStringLiteral("<Cycle>\n</Cycle>\n")));
                ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Installed after the settings, which may install the program's own translation: the last one answers first.
    std::unique_ptr<ContextKeyTranslator> m_translator;
};

const QList<StoredPset> kThreePsets = {
    {0x0123456789ABCDEFull, 0x1ull, QStringLiteral("3"), QStringLiteral("A"), 1700000000},
    {0xFEDCBA9876543210ull, 0xFFFFFFFFFFFFFFFFull, QStringLiteral("12"), QStringLiteral("Door hinge"), 1600000000},
    {0x0ull, 0x2Aull, QStringLiteral("1"), QStringLiteral("Wheel"), 1500000000},
};

TEST_F(SelectionPsetList, RowsComeFromTheTableWithGuidsMadeOfTheStoredHalves)
{
    store(kThreePsets);
    TimeZone zone("CET-1");
    SelectionPsetListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 1);

    struct Row {
        QString guid;
        QString name;
        QString toolTip;
    };
    const Row rows[] = {
        {"0123456789ABCDEF0000000000000001", "A", "A\n<SelectionPsetListModel:DCT_MOT_VERSION> 3\n14/11/2023 23:13:20"},
        // Halves at or above 2^63 read back whole.
        {"FEDCBA9876543210FFFFFFFFFFFFFFFF", "Door hinge",
         "Door hinge\n<SelectionPsetListModel:DCT_MOT_VERSION> 12\n13/09/2020 13:26:40"},
        {"0000000000000000000000000000002A", "Wheel",
         "Wheel\n<SelectionPsetListModel:DCT_MOT_VERSION> 1\n14/07/2017 03:40:00"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QModelIndex index = model.index(i, 0);
        EXPECT_EQ(model.data(index, Qt::DisplayRole).toString(), rows[i].name);
        EXPECT_EQ(model.data(index, Qt::ToolTipRole).toString(), rows[i].toolTip);
        EXPECT_EQ(model.data(index, Qt::CheckStateRole), QVariant(false));
        EXPECT_FALSE(model.data(index, Qt::EditRole).isValid());
        const QMap<QString, QVariant> data = model.getRowData(index);
        EXPECT_EQ(data.keys(), (QStringList{"CheckState", "Date", "GUID", "Name", "Version"}));
        EXPECT_EQ(data.value("GUID").toString(), rows[i].guid);
        // The GUID text is the one the stored form splits back into the same halves.
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(rows[i].guid, first, second);
        EXPECT_EQ(first, kThreePsets.at(i).first);
        EXPECT_EQ(second, kThreePsets.at(i).second);
    }
    const QVariant icon = model.data(model.index(0, 0), Qt::DecorationRole);
    ASSERT_TRUE(icon.canConvert<QIcon>());
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/img/icones/parameterSet.png")));
    EXPECT_FALSE(qvariant_cast<QIcon>(icon).availableSizes().isEmpty());

    // A flat list: a row has no children.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_FALSE(model.index(3, 0).isValid());
    EXPECT_FALSE(model.parent(model.index(1, 0)).isValid());
}

TEST_F(SelectionPsetList, CheckStatesLiveInTheModelUntilTheNextLoad)
{
    store(kThreePsets);
    SelectionPsetListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const QModelIndex second = model.index(1, 0);

    EXPECT_TRUE(model.setData(second, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.data(second, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(model.getRowData(second).value("CheckState").toInt(), int(Qt::Checked));
    EXPECT_EQ(changed.count(), 1);
    // Any other role changes nothing, and still answers true.
    EXPECT_TRUE(model.setData(second, QStringLiteral("Renamed"), Qt::EditRole));
    EXPECT_TRUE(model.setData(second, QStringLiteral("Renamed"), Qt::DisplayRole));
    EXPECT_EQ(model.data(second, Qt::DisplayRole).toString(), QStringLiteral("Door hinge"));
    EXPECT_EQ(changed.count(), 1);

    model.reload();
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(model.rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.data(model.index(i, 0), Qt::CheckStateRole), QVariant(false)) << i;
}

TEST_F(SelectionPsetList, HeaderNamesThePsetsForEverySectionAndOrientation)
{
    SelectionPsetListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        for (int section : {0, 1, 5})
            EXPECT_EQ(model.headerData(section, orientation, Qt::DisplayRole).toString(),
                      QStringLiteral("<SelectionPsetListModel:DCT_MOT_PSET>"));
    // The text is no font, size or alignment of the header.
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).isValid());
}

// A load that fails leaves the model empty and says why in a debug line; no database open gives no rows.
TEST_F(SelectionPsetList, AFailingLoadLeavesTheModelEmpty)
{
    store(kThreePsets);
    apptest::runSql(m_resultsFile, {QStringLiteral("ALTER TABLE PsetInfo_table RENAME TO PsetInfo_gone")});
    LogLevelScope everything(Loggable::DEBUG1);
    std::string log;
    {
        LogCapture capture;
        SelectionPsetListModel model;
        EXPECT_EQ(model.rowCount(), 0);
        log = capture.text();
    }
    EXPECT_NE(log.find("SelectionPsetListModel::setupData()|SQL Error"), std::string::npos) << log;
    EXPECT_NE(log.find("PsetInfo_table"), std::string::npos) << log;

    Datas::deleteInstance();
    apptest::runSql(m_resultsFile, {QStringLiteral("ALTER TABLE PsetInfo_gone RENAME TO PsetInfo_table")});
    Datas* unopened = Datas::getInstance();
    (void)unopened;
    SelectionPsetListModel empty;
    EXPECT_EQ(empty.rowCount(), 0);
}

} // namespace selectionpsetlistmodeltest
