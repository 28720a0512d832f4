// libFuzzer target: feeds arbitrary bytes to the access key file reader: the envelope (header, Base64 signature
// line, signed part), the user markup of the signed part and of the whole input, and the whole read with no
// public key file to be found. Built with clang and -fsanitize=fuzzer,address; every crash, leak or read
// outside the input is a finding.
#include "FuzzInput.h"
#include "access/KeyFileReader.h"
#include "access/User.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string signature;
    std::string markup;
    if (KeyFileReader::splitEnvelope(text, signature, markup)) {
        // The signed part is what follows the second line break, unchanged.
        if (markup.empty() || text.size() < markup.size()
            || text.compare(text.size() - markup.size(), std::string::npos, markup) != 0)
            std::abort();
        User user;
        if (KeyFileReader::readUser(markup, user)) {
            User copy(user);
            if (copy != user)
                std::abort();
        }
    }
    User whole;
    KeyFileReader::readUser(text, whole);
    // No public key can be read from this path: nothing is ever accepted.
    User checked;
    if (KeyFileReader().readText(text, "/nonexistent/public.pem", "AAA111", 0, checked) == ACCESS_KEY_ACCEPTED)
        std::abort();
    return 0;
}
