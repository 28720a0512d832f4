// ConfigPartKinds<Part>: the concrete classes that an owned configuration part (a unit-kind or tool-kind part,
// a geolocation part) can be, as data: one row per kind code with the class-name literal of the class and the
// maker of a default object of it. Several codes may name one class. The owners create, copy and compare their
// parts through it (see ConfigPartKindRow).
// Thread-safe: built once, then read only.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

template <typename Part>
class ConfigPartKinds {
public:
    struct Kind {
        int32_t code;
        const char* className;
        Part* (*make)();
    };

    ConfigPartKinds(std::initializer_list<Kind> kinds) : m_kinds(kinds) {}

    // The maker of a row: a default object of T.
    template <typename T>
    static Part* makeDefault()
    {
        return new T();
    }

    // The row of a code, or null.
    const Kind* byCode(int32_t code) const
    {
        for (const Kind& kind : m_kinds) {
            if (kind.code == code)
                return &kind;
        }
        return nullptr;
    }

    // The first row whose class-name literal is exactly className, or null.
    const Kind* byClassName(const OMString& className) const
    {
        for (const Kind& kind : m_kinds) {
            if (std::strcmp(kind.className, className.c_str()) == 0)
                return &kind;
        }
        return nullptr;
    }

    // A new default part of the code's class; null when the code has no row.
    Part* make(int32_t code) const
    {
        const Kind* kind = byCode(code);
        return kind == nullptr ? nullptr : kind->make();
    }

    const std::vector<Kind>& getKinds() const { return m_kinds; }

private:
    std::vector<Kind> m_kinds;
};
