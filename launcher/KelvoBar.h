// KelvoBar: the launcher's bar docked to a screen edge, with its launch buttons, tab, tray icon and menus.
// GUI thread only.
#pragma once

#include "RegistryWatcher.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

class DesktopWindows;
class LanguageMenu;
class LaunchButton;
class QAction;
class QActionGroup;
class QHBoxLayout;
class QMenu;
class QPropertyAnimation;
class QSpacerItem;
class QSystemTrayIcon;
class Settings;

namespace Ui {
class KelvoBar;
}

class KelvoBar : public QWidget {
    Q_OBJECT
public:
    explicit KelvoBar(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KelvoBar() override;

    // The executable base name kept from a stored program path: the part after the last "\" or "/",
    // up to the last ".exe".
    static QString executableBaseName(const QString& path);
    // A launch button's tool tip: the program's name, and that it is not installed while its button is greyed.
    static QString launchToolTip(const QString& programName, bool installed);
    // Replaces the desktop through which running programs' windows are found and raised.
    void setDesktopWindows(std::unique_ptr<DesktopWindows> windows);

public slots:
    void onScreenResize();
    void onVisibilityChange(bool folded);
    void onMoving(QVariant size);
    void onGoSetting();
    void onApplySetting();
    void onShowForeground(bool on);
    void onSetLeftPos();
    void onSetRightPos();
    void onSetTopPos();
    void onSetBottomPos();
    void onRegistryChange();
    void onAbout();

protected:
    void changeEvent(QEvent* event) override;
    // Closing the bar through the window manager ends the program, as the exit entry does.
    void closeEvent(QCloseEvent* event) override;
    // A right click on the bar opens the tray's menu: where no tray exists, it is the only way to it.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addLaunchButtons();
    void dockTo(int edge);
    QAction* edgeAction(int edge) const;
    void rebuildForHorizontalEdge(int edge);
    void rebuildForVerticalEdge(int edge);
    void setEdgeStyleSheets(int edge);
    // Opens the web tool, or raises the program's window or starts it, for a row of the launch buttons.
    void launch(int row);
    bool raiseRunningWindow(const QString& baseName);
    bool hasValue(const char* name);
    // Enables each program's button whose stored path names an executable file, and takes the base names
    // for the window search from the stored paths.
    void applyProgramPaths();
    // Without a compositor the bar's transparent parts would be drawn black and catch clicks: the window
    // is shaped to what it draws. With a compositor it keeps no shape.
    void updateMask();

    Ui::KelvoBar* ui;
    QSystemTrayIcon* itsTrayIcon;
    QSettings itsSettings;
    QPropertyAnimation* itsSlide;
    Settings* itsSettingsDialog;
    LanguageMenu* itsLanguageMenu;
    Qt::WindowFlags itsWindowFlags;
    int itsEdge;
    QHBoxLayout* itsTabLayout;
    QSpacerItem* itsTabSpacer1;
    QSpacerItem* itsTabSpacer2;
    QMenu* itsPositionMenu;
    QActionGroup* itsPositionGroup;
    RegistryWatcher itsWatcher;
    QMenu* itsTrayMenu;
    // The launch buttons and the base names of their programs' executables (empty for the web tool),
    // one per row of the table of launch buttons.
    QList<LaunchButton*> itsButtons;
    QStringList itsBaseNames;
    std::unique_ptr<DesktopWindows> itsDesktopWindows;
};
