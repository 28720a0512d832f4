// LanguageMenu: the menu of the main window from which the user picks the display language: one checkable
// entry per locale, the settings' current language checked when the entries are added, the switch asked of
// the settings object, and the entries and title renamed when the language has changed.
// Loop thread only.
#pragma once

#include <QMap>
#include <QMenu>
#include <QString>

class QAction;
class QActionGroup;

class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    // The settings object must exist already.
    explicit LanguageMenu(QWidget* parent);
    ~LanguageMenu() override;

    void addLanguage(const QString& locale);
    // The locales the main window adds, in menu order.
    static QStringList menuLocales();

signals:
    void changeLanguage(QString locale);

public slots:
    void onLanguageChange();
    void retranslateUi();

private:
    QMap<QAction*, QString> m_actionLocales;
    QActionGroup* m_pActionGroup = nullptr;
};
