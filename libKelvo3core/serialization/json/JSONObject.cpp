#include "serialization/json/JSONObject.h"

#include "serialization/json/JSONScanner.h"
#include "serialization/json/JSONValueText.h"

JSONObject JSONObject::parse(const char* data, std::size_t length)
{
    JSONObject object;
    object.m_status = JSONScanner::scanObject(data, length, object.m_members);
    return object;
}

const std::string* JSONObject::find(const std::string& name) const
{
    for (const JSONMember& member : m_members) {
        if (member.name == name)
            return &member.value;
    }
    return nullptr;
}

void JSONObject::set(const std::string& name, std::string value)
{
    for (JSONMember& member : m_members) {
        if (member.name == name) {
            member.value = std::move(value);
            return;
        }
    }
    m_members.push_back(JSONMember{name, std::move(value)});
}

void JSONObject::append(std::string name, std::string value)
{
    m_members.push_back(JSONMember{std::move(name), std::move(value)});
}

std::string JSONObject::text() const
{
    std::string out;
    out += '{';
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        if (i != 0)
            out += ',';
        out += JSONValueText::stringText(m_members[i].name);
        out += ':';
        out += m_members[i].value;
    }
    out += '}';
    return out;
}
