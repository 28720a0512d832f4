#include "access/AccessManager.h"

Directory* AccessManager::getCfgDirectory()
{
    IFileSystemManagerForOSKA* manager = getItsIFileSystemManagerForOSKA();
    return manager != nullptr ? manager->getCfgDirectory() : nullptr;
}

void AccessManager::onConfigChanged(const AccessManagerParam&, const AccessManagerParam&)
{
    // Nothing of the access rights reacts to new settings yet.
}
