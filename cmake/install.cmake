# `cmake --install` lays the game out as it runs: the program and its content side by side under
# lib/velmora (the game reads <executable>/../content), bin/velmora pointing at the program, and the
# desktop entry with its icon under share.

include(GNUInstallDirs)
set(velmora_home ${CMAKE_INSTALL_LIBDIR}/velmora)

install(TARGETS velmora RUNTIME DESTINATION ${velmora_home}/bin)
# The bundles are published to a content server, not read by the game; the rest is its built-in
# content.
install(DIRECTORY ${VELMORA_CONTENT_DIR}/ DESTINATION ${velmora_home}/content
        PATTERN bundles EXCLUDE PATTERN .work EXCLUDE PATTERN .manifest EXCLUDE)
# The program finds its content through the link's target, from any working folder.
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmora\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(REMOVE \"\${link}\")
  file(CREATE_LINK \"../${velmora_home}/bin/velmora\" \"\${link}\" SYMBOLIC)
  message(STATUS \"Installing: \${link}\")")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/velmora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The window's own icon is the same picture, built into the content.
install(FILES ${PROJECT_SOURCE_DIR}/assets/Sprite/UI/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME velmora.svg)
