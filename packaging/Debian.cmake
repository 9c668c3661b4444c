# The Debian package of the whole install: `bash scripts/package`. The programs and their libraries stay
# together in a folder of their own, found through the programs' RUNPATH (no ldconfig: nothing there is for
# other programs); the commands are linked into /usr/bin. Built with VORODOREZ_TOOLS_DIR=/usr/bin, the engine
# runs Debian's own 7zz and zstd, which the package depends on.

set(VORODOREZ_COMMAND_LINKS "" CACHE PATH "Where links to the installed programs go (none when empty)")
if(VORODOREZ_COMMAND_LINKS)
    # Relative, so that the links hold wherever the tree is unpacked.
    foreach(program VORODOREZ_Archive vorodorez-archive-cli)
        file(RELATIVE_PATH target ${VORODOREZ_COMMAND_LINKS}
            ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program})
        install(CODE "
            file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${VORODOREZ_COMMAND_LINKS}\")
            file(CREATE_LINK \"${target}\" \"\$ENV{DESTDIR}${VORODOREZ_COMMAND_LINKS}/${program}\" SYMBOLIC)
        ")
    endforeach()
endif()

# Our helper programs are started by the engine from beside the programs, never from PATH. Whether one is
# built is known only once every folder is read.
function(vorodorez_install_helper_programs)
    if(TARGET vorodorez-archive-reader)
        install(TARGETS vorodorez-archive-reader RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vorodorez_install_helper_programs)

# The copyright (machine-readable) and the changelog, whose newest entry must be the version being built.
set(docs ${CMAKE_INSTALL_DATADIR}/doc/vorodorez-archive)
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
file(STRINGS ${changelog} changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^vorodorez-archive \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "The newest entry of ${changelog} is not ${PROJECT_VERSION}: add the release being "
        "built.")
endif()
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${changelog} ${CMAKE_CURRENT_BINARY_DIR}/changelog
    COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/changelog
    DEPENDS ${changelog}
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${docs})

set(VORODOREZ_HOMEPAGE "https://vorodorez.net/archive" CACHE STRING "The project's web page")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorodorez-archive)
set(CPACK_PACKAGE_VENDOR "VORODOREZ")
set(CPACK_PACKAGE_CONTACT "VORODOREZ Archive developers <archive@vorodorez.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "archive manager: open, check, extract and create archives")
# Debian shows the extended description as it is: short lines, a lone "." between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "VORODOREZ Archive opens ZIP, 7z, tar, RAR, ISO and other archives,
shows their members folder by folder with a safety check of what they would
write, and extracts, previews, tests, changes and creates archives.
.
It offers Extract here, Extract to and Compress in Dolphin, Nautilus, Thunar
and Nemo. The command vorodorez-archive-cli does the same from a terminal.
Files stay on the computer: the archivers run as confined child processes.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VORODOREZ_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Dependencies come from the libraries the programs link, and the system's archivers they run.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${VORODOREZ_RUNTIME_DIR})
if(VORODOREZ_TOOLS_DIR)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "7zip, zstd")
endif()
# bsdtar re-reads ZIP names of legacy code pages; the fonts cover the eight languages of the window, and
# Qt's translations its own dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libarchive-tools, xdg-utils, fonts-noto-core, fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-nautilus, thunar-archive-plugin")
set(CPACK_STRIP_FILES ON)
include(CPack)
