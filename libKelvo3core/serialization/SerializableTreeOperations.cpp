#include "serialization/SerializableTreeOperations.h"

#include "base/Loggable.h"
#include "serialization/SerializableClassOps.h"
#include "serialization/SerializableTreeIndex.h"

namespace {
const SerializableClassOps* opsOf(const Serializable& object)
{
    const SerializableClassRegistry::Entry* entry = SerializableClassRegistry::instance().find(object.getClassName());
    if (entry == nullptr || entry->ops == nullptr)
        KLOG_STATIC(Loggable::ERROR, "SerializableTreeOperations", "opsOf",
                    "No operations registered for class " + object.getClassName());
    return entry == nullptr ? nullptr : entry->ops;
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
    if (a == b)
        return true;
    const SerializableClassOps* ops = opsOf(*a);
    return ops != nullptr && ops->equal(*a, *b, cmp);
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
    if (ops != nullptr)
        ops->copy(to, from, copy);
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
