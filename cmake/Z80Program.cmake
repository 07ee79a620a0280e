# ulvane_assemble(<output> <source> [<included file>...])
#
# Assembles a Z80 source into a flat binary. Files that it includes are looked for beside it and
# beside the output.
function(ulvane_assemble output source)
  find_program(PASMO pasmo REQUIRED)
  cmake_path(ABSOLUTE_PATH source)
  cmake_path(GET source PARENT_PATH source_dir)
  cmake_path(GET source FILENAME source_name)
  cmake_path(GET output PARENT_PATH output_dir)
  file(MAKE_DIRECTORY "${output_dir}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${PASMO}" -I "${source_dir}" -I "${output_dir}" --bin "${source}" "${output}"
    DEPENDS "${source}" ${ARGN}
    COMMENT "Assembling ${source_name}"
    VERBATIM)
endfunction()

# ulvane_add_z80_programs(<target> <source>...)
#
# Assembles each NAME.asm into NAME.bin, in a folder that the target's code knows as
# ULVANE_Z80_PROGRAM_DIR. The programs may include one another, and any other file listed.
function(ulvane_add_z80_programs target)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/${target}_programs")
  set(programs ${ARGN})
  list(FILTER programs INCLUDE REGEX "\\.asm$")
  foreach(source IN LISTS programs)
    cmake_path(GET source STEM name)
    ulvane_assemble("${folder}/${name}.bin" "${source}" ${ARGN})
    target_sources(${target} PRIVATE "${folder}/${name}.bin")
  endforeach()
  target_compile_definitions(${target} PRIVATE ULVANE_Z80_PROGRAM_DIR="${folder}")
endfunction()
