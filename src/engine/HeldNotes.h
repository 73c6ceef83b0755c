#pragma once

#include <bitset>

namespace zv
{
/** The MIDI notes that are down, from the lowest to the highest. */
class HeldNotes
{
public:
    void add (int note) { set (note, true); }
    void remove (int note) { set (note, false); }
    void clear() { *this = {}; }

    int size() const { return count; }
    bool isEmpty() const { return count == 0; }

    /** 0 for an index that holds no note. */
    int operator[] (int index) const
    {
        for (size_t note = 0; note < down.size(); ++note)
            if (down[note] && index-- == 0)
                return (int) note;

        return 0;
    }

    int highest() const { return (*this)[count - 1]; }

private:
    void set (int note, bool isDown)
    {
        down[(size_t) note % down.size()] = isDown;
        count = (int) down.count();
    }

    std::bitset<128> down;
    int count = 0;
};
} // namespace zv
