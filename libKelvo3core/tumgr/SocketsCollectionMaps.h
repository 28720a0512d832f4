// Functions over maps of socket collections (tightening-unit key to SocketsCollection, ascending keys): merging
// one map into another, and the text of a map of collections.
// Not thread-safe: the caller owns both maps.
#pragma once

#include "framework/OMString.h"
#include "identifiers/SocketsCollection.h"

#include <cstdint>
#include <map>

using SocketsCollectionMap = std::map<int32_t, SocketsCollection>;

// Folds source into target: a collection of a key the target lacks is copied in; otherwise, address by address,
// a tray the target's collection lacks is copied in, and the sockets of a tray it has that its list did not hold
// are appended (0 ignored). Only the target changes.
void mergeSocketsCollections(SocketsCollectionMap& target, const SocketsCollectionMap& source);

// For each collection in the map's order, "[", its text without the key and "]".
OMString socketsCollectionsToText(const SocketsCollectionMap& collections);
