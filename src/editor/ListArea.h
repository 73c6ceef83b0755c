#pragma once

#include "editor/UiScale.h"
#include "engine/Player.h"
#include "lists/cells/FollowRuleDropdown.h"
#include "lists/tables/AddSamplesButton.h"
#include "lists/tables/ListIndicator.h"
#include "lists/tables/ParameterLists.h"
#include "lists/tables/SampleList.h"
#include "lists/tables/ViewSelector.h"

namespace zv
{
/** The five lists in the window, of which one shows at a time, with their start rules and step indicators.
    Message thread.
*/
class ListArea
{
public:
    /** Adds the widgets to the window. */
    ListArea (juce::Component& window, Controller&);

    /** Shows the visible list, the start rules and the row counts as the document has them now. */
    void refresh();

    /** Flashes the rows that the player is on. For the window's timer. */
    void showPlayingRows (Player&);

    void refreshSkin();
    void layOut (juce::Rectangle<int> windowBounds, UiScale);

    /** Draws what lies behind the indicators, in the window's coordinates. */
    void paintIndicatorBand (juce::Graphics&) const;

    int getListHeight() const { return sampleList.getHeight(); }

private:
    /** What the window has for one list. */
    struct Lane
    {
        Lane (Controller& controller, ListBase& laneList) : list (laneList), startRule (controller, list.getListType())
        {
        }

        ListBase& list;
        FollowRuleDropdown startRule;
        ListIndicator indicator;
    };

    void showVisibleList();

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    SampleList sampleList { controller };
    AmplitudeList amplitudeList { controller };
    PitchList pitchList { controller };
    FilterList filterList { controller };
    EffectList effectList { controller };

    /** In the order of ListTab. */
    std::array<Lane, numLists> lanes { { { controller, sampleList },
                                         { controller, amplitudeList },
                                         { controller, pitchList },
                                         { controller, filterList },
                                         { controller, effectList } } };

    ViewSelector viewSelector { controller };
    AddSamplesButton addSamplesButton { controller };
};
} // namespace zv
