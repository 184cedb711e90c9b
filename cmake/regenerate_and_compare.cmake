# Runs a generator of committed files into a scratch folder and fails unless every listed file comes
# out byte-identical to its committed copy, so a change to a generator cannot go unnoticed.
#
#   cmake -DGENERATOR=<program> -DOUTPUT=<scratch folder> -DCOMMITTED=<folder> -DFILES=<a;b;c>
#         -P regenerate_and_compare.cmake

foreach(required GENERATOR OUTPUT COMMITTED FILES)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "regenerate_and_compare: ${required} is not set")
    endif()
endforeach()

# A stale file from an earlier run must not stand in for one the generator failed to write.
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()

set(differing "")
foreach(name IN LISTS FILES)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${name}" "${COMMITTED}/${name}"
                    RESULT_VARIABLE same OUTPUT_QUIET ERROR_QUIET)
    if(NOT same EQUAL 0)
        list(APPEND differing "${name}")
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "regenerated files differ from the committed ones: ${differing}\n"
                        "regenerate them with: ${GENERATOR} ${COMMITTED}")
endif()
