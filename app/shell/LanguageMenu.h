// LanguageMenu: the menu of the main window from which the user picks the display language: one checkable
// entry per locale, the settings' current language checked when the entries are added, the switch asked of
// the settings object, and the entries and title renamed when the language has changed. A locale whose
// translation file is not installed is shown disabled, with a tool tip that says so; asked for anyway, it is
// refused with a message and the mark stays on the language in use.
// Loop thread only.
#pragma once

#include <QMap>
#include <QMenu>
#include <QString>

class QAction;
class QActionGroup;
class UserAsker;

class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    // The settings object must exist already.
    explicit LanguageMenu(QWidget* parent);
    ~LanguageMenu() override;

    void addLanguage(const QString& locale);
    // Replaces the message boxes (null: the menu's own).
    void setAsker(UserAsker* asker);
    // The locales the main window adds, in menu order.
    static QStringList menuLocales();

signals:
    void changeLanguage(QString locale);

public slots:
    void onLanguageChange();
    void retranslateUi();

private:
    // Whether the settings hold a translation of the locale (all locales count while there are no settings).
    static bool isInstalled(const QString& locale);
    // Checks the entry of the settings' current language.
    void checkCurrentLanguage();

    QMap<QAction*, QString> m_actionLocales;
    UserAsker* m_pAsker = nullptr;
    QActionGroup* m_pActionGroup = nullptr;
};
