// KeyFileReader: reads an access key file: a header line "KELVO-ACCESS-KEY 1", a line with the Base64 of a
// signature, then the markup of a User. The signature covers the markup bytes exactly as they follow the
// second line break (SHA-256, any key type OpenSSL verifies with a digest: RSA, EC). It is verified against
// the public key (PEM) whose path the caller gives; the program holds no private key. A key counts only when
// the signature verifies and the user's key serial is the serial of the stick that holds the file.
// Not thread-safe: one reader per thread.
#pragma once

#include "access/Enum_AccessKeyStatus.h"
#include "access/User.h"
#include "base/Loggable.h"

#include <cstddef>
#include <cstdint>
#include <string>

class KeyFileReader : public virtual Loggable {
public:
    // Name of the key file at the top of a stick.
    static constexpr const char* kKeyFileName = "kelvo-access.key";
    static constexpr const char* kHeaderLine = "KELVO-ACCESS-KEY 1";
    // Larger files are refused unread.
    static constexpr std::size_t kMaxKeyFileSize = 64 * 1024;
    // Longest Base64 signature line accepted.
    static constexpr std::size_t kMaxSignatureText = 4096;

    KeyFileReader() = default;
    ~KeyFileReader() override = default;

    // Splits the file's text into the decoded signature and the signed markup; false when it is no key file.
    static bool splitEnvelope(const std::string& text, std::string& signature, std::string& markup);
    // Reads the user from a markup whose main object is a User; false otherwise.
    static bool readUser(const std::string& markup, User& user);

    // Reads the key file's text: user filled and checked at the time now, seconds since 1970 (the rights of an
    // expired user are withdrawn). An empty public key path gives ACCESS_KEY_NO_PUBLIC_KEY at once.
    Enum_AccessKeyStatus readText(const std::string& text, const std::string& publicKeyPath,
                                  const std::string& stickSerial, int64_t now, User& user);
    // The same from a file; ACCESS_KEY_UNREADABLE when it is missing or larger than kMaxKeyFileSize.
    Enum_AccessKeyStatus readFile(const std::string& path, const std::string& publicKeyPath,
                                  const std::string& stickSerial, int64_t now, User& user);

private:
    // ACCESS_KEY_ACCEPTED when the signature verifies, else the reason.
    Enum_AccessKeyStatus verify(const std::string& signature, const std::string& markup,
                                const std::string& publicKeyPath);
};
