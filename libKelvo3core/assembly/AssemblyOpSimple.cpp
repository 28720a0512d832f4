/*
 * Gives simple operations their two stored ids and the status, copy and comparison steps that
 * build on the base class.
 */
#include "assembly/AssemblyOpSimple.h"

AssemblyOpSimple::AssemblyOpSimple() : iControllerId(0), iTightUnitId(0) {}

void AssemblyOpSimple::declareTable(SerializableClassTable<AssemblyOpSimple>& table)
{
    // iOperationId defaults to 1 here, against 0 in a group's table.
    typedef AssemblyOpSimple C;
    table.name("AssemblyOpSimple")
        .attribute(102, "iTightUnitId", &C::iTightUnitId, 0)
        .attribute(101, "iControllerId", &C::iControllerId, 0)
        .field<int32_t>("iOperationId", static_cast<int32_t C::*>(&C::iOperationId), 1);
}

bool AssemblyOpSimple::getOperationStatus(int32_t, int32_t& overAllStatus, uint32_t& batchCounter,
                                          uint32_t& batchSize) const
{
    // The id parameter is ignored, so the caller must have matched it, as AssemblyOpCplx does.
    // Without a batch, counter and size are 0.
    overAllStatus = iOverAllStatus;
    batchCounter = 0;
    batchSize = 0;
    return true;
}

void AssemblyOpSimple::copyOperation(const AssemblyOperation& other)
{
    // A source that is not a simple operation leaves both ids unchanged; the base members are
    // copied in either case.
    if (const auto* simple = dynamic_cast<const AssemblyOpSimple*>(&other))
        copyAttributesFrom(*simple);
    AssemblyOperation::copyOperation(other);
}

bool AssemblyOpSimple::isEqualSimple(const AssemblyOpSimple* other) const
{
    // The null test must come first, since the next term dereferences the pointer.
    return other != nullptr && attributesEqual(*other) && AssemblyOperation::isEqual(other);
}

SERIALIZABLE_TABLE_INSTANCE(AssemblyOpSimple)
