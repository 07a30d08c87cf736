# Run by the test LayerIncludes.GameFoldersOnlyDownward: inside src/ a folder includes only from its own
# folder and the folders below it, in the order src/README.md gives with its reasons. The allowed files are
# the start-up code that must name everything it starts, and the table, resource and converter loads that
# still go through the download service (see src/README.md).
cmake_minimum_required(VERSION 3.25)
set(order core save config tools services gameplay ui)
set(allowed
    src/core/Common.cpp
    src/core/Game.cpp
    src/core/GameComponents.cpp
    src/core/GameToolsResources.cpp
    src/config/ConfigManager.cpp
    src/tools/Convert2Song.cpp)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(upward 0)
set(wrong)
foreach(file ${files})
    string(REGEX MATCH "^src/([a-z]+)/" ignored ${file})
    list(FIND order ${CMAKE_MATCH_1} rank)
    if(rank EQUAL -1)
        list(APPEND wrong "${file}: its folder has no place in the order")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"src/[a-z]+/")
    foreach(line ${includes})
        string(REGEX MATCH "\"src/([a-z]+)/[^\"]*\"" included "${line}")
        list(FIND order ${CMAKE_MATCH_1} other)
        if(other GREATER rank)
            math(EXPR upward "${upward} + 1")
            if(NOT file IN_LIST allowed)
                list(APPEND wrong "${file} includes ${included}, a folder above its own")
            endif()
        endif()
    endforeach()
endforeach()
if(wrong)
    string(JOIN "\n" text ${wrong})
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "src/ folders include downward; ${upward} upward includes, all in the allowed files")
