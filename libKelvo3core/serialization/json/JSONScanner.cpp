#include "serialization/json/JSONScanner.h"

#include "serialization/json/JSONTrackingIterator.h"

#include <nlohmann/json.hpp>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The first character of a value of a known kind.
bool startsValue(char c)
{
    return c == '"' || c == '{' || c == '[' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n';
}

} // namespace

JSONScanner::JSONScanner(const char* data, std::size_t length, bool arrayText)
    : m_data(data), m_end(data + length), m_position(data), m_cursor(data), m_arrayText(arrayText)
{
}

int JSONScanner::scanObject(const char* data, std::size_t length, std::vector<JSONMember>& members)
{
    members.clear();
    if (data == nullptr)
        return STATUS_SYNTAX_FAULT;
    JSONScanner scanner(data, length, false);
    scanner.m_members = &members;
    scanner.run();
    return scanner.m_status;
}

bool JSONScanner::splitArray(const char* data, std::size_t length, std::vector<std::string>& elements)
{
    elements.clear();
    if (data == nullptr)
        return false;
    JSONScanner scanner(data, length, true);
    scanner.m_elements = &elements;
    if (scanner.run())
        return true;
    elements.clear();
    return false;
}

bool JSONScanner::run()
{
    const char* first = m_data;
    while (first < m_end && isBlank(*first))
        ++first;
    if (first == m_end || *first != (m_arrayText ? '[' : '{')) {
        m_status = STATUS_SYNTAX_FAULT;
        return false;
    }
    const bool parsed = nlohmann::json::sax_parse(JSONTrackingIterator(m_data, &m_position),
                                                  JSONTrackingIterator(m_end, &m_position), this,
                                                  nlohmann::json::input_format_t::json, false, false);
    if (!parsed && m_status == STATUS_OK)
        m_status = STATUS_SYNTAX_FAULT;
    return parsed;
}

const char* JSONScanner::valueStart() const
{
    const char* p = m_cursor;
    while (p < m_end && isBlank(*p))
        ++p;
    if (p < m_end && (*p == ':' || *p == ','))
        ++p;
    while (p < m_end && isBlank(*p))
        ++p;
    return p;
}

void JSONScanner::keep(const char* first, const char* last)
{
    m_cursor = last;
    m_awaitingValue = false;
    if (m_arrayText)
        m_elements->emplace_back(first, last);
    else if (!m_skipMember)
        m_members->push_back(JSONMember{std::move(m_name), std::string(first, last)});
}

bool JSONScanner::scalar(bool isNumber)
{
    if (m_depth != 1)
        return true;
    const char* first = valueStart();
    const char* last = m_position;
    if (isNumber) {
        last = first;
        while (last < m_end && isNumberCharacter(*last))
            ++last;
    }
    keep(first, last);
    return true;
}

bool JSONScanner::open()
{
    if (m_depth == 0)
        m_cursor = m_position;
    else if (m_depth == 1)
        m_nestedStart = m_position - 1;
    ++m_depth;
    return true;
}

bool JSONScanner::close()
{
    --m_depth;
    if (m_depth == 1)
        keep(m_nestedStart, m_position);
    return true;
}

bool JSONScanner::fault()
{
    if (m_status != STATUS_OK && m_status != STATUS_REPEATED_NAME)
        return false;
    m_status = STATUS_SYNTAX_FAULT;
    if (m_depth >= 2) {
        m_status = STATUS_BAD_VALUE;
    } else if (m_depth == 1 && !m_arrayText && m_awaitingValue) {
        // After a member name and its ":", a value that begins like one but does not scan.
        const char* p = m_cursor;
        while (p < m_end && isBlank(*p))
            ++p;
        if (p < m_end && *p == ':') {
            ++p;
            while (p < m_end && isBlank(*p))
                ++p;
            if (p < m_end && startsValue(*p))
                m_status = STATUS_BAD_VALUE;
        }
    }
    return false;
}

bool JSONScanner::null()
{
    return scalar(false);
}

bool JSONScanner::boolean(bool)
{
    return scalar(false);
}

bool JSONScanner::number_integer(int64_t)
{
    return scalar(true);
}

bool JSONScanner::number_unsigned(uint64_t)
{
    return scalar(true);
}

bool JSONScanner::number_float(double, const std::string&)
{
    return scalar(true);
}

bool JSONScanner::string(std::string&)
{
    return scalar(false);
}

bool JSONScanner::start_object(std::size_t)
{
    return open();
}

bool JSONScanner::key(std::string& name)
{
    if (m_depth != 1)
        return true;
    if (name.empty())
        return fault();
    m_cursor = m_position;
    m_awaitingValue = true;
    m_skipMember = !m_names.insert(name).second;
    if (m_skipMember) {
        if (m_status == STATUS_OK)
            m_status = STATUS_REPEATED_NAME;
    } else {
        m_name = std::move(name);
    }
    return true;
}

bool JSONScanner::end_object()
{
    return close();
}

bool JSONScanner::start_array(std::size_t)
{
    return open();
}

bool JSONScanner::end_array()
{
    return close();
}
