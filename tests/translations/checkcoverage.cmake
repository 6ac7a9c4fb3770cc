# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLUPDATE=... -DGENERATOR=... -DPROJECT=... -DWORK=... -DCATALOGUES=a.ts;b.ts -P checkcoverage.cmake
#
# Every text the sources mark for translation is translated: the catalogues are brought up to
# date from the sources in a copy, as update_translations would, and nothing may come out
# unfinished. A text wrapped after the catalogues were last filled fails here, not in a German
# user's window.
cmake_minimum_required(VERSION 3.24)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT}" "-DOUT_FILE=${WORK}/project.json"
                        -P "${GENERATOR}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot describe the sources for lupdate")
endif()
set(failures)
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name "${catalogue}" NAME)
    file(COPY "${catalogue}" DESTINATION "${WORK}")
    execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" -no-obsolete
                            -locations none -ts "${WORK}/${name}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${result}")
    endif()
    file(READ "${WORK}/${name}" updated)
    # Each message's source, for the messages that came out unfinished.
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
           unfinished "${updated}")
    foreach(message IN LISTS unfinished)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${message}")
        list(APPEND failures "${name}: ${text}")
    endforeach()
endforeach()
if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "texts without a translation:\n  ${listed}")
endif()
