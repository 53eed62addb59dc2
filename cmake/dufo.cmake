# Shared build conventions: one static library per folder, one test executable per library.
# Logic libraries (dufo_library) and their tests (dufo_test) link Qt Core and the platform only;
# windows live in ui libraries (dufo_ui_library) and their tests (dufo_ui_test). The build fails
# when a logic target links Qt Widgets or includes a widget header (dufo_check_widgets), and when a
# library outside shell/ includes a header of the shell (dufo_check_layer_includes).

# A result the engine marks [[nodiscard]] (a close, a flush, a commit) is never dropped silently.
set(DUFO_WARNINGS -Wall -Wextra -Werror=unused-result)

if(DUFO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debug builds (and the sanitizer build) check the engine's invariants.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR DUFO_SANITIZE)
  add_compile_definitions(DUFO_CHECKS=1)
endif()

# The headers of Qt Widgets, by name (QWidget, qwidget.h ...), for the include check.
set(DUFO_WIDGET_HEADERS_FILE ${PROJECT_BINARY_DIR}/widget_headers.txt)
function(dufo_collect_widget_headers)
  get_target_property(dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  set(names "")
  foreach(d ${dirs})
    if(d MATCHES "QtWidgets$" AND IS_DIRECTORY "${d}")
      file(GLOB headers RELATIVE "${d}" "${d}/*")
      list(APPEND names ${headers})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(JOIN names "\n" text)
  file(WRITE ${DUFO_WIDGET_HEADERS_FILE}.new "${text}\n")
  file(COPY_FILE ${DUFO_WIDGET_HEADERS_FILE}.new ${DUFO_WIDGET_HEADERS_FILE} ONLY_IF_DIFFERENT)
endfunction()

# The source files of `target` that exist on disk, as absolute paths, into `out`.
function(dufo_source_files target out)
  get_target_property(sources ${target} SOURCES)
  set(files "")
  foreach(s ${sources})
    get_filename_component(f "${s}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(EXISTS "${f}")
      list(APPEND files "${f}")
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A build step before `target` that fails when one of its sources includes a widget header.
function(dufo_check_widget_includes target)
  dufo_source_files(${target} files)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.widgets-checked)
  string(REPLACE ";" "|" joined "${files}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTARGET=${target} "-DFILES=${joined}" -DHEADERS=${DUFO_WIDGET_HEADERS_FILE}
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_widgets.cmake
    DEPENDS ${files} ${DUFO_WIDGET_HEADERS_FILE} ${PROJECT_SOURCE_DIR}/cmake/check_widgets.cmake
    COMMENT "Checking ${target} for widget headers" VERBATIM)
  add_custom_target(${target}_widget_check DEPENDS ${stamp})
  add_dependencies(${target} ${target}_widget_check)
  set_property(GLOBAL APPEND PROPERTY DUFO_LOGIC_TARGETS ${target})
endfunction()

# A build step before `target` that fails when one of its sources includes a header of shell/.
# Every library outside shell/ is checked: the shell stands on them, never the other way.
function(dufo_check_layer_includes target)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^shell(/|$)")
    return()
  endif()
  dufo_source_files(${target} files)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layers-checked)
  string(REPLACE ";" "|" joined "${files}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTARGET=${target} "-DFILES=${joined}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking ${target} for shell headers" VERBATIM)
  add_custom_target(${target}_layer_check DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layer_check)
endfunction()

# dufo_library(<target> SOURCES ... [DEPS ...]): a logic library.
function(dufo_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${DUFO_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
  dufo_check_widget_includes(${target})
  dufo_check_layer_includes(${target})
endfunction()

# dufo_ui_library(<target> SOURCES ... [DEPS ...]): a library of windows (in a ui/ folder).
function(dufo_ui_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${DUFO_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} Qt6::Widgets)
  dufo_check_layer_includes(${target})
endfunction()

function(dufo_test_executable target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${DUFO_WARNINGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    DUFO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    DUFO_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    DUFO_SCHEMAS_DIR="${PROJECT_SOURCE_DIR}/../shared/schemas")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# dufo_test(<target> SOURCES ... [DEPS ...]): the tests of a logic library.
function(dufo_test target)
  dufo_test_executable(${target} ${ARGN})
  dufo_check_widget_includes(${target})
endfunction()

# dufo_ui_test(<target> SOURCES ... [DEPS ...]): the tests of a window library.
function(dufo_ui_test target)
  dufo_test_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
endfunction()

# Fails the configuration when a logic target links Qt Widgets, directly or through a library.
function(dufo_widget_links_of item out)
  set(seen ${${out}})
  if(NOT TARGET ${item} OR item IN_LIST seen)
    set(${out} ${seen} PARENT_SCOPE)
    return()
  endif()
  list(APPEND seen ${item})
  get_target_property(type ${item} TYPE)
  set(libs "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(l ${item} LINK_LIBRARIES)
    if(l)
      list(APPEND libs ${l})
    endif()
  endif()
  get_target_property(il ${item} INTERFACE_LINK_LIBRARIES)
  if(il)
    list(APPEND libs ${il})
  endif()
  foreach(lib ${libs})
    if(lib MATCHES "^\\$<LINK_ONLY:(.*)>$")
      set(lib ${CMAKE_MATCH_1})
    endif()
    dufo_widget_links_of(${lib} seen)
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(dufo_check_widget_links)
  dufo_collect_widget_headers()
  get_property(targets GLOBAL PROPERTY DUFO_LOGIC_TARGETS)
  foreach(t ${targets})
    set(reached "")
    dufo_widget_links_of(${t} reached)
    foreach(bad Qt6::Widgets Qt::Widgets Qt6::PrintSupport)
      if(bad IN_LIST reached)
        message(FATAL_ERROR "${t} is a logic target and must not link ${bad}; windows belong in a ui/ library")
      endif()
    endforeach()
  endforeach()
endfunction()
