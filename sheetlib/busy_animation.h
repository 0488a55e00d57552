// A busy animation drawn on a second thread while the main thread waits on
// work that does not draw (the mail service).
#pragma once

#include <atomic>
#include <cstdint>

// 1 while the animation thread shall run.
extern std::atomic<int> BUSY_ANIMATION_ON;
// Top-left corner of the animation on the screen.
extern int32_t BUSY_ANIMATION_X, BUSY_ANIMATION_Y;

// Starts the animation at (x, y), centred on the screen when x or y is
// negative; nothing when one already runs.
void Start_Busy_Animation(int32_t x, int32_t y);
// Stops it and waits until its thread has restored the screen and ended;
// at once when none runs.
void Stop_Busy_Animation();
// The thread: frames of "Anima2.bmp" until the flag is cleared.
void Run_Busy_Animation();
