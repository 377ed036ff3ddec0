# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of ours links this interface target for the same strict warnings.
option(QUILLMERE_WERROR "Treat warnings as errors" OFF)
add_library(quillmere_warnings INTERFACE)
target_compile_options(quillmere_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast -Wsuggest-override>
  $<$<CXX_COMPILER_ID:Clang>:-Winconsistent-missing-override -Wsuggest-override -Wunreachable-code>
  $<$<BOOL:${QUILLMERE_WERROR}>:-Werror>)
