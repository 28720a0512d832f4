// SerializableCompatiblePersistentItem: a Serializable object that can be stored in and loaded from a
// markup or XML markup persistence buffer: the whole object is serialised in the buffer's own form through
// the serializer factory, and the complete text is exchanged with the buffer.
// Results: 0 success, -2 the object could not be read from the support, -3 it could not be stored.
// Thread rule: not thread-safe; an object is stored or loaded on one thread at a time.
#pragma once

#include "serialization/Serializable.h"

class PersistenceSupport;

class SerializableCompatiblePersistentItem : public Serializable {
public:
    SerializableCompatiblePersistentItem() = default;
    ~SerializableCompatiblePersistentItem() override = default;

    // Reads the object from the support's text; the main node name and style-sheet reference found are
    // handed to the support. The second argument is not used.
    int Load(PersistenceSupport* support, const int& mode);
    // Writes the object into the support's text, under the support's main node name and style sheet.
    int Store(PersistenceSupport* support);
};
