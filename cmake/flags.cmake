# The flags every target of ours is built with, on one interface target that each of
# them links: the project's warnings, warnings as errors when QUORVALE_WERROR is on (the
# builds of tools/test and tools/build-windows), and, in the builds whose programs are
# shipped, the hardening. The sanitizer build keeps its own instrumentation instead,
# which the stack protector and fortified functions would only get in the way of.
# Libraries of others (GoogleTest built from source, Qt) do not link it: their
# warnings are not ours to fix.
add_library(quorvale_flags INTERFACE)
target_compile_options(quorvale_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  $<$<BOOL:${QUORVALE_WERROR}>:-Werror>)

if(EMSCRIPTEN)
  # The browser's build: C++ exceptions caught as the other builds catch them (the
  # console program's refusals are exceptions), not turned into aborts. Its compiler is
  # clang, whose -Wconversion also takes in the sign conversions GCC's leaves out.
  target_compile_options(quorvale_flags INTERFACE -fexceptions -Wno-sign-conversion)
  target_link_options(quorvale_flags INTERFACE -fexceptions)
elseif(NOT QUORVALE_SANITIZE)
  if(WIN32)
    # Address space layout randomisation and data execution prevention: the toolchain
    # sets both today, but a shipped exe must not lose them to a changed default.
    target_link_options(quorvale_flags INTERFACE -Wl,--dynamicbase -Wl,--nxcompat)
  else()
    # What Debian's own packages are built with (dpkg-buildflags with hardening=+all);
    # fortified functions need optimisation, so a Debug build goes without them.
    target_compile_options(quorvale_flags INTERFACE
      -fstack-protector-strong -fstack-clash-protection -fcf-protection
      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
    target_link_options(quorvale_flags INTERFACE -Wl,-z,relro -Wl,-z,now)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
endif()
