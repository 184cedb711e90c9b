# qev_add_program: a program on qev, from one set of sources, for every platform the build is for.
#
#   qev_add_program(<name>
#       SOURCES <file>...               the program's sources, its WinMain among them
#       [DATA <file>...]                files it reads from its working folder
#       [ICON <file.ico>]               the Windows program's icon
#       [SECONDS <seconds>]             how long it plays before it ends by itself
#       [SHEET <seconds> <label>...]    the frames of its contact sheet, and what each shows
#       [TEXTURES])                     it calls the texture library (ziz.h)
#
# What it makes, in the folder of the directory's programs (CMAKE_RUNTIME_OUTPUT_DIRECTORY), the
# DATA files beside each, copied again whenever they change:
#   Windows     <name>.exe, a GUI program, small and reproducible as the demo's, with ziz.dll
#               beside it when it calls the library
#   Linux       <name>, the native player, and <name>-capture, its frames, video and contact
#               sheet drawn on a clock that waits for each frame
#   Emscripten  the page: <name>.html, <name>.js and <name>.wasm, so that several programs share
#               a folder
#
# Included by the project itself and by its CMake package (find_package(qev)), which gives the
# same targets under the same qev:: names.
include_guard(GLOBAL)

if(WIN32)
    enable_language(RC)
endif()

# The link options that make a MinGW-w64 program small and reproducible: the demo's, its
# library's and those of every program of one's own.
function(_qev_mingw_link_options out)
    # The program carries its own runtime: no MinGW DLL beside it.
    set(options -static $<$<NOT:$<CONFIG:Debug>>:-s>)
    # NOTE: ld keeps every function that has unwind data, so this drops only what nothing
    # references: the toolchain's version strings (one per object, the runtime's included)
    # and the unused import thunks, about 1.6 KiB of a small program.
    list(APPEND options $<$<NOT:$<CONFIG:Debug>>:-Wl,--gc-sections>)
    # No link time in the headers: the same sources give the same files.
    list(APPEND options -Wl,--no-insert-timestamp)
    set(${out} ${options} PARENT_SCOPE)
endfunction()

function(qev_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "TEXTURES" "ICON;SECONDS" "SOURCES;DATA;SHEET")
    if(NOT ARG_SOURCES OR ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "qev_add_program(${name}): SOURCES needed; not understood: ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    list(LENGTH ARG_SHEET sheet_words)
    math(EXPR odd "${sheet_words} % 2")
    if(odd)
        message(FATAL_ERROR "qev_add_program(${name}): SHEET takes pairs of seconds and a label")
    endif()
    set(libraries qev::qev)
    if(ARG_TEXTURES)
        list(APPEND libraries qev::ziz)
    endif()
    set(data)
    foreach(file ${ARG_DATA})
        get_filename_component(file ${file} ABSOLUTE)
        list(APPEND data ${file})
    endforeach()

    if(WIN32)
        set(icon)
        if(ARG_ICON)
            get_filename_component(icon_file ${ARG_ICON} ABSOLUTE)
            set(icon ${CMAKE_CURRENT_BINARY_DIR}/${name}_icon.rc)
            # qev's window class loads icon group 102.
            file(CONFIGURE OUTPUT ${icon} CONTENT "102 ICON \"${icon_file}\"\n")
        endif()
        add_executable(${name} WIN32 ${ARG_SOURCES} ${icon})
        # GLU, as the other platforms have it with their OpenGL.
        target_link_libraries(${name} PRIVATE ${libraries} glu32)
        if(MINGW)
            _qev_mingw_link_options(options)
            target_link_options(${name} PRIVATE ${options})
        endif()
        _qev_copy_beside(${name} ${data})
        if(ARG_TEXTURES)
            # The library's file name is the build's to give, and a new library links the
            # program again: copied after the link.
            add_custom_command(TARGET ${name} POST_BUILD
                COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:qev::ziz>
                        $<TARGET_FILE_DIR:${name}>)
        endif()
    elseif(EMSCRIPTEN)
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${libraries} qev::web_main)
        # NOTE: Debian's Emscripten optimizes the link's JavaScript with Debian's acorn module,
        # which a node that is not Debian's finds only through NODE_PATH.
        set_target_properties(${name} PROPERTIES CXX_LINKER_LAUNCHER
                              "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
        qev_web_page(${name} ${name} ${data})
    else()
        if(TARGET qev::live_main)
            add_executable(${name} ${ARG_SOURCES})
            target_link_libraries(${name} PRIVATE ${libraries} qev::live_main)
            _qev_copy_beside(${name} ${data})
        endif()
        if(TARGET qev::capture)
            set(facts ${CMAKE_CURRENT_BINARY_DIR}/${name}_facts.cpp)
            _qev_write_facts(${facts} ${name} "${ARG_SECONDS}" "${ARG_SHEET}" "${data}")
            add_executable(${name}-capture ${ARG_SOURCES} ${facts})
            target_link_libraries(${name}-capture PRIVATE ${libraries} qev::capture)
            _qev_copy_beside(${name}-capture ${data})
        endif()
    endif()
endfunction()

# Copies each file beside the target's program whenever the file changes, without a link. A
# copy is made by one rule, however many programs want it: two rules for one file are refused
# by some generators and race in others.
function(_qev_copy_beside target)
    _qev_program_folder(${target} folder)
    set(copies)
    foreach(file ${ARGN})
        get_filename_component(file_name ${file} NAME)
        set(copy ${folder}/${file_name})
        get_property(maker GLOBAL PROPERTY QEV_COPY_MAKER_${copy})
        if(maker)
            add_dependencies(${target} ${maker})
            continue()
        endif()
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
            DEPENDS ${file} VERBATIM)
        set_property(GLOBAL PROPERTY QEV_COPY_MAKER_${copy} ${target}-copies)
        list(APPEND copies ${copy})
    endforeach()
    if(copies)
        add_custom_target(${target}-copies DEPENDS ${copies})
        add_dependencies(${target} ${target}-copies)
    endif()
endfunction()

# The folder that the target's program is made in, as its properties stand now.
function(_qev_program_folder target out)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
        set(folder ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
        string(APPEND folder /$<CONFIG>)
    endif()
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The C++ text of a string: quotes and backslashes escaped.
function(_qev_string_literal text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# What the capture tool knows of its program (program_facts.h), as a source of its own.
function(_qev_write_facts file name seconds sheet data)
    if(NOT seconds)
        set(seconds 0)
    endif()
    set(scenes "")
    set(scene_count 0)
    while(sheet)
        list(POP_FRONT sheet at label)
        _qev_string_literal("${label}" label)
        string(APPEND scenes "    {${at}, ${label}},\n")
        math(EXPR scene_count "${scene_count} + 1")
    endwhile()
    set(files "")
    set(file_count 0)
    foreach(path ${data})
        get_filename_component(file_name ${path} NAME)
        _qev_string_literal("${file_name}" file_name)
        string(APPEND files "    ${file_name},\n")
        math(EXPR file_count "${file_count} + 1")
    endforeach()
    set(text "// Made by qev_add_program(${name}).\n#include \"program_facts.h\"\n\n")
    set(sheet_name nullptr)
    if(scene_count)
        string(APPEND text "static const program_scene SHEET[] = {\n${scenes}};\n")
        set(sheet_name SHEET)
    endif()
    set(data_name nullptr)
    if(file_count)
        string(APPEND text "static const char *const DATA[] = {\n${files}};\n")
        set(data_name DATA)
    endif()
    string(APPEND text "\nconst program_facts this_program = {\"${name}\", ${seconds}, "
                       "${sheet_name}, ${scene_count}, ${data_name}, ${file_count}};\n")
    file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
endfunction()

# qev_web_page(<target> <title> [<file>...]): the target's page, <target>.html beside its
# script, and the files that it loads into the program's working folder before it starts.
function(qev_web_page target title)
    # Made aside and copied as the data are, since the program's folder may be this one.
    set(page ${CMAKE_CURRENT_BINARY_DIR}/qev_pages/${target}.html)
    _qev_write_page(${page} "${title}" ${target}.js ${ARGN})
    _qev_copy_beside(${target} ${ARGN} ${page})
endfunction()

# The page of a program, from the template: its title, its script's file name and the files
# that it loads. The title and the files' names are written once each, as HTML text, where the
# page's script reads them back (document.title, the list of data files), so that no name can
# end the script or change what it does.
function(_qev_write_page page title script)
    _qev_html_text("${title}" PAGE_TITLE)
    set(PAGE_SCRIPT ${script})
    set(PAGE_DATA_FILES)
    foreach(path ${ARGN})
        get_filename_component(name ${path} NAME)
        _qev_html_text("${name}" name)
        string(APPEND PAGE_DATA_FILES "<li>${name}</li>")
    endforeach()
    get_property(template GLOBAL PROPERTY QEV_PAGE_TEMPLATE)
    configure_file(${template} ${page} @ONLY)
endfunction()

# The text as HTML text: what HTML would take for markup or a character reference, escaped.
function(_qev_html_text text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
