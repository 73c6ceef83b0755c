# The instrument: one library that both modules and the tests link.

file(GLOB_RECURSE embedded_files CONFIGURE_DEPENDS
    resources/layout/* resources/images/* resources/icons/* resources/fonts/*.ttf resources/texts/*)
juce_add_binary_data(zentrova_resources SOURCES ${embedded_files})

file(GLOB_RECURSE core_sources CONFIGURE_DEPENDS src/*.cpp)
list(FILTER core_sources EXCLUDE REGEX "/src/formats/(clap|vst3)/")

add_library(zentrova_core STATIC ${core_sources})
target_include_directories(zentrova_core PUBLIC src)
target_link_libraries(zentrova_core PUBLIC zentrova_juce zentrova_resources PRIVATE zentrova_warnings)
target_precompile_headers(zentrova_core PRIVATE ${ZENTROVA_JUCE_HEADERS})
zentrova_compile_by_folder(zentrova_core)

set_source_files_properties(src/editor/content/ContentServer.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS
    "ZENTROVA_VERSION_HOST=\"${ZENTROVA_VERSION_HOST}\";ZENTROVA_DOWNLOAD_HOST=\"${ZENTROVA_DOWNLOAD_HOST}\"")
