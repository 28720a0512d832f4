// The registry-driven check of a model class: the class found by its class name in the class registry,
// created twice, filled with generated values and sent through every serialisation form, copied and reset.
// The result model and the configuration model run it over every class they declare.
#pragma once

#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/SerializableClassOps.h"
#include "serialization/SerializableClassRegistry.h"
#include "serialization/SerializableTreeOperations.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace registrytest {

// The class names of objects made here (constructing one registers its class).
template <typename... T> std::vector<OMString> classNames()
{
    return {T().getClassName()...};
}

inline std::unique_ptr<Serializable> createRegistered(const OMString& name)
{
    return std::unique_ptr<Serializable>(SerializableClassRegistry::instance().create(name));
}

struct RegistryCheck {
    // Generated values differ from the defaults (false for a class whose generated tree stays empty).
    bool generatedDiffers = true;
    // A reset object equals a new one.
    bool resetGivesDefaults = true;
};

// Runs the whole check on the registered class name; for classes where a generated tree depends on the
// object, decide returns the check to apply to the filled object.
template <typename Decide> void expectRegisteredClassRoundTrips(const OMString& name, uint32_t seed, Decide decide)
{
    SCOPED_TRACE(name.str());
    SerializerFactoryScope factory; // built outside the log captures: it logs while it is built
    const SerializableClassRegistry::Entry* entry = SerializableClassRegistry::instance().find(name);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->ops, nullptr);
    EXPECT_TRUE(entry->ops->check());
    std::unique_ptr<Serializable> filled = createRegistered(name);
    ASSERT_NE(filled, nullptr);
    std::unique_ptr<Serializable> fresh = createRegistered(name);
    fresh->resetToDefault();
    EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *fresh)) << "constructor defaults";

    SerializableTreeOperations::fillTree(*filled, seed);
    const RegistryCheck check = decide(*filled);
    EXPECT_EQ(SerializableTreeOperations::treesEqual(*filled, *fresh), !check.generatedDiffers) << "generated values";
    for (Enum_SerializationType type : serializationForms()) {
        std::unique_ptr<Serializable> read = createRegistered(name);
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, *filled, *read)) << serializationTypeText(type);
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *read)) << serializationTypeText(type);
        EXPECT_EQ(log.text(), "") << serializationTypeText(type);
    }
    std::unique_ptr<Serializable> clone = createRegistered(name);
    SerializableTreeOperations::copyTree(*clone, *filled);
    EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *clone)) << "clone";
    clone->resetToDefault();
    if (check.resetGivesDefaults) {
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(*clone, *fresh)) << "reset";
    }
}

inline void expectRegisteredClassRoundTrips(const OMString& name, uint32_t seed)
{
    expectRegisteredClassRoundTrips(name, seed, [](const Serializable&) { return RegistryCheck(); });
}

} // namespace registrytest
