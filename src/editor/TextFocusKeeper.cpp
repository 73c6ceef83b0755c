#include "editor/TextFocusKeeper.h"

namespace zv
{
namespace
{
/** The instrument's text fields are visible only while they are being edited. */
juce::TextEditor* findOpenTextField (juce::Component& parent)
{
    if (auto* field = dynamic_cast<juce::TextEditor*> (&parent))
        return field;

    for (auto* child : parent.getChildren())
        if (auto* field = child->isVisible() ? findOpenTextField (*child) : nullptr)
            return field;

    return nullptr;
}

bool isInside (const juce::Component& outer, const juce::Component* inner)
{
    return inner != nullptr && (inner == &outer || outer.isParentOf (inner));
}
} // namespace

TextFocusKeeper::TextFocusKeeper (juce::Component& windowToWatch) : window (windowToWatch)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
    juce::Desktop::getInstance().addGlobalMouseListener (this);
}

TextFocusKeeper::~TextFocusKeeper()
{
    juce::Desktop::getInstance().removeGlobalMouseListener (this);
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void TextFocusKeeper::globalFocusChanged (juce::Component* focused)
{
    if (! window.hasKeyboardFocus (true))
        return;

    // What had the keyboard before the field opened holds the field; a dialog in front of it does not.
    if (auto* field = findOpenTextField (window); field != nullptr && field != leftField && field->isShowing()
                                                  && focused != nullptr && focused->isParentOf (field))
        field->grabKeyboardFocus();
}

void TextFocusKeeper::mouseDown (const juce::MouseEvent& event)
{
    if (! isInside (window, event.eventComponent))
        return;

    auto* field = findOpenTextField (window);
    leftField = field != nullptr && ! isInside (*field, event.eventComponent) ? field : nullptr;

    if (leftField != nullptr && leftField->hasKeyboardFocus (true))
        window.grabKeyboardFocus();
}
} // namespace zv
