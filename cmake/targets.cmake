# How a folder declares itself. Its sources are found by themselves, those of sub-folders too.
#
#   LINKS     the folders and packages that it uses; only their headers can be included
#   WINDOWS   further libraries that only the Windows build links
#   PORTABLE  patterns of the sources that need no Windows header (* for all); the native build holds only these
#
# Every library comes in both flavours of compiler.cmake: <name> and <name>_checked.

include(GoogleTest)

# The seconds after which a hung test is stopped and counted as failed.
set(TEST_TIMEOUT 180)

# Laid out like a release, with the test programs at its top, where a host would be.
set(STAGE ${PROJECT_BINARY_DIR}/stage)

add_custom_target(shipped)          # everything that `make dist` installs
add_custom_target(shared_folder)    # the part of it that lies in Shared/
add_custom_target(benchmarks)
add_dependencies(shipped shared_folder)

# Sets <out> to the sources of this folder that this build compiles. A sub-folder with a list of its own keeps its own.
function(find_sources out portable_patterns)
    set(patterns *.cpp *.rc)
    if(NOT WIN32)
        set(patterns ${portable_patterns})
    endif()
    set(sources "")
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
        list(FILTER sources INCLUDE REGEX "\\.(cpp|rc)$")
    endif()
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(FILTER lists INCLUDE REGEX /)
    foreach(nested IN LISTS lists)
        cmake_path(GET nested PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Sets <out> to an include folder that shows this folder alone, under its path below src/, tests/ or bench/.
# That is what holds the floors apart: a header of a folder that is not linked cannot be found.
function(make_include_view out name)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
    string(REGEX MATCH "/.*" path ${path})
    set(link ${PROJECT_BINARY_DIR}/include/${name}${path})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
    set(${out} ${PROJECT_BINARY_DIR}/include/${name} PARENT_SCOPE)
endfunction()

# Links <target> in the flavour "release" or "checked" to the caller's LINKS and WINDOWS.
function(link_in_flavour target scope flavour)
    target_link_libraries(${target} ${scope} ${flavour}_flavour)
    foreach(library IN LISTS arg_LINKS)
        if(flavour STREQUAL "checked")
            set(library $<IF:$<TARGET_EXISTS:${library}_checked>,${library}_checked,${library}>)
        endif()
        target_link_libraries(${target} ${scope} ${library})
    endforeach()
    if(WIN32)
        target_link_libraries(${target} ${scope} ${arg_WINDOWS})
    endif()
endfunction()

function(add_library_in_flavour target flavour view sources)
    if(sources)
        set(scope PUBLIC)
        add_library(${target} STATIC EXCLUDE_FROM_ALL ${sources})
    else()
        set(scope INTERFACE)
        add_library(${target} INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${view})
    link_in_flavour(${target} ${scope} ${flavour})
endfunction()

# The floors of the house, tens apart: abi/ below numeric/ on the ground floor, core/ below ui/ on the first. The
# libraries beside the house stand on SIDE_FLOOR, since they link the ground floor alone. Layers of tests have no floor.
set(SIDE_FLOOR 5)
set(LAYER_FLOORS abi:0 numeric:1 platform_core:10 platform_ui:15 base:20 dsp:30 graphics:40 controls:50 forms:60
    plugin:70 vsthost:70 tonewarp:80 velvet_swirl:80 pitch_engines:${SIDE_FLOOR}
    chorus_engine:${SIDE_FLOOR} vecprims:${SIDE_FLOOR} glyph_vault:${SIDE_FLOOR} host:${SIDE_FLOOR})

function(get_floor out layer)
    set(${out} "" PARENT_SCOPE)
    foreach(entry IN LISTS LAYER_FLOORS)
        if(entry MATCHES "^${layer}:([0-9]+)$")
            set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# Refuses a layer that links one of its own floor or above, and a layer of the house that links a library beside it,
# which is loaded at run time instead.
function(check_floor name)
    get_floor(own ${name})
    if(own STREQUAL "")
        return()
    endif()
    foreach(library IN LISTS ARGN)
        get_floor(theirs ${library})
        if(NOT theirs STREQUAL "" AND theirs GREATER_EQUAL own)
            message(FATAL_ERROR "${name} links ${library}, which is not on a floor below it")
        elseif(theirs EQUAL SIDE_FLOOR AND own GREATER SIDE_FLOOR)
            message(FATAL_ERROR "${name} links ${library}, a library beside the house")
        endif()
    endforeach()
endfunction()

# add_layer(<name> ...): a static library. A file exports.cpp or main.cpp is left to add_dll or add_program.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;WINDOWS;PORTABLE")
    check_floor(${name} ${arg_LINKS} ${arg_WINDOWS})
    find_sources(sources "${arg_PORTABLE}")
    list(FILTER sources EXCLUDE REGEX "^(exports|main)\\.cpp$|\\.rc$")
    make_include_view(view ${name})
    add_library_in_flavour(${name} release ${view} "${sources}")
    add_library_in_flavour(${name}_checked checked ${view} "${sources}")
endfunction()

# add_resources(<layer> <script>): resources that the layer's code loads, for every binary that links the layer.
function(add_resources layer script)
    if(WIN32)
        # In the library itself they would be passed over, since no symbol refers to them.
        add_library(${layer}_resources OBJECT EXCLUDE_FROM_ALL ${script})
        foreach(target ${layer} ${layer}_checked)
            target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${layer}_resources>)
            add_dependencies(${target} ${layer}_resources)
        endforeach()
    endif()
endfunction()

function(ship target folder)
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${STAGE}/${folder} RUNTIME_OUTPUT_DIRECTORY ${STAGE}/${folder} PREFIX "")
    install(TARGETS ${target} DESTINATION ${folder})
    if(folder MATCHES "^Shared")
        add_dependencies(shared_folder ${target})
    else()
        add_dependencies(shipped ${target})
    endif()
endfunction()

# A library that is loaded at run time. On Windows it is entered through abi/library_entry.cpp.
function(add_module name flavour sources)
    add_library(${name} MODULE ${sources})
    list(APPEND arg_LINKS abi)
    link_in_flavour(${name} PRIVATE ${flavour})
    if(WIN32)
        set(watched TlsAlloc TlsFree CreateEventA CreateSemaphoreA DuplicateHandle CloseHandle)
        list(TRANSFORM watched PREPEND LINKER:--wrap=__imp_)
        target_link_options(${name} PRIVATE LINKER:--entry=LibraryEntry ${watched})
    endif()
endfunction()

# add_dll(<file name> FOLDER <place in the release> LINKS <its layer> [NATIVE]): exports.cpp over the folder's layer.
# NATIVE also builds it as a shared object.
function(add_dll name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NATIVE" "FOLDER" "LINKS;WINDOWS")
    if(WIN32 OR arg_NATIVE)
        add_module(${name} release exports.cpp)
        ship(${name} ${arg_FOLDER})
    endif()
endfunction()

# add_plugin(<product> LINKS <its layer>): the DLL Plugins/<product>/<product>_x64.dll, whose target is <product>_x64.
function(add_plugin product)
    if(WIN32)
        add_dll(${product}_x64 FOLDER Plugins/${product} ${ARGN})
        target_sources(${product}_x64 PRIVATE ${PROJECT_SOURCE_DIR}/src/abi/plug.def)
    endif()
endfunction()

# add_program(<file name> LINKS <its layer>): main.cpp over the folder's layer, at the top of the release.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;WINDOWS")
    if(WIN32)
        add_executable(${name} main.cpp)
        link_in_flavour(${name} PRIVATE release)
        target_link_options(${name} PRIVATE -municode)
        ship(${name} .)
    endif()
endfunction()

# An executable of this folder's sources at the top of the stage, built after the caller's NEEDS.
function(add_staged_executable name flavour sources)
    add_executable(${name} ${sources})
    make_include_view(view ${name})
    target_include_directories(${name} PRIVATE ${view})
    link_in_flavour(${name} PRIVATE ${flavour})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${STAGE})
    if(WIN32 AND arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
endfunction()

# add_tests(<name> ... [NEEDS <targets that it loads>] [DESKTOP]): a GoogleTest program; each test runs in a process of
# its own. DESKTOP marks tests that use the cursor, focus, clipboard or registry, which the whole Wine prefix shares.
function(add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DESKTOP" "" "LINKS;WINDOWS;PORTABLE;NEEDS")
    find_sources(sources "${arg_PORTABLE}")
    if(NOT sources)
        return()
    endif()
    list(APPEND arg_LINKS test_support)
    add_staged_executable(${name} checked "${sources}")
    set(properties TIMEOUT ${TEST_TIMEOUT})
    if(WIN32 AND arg_DESKTOP)
        list(APPEND properties RESOURCE_LOCK desktop)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES ${properties})
endfunction()

# add_fixture_dll(<name> ...): a DLL of this folder's sources that only tests load, at the top of the stage.
function(add_fixture_dll name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;WINDOWS")
    if(WIN32)
        find_sources(sources "")
        add_module(${name} checked "${sources}")
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${STAGE})
    endif()
endfunction()

# add_benchmark(<name>_bench ... [NEEDS ...]): a program that `make bench` runs under Wine, in the release flavour.
function(add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;WINDOWS;NEEDS")
    if(WIN32)
        find_sources(sources "")
        list(APPEND arg_LINKS bench_support)
        add_staged_executable(${name} release "${sources}")
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
        add_dependencies(benchmarks ${name})
        set_property(GLOBAL APPEND PROPERTY benchmark_programs ${name}${CMAKE_EXECUTABLE_SUFFIX})
    endif()
endfunction()

# The stage can still hold benchmarks that an earlier build made, so scripts/bench runs the ones in this list alone.
function(write_benchmark_list)
    get_property(programs GLOBAL PROPERTY benchmark_programs)
    list(SORT programs)
    list(JOIN programs "\n" lines)
    file(GENERATE OUTPUT ${STAGE}/benchmarks.txt CONTENT "${lines}\n")
endfunction()
if(WIN32)
    cmake_language(DEFER CALL write_benchmark_list)
endif()
