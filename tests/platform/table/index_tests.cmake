list(APPEND DUFO_TABLE_TEST_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/index_collation_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_keys_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_tree_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_file_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_crash_test.cpp)

if(DUFO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(fuzz_index ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_index.cpp)
  target_include_directories(fuzz_index PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(fuzz_index PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_index PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_index PRIVATE dufo_table)
endif()
