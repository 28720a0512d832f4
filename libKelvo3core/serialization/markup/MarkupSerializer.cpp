#include "serialization/markup/MarkupSerializer.h"

#include "serialization/markup/MarkupValueText.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {
const char* const kMarkupSerializerUnit = "MarkupSerializer";
const char* const kSeparator = " : ";

// The size of the last document written (by any writer), reserved at the start of the next one: documents of
// one kind of tree have much the same size, so the output seldom grows while being written. Never more than
// kMaxReservation, so that a single huge document does not swell the later ones.
std::atomic<uint32_t> lastDocumentSize{0};
constexpr uint32_t kMaxReservation = 1u << 24;

uint32_t expectedDocumentSize()
{
    return lastDocumentSize.load(std::memory_order_relaxed);
}
} // namespace

bool MarkupSerializer::serialize(const Serializable& object, RhpString& text, const OMString& mainName)
{
    const std::size_t start = text.length();
    text.reserve(start + expectedDocumentSize());
    m_outText = &text;
    m_outBytes = nullptr;
    const bool result = serializeDocument(object, mainName);
    lastDocumentSize.store(static_cast<uint32_t>(std::min<std::size_t>(text.length() - start, kMaxReservation)),
                           std::memory_order_relaxed);
    return result;
}

bool MarkupSerializer::serialize(const Serializable& object, RhpBinary& bytes, const OMString& mainName)
{
    bytes.setGrowthMode();
    const uint32_t start = bytes.getLength();
    const uint32_t expected = expectedDocumentSize();
    if (expected <= 0xFFFFFFFFu - start)
        bytes.reserve(start + expected);
    m_outBytes = &bytes;
    m_outText = nullptr;
    const bool result = serializeDocument(object, mainName);
    lastDocumentSize.store(std::min(bytes.getLength() - start, kMaxReservation), std::memory_order_relaxed);
    return result;
}

bool MarkupSerializer::serializeDocument(const Serializable& object, const OMString& mainName)
{
    m_result = true;
    const bool result = serializeMainObject(object, mainName.empty() ? OMString("DefaultName") : mainName);
    m_outText = nullptr;
    m_outBytes = nullptr;
    return result && m_result;
}

bool MarkupSerializer::serializeMainObject(const Serializable& object, const OMString& mainName)
{
    m_result = serializeNodeOpen(mainName) && m_result;
    m_result = serializeTree(object) && m_result;
    m_result = serializeNodeClose(mainName) && m_result;
    return m_result;
}

bool MarkupSerializer::serializeNodeOpen(const OMString& name)
{
    return writeTagLine("serializeNodeOpen", "<", name);
}

bool MarkupSerializer::serializeNodeClose(const OMString& name)
{
    return writeTagLine("serializeNodeClose", "</", name);
}

bool MarkupSerializer::serializeLinkIdent(uint32_t id)
{
    OMString line("__Ident : ");
    MarkupValueText::appendUInt(line, id);
    line += '\n';
    return writeText("serializeLinkIdent", line.data(), line.length());
}

bool MarkupSerializer::serializeAttrOpen(const char* name)
{
    // A name reads back when it holds no line feed and no " : " (a name without a blank cannot hold it).
    const std::size_t length = name != nullptr ? std::strlen(name) : 0;
    if (length > 0 && std::memchr(name, '\n', length) == nullptr
        && (std::memchr(name, ' ', length) == nullptr || std::strstr(name, kSeparator) == nullptr)) {
        // The name and the separator in one write.
        char line[128];
        if (length + 3 > sizeof line)
            return writeText("serializeAttrOpen", name, length) && writeText("serializeAttrOpen", kSeparator, 3);
        std::memcpy(line, name, length);
        std::memcpy(line + length, kSeparator, 3);
        return writeText("serializeAttrOpen", line, length + 3);
    }
    // An empty name, or one holding a line feed or " : ", would not read back as this attribute.
    OMString shown(name != nullptr ? name : "");
    checkName("serializeAttrOpen", shown);
    if (length == 0)
        KLOG(ERROR, kMarkupSerializerUnit, "serializeAttrOpen", "Name cannot be read back: ||");
    shown += kSeparator;
    writeText("serializeAttrOpen", shown.data(), shown.length());
    return false;
}

bool MarkupSerializer::serializeAttrClose(const char*)
{
    return writeText("serializeAttrClose", "\n", 1);
}

bool MarkupSerializer::writeTagLine(const char* method, const char* opening, const OMString& name)
{
    const bool isOpen = opening[1] == '\0';
    if (std::memchr(name.data(), '\n', name.length()) == nullptr && name.str().find(kSeparator) == std::string::npos
        && !(isOpen && !name.empty() && name[0] == '/')) {
        // A name that reads back as written: the line is written without a copy.
        return writeText(method, opening, isOpen ? 1 : 2) && writeText(method, name.data(), name.length())
               && writeText(method, ">\n", 2);
    }
    OMString line(opening);
    OMString tagName(name);
    bool readable = checkName(method, tagName);
    if (readable && opening[1] == '\0' && !tagName.empty() && tagName[0] == '/') {
        // "<" followed by "/" reads as a close tag.
        KLOG(ERROR, kMarkupSerializerUnit, method, "Name cannot be read back: |" + tagName + "|");
        readable = false;
    }
    line += tagName;
    line += ">\n";
    return writeText(method, line.data(), line.length()) && readable;
}

bool MarkupSerializer::writeText(const char* method, const char* data, std::size_t length)
{
    if (appendToOutput(data, length))
        return true;
    KLOG(ERROR, kMarkupSerializerUnit, method, "Data container not set");
    return false;
}

bool MarkupSerializer::checkName(const char* method, OMString& name)
{
    const bool hasLineFeed = name.find('\n') != OMString::npos;
    if (!hasLineFeed && name.find(OMString(kSeparator)) == OMString::npos)
        return true;
    if (hasLineFeed)
        MarkupValueText::replaceByte(name.data(), name.length(), '\n', MarkupValueText::kStoredLineFeed);
    KLOG(ERROR, kMarkupSerializerUnit, method, "Name cannot be read back: |" + name + "|");
    return false;
}
