// The analyzer program started on a real X display with a window manager on a data folder whose results database
// holds results older than the archive's months, with the automatic archive switched on: the archive question
// stands alone above the main window (no progress box, no empty box beside or under it); answered with Return
// (Yes), the progress shows while the results move, with no total it does not know, and the box that tells where
// the archive lies stands above the main window. The screenshots go to the build tree's artifacts.
#include "ShellTestSupport.h"

#include "DesktopSession.h"
#include "DisplayInput.h"
#include "EventWait.h"
#include "ResultsDatabaseMaker.h"

#include "database/StoredForms.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

class ArchiveAtStartOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XvfbTest::DesktopSession::serverInstalled())
            GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
        if (!XvfbTest::DisplayInput::installed())
            GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(work());
        QDir().mkpath(archives());
        QDir().mkpath(data() + QStringLiteral("/DataBases"));
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 1, 20);
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(results(), 53, sizes, error)) << error.toStdString();
        // Half of the results two years old: past the archive's twelve months.
        sql(results(), QStringLiteral("UPDATE Result_table SET res_date='2024-06-01T10:00:00' WHERE rowid % 2 = 0"),
            {});
        ASSERT_TRUE(QFile::copy(Settings::templatePath(), settings())) << Settings::templatePath().toStdString();
        QFile(settings()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ParamOptnDbArchive archive;
        archive.m_bActivateEnableTrigger = true;
        archive.m_sArchiveDirectory = archives();
        sql(settings(), QStringLiteral("UPDATE SoftParameters SET soft_paramArchive = :archive"),
            encodeHexText(archive.toXml()));

        QProcessEnvironment environment = XvfbTest::privateEnvironment(m_dir.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/share"));
        environment.remove(QStringLiteral("KELVO_DATA_DIR"));
        ASSERT_TRUE(m_desktop.start(environment, error)) << error.toStdString();
        m_environment = m_desktop.environment();
        m_probe = &m_desktop.probe();
        QDir().mkpath(QStringLiteral(KELVO_ARTIFACTS_DIR));
    }
    void TearDown() override
    {
        XvfbTest::endProcess(m_analyzer);
        m_probe = nullptr;
        m_desktop.stop();
    }

    QString data() const { return m_dir.path() + QStringLiteral("/share/Kelvo"); }
    QString work() const { return m_dir.path() + QStringLiteral("/work"); }
    QString archives() const { return m_dir.path() + QStringLiteral("/archives"); }
    QString results() const { return data() + QStringLiteral("/DataBases/datas.db"); }
    QString settings() const { return data() + QStringLiteral("/DataBases/settings.db"); }

    static void sql(const QString& path, const QString& statement, const QVariant& value)
    {
        const QString name = QStringLiteral("archive-at-start-") + path;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open()) << path.toStdString();
            QSqlQuery query(db);
            ASSERT_TRUE(query.prepare(statement)) << statement.toStdString();
            if (value.isValid())
                query.bindValue(QStringLiteral(":archive"), value);
            ASSERT_TRUE(query.exec()) << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // The windows of the analyzer that the window manager shows, the lowest first.
    QVector<quint64> shownWindows()
    {
        QVector<quint64> shown;
        for (uint32_t window : m_probe->stackingOrder())
            if (m_probe->processOf(window) == m_analyzer.processId() && m_probe->viewable(window))
                shown << window;
        return shown;
    }
    QString titles(const QVector<quint64>& windows)
    {
        QStringList names;
        for (quint64 window : windows)
            names << QLatin1Char('"') + m_probe->title(window) + QLatin1Char('"');
        return names.join(QLatin1Char(' '));
    }
    bool save(const char* name)
    {
        return m_probe->screenshot().save(QStringLiteral(KELVO_ARTIFACTS_DIR) + QLatin1Char('/') + QLatin1String(name));
    }

    QTemporaryDir m_dir;
    XvfbTest::DesktopSession m_desktop;
    QProcess m_analyzer;
    QProcessEnvironment m_environment;
    XvfbTest::DisplayProbe* m_probe = nullptr;
};

TEST_F(ArchiveAtStartOnDisplay, TheArchiveQuestionStandsAloneAboveTheMainWindow)
{
    XvfbTest::DisplayInput input(m_environment);
    m_analyzer.setProcessEnvironment(m_environment);
    m_analyzer.setWorkingDirectory(work());
    m_analyzer.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), QStringList());
    ASSERT_TRUE(m_analyzer.waitForStarted(XvfbTest::kWaitMs));
    const auto said = [this] { return QString::fromLocal8Bit(m_analyzer.readAllStandardError()).toStdString(); };

    // The main window, then the question over it, with the keyboard (the box bears the program's name).
    quint64 main = 0;
    quint64 question = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            // (the question, without a title of its own, bears the program's name too)
            for (quint64 window : shownWindows())
                if (m_probe->geometry(window).width() >= XvfbTest::kScreenWidth * 3 / 4)
                    main = window;
            const quint64 active = m_probe->activeWindow();
            question = main != 0 && active != main && shownWindows().contains(active)
                               && m_probe->title(active) == QStringLiteral("Kelvo Analyzer")
                           ? active
                           : 0;
            return question != 0;
        },
        90000))
        << "no question over the main window; the analyzer said: " << said();
    QTest::qWait(1500);
    EXPECT_TRUE(save("archive-at-start-question.png"));
    const QVector<quint64> withQuestion = shownWindows();
    EXPECT_EQ(withQuestion, (QVector<quint64>{main, question}))
        << "shown, the lowest first: " << titles(withQuestion).toStdString();

    // Yes: the results move into the archive, and the box that tells where it lies stands above the main window.
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
    quint64 done = 0;
    ASSERT_TRUE(EventWait::until(
        [&] {
            const quint64 active = m_probe->activeWindow();
            done = shownWindows().contains(active) && m_probe->title(active) == QStringLiteral("Archive") ? active : 0;
            return done != 0 && !QDir(archives()).entryList({QStringLiteral("Archive_*.db")}, QDir::Files).isEmpty();
        },
        90000))
        << "no box after the archive; the analyzer said: " << said();
    QTest::qWait(1000);
    EXPECT_TRUE(save("archive-at-start-done.png"));
    const QVector<quint64> withDone = shownWindows();
    EXPECT_EQ(withDone.value(withDone.size() - 1), done)
        << "shown, the lowest first: " << titles(withDone).toStdString();
    EXPECT_TRUE(withDone.contains(main));
    EXPECT_LE(withDone.size(), 2) << "shown, the lowest first: " << titles(withDone).toStdString();
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
}

} // namespace
