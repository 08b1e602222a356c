# Flags for every target of the project.
#
# -ffp-contract=off: the tone curve and the interpolator must match their single/double precision
# formulas bit for bit, and a fused multiply-add would change the last bit of some results.
# No -march=native anywhere: results are checked, and valgrind must be able to run the binaries.
add_compile_options(-Wall -Wextra -ffp-contract=off)
if(ORVIK_WERROR)
  add_compile_options(-Werror)
endif()

if(ORVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build: every library is instrumented for coverage and checked by AddressSanitizer and
# UndefinedBehaviorSanitizer; only the fuzz targets link the fuzzer's driver (fuzz/).
if(ORVIK_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVIK_BUILD_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ "
                        "-DCMAKE_C_COMPILER=clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
