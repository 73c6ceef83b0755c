/*
 * The panel owns the view and hands it to the waveform, playhead and scroll bar through applyZoom,
 * which then places the markers again. It listens to the mouse on the waveform and both markers,
 * and tells these sources apart by the event's component. Marker positions are read from the
 * controller and written back to it as fractions of the sample, so the pixels on screen are always
 * derived from the view. showRow must set the row and the sample before it zooms, since the marked
 * range depends on both.
 */
#include "lists/waveform/WaveformPanel.h"

#include "uikit/MenuOptions.h"
#include "uikit/WhileAlive.h"

namespace zv
{
WaveformPanel::WaveformPanel (Controller& editController) : controller (editController)
{
    // Children added later lie above earlier ones, so this order puts the veils over the waveform
    // and the playhead over everything.
    addAndMakeVisible (waveform);
    addMarker (leftVeil, startMarker, &Controller::setSampleStart);
    addMarker (rightVeil, endMarker, &Controller::setSampleEnd);
    addAndMakeVisible (scrollBar);
    addChildComponent (overlay);
    addAndMakeVisible (playhead);

    waveform.addMouseListener (this, false);
    scrollBar.onScroll = [this] (double start) { applyZoom (view.startingAt (start)); };
}

void WaveformPanel::addMarker (Dimmer& veil, Marker& marker, MarkerSetter setter)
{
    addChildComponent (veil);
    addChildComponent (marker);

    marker.addMouseListener (this, false);
    marker.onMove = [this] { placeVeils(); };
    marker.onRelease = [this, &marker, setter] (bool snap)
    {
        (controller.*setter) (view.toPosition (marker.getLineX(), getWidth()), snap);
        // The marker moves to where the controller now has it, which may differ from where it was
        // dropped. This has an effect only once the marker's press has ended, because
        // updateMarkers does nothing during a drag.
        updateMarkers();
    };
}

void WaveformPanel::showRow (int newRow)
{
    const auto& samples = controller.getSampleListState();
    auto newSample = samples.getAudioData (newRow);

    // A sample without frames counts as none, which keeps the divisions by its length below from
    // dividing by zero.
    if (newSample != nullptr && newSample->getNumFrames() == 0)
        newSample.reset();

    row = newRow;

    const auto hasGrid = controller.hasSingleSelection (ListType::sample) && samples.getBpmEnable (row);
    waveform.setGridTempo (hasGrid ? samples.getBpm (row) : 0.0);

    // Ids are compared, not row numbers, so the zoom survives a call for the same row and sample,
    // such as after an edit.
    if (const auto newRowId = samples.getRowId (row); newSample != sample || newRowId != rowId)
    {
        sample = std::move (newSample);
        rowId = newRowId;
        waveform.setAudioData (sample);
        playhead.setSample (sample, rowId);
        zoomToMarkers();
    }

    for (auto* part : std::initializer_list<Component*> { &leftVeil, &startMarker, &rightVeil, &endMarker })
        part->setVisible (sample != nullptr);

    updateMarkers();
}

juce::Range<double> WaveformPanel::getMarkedRange() const
{
    if (sample == nullptr)
        return { 0.0, 1.0 };

    SampleRowSettings settings;
    // The end is preset to the sample's length, for the case that getSettings leaves it alone.
    settings.sampleEnd = sample->getNumFrames();
    controller.getSampleListState().getSettings (row, settings);

    // A frame past the end is held at the edge: 60000 in a sample of 48000 frames becomes 1.0.
    const auto toPosition = [this] (juce::int64 frame)
    { return std::clamp ((double) frame / sample->getNumFrames(), 0.0, 1.0); };

    return { toPosition (settings.sampleStart), toPosition (settings.sampleEnd) };
}

void WaveformPanel::updateMarkers()
{
    // Placing the markers now would pull the held one away from the pointer.
    if (startMarker.isDragging() || endMarker.isDragging())
        return;

    // At a deep zoom into a long sample a marker can be more pixels away than an int holds.
    constexpr auto farAway = 1.0e6;
    const auto toX = [&] (double position)
    { return juce::roundToInt (std::clamp (view.toX (position, getWidth()), -farAway, farAway)); };

    const auto range = getMarkedRange();
    startMarker.setLineX (toX (range.getStart()));
    endMarker.setLineX (toX (range.getEnd()));
    // The limits are read from the lines, so both lines must be placed first.
    startMarker.setLimit (endMarker.getLineX());
    endMarker.setLimit (startMarker.getLineX());
    placeVeils();
}

void WaveformPanel::placeVeils()
{
    const auto area = getLocalBounds();

    // A zoomed view can leave a marker outside the panel. A start line at -300 then gives a left
    // veil of no width.
    leftVeil.setBounds (area.withRight (std::clamp (startMarker.getLineX(), 0, getWidth())));
    rightVeil.setBounds (area.withLeft (std::clamp (endMarker.getLineX(), 0, getWidth())));
}

bool WaveformPanel::isOverWaveform (const juce::MouseEvent& event) const
{
    const auto* source = event.eventComponent;
    // JUCE also passes wheel events up to the parent, with the parent as the event's component.
    // Those copies fail this test, so one turn of the wheel zooms once.
    return sample != nullptr && (source == &waveform || source == &startMarker || source == &endMarker);
}

void WaveformPanel::mouseDrag (const juce::MouseEvent& event)
{
    if (event.eventComponent != &waveform || ! event.mods.isLeftButtonDown() || sample == nullptr)
        return;

    // Ordering the two ends lets a drag run to the left as well.
    const auto range = juce::Range<int>::between (event.getMouseDownX(), event.x);

    overlay.setBounds (range.getStart(), 0, range.getLength(), view.isZoomed() ? scrollBar.getY() : getHeight());
    overlay.setVisible (true);
    // The panel paints a strip of its own behind the waveform, which has to follow the overlay.
    repaint();
}

void WaveformPanel::mouseUp (const juce::MouseEvent& event)
{
    constexpr auto shortestDrag = 4;

    // A visible overlay means that a range drag is under way. Its bounds are the range, so they
    // are applied before it is hidden, and a drag under 4 pixels leaves the markers alone.
    if (overlay.isVisible())
    {
        if (event.getDistanceFromDragStart() >= shortestDrag)
            applyDraggedRange (event.mods.isShiftDown());

        overlay.setVisible (false);
        repaint();
    }
    else if (event.mods.isRightButtonDown() && isOverWaveform (event))
    {
        showZoomMenu();
    }
}

void WaveformPanel::applyDraggedRange (bool snap)
{
    // In a panel of 800 pixels with the view { 0.5, 0.5 }, an overlay from 200 to 400 marks 0.625
    // to 0.75.
    controller.setSampleStart (view.toPosition (overlay.getX(), getWidth()), snap);
    controller.setSampleEnd (view.toPosition (overlay.getRight(), getWidth()), snap);
    updateMarkers();
}

void WaveformPanel::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! isOverWaveform (event))
        return;

    if (std::abs (wheel.deltaY) > std::abs (wheel.deltaX))
    {
        // A positive delta zooms in: 0.5 on a stepped wheel gives a factor of 0.67. A delta large
        // enough to make the factor negative ends at the narrowest width of zoomedBy.
        const auto factor = 1.0f - wheel.deltaY * (wheel.isSmooth ? 1.5f : 0.66f);
        // The event may come from a marker, so its x is converted to the panel's before it becomes
        // the anchor.
        applyZoom (view.zoomedBy ((double) factor, (double) event.getEventRelativeTo (this).x / getWidth()));
    }
    else
    {
        applyZoom (view.startingAt (view.start + (double) wheel.deltaX * view.width));
    }
}

void WaveformPanel::showZoomMenu()
{
    juce::PopupMenu menu;

    // The menu is asynchronous, so a choice can arrive after the panel is gone; hence whileAlive
    // around each action.
    const auto addItem = [&] (const char* text, std::function<void()> zoom)
    { menu.addItem (text, hwk::whileAlive (*this, std::move (zoom))); };

    addItem ("Zoom full", [this] { applyZoom ({}); });
    addItem ("Zoom to markers", [this] { zoomToMarkers(); });
    addItem ("Zoom to start marker", [this] { zoomAround (getMarkedRange().getStart()); });
    addItem ("Zoom to end marker", [this] { zoomAround (getMarkedRange().getEnd()); });

    menu.showMenuAsync (hwk::makePopupMenuOptions (*this));
}

void WaveformPanel::zoomToMarkers()
{
    const auto range = getMarkedRange();
    // Markers in the same place give a width of 0, which applyZoom turns into the whole sample.
    applyZoom ({ range.getStart(), range.getLength() });
}

void WaveformPanel::zoomAround (double position)
{
    if (sample == nullptr)
        return;

    constexpr auto framesInView = 900.0;
    // In 90000 frames the width is 0.01, so position 0.5 shows 0.495 to 0.505. A sample of 900
    // frames or fewer is shown whole, and near either end the view slides inwards, so the marker
    // is off centre.
    const auto width = framesInView / sample->getNumFrames();

    applyZoom ({ position - width / 2.0, width });
}

void WaveformPanel::applyZoom (SampleView newView)
{
    view = newView.clamped();
    waveform.setView (view);
    playhead.setView (view);
    scrollBar.setView (view);
    updateMarkers();
}

void WaveformPanel::paint (juce::Graphics& g)
{
    // This lies under the waveform, so it shows in skins that give the waveform a translucent background.
    if (overlay.isVisible())
    {
        g.setColour (layout->getSkinColour ("ColourWaveform").darker());
        g.fillRect (overlay.getBounds().withHeight (getHeight()));
    }
}

void WaveformPanel::resized()
{
    waveform.setBounds (getLocalBounds());
    playhead.setBounds (getLocalBounds());
    scrollBar.setBounds (getLocalBounds().removeFromBottom ((int) (getHeight() * 0.075)));
    // Only the size is set here; updateMarkers gives the markers their x for the new width.
    startMarker.setSize (Marker::width, getHeight());
    endMarker.setSize (Marker::width, getHeight());
    updateMarkers();
}
} // namespace zv
