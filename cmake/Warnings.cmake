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
