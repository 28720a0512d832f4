// KeyMaker: the administrator's side of access keys, for the tests only: an EC P-256 key pair made with
// OpenSSL, its public key written as PEM, and key files signed with the private key.
// Not thread-safe: one per test.
#pragma once

#include "access/User.h"
#include "serialization/markup/MarkupSerializer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class KeyMaker {
public:
    KeyMaker() : m_key(EVP_EC_gen("P-256")) { EXPECT_NE(m_key, nullptr); }
    ~KeyMaker() { EVP_PKEY_free(m_key); }
    KeyMaker(const KeyMaker&) = delete;
    KeyMaker& operator=(const KeyMaker&) = delete;

    void writePublicKey(const std::string& path) const
    {
        FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(PEM_write_PUBKEY(file, m_key), 1);
        std::fclose(file);
    }

    // The signature of the bytes (SHA-256), raw.
    std::string sign(const std::string& bytes) const
    {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        size_t length = 0;
        EXPECT_EQ(EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_key), 1);
        EXPECT_EQ(EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char*>(bytes.data()),
                                 bytes.size()),
                  1);
        std::vector<unsigned char> signature(length);
        EXPECT_EQ(EVP_DigestSign(context, signature.data(), &length,
                                 reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                  1);
        EVP_MD_CTX_free(context);
        return std::string(reinterpret_cast<const char*>(signature.data()), length);
    }

    static std::string base64(const std::string& bytes)
    {
        std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
        const int length = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()));
        return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(length));
    }

    // A key file: header, signature line, then the markup that was signed.
    std::string keyFile(const std::string& markup) const
    {
        return "KELVO-ACCESS-KEY 1\n" + base64(sign(markup)) + "\n" + markup;
    }

    // The markup of a user "Setter" of the level "Production" that grants the production right only.
    static std::string userMarkup(const std::string& serial, uint32_t expiration)
    {
        User user;
        user.setSName("Setter");
        user.setSSerialNumberOfUSBKey(serial);
        user.setUiExpirationDate(expiration);
        user.getItsCurrentLevel().setSName("Production");
        user.getItsCurrentLevel().setFunctionRight(Level::kProductionFunction, true);
        RhpString text;
        EXPECT_TRUE(MarkupSerializer().serialize(user, text, OMString()));
        return text.str();
    }

private:
    EVP_PKEY* m_key;
};
