// SimulatedControllerAnswers: how the simulated controller answers the requests a transfer sends, one row per
// request frame id: the frame id of its reply and how the reply is filled from the controller's data and the
// decoded request, or the error code of a refusal (16 no such unit, 5 no such PSet, 23 no such curve); a curve
// reply and a result package carry the texts the data keeps of its curves and results (made at their first use).
// Also the wire texts of the model objects, built afresh: markup, result packages and assembly-process packages.
// thread-safe: an immutable table; an answer reads only the data it is given.
#pragma once

#include "SimulatedControllerData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Kelvo3FrameData;
class Kelvo3RequestData;
class PersistentItem;
class SerializableCompatiblePersistentItem;

class SimulatedControllerAnswers {
public:
    // 0 when the reply is filled, otherwise the error code of the refusal to send instead.
    typedef int32_t (*Fill)(const SimulatedControllerData& data, const Kelvo3RequestData* request,
                            Kelvo3FrameData& reply);
    struct Row {
        int32_t requestFrameId;
        int32_t replyFrameId;
        Fill fill;
    };

    static const Row* find(int32_t requestFrameId);
    static const Row* rows(std::size_t& count);

    // The markup text of an object under that root line (the class name when root is null).
    static std::string markup(SerializableCompatiblePersistentItem& item, const char* root = nullptr);
    static std::string markup(PersistentItem& item, const char* root = nullptr);
    // The curve in the markup form of the serialisation (the form a curve reply carries).
    static std::string curveMarkup(const Curve& curve);
    // A result's markup under the root "Result" (its part of a result package).
    static std::string resultMarkup(const Result& result);
    // Each result's markup, one after the other.
    static std::string resultPackage(const std::vector<const Result*>& results);
    // Each process's markup under the root "AssemblyProcessFile", one after the other.
    static std::string assemblyProcessPackage(const std::vector<const AssemblyProcess*>& processes);
    // Makes the serialisers of the process when none is made yet.
    static void ensureSerializers();
};
