// The reply classes that are serialised objects, walked through the class registry: each attribute changed
// alone is seen by equality and carried by a copy, and every class round-trips through every stored form.
#include "LogCapture.h"
#include "SerializationForms.h"

#include "protocol/ProtocolRepliesPackage.h"
#include "serialization/SerializableClassOps.h"
#include "serialization/SerializableClassRegistry.h"
#include "serialization/SerializableTreeOperations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace replyregistrytest {

namespace {

const char* const kReplyClasses[] = {"DriveParamReadingReplyData",
                                     "EndFittingConfigReadingReplyData",
                                     "GeoLocKravionLastPositionReadingReplyData",
                                     "GetDumpInfoReadingReplyData",
                                     "PingReadingReplyData",
                                     "RemovableAccessoryConfigReadingReplyData",
                                     "SpindleParamReadingReplyData",
                                     "TessenConfigInfoListReadingReplyData",
                                     "TessenConfigReadingReplyData",
                                     "ToolStatus",
                                     "VortelHeadConfigReadingReplyData",
                                     "WorkGroupConfigReadingReplyData"};

std::unique_ptr<Serializable> create(const char* name)
{
    registerProtocolRepliesPackage();
    return std::unique_ptr<Serializable>(SerializableClassRegistry::instance().create(name));
}

// One line per attribute whose change alone equality misses or a copy does not carry.
std::vector<std::string> attributeFaults(const char* name)
{
    std::vector<std::string> faults;
    const SerializableClassOps* ops = SerializableClassRegistry::instance().find(name)->ops;
    for (uint32_t i = 0; i < ops->attributeCount(); ++i) {
        std::unique_ptr<Serializable> fresh = create(name), changed = create(name);
        fresh->resetToDefault();
        changed->resetToDefault();
        const SerializableClassOps::AttributeInfo row = ops->changeAttribute(*changed, i, 11 + i);
        if (row.options.compared && ops->sameValue(*changed, *fresh))
            faults.push_back(std::string(row.name) + ": equality misses the change");
        std::unique_ptr<Serializable> copy = create(name);
        ops->assign(*copy, *changed);
        if (row.options.copied && !ops->sameValue(*copy, *changed))
            faults.push_back(std::string(row.name) + ": the copy does not carry the change");
    }
    return faults;
}

} // namespace

TEST(ReplyRegistry, EachAttributeSeenByEqualityAndCopy)
{
    for (const char* name : kReplyClasses) {
        SCOPED_TRACE(name);
        ASSERT_NE(create(name), nullptr);
        EXPECT_EQ(attributeFaults(name), std::vector<std::string>());
    }
}

TEST(ReplyRegistry, EveryClassRoundTripsThroughEveryForm)
{
    SerializerFactoryScope factory;
    for (const char* name : kReplyClasses) {
        SCOPED_TRACE(name);
        std::unique_ptr<Serializable> filled = create(name);
        ASSERT_NE(filled, nullptr);
        SerializableTreeOperations::fillTree(*filled, 23);
        std::unique_ptr<Serializable> fresh = create(name);
        EXPECT_FALSE(SerializableTreeOperations::treesEqual(*filled, *fresh)) << "generated values";
        for (const Enum_SerializationType type : serializationForms()) {
            std::unique_ptr<Serializable> read = create(name);
            ASSERT_TRUE(roundTrip(type, *filled, *read)) << type;
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *read)) << type;
        }
    }
}

} // namespace replyregistrytest
