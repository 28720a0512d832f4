/*
 * Keeps one QSettings on settings.ini and gives static access to it. getInstance makes the object
 * on its first call and enters it in the pointer behind instance(); until then writeValue drops
 * its value and readValue returns the fallback.
 */
#include "settings/IniSettings.h"

#include "settings/Configuration.h"
#include "utils/AppLog.h"

#include <memory>

namespace {
const char* const kIniSettingsUnit = "IniSettings";
}

IniSettings::IniSettings() : itsSettings(filePath(), QSettings::IniFormat)
{
    APP_DEBUG(kIniSettingsUnit, filePath());
}

QString IniSettings::filePath()
{
    return Configuration::configFolder() + QStringLiteral("/settings.ini");
}

// Returns the pointer by reference, so that getInstance can set it.
IniSettings*& IniSettings::instance()
{
    static IniSettings* object = nullptr;
    return object;
}

QSettings* IniSettings::getInstance()
{
    static std::unique_ptr<IniSettings> owner;
    if (!owner) {
        owner.reset(new IniSettings());
        instance() = owner.get();
    }
    return &owner->itsSettings;
}

void IniSettings::writeValue(const QString& key, const QVariant& value)
{
    if (instance())
        instance()->itsSettings.setValue(key, value);
}

QVariant IniSettings::readValue(const QString& key, const QVariant& fallback)
{
    if (!instance())
        return fallback;
    return instance()->itsSettings.value(key, fallback);
}
