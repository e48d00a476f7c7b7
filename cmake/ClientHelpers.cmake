# Adds every direct child folder that has a CMakeLists.txt, in name order, so a
# new component needs no edit of its parent.
function(client_add_child_directories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# client_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [LABELS <labels...>])
# One GoogleTest executable; its cases become ctest tests. GUI tests run on the
# offscreen platform at a fixed DPI so pixel checks are stable.
function(client_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  set(env "TEST_DATA_DIR=${CMAKE_CURRENT_SOURCE_DIR}")
  if(T_GUI)
    # Set by the program itself: gtest_discover_tests keeps only the first
    # variable of a list-valued ENVIRONMENT.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/gui_test_environment.cpp)
  endif()
  # Each case is labelled with its executable, so a build that made only some
  # executables can run just theirs (ctest -L).
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${env}" LABELS "${name};${T_LABELS}" TIMEOUT 120)
endfunction()

# Module and plug-in shared objects export only their entry points.
function(client_module_options target)
  set_target_properties(${target} PROPERTIES
    PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
