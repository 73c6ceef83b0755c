# The factory content, laid out in ZENTROVA_CONTENT_DIR as it is installed, and zipped into dist/.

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

set(samples_marker "${ZENTROVA_CONTENT_DIR}/Samples/Silence.wav")
add_custom_command(OUTPUT "${samples_marker}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ZENTROVA_CONTENT_DIR}/Samples"
    COMMAND zentrova-content samples "${ZENTROVA_CONTENT_DIR}/Samples"
    DEPENDS zentrova-content
    COMMENT "Synthesising the factory samples"
    VERBATIM)

# The list of names is an input too, so that a preset that is removed or renamed leaves the archive.
file(GLOB presets CONFIGURE_DEPENDS content/Presets/*/*.xml)
set(preset_list "${CMAKE_BINARY_DIR}/factory_presets.txt")
file(CONFIGURE OUTPUT "${preset_list}" CONTENT "${presets}")

set(version_file "${PROJECT_SOURCE_DIR}/content/.contentVersion")
set(content_archive "${ZENTROVA_DIST_DIR}/Zentrova_Factory_Content.zip")
add_custom_command(OUTPUT "${content_archive}" "${ZENTROVA_CONTENT_DIR}/.contentVersion"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ZENTROVA_CONTENT_DIR}/Presets"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/content/Presets" "${ZENTROVA_CONTENT_DIR}/Presets"
    COMMAND "${CMAKE_COMMAND}" -E copy "${version_file}" "${ZENTROVA_CONTENT_DIR}"
    COMMAND zentrova-content archive "${ZENTROVA_CONTENT_DIR}" "${content_archive}"
    DEPENDS zentrova-content "${samples_marker}" ${skin_files} ${presets} "${preset_list}" "${version_file}"
    COMMENT "Packing the factory content"
    VERBATIM)

add_custom_target(zentrova_content ALL DEPENDS "${content_archive}")
