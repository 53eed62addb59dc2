set(DUFO_TABLE_QUERY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/query_layer.h
  ${CMAKE_CURRENT_LIST_DIR}/query.cpp
  ${CMAKE_CURRENT_LIST_DIR}/query_cond.cpp
  ${CMAKE_CURRENT_LIST_DIR}/query_exec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/query_row.cpp)
