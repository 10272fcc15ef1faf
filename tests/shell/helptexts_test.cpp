// The help topics: which numbers have a text, and the shape of every text.

#include <gtest/gtest.h>

#include <string>

#include "shell/helptexts.h"

using namespace kavelo;

namespace {

bool hasLine(const std::string& text, const std::string& line) {
    return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

}  // namespace

TEST(HelpTexts, TopicsZeroToEighteenHaveTexts) {
    for (int topic = 0; topic < 19; ++topic) {
        EXPECT_TRUE(helpTopicText(topic).has_value()) << "topic " << topic;
        EXPECT_FALSE(helpTopicName(topic).empty());
    }
    for (int topic : {-1, 19, 50, 100}) {
        EXPECT_FALSE(helpTopicText(topic).has_value()) << "topic " << topic;
        EXPECT_TRUE(helpTopicName(topic).empty());
    }
    EXPECT_EQ(helpTopicName(0), "Huvudfönstret");
    EXPECT_EQ(helpTopicName(8), "Lådparametrar");
    EXPECT_EQ(helpTopicName(17), "Lådmått");
    EXPECT_EQ(helpTopicName(18), "Toleransband");
}

// Every text begins with a line break, breaks lines with CR LF, separates
// paragraphs by exactly one empty line, and differs from the others.
TEST(HelpTexts, ShapeOfEveryText) {
    std::string previous;
    for (int topic = 0; topic < 19; ++topic) {
        const std::string text = *helpTopicText(topic);
        SCOPED_TRACE("topic " + std::to_string(topic));
        EXPECT_EQ(text.substr(0, 2), "\r\n");
        EXPECT_NE(text.substr(2, 1), "\r");
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
            }
        }
        EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos);
        EXPECT_NE(text.substr(text.size() - 2), "\r\n");
        EXPECT_NE(text, previous);
        previous = text;
    }
}

// Sub-headings stand alone on their line, as the window Parts name them.
TEST(HelpTexts, SubHeadings) {
    const std::string start = *helpTopicText(0);
    EXPECT_TRUE(hasLine(start, "Beräkningar:"));
    EXPECT_TRUE(hasLine(start, "Element:"));
    EXPECT_TRUE(hasLine(start, "Hjälp"));
    const std::string files = *helpTopicText(4);
    EXPECT_TRUE(hasLine(files, "Om du sparar:"));
    EXPECT_TRUE(hasLine(files, "Om du öppnar:"));
    const std::string small = *helpTopicText(15);
    for (const char* h : {"------- dB-skillnad -------", "------- Linda egen spole -------",
                          "------- Motsvarighet -------", "------- Våglängd -------",
                          "------- Fördröjning -------"}) {
        EXPECT_TRUE(hasLine(small, h)) << h;
    }
    const std::string crossover = *helpTopicText(16);
    for (const char* h : {"------- Delningsfilter -------", "------- Konjugatlänk -------",
                          "------- Dämpning -------"}) {
        EXPECT_TRUE(hasLine(crossover, h)) << h;
    }
    EXPECT_NE(
        helpTopicText(14)->find("Dessa frekvenser är bara de 14 första (lägsta) resonanserna"),
        std::string::npos);
}

// The texts that name the program name it Kavelo.
TEST(HelpTexts, TheProgramIsKavelo) {
    for (int topic : {0, 2, 3}) {
        EXPECT_NE(helpTopicText(topic)->find("Kavelo"), std::string::npos) << topic;
    }
}
