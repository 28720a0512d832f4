#include "serialization/SerializableCompatiblePersistentItem.h"

#include "serialization/ISerializerFactory.h"
#include "serialization/PersistenceSupport.h"

namespace {

const char* const kSerializableCompatiblePersistentItemUnit = "SerializableCompatiblePersistentItem";

// The serialisation type of the support's form, or SERIALIZATION_UNKNOWN.
Enum_SerializationType formOf(PersistenceSupport* support)
{
    if (support == nullptr)
        return SERIALIZATION_UNKNOWN;
    if (support->isXMLMarkUp())
        return SERIALIZATION_XMLMARKUP;
    if (support->isMarkUp())
        return SERIALIZATION_MARKUP;
    return SERIALIZATION_UNKNOWN;
}

} // namespace

int SerializableCompatiblePersistentItem::Load(PersistenceSupport* support, const int&)
{
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    if (factory == nullptr) {
        KLOG(ERROR, kSerializableCompatiblePersistentItemUnit, "Load",
             "SerializerFactory singleton is not instanciated, not possible to Load class " + getClassName());
        return -2;
    }
    Enum_SerializationType type = formOf(support);
    if (type == SERIALIZATION_UNKNOWN) {
        KLOG(ERROR, kSerializableCompatiblePersistentItemUnit, "Load",
             "Error on support type, not possible to Load class " + getClassName());
        return -2;
    }
    RhpString text;
    if (!support->getData(text)) {
        KLOG(ERROR, kSerializableCompatiblePersistentItemUnit, "Load",
             "Not able to get the data from the support, not possible to Load class " + getClassName());
        return -2;
    }
    OMString mainName;
    OMString styleSheet;
    if (!factory->unserialize(text, *this, type, mainName, styleSheet, 0, 0))
        return -2;
    support->setRootName(mainName);
    support->setStyleSheet(styleSheet);
    return 0;
}

int SerializableCompatiblePersistentItem::Store(PersistenceSupport* support)
{
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    if (factory == nullptr) {
        KLOG(ERROR, kSerializableCompatiblePersistentItemUnit, "Store",
             "SerializerFactory singleton is not instanciated, not possible to Store class " + getClassName());
        return -3;
    }
    const Enum_SerializationType type = formOf(support);
    if (type == SERIALIZATION_UNKNOWN) {
        KLOG(ERROR, kSerializableCompatiblePersistentItemUnit, "Store",
             "Error on support type, not possible to Store class " + getClassName());
        return -3;
    }
    RhpString text;
    if (!factory->serialize(*this, text, type, support->getRootName(), support->getStyleSheet()))
        return -3;
    if (!support->setData(text)) {
        KLOG(ERROR, kSerializableCompatiblePersistentItemUnit, "Store",
             "Not able to set the data into the support, not possible to Store class " + getClassName());
        return -3;
    }
    return 0;
}
