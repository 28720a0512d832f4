// VarOutput: an output element of an IO device driven by a data item (tDataId, 10000 when not given) rather
// than by events. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

class VarOutput : public SerializableTable<VarOutput> {
public:
    static constexpr int32_t kNoDataItem = 10000;

    VarOutput() { resetToDefault(); }
    VarOutput(int32_t elementPosition, const int32_t& dataId, int32_t tuId, double behaviourTime,
              const int32_t& behaviour)
    {
        resetToDefault();
        iElementPosition = elementPosition;
        tDataId = dataId;
        iTuId = tuId;
        rBehaviourTime = behaviourTime;
        tBehaviour = behaviour;
    }
    SERIALIZABLE_TABLE_COPY(VarOutput)

    static void declareTable(SerializableClassTable<VarOutput>& table)
    {
        typedef VarOutput C;
        table.name("VarOutput")
            .attribute(0, "iElementPosition", &C::iElementPosition, 0)
            .attribute(1, "tDataId", &C::tDataId, kNoDataItem)
            .attribute(2, "iTuId", &C::iTuId, 0)
            .attribute(3, "rBehaviourTime", &C::rBehaviourTime, 0.0)
            .attribute(4, "tBehaviour", &C::tBehaviour, 0);
    }

    int32_t getIElementPosition() const { return iElementPosition; }
    void setIElementPosition(int32_t position) { iElementPosition = position; }
    int32_t getITuId() const { return iTuId; }
    void setITuId(int32_t id) { iTuId = id; }
    double getRBehaviourTime() const { return rBehaviourTime; }
    void setRBehaviourTime(double time) { rBehaviourTime = time; }
    int32_t getTBehaviour() const { return tBehaviour; }
    void setTBehaviour(const int32_t& behaviour) { tBehaviour = behaviour; }
    // Set by the constructor and by reading only.
    int32_t getTDataId() const { return tDataId; }

private:
    friend class IODeviceConfig; // its table keys the outputs by iElementPosition
    int32_t iElementPosition;
    int32_t iTuId;
    double rBehaviourTime;
    int32_t tBehaviour;
    int32_t tDataId;
};

SERIALIZABLE_TABLE_EXTERN(VarOutput)
