#include "forms/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

// xfwm4's frame at scale 1.25 and its scroll bars: 4 pixels round, a title bar 23 high; 14 wide.
const QMargins kFrame(4, 23, 4, 4);
constexpr int kBar = 14;

struct FitCase {
    const char* what;
    QSize content;
    QPoint framePos;
    QRect area;
    forms::ScreenFit fit;
};

} // namespace

// A 1366 x 768 screen at scale 1.25 with a panel at its bottom leaves 1093 x 590; with the frame
// that is 1085 x 563 for the window's own area.
TEST(ScreenFit, AWindowFitsWholeOrScrollsWithItsTitleBarOnTheScreen) {
    const QRect laptop(0, 0, 1093, 590);
    const FitCase cases[] = {
        {"fits and stays", {680, 400}, {40, 30}, laptop, {{680, 400}, {40, 30}, false}},
        {"too tall: a bar down", {980, 670}, {0, 0}, laptop, {{994, 563}, {0, 0}, true}},
        {"a little too tall, moved up", {680, 566}, {60, 120}, laptop, {{694, 563}, {60, 0}, true}},
        {"too tall, and too wide with its bar",
         {1080, 700},
         {0, 0},
         laptop,
         {{1085, 563}, {0, 0}, true}},
        {"too wide: a bar across", {1200, 500}, {30, 10}, laptop, {{1085, 514}, {0, 10}, true}},
        {"below a top panel", {980, 670}, {0, 0}, {0, 24, 1093, 590}, {{994, 563}, {0, 24}, true}},
        {"partly off a monitor on the right",
         {980, 800},
         {1200, -40},
         {1280, 0, 1024, 738},
         {{994, 711}, {1280, 0}, true}},
    };
    for (const FitCase& c : cases) {
        const forms::ScreenFit fit = forms::fitInto(c.content, kFrame, c.framePos, c.area, kBar);
        EXPECT_EQ(QRect(QPoint(), fit.client), QRect(QPoint(), c.fit.client)) << c.what;
        EXPECT_EQ(fit.framePos, c.fit.framePos) << c.what;
        EXPECT_EQ(fit.scrolls, c.fit.scrolls) << c.what;
    }
}
