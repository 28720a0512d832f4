// A program made of the library's object files linked straight in, as a static build links them, in the order
// its build gives (forward, reversed or shuffled): the start-up of every file runs before main in that order.
// It must start silently whatever the order (the start-up logs nothing: the class tables built then copy and
// compare objects of classes whose own start-up may not have run yet), and then every class is registered and
// a curve, whose table copies identifiers, copies and reads back as written. Exit 0 when all holds.
#include "base/RhpBinary.h"
#include "results/Curve.h"
#include "serialization/SerializableClassRegistry.h"
#include "serialization/UniqueIdentifier.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"

#include <cstdio>

namespace {

int failed(const char* what)
{
    std::printf("static start: %s\n", what);
    return 1;
}

} // namespace

int main()
{
    const SerializableClassRegistry& registry = SerializableClassRegistry::instance();
    for (const char* name : {"UniqueIdentifier", "Curve", "Result", "TighteningResult"}) {
        if (registry.find(name) == nullptr) {
            std::printf("static start: class %s not registered\n", name);
            return 1;
        }
    }
    Curve curve;
    curve.getSCurveGUID().generate();
    curve.getSResultGUID().generate();
    curve.addCurvePoint(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 0, 0, 0.0, 0.0);
    const Curve copy(curve);
    if (copy != curve || copy.getSCurveGUID().isNull())
        return failed("a copied curve differs");
    RhpBinary bytes;
    if (!BinarySerializer().serialize(copy, bytes, SERIALIZATION_BINARY))
        return failed("a curve was not written");
    Curve read;
    BinaryUnserializer().unserialize(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength(), read);
    if (read != curve)
        return failed("a curve read back differs");
    std::printf("static start: ok, %zu classes registered\n", registry.getClassNames().size());
    return 0;
}
