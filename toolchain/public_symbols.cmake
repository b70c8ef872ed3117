# cmake -DLLVM_NM=... -DNM=... -DBITCODE=<whole program .bc> -DOBJECTS=<assembled .o;...>
#       -DPUBLIC=<list to write> -DENTRY_SCRIPT=<ld script to write> -P public_symbols.cmake
#
# What the optimiser keeps visible, and so in the program: the entry and every symbol the
# assembly refers to; the rest is internal to the one program, to be inlined or dropped.
#
# Under -ffreestanding clang compiles main as any other C++ function, under its C++ name
# (_Z4mainv, _Z4mainiPPc, after its parameters). The entry is that function, or a main
# of the program's own (extern "C"); the link script written here gives it the name main
# as well, which the start calls.
execute_process(COMMAND ${LLVM_NM} --defined-only -j ${BITCODE}
  OUTPUT_VARIABLE defined RESULT_VARIABLE status)
string(REGEX MATCHALL "(^|\n)(main|_Z4main[A-Za-z0-9_]*)\n" entry "${defined}")
string(STRIP "${entry}" entry)
list(LENGTH entry entries)
if(NOT status EQUAL 0 OR NOT entries EQUAL 1)
  message(FATAL_ERROR "${BITCODE}: one main wanted, found: ${entry}")
endif()

execute_process(COMMAND ${NM} -u -j ${OBJECTS} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} cannot read the assembled objects")
endif()
# With several files nm heads each one's names with its own "file:" line.
string(REGEX REPLACE "[^\n]*:\n" "" undefined "${undefined}")
string(REGEX MATCHALL "[^\n]+" undefined "${undefined}")
list(REMOVE_DUPLICATES undefined)
list(JOIN undefined "\n" undefined)
file(WRITE ${PUBLIC} "${entry}\n${undefined}\n")

if(entry STREQUAL "main")
  file(WRITE ${ENTRY_SCRIPT} "/* main is the program's own. */\n")
else()
  file(WRITE ${ENTRY_SCRIPT} "PROVIDE(main = ${entry});\n")
endif()
