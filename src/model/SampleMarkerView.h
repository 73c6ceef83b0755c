#pragma once

#include "model/Codes.h"

namespace zv
{
/** What the edit controller needs of the sample row editor for snapping markers. Message thread. */
class SampleMarkerView
{
public:
    virtual ~SampleMarkerView() = default;

    virtual GridMode getGridMode() const = 0;

    /** Places the start and end markers where the selected row has them. */
    virtual void updateMarkers() = 0;
};
} // namespace zv
