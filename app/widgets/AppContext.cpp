#include "widgets/AppContext.h"

#include "widgets/UserAsker.h"

#include <QPointer>
#include <QWidget>

namespace {

struct AppContextState {
    QPointer<QWidget> mainWindow;
    UserAsker* asker = nullptr;
};

AppContextState& appContextState()
{
    static AppContextState state;
    return state;
}

} // namespace

QWidget* AppContext::mainWindow()
{
    return appContextState().mainWindow.data();
}

void AppContext::setMainWindow(QWidget* window)
{
    appContextState().mainWindow = window;
}

UserAsker& AppContext::userAsker()
{
    static UserAsker desktopBoxes;
    UserAsker* asker = appContextState().asker;
    return asker ? *asker : desktopBoxes;
}

void AppContext::setUserAsker(UserAsker* asker)
{
    appContextState().asker = asker;
}
