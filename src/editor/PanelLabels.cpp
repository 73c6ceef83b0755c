#include "editor/PanelLabels.h"

#include "uikit/look/Fonts.h"

#include <vector>

namespace zv
{
namespace
{
using Layout = hwk::LayoutHelperWrapper;
using Align = juce::Justification;

struct PanelText
{
    float fontHeight;
    juce::String text;
    juce::Rectangle<int> box;
    Align justification = Align::topLeft;
};

juce::Font panelFont (float height)
{
    return hwk::Fonts::regular().withHeight (height);
}

/** In the panel's pixels, of which the window shows `shown` to one of its own. */
juce::Font readablePanelFont (float height, float shown)
{
    return panelFont (hwk::Fonts::readable (panelFont (height * shown)).getHeight() / shown);
}

std::vector<PanelText> listTexts (const Layout& layout)
{
    const auto range = layout.getPosition ("range_lines_position");
    const auto offset = layout.getPosition ("filter_offset_label_position");
    const auto limiter = layout.getPosition ("safety_limiter_label_position");
    const auto limiterKnobs = layout.getPosition ("safety_limiter_knobs_position");
    const auto autoMachine = layout.getPosition ("auto_machine_label_position");
    const auto noteOn = layout.getPosition ("noteon_label_position");
    const auto rules = layout.getPosition ("noteon_rules_position");
    const auto macros = layout.getPosition ("macro_position");
    const auto macroTitle = layout.getPosition ("macro_offset");
    const auto cutoff = layout.getPosition ("filter_cutoff_res_label_position");
    const auto drive = layout.getPosition ("filter_drive_label_position");
    const auto delay = layout.getPosition ("delay_send_label_position");
    const auto reverb = layout.getPosition ("reverb_send_label_position");

    const juce::Point macroOrigin { macros.a + macros.c, macros.b + macros.d };
    const auto macroGap = (int) layout.getValue ("macro_gap");
    const auto titleWidth = (int) (1.1f * juce::GlyphArrangement::getStringWidth (panelFont (40.0f), "Macros"));

    std::vector<PanelText> texts {
        { 36.0f, "Step filter offset", { offset.a, offset.b, 240, 30 } },
        { 36.0f, "Lo.", { range.a - 54, range.b + range.c, 40, 40 }, Align::centred },
        { 36.0f, "Med.", { range.a + 2, range.b + range.c, 64, 40 }, Align::centred },
        { 36.0f, "Hi.", { range.a + 84, range.b + range.c, 40, 40 }, Align::centred },
        { 36.0f, "Safety Limiter", { limiter.a, limiter.b, 300, 30 } },
        { 28.0f, "Hold", { limiter.c, limiter.d, 100, 20 } },
        { 28.0f, "Rel.", { limiter.c + 2 * limiterKnobs.c, limiter.d, 100, 20 } },
        { 40.0f, "Range:", { offset.c, offset.d, 100, 30 } },
        { 40.0f, "Auto-Machine", { autoMachine.a, autoMachine.b, 300, 45 }, Align::centredLeft },
        { 40.0f, "Note on step", { noteOn.a, noteOn.b, 195, 20 } },
        { 40.0f,
          "Macros",
          { macroOrigin.x + macroTitle.a, macroOrigin.y - macroTitle.b, titleWidth, 25 },
          Align::centredTop },
        { 36.0f, "Cutoff", { cutoff.a, cutoff.b, titleWidth, 15 }, Align::centredTop },
        { 36.0f, "Res.", { cutoff.c, cutoff.d, 65, 20 } },
        { 36.0f, "Drive", { drive.a, drive.b, 85, 20 } },
        { 30.0f, "Delay", { delay.a, delay.b, 80, 30 } },
        { 30.0f, "Send", { delay.c, delay.d, 80, 30 } },
        { 30.0f, "Reverb", { reverb.a, reverb.b, 80, 30 } },
        { 30.0f, "Send", { reverb.c, reverb.d, 80, 30 } },
    };

    juce::Rectangle listNameBox { rules.a + rules.c, rules.b + rules.d, 150, 30 };

    for (const auto* name : { "Samples :", "Amplitude :", "Pitch :", "Filter :", "Effects :" })
    {
        texts.push_back ({ 30.0f, name, listNameBox, Align::centredRight });
        listNameBox.translate (0, noteOn.c);
    }

    for (int i = 0; i < 4; ++i)
    {
        const juce::Rectangle digitBox { macroOrigin.x + 8 + i * macroGap, macroOrigin.y + 16, 40, 40 };
        texts.push_back ({ 30.0f, juce::String (i + 1), digitBox, Align::centred });
    }

    return texts;
}

/** The lines that lead from the three places of the range switch to "Lo.", "Med." and "Hi.". */
void drawRangeLines (juce::Graphics& g, const Layout& layout)
{
    const juce::Line<float> lines[] { { 0, 0, 0, 20 },   { 0, 20, -32, 20 }, { -32, 40, -32, 20 }, { 32, -3, 32, 30 },
                                      { 64, 0, 64, 20 }, { 64, 20, 96, 20 }, { 96, 20, 96, 40 } };

    const auto range = layout.getPosition ("range_lines_position");
    const auto origin = juce::Point (range.a, range.b).toFloat();

    g.setColour (layout.getSkinColour ("ColourUILines"));

    for (const auto& line : lines)
        g.drawLine ({ origin + line.getStart(), origin + line.getEnd() }, 2.0f);
}
} // namespace

void drawPanelLabels (juce::Image& panel, const Layout& layout, int windowWidth)
{
    const auto shown = (float) windowWidth / (float) panel.getWidth();
    juce::Graphics g (panel);
    g.setColour (layout.getSkinColour ("ColourWhite"));

    const auto master = layout.getPosition ("master_position");
    g.setFont (readablePanelFont (36.0f, shown));
    g.drawMultiLineText ("Master\ngain", master.a + master.c, master.b + master.d, 200);

    for (const auto& [fontHeight, text, box, justification] : listTexts (layout))
    {
        const auto font = readablePanelFont (fontHeight, shown);
        const auto textWidth = juce::GlyphArrangement::getStringWidthInt (font, text) + 2;

        // A text that has grown wider than its box widens the box away from the side that the text keeps to.
        const auto area =
            textWidth <= box.getWidth() ? box : justification.appliedToRectangle (box.withWidth (textWidth), box);

        g.setFont (font);
        g.drawText (text, area, justification);
    }

    drawRangeLines (g, layout);
}
} // namespace zv
