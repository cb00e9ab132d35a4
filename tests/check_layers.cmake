# The shell sits on top of every other library of src/: none of them includes a header of
# it, so the core libraries and the command-line tools build and link without it.
# Run as: cmake -DSRC=<source dir of src> -P check_layers.cmake
file(GLOB_RECURSE sources "${SRC}/*.h" "${SRC}/*.cpp")
set(upward "")
foreach(file IN LISTS sources)
  file(RELATIVE_PATH name "${SRC}" "${file}")
  if(name MATCHES "^shell/")
    continue()
  endif()
  file(STRINGS "${file}" includes REGEX "^#include \"shell/")
  if(includes)
    list(APPEND upward "${name}: ${includes}")
  endif()
endforeach()
if(upward)
  list(JOIN upward "\n  " text)
  message(FATAL_ERROR "Files below the shell include its headers:\n  ${text}")
endif()
