list(APPEND DUFO_TABLE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/engine_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_keys_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_workarea_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_buffer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_process_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_batch_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_rows_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_hostile_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_disk_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_recode_test.cpp)
