// The profile changes of the settings object, each waited for as the start-up waits for the settings (by
// flushWrites, which calls the outcome): for tests that make a stored state, or read an outcome, before the
// window under test goes on. Each takes what points to the object (a pointer, a loaded settings) and gives
// whether the file took the change.
// GUI thread only.
#pragma once

#include "settings/Settings.h"

namespace apptest {

template <typename Holder>
bool saveCustomViewProfile(Holder&& settings, const QString& name, bool isDefault, const sCustomViewProfile& profile)
{
    bool stored = false;
    settings->saveCustomViewProfile(name, isDefault, profile, nullptr, [&stored](bool saved) { stored = saved; });
    settings->flushWrites();
    return stored;
}

template <typename Holder>
bool updateCustomViewProfile(Holder&& settings, const QString& name, bool isDefault, const sCustomViewProfile& profile)
{
    bool stored = false;
    settings->updateCustomViewProfile(name, isDefault, profile, nullptr, [&stored](bool saved) { stored = saved; });
    settings->flushWrites();
    return stored;
}

template <typename Holder>
bool renameCustomViewProfile(Holder&& settings, const QString& oldName, const QString& newName,
                             const sCustomViewProfile& profile)
{
    bool stored = false;
    settings->renameCustomViewProfile(oldName, newName, profile, nullptr, [&stored](bool saved) { stored = saved; });
    settings->flushWrites();
    return stored;
}

template <typename Holder>
bool deleteCustomViewProfile(Holder&& settings, const QString& name)
{
    bool stored = false;
    settings->deleteCustomViewProfile(name, nullptr, [&stored](bool saved) { stored = saved; });
    settings->flushWrites();
    return stored;
}

// The id the file gave goes to id when the file took the profile.
template <typename Holder>
bool createNewFilterProfile(Holder&& settings, const QString& name, int& id)
{
    bool stored = false;
    settings->createNewFilterProfile(name, nullptr, [&stored, &id](bool saved, int newId) {
        stored = saved;
        if (saved)
            id = newId;
    });
    settings->flushWrites();
    return stored;
}

template <typename Holder>
bool updateFilterName(Holder&& settings, int id, const QString& newName)
{
    bool stored = false;
    settings->updateFilterName(id, newName, nullptr, [&stored](bool saved) { stored = saved; });
    settings->flushWrites();
    return stored;
}

template <typename Holder>
bool deleteFilterProfile(Holder&& settings, int id)
{
    bool stored = false;
    settings->deleteFilterProfile(id, nullptr, [&stored](bool saved) { stored = saved; });
    settings->flushWrites();
    return stored;
}

template <typename Holder>
bool updateFilter(Holder&& settings, int id, const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& conditions)
{
    bool stored = false;
    settings->updateFilter(id, conditions, nullptr, [&stored](bool saved) { stored = saved; });
    settings->flushWrites();
    return stored;
}

} // namespace apptest
