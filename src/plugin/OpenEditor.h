#pragma once

namespace zv
{
/** What the processor needs of its editor while one is open. Message thread. */
class OpenEditor
{
public:
    virtual ~OpenEditor() = default;

    /** Takes up the skin layout that has just been loaded. */
    virtual void refreshSkin() = 0;

    virtual int getFactoryPresetCount() const = 0;
};
} // namespace zv
