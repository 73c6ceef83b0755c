#pragma once

namespace zv
{
/** One stereo sample. Like a float, it is zero only when asked for, with Frame {}. */
struct Frame
{
    float left, right;

    friend Frame operator+ (Frame a, Frame b) { return { a.left + b.left, a.right + b.right }; }
    friend Frame operator- (Frame a, Frame b) { return { a.left - b.left, a.right - b.right }; }
    friend Frame operator* (Frame a, Frame b) { return { a.left * b.left, a.right * b.right }; }
    friend Frame operator* (Frame a, float gain) { return { a.left * gain, a.right * gain }; }

    Frame& operator+= (Frame other) { return *this = *this + other; }
    bool operator== (const Frame&) const = default;
};
} // namespace zv
