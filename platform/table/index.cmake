set(DUFO_TABLE_INDEX_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/collation.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/keys.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_page.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_file.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/index_tree.cpp)
if(DUFO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # coverage for the index fuzz target (tests/platform/table/fuzz_index.cpp)
  set_source_files_properties(${DUFO_TABLE_INDEX_SOURCES} PROPERTIES
    COMPILE_OPTIONS "-fsanitize=fuzzer-no-link,address,undefined")
endif()
