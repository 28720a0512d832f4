// The spindle panel on a results database made by the results database maker: the stored results read into a
// result tree as the views read them, each spindle item shown with its result's stored PSet markup, whose
// lower and upper torque and angle limits of the item's step and spindle fill the tables; and the same panel on
// a real X display with a window manager (this program runs itself again on an X server of its own with
// openbox), English texts, the screenshot kept in the build tree's artifacts.
#include "SpindlePanelSupport.h"

#include "DesktopSession.h"
#include "LoadedSettings.h"
#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"
#include "SimulatedControllerData.h"

#include "database/Datas.h"
#include "database/StoredForms.h"
#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/ResultsTreeModel.h"
#include "resultwindows/SpindlePanel.h"
#include "resultwindows/SpindlePanelForm.h"
#include "utils/TorqueUnit.h"
#include "utils/Utils.h"

#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace spindlepaneldatabasetest {

namespace {

using spindlepaneltest::cellTexts;

const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(
    new spindlepaneltest::WidgetsApplication);

const uint32_t kSeed = 49;
const char* const kShotsVariable = "KELVO_SPINDLEPANEL_SHOTS";
const char* const kPanelShot = "spindle-panel.png";

// The limits that storeLimitedPsets gives step 10 of spindle 0 and step 20 of spindle 1, with their texts.
struct Limits {
    double torqueMin;
    double torqueMax;
    double angleMin;
    double angleMax;
    QString torqueText[2];
    QString angleText[2];
};
const Limits kLimits[2] = {
    {5.0, 35.5, 40.0, 260.0, {"5.000", "35.50"}, {"40.0", "260.0"}},
    {6.25, 36.0, 50.0, 1250.0, {"6.250", "36.00"}, {"50.0", "1250"}},
};

// Settings loaded first, so that the results database is made in their data folder.
class MadeResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        spindlepaneltest::ensureModelClasses();
        QDir().mkpath(AppFolders::dataBasesFolder());
        m_sizes.controllers = 1;
        m_sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 2, 3);
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(Datas::defaultDataBasePath(), kSeed, m_sizes, error))
            << error.toStdString();
        Datas* datas = Datas::getInstance();
        ASSERT_TRUE(datas->loadDataBase());
        ASSERT_TRUE(datas->connectDataBase());
        ASSERT_TRUE(datas->initialize());
        loadResults();
    }
    void TearDown() override
    {
        m_model.reset();
        Datas::deleteInstance();
    }

    // The stored results in a result tree, as the assembly-process table reads its rows.
    void loadResults()
    {
        m_model = std::make_unique<ResultsTreeModel>();
        std::unique_ptr<QSqlQuery> rows(Datas::getInstance()->createQuery(false));
        ASSERT_NE(rows, nullptr);
        ASSERT_TRUE(rows->exec(QStringLiteral(
            "SELECT res_markup, res_resNum, res_tuID, res_psetGUIDFirstPart, res_psetGUIDSecondPart, ctrl_name "
            "FROM Result_table JOIN Controllers_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier "
            "ORDER BY res_resNum")))
            << rows->lastError().text().toStdString();
        while (rows->next()) {
            ResultDataStruct data;
            data.resNum = rows->value(1).toInt();
            data.tuId = rows->value(2).toInt();
            data.psetGuidFirstPart = rows->value(3).toString().toULongLong();
            data.psetGuidSecondPart = rows->value(4).toString().toULongLong();
            data.psetGuid = joinGUID(data.psetGuidFirstPart, data.psetGuidSecondPart);
            data.controllerName = rows->value(5).toString();
            ASSERT_TRUE(
                m_model->addResult(qUncompress(rows->value(0).toByteArray()), QString::number(data.resNum), data));
        }
        ASSERT_EQ(m_model->rowCount(), 3);
    }

    // Every stored PSet becomes one of 21 rotation steps (0 to 20) whose steps 10 and 20 hold the limits of
    // spindles 0 and 1 (a controller counts its spindles from 0).
    void storeLimitedPsets()
    {
        Cycle cycle;
        for (int number = 0; number <= 20; ++number) {
            auto* step = new RotationMacStep();
            const int spindle = number / 10 - 1;
            if (number % 10 == 0 && spindle >= 0) {
                const QByteArray spindles = QByteArray::number(spindle);
                EXPECT_TRUE(step->createSpindleAction(OMString(spindles.constData()), 0, 0));
                const Limits& l = kLimits[spindle];
                EXPECT_TRUE(step->findAndSet(spindle, 543, l.torqueMin));
                EXPECT_TRUE(step->findAndSet(spindle, 542, l.torqueMax));
                EXPECT_TRUE(step->findAndSet(spindle, 514, l.angleMin));
                EXPECT_TRUE(step->findAndSet(spindle, 513, l.angleMax));
            }
            cycle.addItsMacStep(step);
        }
        ASSERT_NE(cycle.getMacStep(20), nullptr);
        const QString markup = QString::fromStdString(SimulatedControllerAnswers::markup(cycle));
        std::unique_ptr<QSqlQuery> update(Datas::getInstance()->createQuery(false));
        ASSERT_NE(update, nullptr);
        ASSERT_TRUE(update->prepare(QStringLiteral("UPDATE PsetInfo_table SET Pset_markup=:markup")));
        update->bindValue(QStringLiteral(":markup"), compressMarkup(markup));
        ASSERT_TRUE(update->exec()) << update->lastError().text().toStdString();
        ASSERT_GT(update->numRowsAffected(), 0);
    }

    FilteredTreeItem* item(const QModelIndex& index) const { return m_model->getItem(index); }
    // The spindle item of the result's tool (version 1: one step per tool, its spindle below it).
    QModelIndex spindleIndex(int result, int tool) const
    {
        return m_model->index(0, 0, m_model->index(tool, 0, m_model->index(result, 0)));
    }
    QString psetMarkup(int result) const
    {
        return uncompressMarkup(item(m_model->index(result, 0))->data(QStringLiteral("Pset_markup")).toByteArray());
    }

    apptest::LoadedSettings m_settings;
    ResultsDatabaseMaker::Sizes m_sizes;
    std::unique_ptr<ResultsTreeModel> m_model;
};

TEST_F(MadeResults, SpindleItemsShowTheLimitsOfTheirStoredPset)
{
    SpindlePanel panel;
    const SpindlePanelForm& ui = *panel.form();
    // The made PSets have no steps: no limits.
    panel.displayResultItem(item(spindleIndex(0, 0)), psetMarkup(0));
    EXPECT_EQ(cellTexts(ui.tWdgTorque).at(1), QStringLiteral("---"));
    EXPECT_EQ(panel.getTorqueMax(), 0.0);

    storeLimitedPsets();
    loadResults();
    for (int result = 0; result < 3; ++result) {
        for (int tool = 0; tool < 2; ++tool) {
            SCOPED_TRACE(testing::Message() << "result " << result << " tool " << tool);
            FilteredTreeItem* spindle = item(spindleIndex(result, tool));
            ASSERT_NE(spindle, nullptr);
            ASSERT_EQ(spindle->data(QStringLiteral("ItemType")).toInt(), 3);
            ASSERT_EQ(spindle->data(QStringLiteral("SpindleID")).toInt(), tool);
            ASSERT_EQ(spindle->data(QStringLiteral("StepID")).toInt(), 10 * (tool + 1));
            panel.displayResultItem(spindle, psetMarkup(result));
            const Limits& l = kLimits[tool];
            EXPECT_EQ(panel.getTorqueMin(), l.torqueMin);
            EXPECT_EQ(panel.getTorqueMax(), l.torqueMax);
            EXPECT_EQ(panel.getAngleMin(), l.angleMin);
            EXPECT_EQ(panel.getAngleMax(), l.angleMax);
            const double torque = spindle->data(QStringLiteral("Torque_value")).toDouble();
            const double angle = spindle->data(QStringLiteral("Angle_value")).toDouble();
            EXPECT_EQ(cellTexts(ui.tWdgTorque).mid(1, 3),
                      QStringList({l.torqueText[0], TorqueUnit::formatDoubleAdaptive(torque, 3), l.torqueText[1]}));
            EXPECT_EQ(cellTexts(ui.tWdgAngle).mid(1, 3),
                      QStringList({l.angleText[0], QString::number(angle, 'f', 1), l.angleText[1]}));
            EXPECT_EQ(ui.lEdtStopSrc->text(),
                      Utils::getSStopSource(spindle->data(QStringLiteral("Stop_source")).toInt()));
            // The made steps carry no strategy code (-1): a title of one blank.
            EXPECT_EQ(spindle->data(QStringLiteral("strategy")).toInt(), -1);
            EXPECT_EQ(ui.gBxInfo->title(), QStringLiteral(" "));
        }
    }
    // The step of the other spindle holds no action for this one: no limits.
    panel.displayResultItem(item(spindleIndex(0, 0)), psetMarkup(0));
    FilteredTreeItem* other = item(spindleIndex(0, 1));
    other->m_itemData.insert(QStringLiteral("SpindleID"), 0);
    panel.displayResultItem(other, psetMarkup(0));
    EXPECT_EQ(panel.getTorqueMax(), 0.0);
    EXPECT_EQ(cellTexts(ui.tWdgAngle).at(3), QStringLiteral("---"));
}

class SpindlePanelOnScreenChild : public MadeResults {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by SpindlePanelOnScreen on an X display of its own";
        MadeResults::SetUp();
    }
};

TEST_F(SpindlePanelOnScreenChild, MadeDatabaseInThePanel)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Spindle panel"));
    auto* panel = new SpindlePanel(&window);
    panel->move(0, 0);
    window.resize(1005, 309);
    panel->resize(1005, 309);
    FilteredTreeItem* spindle = item(spindleIndex(0, 0));
    ASSERT_NE(spindle, nullptr);
    storeLimitedPsets();
    loadResults();
    spindle = item(spindleIndex(0, 0));
    panel->displayResultItem(spindle, psetMarkup(0));
    window.move(40, 40);
    window.show();
    ASSERT_TRUE(XvfbTest::exposed(&window));
    EXPECT_FALSE(panel->form()->tWdgTorque->item(0, 0)->text().startsWith(QLatin1String("DCT_")));
    QTest::qWait(400);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kPanelShot)));
}

TEST(SpindlePanelOnScreen, MadeDatabaseInThePanel)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("SpindlePanelOnScreenChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kPanelShot)},
                                                       120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5, QRect(40, 40, 1005, 309)));
}

} // namespace

} // namespace spindlepaneldatabasetest
