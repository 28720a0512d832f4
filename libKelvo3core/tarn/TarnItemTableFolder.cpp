#include "tarn/TarnItemTableFolder.h"

#include <mutex>
#include <sys/stat.h>

namespace TarnDeviceManagerImplementationPkg {

namespace {

std::mutex& itemTableFolderLock()
{
    static std::mutex lock;
    return lock;
}

OMString& chosenItemTableFolder()
{
    static OMString folder;
    return folder;
}

OMString builtItemTableFolder()
{
#ifdef KELVO_BUILT_ITEM_TABLE_DIR
    struct stat info;
    if (::stat(KELVO_BUILT_ITEM_TABLE_DIR, &info) == 0 && S_ISDIR(info.st_mode))
        return OMString(KELVO_BUILT_ITEM_TABLE_DIR "/");
#endif
    return OMString();
}

} // namespace

OMString TarnItemTableFolder::get()
{
    {
        std::lock_guard<std::mutex> hold(itemTableFolderLock());
        if (!chosenItemTableFolder().empty())
            return chosenItemTableFolder();
    }
    return builtItemTableFolder();
}

void TarnItemTableFolder::set(const OMString& folder)
{
    std::string text = folder.str();
    if (!text.empty() && text.back() != '/')
        text += '/';
    std::lock_guard<std::mutex> hold(itemTableFolderLock());
    chosenItemTableFolder() = OMString(text);
}

OMString TarnItemTableFolder::pathOf(const char* fileName)
{
    const OMString folder = get();
    if (folder.empty())
        return OMString();
    return OMString(folder.str() + fileName);
}

} // namespace TarnDeviceManagerImplementationPkg
