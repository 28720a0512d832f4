#include "shell/LanguageMenu.h"

#include "settings/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("LanguageMenu"));
    m_pActionGroup = new QActionGroup(parent);
    Settings* settings = Settings::existingInstance();
    if (settings) {
        connect(this, &LanguageMenu::changeLanguage, settings, &Settings::changeLanguage);
        connect(settings, &SoftSettings::languageChanged, this, &LanguageMenu::retranslateUi);
    }
}

LanguageMenu::~LanguageMenu() = default;

QStringList LanguageMenu::menuLocales()
{
    return {QStringLiteral("cs-CZ"), QStringLiteral("de-DE"), QStringLiteral("en-US"), QStringLiteral("es-ES"),
            QStringLiteral("fr-FR"), QStringLiteral("hu-HU"), QStringLiteral("it-IT"), QStringLiteral("ja-JP"),
            QStringLiteral("ko-KR"), QStringLiteral("nl-NL"), QStringLiteral("pl-PL"), QStringLiteral("pt-BR"),
            QStringLiteral("pt-PT"), QStringLiteral("ro-RO"), QStringLiteral("ru-RU"), QStringLiteral("sk-SK"),
            QStringLiteral("sv-SE"), QStringLiteral("zh-CN"), QStringLiteral("tr-TR")};
}

void LanguageMenu::addLanguage(const QString& locale)
{
    auto* action = new QAction(parent());
    action->setObjectName(QStringLiteral("LanguageMenu-") + locale);
    QString name;
    int code = 0;
    if (SoftSettings::getLanguageName(locale, name, code))
        action->setText(name);
    m_actionLocales.insert(action, locale);
    action->setCheckable(true);
    addAction(action);
    m_pActionGroup->addAction(action);
    Settings* settings = Settings::existingInstance();
    action->setChecked(settings && settings->getLanguage() == locale);
    connect(action, &QAction::triggered, this, &LanguageMenu::onLanguageChange);
}

void LanguageMenu::onLanguageChange()
{
    auto* action = qobject_cast<QAction*>(sender());
    emit changeLanguage(m_actionLocales.value(action));
}

void LanguageMenu::retranslateUi()
{
    for (QAction* action : actions()) {
        QString name;
        int code = 0;
        if (SoftSettings::getLanguageName(m_actionLocales.value(action), name, code))
            action->setText(name);
    }
    setTitle(QCoreApplication::translate("LanguageMenu", "DCT_MOT_LANGUAGE"));
}
