// Finding members of an object node by name through the view a reader has of it: small and large nodes,
// members asked for in any order, a name given twice in a nested object, and names that are not there.
#include "serialization/json/JSONObjectView.h"
#include "serialization/json/JSONTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(JSONObjectView, MembersOfSmallAndLargeNodesAreFoundByNameInAnyOrder)
{
    for (int members : {1, 3, 8, 9, 40}) {
        // {"nested": {"m0": 0, ..., "m<n-1>": n-1, "m1": "again"}}: the nested object names m1 twice.
        std::string text = "{\"nested\": {";
        for (int i = 0; i < members; ++i)
            text += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
        text += "\"m1\": \"again\"}}";
        JSONTree tree;
        ASSERT_TRUE(tree.parse(text.data(), text.size(), 4)) << text;
        const JSONTree::Item* nested = tree.find(JSONTree::kRoot, "nested");
        ASSERT_NE(nested, nullptr);
        const JSONObjectView view(tree, nested->node);
        for (int i = members; i-- > 0;) {
            const std::string* value = view.find("m" + std::to_string(i));
            ASSERT_NE(value, nullptr) << members << " m" << i;
            EXPECT_EQ(*value, std::to_string(i)) << members << " m" << i;
        }
        // The first of the two m1 (when the object holds it), a name not there, a name cut short.
        const std::string* first = view.find("m1");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(*first, members > 1 ? "1" : "\"again\"") << members;
        EXPECT_EQ(view.find("m" + std::to_string(members + 1)), nullptr) << members;
        EXPECT_EQ(view.find("m"), nullptr) << members;
        EXPECT_EQ(view.find(""), nullptr) << members;
        // A copy of the view finds the same members.
        const JSONObjectView copy = view;
        ASSERT_NE(copy.find("m0"), nullptr);
        EXPECT_EQ(*copy.find("m0"), "0");
    }
}
