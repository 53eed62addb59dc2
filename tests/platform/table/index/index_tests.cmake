list(APPEND DUFO_TABLE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/index_collation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/index_keys_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/index_tree_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/index_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/index_crash_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/index_hostile_test.cpp)

# The index fuzz target compiles the index sources itself, instrumented, so that dufo_table and
# the other programs of the build stay as they are.
if(DUFO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(_dufo_index_dir ${PROJECT_SOURCE_DIR}/platform/table/index)
  add_executable(fuzz_index
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_index.cpp
    ${_dufo_index_dir}/collation.cpp
    ${_dufo_index_dir}/keys.cpp
    ${_dufo_index_dir}/index_page.cpp
    ${_dufo_index_dir}/index_file.cpp
    ${_dufo_index_dir}/index_header.cpp
    ${_dufo_index_dir}/index_pages.cpp
    ${_dufo_index_dir}/index_tree.cpp
    ${_dufo_index_dir}/index_tree_write.cpp
    ${_dufo_index_dir}/index_tag.cpp)
  target_include_directories(fuzz_index PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(fuzz_index PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(fuzz_index PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_index PRIVATE dufo_value Qt6::Core PkgConfig::ICU)
endif()
