#pragma once

#include "lists/waveform/Dimmer.h"
#include "lists/waveform/Marker.h"
#include "lists/waveform/Overlay.h"
#include "lists/waveform/Playhead.h"
#include "lists/waveform/WaveScrollBar.h"
#include "lists/waveform/WaveformDisplay.h"

namespace zv
{
/** The upper half of the sample row editor: a row's waveform with its markers, veils, playheads and scroll bar.

    Dragging across the waveform sets both markers, and Shift snaps to the grid. The wheel zooms and scrolls, and a
    right click opens the zoom menu.
*/
class WaveformPanel final : public juce::Component
{
public:
    explicit WaveformPanel (Controller& editController);

    /** Follows that sample row, or none for -1. Another row, another file or a finished load zooms to the markers. */
    void showRow (int newRow);

    /** Places the markers and the veils where the row has its start and end. */
    void updateMarkers();

    GridMode getGridMode() const { return waveform.getGridMode(); }

    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    using MarkerSetter = void (Controller::*) (double position, bool snap);

    void addMarker (Dimmer& veil, Marker& marker, MarkerSetter setter);
    bool isOverWaveform (const juce::MouseEvent& event) const;
    juce::Range<double> getMarkedRange() const;
    void placeVeils();
    void applyDraggedRange (bool snap);

    void showZoomMenu();
    void zoomToMarkers();
    void zoomAround (double position);
    void applyZoom (SampleView newView);

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    int row = -1, rowId = 0;
    std::shared_ptr<const AudioData> sample; // null until there are frames to show
    SampleView view;

    WaveformDisplay waveform;
    Dimmer leftVeil, rightVeil;
    Marker startMarker { Marker::Side::start }, endMarker { Marker::Side::end };
    WaveScrollBar scrollBar;
    Overlay overlay; // visible during a range drag, and then its bounds are the range
    Playhead playhead { controller };
};
} // namespace zv
