// The tips and their paging.

#include <gtest/gtest.h>

#include <string>

#include "shell/tips.h"

using namespace kavelo;

// Checks the tips and their paging: there are 47 tips, each with text, and an index outside 0 to
// 46 gives an empty text; some are quoted exactly, blanks and missing full stops included; paging
// forward and back wraps at both ends; and firstTip turns a random number into a tip from 1 to 46,
// holding values outside 0 to 1 inside that range.
TEST(Tips, FortySevenTipsQuotedExactly) {
    EXPECT_EQ(kTipCount, 47);
    for (int i = 0; i < kTipCount; ++i) {
        EXPECT_FALSE(tipText(i).empty()) << "tip " << i;
    }
    EXPECT_TRUE(tipText(-1).empty());
    EXPECT_TRUE(tipText(47).empty());
    EXPECT_EQ(tipText(0),
              "Visst är det skönt att kunna säga: 'Jag har konstruerat högtalarna själv, och dom "
              "låter bra!'.");
    EXPECT_EQ(tipText(20), "Bashögtalare i samma luftutrymme ska ha samma signal (mono).");
    // Quoted as they stand: 17 ends in a blank, 27 without a full stop.
    EXPECT_EQ(tipText(17).back(), ' ');
    EXPECT_EQ(tipText(27),
              "Konutslaget måste öka fyra gånger då frekvensen halveras för att bibehålla "
              "ljudtrycket");
    EXPECT_EQ(tipText(31), "Många kockar förstör soppan... Humm");
    EXPECT_TRUE(tipText(46).starts_with("En högtalare kan bevisligen byggas av i princip"));
}

TEST(Tips, CreditAndNewerVersionsNameKavelo) {
    const std::string credit(tipText(21));
    const std::string versions(tipText(33));
    // Both tips must name Kavelo, and neither may hold a web address.
    EXPECT_NE(credit.find("Kavelo-teamet"), std::string::npos) << credit;
    EXPECT_NE(versions.find("nyare versioner av Kavelo"), std::string::npos) << versions;
    // No web address in them.
    EXPECT_EQ(credit.find("www"), std::string::npos);
    EXPECT_EQ(versions.find("http"), std::string::npos);
}

TEST(Tips, PagingWrapsAround) {
    EXPECT_EQ(nextTip(0), 1);
    EXPECT_EQ(nextTip(45), 46);
    // The wrap means 46 leads to 0 and 0 back to 46, so paging still reaches tip 0, which firstTip
    // never picks.
    EXPECT_EQ(nextTip(46), 0);
    EXPECT_EQ(previousTip(46), 45);
    EXPECT_EQ(previousTip(1), 0);
    EXPECT_EQ(previousTip(0), 46);
}

TEST(Tips, FirstTipIsNeverTipZero) {
    struct Case {
        double random;
        int tip;
    } const cases[] = {
        {0.0, 1},
        {0.02, 1},
        {0.5, 24},
        {0.978, 45},
        {0.99, 46},
        {0.9999999, 46},
        // Out of range sources are held in: never 0, never 47.
        {-0.5, 1},
        {1.0, 46},
        {7.0, 46},
    };
    // The table pins the mapping: 0.5 gives 24, and everything from 0.99 up, even 1.0 or 7.0,
    // gives 46.
    for (const Case& c : cases) {
        EXPECT_EQ(firstTip(c.random), c.tip) << "random " << c.random;
    }
    // A sweep from 0.000 to 0.999 in steps of 0.001 checks that no result falls outside 1 to 46.
    for (int i = 0; i < 1000; ++i) {
        const int tip = firstTip(i / 1000.0);
        EXPECT_GE(tip, 1);
        EXPECT_LE(tip, 46);
    }
}
