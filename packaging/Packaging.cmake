# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package. `cmake --install` puts the program, its desktop
# entry, icons, AppStream data and manual page under any prefix; cpack -G DEB wraps the
# same tree (prefix /usr) with Debian's copyright and changelog files.
include(GNUInstallDirs)

set(SCHAKEL_APP_ID "nl.tavrik.schakelingen")
set(SCHAKEL_ICON_SIZES 16 32 48 64 128 256)
set(SCHAKEL_MAINTAINER "Schakelingen maintainers <maintainers@users.noreply.c-seed-d279bac1.example>")
set(SCHAKEL_COPYRIGHT_HOLDER "the Schakelingen authors")
set(SCHAKEL_RELEASE_DATE "2026-12-18")
set(SCHAKEL_RELEASE_DATE_RFC2822 "Fri, 18 Dec 2026 12:00:00 +0000")
# docs/screenshot.png, where software centres fetch it from.
set(SCHAKEL_SCREENSHOT_URL "https://tavrik.nl/schakelingen/screenshot.png"
    CACHE STRING "Web address of the published screenshot for the AppStream data")

set(CPACK_PACKAGE_NAME "schakelingen")
set(SCHAKEL_DEBIAN_REVISION 1)
set(SCHAKEL_DEBIAN_VERSION "${PROJECT_VERSION}-${SCHAKEL_DEBIAN_REVISION}")

set(PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(PACKAGING_OUT "${PROJECT_BINARY_DIR}/packaging")
set(PACKAGE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME}")

# Directories made by the install keep the usual modes whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS schakelingen RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# A stripped install also drops the compiler's notes in .comment, as Debian's dh_strip does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/schakelingen\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
install(FILES "${PACKAGING_DIR}/${SCHAKEL_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

configure_file("${PACKAGING_DIR}/${SCHAKEL_APP_ID}.metainfo.xml.in"
    "${PACKAGING_OUT}/${SCHAKEL_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PACKAGING_OUT}/${SCHAKEL_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The icon theme's PNGs, drawn by the icon generator at every size.
set(HICOLOR_OUT "${PACKAGING_OUT}/hicolor")
set(HICOLOR_FILES "")
foreach(size IN LISTS SCHAKEL_ICON_SIZES)
    list(APPEND HICOLOR_FILES "${HICOLOR_OUT}/${size}x${size}/apps/${SCHAKEL_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${HICOLOR_FILES}
    COMMAND make_hicolor_icons "${HICOLOR_OUT}" "${SCHAKEL_APP_ID}" ${SCHAKEL_ICON_SIZES}
    DEPENDS make_hicolor_icons
    COMMENT "Drawing the application icon for the hicolor theme"
    VERBATIM)

# Debian wants manual pages and changelogs compressed, without a time stamp.
function(gzip_file source output)
    add_custom_command(OUTPUT "${output}"
        COMMAND gzip -9nc "${source}" > "${output}"
        DEPENDS "${source}"
        VERBATIM)
endfunction()

configure_file("${PACKAGING_DIR}/schakelingen.1" "${PACKAGING_OUT}/schakelingen.1" @ONLY)
gzip_file("${PACKAGING_OUT}/schakelingen.1" "${PACKAGING_OUT}/schakelingen.1.gz")

configure_file("${PACKAGING_DIR}/changelog.Debian.in" "${PACKAGING_OUT}/changelog.Debian" @ONLY)
gzip_file("${PACKAGING_OUT}/changelog.Debian" "${PACKAGING_OUT}/changelog.Debian.gz")

# The font's licence, indented as a paragraph of a Debian copyright file.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE.DejaVu" font_licence)
string(FIND "${font_licence}" "Permission is hereby granted" licence_start)
string(SUBSTRING "${font_licence}" ${licence_start} -1 font_licence)
string(STRIP "${font_licence}" font_licence)
string(REPLACE "\n" "\n " font_licence " ${font_licence}")
string(REPLACE "\n \n" "\n .\n" SCHAKEL_FONT_LICENSE "${font_licence}")
configure_file("${PACKAGING_DIR}/copyright.in" "${PACKAGING_OUT}/copyright" @ONLY)

add_custom_target(desktop_files ALL DEPENDS
    ${HICOLOR_FILES} "${PACKAGING_OUT}/schakelingen.1.gz" "${PACKAGING_OUT}/changelog.Debian.gz")

foreach(size IN LISTS SCHAKEL_ICON_SIZES)
    install(FILES "${HICOLOR_OUT}/${size}x${size}/apps/${SCHAKEL_APP_ID}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${PACKAGING_OUT}/schakelingen.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PACKAGING_OUT}/copyright" "${PACKAGING_OUT}/changelog.Debian.gz" DESTINATION "${PACKAGE_DOC_DIR}")

# The Debian package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tavrik")
set(CPACK_PACKAGE_CONTACT "${SCHAKEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-way and intermediate light switching built from NAND gates")
set(CPACK_PACKAGE_DESCRIPTION [=[
A teaching aid for electrical installation and digital logic. One window
shows two household lighting circuits whose switching logic is made only
of two-input NAND gates: the two-way circuit (Wisselschakeling), two
switches and four gates lighting lamp A, and the intermediate circuit
(Kruisschakeling), three switches and eight gates lighting lamp B.

Learners flip the five switches with the mouse or the keyboard and see
every switch level, every gate output and both lamps change. The captions
are Dutch. The program needs no set-up and keeps nothing between runs.]=])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SCHAKEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${SCHAKEL_DEBIAN_REVISION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
include(CPack)
