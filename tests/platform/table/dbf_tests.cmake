list(APPEND DUFO_TABLE_TEST_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/dbf_file_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dbf_peer_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dbf_process_test.cpp)
