// ConfigPartKindRow<Owner, Part>: the table row of one owned part whose concrete class a kind table gives
// (ConfigPartKinds): reading accepts exactly the table's class-name literals (any other name is logged and
// nothing is created); a copy makes a new default part of the class that the kind code of the source gives and
// copies the source's part into it (a code outside the table is logged and leaves the part absent); two parts
// are equal when both are absent, or both present with the same kind code and equal content (a code outside
// the table is logged and compares unequal). The kind code comes from the owner or from the part (codeOf);
// generated values take a row of the table, and adopt lets the owner (or the part) take its code. An owner
// whose stored class names are matched otherwise than exactly gives its own finder.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableOwnedPointer.h"
#include "toolconfig/ConfigPartKinds.h"

#include <cstdint>

template <typename Owner, typename Part, typename M = SerializableOwnedPointer<Part>>
class ConfigPartKindRow : public SerializableCompositionRow<Owner> {
public:
    typedef int32_t (*CodeOf)(const Owner&, const Part&);
    typedef void (*Adopt)(Owner&, Part&, int32_t code);
    // The row of a stored class name, or null.
    typedef const typename ConfigPartKinds<Part>::Kind* (*FindClass)(const ConfigPartKinds<Part>&,
                                                                     const OMString& className);

    // unknownClass: the message of a refused class name, followed by the name; unknownType: the message of a
    // code outside the table, followed by the code in decimal and ")", for a copy and, unless
    // unknownTypeCompared gives another, for a comparison.
    ConfigPartKindRow(const char* name, M Owner::*member, const ConfigPartKinds<Part>& kinds, CodeOf codeOf,
                      Adopt adopt, const char* unknownClass, const char* unknownType,
                      const char* unknownTypeCompared = nullptr, FindClass findClass = nullptr)
        : SerializableCompositionRow<Owner>(name),
          m_member(member),
          m_kinds(kinds),
          m_codeOf(codeOf),
          m_adopt(adopt),
          m_unknownClass(unknownClass),
          m_unknownType(unknownType),
          m_unknownTypeCompared(unknownTypeCompared != nullptr ? unknownTypeCompared : unknownType),
          m_findClass(findClass)
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        s.serializeComposition(this->getName(),
                               static_cast<const Serializable*>(SerializableOwnedAccess::pointer(owner.*m_member)));
    }

    // A part already held (a stored form naming the composition twice) is read again when it is of the stored
    // class and otherwise kept: the reader may have registered it, so it is never deleted while reading.
    Serializable* create(Owner& owner, const OMString& className, unsigned index, bool& toBeFilled) const override
    {
        toBeFilled = false;
        if (index != 0)
            return nullptr;
        const typename ConfigPartKinds<Part>::Kind* kind = m_findClass != nullptr ? m_findClass(m_kinds, className)
                                                                                  : m_kinds.byClassName(className);
        if (kind == nullptr) {
            logError(owner, "unserializeGetCompositionPointer", m_unknownClass + className);
            return nullptr;
        }
        Part*& slot = SerializableOwnedAccess::slot(owner.*m_member);
        if (slot != nullptr)
            return slot->getClassName() == className ? slot : nullptr;
        slot = kind->make();
        return slot;
    }

    void reset(Owner& owner) const override
    {
        Part*& slot = SerializableOwnedAccess::slot(owner.*m_member);
        delete slot;
        slot = nullptr;
    }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        const Part* left = SerializableOwnedAccess::pointer(a.*m_member);
        const Part* right = SerializableOwnedAccess::pointer(b.*m_member);
        if (left == nullptr || right == nullptr)
            return left == right;
        const int32_t code = m_codeOf(a, *left);
        if (code != m_codeOf(b, *right))
            return false;
        if (m_kinds.byCode(code) == nullptr) {
            logError(a, "operator==", m_unknownTypeCompared + OMString::format("%d", code) + ")");
            return false;
        }
        return SerializableTreeOperations::objectsEqual(left, right, cmp);
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        reset(to);
        const Part* source = SerializableOwnedAccess::pointer(from.*m_member);
        if (source == nullptr)
            return;
        const int32_t code = m_codeOf(from, *source);
        Part* made = m_kinds.make(code);
        if (made == nullptr) {
            logError(to, "operator=", unknownTypeText(code));
            return;
        }
        // A part of another class than its code gives keeps the defaults of the code's class.
        if (made->getClassName() == source->getClassName())
            SerializableTreeOperations::copyObject(*made, *source, copy);
        SerializableOwnedAccess::slot(to.*m_member) = made;
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        reset(owner);
        const auto& kinds = m_kinds.getKinds();
        if (depth >= SerializableTreeOperations::kMaxFillDepth || kinds.empty())
            return;
        const typename ConfigPartKinds<Part>::Kind& kind = kinds[seed % kinds.size()];
        Part* made = kind.make();
        SerializableTreeOperations::fillObject(*made, seed, depth + 1);
        if (m_adopt != nullptr)
            m_adopt(owner, *made, kind.code);
        SerializableOwnedAccess::slot(owner.*m_member) = made;
    }

private:
    OMString unknownTypeText(int32_t code) const { return m_unknownType + OMString::format("%d", code) + ")"; }

    static void logError(const Owner& owner, const char* method, const OMString& message)
    {
        if (!Loggable::isLevelEnabled(Loggable::ERROR))
            return;
        const Loggable& logger = owner;
        const OMString unit = owner.getClassName() + ".cpp";
        logger.log(Loggable::ERROR, unit.c_str(), __LINE__, true, method, message);
    }

    M Owner::*m_member;
    const ConfigPartKinds<Part>& m_kinds;
    CodeOf m_codeOf;
    Adopt m_adopt;
    OMString m_unknownClass;
    OMString m_unknownType;
    OMString m_unknownTypeCompared;
    FindClass m_findClass;
};
