/*
 * Merges maps of socket collections level by level and writes such a map as text. The map-level
 * merge copies whole collections and passes those found on both sides to mergeCollection, which
 * works through trays and then single sockets.
 */
#include "tumgr/SocketsCollectionMaps.h"

#include <algorithm>
#include <vector>

namespace {

void mergeCollection(SocketsCollection& target, const SocketsCollection& source)
{
    for (const auto& entry : source.getItsSocketsByAddr()) {
        const SocketsByAddr& sockets = *entry.second;
        SocketsByAddr* held = target.getItsSocketsByAddr(entry.first);
        if (held == nullptr) {
            target.addItsSocketsByAddr(sockets);
            continue;
        }
        // Taken before the first append, so incoming sockets are compared with the tray's starting
        // list: with {1, 2} held and {2, 3, 3} incoming, 2 is skipped and 3 goes to addSocket
        // twice.
        const std::vector<uint8_t> before = held->getVSockets();
        for (const uint8_t socket : sockets.getVSockets()) {
            if (std::find(before.begin(), before.end(), socket) == before.end())
                held->addSocket(socket);
        }
    }
}

} // namespace

void mergeSocketsCollections(SocketsCollectionMap& target, const SocketsCollectionMap& source)
{
    if (source.empty())
        return;
    if (target.empty()) {
        target = source;
        return;
    }
    for (const auto& entry : source) {
        // Entries are matched by the collection's own key, not by entry.first.
        const auto held = target.find(entry.second.getIKeyForMap());
        if (held == target.end())
            target.emplace(entry.second.getIKeyForMap(), entry.second);
        else
            mergeCollection(held->second, entry.second);
    }
}

OMString socketsCollectionsToText(const SocketsCollectionMap& collections)
{
    OMString text;
    for (const auto& entry : collections) {
        text += "[";
        text += entry.second.toTextWithoutKey();
        text += "]";
    }
    return text;
}
