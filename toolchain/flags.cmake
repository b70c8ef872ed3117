# The one compile command of the 16-bit build, for the build (toolchain/i8086.cmake) and
# for the portability check alike. Included, it sets VEDUDAV_I8086_COMPILE: clang++ and
# its flags, without the source, the output and the kind of output. Run as a script,
#   cmake -P toolchain/flags.cmake
# it prints that command, one word a line.
#
# The headers: the freestanding shim of include/ first, then the host's libstdc++ (its
# header-only parts), then the compiler's own <stdint.h> and <stddef.h>; never the C
# library's, whose types have the host's widths (-nostdlibinc).
get_filename_component(VEDUDAV_I8086_TOOLCHAIN_DIR "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
get_filename_component(VEDUDAV_I8086_ROOT "${VEDUDAV_I8086_TOOLCHAIN_DIR}/.." ABSOLUTE)

find_program(VEDUDAV_I8086_CLANGXX NAMES clang++-14 clang++ REQUIRED)

# libstdc++'s directories as the host's clang++ finds them: its own, and the one of its
# configuration (bits/c++config.h), which the shim wraps.
execute_process(COMMAND ${VEDUDAV_I8086_CLANGXX} -x c++ -E -v -
  INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE search RESULT_VARIABLE status)
string(REGEX MATCH "search starts here:\n(.*)End of search list" search "${search}")
string(REGEX REPLACE "\n" ";" search "${CMAKE_MATCH_1}")
set(libstdcxx_dirs)
foreach(dir ${search})
  string(STRIP "${dir}" dir)
  if(dir MATCHES "/c\\+\\+/[0-9.]+$")
    file(REAL_PATH "${dir}" dir)
    list(APPEND libstdcxx_dirs -isystem ${dir})
  endif()
endforeach()
list(LENGTH libstdcxx_dirs libstdcxx_count)
if(NOT status EQUAL 0 OR NOT libstdcxx_count EQUAL 4)
  message(FATAL_ERROR "${VEDUDAV_I8086_CLANGXX} names no libstdc++ headers and their "
                      "configuration (g++ brings them)")
endif()

# The smallest code (-Oz, and so the optimiser of the whole program): code and data segment
# must fit in 64 KB, and translated 8086 code with -Os is a fifth larger.
set(VEDUDAV_I8086_COMPILE
  ${VEDUDAV_I8086_CLANGXX} --target=msp430 -std=c++20 -ffreestanding -fno-exceptions -fno-rtti
  -fno-threadsafe-statics -Oz
  -nostdlibinc -isystem ${VEDUDAV_I8086_TOOLCHAIN_DIR}/include ${libstdcxx_dirs}
  -include ${VEDUDAV_I8086_TOOLCHAIN_DIR}/include/i8086_data_model.h
  -I${VEDUDAV_I8086_ROOT}
  # A value cut to 16 bits: a narrowing assignment (-Wimplicit-int-conversion), a constant
  # that does not fit (-Wconstant-conversion), a shift into the sign bit of a 16-bit int.
  # A compare with a constant its type cannot reach is a warning by default; one with the
  # type's own limit is not asked for, as code built for both widths guards with it.
  -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Wshift-sign-overflow -Werror)

if(CMAKE_SCRIPT_MODE_FILE)
  list(JOIN VEDUDAV_I8086_COMPILE "\n" words)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${words}")
endif()
