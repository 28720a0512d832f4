// EventStateMemory: the event memory of a controller's IO command interface: its input and output event
// state memories stored as one object ("IOCommandAPI"), single-event setting and reading with optional traces,
// packing of the input groups that carry a number (AP, workgroup AP, socket lifted, PSet), and an optional
// tab-separated graph of every event after each change.
// The graph file is made only when startGraph runs, in a private folder of the user (the folder given to the
// constructor, else $XDG_DATA_HOME/Kelvo, else ~/.local/share/Kelvo); a symbolic link or an existing file there
// is refused and the graph then goes nowhere.
// Not thread-safe: each single read or write is guarded by the memory it goes to; the rest by the caller.
#pragma once

#include "base/Loggable.h"
#include "framework/OMIterator.h"
#include "io/InputEventStateMemory.h"
#include "io/OutputEventStateMemory.h"
#include "serialization/PersistentItem.h"

#include <cstdio>
#include <string>

class EventStateMemory : public PersistentItem, public virtual Loggable {
public:
    static constexpr const char* kGraphFileName = "IOCommandAPIGraph.txt";

    // graphFolder: where startGraph makes the graph file; empty for the user's data folder.
    explicit EventStateMemory(const std::string& graphFolder = std::string());
    ~EventStateMemory() override;
    EventStateMemory(const EventStateMemory&) = delete;
    EventStateMemory& operator=(const EventStateMemory&) = delete;

    InputEventStateMemory* getItsInputEventStateMemory() { return &itsInputEventStateMemory; }
    OutputEventStateMemory* getItsOutputEventStateMemory() { return &itsOutputEventStateMemory; }

    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void releaseRelations() {}
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        static const OMString name("IOCommandAPI");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}

    bool setInput(int32_t event, int32_t tighteningUnit, int32_t spindle, bool state, int32_t source);
    bool setOutput(int32_t event, int32_t tighteningUnit, int32_t spindle, bool state);
    bool getInput(int32_t event, int32_t tighteningUnit, int32_t spindle);
    bool getInputBySrc(int32_t event, int32_t tighteningUnit, int32_t spindle, int32_t source);
    bool getOutput(int32_t event, int32_t tighteningUnit, int32_t spindle);
    int32_t getInputCycle(int32_t tighteningUnit) { return itsInputEventStateMemory.getCycle(tighteningUnit); }
    int32_t getInputCycle(int32_t tighteningUnit, int32_t source)
    {
        return itsInputEventStateMemory.getCycle(tighteningUnit, source);
    }
    void clearInputMemory() { itsInputEventStateMemory.releaseRelations(); }
    void dumpInput(OMString& text) const { itsInputEventStateMemory.dump(text); }
    void dumpInputBySrc(OMString& text) const { itsInputEventStateMemory.dumpBySrc(text); }
    void dumpOutput(OMString& text) const { itsOutputEventStateMemory.dump(text); }
    // Walks of the input and output event states in key order, over the states held when called.
    OMIterator<InEventState*> getInputIterator() const;
    OMIterator<OutEventState*> getOutputIterator() const;

    // Packing: the group's bits (spindle 0) as a number, consolidated or as one source gives them.
    int32_t getInputAP(int32_t tighteningUnit, int32_t source);
    int32_t getInputAP(int32_t tighteningUnit);
    int32_t getInputAPWkgrp(int32_t source);
    int32_t getInputAPWkgrp();
    int32_t getInputSocketLifted(int32_t source);
    int32_t getInputSocketLifted();
    // Unpacking: one setInput per bit of the group; the cycle and socket forms ignore -1.
    void sendInputAPSelection(int32_t value, int32_t tighteningUnit, int32_t source);
    void setAPWkgrp(int32_t value, int32_t source);
    void setInputCycleSelection(int32_t value, int32_t tighteningUnit, int32_t source);
    void setInputSocketLifted(int32_t value, int32_t source);

    // Makes the graph file with its header and turns the recording on (silently off when it cannot be made).
    void startGraph();
    void stopGraph();
    void writeGraphLine();
    // The path startGraph uses.
    std::string graphPath() const;

    bool getBGraphActive() const { return bGraphActive; }
    void setBGraphActive(bool active) { bGraphActive = active; }
    bool getBInputTrace() const { return bInputTrace; }
    void setBInputTrace(bool trace) { bInputTrace = trace; }
    bool getBOutputTrace() const { return bOutputTrace; }
    void setBOutputTrace(bool trace) { bOutputTrace = trace; }

private:
    int32_t packInputs(int32_t firstCode, int32_t bits, int32_t tighteningUnit, const int32_t* source);
    void unpackInputs(int32_t value, int32_t firstCode, int32_t bits, int32_t tighteningUnit, int32_t source);
    void closeGraph();

    bool bGraphActive = false;
    bool bInputTrace = false;
    bool bOutputTrace = false;
    std::string m_graphFolder;
    std::FILE* m_graph = nullptr;
    InputEventStateMemory itsInputEventStateMemory;
    OutputEventStateMemory itsOutputEventStateMemory;
};
