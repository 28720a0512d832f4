#include "protocol/ProtocolRepliesPackage.h"

#include "protocol/DriveParamReadingReplyData.h"
#include "protocol/EndFittingConfigReadingReplyData.h"
#include "protocol/GeoLocKravionLastPositionReadingReplyData.h"
#include "protocol/GetDumpInfoReadingReplyData.h"
#include "protocol/PingReadingReplyData.h"
#include "protocol/RemovableAccessoryConfigReadingReplyData.h"
#include "protocol/SpindleParamReadingReplyData.h"
#include "protocol/TessenConfigInfoListReadingReplyData.h"
#include "protocol/TessenConfigReadingReplyData.h"
#include "protocol/ToolStatusReadingReplyData.h"
#include "protocol/VortelHeadConfigReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"

void registerProtocolRepliesPackage()
{
    static const bool registered = registerTableClasses<
        DriveParamReadingReplyData, EndFittingConfigReadingReplyData, GeoLocKravionLastPositionReadingReplyData,
        GetDumpInfoReadingReplyData, PingReadingReplyData, RemovableAccessoryConfigReadingReplyData,
        SpindleParamReadingReplyData, TessenConfigInfoListReadingReplyData, TessenConfigReadingReplyData,
        ToolStatusReadingReplyData::ToolStatus, VortelHeadConfigReadingReplyData, WorkGroupConfigReadingReplyData>();
    (void)registered;
}
