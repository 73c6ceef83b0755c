#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>
#include <vector>

/** Finding the parts of a user interface, and looking at them. */
namespace zv::test
{
enum class Search
{
    visibleOnly,
    includeHidden
};

/** Every component of a type inside the root, depth first and from back to front. */
template <typename Type>
std::vector<Type*> findAll (const juce::Component& root, Search search = Search::visibleOnly)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (search == Search::visibleOnly && ! child->isVisible())
            continue;

        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        const auto inside = findAll<Type> (*child, search);
        found.insert (found.end(), inside.begin(), inside.end());
    }

    return found;
}

/** One of those; it throws, which fails the test, when there are too few. */
template <typename Type>
Type& find (const juce::Component& root, size_t index = 0, Search search = Search::visibleOnly)
{
    const auto found = findAll<Type> (root, search);

    if (index >= found.size())
        throw std::out_of_range (std::string ("too few components of type ") + typeid (Type).name());

    return *found[index];
}

/** Paints the component and returns the picture. When the environment variable ZENTROVA_PICTURES names a folder,
    the picture is also saved there as `name`.png, for a person to look at.
*/
juce::Image takePicture (juce::Component&, const juce::String& name = {}, float scale = 1.0f);

/** The same for a picture that no test looks at: nothing is painted unless it will be saved. */
void offerPicture (juce::Component&, const juce::String& name);

/** Whether two pictures have the same size and the same pixels. */
bool looksTheSame (const juce::Image&, const juce::Image&);
} // namespace zv::test
