// The deferred error and information boxes (shown by the current asker once the event loop runs, whichever thread
// asked) and the texts of socket errors in English.
#include "widgets/AppContext.h"
#include "widgets/ErrorMessageUtils.h"
#include "paths/AppFolders.h"
#include "utils/DeferredErrorBox.h"
#include "utils/ToolUtils.h"

#include "RecordingAsker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace errormessageutilstest {

namespace {

// Makes each request for a message box while a recording asker stands in for the user, then runs
// the event loop until the expected boxes are recorded, so no real dialog blocks the run. The
// fixture tests share one application object, made on first need, and the asker registered in
// AppContext, which is set before each test and cleared after it. The tool-file test also changes
// the error handler, an environment variable and the resource folder, and resets them at its end.
// The socket test uses no asker and compares translated texts by error number.
void ensureApplication()
{
    if (!QApplication::instance()) {
        // QApplication keeps a reference to argc and uses argv as long as it lives, so these must
        // outlive this call.
        static int argc = 1;
        static char name[] = "error_message_utils";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// Records, beside each box, the thread that showed it.
class ThreadRecordingAsker : public RecordingAsker {
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        threads << QThread::currentThread();
        RecordingAsker::critical(parent, title, text);
    }
    void information(QWidget* parent, const QString& title, const QString& text) override
    {
        threads << QThread::currentThread();
        RecordingAsker::information(parent, title, text);
    }
    // One entry per box in the order shown, errors and informations mixed; the pointers serve only
    // for comparison.
    QList<QThread*> threads;
};

class DeferredBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        QCoreApplication::setApplicationName(QStringLiteral("Kelvo Analyzer"));
        AppContext::setUserAsker(&m_asker);
    }
    // m_asker dies with the fixture object, so AppContext must not keep pointing to it.
    void TearDown() override { AppContext::setUserAsker(nullptr); }

    // Runs the event loop until the asker has shown count boxes or a generous limit passes.
    bool boxesShown(int count)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_asker.boxCount() < count && timer.elapsed() < 10000)
            QTest::qWait(5);
        // Equality also fails on a surplus: two boxes shown in one pass of the loop give 2 where 1
        // was asked.
        return m_asker.boxCount() == count;
    }

    ThreadRecordingAsker m_asker;
};

TEST_F(DeferredBoxes, ShownAfterTheCallReturnsWithTheApplicationsTitle)
{
    const struct {
        bool error;
        const char* message;
        const char* shown;
    } cases[] = {
        {true, "The file cannot be read.", "Kelvo Analyzer : : The file cannot be read."},
        {false, "Done.", "Kelvo Analyzer: Done."},
        {true, "", "Kelvo Analyzer : : "},
        {false, "", "Kelvo Analyzer: "},
    };
    for (const auto& c : cases) {
        // The previous case's box would otherwise break the check for zero boxes below.
        m_asker.criticals.clear();
        m_asker.informations.clear();
        if (c.error)
            ErrorMessageUtils::DisplayErrorMessageBox(QString::fromUtf8(c.message));
        else
            ErrorMessageUtils::DisplayInfoMessageBox(QString::fromUtf8(c.message));
        // The event loop has not run since the request, so a box counted here was shown inside the
        // call.
        EXPECT_EQ(m_asker.boxCount(), 0) << c.message;
        ASSERT_TRUE(boxesShown(1)) << c.message;
        // Picking the list by kind makes a box of the wrong kind fail even when its text is right.
        EXPECT_EQ(c.error ? m_asker.criticals : m_asker.informations, QStringList{QString::fromUtf8(c.shown)});
    }
}

// A tool file that is in neither folder, or a name that is no plain file name, reaches the user as one deferred
// error box of the widgets layer, which the data layer's tool helpers ask for; without it registered, none.
TEST_F(DeferredBoxes, AToolFileThatCannotBeReadAsksForOneErrorBox)
{
    QTemporaryDir resources;
    QTemporaryDir data;
    AppFolders::setResourceFolder(resources.path());
    qputenv("KELVO_DATA_DIR", data.path().toUtf8());
    // Looked up in the same context at run time, so the expectation follows whatever translation
    // is installed; with none, translate() returns the key itself.
    const QString shown = QStringLiteral("Kelvo Analyzer : : ")
                          + QCoreApplication::translate("ToolUtils", "DCT_MOT_CANT_OPEN_TOOL_FILE");
    QString content;
    ErrorMessageUtils::registerDeferredErrorBox();
    for (const char* name : {"ToolParam_missing.txt", "../ToolParam_outside.txt"}) {
        m_asker.criticals.clear();
        EXPECT_FALSE(ToolUtils::readToolParametersFromLocalFile(QString::fromUtf8(name), content)) << name;
        EXPECT_EQ(m_asker.boxCount(), 0) << name;
        ASSERT_TRUE(boxesShown(1)) << name;
        EXPECT_EQ(m_asker.criticals, QStringList{shown}) << name;
    }
    // With no handler the read must still return false, but ask for nothing.
    DeferredErrorBox::setHandler(nullptr);
    m_asker.criticals.clear();
    EXPECT_FALSE(ToolUtils::readToolParametersFromLocalFile(QStringLiteral("ToolParam_missing.txt"), content));
    // A fixed wait, because boxesShown(0) would return at once without running the loop: 0 < 0 is
    // false.
    QTest::qWait(50);
    EXPECT_EQ(m_asker.boxCount(), 0);
    qunsetenv("KELVO_DATA_DIR");
    AppFolders::setResourceFolder(QString());
}

TEST_F(DeferredBoxes, AskedForFromAnotherThreadShownInTheGuiThreadOneBoxACall)
{
    QThread* worker = QThread::create([] {
        ErrorMessageUtils::DisplayErrorMessageBox(QStringLiteral("first"));
        ErrorMessageUtils::DisplayErrorMessageBox(QStringLiteral("second"));
    });
    worker->start();
    // wait() blocks this thread without running its event loop, so both requests are made before
    // any box can be shown. The thread must also have finished before it is deleted.
    ASSERT_TRUE(worker->wait(10000));
    delete worker;
    ASSERT_TRUE(boxesShown(2));
    EXPECT_EQ(m_asker.criticals,
              (QStringList{QStringLiteral("Kelvo Analyzer : : first"), QStringLiteral("Kelvo Analyzer : : second")}));
    for (QThread* thread : m_asker.threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST_F(DeferredBoxes, ShownByTheAskerCurrentWhenTheLoopRuns)
{
    RecordingAsker later;
    ErrorMessageUtils::DisplayErrorMessageBox(QStringLiteral("late"));
    // Swapped between the request and the loop: an asker picked at request time would put the box
    // in m_asker.
    AppContext::setUserAsker(&later);
    QElapsedTimer timer;
    timer.start();
    // boxesShown() watches m_asker, so this test needs a loop of its own.
    while (later.criticals.isEmpty() && timer.elapsed() < 10000)
        QTest::qWait(5);
    EXPECT_EQ(later.criticals, QStringList{QStringLiteral("Kelvo Analyzer : : late")});
    EXPECT_EQ(m_asker.boxCount(), 0);
}

TEST(SocketErrorMessage, EachErrorHasItsTextInEnglish)
{
    ensureApplication();
    // The class carries its meta-object (its name is the context of its texts) and nothing more.
    ErrorMessageUtils utils;
    EXPECT_EQ(utils.qt_metacast("ErrorMessageUtils"), &utils);
    // methodCount() includes inherited methods, so equal counts mean the class adds no signal,
    // slot or invokable method.
    EXPECT_EQ(ErrorMessageUtils::staticMetaObject.methodCount(), QObject::staticMetaObject.methodCount());
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
    const QString refused = QStringLiteral("The connection was refused by the controller. Make sure the controller's "
                                           "server is running.");
    const QString notFound = QStringLiteral(
        "The controller was not found. Please check the address and port settings.");
    const QString tls = QStringLiteral("The secure connection failed; check the controller's software version and the "
                                       "[ControllerTls] settings.");
    const QString other = QStringLiteral("The following error occurred: socket text");
    const struct {
        // Numeric so that -1, which names no specific error, fits too. Neighbours are listed on
        // purpose: 12 and 14 around 13, and 19 below 20, must give the general text, so a range
        // drawn too wide fails.
        int error;
        QString text;
    } cases[] = {
        {0, refused}, {2, notFound}, {13, tls},   {20, tls},   {21, tls},   {1, other},  {12, other},
        {14, other},  {15, other},   {16, other}, {17, other}, {18, other}, {19, other}, {-1, other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorMessageUtils::getSocketErrorMessage(static_cast<QAbstractSocket::SocketError>(c.error),
                                                           QStringLiteral("socket text")),
                  c.text)
            << c.error;
    // Later tests in this process then get untranslated texts again.
    QCoreApplication::removeTranslator(&english);
}

} // namespace

} // namespace errormessageutilstest
