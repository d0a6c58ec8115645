# lumora_library(FOLDER [USES folder...] [ROOMS folder...] [LINKS library...])
#
# Makes a library of every source under src/FOLDER, less the folders below it that LUMORA_SEPARATE_FOLDERS names
# as libraries of their own. USES names the folders whose headers it may include; they must have been declared
# already, so a cycle cannot be written down. ROOMS orders the folders within it the same way, from the top
# down.
function(lumora_library folder)
    cmake_parse_arguments(ARG "" "" "USES;ROOMS;LINKS" ${ARGN})
    string(REPLACE "/" "_" name "lumora_${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.hpp)
    list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
    foreach(separate IN LISTS LUMORA_SEPARATE_FOLDERS)
        if(separate MATCHES "^${folder}/")
            list(FILTER sources EXCLUDE REGEX "/${separate}/")
            list(FILTER headers EXCLUDE REGEX "/${separate}/")
        endif()
    endforeach()

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.cpp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_SOURCE_DIR} -DFOLDER=${folder} "-DUSES=${ARG_USES}"
                "-DROOMS=${ARG_ROOMS}" "-DSEPARATE=${LUMORA_SEPARATE_FOLDERS}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${sources} ${headers} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking that the includes of ${folder}/ point one way"
        VERBATIM)

    add_library(${name} STATIC ${sources} ${stamp})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt PRIVATE ${ARG_LINKS})
    foreach(used IN LISTS ARG_USES)
        string(REPLACE "/" "_" used "lumora_${used}")
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${folder}/ may only use folders that are declared before it, and ${used} is not")
        endif()
        target_link_libraries(${name} PUBLIC ${used})
    endforeach()
endfunction()

# lumora_tests(FOLDER [LINKS library...])
#
# Makes one test program of every source under tests/FOLDER, linked with the library of the same folder.
function(lumora_tests folder)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    string(REPLACE "/" "_" name "${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE lumora_${name} lumora_test_support GTest::gtest_main
                                                GTest::gmock ${ARG_LINKS})
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# lumora_refuse_links(TARGET library...)
#
# Stops the configuration when TARGET reaches one of the libraries through any chain of links, so that a folder
# that starts to use one is named at once, in every build type.
function(lumora_refuse_links target)
    set(pending ${target})
    set(seen "")
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        if(current IN_LIST ARGN)
            message(FATAL_ERROR "${target} must not link ${current}: see src/CMakeLists.txt")
        endif()
        get_target_property(links ${current} LINK_LIBRARIES)
        if(links)
            list(APPEND pending ${links})
        endif()
    endwhile()
endfunction()
