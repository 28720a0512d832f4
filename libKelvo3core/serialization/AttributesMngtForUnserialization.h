// AttributesMngtForUnserialization: index of the attributes of the one object being read, by number (binary
// form) and by name (text forms). Numbers index a flat table directly (numbers beyond it, which only odd data
// holds, go to an ordered map); names go to a small hash index over a name store, searched first at the entry
// after the last one found, since readers ask for the attributes in the order writers wrote them. Every table
// is kept between objects: clearing forgets the entries without freeing their storage.
// Objects of one class mostly carry the same names in the same order: a reader that names the kind of object
// it reads (useNamesOf, after clearing) has the hash index of the last object of that kind (without duplicated
// names) kept for the thread, and an object whose names follow it uses it instead of building its own; the
// first name that departs from it makes the object build its own index, and the results are the same.
// Not thread-safe: one per reader.
#pragma once

#include "base/Loggable.h"
#include "base/VStringView.h"
#include "serialization/AttributeLocationForUnserialization.h"
#include "serialization/ThreadScratch.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class AttributesMngtForUnserialization : public virtual Loggable {
public:
    // Numbers below this are held in the flat table.
    static constexpr uint32_t kDirectNumbers = 4096;

    // The slots left by the thread's previous reader are not current for this one.
    AttributesMngtForUnserialization() { nextStamp(); }
    ~AttributesMngtForUnserialization() override = default;

    // False when the number (name) is already present: the first stays.
    bool addAttributeLocation(uint32_t attributeNumber, uint32_t offset, uint32_t size)
    {
        if (attributeNumber < m_byNumber.size()) {
            NumberSlot& slot = m_byNumber[attributeNumber];
            if (slot.stamp == m_stamp)
                return false;
            slot.offset = offset;
            slot.size = size;
            slot.stamp = m_stamp;
            return true;
        }
        return addOtherNumberLocation(attributeNumber, offset, size);
    }
    bool addAttributeLocation(Veltrane::VStringView name, uint32_t offset, uint32_t size);
    bool addAttributeLocation(const char* name, uint32_t nameLength, uint32_t offset, uint32_t size);
    // The same for a name that stays where it is until clearAttributes (a name inside the reader's input):
    // it is not copied.
    bool addAttributeLocationInPlace(const char* name, uint32_t nameLength, uint32_t offset, uint32_t size);
    // False (outputs untouched, INFO note) when the data does not hold the attribute.
    bool getAttributeLocation(uint32_t attributeNumber, uint32_t& offset, uint32_t& size) const
    {
        if (attributeNumber < m_byNumber.size()) {
            const NumberSlot& slot = m_byNumber[attributeNumber];
            if (slot.stamp == m_stamp) {
                offset = slot.offset;
                size = slot.size;
                return true;
            }
        }
        return getOtherNumberLocation(attributeNumber, offset, size);
    }
    bool getAttributeLocation(const char* name, uint32_t& offset, uint32_t& size) const;
    // The same for a number of the flat table, without the note: false for any other.
    bool findDirectLocation(uint32_t attributeNumber, uint32_t& offset, uint32_t& size) const;
    // The flat table as it stands, for a reader's loop over many numbers (valid until the next add or clear):
    // find gives what findDirectLocation gives.
    struct DirectLocations;
    DirectLocations directLocations() const;
    void clearAttributes();
    // Names the kind of object whose named attributes follow (any address that stands for its class, such as
    // its class name's): see above. Call after clearAttributes, before the first name is added.
    void useNamesOf(const void* kind);

    struct NameTemplate;

private:
    struct NumberSlot {
        uint32_t offset = 0;
        uint32_t size = 0;
        uint32_t stamp = 0;
    };
    struct NamedEntry {
        // The name in place, or null when it is in m_names from nameStart.
        const char* inPlace = nullptr;
        uint32_t nameStart = 0;
        uint32_t nameLength = 0;
        uint32_t hash = 0;
        uint32_t offset = 0;
        uint32_t size = 0;
    };

public:
    struct DirectLocations {
        const NumberSlot* slots;
        uint32_t count;
        uint32_t stamp;
        bool find(uint32_t attributeNumber, uint32_t& offset, uint32_t& size) const
        {
            if (attributeNumber >= count || slots[attributeNumber].stamp != stamp)
                return false;
            offset = slots[attributeNumber].offset;
            size = slots[attributeNumber].size;
            return true;
        }
    };

private:
    bool addNamed(const char* name, uint32_t nameLength, uint32_t offset, uint32_t size, bool inPlace);
    bool addOtherNumberLocation(uint32_t attributeNumber, uint32_t offset, uint32_t size);
    bool getOtherNumberLocation(uint32_t attributeNumber, uint32_t& offset, uint32_t& size) const;
    // The entry of that name, or -1.
    int32_t findNamed(const char* name, uint32_t length, uint32_t hash) const;
    bool sameName(const NamedEntry& entry, const char* name, uint32_t length) const;
    void growNameBuckets();
    // Leaves the kind's index for an own one holding the entries added so far.
    void leaveTemplate();
    // Keeps the entries' names and index as the kind's, when they are worth it.
    void keepTemplate();
    void logNotFound(const char* name) const;
    // A new stamp: no slot is current.
    void nextStamp();

    // Entries whose stamp is the current one belong to the object being read; the slots and the stamp are the
    // thread's lent storage, so the stamps go on rising from one reader to the next.
    struct Numbers {
        std::vector<NumberSlot> byNumber;
        uint32_t stamp = 1;
        bool worthKeeping() const { return byNumber.size() <= 4096; }
    };
    ThreadScratch<Numbers> m_numbers;
    uint32_t& m_stamp = m_numbers->stamp;
    std::vector<NumberSlot>& m_byNumber = m_numbers->byNumber;
    std::map<uint32_t, AttributeLocationForUnserialization> m_otherNumbers;

    // Named entries in the order added, their names one after the other in m_names, and an open-addressing
    // table of entry index + 1 by name hash (0: free) whose size is a power of two.
    std::vector<NamedEntry> m_named;
    std::string m_names;
    std::vector<uint32_t> m_nameBuckets;
    // Where the next look-up by name starts.
    mutable uint32_t m_nextNamed = 0;

    // The kind named by useNamesOf (null: none), its kept index (null: none yet), whether the entries so far
    // are the kept index's first names (m_nameBuckets then holds none of them), and whether a name was added
    // twice.
    const void* m_kind = nullptr;
    NameTemplate* m_template = nullptr;
    bool m_following = false;
    bool m_duplicated = false;
};

inline AttributesMngtForUnserialization::DirectLocations AttributesMngtForUnserialization::directLocations() const
{
    return DirectLocations{m_byNumber.data(), static_cast<uint32_t>(m_byNumber.size()), m_stamp};
}

inline bool AttributesMngtForUnserialization::findDirectLocation(uint32_t attributeNumber, uint32_t& offset,
                                                                 uint32_t& size) const
{
    return directLocations().find(attributeNumber, offset, size);
}
