list(APPEND DUFO_TABLE_TEST_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/index_collation_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_keys_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_tree_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_file_test.cpp)
