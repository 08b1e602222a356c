# orvik_add_library(NAME [STATIC|SHARED|MODULE|INTERFACE] SOURCES...): a library of the project,
# made by add_library with the same arguments; the targets that link it include its headers by
# their path from the checkout's top folder ("core/link/scanner_link.h").
function(orvik_add_library name)
  add_library(${name} ${ARGN})
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
endfunction()
