# Compiler and linker settings for everything that is built, JUCE included.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(MSVC)
    add_compile_options(/utf-8 /bigobj /permissive- /Zc:__cplusplus /EHsc)
    add_compile_definitions(NOMINMAX _USE_MATH_DEFINES)
else()
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)

    find_program(ZENTROVA_CCACHE ccache)
    if(ZENTROVA_CCACHE)
        # Relative paths let checkouts share one cache; the sloppiness is what precompiled headers need.
        set(ENV{CCACHE_BASEDIR} "${PROJECT_SOURCE_DIR}")
        set(ENV{CCACHE_NOHASHDIR} 1)
        set(CMAKE_CXX_COMPILER_LAUNCHER "${ZENTROVA_CCACHE}")
        set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE "env 'CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}' CCACHE_NOHASHDIR=1 \
CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime")
    endif()

    find_program(ZENTROVA_MOLD mold)
    if(ZENTROVA_MOLD AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        add_link_options(-fuse-ld=mold)
    endif()
endif()

if(ZENTROVA_SANITIZERS)
    add_compile_options(-fsanitize=${ZENTROVA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZENTROVA_SANITIZERS})
endif()

# Linked by every target that holds the project's own code.
add_library(zentrova_warnings INTERFACE)
if(MSVC)
    target_compile_options(zentrova_warnings INTERFACE /W4 $<$<BOOL:${ZENTROVA_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(zentrova_warnings INTERFACE -Wall -Wextra -Wpedantic
        $<$<BOOL:${ZENTROVA_WARNINGS_AS_ERRORS}>:-Werror>)
    # Nothing here traps on floating-point exceptions, and saying so lets the compiler turn the comparisons inside the
    # audio loops into packed operations. It changes no result.
    target_compile_options(zentrova_warnings INTERFACE -fno-trapping-math)
    # GCC 12 reports an impossible overlap inside std::string's own concatenation.
    target_compile_options(zentrova_warnings INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endif()

# GCC spends seconds on JUCE's templates in every source, precompiled or not. With ZENTROVA_UNITY_BUILD it does so
# once per folder, which is why two sources of one folder must not use the same file-local name.
function(zentrova_compile_by_folder target)
    if(NOT ZENTROVA_UNITY_BUILD)
        return()
    endif()

    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)

    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
        string(MAKE_C_IDENTIFIER "${folder}" group)
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${group}")
    endforeach()
endfunction()
