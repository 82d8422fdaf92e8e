#include "shell/window_handles.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct Step {
    QSize start;
    QPointF movement;
    QSize expected;
};

class ResizeStep : public testing::TestWithParam<Step> {};

TEST_P(ResizeStep, KeepsNineToSixteenInSixteenPixelSteps) {
    const Step s = GetParam();
    EXPECT_EQ(resize_step(s.start, s.movement), s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ResizeStep,
    testing::Values(Step{{360, 640}, {90, 160}, {450, 800}},      // along the diagonal
                    Step{{360, 640}, {-16, 9}, {360, 640}},       // across it: no change
                    Step{{360, 640}, {-900, -1600}, {180, 320}},  // never below 180 x 320
                    Step{{360, 647}, {0, 0}, {360, 640}},         // snaps from zero, not from the start
                    Step{{360, 640}, {0, 3}, {360, 640}},         // 2.85 px of height rounds away
                    Step{{360, 640}, {0, 10.53125}, {369, 656}},  // height +8 exactly: halves round up
                    Step{{720, 1280}, {9, 16}, {729, 1296}}));

}  // namespace
}  // namespace orv
