# brixtel_windows_resources(TARGET DESCRIPTION): on Windows, gives the program
if(WIN32)
  enable_language(RC)
endif()
# TARGET the manifest in packaging/windows (UTF-8 code page, long paths) and a
# version resource; elsewhere it does nothing.
function(brixtel_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(BRIXTEL_RESOURCE_TARGET ${target})
  set(BRIXTEL_RESOURCE_DESCRIPTION "${description}")
  set(BRIXTEL_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/brixtel.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/resources.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${BRIXTEL_MANIFEST})
endfunction()
