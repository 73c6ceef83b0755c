#pragma once

#include "support/Abuse.h"
#include "support/TestInstrument.h"

namespace zv::test
{
/** Uses an instrument's editor at random, through real mouse and key events.

    It answers file choosers with files in the scratch folder only. The factory content must be installed, which
    keeps away the one dialog whose buttons start a download or a file manager. The window is painted only
    now and then.
*/
class Monkey
{
public:
    Monkey (TestInstrument&, Dice);
    ~Monkey();

    /** Each step may leave a drag, a menu, a text field or a dialog open, for a test to pull the ground from under. */
    void act (int steps);

private:
    void step();
    void startGesture();
    void continueDrag();
    void useMenu();
    void useKeys();
    void answerChooser (const juce::FileBrowserComponent&);
    void dropFiles();

    Spot pickSpot();
    int pickModifiers();
    juce::File pickSample();

    TestInstrument& instrument;
    Dice dice;
    bool isDragging = false;
};
} // namespace zv::test
