# A program finds share/railvault from its own place, so the build tree is laid out like an
# installed one.
set(SHARED share/railvault)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${SHARED}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/${SHARED}/assets SYMBOLIC)

foreach(font Cabin-Medium Cabin-Bold RobotoSlab-Bold)
  find_file(FONT_${font} ${font}.otf REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/cabin opentype/roboto/slab)
  configure_file(${FONT_${font}} ${CMAKE_BINARY_DIR}/${SHARED}/fonts/ COPYONLY)
  install(FILES ${FONT_${font}} DESTINATION ${SHARED}/fonts)
endforeach()

install(DIRECTORY assets DESTINATION ${SHARED})
install(FILES cmake/railvault.desktop DESTINATION share/applications)
install(FILES assets/Images/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME railvault.svg)
