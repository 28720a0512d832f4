// MainWindow: the analyzer's one top-level window: the tab widget of the result windows, the menu bar (File
// with its Database submenu, Language, Settings, Help), the view toolbar and the logo toolbar; the torque-unit
// choice, the Help menu, and the window layout restored at start and stored at close.
// Loop thread only.
#pragma once

#include <QActionGroup>
#include <QMainWindow>
#include <QStringList>

class AboutDialog;
class LanguageMenu;
class MainWindowForm;
class QAction;
class QMenu;
namespace Ui {
using MainWindow = MainWindowForm;
}

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The address of the maker's online resource centre, as shown and as opened.
    static QString resourceCentreText();
    static QString resourceCentreUrl();

    Ui::MainWindow* form() const { return ui; }
    LanguageMenu* languageMenu() const { return m_pLanguageMenu; }
    QMenu* helpMenu() const { return m_pMenuHelp; }
    QActionGroup* torqueUnitGroup() { return &m_torqueUnitGroup; }

signals:
    void changeConf(int, QStringList);
    void loadKelvo3DB(QStringList);
    void sg_modelChangeFromDelete();

public slots:
    void menuVeltraneURLTriggered();
    void onMenuUserManualTriggered();
    void menuAboutQt();
    void onRestoreDefaultPosition();
    void onEditDateTime();
    void onAbout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildHelpMenu();
    void buildLanguageMenu();
    void restoreLayout();

    Ui::MainWindow* ui = nullptr;
    LanguageMenu* m_pLanguageMenu = nullptr;
    QMenu* m_pMenuHelp = nullptr;
    QAction* m_pSubMenuUserManual = nullptr;
    QAction* m_pSubMenuVeltraneLink = nullptr;
    QAction* m_pSubMenuAboutQt = nullptr;
    QActionGroup m_torqueUnitGroup;
    AboutDialog* m_pAboutDialog = nullptr;
};
