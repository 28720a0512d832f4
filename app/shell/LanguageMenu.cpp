#include "shell/LanguageMenu.h"

#include "settings/Settings.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("LanguageMenu"));
    // The disabled entries tell why in their tool tips.
    setToolTipsVisible(true);
    m_pActionGroup = new QActionGroup(parent);
    Settings* settings = Settings::existingInstance();
    if (settings) {
        connect(this, &LanguageMenu::changeLanguage, settings, &Settings::changeLanguage);
        connect(settings, &SoftSettings::languageChanged, this, &LanguageMenu::retranslateUi);
    }
}

LanguageMenu::~LanguageMenu() = default;

void LanguageMenu::setAsker(UserAsker* asker)
{
    m_pAsker = asker;
}

bool LanguageMenu::isInstalled(const QString& locale)
{
    Settings* settings = Settings::existingInstance();
    return !settings || settings->getAvailableLanguages().contains(locale);
}

void LanguageMenu::checkCurrentLanguage()
{
    Settings* settings = Settings::existingInstance();
    const QString current = settings ? settings->getLanguage() : QString();
    for (auto entry = m_actionLocales.cbegin(); entry != m_actionLocales.cend(); ++entry)
        entry.key()->setChecked(entry.value() == current);
}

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
    const bool installed = isInstalled(locale);
    action->setEnabled(installed);
    action->setToolTip(installed ? action->text()
                                 : QCoreApplication::translate("LanguageMenu", "DCT_MOT_NO_TRANSLATION_INSTALLED"));
    addAction(action);
    m_pActionGroup->addAction(action);
    Settings* settings = Settings::existingInstance();
    action->setChecked(settings && settings->getLanguage() == locale);
    connect(action, &QAction::triggered, this, &LanguageMenu::onLanguageChange);
}

void LanguageMenu::onLanguageChange()
{
    auto* action = qobject_cast<QAction*>(sender());
    const QString locale = m_actionLocales.value(action);
    if (!isInstalled(locale)) {
        checkCurrentLanguage();
        UserAsker* asker = m_pAsker ? m_pAsker : &AppContext::userAsker();
        // (the menu itself has closed: the box stands over the window the menu belongs to)
        asker->information(UserAsker::boxOwner(parentWidget()),
                           QCoreApplication::translate("LanguageMenu", "DCT_MOT_LANGUAGE"),
                           QCoreApplication::translate("LanguageMenu", "DCT_MOT_LANGUAGE_PERCENT1_NOT_INSTALLED")
                               .arg(action ? action->text() : locale));
        return;
    }
    emit changeLanguage(locale);
}

void LanguageMenu::retranslateUi()
{
    for (QAction* action : actions()) {
        QString name;
        int code = 0;
        if (SoftSettings::getLanguageName(m_actionLocales.value(action), name, code))
            action->setText(name);
        action->setToolTip(action->isEnabled()
                               ? action->text()
                               : QCoreApplication::translate("LanguageMenu", "DCT_MOT_NO_TRANSLATION_INSTALLED"));
    }
    checkCurrentLanguage();
    setTitle(QCoreApplication::translate("LanguageMenu", "DCT_MOT_LANGUAGE"));
}

#include "moc_LanguageMenu.cpp"
