# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=... -P checklicence.cmake
#
# Every source file says under which licence it may be taken elsewhere, so that a file copied
# out of the tree still carries it: the identifier stands in one of its first three lines.
cmake_minimum_required(VERSION 3.24)

execute_process(COMMAND git -C "${SOURCE_DIR}" ls-files
                OUTPUT_VARIABLE tracked RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot list the tracked files of ${SOURCE_DIR}")
endif()
string(REPLACE "\n" ";" tracked "${tracked}")

set(missing)
foreach(file IN LISTS tracked)
    if(NOT file MATCHES "(\\.(cpp|h|qml|cmake|sh|py|sql)|CMakeLists\\.txt)$"
       AND NOT file MATCHES "^wrappers/[^.]+$")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" head LIMIT_COUNT 3)
    if(NOT head MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later")
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " listed)
    message(FATAL_ERROR "no licence identifier in:\n  ${listed}")
endif()
