# The .cpp and .h files of the current source folder, with recurse true those of its
# sub-folders too.
function(quendrix_folder_sources out recurse)
  if(recurse)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  else()
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One library per source folder: every .cpp and .h directly in the folder, or with RECURSE in
# its sub-folders too (a folder in rooms).
# quendrix_library(<name> [RECURSE] [LIBS <targets>...])
function(quendrix_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  quendrix_folder_sources(sources ${ARG_RECURSE})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# One test executable per tested folder: every .cpp in tests/<folder>, run by ctest.
# quendrix_test(<name> [NO_QT | NO_WIDGETS] [RECURSE] [LOCALES <locale>... [LOCALE_ONLY]] [LIBS <targets>...])
# Qt tests share a main that creates the QApplication once (offscreen in CI); NO_WIDGETS ones
# run under a QCoreApplication and link no widgets. RECURSE takes the sub-folders' tests too.
# LOCALES runs the program once more under each of those locales (quendrix_test_under_locale);
# with LOCALE_ONLY it runs under those locales alone.
function(quendrix_test name)
  cmake_parse_arguments(ARG "NO_QT;NO_WIDGETS;RECURSE;LOCALE_ONLY" "" "LIBS;LOCALES" ${ARGN})
  quendrix_folder_sources(sources ${ARG_RECURSE})
  set(exe test_${name})
  add_executable(${exe} ${sources})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(ARG_NO_QT)
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} test_support_plain GTest::gmock)
  elseif(ARG_NO_WIDGETS)
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} test_support_core GTest::gmock)
  else()
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} test_support GTest::gmock Qt6::Test)
  endif()
  if(NOT ARG_LOCALE_ONLY)
    add_test(NAME ${name} COMMAND ${exe})
    quendrix_test_properties(${name})
  endif()
  foreach(locale ${ARG_LOCALES})
    quendrix_test_under_locale(${name} ${locale})
  endforeach()
endfunction()

# A test program of quendrix_test once more, as a user of that locale starts the program
# (LC_ALL and LANG, e.g. de_DE.UTF-8), optionally only the tests that a GoogleTest filter names.
# Registered as <name>_<language_TERRITORY> (de_DE.UTF-8 gives <name>_de_DE), or as NAME.
# quendrix_test_under_locale(<name> <locale> [FILTER <gtest filter>] [NAME <registered name>])
function(quendrix_test_under_locale name locale)
  cmake_parse_arguments(ARG "" "FILTER;NAME" "" ${ARGN})
  string(REGEX REPLACE "[.@].*$" "" territory ${locale})
  set(registered ${name}_${territory})
  if(ARG_NAME)
    set(registered ${ARG_NAME})
  endif()
  set(command test_${name})
  if(ARG_FILTER)
    list(APPEND command --gtest_filter=${ARG_FILTER})
  endif()
  add_test(NAME ${registered} COMMAND ${command})
  quendrix_test_properties(${registered} LOCALE ${locale})
  # Two runs of one program may share a file of the program's own: one at a time.
  set_tests_properties(${registered} PROPERTIES RESOURCE_LOCK test_${name})
  if(TEST ${name})
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK test_${name})
  endif()
endfunction()

# What every ctest test runs with: headless, the source, program and fixtures folders, the
# program folder as working folder, and a time limit so that a hanging test fails. Only a hang
# reaches the limit: the largest program takes three minutes beside the others, and more than
# twice that on a machine busy with a build. With LOCALE
# the test runs as a user of that locale starts the program.
# quendrix_test_properties(<name> [LOCALE <locale>])
function(quendrix_test_properties name)
  cmake_parse_arguments(ARG "" "LOCALE" "" ${ARGN})
  set(environment "QT_QPA_PLATFORM=offscreen;QUENDRIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};QUENDRIX_PROGRAM_DIR=${QUENDRIX_PROGRAM_DIR};QUENDRIX_FIXTURES_DIR=${CMAKE_BINARY_DIR}/fixtures")
  if(ARG_LOCALE)
    list(APPEND environment "LC_ALL=${ARG_LOCALE}" "LANG=${ARG_LOCALE}")
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    WORKING_DIRECTORY ${QUENDRIX_PROGRAM_DIR}
    TIMEOUT 1200)
endfunction()

# One benchmark executable per folder of bench/: every .cpp in it.
# quendrix_bench(<name> [LIBS <targets>...])
function(quendrix_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${sources})
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# The model and the engine run in a process without widgets (a tool, a test under a
# QCoreApplication): the libraries named here may link only each other, the non-Qt ones and
# Qt's Core, Gui, Sql and Network.
# quendrix_require_no_widgets(<target>...)
function(quendrix_require_no_widgets)
  set(allowed fluids pdf ${ARGN} Qt6::Core Qt6::Gui Qt6::Sql Qt6::Network nlohmann_json::nlohmann_json Eigen3::Eigen)
  foreach(target ${ARGN})
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link ${links})
      if(NOT link IN_LIST allowed)
        message(FATAL_ERROR "${target} links ${link}: it must run without widgets")
      endif()
    endforeach()
  endforeach()
endfunction()

# A program of its own that a test program starts (on an X server of the test's, or as the
# program starts): built beside the test programs, its path given to the test program as DEFINE.
# quendrix_test_program(<name> FOR <test target> DEFINE <macro> SOURCES <files>... [LIBS <targets>...])
function(quendrix_test_program name)
  cmake_parse_arguments(ARG "" "FOR;DEFINE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${ARG_FOR} ${name})
  target_compile_definitions(${ARG_FOR} PRIVATE ${ARG_DEFINE}="$<TARGET_FILE:${name}>")
endfunction()
