#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <map>
#include <memory>

namespace hwk
{
/** The skin's named positions, colours, numbers and switches, shared by the whole process.

    A name without an entry reads as all zeros. Any thread but the audio thread: hosts create plug-ins on
    threads of their own while another instance's editor paints.
*/
class LayoutHelperWrapper
{
public:
    /** Four values whose meaning belongs to the entry; for bounds they are x, y, width and height. */
    template <typename Value>
    struct Quad
    {
        Value a {}, b {}, c {}, d {};

        bool operator== (const Quad&) const = default;
    };

    using Position = Quad<int>;
    using Ratio = Quad<double>;

    /** The process-wide layout. It starts empty and lives while somebody holds it. */
    static std::shared_ptr<LayoutHelperWrapper> getInstance();

    /** The layout text that stands in for a skin without a "layout.data". */
    static juce::String getBuiltInText();

    /** Replaces the entries by those of a file; a relative path is taken inside the application-data folder.
        A missing file leaves the layout empty.
    */
    void loadFile (const juce::String& path);

    /** Replaces the entries by the skin's, or by the built-in ones when the skin has no "layout.data". */
    void loadSkin (const juce::String& skinName);

    /** The skin that was loaded last, by whichever instance of the plug-in. */
    juce::String getSkinName() const;

    /** Adds the entries of a layout text. A later entry replaces an earlier one of the same name. */
    void parse (const juce::String& text);

    Position getPosition (juce::StringRef name) const;
    Ratio getRatio (juce::StringRef name) const;
    double getValue (juce::StringRef name) const;
    bool getSwitch (juce::StringRef name) const;
    juce::String getString (juce::StringRef name) const;
    juce::Colour getSkinColour (juce::StringRef name) const;

    /** Sets the bounds to a "pos" entry times the scale, rounded down. */
    void setBoundsScaled (juce::Component& component, juce::StringRef name, double scale) const;

private:
    struct Entry
    {
        std::array<double, 4> slots {};
        juce::String text;
    };

    static std::optional<Entry> parseEntry (const juce::StringArray& tokens);
    Entry find (juce::StringRef name) const;

    juce::CriticalSection lock;
    std::map<std::string, Entry, std::less<>> entries;
    juce::String loadedSkin;
};
} // namespace hwk
