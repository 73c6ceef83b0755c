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
} // namespace

TextFocusKeeper::TextFocusKeeper (juce::Component& windowToWatch) : window (windowToWatch)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

TextFocusKeeper::~TextFocusKeeper()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void TextFocusKeeper::globalFocusChanged (juce::Component* focused)
{
    if (! window.hasKeyboardFocus (true) || dynamic_cast<juce::TextEditor*> (focused) != nullptr)
        return;

    if (auto* field = findOpenTextField (window); field != nullptr && field->isShowing())
        field->grabKeyboardFocus();
}
} // namespace zv
