#include "serialization/xml/DataOverXMLSerializer.h"

#include "serialization/Serializable.h"

bool DataOverXMLSerializer::serialize(const Serializable& object, OMString& out)
{
    out += "<data_encapsulated_in_xml>\n"
           "\t<metadata>\n"
           "\t<storage_version>1.0</storage_version>\n"
           "\t<type>";
    out += object.getClassName();
    out += "</type>\n"
           "\t<type_specific_metadata>\n";
    object.serializeTypeSpecificMetadata(out);
    out += "\t</type_specific_metadata>\n"
           "\t</metadata>\n"
           "\t<data>";
    unsigned short checksum = 0;
    m_result = object.serializeDataOverXML(out, checksum);
    out += "</data>\n"
           "\t<data_checksum>";
    out += OMString::format("%u", static_cast<unsigned>(checksum));
    out += "</data_checksum>\n"
           "</data_encapsulated_in_xml>";
    return m_result;
}
