# The decoders and image libraries that Debian's JUCE tree leaves out. The scripts build them as static archives into
# ZENTROVA_CODECS_DIR, so that the modules need none of the system's versions and load on other distributions too.
# Without it they are the system's, found with pkg-config. Either way the JUCE target "Zentrova" links them.

set(ZENTROVA_CODECS_DIR "" CACHE PATH "Static builds of FLAC, Ogg, Vorbis, libpng and libjpeg")

if(NOT ZENTROVA_CODECS_DIR)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(ZENTROVA_SYSTEM_CODECS REQUIRED IMPORTED_TARGET
        flac vorbis vorbisfile vorbisenc ogg libpng libjpeg zlib)
    target_link_libraries(Zentrova PUBLIC PkgConfig::ZENTROVA_SYSTEM_CODECS)
    return()
endif()

# In the order in which they call each other.
set(codec_archives libvorbisenc.a libvorbisfile.a libvorbis.a libogg.a libFLAC.a libpng16.a libjpeg.a)
foreach(archive IN LISTS codec_archives)
    set(path "${ZENTROVA_CODECS_DIR}/lib/${archive}")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${path} is missing; the scripts in scripts/ build it")
    endif()
    target_link_libraries(Zentrova PUBLIC "${path}")

    # A program that links them exports none of their functions, so that a library of the system that the process
    # loads as well, such as FreeType's libpng, keeps calling its own. One archive to an option, which mold needs.
    target_link_options(Zentrova PUBLIC "LINKER:--exclude-libs,${archive}")
endforeach()

find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
target_link_libraries(Zentrova PUBLIC ZLIB::ZLIB Threads::Threads m)

# Ahead of the include folders of FreeType, which name the system's libpng.
target_include_directories(Zentrova BEFORE PUBLIC "${ZENTROVA_CODECS_DIR}/include")

# Debian's JUCE links every plug-in target to the system's libpng and libjpeg; the archives above take their place.
if(TARGET pkgconfig_JUCE_IMG_LINUX_DEPS)
    set_target_properties(pkgconfig_JUCE_IMG_LINUX_DEPS PROPERTIES INTERFACE_LINK_LIBRARIES ""
        INTERFACE_INCLUDE_DIRECTORIES "" INTERFACE_COMPILE_OPTIONS "" INTERFACE_LINK_OPTIONS "")
endif()
