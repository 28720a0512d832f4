// IdBroche: one spindle taking part in a rotation step: its number and a link to the step object it runs, one
// of the rotation step's own (several spindles may run the same one). The link is not owned.
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class SpindleAction;

class IdBroche : public SerializableTable<IdBroche, SerializableCompatiblePersistentItem> {
public:
    IdBroche() { resetToDefault(); }
    explicit IdBroche(int32_t spindleNumber) : IdBroche() { iSpindleNb = spindleNumber; }
    // The number and the link: the linked step object is shared, not copied.
    SERIALIZABLE_TABLE_COPY(IdBroche)
    ~IdBroche() override = default;

    static void declareTable(SerializableClassTable<IdBroche>& table);

    IdBroche* clone() const { return new IdBroche(*this); }
    // Same number, and both links empty or both set to identical step objects.
    bool isIdentical(const IdBroche* other) const;
    bool operator!=(const IdBroche& other) const { return !isIdentical(&other); }

    SpindleAction* getItsSpindleAction() const { return itsSpindleAction; }
    void setItsSpindleAction(SpindleAction* action) { itsSpindleAction = action; }

    MODEL_ATTRIBUTE(int32_t, iSpindleNb, ISpindleNb)

private:
    SpindleAction* itsSpindleAction = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(IdBroche)
