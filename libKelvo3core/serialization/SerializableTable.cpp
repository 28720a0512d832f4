#include "serialization/SerializableTable.h"

#include <algorithm>

namespace SerializableTableDetail {

bool reportDuplicates(const OMString& className, const char* what, std::vector<std::string> values)
{
    std::sort(values.begin(), values.end());
    bool ok = true;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] == values[i - 1] && (i < 2 || values[i] != values[i - 2])) {
            KLOG_STATIC(Loggable::ERROR, "SerializableTable", "checkTable",
                        "Duplicated " + OMString(what) + " " + values[i] + " in class " + className);
            ok = false;
        }
    }
    return ok;
}

bool reportDuplicateNumbers(const OMString& className, std::vector<uint32_t> numbers)
{
    std::vector<std::string> texts;
    for (uint32_t number : numbers)
        texts.push_back(std::to_string(number));
    return reportDuplicates(className, "attribute number", texts);
}

} // namespace SerializableTableDetail
