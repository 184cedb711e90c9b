# The qev package: the framework's targets for the platform being built for (Windows with
# MinGW-w64, Linux, or the browser with Emscripten), each installed by that platform's build of
# qev into this one prefix, and qev_add_program. What the installed parts link is found again on
# this machine, by imported targets: nothing of the machine that built them.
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
include(${CMAKE_CURRENT_LIST_DIR}/qev-${_qev_platform}-targets.cmake)
# The Linux build's back ends are parts of their own, each in the prefix where it was built,
# each with libraries of its own to find here.
set(_qev_parts)
if(_qev_platform STREQUAL linux)
    set(_qev_live ${CMAKE_CURRENT_LIST_DIR}/qev-linux-live-targets.cmake)
    if(EXISTS ${_qev_live})
        find_dependency(SDL2)
        find_dependency(OpenGL COMPONENTS OpenGL)
        list(APPEND _qev_parts ${_qev_live})
    endif()
    # The capture tool: OpenGL without a display, threads, and its PNG files' compression.
    set(_qev_capture ${CMAKE_CURRENT_LIST_DIR}/qev-linux-capture-targets.cmake)
    if(EXISTS ${_qev_capture})
        find_dependency(OpenGL COMPONENTS OpenGL EGL)
        find_dependency(Threads)
        # Our find module, found first and taken away again whether or not it finds ISA-L:
        # find_dependency would return from here on a failure, before the path is given back.
        set(_qev_module_path ${CMAKE_MODULE_PATH})
        list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
        find_package(isal QUIET)
        set(CMAKE_MODULE_PATH ${_qev_module_path})
        if(NOT isal_FOUND)
            set(qev_FOUND FALSE)
            set(qev_NOT_FOUND_MESSAGE "no ISA-L (Debian package libisal-dev): qev's capture tool links it")
            return()
        endif()
        list(APPEND _qev_parts ${_qev_capture})
    endif()
endif()
# NOTE: FindOpenGL finds GLU beside OpenGL but does not require it; both back ends link it.
if(_qev_parts AND NOT TARGET OpenGL::GLU)
    set(qev_FOUND FALSE)
    set(qev_NOT_FOUND_MESSAGE "no GLU (Debian package libglu1-mesa-dev): qev's back ends link it")
    return()
endif()
foreach(_qev_part ${_qev_parts})
    include(${_qev_part})
endforeach()
set_property(GLOBAL PROPERTY QEV_PAGE_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/page.html)
include(${CMAKE_CURRENT_LIST_DIR}/qev_program.cmake)
