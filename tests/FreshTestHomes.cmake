# Empties every suite's temporary, home and configuration folder below ROOT, so that no run sees what an
# earlier one left behind (a suite that was stopped midway cleans up nothing).
#   cmake -DROOT=<test homes> -P FreshTestHomes.cmake
file(GLOB suites LIST_DIRECTORIES true "${ROOT}/*")
foreach(suite IN LISTS suites)
    foreach(part tmp home config data)
        if(IS_DIRECTORY "${suite}/${part}")
            file(REMOVE_RECURSE "${suite}/${part}")
            file(MAKE_DIRECTORY "${suite}/${part}")
        endif()
    endforeach()
endforeach()
