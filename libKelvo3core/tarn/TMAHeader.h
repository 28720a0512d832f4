// TMAHeader: the identification of one firmware image, read from the text of the image's S0 record:
// tag, name, option, version, revision, build, mark, date, port, model, the variants the image fits (Range
// up to Variant) and layout, each with its presence flag.
// A value type; no thread rule of its own.
#pragma once

#include <cstdint>
#include <string>

namespace TarnImageLoaderImplementationPkg {

class SRecord;

class TMAHeader {
public:
    TMAHeader() = default;

    // Reads the header text of an S0 record (its data cut at its length). 0 on success; -1 when a text was
    // already parsed; -2 to -37 for the first malformed field (fields read before it keep their values, and
    // the header stays unparsed). Writes the values read to standard output.
    int parse(const SRecord& record);
    int parse(const std::string& text);

    // True when Model is present and equal to model, and the variant lies within Range to Variant.
    bool fits(uint16_t model, uint16_t variant) const;

    bool isParsed() const { return itsParsed; }

    uint32_t getBuild() const { return itsBuild; }
    bool hasBuild() const { return itsBuildPresent; }
    uint8_t getDay() const { return itsDay; }
    uint8_t getMonth() const { return itsMonth; }
    uint16_t getYear() const { return itsYear; }
    bool hasDate() const { return itsDatePresent; }
    uint32_t getLayout() const { return itsLayout; }
    bool hasLayout() const { return itsLayoutPresent; }
    const std::string& getMark() const { return itsMark; }
    bool hasMark() const { return itsMarkPresent; }
    uint32_t getModel() const { return itsModel; }
    bool hasModel() const { return itsModelPresent; }
    const std::string& getName() const { return itsName; }
    bool hasName() const { return itsNamePresent; }
    const std::string& getOption() const { return itsOption; }
    bool hasOption() const { return itsOptionPresent; }
    uint32_t getPort() const { return itsPort; }
    bool hasPort() const { return itsPortPresent; }
    uint32_t getRange() const { return itsRange; }
    bool hasRange() const { return itsRangePresent; }
    uint32_t getRevision() const { return itsRevision; }
    bool hasRevision() const { return itsRevisionPresent; }
    const std::string& getTag() const { return itsTag; }
    bool hasTag() const { return itsTagPresent; }
    uint32_t getVariant() const { return itsVariant; }
    bool hasVariant() const { return itsVariantPresent; }
    uint32_t getVersion() const { return itsVersion; }
    bool hasVersion() const { return itsVersionPresent; }

private:
    int parseDate(const std::string& text, size_t start);

    uint32_t itsBuild = 0;
    bool itsBuildPresent = false;
    uint8_t itsDay = 0;
    uint8_t itsMonth = 0;
    bool itsDatePresent = false;
    uint16_t itsYear = 0;
    bool itsParsed = false;
    uint32_t itsLayout = 0;
    bool itsLayoutPresent = false;
    std::string itsMark;
    bool itsMarkPresent = false;
    uint32_t itsModel = 0;
    bool itsModelPresent = false;
    std::string itsName;
    bool itsNamePresent = false;
    std::string itsOption;
    bool itsOptionPresent = false;
    uint32_t itsPort = 0;
    bool itsPortPresent = false;
    uint32_t itsRange = 0;
    bool itsRangePresent = false;
    uint32_t itsRevision = 0;
    bool itsRevisionPresent = false;
    std::string itsTag;
    bool itsTagPresent = false;
    uint32_t itsVariant = 0;
    bool itsVariantPresent = false;
    uint32_t itsVersion = 0;
    bool itsVersionPresent = false;
};

} // namespace TarnImageLoaderImplementationPkg
