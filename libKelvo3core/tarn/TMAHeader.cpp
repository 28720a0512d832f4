#include "tarn/TMAHeader.h"

#include "tarn/SRecord.h"

#include <iostream>

namespace TarnImageLoaderImplementationPkg {

namespace {

bool isHeaderDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHeaderTagChar(char c)
{
    return isHeaderDigit(c) || (c >= 'A' && c <= 'Z');
}

bool isHeaderTextChar(char c)
{
    return isHeaderDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == ' ';
}

size_t headerRun(const std::string& text, size_t start, bool (*allowed)(char))
{
    size_t end = start;
    while (end < text.size() && allowed(text[end]))
        ++end;
    return end - start;
}

// The value of the decimal digits at start (at most count of them).
uint32_t headerNumber(const std::string& text, size_t start, size_t count)
{
    uint32_t value = 0;
    for (size_t i = start; i < start + count && i < text.size() && isHeaderDigit(text[i]); ++i)
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    return value;
}

} // namespace

int TMAHeader::parse(const SRecord& record)
{
    return parse(std::string(reinterpret_cast<const char*>(record.getData()), record.getLength()));
}

int TMAHeader::parse(const std::string& text)
{
    if (itsParsed)
        return -1;

    // The fields in the order they are read; the date ("&") is read between Mark and Port.
    struct TextField {
        char marker;
        bool (*allowed)(char);
        size_t maxLength;
        int error;
        std::string TMAHeader::*value;
        bool TMAHeader::*present;
    };
    struct NumberField {
        char marker;
        size_t maxLength;
        uint32_t limit;
        int lengthError;
        int valueError;
        uint32_t TMAHeader::*value;
        bool TMAHeader::*present;
    };
    static const TextField kFirstTexts[] = {
        {'@', isHeaderTagChar, 7, -2, &TMAHeader::itsTag, &TMAHeader::itsTagPresent},
        {'$', isHeaderTextChar, 15, -3, &TMAHeader::itsName, &TMAHeader::itsNamePresent},
        {'#', isHeaderTextChar, 15, -4, &TMAHeader::itsOption, &TMAHeader::itsOptionPresent},
    };
    static const NumberField kFirstNumbers[] = {
        {'%', 3, 255, -5, -5, &TMAHeader::itsVersion, &TMAHeader::itsVersionPresent},
        {'.', 3, 255, -6, -7, &TMAHeader::itsRevision, &TMAHeader::itsRevisionPresent},
        {':', 5, 65535, -8, -9, &TMAHeader::itsBuild, &TMAHeader::itsBuildPresent},
    };
    static const TextField kMark = {'/', isHeaderTextChar, 3, -10, &TMAHeader::itsMark, &TMAHeader::itsMarkPresent};
    static const NumberField kLastNumbers[] = {
        {'*', 3, 255, -28, -29, &TMAHeader::itsPort, &TMAHeader::itsPortPresent},
        {'<', 5, 65535, -30, -31, &TMAHeader::itsModel, &TMAHeader::itsModelPresent},
        {'>', 5, 65535, -32, -33, &TMAHeader::itsVariant, &TMAHeader::itsVariantPresent},
        {'|', 5, 65535, -34, -35, &TMAHeader::itsRange, &TMAHeader::itsRangePresent},
        {'!', 5, 65535, -36, -37, &TMAHeader::itsLayout, &TMAHeader::itsLayoutPresent},
    };

    const auto readText = [this, &text](const TextField& field) {
        const size_t at = text.find(field.marker);
        if (at == std::string::npos)
            return 0;
        const size_t run = headerRun(text, at + 1, field.allowed);
        if (run == 0 || run > field.maxLength)
            return field.error;
        this->*field.value = text.substr(at + 1, run);
        this->*field.present = true;
        return 0;
    };
    const auto readNumber = [this, &text](const NumberField& field) {
        const size_t at = text.find(field.marker);
        if (at == std::string::npos)
            return 0;
        const size_t run = headerRun(text, at + 1, isHeaderDigit);
        if (run == 0 || run > field.maxLength)
            return field.lengthError;
        const uint32_t value = headerNumber(text, at + 1, run);
        if (value > field.limit)
            return field.valueError;
        this->*field.value = value;
        this->*field.present = true;
        return 0;
    };

    for (const TextField& field : kFirstTexts)
        if (const int result = readText(field))
            return result;
    for (const NumberField& field : kFirstNumbers)
        if (const int result = readNumber(field))
            return result;
    if (const int result = readText(kMark))
        return result;
    const size_t date = text.find('&');
    if (date != std::string::npos)
        if (const int result = parseDate(text, date + 1))
            return result;
    for (const NumberField& field : kLastNumbers)
        if (const int result = readNumber(field))
            return result;

    if (itsVariantPresent && !itsRangePresent) {
        itsRange = itsVariant;
        itsRangePresent = true;
    } else if (itsRangePresent && !itsVariantPresent) {
        itsVariant = itsRange;
        itsVariantPresent = true;
    }
    itsParsed = true;

    std::cout << "Tag " << itsTag << "\n"
              << "Name " << itsName << "\n"
              << "Option " << itsOption << "\n"
              << "Version " << itsVersion << "\n"
              << "Revision " << itsRevision << "\n"
              << "Build " << itsBuild << "\n"
              << "Mark " << itsMark << "\n"
              << "Model " << itsModel << "\n"
              << "Port " << itsPort << "\n"
              << "Variant " << itsVariant << "\n"
              << "Range " << itsRange << "\n"
              << "Layout " << itsLayout << std::endl;
    return 0;
}

int TMAHeader::parseDate(const std::string& text, size_t start)
{
    const auto dashOrDigit = [](char c) { return isHeaderDigit(c) || c == '-'; };
    const auto slashOrDigit = [](char c) { return isHeaderDigit(c) || c == '/'; };
    const auto at = [&text, start](size_t i) { return start + i < text.size() ? text[start + i] : '\0'; };
    const auto twoDigits = [&at](size_t i) { return isHeaderDigit(at(i)) && isHeaderDigit(at(i + 1)); };
    uint32_t year = 0;
    uint32_t month = 0;
    uint32_t day = 0;
    if (headerRun(text, start, +dashOrDigit) == 10) {
        // YYYY-MM-DD
        if (headerRun(text, start, isHeaderDigit) != 4)
            return -12;
        year = headerNumber(text, start, 4);
        if (year < 2003 || year > 2020)
            return -13;
        if (at(4) != '-')
            return -14;
        if (!twoDigits(5))
            return -15;
        month = headerNumber(text, start + 5, 2);
        if (month < 1 || month > 12)
            return -16;
        if (at(7) != '-')
            return -17;
        if (!twoDigits(8))
            return -18;
        day = headerNumber(text, start + 8, 2);
        if (day < 1 || day > 31)
            return -19;
    } else {
        // DD/MM/YYYY
        if (headerRun(text, start, +slashOrDigit) != 10)
            return -11;
        if (headerRun(text, start, isHeaderDigit) != 2)
            return -20;
        year = headerNumber(text, start + 6, 4);
        if (year < 2003 || year > 2020)
            return -21;
        if (at(5) != '/')
            return -22;
        if (!twoDigits(3))
            return -23;
        month = headerNumber(text, start + 3, 2);
        if (month < 1 || month > 12)
            return -24;
        if (at(2) != '/')
            return -25;
        day = headerNumber(text, start, 2);
        if (day < 1 || day > 31)
            return -27;
    }
    itsYear = static_cast<uint16_t>(year);
    itsMonth = static_cast<uint8_t>(month);
    itsDay = static_cast<uint8_t>(day);
    itsDatePresent = true;
    return 0;
}

bool TMAHeader::fits(uint16_t model, uint16_t variant) const
{
    return itsModelPresent && itsModel == model && itsVariantPresent && itsVariant >= variant && itsRangePresent
           && itsRange <= variant;
}

} // namespace TarnImageLoaderImplementationPkg
