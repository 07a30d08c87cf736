# The layers from the bottom up: code in one may include itself and the layers before it, never one after.
set(LUMATREK_LAYERS engine sdk src app)

# Gives `target` an include root in the build tree holding a link to each repository folder named after
# `visibility`, so "engine/...", "src/..." resolve as in the tree while every other folder stays out of reach. Links to
# folders that do not exist yet are made too, so a layer added later is seen without a new root.
function(lumatrek_include_root target visibility)
    string(JOIN "+" root_name ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/include/${root_name})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${ARGN})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} RESULT failed SYMBOLIC)
        if(failed)
            message(FATAL_ERROR "cannot link ${root}/${folder}: ${failed}")
        endif()
    endforeach()
    target_include_directories(${target} ${visibility} ${root})
endfunction()

# The include root of layer `top`: that layer and every layer below it, plus `extra` repository folders.
function(lumatrek_layer_root target visibility top)
    list(FIND LUMATREK_LAYERS ${top} last)
    if(last LESS 0)
        message(FATAL_ERROR "${top} is not a layer (${LUMATREK_LAYERS})")
    endif()
    list(SUBLIST LUMATREK_LAYERS 0 ${last} folders)
    lumatrek_include_root(${target} ${visibility} ${folders} ${top} ${ARGN})
endfunction()

# One static library per layer folder: every .cpp below it, seeing only its own layer and those below.
function(lumatrek_layer name dir)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    foreach(excluded ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${excluded}/")
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    string(REGEX REPLACE "/.*" "" layer ${dir})
    lumatrek_layer_root(${name} PUBLIC ${layer})
    if(dir STREQUAL layer)
        set_property(GLOBAL APPEND PROPERTY LUMATREK_LAYER_LIBRARIES "${layer}=${name}")
    endif()
endfunction()

# One test executable per folder of tests/, registered with CTest case by case. Tests of a layer see that
# layer and those below; other test folders see what their libraries publish. All see tests/ for support/.
function(lumatrek_tests name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    # Test files repeat the same heavy test and JSON templates; compiling a few of them as one unit
    # spends that work once per batch instead of once per file.
    if(LUMATREK_UNITY_TESTS)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LUMATREK_UNITY_BATCH})
    endif()
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    if(dir IN_LIST LUMATREK_LAYERS)
        lumatrek_layer_root(${name} PRIVATE ${dir})
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE LUMATREK_BUILD_DIR="${PROJECT_BINARY_DIR}"
                                               LUMATREK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # A fresh save takes its language from the system's: the tests see the game's Chinese texts unless they
    # choose another language themselves (LC_MESSAGES is read first once LC_ALL is gone).
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ENVIRONMENT "LC_MESSAGES=zh_CN.UTF-8"
                         ENVIRONMENT_MODIFICATION "LC_ALL=unset:")
endfunction()

# A test that the include roots hold: for each layer library, a source that includes a header of the
# layer compiles and one that includes a header of any layer above does not, with the library's own
# include roots (probe targets built only by the test).
function(lumatrek_layer_include_test)
    get_property(libraries GLOBAL PROPERTY LUMATREK_LAYER_LIBRARIES)
    set(probe_dir ${PROJECT_BINARY_DIR}/layer-probes)
    set(passing)
    set(failing)
    foreach(entry ${libraries})
        string(REPLACE "=" ";" entry ${entry})
        list(GET entry 0 layer)
        list(GET entry 1 library)
        list(FIND LUMATREK_LAYERS ${layer} index)
        foreach(other ${LUMATREK_LAYERS})
            list(FIND LUMATREK_LAYERS ${other} other_index)
            if(other_index LESS index)
                continue()
            endif()
            file(GLOB_RECURSE headers ${PROJECT_SOURCE_DIR}/${other}/*.h)
            if(NOT headers)
                continue()
            endif()
            list(SORT headers)
            list(GET headers 0 header)
            file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR} ${header})
            set(probe layer_probe_${layer}_includes_${other})
            file(WRITE ${probe_dir}/${probe}.cpp "#include \"${header}\"\n")
            add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${probe_dir}/${probe}.cpp)
            target_link_libraries(${probe} PRIVATE ${library})
            if(other_index EQUAL index)
                list(APPEND passing ${probe})
            else()
                list(APPEND failing ${probe})
            endif()
        endforeach()
    endforeach()
    string(REPLACE ";" "," passing "${passing}")
    string(REPLACE ";" "," failing "${failing}")
    add_test(NAME LayerIncludes.OnlyDownward
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} "-DPASSING=${passing}"
                     "-DFAILING=${failing}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake)
    # Inside the game layer, one library, the folders are checked by their include lines.
    add_test(NAME LayerIncludes.GameFoldersOnlyDownward
             COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                     -P ${PROJECT_SOURCE_DIR}/cmake/CheckGameFolderIncludes.cmake)
endfunction()
