# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project with install folders given as relative and as absolute paths, and
# follows the command's link and the program's way to the pristine catalogue from where they are
# installed: each must reach the file installed there.
# Each layout: prefix|libdir|datadir|where the program lands|where the pristine catalogue lands
set(layouts
    "/usr|lib|share|/usr/lib/mivora/mivora|/usr/share/mivora/data.db"
    "/usr|/usr/lib64|share|/usr/lib64/mivora/mivora|/usr/share/mivora/data.db"
    "/opt/mivora|lib|/usr/share|/opt/mivora/lib/mivora/mivora|/usr/share/mivora/data.db")

function(cached build_dir name variable)
    file(STRINGS "${build_dir}/CMakeCache.txt" entry REGEX "^${name}:")
    string(REGEX REPLACE "^[^=]*=" "" value "${entry}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

set(number 0)
foreach(described IN LISTS layouts)
    string(REPLACE "|" ";" layout "${described}")
    list(GET layout 0 prefix)
    list(GET layout 1 libdir)
    list(GET layout 2 datadir)
    list(GET layout 3 program)
    list(GET layout 4 pristine)
    math(EXPR number "${number} + 1")
    set(build_dir "${WORK_DIR}/layout-${number}")
    file(REMOVE_RECURSE "${build_dir}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build_dir}" -G Ninja
                "-DCMAKE_INSTALL_PREFIX=${prefix}" "-DCMAKE_INSTALL_LIBDIR=${libdir}"
                "-DCMAKE_INSTALL_DATADIR=${datadir}"
        RESULT_VARIABLE configured OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT configured EQUAL 0)
        message(FATAL_ERROR "${described}: the configure failed:\n${errors}")
    endif()
    cached("${build_dir}" MIVORA_COMMAND_LINK link)
    cached("${build_dir}" MIVORA_PRISTINE_FROM_PROGRAM from_program)
    cmake_path(ABSOLUTE_PATH link BASE_DIRECTORY "${prefix}/bin" NORMALIZE OUTPUT_VARIABLE linked)
    cmake_path(GET program PARENT_PATH program_dir)
    cmake_path(ABSOLUTE_PATH from_program BASE_DIRECTORY "${program_dir}" NORMALIZE
               OUTPUT_VARIABLE found)
    if(NOT linked STREQUAL program OR NOT found STREQUAL pristine)
        message(FATAL_ERROR "${described}: bin/mivora (${link}) leads to ${linked}, the program "
                            "finds the pristine catalogue (${from_program}) at ${found}")
    endif()
    file(REMOVE_RECURSE "${build_dir}")
endforeach()
