# ziz's decoding path under libFuzzer, which needs clang whichever compiler builds the rest: the
# fuzz target is a project of its own, built along with ziz_tests and run briefly as a test.
option(ZIZ_FUZZ "Build ziz's fuzz target with clang and run it as a test" ON)
if(ZIZ_FUZZ)
    find_program(ZIZ_FUZZ_CLANG clang++)
    if(ZIZ_FUZZ_CLANG)
        execute_process(COMMAND ${ZIZ_FUZZ_CLANG} -print-file-name=libclang_rt.fuzzer-x86_64.a
                        OUTPUT_VARIABLE ZIZ_FUZZ_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(NOT ZIZ_FUZZ_CLANG OR NOT IS_ABSOLUTE "${ZIZ_FUZZ_RUNTIME}")
        message(STATUS "ziz fuzz target skipped: it needs clang++ and libFuzzer "
                       "(Debian packages clang and libclang-rt-dev)")
    else()
        include(ExternalProject)
        set(fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/ziz_fuzz)
        ExternalProject_Add(ziz_load_fuzz
            SOURCE_DIR ${PROJECT_SOURCE_DIR}/tests/fuzz
            BINARY_DIR ${fuzz_dir}
            CMAKE_ARGS -DCMAKE_CXX_COMPILER=${ZIZ_FUZZ_CLANG} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                       -DSTB_INCLUDE_DIR=${STB_INCLUDE_DIR}
            INSTALL_COMMAND ""
            BUILD_ALWAYS ON)
        add_dependencies(ziz_tests ziz_load_fuzz)
        # Seeded with the fixtures, with no corpus folder to write to and a fixed seed, so that
        # each run tries the same inputs and a failure can be replayed.
        file(GLOB fuzz_seeds ${PROJECT_SOURCE_DIR}/tests/fixtures/*.png ${PROJECT_SOURCE_DIR}/tests/fixtures/*.jpg)
        list(JOIN fuzz_seeds "," fuzz_seeds)
        add_test(NAME ziz_load_fuzz
                 COMMAND ${fuzz_dir}/ziz_load_fuzz -seed=1 -runs=20000 -seed_inputs=${fuzz_seeds}
                 WORKING_DIRECTORY ${fuzz_dir})
    endif()
endif()
