# Warnings, and whatever makes builds faster where it is installed.

# Designated initialisers that leave fields at their defaults are house style.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 sees faults that are none in the standard library's strings, vectors and optionals once they are inlined.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized)
# Prices must come out the same on every processor.
add_compile_options(-ffp-contract=off)

find_program(ccache ccache)
if(ccache)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ccache})
    add_compile_options(-fpch-preprocess)
endif()

find_program(mold mold)
if(mold)
    add_link_options(-fuse-ld=mold)
endif()

set(standardHeaders
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <string> <vector>
    <fmt/core.h>)
