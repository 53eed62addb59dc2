# Fails when one of FILES ("|"-separated) includes a header of the shell (shell/...): the system's
# folders and the window frame stand below the shell, which only assembles the program from them.
# Writes STAMP otherwise.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" files "${FILES}")
set(bad "")
foreach(f ${files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]shell/")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND bad "${f}: ${line}")
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "${TARGET} stands below the shell and includes it:\n  ${text}")
endif()
file(WRITE "${STAMP}" "")
