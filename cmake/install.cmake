# The game looks for share/tumbrelin beside its own folder, so the installed tree can be put anywhere.

install(TARGETS tumbrelin DESTINATION bin)
install(DIRECTORY ${BAKED_ASSETS}/ DESTINATION share/tumbrelin PATTERN ".*" EXCLUDE)
install(FILES assets/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tumbrelin.svg)

# The entry names the program by its whole path, which `cmake --install --prefix` settles only as it runs.
install(CODE "
  get_filename_component(PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/tumbrelin.desktop.in\" \"${CMAKE_BINARY_DIR}/tumbrelin.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/tumbrelin.desktop DESTINATION share/applications)
