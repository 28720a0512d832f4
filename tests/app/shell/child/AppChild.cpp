// A small program for the application object's tests: it builds the analyzer's application object on the data
// folder its environment names, has the settings object report an error as it would while the program runs, and
// ends without running the event loop.
#include "settings/Settings.h"
#include "shell/KelvoAnalyzerApp.h"

int main(int argc, char** argv)
{
    KelvoAnalyzerApp app(argc, argv);
    Settings* settings = Settings::existingInstance();
    if (!app.getMainWindow() || !settings)
        return 1;
    emit settings->onError(1, QStringLiteral("the settings database went away"));
    return 0;
}
