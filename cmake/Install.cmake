# What `cmake --install` puts under the prefix, in the GNU layout: the game (one file
# with its art and sound inside), its desktop entry and AppStream data, the icons, the
# manual page, the bash completion and the documents. The Debian package is made from
# the same rules.
include(GNUInstallDirs)

# The AppStream id, which names the metainfo (share/metainfo/<id>.metainfo.xml), the
# desktop entry (share/applications/<id>.desktop) and the icon (<id>.png), as software
# catalogues expect.
set(VORPLEN_APP_ID org.vorplen.Vorplen)
set(VORPLEN_ICON_SIZES_PX 16 32 48 64 128 256)
set(VORPLEN_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/vorplen)

install(TARGETS vorplen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${VORPLEN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${VORPLEN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VORPLEN_ICON_SIZES_PX})
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/vorplen-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VORPLEN_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vorplen.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vorplen.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vorplen)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/data/OFL.txt DESTINATION ${VORPLEN_DOC_DIR})
# The README's screenshots, so its pictures show beside it.
install(FILES ${CMAKE_SOURCE_DIR}/docs/attract.png ${CMAKE_SOURCE_DIR}/docs/play.png
  ${CMAKE_SOURCE_DIR}/docs/mixer.png ${CMAKE_SOURCE_DIR}/docs/options.png
  ${CMAKE_SOURCE_DIR}/docs/paused.png DESTINATION ${VORPLEN_DOC_DIR}/docs)
