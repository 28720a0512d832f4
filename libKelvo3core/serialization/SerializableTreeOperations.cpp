#include "serialization/SerializableTreeOperations.h"

#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "base/RhpBinary.h"
#include "serialization/SerializableClassOps.h"
#include "serialization/SerializableTreeIndex.h"

namespace {
const SerializableClassOps* opsOf(const Serializable& object)
{
    const SerializableClassRegistry::Entry* entry = SerializableClassRegistry::instance().find(object.getClassName());
    return entry == nullptr ? nullptr : entry->ops;
}

RhpBinary binaryFormOf(const Serializable& object)
{
    RhpBinary bytes;
    BinarySerializer writer;
    writer.serialize(object, bytes, SERIALIZATION_BINARY);
    return bytes;
}
} // namespace

bool SerializableTreeOperations::treesEqual(const Serializable& a, const Serializable& b)
{
    const SerializableTreeComparison cmp(a, b);
    return objectsEqual(&a, &b, cmp);
}

bool SerializableTreeOperations::objectsEqual(const Serializable* a, const Serializable* b,
                                              const SerializableTreeComparison& cmp)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    if (a->getClassName() != b->getClassName())
        return false;
    const SerializableClassOps* ops = opsOf(*a);
    if (ops != nullptr)
        return ops->equal(*a, *b, cmp);
    return binaryFormOf(*a) == binaryFormOf(*b);
}

void SerializableTreeOperations::copyTree(Serializable& to, const Serializable& from)
{
    if (&to == &from)
        return;
    SerializableTreeCopy copy;
    copyObject(to, from, copy);
    for (const auto& pair : copy.getPairs()) {
        const SerializableClassOps* ops = opsOf(*pair.first);
        if (ops != nullptr)
            ops->copyLinks(*pair.second, *pair.first, copy);
    }
}

void SerializableTreeOperations::copyObject(Serializable& to, const Serializable& from, SerializableTreeCopy& copy)
{
    copy.record(&from, &to);
    const SerializableClassOps* ops = opsOf(from);
    if (ops != nullptr) {
        ops->copy(to, from, copy);
        return;
    }
    const RhpBinary bytes = binaryFormOf(from);
    BinaryUnserializer reader;
    reader.unserialize(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength(), to);
}

Serializable* SerializableTreeOperations::cloneObject(const Serializable& from, SerializableTreeCopy& copy)
{
    Serializable* clone = SerializableClassRegistry::instance().create(from.getClassName());
    if (clone != nullptr)
        copyObject(*clone, from, copy);
    return clone;
}

void SerializableTreeOperations::fillTree(Serializable& root, uint32_t seed)
{
    fillObject(root, seed, 0);
    const SerializableTreeIndex index(root);
    uint32_t objectSeed = seed;
    for (Serializable* object : index.getObjects()) {
        const SerializableClassOps* ops = opsOf(*object);
        if (ops != nullptr)
            ops->fillLinks(*object, index.getObjects(), objectSeed++);
    }
}

void SerializableTreeOperations::fillObject(Serializable& object, uint32_t seed, int depth)
{
    const SerializableClassOps* ops = opsOf(object);
    if (ops != nullptr)
        ops->fill(object, seed, depth);
}
