#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <memory>

namespace zv
{
/** The decoded images of the skins in use, shared by the whole process. Message thread.

    An image whose file is missing or unreadable is invalid, and draws nothing.
*/
class SkinImages
{
public:
    /** The process-wide images. They live while somebody holds them. */
    static std::shared_ptr<SkinImages> getInstance();

    /** The skin's "panel.png". The pixels are shared: copy the image before drawing into it. */
    juce::Image getPanel (const juce::String& skinName);

    /** The skin's "lower_panel.png". Only the first call for a skin reads the file, so it may be called to paint. */
    juce::Image getLowerPanel (const juce::String& skinName);

    /** Reads both of the skin's files again. */
    void reload (const juce::String& skinName);

private:
    using Cache = std::map<juce::String, juce::Image>;

    static juce::Image find (Cache& cache, const juce::String& skinName, const char* fileName);

    Cache panels, lowerPanels;
};
} // namespace zv
