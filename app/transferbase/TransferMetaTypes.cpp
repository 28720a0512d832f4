/*
 * Makes the argument types of queued signals known to Qt at run time, in one function.
 */
#include "transferbase/TransferMetaTypes.h"

#include "berth/BerthEnums.h"
#include "berth/berthInfo.h"
#include "transferbase/sLoadInfo.h"
#include "transferbase/ContextError.h"
#include "transferbase/ControllerInfo.h"
#include "transferbase/ETransferAction.h"
#include "transferbase/RetrieveConfiguration.h"

#include <QMetaType>
#include <QSqlDatabase>

void registerTransferMetaTypes()
{
    // Qt copies queued arguments by their registered type; for an unregistered one it prints a
    // warning and does not deliver the call.
    qRegisterMetaType<ETransferAction>("ETransferAction");
    qRegisterMetaType<ERetrieveType>("ERetrieveType");
    qRegisterMetaType<RetrieveConfiguration>("RetrieveConfiguration");
    qRegisterMetaType<ControllerInfo>("ControllerInfo");
    qRegisterMetaType<QSqlDatabase>("QSqlDatabase");
    qRegisterMetaType<sLoadInfo>("sLoadInfo");
    qRegisterMetaType<ContextError>("ContextError");
    // The list is a type of its own to Qt: registering ContextError alone does not cover it.
    qRegisterMetaType<QList<ContextError>>("QList<ContextError>");
    qRegisterMetaType<berthInfo>("berthInfo");
    qRegisterMetaType<Enum_BerthClientErrorType>("Enum_BerthClientErrorType");
    qRegisterMetaType<Enum_DeviceRwResult>("Enum_DeviceRwResult");
}
