# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=... -DPROJECT_VERSION=... -P checkpackaging.cmake
#
# The Debian package is built on a clean machine from debian/control alone, while build.sh keeps
# the list that developers and the test command install. Every package on that list must also be
# one the package build asks for, or the package fails to build where nothing else was installed
# first; only the tools that nothing but the test suite runs may be missing. The package's
# version is the project's.
cmake_minimum_required(VERSION 3.24)

# Run only by the tests, which the package build leaves out.
set(test_only_tools
    qml6-module-qttest # the page scripts' tests
    procps # the tests look for left-over processes with pgrep
    dbus-daemon # the session tests' private bus
    appstream # the validator of the software centre's description
    desktop-file-utils # the validator of the menu entry
)

file(READ "${SOURCE_DIR}/build.sh" build_script)
if(NOT build_script MATCHES "\npackages=\\(([^)]*)\\)")
    message(FATAL_ERROR "build.sh has no packages=( ... ) list")
endif()
string(REGEX REPLACE "[ \t\r\n\\\\]+" ";" build_script_packages "${CMAKE_MATCH_1}")
list(REMOVE_ITEM build_script_packages "")

file(READ "${SOURCE_DIR}/debian/control" control)
if(NOT control MATCHES "\nBuild-Depends:([^\n]*(\n[ \t][^\n]*)*)")
    message(FATAL_ERROR "debian/control has no Build-Depends field")
endif()
# Relations are separated by commas; alternatives, versions and architecture or profile
# restrictions do not matter here.
string(REGEX REPLACE "\\([^)]*\\)|\\[[^]]*\\]|<[^>]*>" "" relations "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[,|]" ";" relations "${relations}")
set(build_depends)
foreach(relation IN LISTS relations)
    string(STRIP "${relation}" name)
    if(name)
        list(APPEND build_depends "${name}")
    endif()
endforeach()

set(missing)
foreach(package IN LISTS build_script_packages)
    if(NOT package IN_LIST build_depends AND NOT package IN_LIST test_only_tools)
        list(APPEND missing "${package}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "build.sh installs packages that debian/control's Build-Depends does "
                        "not name: ${missing}")
endif()

file(READ "${SOURCE_DIR}/debian/changelog" changelog)
string(REGEX MATCH "^[^\n]*" latest "${changelog}")
if(NOT latest MATCHES "^mivora \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "debian/changelog's latest entry \"${latest}\" is not version "
                        "${PROJECT_VERSION}, the project's")
endif()
