/*
 * Plays random steps on an instrument's editor, each chosen by what is open at that moment. An
 * open file chooser is answered first, then a drag goes on, then a menu is mostly used, and
 * otherwise keys, dropped files or a new mouse gesture follow. The drag flag carries over between
 * steps, while choosers, menus and text focus are looked up afresh from the framework. The
 * destructor closes what a step may have left open.
 */
#include "support/Monkey.h"

#include "platform/Folders.h"
#include "support/FactoryPresets.h"
#include "support/FileDialog.h"
#include "support/Menus.h"
#include "support/Messages.h"
#include "support/Scratch.h"

namespace zv::test
{
namespace
{
using Key = juce::KeyPress;

/** Swallows requests for repainting, which would take nearly all of the time. */
struct NoRepaints final : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    // False stops the request here, before it reaches the editor's parent or window.
    bool invalidateAll() override { return false; }
    bool invalidate (const juce::Rectangle<int>&) override { return false; }
    void releaseResources() override {}
};

const juce::FileBrowserComponent* findOpenChooser()
{
    const auto* dialog = juce::Component::getCurrentlyModalComponent();
    const auto browsers =
        dialog != nullptr ? findAll<juce::FileBrowserComponent> (*dialog) : std::vector<juce::FileBrowserComponent*>();
    return browsers.empty() ? nullptr : browsers.front();
}
} // namespace

Monkey::Monkey (TestInstrument& used, Dice ownDice) : instrument (used), dice (ownDice)
{
    // pickSample chooses among the installed WAV files, so there must be some.
    if (! ContentWindow::isContentInstalled())
        throw std::logic_error ("a monkey needs the factory content");

    instrument.controller.setLastSampleFolder (scratchFolder());
    // The editor takes ownership of the image and keeps it after the monkey is gone.
    instrument.editor().setCachedComponentImage (new NoRepaints);
}

Monkey::~Monkey()
{
    // The button goes up first, since letting go of it can itself open a menu or a dialog.
    if (isDragging)
        release();

    dismissMenu();

    if (findOpenChooser() != nullptr)
        answerFileDialog();
}

void Monkey::act (int steps)
{
    while (--steps >= 0)
        step();
}

void Monkey::step()
{
    // Without a chooser, drag, menu or focused text field, keys come in 1 step of 8, files in 7/8
    // * 1/60 or about 1 of 69, and gestures in the rest.
    if (const auto* chooser = findOpenChooser())
        answerChooser (*chooser);
    else if (isDragging)
        continueDrag();
    else if (isMenuOpen() && ! dice.oneIn (5))
        useMenu();
    else if (dice.oneIn (dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) ? 2 : 8))
        useKeys();
    else if (dice.oneIn (60))
        dropFiles();
    else
        startGesture();

    if (dice.oneIn (10))
        instrument.takeUndoSnapshot();

    if (dice.oneIn (25))
        takePicture (instrument.editor());
}

void Monkey::startGesture()
{
    const auto spot = pickSpot();
    const auto modifiers = pickModifiers();
    const auto turn = dice.pick ({ 0.0f, 0.1f, -0.1f, 30.0f, -30.0f });

    // Of the eight values, 5 to 7 click, and 3 and 4 start a drag, which later steps move and
    // release.
    switch (dice.below (8))
    {
        case 0: return rightClick (spot);
        case 1: return doubleClick (spot, modifiers);
        case 2: return wheel (spot, turn, dice.pick ({ 0.0f, 1.0f, -1.0f }), modifiers);
        case 3:
        case 4:
            isDragging = true;
            return press (spot, modifiers | dice.pick ({ 0, 0, 0, 0, mods::rightButton, mods::middleButton }));
        default: return click (spot, modifiers);
    }
}

void Monkey::continueDrag()
{
    const auto reach = dice.pick ({ 10, 60, 600 });
    const juce::Point<int> distance { dice.between (-reach, reach), dice.between (-reach, reach) };

    if (dice.oneIn (10))
        return useKeys();

    // The release is reached with a chance of 9/10 * 1/3, so about 3 steps in 10 end the drag.
    if (! dice.oneIn (3))
        return moveBy (distance, pickModifiers());

    isDragging = false;
    release();
}

void Monkey::useMenu()
{
    constexpr size_t deepestMenu = 4;

    // Each pass names the path from the top again. With no entries, the default entry is disabled
    // and the menu is dismissed. After four sub-menus in a row the walk stops and leaves them
    // open.
    for (Texts path; path.size() < deepestMenu;)
    {
        const auto entries = menuEntries (path);
        const auto entry = entries.empty() ? MenuEntry() : dice.pick (entries);

        if (entry.hasSubMenu)
            path.push_back (entry.text);
        else
            return entry.enabled ? chooseFromSubMenu (path, entry.text) : dismissMenu();
    }
}

void Monkey::useKeys()
{
    if (dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) != nullptr)
    {
        // These strain a number field: 1e308 is too large for a float and 99999999999 for a 32-bit
        // int, while the markup characters are special in XML.
        typeText (juce::String::fromUTF8 (dice.pick ({ "0", "-1", "7", "0.5", "-", "1e308", "nan", "inf", "1/0",
                                                       "99999999999", "-2147483648", "<&\">", "\xe2\x99\xab" })));

        // In the other case the text stays unconfirmed and the random key below follows it.
        if (! dice.oneIn (4))
            return pressKey (Key::returnKey);
    }

    const auto key = dice.pick ({ Key::upKey, Key::downKey, Key::leftKey, Key::rightKey, Key::deleteKey,
                                  Key::backspaceKey, Key::returnKey, Key::escapeKey, Key::tabKey, Key::spaceKey,
                                  Key::homeKey, Key::endKey, Key::pageUpKey, Key::pageDownKey, (int) 'A', (int) 'Z' });
    pressKey (key, pickModifiers());
}

void Monkey::answerChooser (const juce::FileBrowserComponent& chooser)
{
    // Only two names are used for saving, so later saves come back to the same files.
    if (dice.oneIn (4))
        answerFileDialog();
    else if (chooser.isSaveMode())
        answerFileDialog (ZentrovaAudioProcessor::getUserPresetFolder().getChildFile (dice.pick ({ "A", "B.xml" })));
    else
        answerFileDialog (dice.oneIn (2) ? pickSample() : dice.pick (findFiles (scratchFolder(), "*.xml")));
}

void Monkey::dropFiles()
{
    juce::StringArray paths;

    for (auto count = dice.between (1, 4); --count >= 0;)
        paths.add ((dice.oneIn (4) ? scratchFolder().getChildFile ("missing.wav") : pickSample()).getFullPathName());

    instrument.editor().fileDragEnter (paths, 0, 0);
    instrument.editor().filesDropped (paths, 0, 0);
    deliverMessages();
}

/** By component and not by area, so that a small button gets as much attention as a large panel. */
Spot Monkey::pickSpot()
{
    auto& editor = instrument.editor();
    const auto components = findAll<juce::Component> (editor);

    // A few tries for one that is not covered, as most are while a dialog shows.
    for (int tries = 0;; ++tries)
    {
        const auto* target = dice.pick (components);
        const juce::Point<float> inside { dice.fraction() * (float) target->getWidth(),
                                          dice.fraction() * (float) target->getHeight() };
        const auto point = editor.getLocalPoint (target, inside).toInt();

        // A covered spot is given up for a new pick up to 100 times, then the next one is taken as
        // it is. Constraining the point keeps the event inside the editor even for a component
        // that reaches beyond its edge.
        if (tries == 100 || editor.getComponentAt (point) == target)
            return { editor, editor.getLocalBounds().getConstrainedPoint (point) };
    }
}

int Monkey::pickModifiers()
{
    return dice.oneIn (3) ? dice.pick ({ mods::shift, mods::ctrl, mods::alt, mods::shift | mods::ctrl }) : 0;
}

juce::File Monkey::pickSample()
{
    return dice.pick (findFiles (platform::contentFolder(), "*.wav"));
}
} // namespace zv::test
