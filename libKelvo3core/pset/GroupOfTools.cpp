#include "pset/GroupOfTools.h"

#include "serialization/SerializableValueRow.h"
#include "sysconfig/ChannelListCodec.h"

#include <cstdlib>
#include <string>

void GroupOfTools::declareTable(SerializableClassTable<GroupOfTools>& table)
{
    typedef GroupOfTools C;
    // Two lists are equal when they have the same length and each number of either occurs in the other: the
    // rule of the channel lists.
    table.name("GroupOfTools")
        .row(new SerializableValueRow<C, OMList<uint32_t>, ChannelListCodec>(1, "ListOfTools", &C::ListOfTools,
                                                                             OMList<uint32_t>(), -1))
        .attribute(2, "sName", &C::sName, OMString());
}

void GroupOfTools::unserializeAttributes(UnserializerForAttributes& u)
{
    ListOfTools.removeAll();
    SerializableTable<GroupOfTools, SerializableCompatiblePersistentItem>::unserializeAttributes(u);
}

OMList<int32_t> GroupOfTools::getListOfToolsAsInt() const
{
    OMList<int32_t> tools;
    for (uint32_t tool : ListOfTools)
        tools.add(static_cast<int32_t>(tool));
    return tools;
}

OMString GroupOfTools::listOfToolsToString(const OMList<uint32_t>& tools)
{
    std::string text;
    for (uint32_t tool : tools)
        text += std::to_string(tool) + ",";
    return OMString(text.c_str());
}

void GroupOfTools::stringToListOfTools(const OMString& text, OMList<uint32_t>& tools)
{
    tools.removeAll();
    const std::string all(text.c_str());
    std::size_t start = 0;
    for (std::size_t comma = all.find(','); comma != std::string::npos; comma = all.find(',', start)) {
        const std::string piece = all.substr(start, comma - start);
        start = comma + 1;
        if (piece.empty())
            continue;
        const long number = std::strtol(piece.c_str(), nullptr, 10);
        tools.add(static_cast<uint32_t>(number));
    }
}

SERIALIZABLE_TABLE_INSTANCE(GroupOfTools)
