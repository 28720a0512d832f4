/*
 * Holds the on/off states of input and output events in two memories, one per direction, and hands
 * both to the persistence support for loading and storing. Changes pass through setInput and
 * setOutput, which update the memory first and then, if switched on, write a graph row and a trace
 * entry. Values of several bits are spread over consecutive event codes and collected again by one
 * pair of helpers. Graph rows are written only between a successful startGraph and stopGraph, and
 * the destructor closes a file still open.
 */
#include "io/EventStateMemory.h"

#include "serialization/PersistenceSupport.h"
#include "utilities/IOEnumerationTexts.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kEventStateMemoryUnit = "EventStateMemory";
// This and the next three constants give the event code of bit 0; the higher bits use the codes
// that follow. With eight bits, the selection takes 35 to 42 and the workgroup 43 to 50, so the
// first range cannot grow without running into the second.
const int32_t kApSelectionBit0 = 35;
const int32_t kApWorkgroupBit0 = 43;
const int32_t kSocketLiftedBit0 = 80;
const int32_t kPsetSelectionBit0 = 4;
// These two limits bound the columns of both the graph header and its rows; using the same pair in
// both places keeps each value under its title.
const int32_t kLastOutputCode = 388;
const int32_t kLastInputCode = 271;

// The time stamp of the trace and graph lines.
OMString currentDateTimeText()
{
    return OMString();
}

// A folder of this user only: made with mode 0700 when missing; refused when it is a symbolic link, not a
// folder, another user's, or writable by others.
bool privateFolder(const std::string& path)
{
    if (path.empty())
        return false;
    // Makes the last path level only, so the parent must exist. A path that already exists is no
    // failure here; the checks below decide whether it is accepted.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    // lstat examines the path itself and not a link's target, which is how a symbolic link fails
    // the folder test. Mode 0755 passes, while 0775 is refused for its group write bit.
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()
        || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return false;
    return true;
}

// Prefers XDG_DATA_HOME, then HOME, and accepts either only as an absolute path: HOME=/home/u
// gives /home/u/.local/share/Kelvo. An empty result means no folder could be derived, and
// startGraph then gives up.
std::string userDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return std::string(data) + "/Kelvo";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        const std::string share = std::string(home) + "/.local/share";
        return share + "/Kelvo";
    }
    return std::string();
}

} // namespace

EventStateMemory::EventStateMemory(const std::string& graphFolder) : m_graphFolder(graphFolder) {}

EventStateMemory::~EventStateMemory()
{
    closeGraph();
}

std::string EventStateMemory::graphPath() const
{
    const std::string folder = m_graphFolder.empty() ? userDataFolder() : m_graphFolder;
    return folder.empty() ? std::string() : folder + "/" + kGraphFileName;
}

// ---- Persistence ------------------------------------------------------------------------------------------------

int EventStateMemory::Load(PersistenceSupport* support, const int& mode)
{
    // The unsigned cast turns a negative mode into a large number, so one comparison lets only 0
    // and 1 through. Other modes and a null support count as nothing to do, not as a failure.
    if (static_cast<unsigned>(mode) >= 2 || support == nullptr)
        return 0;
    if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 0), *this, kEventStateMemoryUnit,
                                                          "EventStateMemory::Load"))
        return failed;
    support->loadComposition("itsInputEventStateMemory", &itsInputEventStateMemory, 0);
    support->loadComposition("itsOutputEventStateMemory", &itsOutputEventStateMemory, 0);
    support->endLoad(this, 0);
    return 0;
}

int EventStateMemory::Store(PersistenceSupport* support)
{
    if (support == nullptr || support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, kEventStateMemoryUnit, "IOCommandAPI::Store", " Cannot open the file");
        return -1;
    }
    support->storeComposition("itsInputEventStateMemory", &itsInputEventStateMemory);
    support->storeComposition("itsOutputEventStateMemory", &itsOutputEventStateMemory);
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kEventStateMemoryUnit, "IOCommandAPI::Store", " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, kEventStateMemoryUnit, "IOCommandAPI::Store", " Error during store action");
    return result;
}

// ---- Single events ----------------------------------------------------------------------------------------------

bool EventStateMemory::setInput(int32_t event, int32_t tighteningUnit, int32_t spindle, bool state, int32_t source)
{
    // The memory changes before the graph row is written, so that the row already shows the new
    // state.
    const bool result = itsInputEventStateMemory.set(event, tighteningUnit, spindle, state, source);
    if (bGraphActive)
        writeGraphLine();
    if (bInputTrace)
        KLOG(Loggable::ERROR, kEventStateMemoryUnit, "INPUT",
             currentDateTimeText() + " " + ioInToText(static_cast<IO_IN>(event)) + (state ? " true" : " false"));
    return result;
}

bool EventStateMemory::setOutput(int32_t event, int32_t tighteningUnit, int32_t spindle, bool state)
{
    const bool result = itsOutputEventStateMemory.set(event, tighteningUnit, spindle, state);
    if (bGraphActive)
        writeGraphLine();
    if (bOutputTrace)
        KLOG(Loggable::ERROR, kEventStateMemoryUnit, "OUTPUT",
             currentDateTimeText() + OMString::format(" TU %i ", tighteningUnit)
                 + ioOutToText(static_cast<IO_OUT>(event)) + (state ? " true" : " false"));
    return result;
}

bool EventStateMemory::getInput(int32_t event, int32_t tighteningUnit, int32_t spindle)
{
    return itsInputEventStateMemory.get(event, tighteningUnit, spindle);
}

bool EventStateMemory::getInputBySrc(int32_t event, int32_t tighteningUnit, int32_t spindle, int32_t source)
{
    return itsInputEventStateMemory.getBySrc(event, tighteningUnit, spindle, source);
}

bool EventStateMemory::getOutput(int32_t event, int32_t tighteningUnit, int32_t spindle)
{
    bool created = false;
    return itsOutputEventStateMemory.get(event, tighteningUnit, spindle, created);
}

// ---- Packing -----------------------------------------------------------------------------------------------------

int32_t EventStateMemory::packInputs(int32_t firstCode, int32_t bits, int32_t tighteningUnit, const int32_t* source)
{
    // Adds up the weights of the events that are on: with firstCode 35, events 35 and 37 on give 1
    // + 4 = 5. A null source asks for the state without naming a source.
    int32_t value = 0;
    for (int32_t bit = 0; bit < bits; ++bit) {
        const bool on = source != nullptr
                            ? itsInputEventStateMemory.getBySrc(firstCode + bit, tighteningUnit, 0, *source)
                            : itsInputEventStateMemory.get(firstCode + bit, tighteningUnit, 0);
        if (on)
            value += 1 << bit;
    }
    return value;
}

void EventStateMemory::unpackInputs(int32_t value, int32_t firstCode, int32_t bits, int32_t tighteningUnit,
                                    int32_t source)
{
    // Writes the zero bits too, which clears what an earlier value left on: 5 at firstCode 35
    // turns on 35 and 37 and turns off the others in the range. Bits beyond the count are dropped.
    // Each bit goes through setInput, so an active graph gains one row per bit.
    for (int32_t bit = 0; bit < bits; ++bit)
        setInput(firstCode + bit, tighteningUnit, 0, ((value >> bit) & 1) != 0, source);
}

int32_t EventStateMemory::getInputAP(int32_t tighteningUnit, int32_t source)
{
    return packInputs(kApSelectionBit0, 8, tighteningUnit, &source);
}
int32_t EventStateMemory::getInputAP(int32_t tighteningUnit)
{
    return packInputs(kApSelectionBit0, 8, tighteningUnit, nullptr);
}
int32_t EventStateMemory::getInputAPWkgrp(int32_t source)
{
    return packInputs(kApWorkgroupBit0, 8, 0, &source);
}
int32_t EventStateMemory::getInputAPWkgrp()
{
    return packInputs(kApWorkgroupBit0, 8, 0, nullptr);
}
int32_t EventStateMemory::getInputSocketLifted(int32_t source)
{
    return packInputs(kSocketLiftedBit0, 5, 0, &source);
}
int32_t EventStateMemory::getInputSocketLifted()
{
    return packInputs(kSocketLiftedBit0, 5, 0, nullptr);
}

void EventStateMemory::sendInputAPSelection(int32_t value, int32_t tighteningUnit, int32_t source)
{
    unpackInputs(value, kApSelectionBit0, 8, tighteningUnit, source);
}

void EventStateMemory::setAPWkgrp(int32_t value, int32_t source)
{
    unpackInputs(value, kApWorkgroupBit0, 8, 0, source);
}

void EventStateMemory::setInputCycleSelection(int32_t value, int32_t tighteningUnit, int32_t source)
{
    // -1 stands for no selection and must be caught here: all its bits are set, so unpacking it
    // would turn on all eight events.
    if (value != -1)
        unpackInputs(value, kPsetSelectionBit0, 8, tighteningUnit, source);
}

void EventStateMemory::setInputSocketLifted(int32_t value, int32_t source)
{
    if (value != -1)
        unpackInputs(value, kSocketLiftedBit0, 5, 0, source);
}

// ---- Graph ----------------------------------------------------------------------------------------------------

void EventStateMemory::closeGraph()
{
    if (m_graph != nullptr) {
        std::fclose(m_graph);
        // Clearing the pointer lets stopGraph and the destructor both call this without closing
        // the file twice.
        m_graph = nullptr;
    }
}

void EventStateMemory::startGraph()
{
    // Cleared first, so each early return below leaves the graph inactive and the setters write no
    // rows.
    bGraphActive = false;
    closeGraph();
    const std::string path = graphPath();
    const std::string folder = m_graphFolder.empty() ? userDataFolder() : m_graphFolder;
    if (m_graphFolder.empty() && !folder.empty()) {
        // The parent of the user's data folder may be missing on a fresh account.
        const std::string parent = folder.substr(0, folder.rfind('/'));
        // The result is not checked, because a parent that is still missing makes privateFolder
        // fail. A folder given to the constructor gets no such help: its parent must exist.
        mkdir(parent.c_str(), 0700);
    }
    if (path.empty() || !privateFolder(folder))
        return;
    // A new file of this user only; an existing file or a symbolic link in its place is refused.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // An existing graph file also ends here, so a restart in the same folder stays inactive until
    // that file is moved or removed.
    if (fd < 0)
        return;
    m_graph = fdopen(fd, "wb");
    if (m_graph == nullptr) {
        // Until fdopen succeeds the descriptor is still owned here; afterwards fclose releases it
        // together with the stream.
        close(fd);
        return;
    }
    std::string header = "Date\t";
    for (int32_t code = 1; code <= kLastOutputCode; ++code)
        header += ioOutToText(static_cast<IO_OUT>(code)).str() + "\t";
    for (int32_t code = 1; code <= kLastInputCode; ++code)
        header += ioInToText(static_cast<IO_IN>(code)).str() + "\t";
    header += "\n\r";
    std::fwrite(header.data(), 1, header.size(), m_graph);
    std::fflush(m_graph);
    // Set last, so that no row can come before the header.
    bGraphActive = true;
}

void EventStateMemory::stopGraph()
{
    bGraphActive = false;
    if (m_graph != nullptr)
        std::fflush(m_graph);
    closeGraph();
}

void EventStateMemory::writeGraphLine()
{
    // A row is a full snapshot of both directions, queried for tightening unit 0 and spindle 0,
    // whichever unit or spindle the triggering change named.
    std::string line = currentDateTimeText().str() + "\t";
    for (int32_t code = 1; code <= kLastOutputCode; ++code)
        line += getOutput(code, 0, 0) ? "1\t" : "0\t";
    for (int32_t code = 1; code <= kLastInputCode; ++code)
        line += getInput(code, 0, 0) ? "1\t" : "0\t";
    line += "\n\r";
    if (m_graph != nullptr)
        std::fwrite(line.data(), 1, line.size(), m_graph);
}

OMIterator<InEventState*> EventStateMemory::getInputIterator() const
{
    OMList<InEventState*> states;
    for (const auto& entry : itsInputEventStateMemory.getItsInEventState())
        states.add(entry.second);
    return OMIterator<InEventState*>(states);
}

OMIterator<OutEventState*> EventStateMemory::getOutputIterator() const
{
    OMList<OutEventState*> states;
    for (const auto& entry : itsOutputEventStateMemory.getItsOutEventState())
        states.add(entry.second);
    return OMIterator<OutEventState*>(states);
}
