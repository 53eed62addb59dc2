# The table engine proper: tables with maintained tags, work areas, data sessions, buffering.
set(DUFO_TABLE_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/engine_layer.h
  ${CMAKE_CURRENT_LIST_DIR}/table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_write.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_batch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_changes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_tags.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_io.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workarea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workarea_move.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workarea_change.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workarea_buffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session_context.cpp)
