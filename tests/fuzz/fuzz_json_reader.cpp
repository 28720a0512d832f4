// libFuzzer target: feeds arbitrary bytes to the JSON reader (object trees of the test classes), to the JSON
// text layer and to the document tree, then writes what was read in both JSON layouts and reads the document
// back, which must succeed. Built with clang and -fsanitize=fuzzer,address; every crash, leak or read outside
// the input is a finding.
#include "SerializationTestClasses.h"

#include "FuzzInput.h"
#include "serialization/json/JSONObject.h"
#include "serialization/json/JSONScanner.h"
#include "serialization/json/JSONSerializer.h"
#include "serialization/json/JSONTree.h"
#include "serialization/json/JSONUnserializer.h"
#include "serialization/json/JSONValueText.h"
#include "serialization/json/OmbrelJSONSerializer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace SerializationTestPkg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const char* text = reinterpret_cast<const char*>(data);
    const unsigned length = static_cast<unsigned>(size);
    {
        TestAllKinds kinds;
        JSONUnserializer().unserialize(text, length, kinds);
        RhpString written;
        JSONSerializer().serialize(kinds, written);
        TestAllKinds again;
        if (!JSONUnserializer().unserialize(written.data(), static_cast<unsigned>(written.length()), again))
            __builtin_trap();
        RhpString ombrel;
        OmbrelJSONSerializer().serialize(kinds, ombrel);
    }
    {
        TestNode node;
        JSONUnserializer().unserialize(text, length, node);
    }
    {
        TestNodeMap map;
        JSONUnserializer().unserialize(text, length, map);
    }
    {
        // Every place the document's tree keeps lies inside the text, and a node's value is its container.
        JSONTree tree;
        tree.parse(text, size, 64);
        for (int at = 0; tree.hasNode(at); ++at) {
            for (const JSONTree::Item& item : tree.node(at).items) {
                if (item.first > item.last || item.last > size)
                    __builtin_trap();
                if (item.node != JSONTree::kNoNode
                    && tree.kindOf(item)
                           != (tree.node(item.node).array ? JSONValueText::KIND_ARRAY : JSONValueText::KIND_OBJECT))
                    __builtin_trap();
            }
        }
    }
    {
        const std::string value(text, size);
        const JSONObject object = JSONObject::parse(value);
        for (const JSONMember& member : object.getMembers()) {
            JSONValueText::kindOf(member.value);
            JSONValueText::contentOf(member.value);
            double real = 0;
            JSONValueText::toNumber(member.value, real);
            int8_t small = 0;
            JSONValueText::toNumber(member.value, small);
        }
        std::vector<std::string> elements;
        JSONScanner::splitArray(value.data(), value.size(), elements);
        JSONValueText::contentOf(value);
        // Any bytes written as a string read back unchanged.
        if (JSONValueText::contentOf(JSONValueText::stringText(value)) != value)
            __builtin_trap();
    }
    return 0;
}
