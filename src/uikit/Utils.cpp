#include "uikit/Utils.h"

namespace hwk::Utils
{
juce::StringArray tokenise (const juce::String& text)
{
    auto tokens = juce::StringArray::fromTokens (text, ";,", "\"'");
    tokens.trim();
    tokens.removeEmptyStrings();
    return tokens;
}

void relayoutAll (juce::Component* component)
{
    if (component == nullptr)
        return;

    component->resized();
    component->repaint();

    // By index: laying a child out may add or remove its siblings.
    for (int i = 0; i < component->getNumChildComponents(); ++i)
        relayoutAll (component->getChildComponent (i));
}
} // namespace hwk::Utils
