// ExtraFolderDrives: the drives another drive layer lists, followed by named folders that each stand for a
// mounted USB stick whose serial number is the folder's own name (a key file made for that serial is read from
// the folder). A folder counts while it exists, so that making or removing it changes the mount table as
// plugging a stick does. For trying the program out and for tests, where no real stick is at hand.
// Thread-safe as the layer it extends: reads the folders anew on each call.
#pragma once

#include "access/IRemovableDrives.h"

#include <memory>
#include <string>
#include <vector>

class ExtraFolderDrives : public IRemovableDrives {
public:
    // The device number the folders are listed with.
    static const char* const kDeviceNumber;

    ExtraFolderDrives(std::unique_ptr<IRemovableDrives> platform, std::vector<std::string> folders);
    ~ExtraFolderDrives() override = default;

    std::vector<RemovableDrive> listDrives() const override;
    std::string mountTableText() const override;

private:
    // The named folders that exist now, each without a trailing separator.
    std::vector<std::string> presentFolders() const;

    std::unique_ptr<IRemovableDrives> itsPlatform;
    std::vector<std::string> itsFolders;
};
