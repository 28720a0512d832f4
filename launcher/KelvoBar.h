// KelvoBar: the launcher's bar docked to a screen edge, with its launch buttons, tab, tray icon and menus.
// GUI thread only.
#pragma once

#include "RegistryWatcher.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class DesktopWindows;
class LanguageMenu;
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
    // Replaces the desktop through which running programs' windows are found and raised.
    void setDesktopWindows(std::unique_ptr<DesktopWindows> windows);

public slots:
    void onScreenResize();
    void onKelvoConfig();
    void onKelvoMonitor();
    void onKelvoAnalyzer();
    void onFusion();
    void onKelvoNet();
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

private:
    void dockTo(int code);
    void rebuildForHorizontalEdge(int code);
    void rebuildForVerticalEdge(int code);
    void setEdgeStyleSheets(int code);
    // The bar's place on an edge of the screen, beyond pixels past the edge (0: docked).
    QPoint edgePlace(const QRect& screen, int code, int beyond) const;
    void launch(const QString& baseName, const char* pathValue);
    bool raiseRunningWindow(const QString& baseName);
    bool hasValue(const char* name);

    Ui::KelvoBar* ui;
    QSystemTrayIcon* trayIcon;
    QSettings settings;
    QPropertyAnimation* slideAnimation;
    Settings* settingsDialog;
    LanguageMenu* languageMenu;
    Qt::WindowFlags windowFlagsBase;
    int position;
    QHBoxLayout* tabLayout;
    QSpacerItem* tabSpacer1;
    QSpacerItem* tabSpacer2;
    QMenu* positionMenu;
    QActionGroup* positionGroup;
    RegistryWatcher registryWatcher;

    QMenu* trayMenu;
    QString configExeName;
    QString monitorExeName;
    QString analyzerExeName;
    QString fusionExeName;
    std::unique_ptr<DesktopWindows> desktopWindows;
};
