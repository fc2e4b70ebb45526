# One static library per module folder. A module links only the modules below it; the layering
# test (scripts/check-layers.sh) keeps includes pointing the same way.
function(tavlo_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(tavlo_${name} STATIC ${M_SOURCES})
  target_include_directories(tavlo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tavlo_${name} PUBLIC ${M_DEPS})
endfunction()

# A GoogleTest program registered with CTest; its cases carry the given labels (default "unit").
function(tavlo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tavlo_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${T_LABELS}")
endfunction()

# A parser fuzz target. The libFuzzer binary is built only with TAVLO_FUZZ (clang); every build
# replays the seed corpus in tests/fuzz/corpus/<name> through the same entry point.
function(tavlo_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
  if(TAVLO_FUZZ)
    add_executable(fuzz_${name} ${F_SOURCES})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
    target_include_directories(fuzz_${name} PRIVATE ${F_INCLUDES})
  endif()
  add_executable(replay_${name} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
  target_link_libraries(replay_${name} PRIVATE ${F_LIBS})
  target_include_directories(replay_${name} PRIVATE ${F_INCLUDES})
  add_test(NAME fuzz_replay_${name} COMMAND replay_${name} ${corpus})
  set_tests_properties(fuzz_replay_${name} PROPERTIES LABELS unit)
endfunction()

# Compiles a text file of "id<TAB>text" lines into the string table that loadString() reads.
# The table is handed to every program that links the target as a source of its own, so that
# the order of static libraries on a link line can never leave it out.
function(tavlo_string_table target file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_data.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedStrings.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedStrings.cmake
    VERBATIM)
  add_custom_target(${target}_data DEPENDS ${out})
  add_library(${target} INTERFACE)
  target_sources(${target} INTERFACE ${out})
  add_dependencies(${target} ${target}_data)
endfunction()
