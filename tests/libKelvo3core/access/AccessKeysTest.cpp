/*
 * Checks which mounted sticks count as drives and which key files on them grant a right. The
 * fixture builds a fake root with a mount table, sysfs and udev records, and writes the public
 * half of a key pair to admin.pub. Tests put signed key files into the mount folders and let
 * ScanDrives read them through a drive list. The time is handed over as a number with each call,
 * so expiry is tested without waiting. The parsing of mount lines and of the key file's envelope
 * is tested directly, without the fixture.
 */
#include "FakeSystem.h"
#include "KeyMaker.h"
#include "LogCapture.h"
#include "TempDirectory.h"

#include "access/AccessManager.h"
#include "access/ExtraFolderDrives.h"
#include "access/KeyFileReader.h"
#include "access/LinuxRemovableDrives.h"
#include "access/ScanDrives.h"
#include "pubsub/IAccessManager.h"
#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The fixed present of these tests, in seconds. A key dated kNow + 60 is in force at kNow + 59 and
// expired at kNow + 60.
constexpr int32_t kNow = 1700000000;

// Two sticks: A (serial in sysfs only) at a folder with a space, B (serial from udev, which wins over sysfs),
// and a USB-less disk that must not count.
class AccessKeys : public testing::Test {
protected:
    void SetUp() override
    {
        system.addDisk("8:17", "pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0", "AAA111", "");
        system.addDisk("8:33", "pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0", "sysfs-ignored", "BBB222");
        system.addDisk("8:49", "pci0000:00/0000:00:17.0/ata1", "CCC333", "");
        // Writing the table also makes the three mount folders, so a test can put a key file there
        // at once. The space in "stick A" goes into the table as \040, which the drive list has to
        // turn back into a space.
        system.writeMounts({{"8:17", stickA()}, {"8:33", stickB()}, {"8:49", system.media("sata")}});
        maker.writePublicKey(publicKey());
    }

    std::string stickA() const { return system.media("stick A"); }
    std::string stickB() const { return system.media("stickB"); }
    std::string publicKey() const { return system.file("admin.pub"); }
    static std::string keyOn(const std::string& folder) { return folder + "/" + KeyFileReader::kKeyFileName; }

    FakeSystem system;
    KeyMaker maker;
};

} // namespace

TEST_F(AccessKeys, ListsTheMountedUsbSticksWithTheirSerials)
{
    LinuxRemovableDrives drives(system.root());
    const std::vector<RemovableDrive> expected = {{stickA(), "8:17", "AAA111"}, {stickB(), "8:33", "BBB222"}};
    EXPECT_EQ(drives.listDrives(), expected);
    // A root that does not exist has no mount table to read: the result is an empty list, not a
    // failure.
    EXPECT_TRUE(LinuxRemovableDrives("/nonexistent-root").listDrives().empty());
}

// Named folders come after the platform's sticks, each a stick of its folder's name while it exists: a key
// signed for that name counts there, a key copied from another stick does not.
TEST_F(AccessKeys, NamedFoldersStandForSticksOfTheirNamesWhileTheyExist)
{
    const std::string own = system.media("extra/CCC999");
    // The trailing slash has to be dropped: the drive is expected at "extra/DDD444" with the
    // serial DDD444, not with an empty name.
    const std::string copy = system.media("extra/DDD444/");
    // The folder "/" exists, yet it is expected in neither list below: it has no folder name that
    // could serve as a serial.
    ExtraFolderDrives drives(std::make_unique<LinuxRemovableDrives>(system.root()),
                             {own, copy, system.media("never made"), "/"});
    ScanDrives scanner(drives);
    scanner.setPublicKeyPath(publicKey());
    EXPECT_TRUE(scanner.scanIfMountsChanged(kNow));
    EXPECT_EQ(drives.listDrives().size(), 2u) << "no folder made yet: the two sticks only";
    EXPECT_FALSE(scanner.isFunctionGranted(Level::kProductionFunction, kNow));

    fs::create_directories(own);
    fs::create_directories(copy);
    TempDirectory::writeBytes(keyOn(own), maker.keyFile(KeyMaker::userMarkup("CCC999", kNow + 3600)));
    TempDirectory::writeBytes(keyOn(copy), maker.keyFile(KeyMaker::userMarkup("CCC999", kNow + 3600)));
    const std::vector<RemovableDrive> expected = {
        {stickA(), "8:17", "AAA111"},
        {stickB(), "8:33", "BBB222"},
        {own, ExtraFolderDrives::kDeviceNumber, "CCC999"},
        {system.media("extra/DDD444"), ExtraFolderDrives::kDeviceNumber, "DDD444"}};
    EXPECT_EQ(drives.listDrives(), expected);
    // The mount table is not rewritten in this test; making the two folders is enough for the
    // scanner to see a change.
    EXPECT_TRUE(scanner.scanIfMountsChanged(kNow)) << "a folder made is a stick plugged in";
    ASSERT_EQ(scanner.getScannedKeys().size(), 2u);
    // Keys are listed in the order of the drives, and a drive without a key file adds no entry, so
    // four drives give two keys. Both were signed for CCC999: the one in that folder is accepted,
    // the one in DDD444 belongs to another stick.
    EXPECT_EQ(scanner.getScannedKeys()[0].eStatus, ACCESS_KEY_ACCEPTED);
    EXPECT_EQ(scanner.getScannedKeys()[1].eStatus, ACCESS_KEY_OTHER_STICK);
    EXPECT_TRUE(scanner.isFunctionGranted(Level::kProductionFunction, kNow));

    fs::remove_all(own);
    EXPECT_TRUE(scanner.scanIfMountsChanged(kNow)) << "a folder removed is a stick pulled out";
    // The copied key is still in its folder now, and alone it grants nothing.
    EXPECT_FALSE(scanner.isFunctionGranted(Level::kProductionFunction, kNow));
}

TEST(LinuxRemovableDrives, ReadsTheMountPointAndDeviceNumberOfAMountLine)
{
    struct Case {
        const char* line;
        bool parsed;
        const char* mountPoint;
        const char* deviceNumber;
    };
    // Octal escapes in the mount point are decoded: \040 is a space, \011 a tab and \134 a
    // backslash. A device number needs digits on both sides of the colon, so "8:x" and ":1" are
    // refused, as is a line that ends before its mount point.
    const Case cases[] = {
        {"40 25 8:17 / /media/u/KEY\\040ONE rw shared:2 - vfat /dev/sdb1 rw", true, "/media/u/KEY ONE", "8:17"},
        {"41 25 259:3 / /run/media/tab\\011and\\134 rw - exfat /dev/sdc1 rw", true, "/run/media/tab\tand\\", "259:3"},
        {"42 25 8:x / /media/a rw - vfat /dev/sdd1 rw", false, "", ""},
        {"43 25 :1 / /media/a rw - vfat /dev/sdd1 rw", false, "", ""},
        {"44 25 8:1 /", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string mountPoint, deviceNumber;
        EXPECT_EQ(LinuxRemovableDrives::parseMountLine(c.line, mountPoint, deviceNumber), c.parsed);
        // The outputs are compared after a success only; what they hold after a refusal is left
        // open.
        if (c.parsed) {
            EXPECT_EQ(mountPoint, c.mountPoint);
            EXPECT_EQ(deviceNumber, c.deviceNumber);
        }
    }
}

TEST_F(AccessKeys, AKeyCountsOnlyWhenSignedForItsOwnStickAndInDate)
{
    struct Case {
        const char* what;
        std::string serialInKey;
        uint32_t expiration;
        bool tamper; // a byte of the signed markup changed after signing
        bool otherSigner; // signed with a key pair that is not the configured one
        bool publicKeySet;
        Enum_AccessKeyStatus status;
        // True once the signature holds, even when the key is for another stick or out of date.
        // Without a valid signature, or without a public key to check it, no user is kept.
        bool userKept;
    };
    // The expiry time itself is already outside: the key dated kNow is expired when scanned at
    // kNow.
    const Case cases[] = {
        {"accepted", "AAA111", kNow + 3600, false, false, true, ACCESS_KEY_ACCEPTED, true},
        {"bad signature", "AAA111", kNow + 3600, true, false, true, ACCESS_KEY_BAD_SIGNATURE, false},
        {"another signer", "AAA111", kNow + 3600, false, true, true, ACCESS_KEY_BAD_SIGNATURE, false},
        {"another stick's serial", "BBB222", kNow + 3600, false, false, true, ACCESS_KEY_OTHER_STICK, true},
        {"expired", "AAA111", kNow, false, false, true, ACCESS_KEY_EXPIRED, true},
        {"no public key", "AAA111", kNow + 3600, false, false, false, ACCESS_KEY_NO_PUBLIC_KEY, false},
    };
    LinuxRemovableDrives drives(system.root());
    KeyMaker otherMaker;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string key
            = (c.otherSigner ? otherMaker : maker).keyFile(KeyMaker::userMarkup(c.serialInKey, c.expiration));
        // "Setter" is the user's name inside the signed markup. "Zetter" leaves the markup well
        // formed, so only the signature can give the change away.
        if (c.tamper)
            key[key.find("Setter")] = 'Z';
        TempDirectory::writeBytes(keyOn(stickA()), key);
        // The key file of the case before is overwritten and the scanner is new, so no status
        // carries over from one case to the next.
        ScanDrives scanner(drives);
        if (c.publicKeySet)
            scanner.setPublicKeyPath(publicKey());
        scanner.scan(kNow);
        ASSERT_EQ(scanner.getScannedKeys().size(), 1u);
        EXPECT_EQ(scanner.getScannedKeys()[0].drive.serial, "AAA111");
        EXPECT_EQ(scanner.getScannedKeys()[0].eStatus, c.status);
        EXPECT_EQ(scanner.getStatus(), c.status);
        EXPECT_EQ(scanner.getUser() != nullptr, c.userKept);
        const bool granted = c.status == ACCESS_KEY_ACCEPTED;
        EXPECT_EQ(scanner.isFunctionGranted(Level::kProductionFunction, kNow), granted);
        // The key's level grants a single function; the next number stays refused even with an
        // accepted key.
        EXPECT_FALSE(scanner.isFunctionGranted(Level::kProductionFunction + 1, kNow));
        // Code that asks the kept user's level directly must get the same refusal as code that
        // asks the scanner.
        if (scanner.getUser() != nullptr && !granted) {
            EXPECT_FALSE(scanner.getUser()->getItsCurrentLevel().isFunctionGranted(Level::kProductionFunction))
                << "a key that does not count keeps no right";
        }
        EXPECT_EQ(IAccessManager::GetInstance(), nullptr) << "the temporary manager is gone";
    }
}

TEST_F(AccessKeys, ScansAgainWhenTheMountsChangeAndLosesRightsAtExpiry)
{
    LinuxRemovableDrives drives(system.root());
    TempDirectory::writeBytes(keyOn(stickB()), maker.keyFile(KeyMaker::userMarkup("BBB222", kNow + 60)));
    // Stick A holds a key for stick B: copied keys do not count, the one on its own stick does.
    TempDirectory::writeBytes(keyOn(stickA()), maker.keyFile(KeyMaker::userMarkup("BBB222", kNow + 60)));
    ScanDrives scanner(drives);
    scanner.setPublicKeyPath(publicKey());
    EXPECT_TRUE(scanner.scanIfMountsChanged(kNow));
    ASSERT_EQ(scanner.getScannedKeys().size(), 2u);
    EXPECT_EQ(scanner.getScannedKeys()[0].eStatus, ACCESS_KEY_OTHER_STICK);
    // The list starts with a refused key, but one accepted key on any stick decides the overall
    // status.
    EXPECT_EQ(scanner.getStatus(), ACCESS_KEY_ACCEPTED);
    EXPECT_TRUE(scanner.isFunctionGranted(Level::kProductionFunction, kNow));
    EXPECT_FALSE(scanner.scanIfMountsChanged(kNow)) << "same mount table: no scan";

    // The key file stays in stick B's folder; losing the mount line is enough to withdraw the
    // right. The status then falls back to that of the copied key on stick A.
    system.writeMounts({{"8:17", stickA()}}); // stick B pulled out
    EXPECT_TRUE(scanner.scanIfMountsChanged(kNow));
    EXPECT_EQ(scanner.getStatus(), ACCESS_KEY_OTHER_STICK);
    EXPECT_FALSE(scanner.isFunctionGranted(Level::kProductionFunction, kNow));

    system.writeMounts({{"8:33", stickB()}}); // back in, alone
    EXPECT_TRUE(scanner.scanIfMountsChanged(kNow));
    EXPECT_TRUE(scanner.isFunctionGranted(Level::kProductionFunction, kNow + 59));
    // No scan runs between these calls. isFunctionGranted itself notices that the date is reached,
    // sets the status to expired and drops the rights, so asking again with the earlier kNow is
    // refused too.
    EXPECT_FALSE(scanner.isFunctionGranted(Level::kProductionFunction, kNow + 60)) << "expired while in";
    EXPECT_EQ(scanner.getStatus(), ACCESS_KEY_EXPIRED);
    EXPECT_FALSE(scanner.isFunctionGranted(Level::kProductionFunction, kNow)) << "rights stay withdrawn";
}

// With a clock past January 2038 (seconds beyond 32 signed bits) a key dated after that time grants until its
// date, and a key expired long before stays expired: "now" never wraps to a date before 1970.
TEST_F(AccessKeys, KeysCheckedWithAClockPast2038)
{
    LinuxRemovableDrives drives(system.root());
    // This is 2147487248. Cut to 32 signed bits it would turn negative, and the key that expired
    // at kNow + 60 would seem to be in force again.
    const int64_t after2038 = (int64_t{1} << 31) + 3600;
    const struct {
        const char* what;
        uint32_t expiration;
        // Held in 64 bits: the last case's 4294967296 would become 0 in 32 unsigned bits, and a
        // key dated 4294967295 would then be granted.
        int64_t now;
        bool granted;
    } cases[] = {
        {"dated after 2038, checked before its date", 4000000000u, after2038, true},
        {"dated after 2038, checked at its date", 4000000000u, 4000000000, false},
        {"expired before 2038", static_cast<uint32_t>(kNow + 60), after2038, false},
        {"the last date of 32 unsigned bits, a second later", 4294967295u, 4294967296, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory::writeBytes(keyOn(stickA()), maker.keyFile(KeyMaker::userMarkup("AAA111", c.expiration)));
        ScanDrives scanner(drives);
        scanner.setPublicKeyPath(publicKey());
        scanner.scan(c.now);
        EXPECT_EQ(scanner.getStatus(), c.granted ? ACCESS_KEY_ACCEPTED : ACCESS_KEY_EXPIRED);
        EXPECT_EQ(scanner.isFunctionGranted(Level::kProductionFunction, c.now), c.granted);
        // Read at the present time and checked later, after 2038: the key that was in force expires.
        ScanDrives early(drives);
        early.setPublicKeyPath(publicKey());
        // Every case's key is still in force at kNow, the earliest being dated kNow + 60, so a
        // refusal below has to come from the later check and not from this scan.
        early.scan(kNow);
        EXPECT_EQ(early.isFunctionGranted(Level::kProductionFunction, c.now), c.granted);
    }
}

TEST(KeyFileReader, RefusesWhatIsNoKeyFileBeforeAnyCheck)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // An envelope is a header line, one line of Base64 and then the signed markup, which must not
    // be empty. The header has to match to its last character: number 2 is refused just like a
    // missing header. The last signature is one Base64 group of four characters over the limit.
    const Case cases[] = {
        {"empty", ""},
        {"no header", "KELVO-ACCESS-KEY 2\nAAAA\n<DefaultName>\n"},
        {"no signature line", "KELVO-ACCESS-KEY 1\n"},
        {"signature not Base64", "KELVO-ACCESS-KEY 1\nAA*A\n<DefaultName>\n"},
        {"padding inside", "KELVO-ACCESS-KEY 1\nA=AA\n<DefaultName>\n"},
        {"nothing signed", "KELVO-ACCESS-KEY 1\nAAAA\n"},
        {"signature line too long",
         "KELVO-ACCESS-KEY 1\n" + std::string(KeyFileReader::kMaxSignatureText + 4, 'A') + "\n<DefaultName>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string signature, markup;
        EXPECT_FALSE(KeyFileReader::splitEnvelope(c.text, signature, markup));
        User user;
        // The test makes no public key at this path, yet the answer is "malformed": the envelope
        // is judged before the public key matters.
        EXPECT_EQ(KeyFileReader().readText(c.text, "/any/key.pem", "AAA111", kNow, user), ACCESS_KEY_MALFORMED);
    }
    std::string signature, markup;
    ASSERT_TRUE(KeyFileReader::splitEnvelope("KELVO-ACCESS-KEY 1\r\nAAE=\r\n<x>\r\n", signature, markup));
    // "AAE=" decodes to the bytes 0 and 1. The explicit length is needed because a plain C string
    // would end at the first zero. The header and signature lines may end in CR LF without the CR
    // becoming part of the signature.
    EXPECT_EQ(signature, std::string("\0\x01", 2));
    EXPECT_EQ(markup, "<x>\r\n") << "the signed bytes are kept as they are";
}

TEST_F(AccessKeys, ASignedTextThatIsNoUserGivesNoUser)
{
    // Signed by the administrator's key, but the markup's main object is not a User, or is cut short.
    const std::string notUser = "<DefaultName>\n__Ident : 0\n<Level>\nsName : x\n</Level>\n</DefaultName>\n";
    // Cut before it is signed, so the signature is valid and only the reading of the user can
    // fail.
    const std::string cut = KeyMaker::userMarkup("AAA111", kNow + 60).substr(0, 60);
    for (const std::string& markup : {notUser, cut}) {
        User user;
        // A name set beforehand shows that a failed read also clears what the caller's object
        // held.
        user.setSName("before");
        EXPECT_EQ(KeyFileReader().readText(maker.keyFile(markup), publicKey(), "AAA111", kNow, user),
                  ACCESS_KEY_BAD_USER);
        EXPECT_EQ(user, User()) << "nothing of a half-read user is left";
    }
    User user;
    // One byte over the size limit makes the file unreadable; stick B, where this test writes no
    // key file, gives the same status.
    TempDirectory::writeBytes(keyOn(stickA()), std::string(KeyFileReader::kMaxKeyFileSize + 1, 'x'));
    EXPECT_EQ(KeyFileReader().readFile(keyOn(stickA()), publicKey(), "AAA111", kNow, user), ACCESS_KEY_UNREADABLE);
    EXPECT_EQ(KeyFileReader().readFile(keyOn(stickB()), publicKey(), "BBB222", kNow, user), ACCESS_KEY_UNREADABLE);
}
