/*
 * Registers the types that transfer signals carry with Qt's meta-type system under their names, so
 * that queued connections between threads can copy them; it has to run before such signals are
 * sent.
 */
#include "transfer/TransferMetaTypes.h"

#include "transfer/ContextError.h"
#include "transfer/ControllerInfo.h"
#include "transfer/ETransferAction.h"
#include "transfer/RetrieveConfiguration.h"

#include <QMetaType>
#include <QSqlDatabase>

void registerTransferMetaTypes()
{
    qRegisterMetaType<ETransferAction>("ETransferAction");
    qRegisterMetaType<ERetrieveType>("ERetrieveType");
    qRegisterMetaType<RetrieveConfiguration>("RetrieveConfiguration");
    qRegisterMetaType<ControllerInfo>("ControllerInfo");
    qRegisterMetaType<QSqlDatabase>("QSqlDatabase");
    qRegisterMetaType<ContextError>("ContextError");
    qRegisterMetaType<QList<ContextError>>("QList<ContextError>");
}
