# vedudav_i8086_program(<target> OUTPUT <file.EXE> SOURCES <c++...> ASSEMBLY <.S...>
#                       LINKER_SCRIPT <ld script> [ALL])
#
# A real-mode program for the 8086 from C++ and assembly, by the road of README.md: each
# source to MSP430 bitcode, the bitcode joined and optimised as one program, one MSP430
# assembly file, the translator to 8086 assembly, GNU as, then GNU ld with the script,
# which leaves a map beside the program, and objcopy to the binary. The runtime helpers of
# runtime/ join every program. Intermediate files are named after the output,
# lower-cased: VEDUDAV.EXE gives vedudav.map. ALL builds it with everything else.
include(${CMAKE_CURRENT_LIST_DIR}/flags.cmake)

find_program(VEDUDAV_I8086_LLVM_LINK NAMES llvm-link-14 llvm-link REQUIRED)
find_program(VEDUDAV_I8086_LLVM_NM NAMES llvm-nm-14 llvm-nm REQUIRED)
find_program(VEDUDAV_I8086_OPT NAMES opt-14 opt REQUIRED)
find_program(VEDUDAV_I8086_LLC NAMES llc-14 llc REQUIRED)
find_program(VEDUDAV_I8086_CPP NAMES cpp REQUIRED)
find_program(VEDUDAV_I8086_AS NAMES as REQUIRED)
find_program(VEDUDAV_I8086_LD NAMES ld REQUIRED)
find_program(VEDUDAV_I8086_NM NAMES nm REQUIRED)
find_program(VEDUDAV_I8086_OBJCOPY NAMES objcopy REQUIRED)

function(vedudav_i8086_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "ALL" "OUTPUT;LINKER_SCRIPT" "SOURCES;ASSEMBLY")
  if(NOT ARG_OUTPUT OR NOT ARG_LINKER_SCRIPT OR NOT ARG_SOURCES OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vedudav_i8086_program(${target}): OUTPUT, SOURCES and LINKER_SCRIPT, "
                        "and nothing else but ASSEMBLY and ALL")
  endif()
  get_filename_component(out_dir ${ARG_OUTPUT} DIRECTORY)
  get_filename_component(stem ${ARG_OUTPUT} NAME_WE)
  string(TOLOWER ${stem} stem)
  set(obj_dir ${out_dir}/obj)
  set(base ${out_dir}/${stem})
  file(GLOB runtime CONFIGURE_DEPENDS ${VEDUDAV_I8086_TOOLCHAIN_DIR}/runtime/*.S)

  # Each C++ source to bitcode, its headers in a depfile.
  set(bitcode)
  foreach(source ${ARG_SOURCES})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    string(REPLACE "/" "_" name ${relative})
    set(object ${obj_dir}/${name}.bc)
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${obj_dir}
      COMMAND ${VEDUDAV_I8086_COMPILE} -emit-llvm -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source} ${VEDUDAV_I8086_TOOLCHAIN_DIR}/flags.cmake DEPFILE ${object}.d
      COMMENT "8086: ${relative}" VERBATIM)
    list(APPEND bitcode ${object})
  endforeach()

  # Each assembly file preprocessed for the 16-bit build and assembled.
  set(assembled)
  foreach(source ${ARG_ASSEMBLY} ${runtime})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    string(REPLACE "/" "_" name ${relative})
    set(object ${obj_dir}/${name}.o)
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${obj_dir}
      COMMAND ${VEDUDAV_I8086_CPP} -x assembler-with-cpp -I${PROJECT_SOURCE_DIR}
              -MD -MF ${object}.d -MT ${object} ${source} -o ${object}.s
      COMMAND ${VEDUDAV_I8086_AS} --32 ${object}.s -o ${object}
      DEPENDS ${source} DEPFILE ${object}.d
      COMMENT "8086: ${relative}" VERBATIM)
    list(APPEND assembled ${object})
  endforeach()

  add_custom_command(OUTPUT ${base}.bc
    COMMAND ${VEDUDAV_I8086_LLVM_LINK} ${bitcode} -o ${base}.bc
    DEPENDS ${bitcode}
    COMMENT "8086: ${stem} joined as one program" VERBATIM)

  add_custom_command(OUTPUT ${base}.public ${base}.entry.ld
    COMMAND ${CMAKE_COMMAND} -DLLVM_NM=${VEDUDAV_I8086_LLVM_NM} -DNM=${VEDUDAV_I8086_NM}
            -DBITCODE=${base}.bc "-DOBJECTS=${assembled}" -DPUBLIC=${base}.public
            -DENTRY_SCRIPT=${base}.entry.ld -P ${VEDUDAV_I8086_TOOLCHAIN_DIR}/public_symbols.cmake
    DEPENDS ${base}.bc ${assembled} ${VEDUDAV_I8086_TOOLCHAIN_DIR}/public_symbols.cmake
    COMMENT "8086: the symbols ${stem} keeps public" VERBATIM)

  # For the smallest code, as each source is compiled (flags.cmake).
  add_custom_command(OUTPUT ${base}.msp430.s
    COMMAND ${VEDUDAV_I8086_OPT} -passes=internalize,default<Oz>
            -internalize-public-api-file=${base}.public ${base}.bc -o ${base}.opt.bc
    COMMAND ${VEDUDAV_I8086_LLC} -march=msp430 -O2 ${base}.opt.bc -o ${base}.msp430.s
    DEPENDS ${base}.bc ${base}.public ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    BYPRODUCTS ${base}.opt.bc
    COMMENT "8086: ${stem} optimised as one program, in MSP430 assembly" VERBATIM)

  add_custom_command(OUTPUT ${base}.i8086.o
    COMMAND msp430_to_8086 ${base}.msp430.s ${base}.i8086.S
    COMMAND ${VEDUDAV_I8086_AS} --32 ${base}.i8086.S -o ${base}.i8086.o
    DEPENDS ${base}.msp430.s msp430_to_8086
    BYPRODUCTS ${base}.i8086.S
    COMMENT "8086: ${stem} translated to 8086 code" VERBATIM)

  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND ${VEDUDAV_I8086_LD} -m elf_i386 -T ${ARG_LINKER_SCRIPT} --gc-sections
            --no-warn-rwx-segments --build-id=none -Map=${base}.map -o ${base}.elf
            ${base}.i8086.o ${assembled} ${base}.entry.ld
    COMMAND ${VEDUDAV_I8086_OBJCOPY} -O binary ${base}.elf ${ARG_OUTPUT}
    DEPENDS ${base}.i8086.o ${assembled} ${ARG_LINKER_SCRIPT} ${base}.entry.ld
    BYPRODUCTS ${base}.elf ${base}.map
    COMMENT "8086: linking ${ARG_OUTPUT}" VERBATIM)

  set(all)
  if(ARG_ALL)
    set(all ALL)
  endif()
  add_custom_target(${target} ${all} DEPENDS ${ARG_OUTPUT})
endfunction()
