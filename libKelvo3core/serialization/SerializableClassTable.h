// SerializableClassTable<Owner>: the declaration of one model class for the serialisation forms: its class
// name, attribute rows, composition rows and link rows, built once by the class's declareTable (see
// SerializableTable.h) and read-only afterwards. Thread rule: built on first use under the guard of a static
// local; then immutable and shared by all threads.
#pragma once

#include "serialization/SerializableAccessorRow.h"
#include "serialization/SerializableArrayRow.h"
#include "serialization/SerializableAttributeRow.h"
#include "serialization/SerializableAttributeRowRef.h"
#include "serialization/SerializableClassTableBase.h"
#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableContainerAccess.h"
#include "serialization/SerializableEnumRow.h"
#include "serialization/SerializableLinkAdderRow.h"
#include "serialization/SerializableLinkListRow.h"
#include "serialization/SerializableLinkMapRow.h"
#include "serialization/SerializableLinkPointerRow.h"
#include "serialization/SerializableLinkRow.h"
#include "serialization/SerializableLinkSetterRow.h"
#include "serialization/SerializableMemberRow.h"
#include "serialization/SerializableOwnedLinkList.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableOwnedMap.h"
#include "serialization/SerializableOwnedListRow.h"
#include "serialization/SerializableOwnedMapRow.h"
#include "serialization/SerializableOwnedPointerRow.h"
#include "serialization/SerializableRowList.h"
#include "serialization/SerializableTwoWayLinkRow.h"
#include "serialization/SerializableValueCompositionRow.h"
#include "serialization/SerializableValueRow.h"
#include "serialization/SerializableWidthRow.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

template <typename Owner>
class SerializableClassTable : public SerializableClassTableBase {
    // Keeps a parameter out of template deduction, so that a default such as 3 fits a uint32_t member.
    template <typename T>
    struct Same {
        typedef T type;
    };
    template <typename M>
    using MapKey = typename SerializableContainerAccess::PointerMap<M>::Key;
    template <typename M>
    using MapElement = typename SerializableContainerAccess::PointerMap<M>::Element;
    // A value member's row: the same row class for every class (see SerializableMemberRow).
    // (refused: the reading error of a row with a range; the others refuse nothing)
    template <typename M, typename Codec = SerializableAttributeCodec<M>>
    static SerializableMemberRow<M, Codec>* memberRow(
        uint32_t number, const char* name, M Owner::*member, const M& defaultValue, int precision,
        typename SerializableMemberRow<M, Codec>::Refused refused = nullptr)
    {
        return new SerializableMemberRow<M, Codec>(number, name, SerializableAttributeRowBase::offsetOf(member),
                                                   defaultValue, precision, refused);
    }

public:
    SerializableClassTable() = default;
    SerializableClassTable(const SerializableClassTable&) = delete;
    SerializableClassTable& operator=(const SerializableClassTable&) = delete;

    // ---- Declaration ------------------------------------------------------------------------------------

    SerializableClassTable& name(const char* className)
    {
        setClassName(className);
        return *this;
    }

    // The method named by the reading errors of the checked rows declared after it (by default
    // "<class name>::unserializeAttributes").
    SerializableClassTable& readingLabel(const char* label)
    {
        m_readingLabel = label;
        return *this;
    }

    // The text in front of the attribute's name in the reading errors of the checked rows declared after it
    // (by default "Reading Error param : ").
    SerializableClassTable& readingPrefix(const char* prefix)
    {
        m_readingPrefix = prefix;
        return *this;
    }

    // A scalar, text, byte buffer, OMList or std::vector member; precision is for float and double values.
    template <typename M>
    SerializableClassTable& attribute(uint32_t number, const char* name, M Owner::*member,
                                      const typename Same<M>::type& defaultValue, int precision = -1)
    {
        return addAttribute(memberRow(number, name, member, defaultValue, precision));
    }

    // A number accepted on reading only within [lo, hi]; a value outside keeps the default (logged).
    template <typename M>
    SerializableClassTable& ranged(uint32_t number, const char* name, M Owner::*member,
                                   const typename Same<M>::type& defaultValue, const typename Same<M>::type& lo,
                                   const typename Same<M>::type& hi, int precision = -1)
    {
        auto* row = memberRow(number, name, member, defaultValue, precision,
                              &SerializableAttributeRow<Owner>::logRefusedAt);
        row->setRange(lo, hi);
        return addAttribute(row);
    }

    // An enumeration, stored as a 32-bit int, accepted on reading only within [first, last].
    template <typename E>
    SerializableClassTable& enumeration(uint32_t number, const char* name, E Owner::*member,
                                        typename Same<E>::type defaultValue, typename Same<E>::type first,
                                        typename Same<E>::type last)
    {
        return addAttribute(new SerializableEnumRow<E>(number, name, SerializableAttributeRowBase::offsetOf(member),
                                                       defaultValue, first, last,
                                                       &SerializableAttributeRow<Owner>::logRefusedAt));
    }

    // An integer or enumeration member written with the typed operation of W, possibly narrower: cut to W when
    // written, widened from W (zero- or sign-extended as W is) when read; a value not found leaves the member.
    template <typename W, typename M>
    SerializableClassTable& narrow(uint32_t number, const char* name, M Owner::*member,
                                   const typename Same<M>::type& defaultValue)
    {
        return addAttribute(
            new SerializableWidthRow<M, W>(number, name, SerializableAttributeRowBase::offsetOf(member), defaultValue));
    }

    // A checked enumeration written as W: read into the default (or into preset when given), accepted only
    // strictly between the check's bounds; anything else becomes the default with the reading error
    // "Reading Error param : <name> set to default value : <check.defaultName>" logged at ERROR (no message
    // when the check names no default).
    template <typename W, typename M>
    SerializableClassTable& checked(uint32_t number, const char* name, M Owner::*member,
                                    const typename Same<M>::type& defaultValue, const SerializableEnumCheck& check)
    {
        return checked<W>(number, name, member, defaultValue, check, defaultValue);
    }
    template <typename W, typename M>
    SerializableClassTable& checked(uint32_t number, const char* name, M Owner::*member,
                                    const typename Same<M>::type& defaultValue, const SerializableEnumCheck& check,
                                    const typename Same<M>::type& preset)
    {
        return addAttribute(new SerializableWidthRow<M, W>(
            number, name, SerializableAttributeRowBase::offsetOf(member), defaultValue, preset, check,
            &SerializableAttributeRow<Owner>::loggerAt, m_className, m_readingLabel, m_readingPrefix));
    }

    // A value of type V reached through functions of the owner (see SerializableAccessorRow): written from
    // get, read into the preset (the default, or preset(owner) when given) and always handed to set.
    template <typename V>
    SerializableClassTable& accessor(uint32_t number, const char* name,
                                     typename SerializableAccessorRow<Owner, V>::Getter get,
                                     typename SerializableAccessorRow<Owner, V>::Setter set,
                                     const typename Same<V>::type& defaultValue, int precision = -1,
                                     typename SerializableAccessorRow<Owner, V>::Preset preset = nullptr,
                                     typename SerializableAccessorRow<Owner, V>::Sample sample = nullptr)
    {
        return addAttribute(
            new SerializableAccessorRow<Owner, V>(number, name, get, set, defaultValue, precision, preset, sample));
    }

    // A 4-byte "unsigned long" value held in an unsigned long or uint32_t member.
    template <typename M>
    SerializableClassTable& ulong(uint32_t number, const char* name, M Owner::*member,
                                  const typename Same<M>::type& defaultValue)
    {
        return addAttribute(memberRow<M, SerializableULongCodec<M>>(number, name, member, defaultValue, -1));
    }

    // A fixed array T member[N], every element reset to fill; the text forms put the separator before each
    // element by default (placement 1, a tab).
    template <typename T, std::size_t N>
    SerializableClassTable& array(uint32_t number, const char* name, T (Owner::*member)[N],
                                  const typename Same<T>::type& fill, int precision = -1, int sepPlacement = 1,
                                  char separator = '\t')
    {
        return addAttribute(new SerializableArrayRow<T, N>(number, name, SerializableAttributeRowBase::offsetOf(member),
                                                           fill, precision, sepPlacement, separator));
    }

    // An attribute row of the class's own making (a value with its own stored form or reading rule); the
    // table takes it over.
    // (a SerializableAttributeRow<Owner>, or a SerializableValueRow of the class with a codec of its own)
    SerializableClassTable& row(SerializableAttributeRowBase* attributeRow) { return addAttribute(attributeRow); }

    // A member kept in memory only: never written or read (nor generated for a round trip), but reset,
    // compared and copied with the attributes (a change generated for it stays within [lo, hi] when given).
    template <typename M>
    SerializableClassTable& field(const char* name, M Owner::*member, const typename Same<M>::type& defaultValue)
    {
        addFieldRow(memberRow(0, name, member, defaultValue, -1));
        return *this;
    }
    template <typename M>
    SerializableClassTable& field(const char* name, M Owner::*member, const typename Same<M>::type& defaultValue,
                                  const typename Same<M>::type& lo, const typename Same<M>::type& hi)
    {
        field(name, member, defaultValue);
        static_cast<SerializableMemberRow<M>&>(*m_fields.back()).setRange(lo, hi);
        return *this;
    }

    // The tolerance of the number rows declared after it (0: compared with ==, a NaN equals nothing).
    SerializableClassTable& numbersWithin(double within)
    {
        m_numbersWithin = within;
        return *this;
    }

    // ---- Options of the row declared just before -----------------------------------------------------------

    // Numbers within the tolerance are equal (0: compared with ==, a NaN equals nothing).
    SerializableClassTable& tolerance(double within)
    {
        m_lastOptions->tolerance = within;
        return *this;
    }
    // Left out of the class's equality.
    SerializableClassTable& notCompared()
    {
        m_lastOptions->compared = false;
        return *this;
    }
    // Left out of the class's copy (the copy keeps what it held).
    SerializableClassTable& notCopied()
    {
        m_lastOptions->copied = false;
        return *this;
    }
    // An attribute or field kept by a reset.
    SerializableClassTable& notReset()
    {
        m_lastOptions->reset = false;
        return *this;
    }
    // An attribute row copied through this member rather than through its stored value (a value whose
    // stored text does not hold all of it).
    template <typename M>
    SerializableClassTable& copiedAs(M Owner::*member)
    {
        lastAttributeRow().setCopy([member](void* to, const void* from) {
            static_cast<Owner*>(to)->*member = static_cast<const Owner*>(from)->*member;
        });
        return *this;
    }
    // A composition row of the class's own making (a composition held in its own way); the table takes it over.
    SerializableClassTable& compositionRow(SerializableCompositionRow<Owner>* compositionRow)
    {
        m_compositions.emplace_back(compositionRow);
        return *this;
    }

    // A link row of the class's own making (a link held in its own way); the table takes it over.
    SerializableClassTable& linkRow(SerializableLinkRow<Owner>* row) { return addLink(row); }

    // One composed object held in an owning T* member (null when absent).
    template <typename T>
    SerializableClassTable& composition(const char* name, T* Owner::*member)
    {
        return addComposition(new SerializableOwnedPointerRow<Owner, T>(name, member));
    }
    // The same held in a SerializableOwnedPointer<T> (deleted with the owner, no destructor needed).
    template <typename T>
    SerializableClassTable& composition(const char* name, SerializableOwnedPointer<T> Owner::*member)
    {
        return addComposition(new SerializableOwnedPointerRow<Owner, T, SerializableOwnedPointer<T>>(name, member));
    }

    // One composed object held by value; with a predicate, written only when it holds for the object.
    template <typename T>
    SerializableClassTable& compositionByValue(const char* name, T Owner::*member, bool (*written)(const T&) = nullptr)
    {
        return addComposition(new SerializableValueCompositionRow<Owner, T>(name, member, written));
    }

    // Composed objects in an OMList<T*> or std::vector<T*> of owning pointers.
    template <typename C>
    SerializableClassTable& compositionList(const char* name, C Owner::*member)
    {
        return addComposition(new SerializableOwnedListRow<Owner, C>(name, member));
    }

    // Composed objects in an OMMap<K, T*> or std::map<K, T*> of owning pointers, keyed by key of the object.
    // With a creator, a copy makes each element through it (see SerializableOwnedMapRow).
    template <typename M>
    SerializableClassTable& compositionMap(const char* name, M Owner::*member, MapKey<M> MapElement<M>::*key,
                                           typename SerializableOwnedMapRow<Owner, M>::Creator creator = nullptr)
    {
        return addComposition(new SerializableOwnedMapRow<Owner, M>(name, member, key, creator));
    }

    // A link held in a non-owning T* member.
    template <typename T>
    SerializableClassTable& link(const char* name, T* Owner::*member)
    {
        return addLink(new SerializableLinkPointerRow<Owner, T>(name, member));
    }

    // A link changed only through the owner's setter (a link kept on both sides).
    template <typename T>
    SerializableClassTable& link(const char* name, T* Owner::*member, void (Owner::*setter)(T*))
    {
        return addLink(new SerializableLinkSetterRow<Owner, T>(name, member, setter));
    }

    // A link kept on both sides by a SerializableTwoWayLink member (no setter or destructor of the owner's).
    template <typename T, SerializableLinkEnd<T, Owner> T::*Opposite>
    SerializableClassTable& link(const char* name, SerializableTwoWayLink<Owner, T, Opposite> Owner::*member)
    {
        return addLink(new SerializableTwoWayLinkRow<Owner, T, Opposite>(name, member));
    }

    // Links in a list or in the values of a map, changed only through the owner's adder and clearer.
    template <typename C>
    SerializableClassTable& linkList(const char* name, C Owner::*member,
                                     typename SerializableLinkAdderRow<Owner, C>::Adder adder,
                                     typename SerializableLinkAdderRow<Owner, C>::Clearer clearer)
    {
        return addLink(new SerializableLinkAdderRow<Owner, C>(name, member, adder, clearer));
    }

    // Links kept on both sides by a SerializableLinkMap member, each filed under the key member of its target.
    template <typename K, typename T, SerializableLinkEnd<T, Owner> T::*Opposite, typename KM>
    SerializableClassTable& linkMap(const char* name, SerializableLinkMap<Owner, K, T, Opposite> Owner::*member,
                                    KM T::*key)
    {
        return addLink(new SerializableLinkMapRow<Owner, K, T, Opposite, KM>(name, member, key));
    }

    // Links held in an OMList<T*> or std::vector<T*> of non-owning pointers.
    template <typename C>
    SerializableClassTable& linkList(const char* name, C Owner::*member)
    {
        return addLink(new SerializableLinkListRow<Owner, C>(name, member));
    }

    // ---- Use ----------------------------------------------------------------------------------------------
    // (the loops over the rows are SerializableClassTableBase's, made once for every class)

    SerializableRowList<SerializableAttributeRowRef<Owner>, SerializableAttributeRowBase> getAttributes() const
    {
        return SerializableRowList<SerializableAttributeRowRef<Owner>, SerializableAttributeRowBase>(m_attributes);
    }
    SerializableRowList<SerializableCompositionRow<Owner>*, SerializableCompositionRowBase> getCompositions() const
    {
        return SerializableRowList<SerializableCompositionRow<Owner>*, SerializableCompositionRowBase>(m_compositions);
    }
    SerializableRowList<SerializableLinkRow<Owner>*, SerializableLinkRowBase> getLinks() const
    {
        return SerializableRowList<SerializableLinkRow<Owner>*, SerializableLinkRowBase>(m_links);
    }

    const SerializableCompositionRow<Owner>* findComposition(const OMString& name) const
    {
        return static_cast<const SerializableCompositionRow<Owner>*>(findCompositionRow(name));
    }
    const SerializableLinkRow<Owner>* findLink(const OMString& name) const
    {
        return static_cast<const SerializableLinkRow<Owner>*>(findLinkRow(name));
    }

    // Writes (reads) the attributes in declaration order: a run of plain numbers in one call to the form when
    // it takes them, each other row through the row.
    void writeAttributes(const Owner& owner, SerializerForAttributes& s) const { writeAttributesAt(&owner, s); }
    void readAttributes(Owner& owner, UnserializerForAttributes& u) const { readAttributesAt(&owner, u); }
    // (a class without compositions or links, the most of them, makes no call)
    void writeCompositions(const Owner& owner, SerializerForCompositions& s) const
    {
        if (!m_compositions.empty())
            writeCompositionsAt(&owner, s);
    }
    void writeLinks(const Owner& owner, SerializerForLinks& s) const
    {
        if (!m_links.empty())
            writeLinksAt(&owner, s);
    }

    // Defaults for the attributes, compositions deleted (or reset when held by value), links cleared.
    // constructing: the owner's constructor asks (see SerializableCompositionRow::resetAtConstruction).
    // (SerializableTable prepares every table before any object of its class is made: see preparePlainRuns.)
    void reset(Owner& owner, bool constructing = false) const { resetAt(&owner, constructing); }
    // The owned objects deleted as the owner goes (objects held by value go with it).
    void deleteCompositions(Owner& owner) const { deleteCompositionsAt(&owner); }

private:
    template <typename D, typename B>
    friend class SerializableTable;

    SerializableClassTable& addAttribute(SerializableAttributeRowBase* row)
    {
        addAttributeRow(row);
        return *this;
    }
    SerializableClassTable& addComposition(SerializableCompositionRow<Owner>* row)
    {
        addCompositionRow(row);
        return *this;
    }
    SerializableClassTable& addLink(SerializableLinkRow<Owner>* row)
    {
        addLinkRow(row);
        return *this;
    }
};
