# The plug-in modules, written to dist/.

# Keeps everything but the given entry points out of a module's dynamic symbol table.
function(zentrova_export_only target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        list(JOIN ARGN "; " symbols)
        set(script "${CMAKE_BINARY_DIR}/${target}.exports")
        file(CONFIGURE OUTPUT "${script}" CONTENT "{ global: ${symbols}; local: *; };\n")
        target_link_options(${target} PRIVATE "LINKER:--version-script=${script}")
    endif()
endfunction()

set(ZENTROVA_VST3 "${ZENTROVA_DIST_DIR}/Zentrova.vst3")

target_link_libraries(Zentrova_VST3 PRIVATE zentrova_core)
zentrova_export_only(Zentrova_VST3 GetPluginFactory ModuleEntry ModuleExit)

include(cmake/Vst3Wrapper.cmake)
set_source_files_properties("${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp"
    TARGET_DIRECTORY Zentrova_VST3 PROPERTIES HEADER_FILE_ONLY ON)
target_sources(Zentrova_VST3 PRIVATE "${ZENTROVA_VST3_WRAPPER}")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # The module's own exit stands in front of the framework's, which is renamed for it. An object library, so that
    # the linker keeps a function that nothing in the module calls.
    set_source_files_properties("${ZENTROVA_VST3_WRAPPER}"
        TARGET_DIRECTORY Zentrova_VST3 PROPERTIES COMPILE_DEFINITIONS ModuleExit=juceModuleExit)
    add_library(zentrova_vst3_exit OBJECT src/formats/vst3/ModuleExit.cpp)
    target_link_libraries(zentrova_vst3_exit PRIVATE zentrova_core zentrova_warnings)
    target_link_libraries(Zentrova_VST3 PRIVATE zentrova_vst3_exit)
endif()

if(ZENTROVA_SANITIZERS)
    # A sanitizer's runtime lives in the program that loads the module, so its symbols stay undefined here.
    get_target_property(vst3_link_options Zentrova_VST3 LINK_OPTIONS)
    list(REMOVE_ITEM vst3_link_options "-Wl,--no-undefined")
    set_target_properties(Zentrova_VST3 PROPERTIES LINK_OPTIONS "${vst3_link_options}")
endif()

get_target_property(vst3_bundle Zentrova_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
add_custom_command(TARGET Zentrova_VST3 POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ZENTROVA_VST3}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "$<GENEX_EVAL:${vst3_bundle}>" "${ZENTROVA_VST3}"
    VERBATIM)

# The adapter is a library of its own so that the tests can also reach its pieces directly.
file(GLOB clap_sources CONFIGURE_DEPENDS src/formats/clap/*.cpp)
list(FILTER clap_sources EXCLUDE REGEX "/Entry\\.cpp$")
add_library(zentrova_clap STATIC ${clap_sources})
target_link_libraries(zentrova_clap PUBLIC zentrova_core PRIVATE zentrova_warnings)
target_precompile_headers(zentrova_clap PRIVATE ${ZENTROVA_JUCE_HEADERS})
zentrova_compile_by_folder(zentrova_clap)

add_library(Zentrova_CLAP MODULE src/formats/clap/Entry.cpp)
target_link_libraries(Zentrova_CLAP PRIVATE zentrova_clap zentrova_warnings)
zentrova_export_only(Zentrova_CLAP clap_entry)
set_target_properties(Zentrova_CLAP PROPERTIES
    OUTPUT_NAME Zentrova
    PREFIX ""
    SUFFIX .clap
    LIBRARY_OUTPUT_DIRECTORY "$<1:${ZENTROVA_DIST_DIR}>")

add_custom_target(zentrova_modules DEPENDS Zentrova_VST3 Zentrova_CLAP)
