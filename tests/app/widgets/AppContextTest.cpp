// What the windows reach of the running program through AppContext (its main window, its asker), the icons of
// the widgets layer's resources (and their shared icons: one decoded picture per file), and the question box with several answers of the desktop's asker, offscreen.
#include "utils/Utils.h"
#include "widgets/AppContext.h"
#include "widgets/Pdf.h"
#include "widgets/SharedIcons.h"
#include "widgets/UserAsker.h"

#include "RecordingAsker.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace appcontexttest {

namespace {

void ensureApplication()
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "app_context";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

TEST(AppContext, MainWindowAndAskerAreSetAndLetGo)
{
    ensureApplication();
    EXPECT_EQ(AppContext::mainWindow(), nullptr);
    UserAsker* desktop = &AppContext::userAsker();
    {
        auto window = std::make_unique<QWidget>();
        AppContext::setMainWindow(window.get());
        EXPECT_EQ(AppContext::mainWindow(), window.get());
    }
    // A destroyed window is no main window any more.
    EXPECT_EQ(AppContext::mainWindow(), nullptr);

    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    EXPECT_EQ(&AppContext::userAsker(), &asker);
    // The manual's opener tells through the current asker when no asker of its own is set.
    Pdf::openpdf(nullptr, QString(), 1, QStringLiteral("no_such_manual"));
    ASSERT_EQ(asker.criticals.size(), 1);
    EXPECT_TRUE(asker.criticals.first().contains(QStringLiteral("no_such_manual_en.pdf")));
    AppContext::setUserAsker(nullptr);
    EXPECT_EQ(&AppContext::userAsker(), desktop);
}

TEST(UserAsker, QuestionWithSeveralAnswersGivesTheIndexOfTheOneChosen)
{
    ensureApplication();
    UserAsker asker;
    const QStringList answers{QStringLiteral("Keep"), QStringLiteral("Replace"), QStringLiteral("Merge")};
    const struct {
        int clicked;
        int answer;
    } cases[] = {{0, 0}, {2, 2}, {-1, -1}};
    for (const auto& c : cases) {
        QString defaultText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (c.clicked < 0) {
                box->reject();
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answers.at(c.clicked))
                    button->click();
        });
        EXPECT_EQ(asker.askChoice(nullptr, QStringLiteral("Title"), QStringLiteral("Which?"), answers, 1, -1), c.answer)
            << c.clicked;
        EXPECT_EQ(defaultText, QStringLiteral("Replace"));
    }
}

// Asked again for a file, the shared icons give the same icon (one decoded picture), which shows what a fresh
// QIcon of the file shows.
TEST(WidgetsResources, ASharedIconIsOnePictureAFileAndShowsTheFile)
{
    ensureApplication();
    const QString ok = QStringLiteral(":/img/icones/ok.png");
    const QIcon first = SharedIcons::icon(ok);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(SharedIcons::icon(ok).cacheKey(), first.cacheKey());
    EXPECT_NE(SharedIcons::icon(QStringLiteral(":/img/icones/undo.png")).cacheKey(), first.cacheKey());
    EXPECT_EQ(first.pixmap(16, 16).toImage(), QIcon(ok).pixmap(16, 16).toImage());
    EXPECT_TRUE(SharedIcons::icon(QString()).isNull());
    EXPECT_TRUE(SharedIcons::icon(QStringLiteral(":/img/icones/none-such.png")).pixmap(16, 16).isNull());
}

TEST(WidgetsResources, EveryIconOfTheProgramsSetIsAResourceTheStationsSetIsNot)
{
    ensureApplication();
    QStringList paths;
    for (int type = 1; type <= 6; ++type)
        for (int status : {0, 1})
            paths << Utils::getResultTypeIcon(static_cast<Enum_TYPE_RESULTS>(type), status);
    for (int type : {1, 3})
        for (int status : {0, 1})
            paths << Utils::getSpindleIcon(status, type);
    paths << Utils::getStepIcon(0) << Utils::getStepIcon(1) << QStringLiteral(":/img/icones/tighteningUnit.png");
    for (const char* locale : {"en-US", "fr-FR", "es-ES", "de-DE", "sv-SE", "it-IT", "ja-JP", "zh-CN", "pl-PL", "ru-RU",
                               "pt-PT", "nl-NL", "pt-BR", "ko-KR", "cs-CZ", "hu-HU", "ro-RO", "tr-TR", "sk-SK"}) {
        QString name;
        QString flag;
        int number = 0;
        ASSERT_TRUE(Utils::getLanguageInfoFromLocale(QLatin1String(locale), name, number, flag)) << locale;
        paths << flag;
    }
    paths << QStringLiteral(":/img/icones/flag_iran.png");
    paths.removeDuplicates();
    EXPECT_EQ(paths.size(), 13 + 20);
    for (const QString& path : paths) {
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(64, 64)) << path.toStdString();
    }
    EXPECT_TRUE(QImage(Utils::getResultStatusIconForStation(1)).isNull());
    EXPECT_TRUE(QImage(Utils::getToolIconForStation(1)).isNull());
}

} // namespace

} // namespace appcontexttest
