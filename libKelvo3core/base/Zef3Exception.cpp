#include "base/Zef3Exception.h"

#include "base/BaseClassesPkg.h"

#include <cstdlib>
#include <cxxabi.h>
#include <iostream>
#include <memory>
#include <typeinfo>

namespace BaseClassesPkg {

namespace {

// Unqualified, demangled name of a run-time type.
std::string typeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    const std::size_t sep = name.rfind("::");
    return sep == std::string::npos ? name : name.substr(sep + 2);
}

void printLocated(const std::string& file, int32_t line, const std::string& message)
{
    std::cout << "file: " << file << ", line: " << line << ", error message: " << message << std::endl;
}

} // namespace

Zef3Exception::Zef3Exception() : m_backtrace(getBacktrace())
{
    report();
}

Zef3Exception::Zef3Exception(const std::string& message) : m_backtrace(getBacktrace()), m_message(message)
{
    std::cout << "error message: " << message << std::endl;
    report();
}

Zef3Exception::Zef3Exception(const std::string& file, int32_t line, const std::string& message)
    : m_backtrace(getBacktrace()), m_message(message), m_file(file), m_line(line)
{
    printLocated(file, line, message);
    report();
}

Zef3Exception::Zef3Exception(const std::string& message, bool verbose)
    : m_verbose(verbose), m_backtrace(getBacktrace()), m_message(message)
{
    if (m_verbose) {
        std::cout << "error message: " << message << std::endl;
        report();
    }
}

Zef3Exception::Zef3Exception(const std::string& file, int32_t line, int32_t errorCode, const std::string& message,
                             bool verbose)
    : m_verbose(verbose), m_errorCode(errorCode), m_message(message), m_file(file), m_line(line)
{
    if (m_verbose) {
        m_backtrace = getBacktrace();
        printLocated(file, line, message);
        report();
    }
}

Zef3Exception::~Zef3Exception() = default;

void Zef3Exception::report() const
{
    reportBacktrace(getDescription());
}

std::string Zef3Exception::getDescription() const
{
    std::string text = typeName(typeid(*this));
    if (m_errorCode > 0)
        text += " " + std::to_string(m_errorCode);
    text += ": " + m_message + m_backtrace;
    if (!m_file.empty())
        text += " in " + m_file + ":" + std::to_string(m_line);
    return text;
}

} // namespace BaseClassesPkg
