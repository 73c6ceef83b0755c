#pragma once

#include "engine/Steps.h"

namespace zv
{
/** One list as the audio thread sees it. */
template <typename Step>
struct ListSnapshot
{
    /** Copies the list state that holds this kind of row. Call it holding the document lock. */
    template <typename ListState>
    void read (const ListState&);

    ListStartRule startRule;
    std::vector<Step> steps;
};
} // namespace zv
