# The spelling dictionaries of the design view: Debian's Hunspell dictionaries converted to
# the web engine's .bdic form at build time into <build>/qtwebengine_dictionaries, and
# installed beside the program's data. A missing converter or dictionary stops the
# configure step with the package to install.

find_program(QUORVEL_CONVERT_DICT qwebengine_convert_dict
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/libexec /usr/libexec/qt6
    DOC "Qt's converter of Hunspell dictionaries to the web engine's form")
if(NOT QUORVEL_CONVERT_DICT)
    message(FATAL_ERROR "qwebengine_convert_dict was not found: install the package "
        "qt6-webengine-dev-tools (scripts/install-deps does), or set QUORVEL_CONVERT_DICT.")
endif()

set(QUORVEL_HUNSPELL_DIR "/usr/share/hunspell" CACHE PATH "Folder of the Hunspell dictionaries")
set(QUORVEL_DICTIONARIES_DIR "${CMAKE_BINARY_DIR}/qtwebengine_dictionaries")
set(quorvel_bdic_files)

# quorvel_add_dictionary(<hunspell name> <engine language> <Debian package>)
function(quorvel_add_dictionary hunspell language package)
    foreach(ext aff dic)
        if(NOT EXISTS "${QUORVEL_HUNSPELL_DIR}/${hunspell}.${ext}")
            message(FATAL_ERROR "The spelling dictionary ${QUORVEL_HUNSPELL_DIR}/${hunspell}.${ext} "
                "is missing: install the package ${package} (scripts/install-deps does).")
        endif()
    endforeach()
    set(work "${CMAKE_BINARY_DIR}/hunspell")
    set(bdic "${QUORVEL_DICTIONARIES_DIR}/${language}.bdic")
    add_custom_command(OUTPUT "${bdic}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${work}" "${QUORVEL_DICTIONARIES_DIR}"
        COMMAND ${CMAKE_COMMAND}
            "-DAFF=${QUORVEL_HUNSPELL_DIR}/${hunspell}.aff" "-DDIC=${QUORVEL_HUNSPELL_DIR}/${hunspell}.dic"
            "-DOUT_AFF=${work}/${language}.aff" "-DOUT_DIC=${work}/${language}.dic"
            -P "${PROJECT_SOURCE_DIR}/cmake/prepare_hunspell.cmake"
        COMMAND "${QUORVEL_CONVERT_DICT}" "${work}/${language}.dic" "${bdic}"
        DEPENDS "${QUORVEL_HUNSPELL_DIR}/${hunspell}.aff" "${QUORVEL_HUNSPELL_DIR}/${hunspell}.dic"
            "${PROJECT_SOURCE_DIR}/cmake/prepare_hunspell.cmake"
        COMMENT "Converting the ${language} spelling dictionary"
        VERBATIM)
    set(quorvel_bdic_files ${quorvel_bdic_files} "${bdic}" PARENT_SCOPE)
endfunction()

quorvel_add_dictionary(ar ar hunspell-ar)
quorvel_add_dictionary(en_US en-US hunspell-en-us)

add_custom_target(quorvel_dictionaries ALL DEPENDS ${quorvel_bdic_files})
install(FILES ${quorvel_bdic_files}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel/qtwebengine_dictionaries
    COMPONENT program)
