# The framework for projects of their own, through find_package(qev) after cmake --install: the
# headers, the libraries of the platform built for, its targets under qev:: and qev_add_program.
# Each build installs its own platform beside the others in one prefix, so that one package
# serves the Windows, Linux and browser builds of a project.
include(CMakePackageConfigHelpers)

if(WIN32)
    set(platform windows)
    set(targets qev ziz)
elseif(EMSCRIPTEN)
    set(platform web)
    set(targets qev ziz platform_headers platform_runtime platform_shared platform_frame_fit
        platform_fixed_function platform_fixed_function_names platform_web platform_web_main)
else()
    set(platform linux)
    set(targets qev ziz platform_headers platform_runtime platform_shared platform_frame_fit
        platform_resolved_framebuffer platform_gl_functions)
endif()
set(libraries lib/qev/${platform})
# What the install needs built, as one target: the release builds it before it installs.
add_custom_target(qev_package)

# install_part(NAME TARGET...): the targets, and qev-NAME-targets.cmake, which gives them under
# qev:: to whoever has found what they link (qevConfig.cmake).
function(install_part name)
    add_dependencies(qev_package ${ARGN})
    install(TARGETS ${ARGN} EXPORT ${name}
            ARCHIVE DESTINATION ${libraries} LIBRARY DESTINATION ${libraries}
            RUNTIME DESTINATION ${libraries} OBJECTS DESTINATION ${libraries}/objects)
    install(EXPORT ${name} NAMESPACE qev:: FILE qev-${name}-targets.cmake DESTINATION lib/cmake/qev)
endfunction()

install_part(${platform} ${targets})
# The Linux build's back ends, each a part of its own, since each needs its own libraries on the
# machine that uses it: the native player SDL2, the capture tool ISA-L.
if(TARGET platform_live)
    install_part(linux-live live_frame_pacing platform_live platform_live_main)
endif()
if(TARGET platform_offscreen)
    install_part(linux-capture platform_offscreen frame_pixels sequence_frames frame_encoding
                 contact_sheet progress_line capture_tool)
endif()

install(FILES qev/qev.h texture/ziz.h capture/program_facts.h DESTINATION include/qev)
if(NOT WIN32)
    install(FILES platform/include/windows.h platform/include/assert.h
            DESTINATION include/qev/win32)
endif()
# One version for every platform's part: the same file, whichever build writes it last.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qevConfigVersion.cmake
                                 VERSION ${qev_VERSION} COMPATIBILITY SameMajorVersion
                                 ARCH_INDEPENDENT)
install(FILES cmake/qevConfig.cmake ${PROJECT_BINARY_DIR}/qevConfigVersion.cmake
              cmake/Findisal.cmake cmake/qev_program.cmake cmake/mingw-w64-x86_64.cmake
              platform/backends/web/page.html
        DESTINATION lib/cmake/qev)
