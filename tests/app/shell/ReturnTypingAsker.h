// An asker for the tests on a real X display: it shows the real boxes and closes each with Return typed on the
// display once it has the keyboard (the text to type first, for a file dialog); a box that does not close, the
// keyboard never given it or the Return lost, is closed after a while and noted in unanswered.
#pragma once

#include "DatabaseCommandsFixture.h"
#include "DisplayInput.h"

#include "widgets/AppContext.h"
#include "widgets/KeyboardReturn.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace shelltest {

class ReturnTypingAsker : public ScriptedAsker {
public:
    // Answers the boxes of the main window and of the lower layers, the keyboard watched as the program watches it,
    // and shows the main window maximised.
    void serve(MainWindow& window)
    {
        KeyboardReturn::watch();
        AppContext::setMainWindow(&window);
        AppContext::setUserAsker(this);
        window.setAsker(this);
        window.showMaximized();
    }
    bool acknowledge(QWidget* parent, const QString& title, const QString& text) override
    {
        ScriptedAsker::acknowledge(parent, title, text);
        return typeReturn([&] { return UserAsker::acknowledge(parent, title, text); });
    }
    bool askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault) override
    {
        ScriptedAsker::askYesNo(parent, title, text, yesIsDefault);
        return typeReturn([&] { return UserAsker::askYesNo(parent, title, text, yesIsDefault); });
    }
    bool confirm(QWidget* parent, const QString& title, const QString& text) override
    {
        ScriptedAsker::confirm(parent, title, text);
        return typeReturn([&] { return UserAsker::confirm(parent, title, text); });
    }
    // The real file dialog, the name of the next file typed into it.
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override
    {
        const QString typed = ScriptedAsker::openFileName(parent, caption, folder, filter);
        QString chosen;
        typeReturn(
            [&] {
                chosen = UserAsker::openFileName(parent, caption, folder, filter);
                return true;
            },
            typed);
        return chosen;
    }
    QStringList unanswered;

private:
    // Runs the box; once it has the keyboard (the program's modal box, the box run here, is its active window,
    // as the display server's focus tells it), types the text, if any, and Return. A box still open after a while,
    // the keyboard given it or not, is closed and noted: a Return typed before the box had the keyboard would
    // reach the window under it, which the box blocks, and leave the box waiting for ever.
    bool typeReturn(const std::function<bool()>& box, const QString& text = QString())
    {
        QTimer watch;
        QElapsedTimer waited;
        waited.start();
        bool typed = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!typed && shown && shown->isVisible() && QApplication::activeWindow() == shown) {
                typed = true;
                XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
                if (!text.isEmpty())
                    input.type(text);
                input.keys({QStringLiteral("Return")});
            } else if (waited.hasExpired(XvfbTest::kWaitMs)) {
                watch.stop();
                QList<QWidget*> open{shown};
                if (!shown)
                    open = QApplication::topLevelWidgets();
                for (QWidget* widget : open)
                    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                        unanswered << dialog->windowTitle();
                        dialog->done(QDialog::Accepted);
                    }
            }
        });
        watch.start(50);
        return box();
    }
};

} // namespace shelltest
