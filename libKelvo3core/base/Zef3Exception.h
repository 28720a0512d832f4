// Zef3Exception: the library's exception; verbose constructors print it on standard output.
// Not thread-safe (one object per throw).
#pragma once

#include <cstdint>
#include <string>

namespace BaseClassesPkg {

class Zef3Exception {
public:
    Zef3Exception();
    explicit Zef3Exception(const std::string& message);
    Zef3Exception(const std::string& file, int32_t line, const std::string& message);
    Zef3Exception(const std::string& message, bool verbose);
    Zef3Exception(const std::string& file, int32_t line, int32_t errorCode, const std::string& message, bool verbose);
    virtual ~Zef3Exception();

    // Type name, code when positive, ": ", message, backtrace, and " in file:line" when a file is known.
    std::string getDescription() const;

private:
    void report() const;

    bool m_verbose = true;
    std::string m_backtrace;
    int32_t m_errorCode = 0;
    std::string m_message;
    std::string m_file;
    int32_t m_line = 0;
};

} // namespace BaseClassesPkg
