// Socket trays: adding a socket number to a tray, collections (copy, comparison with and without the key,
// replacing a tray by its own entry), the mono-socket form of a selection and the collections of a PSet.
#include "LogCapture.h"
#include "SerializationForms.h"

#include "identifiers/IdentifiersPackage.h"
#include "identifiers/SocketConfirm.h"
#include "identifiers/SocketsCollection.h"
#include "identifiers/SocketsCollectionsByPset.h"

#include <gtest/gtest.h>

#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace socketstest {

namespace {

// The comma operator drops the call's result and yields true, so the registration runs while this
// constant is initialised, before the body of a test starts.
const bool kRegistered = (registerIdentifiersPackage(), true);

// The list is set whole through setVSockets, not number by number through addSocket, so a case
// gets its sockets in the order it writes them.
SocketsByAddr tray(uint8_t address, std::vector<uint8_t> sockets)
{
    SocketsByAddr made;
    made.setUcAddr(address);
    made.setVSockets(sockets);
    return made;
}

// A collection under key with the trays given.
SocketsCollection collection(int32_t key, std::vector<SocketsByAddr> trays)
{
    // Trays go in one by one in the order given; two trays with the same address would leave just
    // the later one, as adding replaces the tray held there.
    SocketsCollection made;
    made.setIKeyForMap(key);
    for (const SocketsByAddr& t : trays)
        made.addItsSocketsByAddr(t);
    return made;
}

// The argument of the second add refers to the very tray that the add replaces. An add that
// released the held tray before copying the argument would read freed memory, so the sockets 2 and
// 5 and the count of one must survive.
TEST(SocketsCollection, AddingItsOwnEntryAgainKeepsIt)
{
    SocketsCollection c;
    SocketsByAddr tray;
    tray.setUcAddr(3);
    tray.setVSockets({2, 5});
    c.addItsSocketsByAddr(tray);
    c.addItsSocketsByAddr(*c.getItsSocketsByAddr(3));
    ASSERT_NE(c.getItsSocketsByAddr(3), nullptr);
    EXPECT_EQ(c.getItsSocketsByAddr(3)->getVSockets(), (std::vector<uint8_t>{2, 5}));
    EXPECT_EQ(c.getItsSocketsByAddr().getCount(), 1u);
}

TEST(SocketsByAddr, AddSocketMovesARepeatedNumberToTheEndAndIgnoresZero)
{
    // Traced: 4 gives {4}, 2 gives {4, 2}, 0 changes nothing, the second 4 leaves its old place
    // and goes last to give {2, 4}, and 9 ends with {2, 4, 9}.
    SocketsByAddr sockets;
    for (uint8_t socket : {4, 2, 0, 4, 9})
        sockets.addSocket(socket);
    EXPECT_EQ(sockets.getVSockets(), (std::vector<uint8_t>{2, 4, 9}));
}

TEST(SocketsCollection, ACopyOwnsItsTraysAndTheTextShowsThemInAddressOrder)
{
    // Address 9 is added before address 2 on purpose: the text below can then show 2 first only if
    // the trays are ordered by address and not by insertion.
    SocketsCollection original = collection(4, {tray(9, {1}), tray(2, {3, 1})});
    SocketsCollection copy(original);
    SocketsCollection assigned;
    assigned = original;
    for (SocketsCollection* c : {&copy, &assigned}) {
        EXPECT_TRUE(*c == original);
        ASSERT_NE(c->getItsSocketsByAddr(2), nullptr);
        // Different pointers under the same address show that each copy has a tray of its own. The
        // socket 5 added next must therefore make the copy differ while the original still reads
        // 3,1.
        EXPECT_NE(c->getItsSocketsByAddr(2), original.getItsSocketsByAddr(2));
        c->getItsSocketsByAddr(2)->addSocket(5);
        EXPECT_FALSE(*c == original);
    }
    EXPECT_EQ(original.getItsSocketsByAddr(2)->getVSockets(), (std::vector<uint8_t>{3, 1}));
    // An address that is not held gives a null pointer, so a caller has to test the result before
    // using it.
    EXPECT_EQ(original.getItsSocketsByAddr(7), nullptr);
    // Trays come in address order, but the sockets within one keep their list order: 3,1 is not
    // sorted.
    EXPECT_EQ(original.toTextWithoutKey(), OMString("[Addr:2 Sockets:3,1][Addr:9 Sockets:1]"));
    // Adding under an address held already replaces its tray.
    original.addItsSocketsByAddr(tray(9, {4}));
    EXPECT_EQ(original.toTextWithoutKey(), OMString("[Addr:2 Sockets:3,1][Addr:9 Sockets:4]"));
}

TEST(SocketsCollection, ComparisonWithAndWithoutTheKey)
{
    const SocketsCollection base = collection(1, {tray(2, {3, 4}), tray(5, {1})});
    // The order in which trays were added does not count, as "same" shows, but the order of the
    // sockets in a tray does. A tray without sockets still counts: the added tray 6 is empty and
    // breaks equality.
    const struct {
        const char* name;
        SocketsCollection other;
        bool withKey;
        bool withoutKey;
    } cases[] = {
        {"same", collection(1, {tray(5, {1}), tray(2, {3, 4})}), true, true},
        {"other key", collection(7, {tray(2, {3, 4}), tray(5, {1})}), false, true},
        {"socket order", collection(1, {tray(2, {4, 3}), tray(5, {1})}), false, false},
        {"tray missing", collection(1, {tray(2, {3, 4})}), false, false},
        {"tray added", collection(1, {tray(2, {3, 4}), tray(5, {1}), tray(6, {})}), false, false},
        {"other address", collection(1, {tray(2, {3, 4}), tray(8, {1})}), false, false},
        {"empty", collection(1, {}), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base.isEqual(c.other, true), c.withKey);
        EXPECT_EQ(base == c.other, c.withKey);
        EXPECT_EQ(base.isEqual(c.other, false), c.withoutKey);
        // The comparison is also run the other way round. In "tray added" each tray of base has
        // its equal in the other collection, so a check that walked base's trays alone would miss
        // the extra one.
        EXPECT_EQ(c.other.isEqual(base, false), c.withoutKey);
    }
}

TEST(SocketConfirm, MonoSocketConversionTakesTheFirstTrayAndLogsWhenThereAreMore)
{
    const std::string many = "Many SocketsByAddr found -> first one will be used for conversion";
    // The first tray is the one with the lowest address, not the first added: trays 8 and 3 give
    // device 3. The position is the first socket in list order, 7 from {7, 5}. What cannot be
    // filled reads 255: both values without a tray, the position alone for a tray without sockets.
    const struct {
        const char* name;
        std::vector<SocketsByAddr> trays;
        uint32_t device;
        uint32_t position;
        bool logged;
    } cases[] = {
        {"no tray", {}, 255, 255, false},
        {"one tray", {tray(6, {4, 2})}, 6, 4, false},
        {"tray without socket", {tray(6, {})}, 6, 255, false},
        {"two trays", {tray(8, {1}), tray(3, {7, 5})}, 3, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SocketConfirm confirm;
        // A type is set beforehand so that the check after the conversion can show it was left
        // alone.
        confirm.setESocketConfirmType(2);
        for (const SocketsByAddr& t : c.trays)
            confirm.getItsSocketsCollection().addItsSocketsByAddr(t);
        LogCapture log;
        confirm.convertMulti2MonoSockets();
        EXPECT_EQ(confirm.getUiDeviceID(), c.device);
        EXPECT_EQ(confirm.getUiSocketPosition(), c.position);
        EXPECT_EQ(log.contains(many), c.logged);
        EXPECT_EQ(confirm.getESocketConfirmType(), 2);
        // The conversion only reads the trays; all of them are still in the collection afterwards.
        EXPECT_EQ(confirm.getItsSocketsCollection().getItsSocketsByAddr().getCount(), c.trays.size());
    }
}

TEST(SocketConfirm, CopyAndEqualityTakeTheSocketPartAndTheType)
{
    SocketConfirm base;
    EXPECT_EQ(base.getESocketConfirmType(), SocketConfirm::Enum_SOCKET_CONFIRM_NOT_USED);
    base.setUiDeviceID(3);
    base.getItsSocketsCollection().addItsSocketsByAddr(tray(3, {2}));
    base.setESocketConfirmType(1);
    SocketConfirm copy;
    copy = base;
    EXPECT_TRUE(copy == base);
    // Each entry alters one part alone, so a comparison that skipped that part would fail at its
    // index. The last two reach into the collection: a socket in a tray, then the collection's
    // key.
    const std::vector<void (*)(SocketConfirm&)> changes = {
        [](SocketConfirm& c) { c.setESocketConfirmType(2); },
        [](SocketConfirm& c) { c.setUiDeviceID(4); },
        [](SocketConfirm& c) { c.setUiSocketPosition(1); },
        [](SocketConfirm& c) { c.getItsSocketsCollection().getItsSocketsByAddr(3)->addSocket(9); },
        [](SocketConfirm& c) { c.getItsSocketsCollection().setIKeyForMap(5); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Every change starts from a new copy of base; on a shared object an earlier difference
        // would hide a later one that is not compared.
        SocketConfirm changed(base);
        changes[i](changed);
        EXPECT_FALSE(changed == base) << i;
    }
}

TEST(SocketsCollectionsByPset, KeyAndCollectionsInOrderMakeEquality)
{
    SocketsCollectionsByPset base;
    EXPECT_EQ(base.getUiPsetNb(), 0u);
    EXPECT_EQ(base.getItsSocketsCollectionCount(), 0u);
    base.setUiPsetNb(12);
    SocketsCollection source = collection(1, {tray(2, {3})});
    // The add stores a copy and returns a pointer to that copy, which base owns. Changing source
    // later does not reach it.
    SocketsCollection* held = base.addItsSocketsCollection(source);
    EXPECT_NE(held, &source);
    base.addItsSocketsCollection(collection(2, {tray(4, {1})}));
    EXPECT_EQ(base.getItsSocketsCollectionCount(), 2u);

    SocketsCollectionsByPset copy(base);
    EXPECT_TRUE(copy == base);
    EXPECT_NE(copy.getItsSocketsCollection().getFirst(), held);
    // Altering the copy's first collection must leave the one behind held as it was, which shows
    // that copying goes down to the trays.
    copy.getItsSocketsCollection().getFirst()->getItsSocketsByAddr(2)->addSocket(8);
    EXPECT_FALSE(copy == base);
    EXPECT_EQ(held->getItsSocketsByAddr(2)->getVSockets(), (std::vector<uint8_t>{3}));

    SocketsCollectionsByPset otherPset(base);
    otherPset.setUiPsetNb(13);
    EXPECT_FALSE(otherPset == base);
    // The same PSet number and the same two collections in the opposite order are not equal: here
    // the sequence counts, unlike the trays within one collection.
    SocketsCollectionsByPset reversed;
    reversed.setUiPsetNb(12);
    reversed.addItsSocketsCollection(collection(2, {tray(4, {1})}));
    reversed.addItsSocketsCollection(source);
    EXPECT_FALSE(reversed == base);

    // Each serialization form has to bring back the number, the collections and their order, since
    // the equality checked covers all three.
    for (Enum_SerializationType type : serializationForms()) {
        SocketsCollectionsByPset read;
        ASSERT_TRUE(roundTrip(type, base, read)) << type;
        EXPECT_TRUE(read == base) << type;
    }
}

} // namespace

} // namespace socketstest
