#include "tarn/AlpRefHandler.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/AlpRef.h"
#include "tarn/HashTable.h"
#include "tarn/ITarnSession.h"
#include "tarn/OctetData.h"
#include "utilities/IEventLog.h"

#include <tinyxml.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace AlpRefHandlerImplementationPkg {

namespace {

constexpr uint32_t categoryDefault = IEventLog::CATEGORY_DEFAULT;
constexpr uint32_t categoryDevel = IEventLog::CATEGORY_DEVEL;

// The number at the start of text as atoi reads it (blanks, a sign, digits), limited to the int range.
int leadingInt(const char* text)
{
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// The item's size as it is sent: its low 16 bits.
uint32_t wordsOf(const AlpRef& item)
{
    return static_cast<uint16_t>(item.getSize());
}

uint8_t referenceOf(const AlpRef& item)
{
    // The session's operations take the reference as it travels in the task key.
    return static_cast<uint8_t>(static_cast<uint16_t>(item.getNumber()));
}

} // namespace

AlpRefHandler::AlpRefHandler(IEventLog* log) : itsEventLog(log) {}

AlpRefHandler::~AlpRefHandler()
{
    // Owners shut the handler down first; a table still held is not leaked.
    delete pHashTable;
    pHashTable = nullptr;
    itsITarnSession = nullptr;
    itsEventLog = nullptr;
}

void AlpRefHandler::shutdown(bool deleteTable)
{
    if (deleteTable) {
        delete pHashTable;
        pHashTable = nullptr;
    }
}

void AlpRefHandler::message(uint32_t category, const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    logLineV("AlpRefHandler", category, IEventLog::SEVERITY_EMERGENCY, format, args);
    va_end(args);
}

void AlpRefHandler::logLineV(const char* source, uint32_t category, uint32_t severity, const char* format,
                             va_list args) const
{
    IEventLog* log = getLog();
    if (log == nullptr)
        return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    log->logEvent(category, severity, "%s: %s", source, text);
}

AlpRef* AlpRefHandler::find(const OMString& name) const
{
    return pHashTable != nullptr ? pHashTable->lookup(name) : nullptr;
}

int AlpRefHandler::getItemCount() const
{
    return pHashTable != nullptr ? pHashTable->getEntryCount() : 0;
}

void AlpRefHandler::doInitHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName)
{
    std::cout << "AlpRefHandler::doInitHandler" << std::endl;
    if (session == nullptr) {
        message(categoryDefault, "AlpRefHandler::doInitHandler pTarnSession is NULL !");
        return;
    }
    itsITarnSession = session;
    delete pHashTable;
    pHashTable = new HashTable;
    if (fileName.empty()) {
        // The owners pass fixed names: an empty one is a wiring fault.
        message(categoryDefault, "Object name is empty.");
        std::exit(-1);
    }
    loadTable(fileName);
    std::cout << "AlpRefHandler::doInitHandler Exiting..." << std::endl;
}

void AlpRefHandler::loadTable(const OMString& fileName)
{
    std::string text;
    {
        ScopeOMProtected guard(getGuard());
        std::ifstream file(fileName.c_str(), std::ios::binary);
        if (file) {
            text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    TiXmlDocument document;
    if (!text.empty()) {
        // The parser steps over a multi-byte character by its lead byte alone, up to four bytes, also over the
        // end of the text: a file ending in a cut character would have it read past the buffer. Zero bytes
        // after the end keep every such step inside the buffer (the text still ends at the first of them).
        text.append(4, '\0');
        document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    }
    // A document that does not parse is not used, even where its start did.
    const TiXmlElement* root = document.Error() ? nullptr : document.FirstChildElement("Device");
    if (root == nullptr) {
        message(categoryDefault, "AlpREfHandler::doInitHandler Cannot find root element in file %s", fileName.c_str());
        return;
    }
    static const char* const attributes[] = {"Number",        "Name",   "Class",   "Size",
                                             "ChecksumGroup", "Access", "Comment", "Options"};
    for (const TiXmlElement* element = root->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        const char* values[8];
        bool complete = true;
        for (int i = 0; i < 8; ++i) {
            values[i] = element->Attribute(attributes[i]);
            complete = complete && values[i] != nullptr;
        }
        if (!complete) {
            continue;
        }
        const int number = leadingInt(values[0]);
        AlpRef* item = itsFactory.createAlpRef(values[1], values[2]);
        const int size = leadingInt(values[3]);
        item->init(number, values[1], values[2], size, values[4], values[5], values[6], values[7]);
        if (item->getValueSize() > static_cast<int>(maxTransferWords)) {
            message(categoryDefault, "AlpREfHandler::doInitHandler insufficient Alp Reference Read/Write buffer size");
            delete item;
            return;
        }
        const HashTable::InsertResult stored = pHashTable->insert(values[1], item);
        if (stored == HashTable::InsertResult::Duplicate) {
            delete item;
        } else if (stored == HashTable::InsertResult::Full) {
            // Every probe of the table needs one empty slot to end: the items after the last slot are refused.
            message(categoryDefault,
                    "AlpRefHandler::doInitHandler item table full: %d items kept, the rest of %s "
                    "refused",
                    pHashTable->getEntryCount(), fileName.c_str());
            delete item;
            return;
        }
    }
}

uint8_t AlpRefHandler::doReadReference(const OMString& name, OctetData& value, uint8_t address)
{
    if (pHashTable == nullptr) {
        message(categoryDefault, "AlpRefHandler::doReadReference pHashTable=NULL ! ref %s ", name.c_str());
        return statusReadNotSent;
    }
    const AlpRef* item = find(name);
    if (item == nullptr) {
        message(categoryDefault, "AlpRefHandler::doReadReference pAlpRef=NULL ! ref %s ", name.c_str());
        return statusReadNotSent;
    }
    const uint32_t size = wordsOf(*item);
    if (size > maxTransferWords) {
        message(categoryDefault, "AlpRefHandler::doReadReference - Reference size > Buffer size - ref %s ",
                name.c_str());
        return statusReadNotSent;
    }
    if (itsITarnSession == nullptr) {
        message(categoryDefault, "AlpRefHandler::doReadReference ItsITarnSession is NULL ! ");
        return statusReadNotSent;
    }
    std::vector<uint16_t> words(size > 0 ? size : 1, 0);
    uint8_t status;
    if (size == 1) {
        status = itsITarnSession->sRead(referenceOf(*item), words[0], address);
    } else {
        status = itsITarnSession->read(referenceOf(*item), 0, static_cast<uint16_t>(size), words.data(), address);
    }
    if (status == 0) {
        item->unpackValue(words.data(), static_cast<uint16_t>(size), value);
    }
    return status;
}

uint8_t AlpRefHandler::doWriteReference(const OMString& name, OctetData& value, uint8_t address)
{
    if (pHashTable == nullptr) {
        message(categoryDevel, "AlpRefHandler::doWriteReference pHashTable=NULL ! ref %s ", name.c_str());
        return statusWriteNotSent;
    }
    const AlpRef* item = find(name);
    if (item == nullptr) {
        message(categoryDevel, "AlpRefHandler::doWriteReference AlpRef=NULL ! ref %s ", name.c_str());
        return statusWriteNotSent;
    }
    const uint32_t size = wordsOf(*item);
    if (size > maxTransferWords) {
        message(categoryDefault, "AlpRefHandler::doWriteReference - Reference size > Buffer size - ref %s ",
                name.c_str());
        return statusWriteNotSent;
    }
    const uint32_t bytes = size * 2;
    if (value.getLength() < bytes) {
        const std::vector<uint8_t> zeros(bytes - value.getLength(), 0);
        value.append(zeros.data(), static_cast<uint32_t>(zeros.size()));
    }
    if (value.getLength() != bytes) {
        message(categoryDevel, "AlpRefHandler::doWriteReference alpDataSize (%d) != noWords*2(%d) for ref %s",
                static_cast<int>(value.getLength()), static_cast<int>(bytes), name.c_str());
        return statusWriteNotSent;
    }
    std::vector<uint16_t> words(size > 0 ? size : 1, 0);
    const int packed = item->packValue(value, words.data(), static_cast<uint16_t>(size));
    if (packed == 0) {
        message(categoryDevel, "AlpRefHandler::doWriteReference doWriteReference zero bytes copied for ref %s",
                name.c_str());
        return statusWriteNotSent;
    }
    if (packed != static_cast<int>(value.getLength())) {
        message(categoryDevel, "AlpRefHandler::doWriteReference noBytesPacked!=alpDataSize for ref %s ", name.c_str());
        return statusWriteNotSent;
    }
    if (packed % 2 != 0) {
        message(categoryDevel, "AlpRefHandler::doWriteReference odd number packet, must be even for ref %s  ",
                name.c_str());
        return statusWriteNotSent;
    }
    if (itsITarnSession == nullptr) {
        message(categoryDevel, "AlpRefHandler::doWriteReference ItsITarnSession is NULL ! ");
        return statusWriteNotSent;
    }
    if (value.getLength() == 2) {
        return itsITarnSession->sWrite(referenceOf(*item), words[0], address);
    }
    return itsITarnSession->write(referenceOf(*item), 0, static_cast<uint16_t>(size), words.data(), address);
}

uint8_t AlpRefHandler::doRawReadReference(const OMString& name, OctetData& value, uint16_t offset, int byteCount,
                                          uint8_t address)
{
    if (pHashTable == nullptr) {
        message(categoryDevel, "AlpRefHandler::doRawReadReference pHashTable=NULL ! ref %s ", name.c_str());
        return statusReadNotSent;
    }
    const AlpRef* item = find(name);
    if (item == nullptr) {
        message(categoryDevel, "AlpRefHandler::doRawReadReference AlpRef=NULL ! ref %s ", name.c_str());
        return statusReadNotSent;
    }
    const long long count = byteCount != 0 ? byteCount / 2 : static_cast<long long>(wordsOf(*item));
    if (count < 0 || count > static_cast<long long>(maxTransferWords)) {
        message(categoryDefault, "AlpRefHandler::doRawReadReference - Reference size > Buffer size - ref %s ",
                name.c_str());
        return statusReadNotSent;
    }
    if (itsITarnSession == nullptr) {
        message(categoryDevel, "AlpRefHandler::doRawReadReference ItsITarnSession is NULL ! ");
        return statusReadNotSent;
    }
    std::vector<uint16_t> words(count > 0 ? count : 1, 0);
    const uint8_t status = itsITarnSession->read(referenceOf(*item), offset, static_cast<uint16_t>(count), words.data(),
                                                 address);
    if (status == 0) {
        value = OctetData();
        if (count > 0) {
            value.append(reinterpret_cast<const uint8_t*>(words.data()), static_cast<uint32_t>(count) * 2);
        }
    }
    return status;
}

uint8_t AlpRefHandler::doRawWriteReference(const OMString& name, const OctetData& value, uint16_t offset, int byteCount,
                                           uint8_t address)
{
    if (pHashTable == nullptr) {
        message(categoryDevel, "AlpRefHandler::doRawWriteReference pHashTable=NULL ! ref = %s ", name.c_str());
        return statusWriteNotSent;
    }
    const AlpRef* item = find(name);
    if (item == nullptr) {
        message(categoryDevel, "AlpRefHandler::doRawWriteReference AlpRef=NULL ! ref = %s ", name.c_str());
        return statusWriteNotSent;
    }
    const uint8_t* bytes = value.getData();
    const uint32_t length = bytes != nullptr ? value.getLength() : 0;
    std::vector<uint16_t> words;
    uint32_t wordsSent;
    if (byteCount != 0) {
        const long long count = byteCount / 2;
        if (count < 0 || count > static_cast<long long>(maxTransferWords)) {
            message(categoryDefault, "AlpRefHandler::doRawWriteReference - Reference size > Buffer size - ref %s",
                    name.c_str());
            return statusWriteNotSent;
        }
        words.assign(count > 0 ? count : 1, 0);
        const uint32_t placed = std::min<uint32_t>(length, static_cast<uint32_t>(count) * 2);
        if (placed > 0) {
            std::memcpy(words.data(), bytes, placed);
        }
        wordsSent = static_cast<uint32_t>(count);
    } else {
        const uint32_t size = wordsOf(*item);
        if (size > maxTransferWords) {
            message(categoryDevel, "AlpRefHandler::doRawWriteReference - Reference size > Buffer size - ref %s ",
                    name.c_str());
            return statusWriteNotSent;
        }
        if (static_cast<uint32_t>(offset) * 2 + length > size * 2) {
            message(categoryDevel, "AlpRefHandler::doRawWriteReference too much data for ref %s ", name.c_str());
            return statusWriteNotSent;
        }
        words.assign(size > 0 ? size : 1, 0);
        if (length > 0) {
            std::memcpy(words.data(), bytes, length);
        }
        wordsSent = length / 2;
    }
    if (itsITarnSession == nullptr) {
        message(categoryDevel, "AlpRefHandler::doRawWriteReference ItsITarnSession is NULL ! ");
        return statusWriteNotSent;
    }
    return itsITarnSession->write(referenceOf(*item), offset, static_cast<uint16_t>(wordsSent), words.data(), address);
}

uint8_t AlpRefHandler::doClearReference(const OMString& name)
{
    if (pHashTable == nullptr) {
        message(categoryDevel, "AlpRefHandler::doClearReference pHashTable=NULL ! ref = %s ", name.c_str());
        return statusWriteNotSent;
    }
    const AlpRef* item = find(name);
    if (item == nullptr) {
        message(categoryDevel, "AlpRefHandler::doClearReference AlpRef=NULL ! ref = %s ", name.c_str());
        return statusWriteNotSent;
    }
    const uint32_t size = wordsOf(*item);
    if (size > maxTransferWords) {
        message(categoryDefault, "AlpRefHandler::doClearReference - Reference size > Buffer size - ref %s ",
                name.c_str());
        return statusWriteNotSent;
    }
    if (itsITarnSession == nullptr) {
        message(categoryDevel, "AlpRefHandler::doClearReference ItsITarnSession is NULL ! ");
        return statusWriteNotSent;
    }
    const std::vector<uint16_t> zeros(size > 0 ? size : 1, 0);
    return itsITarnSession->write(referenceOf(*item), 0, static_cast<uint16_t>(size), zeros.data(), 0);
}

bool AlpRefHandler::getNumberOfWord(const OMString& name, int& words, bool printSize)
{
    if (pHashTable == nullptr) {
        message(categoryDevel, "AlpRefHandler::getNumberOfWord pHashTable=NULL ! for ref %s ", name.c_str());
        return false;
    }
    const AlpRef* item = find(name);
    if (item == nullptr) {
        message(categoryDevel, "AlpRefHandler::getNumberOfWord pAlpRef=NULL ! for ref %s ", name.c_str());
        return false;
    }
    words = item->getSize();
    if (printSize) {
        std::cout << "AlpRefHandler::getNumberOfWord reference = " << item->getNumber() << " uiWordNb = " << words
                  << std::endl;
    }
    return true;
}

int AlpRefHandler::getChecksumGroup(const OMString& name) const
{
    const AlpRef* item = find(name);
    return item != nullptr ? item->getChecksumGroup() : 0;
}

} // namespace AlpRefHandlerImplementationPkg
