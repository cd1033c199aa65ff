# Debian's build flags for the package: what dpkg-buildflags gives with
# every hardening feature on (hardening=+all), as Debian builds its own
# packages: -D_FORTIFY_SOURCE=2 and -Wdate-time (CPPFLAGS),
# -fstack-protector-strong and -Wformat -Werror=format-security (CXXFLAGS),
# -Wl,-z,relro -Wl,-z,now (LDFLAGS). They come before the build type's
# flags and the layers' -O3, so the package is optimised as the tested
# build is. Position-independent executables (hardening=+pie) are Debian's
# compiler's default; dpkg-buildflags asks for them only where a compiler
# does not make them. Run from the source folder, dpkg-buildflags maps it
# to "." in the debug information (-ffile-prefix-map).
find_program(ADDRLIST_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ADDRLIST_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE addrlist_debian_${kind}
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${addrlist_debian_CPPFLAGS} ${addrlist_debian_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${addrlist_debian_LDFLAGS}")
message(STATUS "Debian build flags: ${CMAKE_CXX_FLAGS}; linker: ${CMAKE_EXE_LINKER_FLAGS}")
