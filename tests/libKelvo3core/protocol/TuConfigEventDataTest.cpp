// The unit-configuration event: the configuration written in a text form travels in the event's text and reads
// back equal, whichever form it was written in; a text that is no configuration does not read.
#include "LogCapture.h"
#include "ReplyTestSupport.h"
#include "SerializationForms.h"

#include "protocol/TuConfigEventData.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUMgrConfig.h"
#include "toolconfig/ToolConfigPackage.h"

#include <gtest/gtest.h>

#include <string>

TEST(TuConfigEventData, TheConfigurationTravelsInTheTextInEveryTextForm)
{
    registerToolConfigPackage();
    SerializerFactoryScope factory;
    TUMgrConfig config;
    TUConfig* unit = config.newItsTUConfig(51, static_cast<TYPE_TU>(2));
    unit->getItsTUConfigBT()->setSHostname("dock-2");
    unit->newItsToolConfig()->setUiToolId(51);
    config.newItsTUConfig(0, static_cast<TYPE_TU>(1))->newItsToolConfig()->newItsToolConfigCabledTool();
    for (Enum_SerializationType type : {SERIALIZATION_MARKUP, SERIALIZATION_XMLMARKUP, SERIALIZATION_JSON}) {
        SCOPED_TRACE(type);
        TuConfigEventData sent;
        sent.setUnitId(4);
        ASSERT_TRUE(sent.setTUMgrConfig(config, type));
        ASSERT_TRUE(sent.isEncodable());
        TuConfigEventData received;
        ASSERT_EQ(decodeBytes(received, textOf(sent.encode())), 0);
        EXPECT_EQ(received.getUnitId(), 4);
        TUMgrConfig read;
        ASSERT_TRUE(received.readTUMgrConfig(read));
        EXPECT_TRUE(read == config);
    }
    TuConfigEventData garbage;
    garbage.setData(RhpString("no configuration here"));
    TUMgrConfig read;
    LogCapture log;
    EXPECT_FALSE(garbage.readTUMgrConfig(read));
}
