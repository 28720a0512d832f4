// Helpers of the XML form tests: the holder example as XML markup, and an independent check that a text is
// a well-formed XML 1.0 document (declaration, processing instructions and comments, one root element,
// matching tags, quoted attributes, character data made of legal UTF-8 characters with "<" and "&" only as
// markup or references).
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace xmltest {

// The holder example with the given root name, and a style-sheet line when styleSheet is not empty.
inline std::string exampleXml(const std::string& root = "XMLFile", const std::string& styleSheet = "")
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";
    if (!styleSheet.empty())
        text += "<?xml-stylesheet href=\"" + styleSheet + ".xsl\" type=\"text/xsl\"?>\n";
    return text + "<" + root
           + " type=\"pers_support\">\n"
             "<obj_ident value=\"0\"/>\n"
             "<Holder type=\"class\">\n"
             "<sLabel type=\"attr\">Line 1</sLabel>\n"
             "<uiCount type=\"attr\">3</uiCount>\n"
             "<rRatio type=\"attr\">12.5</rRatio>\n"
             "<bEnabled type=\"attr\">true</bEnabled>\n"
             "<itsItem type=\"link\">\n"
             "<obj_ident value=\"1\"/>\n"
             "<Item type=\"class\">\n"
             "<iCode type=\"attr\">7</iCode>\n"
             "</Item>\n"
             "</itsItem>\n"
             "<itsFavourite type=\"link\">\n"
             "<obj_ident value=\"1\"/>\n"
             "</itsFavourite>\n"
             "</Holder>\n"
             "</"
           + root + ">\n";
}

class WellFormed {
public:
    // True when text is a well-formed document; otherwise why() tells the first fault and where.
    bool check(const std::string& text)
    {
        m_text = &text;
        m_at = 0;
        m_why.clear();
        std::vector<std::string> open;
        bool rootSeen = false;
        while (m_at < text.size() && m_why.empty()) {
            if (text.compare(m_at, 4, "<!--") == 0) {
                comment();
            } else if (text.compare(m_at, 2, "<?") == 0) {
                instruction(m_at == 0);
            } else if (text.compare(m_at, 2, "</") == 0) {
                m_at += 2;
                const std::string name = readName();
                skipBlanks();
                if (!expect(">"))
                    break;
                if (open.empty() || open.back() != name)
                    return fail("closing tag </" + name + "> does not match");
                open.pop_back();
            } else if (text[m_at] == '<') {
                if (open.empty() && rootSeen)
                    return fail("second root element");
                rootSeen = true;
                if (startTag())
                    open.push_back(m_lastName);
            } else if (open.empty()) {
                if (!isBlank(text[m_at]))
                    return fail("text outside the root element");
                ++m_at;
            } else {
                characterData();
            }
        }
        if (!m_why.empty())
            return false;
        if (!rootSeen)
            return fail("no root element");
        if (!open.empty())
            return fail("element <" + open.back() + "> not closed");
        return true;
    }
    const std::string& why() const { return m_why; }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
    static bool isNameChar(unsigned char c) { return isNameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }
    static bool isXmlChar(uint32_t c)
    {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
               || (c >= 0x10000 && c <= 0x10FFFF);
    }

    bool fail(const std::string& why)
    {
        if (m_why.empty())
            m_why = why + " at byte " + std::to_string(m_at);
        return false;
    }
    bool expect(const char* what)
    {
        const std::string word(what);
        if (m_text->compare(m_at, word.size(), word) != 0)
            return fail("expected " + word);
        m_at += word.size();
        return true;
    }
    void skipBlanks()
    {
        while (m_at < m_text->size() && isBlank((*m_text)[m_at]))
            ++m_at;
    }
    std::string readName()
    {
        const std::size_t start = m_at;
        if (m_at < m_text->size() && isNameStart(static_cast<unsigned char>((*m_text)[m_at]))) {
            while (m_at < m_text->size() && isNameChar(static_cast<unsigned char>((*m_text)[m_at])))
                ++m_at;
        }
        if (m_at == start)
            fail("expected a name");
        return m_text->substr(start, m_at - start);
    }
    // One legal character (UTF-8) at the position; false when there is none.
    bool character(uint32_t& code)
    {
        const std::string& t = *m_text;
        const unsigned char first = static_cast<unsigned char>(t[m_at]);
        int extra = first < 0x80             ? 0
                    : (first & 0xE0) == 0xC0 ? 1
                    : (first & 0xF0) == 0xE0 ? 2
                    : (first & 0xF8) == 0xF0 ? 3
                                             : -1;
        if (extra < 0 || m_at + static_cast<std::size_t>(extra) >= t.size() + (extra == 0 ? 1 : 0))
            return fail("bad UTF-8 byte");
        code = extra == 0 ? first : first & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) {
            const unsigned char next = static_cast<unsigned char>(t[m_at + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80)
                return fail("bad UTF-8 sequence");
            code = (code << 6) | (next & 0x3F);
        }
        static const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || !isXmlChar(code))
            return fail("character not allowed in XML");
        m_at += 1 + static_cast<std::size_t>(extra);
        return true;
    }
    bool reference()
    {
        const std::size_t end = m_text->find(';', m_at);
        if (end == std::string::npos)
            return fail("unterminated reference");
        const std::string name = m_text->substr(m_at + 1, end - m_at - 1);
        bool ok = name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
        if (!ok && name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const std::string digits = name.substr(hex ? 2 : 1);
            ok = !digits.empty() && digits.size() < 8
                 && digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos
                 && isXmlChar(static_cast<uint32_t>(std::stoul(digits, nullptr, hex ? 16 : 10)));
        }
        if (!ok)
            return fail("bad reference &" + name + ";");
        m_at = end + 1;
        return true;
    }
    void characterData()
    {
        while (m_at < m_text->size() && (*m_text)[m_at] != '<' && m_why.empty()) {
            if (m_text->compare(m_at, 3, "]]>") == 0) {
                fail("]]> in character data");
                return;
            }
            uint32_t code = 0;
            if ((*m_text)[m_at] == '&')
                reference();
            else
                character(code);
        }
    }
    void comment()
    {
        const std::size_t end = m_text->find("--", m_at + 4);
        if (end == std::string::npos || m_text->compare(end, 3, "-->") != 0) {
            fail("bad comment");
            return;
        }
        m_at = end + 3;
    }
    void instruction(bool first)
    {
        m_at += 2;
        const std::string target = readName();
        const std::size_t end = m_text->find("?>", m_at);
        if (end == std::string::npos) {
            fail("unterminated processing instruction");
            return;
        }
        if (target == "xml" && !first) {
            fail("declaration not at the start");
            return;
        }
        m_at = end + 2;
    }
    bool startTag()
    {
        ++m_at;
        m_lastName = readName();
        std::vector<std::string> seen;
        for (;;) {
            const std::size_t before = m_at;
            skipBlanks();
            if (m_at >= m_text->size())
                return fail("unterminated tag");
            if ((*m_text)[m_at] == '>') {
                ++m_at;
                return true;
            }
            if (m_text->compare(m_at, 2, "/>") == 0) {
                m_at += 2;
                return false;
            }
            if (m_at == before)
                return fail("attribute without a blank before it");
            const std::string name = readName();
            for (const std::string& other : seen) {
                if (other == name)
                    return fail("repeated attribute " + name);
            }
            seen.push_back(name);
            skipBlanks();
            if (!expect("="))
                return false;
            skipBlanks();
            const char quote = m_at < m_text->size() ? (*m_text)[m_at] : '\0';
            if (quote != '"' && quote != '\'')
                return fail("unquoted attribute value");
            ++m_at;
            while (m_at < m_text->size() && (*m_text)[m_at] != quote && m_why.empty()) {
                uint32_t code = 0;
                if ((*m_text)[m_at] == '<')
                    return fail("< in an attribute value");
                if ((*m_text)[m_at] == '&')
                    reference();
                else
                    character(code);
            }
            if (!m_why.empty() || !expect(quote == '"' ? "\"" : "'"))
                return false;
        }
    }

    const std::string* m_text = nullptr;
    std::size_t m_at = 0;
    std::string m_why;
    std::string m_lastName;
};

inline bool isWellFormed(const std::string& text, std::string* why = nullptr)
{
    WellFormed checker;
    const bool ok = checker.check(text);
    if (why != nullptr)
        *why = checker.why();
    return ok;
}

} // namespace xmltest
