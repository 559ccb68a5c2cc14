// The conversation with Wine's own Program Manager server: requests answered every time in one
// conversation, and a server that is not there.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "progman/ProgmanLink.h"
#include "progman/ProgmanText.h"
#include "support/WineSupport.h"

namespace {

TEST(ProgmanLink, EveryRequestOfOneConversationIsAnswered) {
    progman::ProgmanLink link;
    ASSERT_TRUE(link.Open());
    ASSERT_TRUE(link.Connected());
    std::string first;
    for (int i = 0; i < 4; ++i) {
        const auto groups = link.Request("GROUPS");
        ASSERT_TRUE(groups) << "request " << i;
        if (i == 0) first = *groups;
        EXPECT_EQ(*groups, first) << "request " << i;
    }
    EXPECT_FALSE(progman::SplitLines(first).empty());
}

}  // namespace
