// ControllersTree: the tool model and user comment of a tool item, from a stored result the tool took part in.
#include "controllerstree/ControllersTree.h"

#include "base/RhpBinary.h"
#include "database/ControllersTreeStore.h"
#include "database/StoredForms.h"
#include "resultmodels/FilteredTreeItem.h"
#include "results/Result.h"
#include "results/SpindleParams.h"

// Four values of the tool item (spindle, unit, controller and serial) find a stored result, whose
// GUID pair then leads to its content. When none is found, the item keeps what it had.
void ControllersTree::setupToolInfo(FilteredTreeItem* item)
{
    if (!item)
        return;
    QVariant guid1;
    QVariant guid2;
    if (!ControllersTreeStore::findToolResult(item->data(QStringLiteral("spindleID")),
                                              item->data(QStringLiteral("TU_ID_inController")),
                                              item->data(QStringLiteral("Controller_Identifier")),
                                              item->data(QStringLiteral("spindleSerial")), guid1, guid2))
        return;
    setupToolInfoFromResult(item, guid1, guid2);
}

// Each check returns before the two inserts at the end, so the item gets both texts from one
// result or is left untouched. No dataChanged is emitted here.
void ControllersTree::setupToolInfoFromResult(FilteredTreeItem* item, const QVariant& guid1, const QVariant& guid2)
{
    if (!item)
        return;
    QByteArray markup;
    if (!ControllersTreeStore::findResultMarkup(guid1, guid2, markup))
        return;
    // A blob that does not uncompress within its own claim is not a result.
    const QByteArray bytes = uncompressBounded(markup);
    // Empty bytes stand for a missing content as well as for one that failed to uncompress.
    if (bytes.isEmpty())
        return;
    Result result;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (!result.unserialize(
            RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size())), type))
        return;
    const SpindleParams* spindle = result.findItsSpindleParams(
        static_cast<int32_t>(item->data(QStringLiteral("spindleID")).toUInt()));
    // The result may hold no parameters for this spindleID; the pointer is null then.
    if (!spindle)
        return;
    // Both strings are read as UTF-8, up to their first zero byte.
    item->m_itemData.insert(QStringLiteral("toolModel"), QString::fromUtf8(spindle->getSModel().c_str()));
    item->m_itemData.insert(QStringLiteral("userComment"), QString::fromUtf8(spindle->getSUserComment().c_str()));
}
