# The framework's VST3 wrapper, compiled from a copy with one change. Its edit controller tells the host of a restored
# state's values from inside setComponentState, by calling back into the host before it has returned. Some hosts hold a
# lock across that call which their handler takes as well, and then wait on themselves for ever. The copy posts that
# call to the message thread instead, and only when a value has changed; the controller's values are up to date before
# setComponentState returns.
#
# Sets ZENTROVA_VST3_WRAPPER to the copy, which takes the place of JUCE's own in the VST3 module.

set(framework_wrapper "${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp")
set(ZENTROVA_VST3_WRAPPER "${CMAKE_BINARY_DIR}/vst3-wrapper/juce_audio_plugin_client_VST3.cpp")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${framework_wrapper}")

file(READ "${framework_wrapper}" wrapper)
string(REPLACE "\r\n" "\n" wrapper "${wrapper}")

function(zentrova_change_wrapper from to)
    string(FIND "${wrapper}" "${from}" found)

    if(found EQUAL -1)
        message(FATAL_ERROR "The VST3 wrapper of this JUCE is not the one that cmake/Vst3Wrapper.cmake changes")
    endif()

    string(REPLACE "${from}" "${to}" changed "${wrapper}")
    set(wrapper "${changed}" PARENT_SCOPE)
endfunction()

zentrova_change_wrapper([[
        if (auto* pluginInstance = getPluginInstance())
        {
            for (auto vstParamId : audioProcessor->getParamIDs())]] [[
        auto valuesHaveChanged = false;

        if (auto* pluginInstance = getPluginInstance())
        {
            for (auto vstParamId : audioProcessor->getParamIDs())]])

zentrova_change_wrapper([[
                setParamNormalized (vstParamId, paramValue);
            }
        }]] [[
                valuesHaveChanged |= ! exactlyEqual (getParamNormalized (vstParamId), paramValue);
                setParamNormalized (vstParamId, paramValue);
            }
        }]])

zentrova_change_wrapper([[
        if (auto* handler = getComponentHandler())
            handler->restartComponent (Vst::kParamValuesChanged | Vst::kParamIDMappingChanged);

        return kResultOk;]] [[
        // A host that only keeps the controller in step with the component, as when it makes an instance, is not
        // called at all.
        if (valuesHaveChanged)
            restartAfterComponentState.triggerAsyncUpdate();

        return kResultOk;]])

zentrova_change_wrapper([[
    ComponentRestarter componentRestarter { *this };
]] [[
    ComponentRestarter componentRestarter { *this };

    /** Tells the host of the values of a restored state once setComponentState has returned. */
    struct RestartAfterComponentState final : private AsyncUpdater
    {
        explicit RestartAfterComponentState (JuceVST3EditController& c) : controller (c) {}

        using AsyncUpdater::triggerAsyncUpdate;

        void handleAsyncUpdate() override
        {
            if (auto* handler = controller.getComponentHandler())
                handler->restartComponent (Vst::kParamValuesChanged | Vst::kParamIDMappingChanged);
        }

        JuceVST3EditController& controller;
    };

    RestartAfterComponentState restartAfterComponentState { *this };
]])

# Written only when it changes, so that configuring again compiles nothing.
file(WRITE "${ZENTROVA_VST3_WRAPPER}.new" "${wrapper}")
file(COPY_FILE "${ZENTROVA_VST3_WRAPPER}.new" "${ZENTROVA_VST3_WRAPPER}" ONLY_IF_DIFFERENT)
