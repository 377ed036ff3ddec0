# SPDX-License-Identifier: GPL-3.0-or-later
# QUILLMERE_SANITIZERS: a list of the compiler's sanitizers to build
# everything with, such as "address;undefined"; the first error stops the
# program. The asan and fuzz presets set it.
set(QUILLMERE_SANITIZERS "" CACHE STRING "Sanitizers to build with (address;undefined)")
if(QUILLMERE_SANITIZERS)
  list(JOIN QUILLMERE_SANITIZERS "," sanitizers)
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${sanitizers})
endif()
# The fuzzers' coverage reaches into every library they call.
if(QUILLMERE_BUILD_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
