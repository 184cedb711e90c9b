# The qev package: the framework's targets for the platform being built for (Windows with
# MinGW-w64, Linux, or the browser with Emscripten), each installed by that platform's build of
# qev into this one prefix, and qev_add_program.
if(WIN32)
    set(_qev_platform windows)
elseif(EMSCRIPTEN)
    set(_qev_platform web)
else()
    set(_qev_platform linux)
endif()
if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/qev-${_qev_platform}-targets.cmake)
    set(qev_FOUND FALSE)
    set(qev_NOT_FOUND_MESSAGE "no ${_qev_platform} build of qev installed in ${CMAKE_CURRENT_LIST_DIR}")
    return()
endif()

include(CMakeFindDependencyMacro)
if(_qev_platform STREQUAL linux)
    find_dependency(SDL2)
    find_dependency(Threads)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/qev-${_qev_platform}-targets.cmake)
set_property(GLOBAL PROPERTY QEV_PAGE_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/page.html)
include(${CMAKE_CURRENT_LIST_DIR}/qev_program.cmake)
