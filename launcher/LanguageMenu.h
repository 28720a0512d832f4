// LanguageMenu: the launcher's language submenu; loads the installed translations and installs the chosen one.
// GUI thread only.
#pragma once

#include <QMap>
#include <QMenu>
#include <QSettings>
#include <QString>

class QAction;
class QActionGroup;
class QTranslator;

class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent = nullptr);
    ~LanguageMenu() override;

    // Installs the translator of the locale (or the "en-US" one) and keeps the code in the INI file.
    void setLanguage(const QString& locale);
    // The translated display name of a locale code; empty for an unknown code.
    QString languageName(const QString& locale) const;
    // Adds the checkable entry of a locale code.
    void addLanguage(const QString& locale);

signals:
    void saveLanguage(QString locale);

public slots:
    void onLanguageChange();

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadTranslations();

    QMap<QAction*, QString> actionLocales;
    QActionGroup* actionGroup;
    QTranslator* currentTranslator;
    QMap<QString, QTranslator*> translators;
    QString currentLocale;
    QSettings settings;
};
