/*
 * Turns the .qm files in the program's translations folder into checkable menu entries and keeps
 * at most one of their translators installed through this menu. The constructor scans the folder
 * once and fills the maps from action to locale code and from code to translator; later calls only
 * look codes up there. A click reaches onLanguageChange, which maps the sending action to its code
 * for setLanguage. Swapping translators makes Qt send LanguageChange events, and changeEvent
 * answers them by renaming the entries in the new language.
 */
#include "LanguageMenu.h"

#include "LauncherPaths.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTranslator>

namespace {

struct LocaleName {
    const char* locale;
    const char* key;
};

// QT_TRANSLATE_NOOP only marks the keys for extraction; the lookup happens in languageName, so a
// name follows the translator installed at that moment. Codes are spelled as loadTranslations
// builds them, lower case before the hyphen and upper case after it.
const LocaleName kLocaleNames[] = {
    {"en-US", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_ENGLISH")},
    {"fr-FR", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_FRENCH")},
    {"es-ES", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_SPANISH")},
    {"de-DE", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_GERMAN")},
    {"sv-SE", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_SWEDISH")},
    {"it-IT", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_ITALIAN")},
    {"ja-JP", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_JAPONESE")},
    {"zh-CN", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_CHINESE")},
    {"pl-PL", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_POLISH")},
    {"ru-RU", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_RUSSIAN")},
    {"pt-PT", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_PORTUGESE")},
    {"nl-NL", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_DUTCH")},
    {"pt-BR", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_BRAZIL")},
    {"ko-KR", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_KOREAN")},
    {"fa-IR", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_PERSIAN")},
    {"cs-CZ", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_CZECH")},
};

const QString kDefaultLocale = QStringLiteral("en-US");
const QString kLangKey = QStringLiteral("Lang");

}

LanguageMenu::LanguageMenu(QWidget* parent)
    : QMenu(parent),
      actionGroup(nullptr),
      currentTranslator(nullptr),
      settings(LauncherPaths::userFolder() + QStringLiteral("/kelvoBarSettings.ini"), QSettings::IniFormat)
{
    setObjectName(QStringLiteral("LanguageMenu"));
    // The group is exclusive by default, so checking one language unchecks the previous one. It
    // belongs to the parent widget, not to this menu.
    actionGroup = new QActionGroup(parent);
    loadTranslations();
}

LanguageMenu::~LanguageMenu() = default;

void LanguageMenu::loadTranslations()
{
    const QString folder = LauncherPaths::programFolder() + QStringLiteral("/translations/");
    qDebug().nospace() << "Language::loadTranslations " << folder;

    // Sorting by name fixes the order of the menu entries, which are added in this loop.
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*-*.qm")}, QDir::Files | QDir::Readable,
                                                             QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString baseName = entry.baseName();
        qDebug().nospace() << "Language::loadTranslations : file :" << baseName;
        const QStringList parts = baseName.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        // The name filter guarantees a hyphen in the file name, but baseName stops at the first
        // dot: "a.b-c.qm" passes the filter and gives just "a".
        if (parts.size() < 2)
            continue;
        // The application owns the translators, so they are not freed with the menu.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(entry.absoluteFilePath())) {
            delete translator;
            continue;
        }
        // The last two parts form the code, with their case normalised because later comparisons
        // are case-sensitive: "launcher-FR-fr.qm" gives "launcher", "FR", "fr" and so "fr-FR".
        const QString locale = parts.at(parts.size() - 2).toLower() + QLatin1Char('-') + parts.last().toUpper();
        qDebug().nospace() << "Language::loadTranslations : locale :" << locale;
        translators.insert(locale, translator);
        addLanguage(locale);
        qDebug().nospace() << "nb translators = " << translators.size();
    }

    const QString stored = settings.value(kLangKey).toString();
    if (!stored.isEmpty()) {
        setLanguage(stored);
    } else {
        setLanguage(kDefaultLocale);
        // setLanguage returns before storing anything when it finds no translator, so the default
        // is written here as well.
        settings.setValue(kLangKey, kDefaultLocale);
    }

    // Runs after setLanguage, which decides currentLocale. setChecked does not emit triggered, so
    // the language is not set a second time.
    for (auto it = actionLocales.cbegin(); it != actionLocales.cend(); ++it) {
        if (it.value() == currentLocale) {
            it.key()->setChecked(true);
            break;
        }
    }
}

void LanguageMenu::addLanguage(const QString& locale)
{
    auto* action = new QAction(parentWidget());
    action->setObjectName(QStringLiteral("LanguageMenu-") + locale);
    action->setText(languageName(locale));
    actionLocales.insert(action, locale);
    action->setCheckable(true);
    addAction(action);
    actionGroup->addAction(action);
    connect(action, &QAction::triggered, this, &LanguageMenu::onLanguageChange);
}

void LanguageMenu::setLanguage(const QString& locale)
{
    // The old translator goes first; otherwise it would stay installed beneath the new one and
    // supply texts the new one lacks.
    if (currentTranslator) {
        qDebug() << "Language::setLanguage() : setLanguage remove previous";
        QCoreApplication::removeTranslator(currentTranslator);
        qDebug() << "translator removed";
    }
    qDebug().nospace() << "set translator : " << locale;
    currentTranslator = translators.value(locale, nullptr);
    qDebug() << "test found";
    qDebug() << "translator setted";
    // A code without a loaded file falls back to "en-US". If that is missing too, no translator of
    // this menu stays installed and the stored code is left alone.
    if (!currentTranslator) {
        currentLocale = kDefaultLocale;
        currentTranslator = translators.value(kDefaultLocale, nullptr);
        if (!currentTranslator)
            return;
    }
    currentLocale = locale;
    qDebug() << "install translator";
    QCoreApplication::installTranslator(currentTranslator);
    settings.setValue(kLangKey, locale);
}

QString LanguageMenu::languageName(const QString& locale) const
{
    for (const LocaleName& name : kLocaleNames) {
        if (locale == QLatin1String(name.locale))
            return tr(name.key);
    }
    return QString();
}

void LanguageMenu::onLanguageChange()
{
    auto* action = qobject_cast<QAction*>(sender());
    // A direct call has no sender, and then nothing changes.
    if (action && actionLocales.contains(action))
        setLanguage(actionLocales.value(action));
}

void LanguageMenu::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    for (QAction* action : actions()) {
        if (actionLocales.contains(action))
            action->setText(languageName(actionLocales.value(action)));
    }
    setTitle(tr("DCT_MOT_LANGUAGE"));
}
