// The event classes that are serialised objects, walked through the class registry: each attribute changed
// alone is seen by equality and carried by a copy, and every class round-trips through every stored form.
#include "SerializationForms.h"

#include "protocol/ProtocolEventsPackage.h"
#include "serialization/SerializableClassOps.h"
#include "serialization/SerializableClassRegistry.h"
#include "serialization/SerializableTreeOperations.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const kEventClasses[] = {"CurveBinaryEventData", "ResultBinaryEventData", "SubscriptionEventData",
                                     "TessenConfigChangedEventData", "ToolServiceLockStatusEventDataV4"};

std::unique_ptr<Serializable> create(const char* name)
{
    registerProtocolEventsPackage();
    return std::unique_ptr<Serializable>(SerializableClassRegistry::instance().create(name));
}

} // namespace

TEST(EventRegistry, EachAttributeSeenAndEveryClassThroughEveryForm)
{
    SerializerFactoryScope factory;
    for (const char* name : kEventClasses) {
        SCOPED_TRACE(name);
        ASSERT_NE(create(name), nullptr);
        const SerializableClassOps* ops = SerializableClassRegistry::instance().find(name)->ops;
        for (uint32_t i = 0; i < ops->attributeCount(); ++i) {
            std::unique_ptr<Serializable> fresh = create(name), changed = create(name), copy = create(name);
            const SerializableClassOps::AttributeInfo row = ops->changeAttribute(*changed, i, 11 + i);
            EXPECT_FALSE(ops->sameValue(*changed, *fresh)) << row.name;
            ops->assign(*copy, *changed);
            EXPECT_TRUE(ops->sameValue(*copy, *changed)) << row.name;
        }
        std::unique_ptr<Serializable> filled = create(name);
        SerializableTreeOperations::fillTree(*filled, 23);
        EXPECT_FALSE(SerializableTreeOperations::treesEqual(*filled, *create(name)));
        for (const Enum_SerializationType type : serializationForms()) {
            std::unique_ptr<Serializable> read = create(name);
            ASSERT_TRUE(roundTrip(type, *filled, *read)) << type;
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *read)) << type;
        }
    }
}
