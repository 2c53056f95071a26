# zy_module(<target> [WHOLE] [MAIN <executable>] [DIRS <subfolders...>]
#           [DEPS <targets...>] [PUBLIC_DEPS <targets...>] [TEST_DEPS <targets...>])
# One library per folder: every .cpp of the folder except *_test.cpp (and main.cpp with MAIN);
# the tests beside the code become one GoogleTest executable <target>_test. With DIRS, the
# library takes the sources of those subfolders and each gets its own <target>_<dir>_test. With
# MAIN, main.cpp becomes <executable>, linked with the library. Screenshot generators beside the
# code (*_shots.cpp) become one GoogleTest executable <target>_shots (or <target>_<dir>_shots)
# that CTest does not run: scripts/screenshots.sh does, with their tests' support headers.
#
# DEPS are the project libraries of lower layers the folder uses and the outside libraries it
# uses privately; PUBLIC_DEPS are outside libraries its headers expose. Each target compiles
# against an include root of its own that holds only its folder and the folders of the project
# libraries it depends on (directly or through them): including a folder one does not depend
# on fails to compile. tools/layers/check_layers.py holds the order of the layers.
#
# WHOLE marks a library whose object files register components, modules or loaders that no
# code names (templates find them by name): it is linked whole so those stay in the program.
set(ZY_WARNINGS -Wall -Wextra)

# Build-time generated resources (sprites, board templates, the enciphered build configuration)
# land here with the same layout as resources/; the engine searches this root before resources/.
set(ZY_GEN_RES ${CMAKE_BINARY_DIR}/resources)
# A TV build is the program started with this root first: it holds only the TV ClientConfig.
set(ZY_GEN_RES_TV ${CMAKE_BINARY_DIR}/resources-tv)
if(NOT TARGET generated_resources)
  add_custom_target(generated_resources ALL)
endif()

if(ZY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set_property(GLOBAL PROPERTY ZY_MODULES "")

# The project libraries among `items`, each as given; anything else is dropped.
function(zy_project_items out)
  get_property(modules GLOBAL PROPERTY ZY_MODULES)
  set(result "")
  foreach(item IN LISTS ARGN)
    if(item IN_LIST modules)
      list(APPEND result ${item})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Project libraries among `items` marked WHOLE wrapped for whole-archive linking; anything else
# as given.
function(zy_link_items out)
  set(result "")
  foreach(item IN LISTS ARGN)
    get_property(whole GLOBAL PROPERTY ZY_WHOLE_${item})
    if(whole)
      list(APPEND result "$<LINK_LIBRARY:WHOLE_ARCHIVE,${item}>")
    else()
      list(APPEND result ${item})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The project libraries `items` and everything they depend on, each once.
function(zy_closure out)
  set(result "")
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending item)
    if(item IN_LIST result)
      continue()
    endif()
    list(APPEND result ${item})
    get_property(deps GLOBAL PROPERTY ZY_DEPS_${item})
    list(APPEND pending ${deps})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Gives `target` a private include root holding the folders of the project libraries `items`
# and of everything they depend on.
function(zy_include_root target)
  zy_closure(libs ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(lib IN LISTS libs)
    get_property(folder GLOBAL PROPERTY ZY_FOLDER_${lib})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# Links a program that is no module (a tool, a benchmark, a fuzzer) with project libraries and
# outside ones, and gives it their include root.
function(zy_use target)
  zy_project_items(libs ${ARGN})
  zy_link_items(items ${ARGN})
  target_link_libraries(${target} PRIVATE ${items})
  zy_include_root(${target} ${libs})
endfunction()

function(zy_module target)
  cmake_parse_arguments(ARG "WHOLE" "MAIN" "DIRS;DEPS;PUBLIC_DEPS;TEST_DEPS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(srcs "")
  set(test_dirs "")
  set(shots_dirs "")
  foreach(dir IN LISTS ARG_DIRS)
    if(dir STREQUAL .)
      set(dir_path ${CMAKE_CURRENT_SOURCE_DIR})
    else()
      set(dir_path ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    endif()
    file(GLOB dir_srcs CONFIGURE_DEPENDS ${dir_path}/*.cpp)
    file(GLOB dir_tests CONFIGURE_DEPENDS ${dir_path}/*_test.cpp)
    file(GLOB dir_shots CONFIGURE_DEPENDS ${dir_path}/*_shots.cpp)
    if(dir_tests)
      list(REMOVE_ITEM dir_srcs ${dir_tests})
      list(APPEND test_dirs ${dir})
      set(test_${dir} ${dir_tests})
    endif()
    if(dir_shots)
      list(REMOVE_ITEM dir_srcs ${dir_shots})
      list(APPEND shots_dirs ${dir})
      set(shots_${dir} ${dir_shots})
    endif()
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(ARG_MAIN)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  endif()

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  zy_project_items(project_deps ${ARG_DEPS})
  set_property(GLOBAL PROPERTY ZY_FOLDER_${target} ${folder})
  set_property(GLOBAL PROPERTY ZY_DEPS_${target} ${project_deps})
  set_property(GLOBAL PROPERTY ZY_WHOLE_${target} ${ARG_WHOLE})
  zy_link_items(deps ${ARG_DEPS})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_link_libraries(${target} PRIVATE ${deps} PUBLIC ${ARG_PUBLIC_DEPS})
    target_compile_options(${target} PRIVATE ${ZY_WARNINGS})
    zy_include_root(${target} ${target})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${deps} ${ARG_PUBLIC_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZY_MODULES ${target})
  zy_link_items(self ${target})

  if(ARG_MAIN)
    add_executable(${ARG_MAIN} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    target_link_libraries(${ARG_MAIN} PRIVATE ${self})
    target_compile_options(${ARG_MAIN} PRIVATE ${ZY_WARNINGS})
    target_compile_definitions(${ARG_MAIN} PRIVATE ZY_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZY_GEN_RES="${ZY_GEN_RES}")
    zy_include_root(${ARG_MAIN} ${target})
    add_dependencies(${ARG_MAIN} generated_resources)
  endif()

  # One test executable per folder: <target>_test, or <target>_<dir>_test for a library of several.
  # The library brings its own dependencies; outside libraries are named again for their headers,
  # project ones that it already brings are not (a whole archive twice defines everything twice).
  zy_closure(own ${target})
  set(test_deps "")
  set(test_project_deps "")
  foreach(item IN LISTS ARG_DEPS ARG_TEST_DEPS)
    get_property(is_module GLOBAL PROPERTY ZY_FOLDER_${item} SET)
    if(NOT is_module)
      list(APPEND test_deps ${item})
    elseif(NOT item IN_LIST own)
      list(APPEND test_project_deps ${item})
    endif()
  endforeach()
  zy_link_items(test_project_links ${test_project_deps})
  list(APPEND test_deps ${test_project_links})
  foreach(kind IN ITEMS test shots)
    foreach(dir IN LISTS ${kind}_dirs)
      if(dir STREQUAL .)
        set(exe ${target}_${kind})
      else()
        string(REPLACE "/" "_" exe ${target}_${dir}_${kind})
      endif()
      add_executable(${exe} ${${kind}_${dir}})
      target_link_libraries(${exe} PRIVATE ${self} ${test_deps} GTest::gtest GTest::gtest_main GTest::gmock)
      target_compile_options(${exe} PRIVATE ${ZY_WARNINGS})
      target_compile_definitions(${exe} PRIVATE ZY_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZY_GEN_RES="${ZY_GEN_RES}" ZY_GEN_RES_TV="${ZY_GEN_RES_TV}")
      zy_include_root(${exe} ${target} ${test_project_deps})
      add_dependencies(${exe} generated_resources)
      if(kind STREQUAL test)
        gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
      endif()
    endforeach()
  endforeach()
endfunction()
