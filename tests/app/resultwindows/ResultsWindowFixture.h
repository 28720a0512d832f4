// What the result windows' tests share: the widgets application, a data folder whose results database the maker
// fills (one controller with tightening results and curves), loaded, the settings and a recording asker; windows
// whose controllers page has built its tree from that database.
#pragma once

#include "ResultTreeViewFixture.h"

#include "controllerstree/ControllerTreePanel.h"
#include "resultwindows/ResultsWindow.h"
#include "widgets/StatusBar.h"

#include <QLabel>
#include <QTimer>

namespace resultswindowtest {

class WindowFixture : public resulttreeviewtest::MadeResults {
protected:
    // The made controller's place in the plant, for the controllers tree.
    void SetUp() override
    {
        MadeResults::SetUp();
        sql({QStringLiteral("INSERT OR IGNORE INTO Factory_table VALUES ('Factory', '')"),
             QStringLiteral("INSERT OR IGNORE INTO AssemblyLine_table VALUES ('Factory', 'Line 1', '')"),
             QStringLiteral("INSERT OR IGNORE INTO WorkingArea_table VALUES ('Factory', 'Line 1', 'Area 1', '')")});
    }
    // A window just made, once its controllers page has built its tree when it had none to copy.
    template <typename Window>
    std::unique_ptr<Window> built(std::unique_ptr<Window> window, bool copied)
    {
        if (!copied && !window->getControllersTree()) {
            QSignalSpy done(window->getControllerTreePanel(), &ControllerTreePanel::stopLoadingWheel);
            EXPECT_TRUE(window->getControllersTree() || done.wait(20000));
        }
        return window;
    }
    static QLabel* messageLabel(const ResultsWindow& window)
    {
        return window.statusBarWidget()->findChild<QLabel*>(QStringLiteral("lblText2"));
    }
    static QTimer* messageTimer(const ResultsWindow& window) { return messageLabel(window)->findChild<QTimer*>(); }
};

} // namespace resultswindowtest
