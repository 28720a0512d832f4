// SerializableTreeOperations: deep comparison, deep copy and generated filling of object trees, by the class
// tables of SerializableTable.h, or the operations a class without a table registers (see SerializableClassOps):
// an object of a class with neither equals only itself and is not copied (logged).
// Not thread-safe: a tree is handled on one thread at a time.
#pragma once

#include "framework/OMString.h"
#include "serialization/Serializable.h"
#include "serialization/SerializableClassRegistry.h"
#include "serialization/SerializableTreeComparison.h"
#include "serialization/SerializableTreeCopy.h"

#include <cstdint>
#include <type_traits>

namespace SerializableTreeDetail {
// True when T is itself declared with a table (SerializableTable.h).
template <typename T, typename = void>
struct HasOwnTable : std::false_type {
};
template <typename T>
struct HasOwnTable<T, std::void_t<typename T::SerializableTableClass>>
    : std::is_same<typename T::SerializableTableClass, T> {
};
} // namespace SerializableTreeDetail

class SerializableTreeOperations {
public:
    // Composed objects are generated down to this depth (the root is depth 0).
    static constexpr int kMaxFillDepth = 3;

    // Same classes, attributes and compositions; links point at the same positions of their trees.
    static bool treesEqual(const Serializable& a, const Serializable& b);
    static bool objectsEqual(const Serializable* a, const Serializable* b, const SerializableTreeComparison& cmp);

    // Makes to (of from's class) a deep copy of from: composed objects are cloned, links to objects of the
    // copied tree point at their copies, links to objects outside it are kept.
    static void copyTree(Serializable& to, const Serializable& from);
    static void copyObject(Serializable& to, const Serializable& from, SerializableTreeCopy& copy);
    // A new object of from's class holding a copy of it; null when the class is not registered.
    static Serializable* cloneObject(const Serializable& from, SerializableTreeCopy& copy);

    // Generated non-default values throughout the tree, then links to objects of the tree.
    static void fillTree(Serializable& root, uint32_t seed);
    static void fillObject(Serializable& object, uint32_t seed, int depth);

    // A new object of the named class when it is a T; null (nothing kept) otherwise.
    template <typename T>
    static T* createAs(const OMString& className)
    {
        // Most often the stored class is T itself: made without the registry's look-up.
        if constexpr (SerializableTreeDetail::HasOwnTable<T>::value) {
            if (T* own = T::createIfNamed(className))
                return own;
        }
        Serializable* object = SerializableClassRegistry::instance().create(className);
        T* typed = dynamic_cast<T*>(object);
        if (typed == nullptr)
            delete object;
        return typed;
    }

    template <typename T>
    static T* cloneAs(const T* from, SerializableTreeCopy& copy)
    {
        if (from == nullptr)
            return nullptr;
        Serializable* clone = cloneObject(*from, copy);
        T* typed = dynamic_cast<T*>(clone);
        if (typed == nullptr)
            delete clone;
        return typed;
    }

    // A generated object of some registered class that is a T (chosen by the seed), or null.
    template <typename T>
    static T* createSample(uint32_t seed, int depth)
    {
        const std::vector<OMString> names = SerializableClassRegistry::instance().getClassNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            T* object = createAs<T>(names[(seed + i) % names.size()]);
            if (object != nullptr) {
                fillObject(*object, seed, depth);
                return object;
            }
        }
        return nullptr;
    }
};
