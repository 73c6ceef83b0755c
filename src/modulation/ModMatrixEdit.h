/*
 * Ties a table, its model and the shared route state together: the table asks the model, and the
 * model reads the routes and the hovered row from its owner.
 */
#pragma once

#include "model/Controller.h"

namespace zv
{
/** The scrolling list of modulation routes. Double-clicking below the last one adds another. Message thread. */
class ModMatrixEdit : public juce::Component, public juce::ChangeListener
{
public:
    explicit ModMatrixEdit (Controller& controller);
    ~ModMatrixEdit() override;

    /** Appends a route and scrolls to it. */
    void addRoute();

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    // Holds no data of its own, so it must not outlive the component that owns it.
    class ModMatrixModel : public juce::TableListBoxModel
    {
    public:
        explicit ModMatrixModel (ModMatrixEdit& matrix) : owner (matrix) {}

        int getNumRows() override { return owner.routes.rowCount(); }
        void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
        // Left empty because the ModMatrixRow in the cell paints itself.
        void paintCell (juce::Graphics&, int, int, int, int, bool) override {}
        juce::Component* refreshComponentForCell (int row, int column, bool selected,
                                                  juce::Component* existing) override;
        void backgroundClicked (const juce::MouseEvent&) override;

    private:
        ModMatrixEdit& owner;
    };

    void setHoveredRow (int row);
    void showAddMenu();
    void refreshRows();

    Controller& controller;
    ModulationState& routes;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    // The row under the pointer, or -1 for none; set it through setHoveredRow() so that the
    // highlight is repainted.
    int hoveredRow = -1;
    // Declared before the list, which keeps a pointer to it, so that the list is destroyed first.
    ModMatrixModel model { *this };
    juce::TableListBox list { {}, &model };
};
} // namespace zv
