# The file layer of the table engine: tables, memo files, locks, paths.
# Paths relative to this file, so that the fuzz target can compile the same list.
set(DUFO_TABLE_DBF_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filelock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_codec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_io.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_rewrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_stage.cpp)
