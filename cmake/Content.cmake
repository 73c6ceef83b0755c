# The factory content, laid out in ZENTROVA_CONTENT_DIR as it is installed.

set(ZENTROVA_CONTENT_DIR "${CMAKE_BINARY_DIR}/content")

# A skin's layout.data replaces the built-in layout whole, so it is that layout, followed by the changes that
# the skins share and then by the skin's own.
set(shared_layout
    "${PROJECT_SOURCE_DIR}/resources/layout/default_layout.data"
    "${PROJECT_SOURCE_DIR}/content/Skins/layout_changes.data")
file(GLOB skin_changes CONFIGURE_DEPENDS content/Skins/*/layout_changes.data)
set(skin_files "")

foreach(changes IN LISTS skin_changes)
    cmake_path(GET changes PARENT_PATH source)
    cmake_path(GET source FILENAME name)
    set(skin "${ZENTROVA_CONTENT_DIR}/Skins/${name}")
    set(images "${source}/panel.png" "${source}/lower_panel.png")
    set(outputs "${skin}/layout.data" "${skin}/panel.png" "${skin}/lower_panel.png")

    add_custom_command(OUTPUT ${outputs}
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${skin}"
        COMMAND "${CMAKE_COMMAND}" -E copy ${images} "${skin}"
        COMMAND "${CMAKE_COMMAND}" -E cat ${shared_layout} "${changes}" > "${skin}/layout.data"
        DEPENDS ${images} ${shared_layout} "${changes}"
        COMMENT "Assembling the skin ${name}"
        VERBATIM)
    list(APPEND skin_files ${outputs})
endforeach()

add_custom_target(zentrova_content ALL DEPENDS ${skin_files})
