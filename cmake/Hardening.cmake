# Debian's hardening flags, as dpkg-buildflags gives them with every feature on: the stack
# protector, _FORTIFY_SOURCE, and relocations made read-only and bound at start (relro, now).
# The package is made from the normal tree's objects, so every tree but the sanitizer and fuzz
# trees (whose checkers do that work) compiles with them; scripts/package.sh checks the result.
# Optimisation and debug information stay the build type's, and paths stay as they are, so a
# second tree still compiles from the cache.
if(ORVIK_SANITIZE OR ORVIK_BUILD_FUZZ)
  set(orvik_hardening_default OFF)
else()
  set(orvik_hardening_default ON)
endif()
option(ORVIK_HARDENING "Compile and link with Debian's hardening flags (dpkg-buildflags)"
       ${orvik_hardening_default})

if(ORVIK_HARDENING)
  find_program(ORVIK_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)  # Debian dpkg-dev
  function(orvik_debian_flags kind out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${ORVIK_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-f(file|debug|macro)-prefix-map=.*)$")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()
  orvik_debian_flags(CPPFLAGS orvik_cppflags)
  orvik_debian_flags(CXXFLAGS orvik_cxxflags)
  orvik_debian_flags(LDFLAGS orvik_ldflags)
  add_compile_options(${orvik_cppflags} ${orvik_cxxflags})
  add_link_options(${orvik_ldflags})
  message(STATUS "Hardening: ${orvik_cppflags} ${orvik_cxxflags} ${orvik_ldflags}")
endif()
