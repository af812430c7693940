# Installation of the programs with a desktop entry and an icon, and a Debian
# package of them (cpack -G DEB) for the architecture of this build.
include(GNUInstallDirs)

set(BRIXTEL_PROGRAMS brixtel)
if(TARGET BrixtelApp)
  list(APPEND BRIXTEL_PROGRAMS BrixtelApp)
endif()
install(TARGETS ${BRIXTEL_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/brixtelapp.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/brixtelapp.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian architecture follows the compiler's target, so that an i386 build
# made with -m32 on an amd64 host is packaged as i386.
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
  set(BRIXTEL_DEB_ARCH i386)
elseif(CMAKE_SIZEOF_VOID_P EQUAL 8 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  set(BRIXTEL_DEB_ARCH amd64)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brixtelapp)
set(CPACK_PACKAGE_VENDOR "BrixtelApp developers")
set(CPACK_PACKAGE_CONTACT "BrixtelApp developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Collocation profiler for text corpora")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads plain-text corpora and base lists of collocations, finds which listed\
 collocations occur, how often and in how many files, and writes a result file.\
 Provides the BrixtelApp window and the brixtel command.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(BRIXTEL_DEB_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${BRIXTEL_DEB_ARCH})
endif()
include(CPack)
