# Warnings, and whatever makes builds faster where it is installed.

# Designated initialisers that leave fields at their defaults are house style.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 sees faults that are none in the standard library's strings, vectors and optionals once they are inlined.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized)
# Prices must come out the same on every processor.
add_compile_options(-ffp-contract=off)

# A release is built with the hardening that Debian builds its own packages with, as dpkg-buildflags gives it: the stack
# protector, the checked string and memory functions of _FORTIFY_SOURCE, and no format string that is not a literal.
# The optimisation and the debugging information stay the build type's, and no path of the build's own goes into the
# flags, so that every work tree of the sources shares the compiler cache.
set(hardening -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2)
set(hardeningLinks -Wl,-z,relro)
find_program(dpkgBuildflags dpkg-buildflags)
if(dpkgBuildflags)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${dpkgBuildflags} --get ${kind} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|f.*-prefix-map=.*)$")
        set(dpkg${kind} ${flags})
    endforeach()
    set(hardening ${dpkgCPPFLAGS} ${dpkgCXXFLAGS})
    set(hardeningLinks ${dpkgLDFLAGS})
endif()
add_compile_options("$<$<CONFIG:Release>:${hardening}>")
add_link_options("$<$<CONFIG:Release>:${hardeningLinks}>")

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
