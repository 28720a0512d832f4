// Writing the seed corpora of the fuzz targets (see make_fuzz_corpus.cpp): files under <root>/corpus_<name>/,
// each document written through the library in one form.
// Not thread-safe: used by the one-thread corpus writer only.
#pragma once

#include "base/RhpBinary.h"
#include "serialization/Enum_SerializationType.h"
#include "serialization/Serializable.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace corpus {

inline std::string root;
inline int failures = 0;

inline void writeFile(const std::string& name, const std::string& file, const char* data, std::size_t size)
{
    const std::string folder = root + "/corpus_" + name;
    mkdir(folder.c_str(), 0755);
    std::ofstream out(folder + "/" + file, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    if (!out) {
        std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), file.c_str());
        ++failures;
    }
}

struct Form {
    Enum_SerializationType type;
    const char* suffix;
};

inline const Form kBinaryForms[] = {{SERIALIZATION_BINARY_BIGENDIAN, "be.bin"},
                                    {SERIALIZATION_BINARY_LITTLEENDIAN, "le.bin"}};
inline const Form kTextForms[] = {{SERIALIZATION_MARKUP, "markup"},
                                  {SERIALIZATION_XMLMARKUP, "xml"},
                                  {SERIALIZATION_DATAOVERXML, "dox.xml"},
                                  {SERIALIZATION_JSON, "json"}};

// The object in one form, written through the factory.
inline bool written(const Serializable& object, Enum_SerializationType type, std::string& bytes)
{
    if (type == SERIALIZATION_BINARY_BIGENDIAN || type == SERIALIZATION_BINARY_LITTLEENDIAN) {
        RhpBinary binary;
        if (!object.serialize(binary, type))
            return false;
        bytes.assign(reinterpret_cast<const char*>(binary.getData()), binary.getLength());
        return true;
    }
    RhpString text;
    if (!object.serialize(text, type))
        return false;
    bytes = text.str();
    return true;
}

// Writes object as <name>/<file>.<suffix> in each of the forms given.
template <std::size_t N>
void writeForms(const std::string& name, const std::string& file, const Serializable& object, const Form (&forms)[N])
{
    for (const Form& form : forms) {
        std::string bytes;
        if (!written(object, form.type, bytes)) {
            std::fprintf(stderr, "cannot write %s in form %d\n", file.c_str(), static_cast<int>(form.type));
            ++failures;
            continue;
        }
        writeFile(name, file + "." + form.suffix, bytes.data(), bytes.size());
    }
}

} // namespace corpus

// The curves of the curve reader's corpus (a unit of their own: the curve and result headers do not mix).
void curveCorpus();
// The packed motor records of their target's corpus.
void packedMotorRecordsCorpus();
// The local program records of every version.
void localProgramCorpus();
// The program records of every layout, for the program-info target.
void programInfoCorpus();
// The records that the tool adapter builds, of fuzz_bt_adapter's corpus.
void btAdapterCorpus();
