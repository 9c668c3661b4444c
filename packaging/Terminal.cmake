# What a terminal offers for the two commands: manual pages made from their own --help when help2man is
# installed (so they never drift from the options), and completion of the companion for bash and zsh.

set(completion ${CMAKE_CURRENT_SOURCE_DIR}/completion)
install(FILES ${completion}/vorodorez-archive-cli.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vorodorez-archive-cli
    COMPONENT terminal)
install(FILES ${completion}/_vorodorez-archive-cli
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions COMPONENT terminal)

find_program(VORODOREZ_HELP2MAN help2man)
find_program(VORODOREZ_GZIP gzip)
if(NOT VORODOREZ_HELP2MAN OR NOT VORODOREZ_GZIP)
    message(STATUS "help2man or gzip not found: no manual pages")
    return()
endif()

# vorodorez_manual_page(TARGET SUMMARY): TARGET's page in section 1, compressed as Debian ships them. The
# version is given rather than asked: the companion's --version also names the machine's confinement.
function(vorodorez_manual_page target summary)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${target}.1)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${VORODOREZ_HELP2MAN} --no-info --section=1
            --version-string=${PROJECT_VERSION} --name=${summary} --output=${page} $<TARGET_FILE:${target}>
        COMMAND ${VORODOREZ_GZIP} -9nf ${page}
        DEPENDS ${target}
        COMMENT "Making the manual page of ${target}"
        VERBATIM)
    add_custom_target(${target}_manual ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT terminal)
endfunction()

vorodorez_manual_page(VORODOREZ_Archive "open, check, extract and create archives in a window")
vorodorez_manual_page(vorodorez-archive-cli "inspect, extract, create, test and change archives")
