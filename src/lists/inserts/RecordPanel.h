/*
 * Ties each control to one record field through a pointer to member, in both directions. Binding a
 * control sets its callback, which leads to write(), and adds a function to showFields, which
 * showRow() runs to bring the control up to date. The getter and setter passed to the constructor
 * are the panel's way to the sample list.
 */
#pragma once

#include "lists/inserts/ParamsBase.h"
#include "model/Controller.h"

#include <functional>
#include <vector>

namespace zv
{
/** An insert panel whose controls each stand for one field of a record, such as InsertDelayParams.
    A change reads the single selected sample row's record, replaces that field and writes the record back whole.
*/
template <typename Record>
class RecordPanel : public ParamsBase
{
public:
    void showRow (int row) final
    {
        const auto record = (controller.getSampleListState().*getRecord) (row);

        for (const auto& show : showFields)
            show (record);
    }

protected:
    using Getter = Record (SampleListState::*) (int) const;
    using Setter = void (SampleListState::*) (int, Record);

    RecordPanel (Controller& editController, Getter getter, Setter setter)
        : controller (editController), getRecord (getter), setRecord (setter)
    {
    }

    template <typename Value>
    void addKnob (Value Record::* field, const KnobSetup& setup)
    {
        bind (field, createKnob (setup));
    }

    template <typename Value>
    void bind (Value Record::* field, juce::Slider& slider)
    {
        // The cast to the field's type cuts off fractions for an integer field, so 2.9 is written
        // as 2. Both lambdas keep a reference to the slider, which must therefore live as long as
        // they can be called.
        slider.onValueChange = [this, field, &slider] { write (field, (Value) slider.getValue()); };
        showFields.push_back ([field, &slider] (const Record& record)
                              { slider.setValue ((double) (record.*field), juce::dontSendNotification); });
    }

    void bind (bool Record::* field, juce::Button& button)
    {
        button.onClick = [this, field, &button] { write (field, button.getToggleState()); };
        showFields.push_back ([field, &button] (const Record& record)
                              { button.setToggleState (record.*field, juce::dontSendNotification); });
    }

private:
    template <typename Value>
    void write (Value Record::* field, Value value)
    {
        // Held from the read to the write, so that no change made under the same lock can fall
        // between them and be overwritten by the older copy.
        const juce::ScopedLock lock (controller.getDocumentLock());

        // Without a single selected row there is nothing to write to, and the change stays in the
        // control.
        if (const auto row = controller.getSingleSelectedRow (ListType::sample); row != -1)
        {
            auto& samples = controller.getSampleListState();
            auto record = (samples.*getRecord) (row);

            record.*field = value;
            (samples.*setRecord) (row, record);
        }
    }

    Controller& controller;
    const Getter getRecord;
    const Setter setRecord;
    std::vector<std::function<void (const Record&)>> showFields;
};
} // namespace zv
