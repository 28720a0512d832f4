// The light reading of a main object's attribute in a part of a package answer, against the lines the markup
// reader would take.
#include "storage/RetrieverMarkup.h"

#include <gtest/gtest.h>

namespace {

TEST(MainAttributeOf, ReadsTheMainObjectsLineOnly)
{
    const struct {
        const char* part;
        bool found;
        const char* value;
    } cases[] = {
        {"\n<Result>\nuiIdAP : 7\nuiIdRes : 42\n</Result>\n</Result>\n", true, "42"},
        {"\r\n<Result>\r\nuiIdRes : 42\r\n</Result>\r\n</Result>\r\n", true, "42"},
        {"\n<Result>\nuiIdRes : \n</Result>\n</Result>\n", true, ""},
        // A nested object's line of the same name is not the main object's.
        {"\n<Result>\n<itsAction>\nuiIdRes : 9\n</itsAction>\nuiIdRes : 42\n</Result>\n</Result>\n", true, "42"},
        {"\n<Result>\n<itsAction>\nuiIdRes : 9\n</itsAction>\n</Result>\n</Result>\n", false, ""},
        // An empty element opens nothing.
        {"\n<Result>\n<itsAction/>\nuiIdRes : 42\n</Result>\n</Result>\n", true, "42"},
        // A string value holding brackets is an attribute line, not an opening.
        {"\n<Result>\nsName : <x>\nuiIdRes : 42\n</Result>\n</Result>\n", true, "42"},
        {"\n<Result>\nuiIdRes : 42\nuiIdRes : 43\n</Result>\n</Result>\n", false, ""},
        {"\n<Result>\nuiIdRes: 42\nxuiIdRes : 1\n</Result>\n</Result>\n", false, ""},
        {"\n<Result>\n__Ident : 5\nuiIdRes : 42\n</Result>\n</Result>\n", true, "42"},
        // Cut short: the id line is there, the objects are not closed.
        {"\n<Result>\n__Ident : 5\nuiIdRes : 42", false, ""},
        {"\n<Result>\nuiIdRes : 42\n</Result>\n", false, ""},
        {"uiIdRes : 42\n<Result>\n</Result>\n</Result>\n", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const QString part = QString::fromUtf8(c.part);
        QStringView value;
        EXPECT_EQ(mainAttributeOf(part, QStringLiteral("uiIdRes"), value), c.found);
        if (c.found) {
            EXPECT_EQ(value.toString(), QString::fromUtf8(c.value));
        }
    }
}

} // namespace
