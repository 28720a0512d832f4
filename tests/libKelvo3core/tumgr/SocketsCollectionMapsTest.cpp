// Merging maps of socket collections and their text: the worked cases of merging (new key, shared address,
// new address, socket 0) and the text of several collections.
#include "tumgr/SocketsCollectionMaps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Tray = std::pair<uint8_t, std::vector<uint8_t>>;

SocketsCollection collection(int32_t key, const std::vector<Tray>& trays)
{
    SocketsCollection c;
    c.setIKeyForMap(key);
    for (const Tray& tray : trays) {
        SocketsByAddr sockets;
        sockets.setUcAddr(tray.first);
        sockets.setVSockets(tray.second);
        c.addItsSocketsByAddr(sockets);
    }
    return c;
}

SocketsCollectionMap mapOf(const std::vector<SocketsCollection>& collections)
{
    SocketsCollectionMap map;
    for (const SocketsCollection& c : collections)
        map.emplace(c.getIKeyForMap(), c);
    return map;
}

TEST(SocketsCollectionMaps, MergesKeyByKeyAndTrayByTray)
{
    struct Case {
        const char* name;
        std::vector<SocketsCollection> target;
        std::vector<SocketsCollection> source;
        const char* merged;
    } cases[] = {
        {"empty source", {collection(1, {{3, {2}}})}, {}, "[[Addr:3 Sockets:2]]"},
        {"empty target takes the source", {}, {collection(4, {{1, {7, 8}}})}, "[[Addr:1 Sockets:7,8]]"},
        {"a new key is copied, the others stay",
         {collection(1, {{3, {2}}})},
         {collection(2, {{5, {1}}})},
         "[[Addr:3 Sockets:2]][[Addr:5 Sockets:1]]"},
        {"sockets of a shared tray are appended",
         {collection(1, {{3, {2, 5}}})},
         {collection(1, {{3, {1, 2}}})},
         "[[Addr:3 Sockets:2,5,1]]"},
        {"socket 0 adds nothing", {collection(1, {{3, {2}}})}, {collection(1, {{3, {0}}})}, "[[Addr:3 Sockets:2]]"},
        {"a tray the target lacks is copied whole, order kept",
         {collection(1, {{3, {2}}})},
         {collection(1, {{6, {9, 4, 7}}})},
         "[[Addr:3 Sockets:2][Addr:6 Sockets:9,4,7]]"},
    };
    for (const Case& c : cases) {
        SocketsCollectionMap target = mapOf(c.target);
        const SocketsCollectionMap source = mapOf(c.source);
        const SocketsCollectionMap sourceBefore = source;
        mergeSocketsCollections(target, source);
        EXPECT_EQ(std::string(socketsCollectionsToText(target).c_str()), c.merged) << c.name;
        EXPECT_EQ(socketsCollectionsToText(source), socketsCollectionsToText(sourceBefore)) << c.name;
    }
}

TEST(SocketsCollectionMaps, TextOfNoneAndOfSeveralCollections)
{
    EXPECT_EQ(std::string(socketsCollectionsToText(SocketsCollectionMap()).c_str()), "");
    const SocketsCollectionMap two = mapOf({collection(2, {{1, {1}}, {4, {}}}), collection(1, {})});
    EXPECT_EQ(std::string(socketsCollectionsToText(two).c_str()), "[][[Addr:1 Sockets:1][Addr:4 Sockets:]]");
}

} // namespace
