#include "serialization/SerializableTableNames.h"

#include "base/Loggable.h"

#include <algorithm>

namespace {

// Logs every value that occurs more than once in the list; true when none does.
bool reportDuplicates(const OMString& className, const char* what, std::vector<std::string> values)
{
    std::sort(values.begin(), values.end());
    bool ok = true;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] == values[i - 1] && (i < 2 || values[i] != values[i - 2])) {
            KLOG_STATIC(Loggable::ERROR, "SerializableTable", "checkTable",
                        "Duplicated " + OMString(what) + " " + values[i] + " in class " + className);
            ok = false;
        }
    }
    return ok;
}

bool reportDuplicateNumbers(const OMString& className, const std::vector<uint32_t>& numbers)
{
    std::vector<std::string> texts;
    for (uint32_t number : numbers)
        texts.push_back(std::to_string(number));
    return reportDuplicates(className, "attribute number", texts);
}

} // namespace

SerializableTableNames::SerializableTableNames() = default;
SerializableTableNames::~SerializableTableNames() = default;

void SerializableTableNames::addAttribute(uint32_t number, const char* name)
{
    m_numbers.push_back(number);
    m_attributes.emplace_back(name);
}

void SerializableTableNames::addField(const char* name)
{
    m_attributes.emplace_back(name);
}

void SerializableTableNames::addComposition(const char* name)
{
    m_compositions.emplace_back(name);
}

void SerializableTableNames::addLink(const char* name)
{
    m_links.emplace_back(name);
}

bool SerializableTableNames::check(const OMString& className) const
{
    bool ok = reportDuplicateNumbers(className, m_numbers);
    ok = reportDuplicates(className, "attribute name", m_attributes) && ok;
    ok = reportDuplicates(className, "composition name", m_compositions) && ok;
    ok = reportDuplicates(className, "link name", m_links) && ok;
    return ok;
}
