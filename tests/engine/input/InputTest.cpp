/*
 * Feeds pointer and key events into an Input and checks the state it reports frame by frame.
 * Events are queued first and show only after BeginFrame, which also ends the one-frame states of
 * the frame before.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::Input;
using engine::Key;
using engine::TouchPhase;

TEST(Input, PressAndReleaseLastOneFrameWhileHeldLasts) {
    Input input;
    input.QueuePointerDown({10, 20});
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.FirstTouch().phase, TouchPhase::Began);
    EXPECT_EQ(input.TouchCount(), 1);

    input.QueuePointerMove({15, 28});
    input.BeginFrame();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_EQ(input.FirstTouch().phase, TouchPhase::Moved);
    // The move since the last frame: 15 - 10 and 28 - 20.
    EXPECT_EQ(input.PointerDelta(), engine::Vector2(5, 8));

    // A frame without events: the touch stays down but no longer counts as moved.
    input.BeginFrame();
    EXPECT_EQ(input.FirstTouch().phase, TouchPhase::Stationary);

    input.QueuePointerUp({15, 28});
    input.BeginFrame();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.FirstTouch().phase, TouchPhase::Ended);
    // The ended touch is reported for one frame and is gone in the next.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, TapWithinOneFrameCountsAsPressedAndReleased) {
    Input input;
    input.QueuePointerDown({1, 1});
    input.QueuePointerUp({1, 1});
    // Both events fall into one frame, and neither may hide the other.
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
}

TEST(Input, KeysReportPressHoldAndRelease) {
    Input input;
    input.QueueKeyDown(Key::Escape);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::Escape));
    EXPECT_TRUE(input.KeyHeld(Key::Escape));
    EXPECT_FALSE(input.KeyHeld(Key::Space));
    input.QueueKeyDown(Key::Escape);  // a repeat while held is not a second press
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressed(Key::Escape));
    input.QueueKeyUp(Key::Escape);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyReleased(Key::Escape));
    EXPECT_FALSE(input.KeyHeld(Key::Escape));
}
