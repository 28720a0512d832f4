// TMAFile: the model of one firmware file during a load: its images by number in file order, the number of
// records read and the image chosen for the device.
// Used by one thread at a time (the loader's).
#pragma once

#include "tarn/Image.h"

#include <cstdint>
#include <map>
#include <memory>

namespace TarnImageLoaderImplementationPkg {

class TMAFile {
public:
    TMAFile() = default;
    TMAFile(const TMAFile&) = delete;
    TMAFile& operator=(const TMAFile&) = delete;
    ~TMAFile();

    // The file owns the image from now on; a number already taken keeps its image and drops this one.
    void addImage(int number, std::unique_ptr<Image> image);
    Image* getImage(int number) const;
    void removeImage(int number);
    // The number of the first image whose header names the model and whose Range to Variant covers the
    // variant; -1 when none fits (the device must then not be loaded).
    int findImage(uint16_t model, uint16_t variant) const;
    // The Variant of the first image of the model; -1 when none.
    int getImageVariant(uint16_t model) const;
    // Destroys every image; counts back to 0 and no selection.
    void imageCleanUp();

    uint32_t getRecordCount() const { return itsRecordCount; }
    void incrementRecordCount() { ++itsRecordCount; }
    int getImageCount() const { return itsImageCount; }
    void incrementImageCount() { ++itsImageCount; }
    int getSelectedImage() const { return itsSelectedImage; }
    void setSelectedImage(int number) { itsSelectedImage = number; }
    const std::map<int, std::unique_ptr<Image>>& getImages() const { return itsImages; }

private:
    uint32_t itsRecordCount = 0;
    int itsImageCount = 0;
    int itsSelectedImage = -1;
    std::map<int, std::unique_ptr<Image>> itsImages;
};

} // namespace TarnImageLoaderImplementationPkg
