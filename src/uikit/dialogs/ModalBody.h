#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk
{
/** What a dialog shows; combine them with |. */
namespace ModalFlags
{
constexpr int okButton = 1;
constexpr int cancelButton = 2;
constexpr int closeOnClickOutside = 4;
constexpr int title = 8;
constexpr int text = 16;
constexpr int okDisabled = 32;
constexpr int contentFillsBody = 64;
} // namespace ModalFlags

/** The panel in the middle of a dialog, with its title, its text and the caller's content. */
class ModalBody final : public juce::Component
{
public:
    void setUp (const juce::String& newTitle, const juce::String& newText, int newFlags);

    /** Replaces the content, which stays the caller's. Null leaves none. */
    void setContent (juce::Component* newContent);

    /** Whether any of the given `ModalFlags` is set. */
    bool hasAny (int wanted) const { return (modalFlags & wanted) != 0; }

    /** The height that the title, the text and the buttons need at a width. */
    int getHeightNeeded (int width) const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Rectangle<int> getInsetArea() const;

    juce::String title, text;
    int modalFlags = 0;
    SafePointer<juce::Component> content;
};
} // namespace hwk
