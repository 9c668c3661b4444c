# One library per layer, linked one way. A layer's include folder holds a link to its own source folder and
# nothing else, so `#include "settings/..."` resolves only in targets that link the settings layer: a
# header of a layer above is not found, and the build stops there.
set(VORODOREZ_LAYER_INCLUDES ${CMAKE_BINARY_DIR}/layers)
set(VORODOREZ_GENERATED ${CMAKE_BINARY_DIR}/generated)

# Makes FOLDER's headers reachable, as "FOLDER/Name.h", from TARGET (and, for PUBLIC, from what links it).
function(vorodorez_layer_headers target scope folder)
    set(root ${VORODOREZ_LAYER_INCLUDES}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root} ${VORODOREZ_GENERATED})
endfunction()

# vorodorez_add_layer(TARGET FOLDER [LINKS target...]): a shared library of FOLDER's sources, linked
# publicly to what it names (the layers below it and the Qt modules it adds).
function(vorodorez_add_layer target folder)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    add_library(${target} SHARED)
    vorodorez_layer_headers(${target} PUBLIC ${folder})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    add_dependencies(${target} archive_tools)
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
