/*
 * Places five lists in one rectangle and shows the one that the controller names, while their
 * start rules and step indicators stay side by side in view. refresh() brings the document's state
 * to the widgets, layOut() places them from the skin's values, and showPlayingRows() passes the
 * player's rows to the indicators. These methods pair lists by index, so the lanes, the tabs and
 * the player's rows must keep one order.
 */
#include "editor/ListArea.h"

#include "uikit/WhileAlive.h"

namespace zv
{
ListArea::ListArea (juce::Component& window, Controller& documentController) : controller (documentController)
{
    for (auto& lane : lanes)
    {
        lane.startRule.listLevel = true;

        // The table may scroll while it is being destroyed, when the lane has gone.
        lane.list.getTable().onScrolled = hwk::whileAlive (
            lane.indicator, [&lane] { lane.indicator.setScrollOffset (lane.list.getTable().getScrollOffset()); });

        window.addAndMakeVisible (lane.startRule);
        window.addAndMakeVisible (lane.list);
        window.addAndMakeVisible (lane.indicator);
    }

    window.addAndMakeVisible (viewSelector);
    window.addAndMakeVisible (addSamplesButton);
    refresh();
}

void ListArea::refresh()
{
    for (auto& lane : lanes)
    {
        lane.startRule.showRow (ListStateBase::startRule);
        lane.indicator.setNumRows (controller.getListState (lane.list.getListType()).rowCount());
    }

    showVisibleList();
}

void ListArea::showVisibleList()
{
    const auto tab = (int) controller.getVisibleList();

    // A tab outside the lanes leaves the visibility as it was.
    if (! juce::isPositiveAndBelow (tab, numLists))
        return;

    for (auto& lane : lanes)
        lane.list.setVisible (&lane == &lanes[(size_t) tab]);
}

void ListArea::showPlayingRows (Player& player)
{
    const auto isSounding = player.hasActiveVoices();
    // The && leaves the step flag untaken while nothing sounds.
    const auto hasStepped = isSounding && player.takeStepFlag();
    // In the order of the lanes, since the loop below uses one index for both.
    const std::array rows { player.getSampleRow(), player.getAmplitudeRow(), player.getPitchRow(),
                            player.getFilterRow(), player.getEffectRow() };

    for (size_t i = 0; i < lanes.size(); ++i)
    {
        // An indicator flashes only a row that it is not on already, and a step may play the same row again.
        if (hasStepped || ! isSounding)
            lanes[i].indicator.setPlaying (-1);

        if (isSounding)
            lanes[i].indicator.setPlaying (rows[i]);
    }
}

void ListArea::refreshSkin()
{
    for (auto& lane : lanes)
        lane.list.refreshSkin();
}

void ListArea::layOut (juce::Rectangle<int> windowBounds, UiScale scale)
{
    constexpr int headerHeight = 35, rowHeight = 30, indicatorWidth = 5, selectorWidth = 116;

    // These four values are margins from the window's edges, not a box.
    const auto margins = layout->getPosition ("list_position");
    auto area = windowBounds;
    area.removeFromLeft (scale (margins.a));
    area.removeFromTop (scale (margins.b));
    area.removeFromRight (scale (margins.c));
    area.removeFromBottom (scale (margins.d));
    // A negative margin makes the area larger than the window; this cuts it back.
    area = area.getIntersection (windowBounds); // a table makes a component for every row that its height holds

    auto body = area;
    const auto header = body.removeFromTop (scale (headerHeight));
    const auto strip = body.removeFromLeft (scale (indicatorWidth));
    const auto rules = layout->getPosition ("noteon_rules_position");

    for (int i = 0; i < numLists; ++i)
    {
        auto& lane = lanes[(size_t) i];
        // Start rules stack downwards by one row height: the third list's lies 60 unscaled pixels
        // below the first.
        lane.startRule.setBounds (scale.box (rules.a, rules.b + rowHeight * i, 200, rowHeight));
        lane.list.getTable().setHeaderHeight (scale (headerHeight));
        lane.list.getTable().setRowHeight (scale (rowHeight));
        lane.list.setBounds (area);
        lane.indicator.setRowHeight (scale (rowHeight));
        // At scale 1 the first strip moves 25 pixels left and the last 5, so the five stand side
        // by side and end at the tables' left edge.
        lane.indicator.setBounds (strip.translated (-scale (indicatorWidth * (numLists - i)), 0));
    }

    // Moved left by its own width, the selector ends where the header begins.
    viewSelector.setBounds (header.withWidth (scale (selectorWidth)).translated (-scale (selectorWidth), 0));

    const auto add = layout->getPosition ("add_samples_position");
    addSamplesButton.setBounds (scale.box (add.a, add.b, 170, 45));
}

void ListArea::paintIndicatorBand (juce::Graphics& g) const
{
    // The first lane's indicator is leftmost and the last one's rightmost, so their union covers
    // all five.
    const auto band = lanes.front().indicator.getBounds().getUnion (lanes.back().indicator.getBounds());

    // The skin may give a number outside the range that an alpha can have.
    g.setColour (
        juce::Colours::black.withAlpha ((float) std::clamp (layout->getValue ("indicator_bg_alpha"), 0.0, 1.0)));
    g.fillRect (band);

    const auto lineY = (float) band.getY() + 1.0f;
    g.setColour (juce::Colours::white);
    g.drawLine (0.0f, lineY, (float) band.getRight(), lineY);
}
} // namespace zv
