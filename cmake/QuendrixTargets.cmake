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
# quendrix_test(<name> [NO_QT | NO_WIDGETS] [RECURSE] [LIBS <targets>...])
# Qt tests share a main that creates the QApplication once (offscreen in CI); NO_WIDGETS ones
# run under a QCoreApplication and link no widgets. RECURSE takes the sub-folders' tests too.
function(quendrix_test name)
  cmake_parse_arguments(ARG "NO_QT;NO_WIDGETS;RECURSE" "" "LIBS" ${ARGN})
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
  add_test(NAME ${name} COMMAND ${exe})
  quendrix_test_properties(${name})
endfunction()

# What every ctest test runs with: headless, the source, program and fixtures folders, the
# program folder as working folder, and a time limit so that a hanging test fails.
function(quendrix_test_properties name)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUENDRIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};QUENDRIX_PROGRAM_DIR=${QUENDRIX_PROGRAM_DIR};QUENDRIX_FIXTURES_DIR=${CMAKE_BINARY_DIR}/fixtures"
    WORKING_DIRECTORY ${QUENDRIX_PROGRAM_DIR}
    TIMEOUT 300)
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
