// ControllersTree: the tool model and user comment of a tool item, from a stored result the tool took part in.
#include "controllerstree/ControllersTree.h"

#include "base/RhpBinary.h"
#include "database/Datas.h"
#include "database/SqlQueryHelpers.h"
#include "database/StoredForms.h"
#include "resultmodels/FilteredTreeItem.h"
#include "results/Result.h"
#include "results/SpindleParams.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

const char* const kToolsUnit = "ControllersTree";

const QString SQL_TOOL_RESULT = QStringLiteral(
    "SELECT DISTINCT tools_resGUIDFirstPart, tools_resGUIDSecondPart FROM Tools_table WHERE tools_spindleID=:tId AND "
    "tools_tuID=:tuId AND tools_cUniqueIdentifier=:cId AND tools_spindleSerial=:sn");
const QString SQL_RESULT_MARKUP = QStringLiteral(
    "SELECT res_markup, res_resNum FROM Result_table WHERE res_GUIDFirstPart=:GUID1 AND res_GUIDSecondPart=:GUID2 "
    "AND ((res_type = 1) OR (res_type = 2) OR (res_type = 3) OR (res_type = 4))");

QString sqlErrorText(const QSqlQuery& query)
{
    return QStringLiteral("SQL Error : ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text();
}

} // namespace

void ControllersTree::setupToolInfo(FilteredTreeItem* item)
{
    if (!item)
        return;
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    if (!query)
        return;
    query->prepare(SQL_TOOL_RESULT);
    query->bindValue(QStringLiteral(":tId"), item->data(QStringLiteral("spindleID")));
    query->bindValue(QStringLiteral(":tuId"), item->data(QStringLiteral("TU_ID_inController")));
    query->bindValue(QStringLiteral(":cId"), item->data(QStringLiteral("Controller_Identifier")));
    query->bindValue(QStringLiteral(":sn"), item->data(QStringLiteral("spindleSerial")));
    if (!execSqlQuery(query.get(), QStringLiteral("setupToolInfo"))) {
        APP_CRITICAL(kToolsUnit, sqlErrorText(*query));
        return;
    }
    if (!query->next())
        return;
    const QVariant guid1 = query->value(0);
    const QVariant guid2 = query->value(1);
    query.reset();
    setupToolInfoFromResult(item, guid1, guid2);
}

void ControllersTree::setupToolInfoFromResult(FilteredTreeItem* item, const QVariant& guid1, const QVariant& guid2)
{
    if (!item)
        return;
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    if (!query)
        return;
    query->prepare(SQL_RESULT_MARKUP);
    query->bindValue(QStringLiteral(":GUID1"), guid1);
    query->bindValue(QStringLiteral(":GUID2"), guid2);
    if (!execSqlQuery(query.get(), QStringLiteral("setupToolInfoFromResult"))) {
        APP_CRITICAL(kToolsUnit, sqlErrorText(*query));
        return;
    }
    if (!query->next())
        return;
    // A blob that does not uncompress within its own claim is not a result.
    const QByteArray bytes = uncompressBounded(query->value(0).toByteArray());
    query.reset();
    if (bytes.isEmpty())
        return;
    Result result;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (!result.unserialize(RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      static_cast<uint32_t>(bytes.size())),
                            type))
        return;
    const SpindleParams* spindle =
        result.findItsSpindleParams(static_cast<int32_t>(item->data(QStringLiteral("spindleID")).toUInt()));
    if (!spindle)
        return;
    item->m_itemData.insert(QStringLiteral("toolModel"), QString::fromUtf8(spindle->getSModel().c_str()));
    item->m_itemData.insert(QStringLiteral("userComment"), QString::fromUtf8(spindle->getSUserComment().c_str()));
}
