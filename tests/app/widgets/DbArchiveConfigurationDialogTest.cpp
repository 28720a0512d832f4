// The archive configuration dialog: the months kept never beyond the months that make an archive due, the slider,
// switch and folder editing the caller's parameters in place, the size in its explanation, and the purge of the
// loaded results database behind a wait dialog.
#include "WidgetsTestSupport.h"

#include "DatasFixture.h"
#include "HeldFileLock.h"
#include "HeldUntilShutdown.h"
#include "HeldWriteTransaction.h"
#include "RecordingAsker.h"

#include "database/GenericDataBase.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "widgets/AppContext.h"
#include "widgets/DbArchiveConfigurationDialog.h"
#include "widgets/LoadingWheel.h"
#include "widgets/mySlider.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <limits>
#include <memory>

namespace archiveconfigurationtest {

namespace {

// Makes the widgets' application before the data fixture would make a plain one.
struct WidgetsApplicationFirst {
    WidgetsApplicationFirst() { widgetstest::ensureWidgetsApplication(); }
};

class DbArchiveConfigurationDialogTest : public WidgetsApplicationFirst, public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        AppContext::setUserAsker(&m_asker);
    }
    void TearDown() override
    {
        AppContext::setUserAsker(nullptr);
        DatasFixture::TearDown();
    }

    template <typename T>
    static T* child(const QWidget& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Types the text into the field as the user does and ends with Return.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    RecordingAsker m_asker;
};

// The analyzer's English texts while the object lives.
class EnglishTexts {
public:
    EnglishTexts()
    {
        EXPECT_TRUE(m_translator.load(QStringLiteral(KELVO_APP_QM)));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

// A factory, its line and area, and controller 1 in it: what a purge keeps.
const QStringList kPlacesAndController = {
    "INSERT INTO Factory_table (fact_name) VALUES ('F')",
    "INSERT INTO AssemblyLine_table (as_factory, as_name) VALUES ('F', 'L')",
    "INSERT INTO WorkingArea_table (wka_factory, wka_assemblyLine, wka_name) VALUES ('F', 'L', 'A')",
    "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, ctrl_workingArea) "
    "VALUES (1, 'F', 'L', 'A')"};

const char* const kKeepTooLarge = "Warning: The input value is incorrect, the number of months to keep must be less "
                                  "than the number of months that triggers archiving.";
const char* const kArchiveTooSmall = "Warning: The input value is incorrect, the triggers archiving must exceed the "
                                     "number of months to keep.";

TEST_F(DbArchiveConfigurationDialogTest, MonthsKeptNeverExceedTheMonthsThatMakeAnArchiveDue)
{
    struct Case {
        const char* field;
        const char* typed;
        quint32 keep; // afterwards
        quint32 archive; // afterwards
        const char* shown; // the field's text afterwards
        const char* warning;
    };
    // From keep 6 and archive 12.
    const Case cases[] = {
        {"edMonthKeep", "12", 12, 12, "12", nullptr},
        {"edMonthKeep", "13", 6, 12, "6", kKeepTooLarge},
        {"edMonthKeep", "0", 0, 12, "0", nullptr},
        {"edMonthKeep", "", 6, 12, "", nullptr}, // not acceptable: no editing end, nothing changes
        {"edMonthKeep", "99999", 6, 12, "99999", nullptr}, // beyond the validator's bound: likewise
        {"edMonthArchive", "6", 6, 6, "6", nullptr},
        {"edMonthArchive", "5", 6, 12, "12", kArchiveTooSmall},
        {"edMonthArchive", "65535", 6, 65535, "65535", nullptr},
    };
    for (const Case& c : cases) {
        m_asker.warnings.clear();
        ParamOptnDbArchive parameters;
        parameters.m_bActivateEnableTrigger = true;
        DbArchiveConfigurationDialog dialog(&parameters);
        dialog.show();
        auto* field = child<QLineEdit>(dialog, c.field);
        type(field, QLatin1String(c.typed));
        EXPECT_EQ(parameters.m_uiResultKeep, c.keep) << c.field << " " << c.typed;
        EXPECT_EQ(parameters.m_uiResultArchive, c.archive) << c.field << " " << c.typed;
        EXPECT_EQ(field->text().toStdString(), c.shown) << c.field << " " << c.typed;
        auto* slider = child<QSlider>(dialog, "sliderBdArchive");
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), static_cast<int>(c.archive)) << c.field << " " << c.typed;
        EXPECT_EQ(slider->value(), static_cast<int>(c.keep)) << c.field << " " << c.typed;
        EXPECT_EQ(m_asker.warnings.join(QLatin1Char('|')).toStdString(), c.warning ? c.warning : "")
            << c.field << " " << c.typed;
    }
}

TEST_F(DbArchiveConfigurationDialogTest, SliderSwitchAndFolderEditTheCallersParameters)
{
    EnglishTexts english;
    ParamOptnDbArchive application;
    application.m_sArchiveDirectory = QStringLiteral("/archives");
    ParamOptnDbArchive copy = application;
    DbArchiveConfigurationDialog dialog(&copy);
    EXPECT_EQ(dialog.size(), QSize(714, 293));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Database archive configuration"));
    dialog.open();
    auto* months = child<QWidget>(dialog, "wdgActivateArchiveTrigger");
    auto* slider = child<mySlider>(dialog, "sliderBdArchive");
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    auto* keep = child<QLineEdit>(dialog, "edMonthKeep");
    auto* archive = child<QLineEdit>(dialog, "edMonthArchive");
    EXPECT_EQ(slider->property("sliderType").toString(), QStringLiteral("dbArchive"));
    EXPECT_FALSE(months->isEnabled()) << "the trigger is off";
    const QString info = dialog.infoLabel()->text();
    EXPECT_TRUE(info.contains(QStringLiteral("older than 12 months"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("last 6 months"))) << info.toStdString();

    // The slider moves the months kept and the explanation at once, not the archive months.
    slider->setValue(9);
    EXPECT_EQ(copy.m_uiResultKeep, 9u);
    EXPECT_EQ(keep->text(), QStringLiteral("9"));
    EXPECT_EQ(archive->text(), QStringLiteral("12"));
    EXPECT_TRUE(dialog.infoLabel()->text().contains(QStringLiteral("last 9 months")));
    // One month is one month, in either place of the explanation; none is months again.
    const struct {
        int keep;
        const char* text;
    } counts[] = {{2, "the last 2 months will"}, {0, "the last 0 months will"}, {1, "the last 1 month will"}};
    for (const auto& count : counts) {
        slider->setValue(count.keep);
        EXPECT_TRUE(dialog.infoLabel()->text().contains(QLatin1String(count.text)))
            << dialog.infoLabel()->text().toStdString();
    }
    archive->setText(QStringLiteral("1"));
    emit archive->editingFinished();
    EXPECT_TRUE(dialog.infoLabel()->text().contains(QStringLiteral("older than 1 month;")))
        << dialog.infoLabel()->text().toStdString();
    archive->setText(QStringLiteral("12"));
    emit archive->editingFinished();
    slider->setValue(9);

    // On, then off again: greyed, the values kept.
    auto* trigger = child<QCheckBox>(dialog, "cbActivateArchiveTrigger");
    trigger->click();
    EXPECT_TRUE(copy.m_bActivateEnableTrigger);
    EXPECT_TRUE(months->isEnabled());
    EXPECT_TRUE(slider->isEnabled() && keep->isEnabled() && dialog.infoLabel()->isEnabled());
    trigger->click();
    EXPECT_FALSE(copy.m_bActivateEnableTrigger);
    EXPECT_FALSE(slider->isEnabled() || keep->isEnabled() || archive->isEnabled() || dialog.infoLabel()->isEnabled());
    EXPECT_EQ(keep->text(), QStringLiteral("9"));
    EXPECT_EQ(copy.m_uiResultKeep, 9u);

    // The folder: typed (unchecked), chosen, or the chooser cancelled.
    auto* folder = child<QLineEdit>(dialog, "lineEditArchiveDirectory");
    EXPECT_EQ(folder->text(), QStringLiteral("/archives"));
    type(folder, QStringLiteral("/not/made/yet"));
    EXPECT_EQ(copy.m_sArchiveDirectory, QStringLiteral("/not/made/yet"));
    m_asker.folders = {QStringLiteral("/chosen"), QString()};
    auto* chooser = child<QPushButton>(dialog, "btnOpenArchiveDir");
    chooser->click();
    EXPECT_EQ(copy.m_sArchiveDirectory, QStringLiteral("/chosen"));
    EXPECT_EQ(folder->text(), QStringLiteral("/chosen"));
    chooser->click();
    EXPECT_EQ(copy.m_sArchiveDirectory, QStringLiteral("/chosen"));
    EXPECT_EQ(m_asker.fileDialogs, (QStringList{"Open Directory", "Open Directory"}));
    EXPECT_EQ(m_asker.fileDialogPlaces, (QStringList{"/not/made/yet", "/chosen"}));

    // Cancel: only the copy changed; the caller keeps its parameters.
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(application.m_uiResultKeep, 6u);
    EXPECT_EQ(application.m_sArchiveDirectory, QStringLiteral("/archives"));

    // OK: all four are in the copy the caller adopts.
    DbArchiveConfigurationDialog again(&copy);
    again.open();
    child<QCheckBox>(again, "cbActivateArchiveTrigger")->click();
    type(child<QLineEdit>(again, "edMonthArchive"), QStringLiteral("24"));
    child<QDialogButtonBox>(again, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_TRUE(copy.m_bActivateEnableTrigger);
    EXPECT_EQ(copy.m_uiResultKeep, 9u);
    EXPECT_EQ(copy.m_uiResultArchive, 24u);
    EXPECT_EQ(copy.m_sArchiveDirectory, QStringLiteral("/chosen"));
    EXPECT_TRUE(m_asker.warnings.isEmpty());
}

TEST_F(DbArchiveConfigurationDialogTest, SizeTextOfTheExplanation)
{
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, ""},
                 {-1, ""},
                 {1, "1"},
                 {500, "500"},
                 {1023, "1023"},
                 {1024, "1Ko"},
                 {1048575, "1023Ko"},
                 {1048576, "1Mo"},
                 {1073741823, "1023Mo"},
                 {1073741824, "1Go"},
                 {1717986918, "1.5Go"},
                 {(qint64(11) << 30) / 10 - 1, "1Go"},
                 {(qint64(11) << 30) / 10 + 1, "1.1Go"},
                 {qint64(1885) << 20, "1.8Go"},
                 {(qint64(2) << 30) - 1, "1.9Go"},
                 {qint64(5) << 40, "5120Go"},
                 {std::numeric_limits<qint64>::max(), "8589934591.9Go"}};
    for (const auto& c : cases)
        EXPECT_EQ(DbArchiveConfigurationDialog::sizeText(c.bytes), QLatin1String(c.text)) << c.bytes;

    // The loaded database's size in the explanation.
    loaded();
    EnglishTexts english;
    ParamOptnDbArchive parameters;
    DbArchiveConfigurationDialog dialog(&parameters);
    const qint64 size = QFileInfo(defaultPath()).size();
    ASSERT_GE(size, 1024);
    ASSERT_LT(size, 1 << 20);
    const QString expected = QStringLiteral("The database is now %1Ko;").arg(size / 1024);
    EXPECT_TRUE(dialog.infoLabel()->text().contains(expected)) << dialog.infoLabel()->text().toStdString();
}

// Shown at its first size, the explanation has the height its wrapped lines need: none is cut off.
TEST_F(DbArchiveConfigurationDialogTest, TheWholeExplanationShowsAtTheFirstSize)
{
    loaded();
    EnglishTexts english;
    ParamOptnDbArchive parameters;
    parameters.m_bActivateEnableTrigger = true;
    DbArchiveConfigurationDialog dialog(&parameters);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLabel* label = dialog.infoLabel();
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->width();
}

TEST_F(DbArchiveConfigurationDialogTest, PurgeAsksFirstThenEmptiesTheResultsBehindAWaitDialog)
{
    loaded();
    sql(kPlacesAndController);
    sql({"INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_date, "
         "res_cUniqueIdentifier) VALUES ('a', 'b', 1, '2024-01-01T00:00:00', 1), ('a', 'c', 2, "
         "'2024-01-02T00:00:00', 1)",
         "INSERT INTO PsetInfo_table (Pset_GUIDFirstPart, Pset_GUIDSecondPart, Pset_cUniqueIdentifier) VALUES ('p', "
         "'q', 1)"});
    auto count = [this](const char* table) {
        return column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).value(0).toInt();
    };
    ParamOptnDbArchive parameters;
    DbArchiveConfigurationDialog dialog(&parameters);
    dialog.open();
    QSignalSpy finished(&dialog, &DbArchiveConfigurationDialog::sg_purgeDbFinished);
    auto* purge = child<QPushButton>(dialog, "btnPurgeCurrentDb");

    // Cancel in the question: nothing happens.
    m_asker.confirmAnswers = {false};
    purge->click();
    EXPECT_EQ(m_asker.confirmations,
              (QStringList{"DCT_MOT_PURGE_DATABASE: DCT_MOT_ALL_RESULT_AND_PSET_WILL_BE_DELETED"}));
    EXPECT_TRUE(dialog.findChildren<LoadingWheel*>().isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(count("Result_table"), 2);

    // Ok: the wait dialog over the configuration dialog until the job's thread ends.
    m_asker.confirmAnswers = {true};
    purge->click();
    const QList<LoadingWheel*> wheels = dialog.findChildren<LoadingWheel*>();
    ASSERT_EQ(wheels.size(), 1);
    QPointer<LoadingWheel> wheel = wheels.first();
    EXPECT_TRUE(wheel->isVisible());
    EXPECT_TRUE(wheel->abortButton()->isHidden());
    EXPECT_EQ(wheel->messageLabel()->text(), QStringLiteral("DCT_MOT_PURGE_DATABASE"));
    // Its text and its bar tell the rows deleted out of those counted (two results and a PSet), as the
    // controllers tree's deletion does.
    QStringList told;
    QObject::connect(wheel->progressBar(), &QProgressBar::valueChanged, wheel, [&](int value) {
        told << QStringLiteral("%1 of %2: %3")
                    .arg(value)
                    .arg(wheel->progressBar()->maximum())
                    .arg(wheel->messageLabel()->text());
    });
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wheel.isNull() || told.size() > 0; }));
    EXPECT_EQ(finished.count(), 1);
    ASSERT_FALSE(told.isEmpty()) << "the bar told no share";
    EXPECT_EQ(told.last(), QStringLiteral("3 of 3: DCT_MOT_PURGE_DATABASE\n3/3"));
    EXPECT_EQ(count("Result_table"), 0);
    EXPECT_EQ(count("PsetInfo_table"), 0);
    for (const char* kept : {"Factory_table", "AssemblyLine_table", "WorkingArea_table", "Controllers_table"})
        EXPECT_EQ(count(kept), 1) << kept;
    QElapsedTimer waited;
    waited.start();
    while (!wheel.isNull() && waited.elapsed() < 10000)
        QTest::qWait(10);
    EXPECT_TRUE(wheel.isNull()) << "the wait dialog ends with the job's thread";

    // Cancelling the configuration afterwards does not bring them back.
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(count("Result_table"), 0);
    EXPECT_EQ(finished.count(), 1);
}

// After a purge the explanation gives the size the database has now; a purge that fails says so and keeps the
// results (the wait dialog alone ends the same way in both cases).
TEST_F(DbArchiveConfigurationDialogTest, AfterAPurgeTheExplanationGivesTheNewSizeAndAFailedOneSaysSo)
{
    loaded();
    sql(kPlacesAndController);
    sql({"INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_date, "
         "res_cUniqueIdentifier, res_psetGUID) VALUES ('a', 'b', 1, '2024-01-01T00:00:00', 1, "
         "hex(zeroblob(600000))), ('a', 'c', 2, '2024-01-02T00:00:00', 1, hex(zeroblob(600000)))"});
    const QString toolsTable
        = column(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Tools_table'")).value(0).toString();
    ASSERT_FALSE(toolsTable.isEmpty());
    auto results = [this] { return column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(); };
    EnglishTexts english;
    ParamOptnDbArchive parameters;
    DbArchiveConfigurationDialog dialog(&parameters);
    dialog.open();
    QSignalSpy finished(&dialog, &DbArchiveConfigurationDialog::sg_purgeDbFinished);
    // atTheEnd: called as the purge's end reaches the dialog, its box still up.
    const auto purge = [&](const std::function<void()>& atTheEnd = {}) {
        QMetaObject::Connection ended;
        if (atTheEnd)
            ended = QObject::connect(&dialog, &DbArchiveConfigurationDialog::sg_purgeDbFinished, &dialog, atTheEnd);
        const auto unhook = qScopeGuard([ended] { QObject::disconnect(ended); });
        m_asker.confirmAnswers = {true};
        child<QPushButton>(dialog, "btnPurgeCurrentDb")->click();
        const int told = m_asker.criticals.size() + m_asker.acknowledged.size();
        return finished.wait(20000) && QTest::qWaitFor([&] {
                   return dialog.findChildren<LoadingWheel*>().isEmpty()
                          && m_asker.criticals.size() + m_asker.acknowledged.size() > told;
               });
    };
    const auto sizeShown = [&] {
        const QString size = DbArchiveConfigurationDialog::sizeText(QFileInfo(defaultPath()).size());
        return dialog.infoLabel()->text().contains(QStringLiteral("The database is now %1;").arg(size));
    };
    ASSERT_TRUE(sizeShown()) << dialog.infoLabel()->text().toStdString();
    ASSERT_TRUE(dialog.infoLabel()->text().contains(QStringLiteral("Mo;")));

    // A table the purge deletes from is missing: the purge fails and says so.
    sql({"DROP TABLE Tools_table"});
    ASSERT_TRUE(purge());
    EXPECT_EQ(m_asker.criticals,
              (QStringList{"Purge the database: The database could not be purged: its results are kept."}));
    EXPECT_TRUE(m_asker.acknowledged.isEmpty()) << "a failed purge is not told as done";
    EXPECT_EQ(results(), 2);
    // Abort clicked once the purge has failed, before its box went: the failure came first and is told.
    m_asker.criticals.clear();
    bool clicked = false;
    ASSERT_TRUE(purge([&] {
        const QList<LoadingWheel*> wheels = dialog.findChildren<LoadingWheel*>();
        ASSERT_EQ(wheels.size(), 1);
        wheels.first()->abortButton()->click();
        clicked = true;
    }));
    EXPECT_TRUE(clicked);
    EXPECT_EQ(m_asker.criticals,
              (QStringList{"Purge the database: The database could not be purged: its results are kept."}));
    EXPECT_TRUE(m_asker.acknowledged.isEmpty()) << m_asker.acknowledged.join('\n').toStdString();
    EXPECT_EQ(results(), 2);

    // The sound database is purged, and its explanation shows how small it is now.
    sql({toolsTable});
    m_asker.criticals.clear();
    ASSERT_TRUE(purge());
    EXPECT_EQ(results(), 0);
    EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join('\n').toStdString();
    // Told over the dialog.
    EXPECT_EQ(m_asker.acknowledged, (QStringList{"Purge the database: The database has been purged."}));
    EXPECT_TRUE(sizeShown()) << dialog.infoLabel()->text().toStdString();
    EXPECT_TRUE(dialog.infoLabel()->text().contains(QStringLiteral("Ko;"))) << dialog.infoLabel()->text().toStdString();
}

// The program quits right after a purge starts: the dialog goes, then the database shuts down and waits for the
// job's thread, which has to end by itself (the waiting GUI thread runs no queued call). The purge is whole and
// the file sound.
// While another program holds the database past the busy time-out, the purge's box says that the purge waits for it
// and offers Abort, which stops the purge: nothing is deleted, and the box that follows says it was not purged.
// While another program reads the file, the purge's wait is told within about a second, also under the program's
// own busy time-out, in a box no wider than the dialog, after the count of the rows to delete (the bar shows their
// share); Abort or Escape stops it, which is told as a stop (not as a failure), and every result is kept.
TEST_F(DbArchiveConfigurationDialogTest, APurgeWaitingForAFileAnotherProgramHoldsSaysSoAndItsAbortStopsIt)
{
    sql(kPlacesAndController);
    sql({"INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_date, "
         "res_cUniqueIdentifier) VALUES ('a', 'b', 1, '2024-01-01T00:00:00', 1)"});
    EnglishTexts english;
    for (const bool ownTimeout : {false, true}) {
        // A busy time-out that outlasts the test: the wait is told while it has not passed.
        SCOPED_TRACE(ownTimeout ? "a busy time-out outlasting the test, Escape" : "a short busy time-out, Abort");
        apptest::BusyTimeoutScope timeout(ownTimeout ? 600000 : 100);
        m_asker.criticals.clear();
        m_asker.acknowledged.clear();
        ParamOptnDbArchive parameters;
        DbArchiveConfigurationDialog dialog(&parameters);
        dialog.resize(520, dialog.height());
        dialog.open();
        QSignalSpy finished(&dialog, &DbArchiveConfigurationDialog::sg_purgeDbFinished);
        apptest::HeldReadThread read(defaultPath());
        read.take();
        m_asker.confirmAnswers = {true};
        child<QPushButton>(dialog, "btnPurgeCurrentDb")->click();
        QPointer<LoadingWheel> wheel;
        const bool told = QTest::qWaitFor(
            [&] {
                const QList<LoadingWheel*> wheels = dialog.findChildren<LoadingWheel*>();
                wheel = wheels.isEmpty() ? nullptr : wheels.first();
                return wheel && wheel->abortButton()->isVisible()
                       && wheel->messageLabel()->text()
                              == QStringLiteral("Another program holds the results file: the purge waits until it "
                                                "is free...");
            },
            20000);
        ASSERT_TRUE(told) << (wheel ? wheel->messageLabel()->text().toStdString() : std::string("no box"));
        EXPECT_EQ(wheel->progressBar()->maximum(), 1);
        EXPECT_LE(wheel->width(), dialog.width());
        if (ownTimeout)
            QTest::keyClick(wheel, Qt::Key_Escape);
        else
            wheel->abortButton()->click();
        ASSERT_TRUE(finished.wait(20000));
        // The wait box goes first, then the box that tells the end (each a call queued at the job thread's end).
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return dialog.findChildren<LoadingWheel*>().isEmpty()
                       && m_asker.criticals.size() + m_asker.acknowledged.size() > 0;
            },
            20000));
        EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join('\n').toStdString();
        EXPECT_EQ(m_asker.acknowledged,
                  (QStringList{"Purge the database: The purge was stopped: every result is kept."}));
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(), 1);
    }
}

TEST_F(DbArchiveConfigurationDialogTest, APurgeStillRunningWhenTheDatabaseShutsDownIsWaitedFor)
{
    loaded();
    sql(kPlacesAndController);
    sql({"INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_date, "
         "res_cUniqueIdentifier) VALUES ('a', 'b', 1, '2024-01-01T00:00:00', 1)"});
    ParamOptnDbArchive parameters;
    auto dialog = std::make_unique<DbArchiveConfigurationDialog>(&parameters);
    dialog->open();
    m_asker.confirmAnswers = {true};
    const apptest::HeldUntilShutdown held;
    child<QPushButton>(*dialog, "btnPurgeCurrentDb")->click();
    const QList<LoadingWheel*> wheels = dialog->findChildren<LoadingWheel*>();
    ASSERT_EQ(wheels.size(), 1);
    // The wait dialog is kept to see the job's thread end once the configuration dialog is gone.
    QPointer<LoadingWheel> wheel = wheels.first();
    wheel->setParent(nullptr);
    dialog.reset();
    Datas::deleteInstance();
    EXPECT_TRUE(held.heldUntilShutdown()) << "the purge was not running when the database shut down";

    auto onFile = [this](const char* statement) {
        return apptest::selectColumn(defaultPath(), QLatin1String(statement)).value(0);
    };
    EXPECT_EQ(onFile("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_EQ(onFile("SELECT COUNT(*) FROM Result_table").toInt(), 0);
    EXPECT_EQ(onFile("SELECT COUNT(*) FROM Controllers_table").toInt(), 1);
    QElapsedTimer waited;
    waited.start();
    while (!wheel.isNull() && waited.elapsed() < 10000)
        QTest::qWait(10);
    EXPECT_TRUE(wheel.isNull()) << "the job's thread has not ended";
    delete wheel.data();
}

// The developer's box: the stored date range as it is, and the keep and archive dates of the parameters now.
TEST_F(DbArchiveConfigurationDialogTest, DeveloperInfoShowsTheResultRangeAndTheDatesOfTheParameters)
{
    const QDateTime now(QDate(2026, 3, 31), QTime(12, 0, 5));
    EXPECT_EQ(DbArchiveConfigurationDialog::developerInfoText(QString(), QString(), now, 1, 13),
              QStringLiteral("oldest result \t: \nlastest result \t: \nkeep date \t: 2026-02-28T12:00:05"
                             "\narchive date \t: 2025-02-28T12:00:05"));

    loaded();
    sql({"INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_date, "
         "res_cUniqueIdentifier) VALUES ('a', 'b', 1, '2024-01-02T03:04:05', 1), ('a', 'c', 2, "
         "'2025-06-07T08:09:10', 1), ('a', 'd', 3, '2024-11-30T00:00:00', 1)"});
    ParamOptnDbArchive parameters;
    DbArchiveConfigurationDialog dialog(&parameters);
    dialog.displayInfo();
    ASSERT_EQ(m_asker.informations.size(), 1);
    const QString shown = m_asker.informations.first();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Dev info: oldest result \t: 2024-01-02T03:04:05\nlastest result "
                                                "\t: 2025-06-07T08:09:10\nkeep date \t: ")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\narchive date \t: "))) << shown.toStdString();
}

} // namespace

} // namespace archiveconfigurationtest
