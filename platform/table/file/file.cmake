# The file layer of the table engine: tables, memo files, locks, paths.
set(DUFO_TABLE_DBF_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/file_layer.h
  ${CMAKE_CURRENT_LIST_DIR}/paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filelock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_open.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_held.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_codec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_io.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_rewrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_create.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_stage.cpp)
if(DUFO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # coverage for the table fuzz target (tests/platform/table/file/fuzz_dbf.cpp)
  set_source_files_properties(${DUFO_TABLE_DBF_SOURCES} PROPERTIES
    COMPILE_OPTIONS "-fsanitize=fuzzer-no-link,address,undefined;-fno-sanitize-recover=undefined")
endif()
