/*
 * Keeps who changed the configuration, and when, as one record that can be stored in a table or in
 * a file of its own. The table part relies on a row class that turns the time into text and back.
 * The file part runs in a fixed order: both entry points first fetch the configuration directory
 * into itsCfgDirectory, and getOrNewItsFile() then works on that link.
 */
#include "toolconfig/ModificationTrace.h"

#include "configurator/IFileSystemManagerForOSKA.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"
#include "serialization/SerializableAttributeRow.h"

namespace {
typedef ModificationTrace MTR;

const char* const kModificationTraceUnit = "ModificationTrace.cpp";
const char* const kTraceFileName = "ConfigChangeTraceability";

// A time value stored as its 19-character text (form 0, local time); a text of another length or with a
// field out of range reads as time 0.
class TimeTextRow : public SerializableAttributeRow<MTR> {
public:
    TimeTextRow(uint32_t number, const char* name, TimeValue MTR::*member)
        : SerializableAttributeRow<MTR>(number, name), m_member(member)
    {
    }
    void write(const MTR& owner, SerializerForAttributes& s) const override
    {
        // The text stops at whole seconds, so nanoseconds are lost on writing.
        s.serializeAttribute(getNumber(), getName(), (owner.*m_member).toString(0));
    }
    void read(MTR& owner, UnserializerForAttributes& u) const override
    {
        OMString text;
        // The member is touched only when the attribute was delivered; otherwise it keeps the
        // value it had.
        if (u.unserializeAttribute(getNumber(), getName(), &text))
            (owner.*m_member).setFromDateTimeString(text);
    }
    void reset(MTR& owner) const override { owner.*m_member = TimeValue(); }
    bool equal(const MTR& a, const MTR& b) const override
    {
        // Nanoseconds count here although the stored text lacks them: a time with a fraction
        // differs from its own copy read back.
        return (a.*m_member).getTime() == (b.*m_member).getTime()
               && (a.*m_member).getNanoseconds() == (b.*m_member).getNanoseconds();
    }
    void copy(MTR& to, const MTR& from) const override { to.*m_member = from.*m_member; }
    // The sum is unsigned, so a large seed wraps instead of overflowing. Seed 2 gives 1000000000 +
    // 7214 = 1000007214.
    void fill(MTR& owner, uint32_t seed) const override
    {
        (owner.*m_member).setTime(int32_t(1000000000u + seed * 3607u));
    }

private:
    TimeValue MTR::*m_member;
};

} // namespace

void ModificationTrace::declareTable(SerializableClassTable<ModificationTrace>& table)
{
    table.name("ModificationTrace")
        .attribute(1, "kelvoKey", &MTR::kelvoKey, OMString())
        .row(new TimeTextRow(2, "timeValue", &MTR::timeValue));
}

ModificationTrace::ModificationTrace(const TimeValue& time, const OMString& key)
{
    // Must come first: run after the two assignments, it would wipe the time and key just given.
    resetToDefault();
    timeValue = time;
    kelvoKey = key;
}

Directory* ModificationTrace::getCfgDirectory()
{
    IFileSystemManagerForOSKA* manager = IFileSystemManagerForOSKA::GetInstance();
    if (manager == nullptr) {
        KLOG(Loggable::ERROR, kModificationTraceUnit, "getCfgDirectory",
             "IFileSystemManagerForOSKA::GetInstance() is NULL");
        return nullptr;
    }
    // Passed on untested, which is why both callers check for null again.
    return manager->getCfgDirectory();
}

File* ModificationTrace::getOrNewItsFile()
{
    if (itsCfgDirectory == nullptr) {
        KLOG(Loggable::ERROR, kModificationTraceUnit, "getOrNewItsFile", "itsCfgDirectory is null");
        return nullptr;
    }
    return itsCfgDirectory->getOrNewItsFile(kTraceFileName);
}

bool ModificationTrace::loadFromFile()
{
    // Replaces any link set earlier, and must precede getOrNewItsFile(), which reads it.
    itsCfgDirectory = getCfgDirectory();
    if (itsCfgDirectory == nullptr) {
        KLOG(Loggable::ERROR, kModificationTraceUnit, "loadFromFile", "itsCfgDirectory is null");
        return false;
    }
    // Getting the file creates a missing one, so a load can do so too. Load() returns 0 on
    // success.
    return Load(getOrNewItsFile(), 0) == 0;
}

int ModificationTrace::writeModificationTraceIntoFile()
{
    itsCfgDirectory = getCfgDirectory();
    if (itsCfgDirectory == nullptr) {
        KLOG(Loggable::ERROR, kModificationTraceUnit, "writeModificationTraceIntoFile", "itsCfgDirectory is null");
        return -1;
    }
    File* file = getOrNewItsFile();
    // The status is kept so that the file can be handed to deleteFile() whether or not the store
    // succeeded; the pointer is not used afterwards.
    const int status = Store(file);
    itsCfgDirectory->deleteFile(file);
    return status;
}

OMString ModificationTrace::toString() const
{
    return "Modification trace: " + timeValue.toString(0) + " by " + kelvoKey;
}

SERIALIZABLE_TABLE_INSTANCE(ModificationTrace)
