// JSONScanner: reads one level of a JSON text through the JSON library's event interface, keeping each value
// as the text it is written with: the members of an object text in document order, or the elements of an
// array text. Nested objects and arrays are checked whole but kept as text, to be scanned when a reader
// descends into them. Text after the end of the object or array is ignored.
// Thread rule: not thread-safe; one scanner per call (the static entry points make their own).
#pragma once

#include "serialization/json/JSONMember.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

class JSONScanner {
public:
    // Outcome of scanning an object text.
    enum Status {
        // One well-formed object.
        STATUS_OK = 0,
        // No object, or a fault in its own structure (an empty member name among them).
        STATUS_SYNTAX_FAULT = 1,
        // A member name given again at the object's level; the first member is kept and the scan goes on.
        STATUS_REPEATED_NAME = 2,
        // A member value that could not be scanned.
        STATUS_BAD_VALUE = 3
    };

    // The members of the object text data[0, length), read up to the first fault; returns the status.
    static int scanObject(const char* data, std::size_t length, std::vector<JSONMember>& members);
    // The element texts of the array text data[0, length), each as written (strings keep their quotes);
    // false, and no element, when the text is no well-formed array.
    static bool splitArray(const char* data, std::size_t length, std::vector<std::string>& elements);

    // Events of the JSON library's parser; false stops the parse.
    bool null();
    bool boolean(bool value);
    bool number_integer(int64_t value);
    bool number_unsigned(uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    template <typename Binary>
    bool binary(Binary&)
    {
        return false;
    }
    bool start_object(std::size_t count);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t count);
    bool end_array();
    template <typename Fault>
    bool parse_error(std::size_t, const std::string&, const Fault&)
    {
        return fault();
    }

private:
    JSONScanner(const char* data, std::size_t length, bool arrayText);
    bool run();
    // A value starts after blanks and at most one separator (":" or ",") following the last item read.
    const char* valueStart() const;
    // One scalar value ends at end (strings and words) or after the characters of a number.
    bool scalar(bool isNumber);
    // An object or array begins or ends; at the top level it is the one scanned.
    bool open();
    bool close();
    void keep(const char* first, const char* last);
    bool fault();

    const char* m_data;
    const char* m_end;
    // Where the parser has read up to; kept by the iterator that feeds it.
    const char* m_position;
    // End of the last item read at the top level (opening bracket, member name or value).
    const char* m_cursor;
    // Start of the nested value being read at the top level.
    const char* m_nestedStart = nullptr;
    bool m_arrayText;
    int m_depth = 0;
    bool m_skipMember = false;
    bool m_awaitingValue = false;
    int m_status = STATUS_OK;
    std::string m_name;
    std::unordered_set<std::string> m_names;
    std::vector<JSONMember>* m_members = nullptr;
    std::vector<std::string>* m_elements = nullptr;
};
