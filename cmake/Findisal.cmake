# ISA-L (Debian's libisal-dev), whose igzip compresses the capture's PNG files, as the imported
# target isal::isal: found by the build, and again by the installed package on the machine that
# links its capture tool.
find_path(isal_INCLUDE_DIR isa-l/igzip_lib.h)
find_library(isal_LIBRARY isal)
mark_as_advanced(isal_INCLUDE_DIR isal_LIBRARY)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(isal REQUIRED_VARS isal_LIBRARY isal_INCLUDE_DIR)

if(isal_FOUND AND NOT TARGET isal::isal)
    add_library(isal::isal UNKNOWN IMPORTED)
    set_target_properties(isal::isal PROPERTIES IMPORTED_LOCATION ${isal_LIBRARY}
                          INTERFACE_INCLUDE_DIRECTORIES ${isal_INCLUDE_DIR})
endif()
