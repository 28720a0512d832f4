// ResultTypeMapRow<Owner, T>: the table row of a unit part's per-result-type signalling entries (buzzer or
// vibrator entries) held in an owned map keyed by each entry's result type: written as one collection in
// ascending result type (also when empty); a read entry of the map's class replaces the entry filed under its
// result type, which is deleted (or kept out of the map until the next reset when it was read itself, see
// MapEntriesRead); any other class is refused without a message; a copy empties the target and
// copies every entry of the source, filed under its result type; two maps are equal when they hold the same
// number of entries and each entry has an equal one filed under its result type in the other. The owner's
// reset puts its default entries back; generated values fill one entry for each of those result types.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableOwnedMap.h"
#include "toolconfig/MapEntriesRead.h"

#include <cstdint>
#include <vector>

template <typename Owner, typename T>
class ResultTypeMapRow : public SerializableCompositionRow<Owner> {
public:
    typedef SerializableOwnedMap<int32_t, T> Map;
    typedef int32_t (T::*KeyGetter)() const;
    typedef void (T::*KeySetter)(const int32_t&);

    ResultTypeMapRow(const char* name, Map Owner::*member, MapEntriesRead Owner::*read, KeyGetter getKey,
                     KeySetter setKey, std::vector<int32_t> defaultKeys)
        : SerializableCompositionRow<Owner>(name),
          m_member(member),
          m_read(read),
          m_getKey(getKey),
          m_setKey(setKey),
          m_defaultKeys(std::move(defaultKeys))
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        std::vector<const Serializable*> objects;
        for (const auto& entry : owner.*m_member)
            objects.push_back(entry.second);
        s.serializeCompositionList(this->getName(), objects);
    }

    Serializable* create(Owner&, const OMString& className, unsigned, bool& toBeFilled) const override
    {
        T* object = SerializableTreeOperations::createAs<T>(className);
        toBeFilled = object != nullptr;
        return object;
    }

    bool fillMap(Owner& owner, Serializable* object) const override
    {
        T* entry = dynamic_cast<T*>(object);
        if (entry == nullptr)
            return false;
        MapEntriesRead& read = owner.*m_read;
        Map& map = owner.*m_member;
        const int32_t key = (entry->*m_getKey)();
        T* former = nullptr;
        if (map.lookUp(key, former) && former != entry)
            read.displace(former);
        map.add(key, entry);
        read.noteFilled(entry);
        return true;
    }

    void reset(Owner& owner) const override
    {
        (owner.*m_member).deleteAll();
        (owner.*m_read).clear();
    }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        const Map& left = a.*m_member;
        const Map& right = b.*m_member;
        if (left.getCount() != right.getCount())
            return false;
        for (const auto& entry : left) {
            T* other = nullptr;
            if (!right.lookUp((entry.second->*m_getKey)(), other)
                || !SerializableTreeOperations::objectsEqual(entry.second, other, cmp))
                return false;
        }
        return true;
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        Map& target = to.*m_member;
        target.deleteAll();
        for (const auto& entry : from.*m_member) {
            if (T* clone = SerializableTreeOperations::cloneAs<T>(entry.second, copy))
                file(target, clone);
        }
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        Map& map = owner.*m_member;
        map.deleteAll();
        for (int32_t key : m_defaultKeys) {
            T* entry = new T();
            SerializableTreeOperations::fillObject(*entry, seed++, depth + 1);
            (entry->*m_setKey)(key);
            map.add(key, entry);
        }
    }

    // Files entry under its result type, deleting an entry already filed there.
    void file(Map& map, T* entry) const
    {
        const int32_t key = (entry->*m_getKey)();
        T* former = nullptr;
        if (map.lookUp(key, former) && former != entry)
            delete former;
        map.add(key, entry);
    }

private:
    Map Owner::*m_member;
    MapEntriesRead Owner::*m_read;
    KeyGetter m_getKey;
    KeySetter m_setKey;
    std::vector<int32_t> m_defaultKeys;
};
