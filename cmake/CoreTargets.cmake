# SPDX-License-Identifier: GPL-3.0-or-later
# Core targets hold what Mivora does without a window (jobs, tools, parsers, devices); they must
# never pull in Qt Widgets, so that the headless batch and the tests of the core stay free of
# any GUI. Each core folder marks its library, and the check at the end of the configure run
# walks every marked library's link closure.
function(mivora_core_library target)
    set_property(GLOBAL APPEND PROPERTY MIVORA_CORE_TARGETS ${target})
endfunction()

function(_mivora_link_closure target out_var)
    set(seen ${${out_var}})
    get_target_property(direct ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(library IN LISTS direct interface)
        if(NOT library OR library IN_LIST seen OR library MATCHES "^\\$<")
            continue()
        endif()
        list(APPEND seen ${library})
        if(TARGET ${library})
            get_target_property(imported ${library} IMPORTED)
            if(NOT imported)
                _mivora_link_closure(${library} seen)
            endif()
        endif()
    endforeach()
    set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

function(mivora_check_core_targets)
    get_property(core_targets GLOBAL PROPERTY MIVORA_CORE_TARGETS)
    foreach(target IN LISTS core_targets)
        set(closure)
        _mivora_link_closure(${target} closure)
        foreach(forbidden Qt6::Widgets Qt::Widgets Qt6::QuickWidgets)
            if(forbidden IN_LIST closure)
                message(FATAL_ERROR "Core target ${target} links ${forbidden}; dialogs belong "
                                    "in a *_ui target")
            endif()
        endforeach()
    endforeach()
endfunction()
