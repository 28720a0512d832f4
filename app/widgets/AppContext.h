// AppContext: what the windows of every layer reach of the running program without reaching up to the shell:
// its main window (the parent of the busy dialogs and boxes) and the asker through which they tell and ask the
// user. The application object sets both (KelvoAnalyzerApp derives from this class, so that
// KelvoAnalyzerApp::mainWindow() is the same accessor); tests set their own.
// Loop thread only.
#pragma once

class QWidget;
class UserAsker;

class AppContext {
public:
    // The main window; null before it is made, after it is destroyed, or when none was set.
    static QWidget* mainWindow();
    static void setMainWindow(QWidget* window);

    // The asker set last, or the message boxes and dialogs of the desktop when none is set.
    static UserAsker& userAsker();
    // Replaces the asker (null: back to the desktop's boxes); the caller keeps it alive while it is set.
    static void setUserAsker(UserAsker* asker);
};
