// JSONObject: the members of one JSON object in the order in which their names were first set, each a
// name and a value that is already JSON text. Setting a name that is present replaces that member's value
// in place; a parsed object keeps its members in document order, the first of a repeated name only, and the
// status of the parse. Its text is compact: no blank and no line break anywhere.
// Thread rule: not thread-safe; a plain value.
#pragma once

#include "serialization/json/JSONMember.h"

#include <cstddef>
#include <string>
#include <vector>

class JSONObject {
public:
    JSONObject() = default;

    // The members of an object text (see JSONScanner for the status and what is kept after a fault).
    static JSONObject parse(const char* data, std::size_t length);
    static JSONObject parse(const std::string& text) { return parse(text.data(), text.size()); }

    // 0 for an object built here or parsed without fault; else the JSONScanner status.
    int getStatus() const { return m_status; }
    const std::vector<JSONMember>& getMembers() const { return m_members; }
    std::size_t getCount() const { return m_members.size(); }
    bool isEmpty() const { return m_members.empty(); }

    // The value of the first member of that name (names compare byte for byte), or null.
    const std::string* find(const std::string& name) const;
    // Replaces the value of the member of that name, or appends a member.
    void set(const std::string& name, std::string value);
    // Appends a member without looking for its name.
    void append(std::string name, std::string value);

    // "{}" without members; else "{", the members as "name":value separated by ",", "}".
    std::string text() const;

private:
    std::vector<JSONMember> m_members;
    int m_status = 0;
};
