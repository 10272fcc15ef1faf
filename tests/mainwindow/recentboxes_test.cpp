/*
 * Checks the recent-boxes list: each add puts a path first, a path added again moves up instead of
 * standing twice, the list keeps at most eight, remove drops one path, and a stored list loses
 * blanks and repeats but keeps its order.
 */
#include "mainwindow/recentboxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentBoxesTest, NewestFirstOnceEachAtMostEight) {
    RecentBoxes recent;
    for (int i = 1; i <= 9; ++i) {
        recent.add("/l/" + std::to_string(i) + ".box");
    }
    ASSERT_EQ(recent.entries().size(), 8u);
    EXPECT_EQ(recent.entries().front(), "/l/9.box");
    // Nine adds of 1 to 9 keep 9 down to 2, and the oldest, 1, falls off.
    EXPECT_EQ(recent.entries().back(), "/l/2.box");

    recent.add("/l/5.box");  // moves up, does not stand twice
    EXPECT_EQ(recent.entries().size(), 8u);
    EXPECT_EQ(recent.entries()[0], "/l/5.box");
    EXPECT_EQ(recent.entries()[1], "/l/9.box");

    recent.remove("/l/9.box");
    EXPECT_EQ(recent.entries().size(), 7u);
    EXPECT_EQ(recent.entries()[1], "/l/8.box");
}

TEST(RecentBoxesTest, AStoredListKeepsItsOrderWithoutBlanksOrRepeats) {
    const RecentBoxes recent(Paths{"/a.box", "", "/b.box", "/a.box", "/c.box"});
    EXPECT_EQ(recent.entries(), (Paths{"/a.box", "/b.box", "/c.box"}));
}

}  // namespace
}  // namespace kavelo
