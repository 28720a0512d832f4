#include "tarn/TMAFile.h"

#include <iostream>

namespace TarnImageLoaderImplementationPkg {

TMAFile::~TMAFile()
{
    imageCleanUp();
}

void TMAFile::addImage(int number, std::unique_ptr<Image> image)
{
    if (image)
        itsImages.emplace(number, std::move(image));
}

Image* TMAFile::getImage(int number) const
{
    const auto found = itsImages.find(number);
    return found == itsImages.end() ? nullptr : found->second.get();
}

void TMAFile::removeImage(int number)
{
    itsImages.erase(number);
}

int TMAFile::findImage(uint16_t model, uint16_t variant) const
{
    for (const auto& [number, image] : itsImages) {
        if (image->getHeader().fits(model, variant)) {
            std::cout << "Image found: " << number << std::endl;
            return number;
        }
    }
    return -1;
}

int TMAFile::getImageVariant(uint16_t model) const
{
    for (const auto& entry : itsImages) {
        const TMAHeader& header = entry.second->getHeader();
        if (header.hasModel() && header.getModel() == model)
            return static_cast<int>(header.getVariant());
    }
    return -1;
}

void TMAFile::imageCleanUp()
{
    std::cout << "TMAFile::imageCleanUp " << std::endl;
    for (auto& entry : itsImages)
        std::cout << "TMAFile::imageCleanUp "
                  << "delete image " << static_cast<const void*>(entry.second.get()) << std::endl;
    itsImages.clear();
    itsImageCount = 0;
    itsSelectedImage = -1;
}

} // namespace TarnImageLoaderImplementationPkg
