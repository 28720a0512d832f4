/*
 * Appends the named folders that exist now to the wrapped layer's drive list and mount table text.
 * Both calls go through presentFolders, so a folder that comes or goes shows in the text and the
 * list alike. Without a platform layer the folders stand alone.
 */
#include "access/ExtraFolderDrives.h"

#include <filesystem>
#include <utility>

const char* const ExtraFolderDrives::kDeviceNumber = "folder";

ExtraFolderDrives::ExtraFolderDrives(std::unique_ptr<IRemovableDrives> platform, std::vector<std::string> folders)
    : itsPlatform(std::move(platform)), itsFolders(std::move(folders))
{
}

std::vector<std::string> ExtraFolderDrives::presentFolders() const
{
    std::vector<std::string> present;
    for (const std::string& folder : itsFolders) {
        std::string path = folder;
        // "/tmp/KEY7//" becomes "/tmp/KEY7", whose last part "KEY7" is the serial; with a slash
        // left on, filename() would be empty. A lone "/" is kept here, and listDrives drops it for
        // its empty serial.
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        std::error_code error;
        if (!path.empty() && std::filesystem::is_directory(path, error))
            present.push_back(path);
    }
    return present;
}

std::vector<RemovableDrive> ExtraFolderDrives::listDrives() const
{
    std::vector<RemovableDrive> drives;
    if (itsPlatform)
        drives = itsPlatform->listDrives();
    for (const std::string& folder : presentFolders()) {
        RemovableDrive drive;
        drive.mountPoint = folder;
        drive.deviceNumber = kDeviceNumber;
        drive.serial = std::filesystem::path(folder).filename().string();
        if (!drive.serial.empty())
            drives.push_back(drive);
    }
    return drives;
}

std::string ExtraFolderDrives::mountTableText() const
{
    std::string text = itsPlatform ? itsPlatform->mountTableText() : std::string();
    for (const std::string& folder : presentFolders())
        text += std::string("extra folder ") + folder + "\n";
    return text;
}
