#include "items/GroupList.h"

#include <gtest/gtest.h>

#include <string>

using namespace items;

TEST(GroupListTest, LinesCarryNameBlanksAndNumberAndTheNumberIsReadBack) {
    EXPECT_EQ(GroupListLine("Main", 0, kGoToBlanks), "Main" + std::string(68, ' ') + "0");
    EXPECT_EQ(GroupListLine("Tools", 2, kMoveToBlanks), "Tools" + std::string(70, ' ') + "2");

    struct Case {
        std::string name;
        int group;
    };
    // One to four digits, a name that ends in digits or holds blanks, the longest name, and a
    // number past four digits that the last four characters alone would read as another group.
    const Case cases[] = {{"Main", 0},    {"Games", 5},  {"Tools", 42},         {"Work 2", 123},
                          {"1999", 9999}, {"", 7},       {std::string(99, 'n'), 1000},
                          {"Big", 12345}};
    for (const Case& c : cases)
        for (int blanks : {kGoToBlanks, kMoveToBlanks}) {
            const auto read = GroupOfListLine(GroupListLine(c.name, c.group, blanks));
            ASSERT_TRUE(read.has_value()) << c.name;
            EXPECT_EQ(*read, c.group) << c.name << " " << blanks;
        }
    EXPECT_FALSE(GroupOfListLine("").has_value());
    EXPECT_EQ(GroupOfListLine("no number  "), 0);
}
