# Run by "cmake --install" (and cpack) after the variables of
# packaging/CMakeLists.txt are set: writes the manual page for the prefix
# being installed into, and compresses it and the changelog.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(MNEMORION_PROGRAM_PATH "${CMAKE_INSTALL_PREFIX}/${MNEMORION_PROGRAM_DIR}")
configure_file(${source_dir}/mnemorion.1.in ${work_dir}/mnemorion.1 @ONLY)

function(install_gzipped source destination)
  get_filename_component(folder ${destination} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  message(STATUS "Installing: ${destination}")
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${destination} COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${destination} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${destination})
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} PARENT_SCOPE)
endfunction()

install_gzipped(${work_dir}/mnemorion.1 ${root}/share/man/man1/mnemorion.1.gz)
install_gzipped(${source_dir}/changelog.Debian ${root}/share/doc/mnemorion/changelog.Debian.gz)
