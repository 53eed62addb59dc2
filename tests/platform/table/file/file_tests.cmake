list(APPEND DUFO_TABLE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/dbf_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_foreign_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_hostile_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_peer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_process_test.cpp)

if(DUFO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(fuzz_dbf ${CMAKE_CURRENT_LIST_DIR}/fuzz_dbf.cpp)
  target_include_directories(fuzz_dbf PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(fuzz_dbf PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(fuzz_dbf PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_dbf PRIVATE dufo_table)
endif()
