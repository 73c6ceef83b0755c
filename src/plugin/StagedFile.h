#pragma once

#include <juce_core/juce_core.h>

namespace zv
{
/** New content for a file, kept beside it until it is complete, so that a failed write leaves the file as it was. */
class StagedFile
{
public:
    explicit StagedFile (const juce::File& target);

    /** Writes UTF-8 with "\r\n" line endings. */
    [[nodiscard]] bool writeText (const juce::String& text);
    [[nodiscard]] bool copyFrom (const juce::File& source);

    /** Puts the staged content in the target's place. */
    [[nodiscard]] bool commit();

private:
    bool write (const std::function<bool (juce::OutputStream&)>& fill);

    juce::TemporaryFile temporary;
};
} // namespace zv
