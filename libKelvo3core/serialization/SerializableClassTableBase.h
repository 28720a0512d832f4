// SerializableClassTableBase: the part of a class table that does not depend on its class: the class name and
// the reading texts, and the layout of its plain numbers (the runs of plain and other attribute rows, the spans
// of short headers, the bytes a reset copies in). Made once, in its own source file, instead of once a class.
// Thread rule: as SerializableClassTable (built once, then immutable).
#pragma once

#include "framework/OMString.h"
#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializablePlainSpan.h"
#include "serialization/SerializableRowOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SerializableClassTableBase {
public:
    SerializableClassTableBase(const SerializableClassTableBase&) = delete;
    SerializableClassTableBase& operator=(const SerializableClassTableBase&) = delete;

    const OMString& getClassName() const { return m_className; }

protected:
    SerializableClassTableBase();
    ~SerializableClassTableBase();

    // count attribute rows from firstRow; firstPlain is the index of the first one's description in m_plain
    // when they are plain numbers, -1 otherwise.
    struct Run {
        uint32_t firstRow;
        uint32_t count;
        int32_t firstPlain;
    };

    void setClassName(const char* className);

    // The layout of the plain numbers, made row by row: beginPlainRuns, then addRunRow for each attribute row
    // in declaration order (isPlain with its description when the row is a plain number), then
    // finishPlainRuns.
    void beginPlainRuns();
    void addRunRow(uint32_t row, bool isPlain, const SerializablePlainAttribute& plain);
    void finishPlainRuns();

    // Copies the defaults of the plain members that reset into the object.
    void resetPlainMembers(unsigned char* object) const;

    OMString m_className;
    OMString m_readingLabel;
    OMString m_readingPrefix = "Reading Error param : ";
    std::vector<Run> m_runs;
    std::vector<SerializablePlainAttribute> m_plain;
    SerializableRowOptions* m_lastOptions = nullptr;
    double m_numbersWithin = -1.0;

private:
    // Reset bytes of members that follow one another without a gap, copied in one go: length bytes at
    // offset from m_resetBytes[firstByte].
    struct ResetSpan {
        uint32_t offset;
        uint32_t length;
        uint32_t firstByte;
    };

    void prepareReadSpans();
    void addResetBytes(const SerializablePlainAttribute& plain);

    std::vector<ResetSpan> m_resetSpans;
    std::vector<unsigned char> m_resetBytes;
    // The spans of m_plain, which points to them.
    std::vector<std::unique_ptr<SerializablePlainSpan>> m_spans;
};
