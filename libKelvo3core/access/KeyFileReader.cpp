/*
 * Turns a key file into a checked User. readFile loads the bytes up to a size limit and hands them
 * to readText, which splits the envelope, verifies the signature, parses the markup, then compares
 * serial and expiry, stopping at the first step that fails. The order matters: the markup reaches
 * the parser only after its signature has verified. The caller's user is reset first, so a failure
 * before parsing leaves default values in it.
 */
#include "access/KeyFileReader.h"

#include "serialization/markup/MarkupUnserializer.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

// One line of the text from start, without its line break (a carriage return before it is dropped too);
// start moves past the break. False when no break follows.
bool takeLine(const std::string& text, std::size_t& start, std::string& line)
{
    // An unfinished last line counts as no line; start and line then keep their values.
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
        return false;
    line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    start = end + 1;
    return true;
}

bool isBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
           || c == '=';
}

// Strict Base64 (length a multiple of four, padding only at the end); false otherwise.
bool decodeBase64(const std::string& text, std::string& bytes)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    // EVP_DecodeBlock by itself tolerates white space around the text, which would upset the
    // length worked out below, so every character is checked first. An equals sign passes only in
    // the last two places.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isBase64Character(text[i]) || (text[i] == '=' && i + 2 < text.size()))
            return false;
    }
    std::vector<unsigned char> out(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0)
        return false;
    // "QUI=" has four characters and decodes to three bytes; the one padding sign takes off one,
    // leaving the two bytes "AB".
    std::size_t length = static_cast<std::size_t>(decoded);
    // The block decoder counts the padding as zero bytes.
    if (text[text.size() - 1] == '=')
        --length;
    if (text[text.size() - 2] == '=')
        --length;
    bytes.assign(reinterpret_cast<const char*>(out.data()), length);
    return true;
}

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

bool KeyFileReader::splitEnvelope(const std::string& text, std::string& signature, std::string& markup)
{
    std::size_t start = 0;
    std::string header;
    std::string signatureText;
    // Compared whole, so a different version number or a trailing space is refused. After
    // "KELVO-ACCESS-KEY 1" and a plain line feed, start is 19.
    if (!takeLine(text, start, header) || header != kHeaderLine)
        return false;
    // The length is tested before the line is copied; the extra one leaves room for a carriage
    // return. With no break left, find gives npos and the huge difference fails the same test.
    if (text.find('\n', start) - start > kMaxSignatureText + 1 || !takeLine(text, start, signatureText))
        return false;
    if (!decodeBase64(signatureText, signature))
        return false;
    // Taken byte for byte, line breaks included, because the signature is computed over exactly
    // these bytes; trimming or converting them would make it fail.
    markup = text.substr(start);
    return !markup.empty();
}

bool KeyFileReader::readUser(const std::string& markup, User& user)
{
    // One reader looks at the class name and a fresh one does the reading, so that markup of
    // another class is never loaded into the user. After a failed read the user may be partly
    // filled; readText resets it.
    MarkupUnserializer reader;
    OMString className;
    if (!reader.unserializeClassName(markup.data(), static_cast<unsigned>(markup.size()), className)
        || className != OMString("User"))
        return false;
    OMString mainName;
    return MarkupUnserializer().unserialize(markup.data(), static_cast<unsigned>(markup.size()), user, mainName);
}

Enum_AccessKeyStatus KeyFileReader::verify(const std::string& signature, const std::string& markup,
                                           const std::string& publicKeyPath)
{
    // OpenSSL's reasons are not kept: the status says enough, and a later call starts with a clear queue.
    struct ClearErrors {
        ~ClearErrors() { ERR_clear_error(); }
    } clearErrors;
    std::unique_ptr<BIO, BioFree> file(BIO_new_file(publicKeyPath.c_str(), "r"));
    if (!file) {
        KLOG(ERROR, "KeyFileReader", "verify", "the public key cannot be opened: " + publicKeyPath);
        return ACCESS_KEY_PUBLIC_KEY_UNREADABLE;
    }
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(file.get(), nullptr, nullptr, nullptr));
    if (!key) {
        KLOG(ERROR, "KeyFileReader", "verify", "no public key in " + publicKeyPath);
        return ACCESS_KEY_PUBLIC_KEY_INVALID;
    }
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    // Also the way out for a key type that cannot be used with a SHA-256 digest: the file holds a
    // key, but not one usable here.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return ACCESS_KEY_PUBLIC_KEY_INVALID;
    const int verified = EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                                          signature.size(), reinterpret_cast<const unsigned char*>(markup.data()),
                                          markup.size());
    // Only 1 means verified. OpenSSL gives 0 for a mismatch and may give a negative value for
    // other errors, so testing for non-zero would accept a failure.
    return verified == 1 ? ACCESS_KEY_ACCEPTED : ACCESS_KEY_BAD_SIGNATURE;
}

Enum_AccessKeyStatus KeyFileReader::readText(const std::string& text, const std::string& publicKeyPath,
                                             const std::string& stickSerial, int64_t now, User& user)
{
    user.resetToDefault();
    if (publicKeyPath.empty()) {
        KLOG(ERROR, "KeyFileReader", "readText", "no public key configured: access keys grant no rights");
        return ACCESS_KEY_NO_PUBLIC_KEY;
    }
    std::string signature;
    std::string markup;
    if (text.size() > kMaxKeyFileSize || !splitEnvelope(text, signature, markup))
        return ACCESS_KEY_MALFORMED;
    const Enum_AccessKeyStatus verified = verify(signature, markup, publicKeyPath);
    if (verified != ACCESS_KEY_ACCEPTED)
        return verified;
    if (!readUser(markup, user)) {
        user.resetToDefault();
        return ACCESS_KEY_BAD_USER;
    }
    // Must come before withdrawRightsWhenExpired, which judges the key by this time.
    user.setCurrentTime(now);
    // An empty stick serial never matches, not even a user whose own key serial is empty. The user
    // stays filled in but loses all rights, and this status takes precedence over expiry.
    if (stickSerial.empty() || user.getSSerialNumberOfUSBKey() != OMString(stickSerial)) {
        user.getItsCurrentLevel().setAllFunctionRights(false);
        return ACCESS_KEY_OTHER_STICK;
    }
    return user.withdrawRightsWhenExpired() ? ACCESS_KEY_EXPIRED : ACCESS_KEY_ACCEPTED;
}

Enum_AccessKeyStatus KeyFileReader::readFile(const std::string& path, const std::string& publicKeyPath,
                                             const std::string& stickSerial, int64_t now, User& user)
{
    user.resetToDefault();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ACCESS_KEY_UNREADABLE;
    // One byte more than the limit is asked for, which shows an oversized file without reading it
    // whole: 65536 bytes pass, while 65537 fill the buffer and are refused.
    std::string text(kMaxKeyFileSize + 1, '\0');
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxKeyFileSize)
        return ACCESS_KEY_UNREADABLE;
    return readText(text, publicKeyPath, stickSerial, now, user);
}
