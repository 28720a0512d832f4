// The details of a stored result of a made database on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): the PSet panel filled from the result's tree item as the
// results panel fills it, and the spindle results table of its steps, with the analyzer's English texts; the
// screenshots stay in the build tree's artifacts.
#include "DatasFixture.h"
#include "DesktopSession.h"
#include "LoadedSettings.h"
#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"

#include "database/StoredForms.h"
#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/ResultsTreeModel.h"
#include "resultmodels/FilteredTreeItem.h"
#include "resultwindows/PsetPanel.h"
#include "resultwindows/PsetPanelForm.h"
#include "resultwindows/SpindleResultsTableWidget.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace psetpanelonscreentest {

namespace {

// The same program runs in two roles, told apart by this environment variable: empty in the
// ordinary run, and the folder for the screenshots in the child run. The ordinary run starts the
// child with a filter for the fixture's test and checks the pictures that come back. The child
// makes a database, reads one result, fills the panel and the table from its tree item, and saves
// one screenshot of each under the two names below.
const char* const kShotsVariable = "KELVO_PSET_PANEL_SHOTS";
const char* const kPanelShot = "pset-panel.png";
const char* const kTableShot = "spindle-results-table.png";

class DetailsOnScreenChild : public DatasFixture {
protected:
    void SetUp() override
    {
        // A skip in SetUp leaves out the test body, but TearDown still runs, with m_settings
        // unset; resetting an empty unique_ptr does nothing.
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by DetailsOnScreen on an X display of its own";
        // The settings' data folder holds the results database too.
        m_settings = std::make_unique<apptest::LoadedSettings>();
        (*m_settings)->changeDateFormat(QStringLiteral("dd/MM/yyyy"));
        (*m_settings)->changeTimeFormat(QStringLiteral("HH:mm:ss"));
        DatasFixture::SetUp();
        SimulatedControllerAnswers::ensureSerializers();
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 4, 3);
        QString error;
        // A fatal failure here also keeps the test body from running, so the body can count on a
        // made database.
        ASSERT_TRUE(ResultsDatabaseMaker::make(defaultPath(), 45, sizes, error)) << error.toStdString();
        loaded();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the settings go last because their folder holds the database that
        // the base fixture works with.
        DatasFixture::TearDown();
        m_settings.reset();
    }

    std::unique_ptr<apptest::LoadedSettings> m_settings;
};

// With the variable set to "/tmp/shots", the panel's picture becomes "/tmp/shots/pset-panel.png".
QString shotPath(const char* name)
{
    return qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name);
}

TEST_F(DetailsOnScreenChild, StoredResultInThePanelAndTheTable)
{
    // The last stored result with its controller, unit and PSet, read as the assembly-process table reads a row.
    QSqlQuery rows(*Datas::getInstance()->getDataBase());
    // The values below are read by position, so the order of the selected columns must match the
    // indexes 0 to 9. The inner joins drop a result that has no controller or unit row, and the
    // descending order with LIMIT 1 leaves the highest result number.
    ASSERT_TRUE(rows.exec(QStringLiteral(
        "SELECT res_markup, res_resNum, res_tuID, res_psetGUIDFirstPart, res_psetGUIDSecondPart, ctrl_name, "
        "ctrl_serial, ctrl_softVers, tUnint_name, ctrl_type FROM Result_table JOIN Controllers_table ON "
        "ctrl_uniqueIdentifier=res_cUniqueIdentifier JOIN TighteningUnits_table ON "
        "tUnint_cUniqueIdentifier=res_cUniqueIdentifier AND tUnint_ID=res_tuID ORDER BY res_resNum DESC LIMIT 1")))
        << rows.lastError().text().toStdString();
    ASSERT_TRUE(rows.next());
    ResultDataStruct data;
    data.resNum = rows.value(1).toInt();
    data.tuId = rows.value(2).toInt();
    // Each half passes through text into an unsigned 64-bit number; text that is not a number
    // would give 0.
    data.psetGuidFirstPart = rows.value(3).toString().toULongLong();
    data.psetGuidSecondPart = rows.value(4).toString().toULongLong();
    data.psetGuid = joinGUID(data.psetGuidFirstPart, data.psetGuidSecondPart);
    data.controllerName = rows.value(5).toString();
    data.controllerSerial = rows.value(6).toString();
    data.controllerSoftVersion = rows.value(7).toString();
    data.unitName = rows.value(8).toString();
    const int controllerType = rows.value(9).toInt();
    ResultsTreeModel model;
    // The markup is stored compressed. qUncompress gives an empty array for damaged data.
    ASSERT_TRUE(model.addResult(qUncompress(rows.value(0).toByteArray()), QStringLiteral("shown"), data));
    FilteredTreeItem* result = model.getItem(model.index(0, 0));
    ASSERT_NE(result, nullptr);
    // Captures the bare item pointer, so it may be used only while the model above still holds the
    // item.
    const auto value = [result](const char* key) { return result->data(QLatin1String(key)); };

    // The panel filled in the order the results panel fills it from a result tree.
    QWidget panelWindow;
    // The window on the stack is the parent and deletes the panel, so the reference must not
    // outlive panelWindow and nothing here deletes it.
    PsetPanel& panel = *new PsetPanel(&panelWindow);
    panel.showToolRows(false);
    panel.setSystem(controllerType, value("isWkgrp").toBool(), value("Name").toString());
    panel.setSerialNumber(value("Serial_Number").toString());
    panel.setSoftwareVersion(value("Soft_Version").toString());
    // The tree counts units from 0 and the panel gets them from 1: a stored 0 is passed as 1.
    panel.setTighteningUnit(value("TU_ID_inController").toInt() + 1, value("TU_Name").toString());
    panel.setCableComment(value("cableUserComment").toString(), true);
    panel.setToolComment(value("toolUserComment").toString(), true);
    panel.setPset(value("Pset_Num").toInt());
    panel.setPsetVersion(value("Pset_version").toString());
    panel.setPsetName(value("Pset_name").toString());
    panel.setAssemblyProcessName(value("ap_name").toString());
    panel.setBatchCount(value("NB_batch").toInt(), value("Batch_size").toInt());
    // The tree keeps the end time as UTC digits.
    const QDateTime end = QDateTime::fromString(value("time_end").toString(), QStringLiteral("yyyyMMddhhmmss"));
    ASSERT_TRUE(end.isValid()) << value("time_end").toString().toStdString();
    // The parsed value carries local time by default, so its date and time are first relabelled as
    // UTC and then converted. Digits ending in 143000 become 15:30:00 on a machine one hour ahead
    // of UTC; without the relabelling they would stay 14:30:00.
    const QDateTime shown = QDateTime(end.date(), end.time(), Qt::UTC).toLocalTime();
    panel.setDateTime(shown);
    panel.setResultNumber(static_cast<int>(value("Result_num").toUInt()), value("General_status").toInt() == 1, false);
    panel.setCableSerial(QString(), true);
    QStringList codes;
    QStringList names;
    for (int i = 1; i <= 10; ++i) {
        const QString code = result->data(QStringLiteral("TightCode_%1").arg(i)).toString();
        // Empty codes are passed over, so positions in the lists can differ from the key numbers.
        // If only TightCode_3 is filled and it has no name, the lists hold one entry each, named
        // "Identifier 3". Both lists grow together and keep the same length.
        if (code.isEmpty())
            continue;
        const QString name = result->data(QStringLiteral("TightCodeName_%1").arg(i)).toString();
        codes << code;
        names << (name.isEmpty() ? QStringLiteral("Identifier %1").arg(i) : name);
    }
    panel.setIdentifiers(codes, names);
    // One spindle selected: the first spindle of the first step.
    const FilteredTreeItem* spindle = result->filteredChild(0) ? result->filteredChild(0)->filteredChild(0) : nullptr;
    // Null when the result has no first step or that step has no first spindle; the calls below
    // dereference it.
    ASSERT_NE(spindle, nullptr);
    panel.showToolRows(true);
    // The empty model goes with the check further down that the tool model row is hidden although
    // the tool rows are switched on.
    panel.setToolModel(QString(), true);
    panel.setToolSerial(spindle->data(QStringLiteral("SpindleSerial")).toString(), true);
    panel.setCableSerial(spindle->data(QStringLiteral("cableSerial")).toString(), true);
    // Comes after the last change to the rows, since the window's height is taken from this
    // minimum below.
    panel.updateMinimumHeight();

    const PsetPanelForm& form = *panel.form();
    EXPECT_EQ(form.tWdgFirst->item(PsetPanelForm::RowSerialNumber, 0)->text(), QStringLiteral("Serial number"));
    EXPECT_EQ(form.tWdgFirst->item(PsetPanelForm::RowSerialNumber, 1)->text(), data.controllerSerial);
    EXPECT_EQ(form.tWdgFirst->item(PsetPanelForm::RowTighteningUnit, 1)->text(), data.unitName);
    EXPECT_EQ(form.tWdgSecond->item(PsetPanelForm::RowResult, 1)->text(), QString::number(data.resNum));
    // Without this check the next comparison would also pass with two empty texts.
    EXPECT_FALSE(value("Pset_name").toString().isEmpty());
    EXPECT_EQ(form.tWdgSecond->item(PsetPanelForm::RowPsetName, 1)->text(), value("Pset_name").toString());
    EXPECT_FALSE(form.tWdgSecond->isRowHidden(PsetPanelForm::RowPsetName));
    EXPECT_EQ(form.tWdgSecond->item(PsetPanelForm::RowTime, 1)->text(),
              shown.time().toString(QStringLiteral("HH:mm:ss")));
    EXPECT_FALSE(form.tWdgFirst->isRowHidden(PsetPanelForm::RowToolSerial));
    EXPECT_TRUE(form.tWdgFirst->isRowHidden(PsetPanelForm::RowToolModel));

    panelWindow.setWindowTitle(QStringLiteral("PSet panel"));
    auto* panelLayout = new QVBoxLayout(&panelWindow);
    panelLayout->addWidget(&panel);
    panelWindow.move(40, 40);
    panelWindow.resize(1100, panel.minimumHeight() + 40);
    panelWindow.show();
    // The screenshot is taken from the display, so the window has to be exposed there first.
    ASSERT_TRUE(XvfbTest::exposed(&panelWindow));
    EXPECT_TRUE(XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot().save(shotPath(kPanelShot)));
    // The table's window opens at the same position, so this one is taken away before the second
    // picture.
    panelWindow.hide();

    // The table of the result's steps, each with its spindles.
    QList<TreeItem*> steps;
    int spindles = 0;
    for (int row = 0; row < result->childCount(); ++row) {
        FilteredTreeItem* child = result->filteredChild(row);
        // Only children whose ItemType is 1 are taken as steps; null children and other kinds are
        // passed over. Their spindles are summed for the row check: two steps with three spindles
        // each call for 6 rows.
        if (child && child->data(QStringLiteral("ItemType")).toInt() == 1) {
            steps << child;
            spindles += child->childCount();
        }
    }
    // Also makes sure that steps.at(0) below exists.
    ASSERT_GE(steps.size(), 2);
    QWidget tableWindow;
    SpindleResultsTableWidget& table = *new SpindleResultsTableWidget(&tableWindow);
    table.updateUnitHeaders();
    table.displaySteps(steps);
    // One row for each spindle, not for each step. It is fatal because the next check reads a cell
    // of the first row.
    ASSERT_EQ(table.table()->rowCount(), spindles);
    // StepID counts from 0, so a first step with ID 0 reads "Step 1".
    EXPECT_EQ(table.table()->item(0, 2)->text(),
              QStringLiteral("Step %1").arg(steps.at(0)->data(QStringLiteral("StepID")).toInt() + 1));
    tableWindow.setWindowTitle(QStringLiteral("Spindle results"));
    auto* tableLayout = new QVBoxLayout(&tableWindow);
    tableLayout->addWidget(&table);
    // The stretch takes up the spare height below the table.
    tableLayout->addStretch();
    tableWindow.move(40, 40);
    tableWindow.resize(1300, 300);
    tableWindow.show();
    ASSERT_TRUE(XvfbTest::exposed(&tableWindow));
    EXPECT_TRUE(XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot().save(shotPath(kTableShot)));
}

TEST(DetailsOnScreen, StoredResultInThePanelAndTheTable)
{
    // The variable is set in the child run; skipping there keeps the child from starting another
    // child.
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    // The filter matches the fixture's test alone, and the variable's name tells the child where
    // to save. The file names are the ones the child saves under.
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("DetailsOnScreenChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kPanelShot), QLatin1String(kTableShot)}, 120000);
    // Two names were asked for, so two pictures must come back; the loop alone would pass on an
    // empty list.
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 6, 5));
    }
}

} // namespace

} // namespace psetpanelonscreentest
