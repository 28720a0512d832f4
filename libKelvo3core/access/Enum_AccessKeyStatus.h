// Enum_AccessKeyStatus: the outcome of reading an access key file. Only ACCESS_KEY_ACCEPTED grants rights.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_AccessKeyStatus : int32_t {
    ACCESS_KEY_ACCEPTED = 0,
    ACCESS_KEY_NO_PUBLIC_KEY = 1, // no public key configured
    ACCESS_KEY_UNREADABLE = 2, // the key file cannot be read (missing, too large)
    ACCESS_KEY_MALFORMED = 3, // not a key file: header or signature line wrong
    ACCESS_KEY_BAD_SIGNATURE = 4, // the signature does not verify against the public key
    ACCESS_KEY_BAD_USER = 5, // signed, but the text is not a user's markup
    ACCESS_KEY_OTHER_STICK = 6, // the user's key serial is not the serial of the stick holding the file
    ACCESS_KEY_EXPIRED = 7, // the user's key is expired: every right withdrawn
    ACCESS_KEY_NONE = 8, // no key read: no stick holds a key file, or the key was removed
    ACCESS_KEY_PUBLIC_KEY_UNREADABLE = 9, // the configured public key file cannot be opened (missing, no right)
    ACCESS_KEY_PUBLIC_KEY_INVALID = 10 // the configured public key file holds no usable public key
};

// A short English text of the status, for the logs.
inline const char* accessKeyStatusText(Enum_AccessKeyStatus status)
{
    switch (status) {
    case ACCESS_KEY_ACCEPTED:
        return "accepted";
    case ACCESS_KEY_NO_PUBLIC_KEY:
        return "no public key";
    case ACCESS_KEY_UNREADABLE:
        return "unreadable";
    case ACCESS_KEY_MALFORMED:
        return "malformed";
    case ACCESS_KEY_BAD_SIGNATURE:
        return "bad signature";
    case ACCESS_KEY_BAD_USER:
        return "bad user";
    case ACCESS_KEY_OTHER_STICK:
        return "another stick's key";
    case ACCESS_KEY_EXPIRED:
        return "expired";
    case ACCESS_KEY_NONE:
        return "no key";
    case ACCESS_KEY_PUBLIC_KEY_UNREADABLE:
        return "public key file unreadable";
    case ACCESS_KEY_PUBLIC_KEY_INVALID:
        return "no public key in the file";
    }
    return "unknown";
}
