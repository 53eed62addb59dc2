list(APPEND DUFO_TABLE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/txn_transaction_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/txn_process_test.cpp)
