// libFuzzer target: feeds arbitrary bytes to the data-over-XML reader (object trees, class name only), both as
// they come and as the data of an envelope whose checksum is right, so that the decoding and the binary reader
// behind it are reached too. Built with clang and -fsanitize=fuzzer,address; every crash, leak or read outside
// the input is a finding.
#include "../libKelvo3core/serialization/MarkupTestTree.h"

#include "base/Loggable.h"
#include "serialization/xml/DataOverXMLUnserializer.h"
#include "serialization/factory/SerializerFactory.h"
#include "utilities/Crc16CCITT.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void readAll(const std::string& text)
{
    const unsigned length = static_cast<unsigned>(text.size());
    {
        markuptest::Node node;
        DataOverXMLUnserializer().unserialize(text.data(), length, node);
    }
    {
        markuptest::AllKinds kinds;
        DataOverXMLUnserializer().unserialize(text.data(), length, kinds);
    }
    {
        OMString className;
        DataOverXMLUnserializer().unserializeClassName(text.data(), length, className);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SerializerFactory* const factory = [] {
        Loggable::state().setOn(false);
        return new SerializerFactory();
    }();
    (void)factory;
    if (size > 0x400000)
        return 0;
    const std::string raw(reinterpret_cast<const char*>(data), size);
    readAll(raw);
    // The bytes as the data element of an envelope with the right checksum, once for each class read above.
    const unsigned checksum = Crc16CCITT::compute(0, data, size);
    for (const char* type : {"Node", "AllKinds"}) {
        readAll("<data_encapsulated_in_xml>\n\t<metadata>\n\t<storage_version>1.0</storage_version>\n\t<type>"
                + std::string(type) + "</type>\n\t<type_specific_metadata>\n\t\tnone\t</type_specific_metadata>\n"
                + "\t</metadata>\n\t<data>" + raw + "</data>\n\t<data_checksum>" + std::to_string(checksum)
                + "</data_checksum>\n</data_encapsulated_in_xml>");
    }
    return 0;
}
