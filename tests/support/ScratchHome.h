#pragma once

namespace zv::test
{
/** Makes a new scratch folder, with the settings and content folders inside it, for as long as it lives. */
class ScratchHome
{
public:
    ScratchHome();
    ~ScratchHome();

    ScratchHome (const ScratchHome&) = delete;
    ScratchHome& operator= (const ScratchHome&) = delete;
};
} // namespace zv::test
