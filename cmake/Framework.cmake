# JUCE, compiled once. The target "Zentrova" holds its modules and the product's identity;
# zentrova_juce is what other targets link to use them.

# Every platform builds with this one release: the file readers' guards and the tests are written against its code.
set(ZENTROVA_JUCE_VERSION 8.0.6)

if(ZENTROVA_JUCE_DIR)
    add_subdirectory("${ZENTROVA_JUCE_DIR}" juce EXCLUDE_FROM_ALL)
else()
    include(FetchContent)
    FetchContent_Declare(JUCE GIT_REPOSITORY https://github.com/juce-framework/JUCE.git
        GIT_TAG ${ZENTROVA_JUCE_VERSION} GIT_SHALLOW ON)
    FetchContent_MakeAvailable(JUCE)
endif()

file(STRINGS "${JUCE_MODULES_DIR}/juce_core/system/juce_StandardHeader.h" juce_version_lines
    REGEX "^#define JUCE_(MAJOR_VERSION|MINOR_VERSION|BUILDNUMBER) ")
string(REGEX REPLACE "[^;]* ([0-9]+)" "\\1" juce_version "${juce_version_lines}")
list(JOIN juce_version "." juce_version)

if(NOT juce_version STREQUAL ZENTROVA_JUCE_VERSION)
    message(FATAL_ERROR "This is JUCE ${juce_version}; Zentrova is built with JUCE ${ZENTROVA_JUCE_VERSION}")
endif()

juce_add_plugin(Zentrova
    PRODUCT_NAME Zentrova
    COMPANY_NAME Harlowick
    COMPANY_WEBSITE ""
    COMPANY_EMAIL ""
    COMPANY_COPYRIGHT Harlowick
    BUNDLE_ID com.harlowick.zentrova
    PLUGIN_MANUFACTURER_CODE Hwik
    PLUGIN_CODE Zntr
    FORMATS VST3
    VST3_CATEGORIES Instrument Sampler
    IS_SYNTH TRUE
    NEEDS_MIDI_INPUT TRUE
    NEEDS_CURL TRUE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE)

target_link_libraries(Zentrova PRIVATE juce::juce_audio_formats juce::juce_audio_processors juce::juce_dsp)

target_compile_definitions(Zentrova PUBLIC
    JUCE_WEB_BROWSER=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1
    JUCE_MODAL_LOOPS_PERMITTED=1 # the tests and the development host run the message loop in slices
    $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1>
    $<$<NOT:$<PLATFORM_ID:Windows>>:JUCE_USE_MP3AUDIOFORMAT=1>)

# Debian's JUCE tree has the bundled codecs taken out and calls those of cmake/Codecs.cmake.
if(NOT EXISTS "${JUCE_MODULES_DIR}/juce_audio_formats/codecs/flac/all.h")
    include(cmake/Codecs.cmake)
endif()

add_library(zentrova_juce INTERFACE)
target_link_libraries(zentrova_juce INTERFACE Zentrova)
target_compile_definitions(zentrova_juce INTERFACE $<TARGET_PROPERTY:Zentrova,COMPILE_DEFINITIONS>)
target_include_directories(zentrova_juce SYSTEM INTERFACE $<TARGET_PROPERTY:Zentrova,INCLUDE_DIRECTORIES>)

set(ZENTROVA_JUCE_HEADERS
    <juce_audio_formats/juce_audio_formats.h> <juce_audio_processors/juce_audio_processors.h> <juce_dsp/juce_dsp.h>)
