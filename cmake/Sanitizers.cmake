# Optional sanitizer build: -DSKORVIK_SANITIZE=ON turns on AddressSanitizer and
# UndefinedBehaviorSanitizer for every target of the project. Undefined
# behaviour stops the program at once instead of printing and carrying on, so
# a test that triggers it fails. Leak checking stays on for every test, the
# widget tests included: on the offscreen platform they leave nothing behind,
# so no suppression is needed. scripts/ci-stress.sh runs the whole suite of
# such a build.
option(SKORVIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(SKORVIK_SANITIZE)
    # GCC leaves the check of real-to-integer conversions out of "undefined";
    # the rounding of estimates and win chances needs it.
    set(SKORVIK_SANITIZER_FLAGS
        -fsanitize=address,undefined,float-cast-overflow
        -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_compile_options(${SKORVIK_SANITIZER_FLAGS})
    add_link_options(${SKORVIK_SANITIZER_FLAGS})
    # The preconditions that the headers state are asserted; this build keeps
    # the assertions that an optimised build compiles away.
    add_compile_options(-UNDEBUG)
    # The instrumentation hides from GCC's flow analysis that a value was
    # set (in <regex>, for one), so "may be used uninitialized" is noise here;
    # the normal build keeps that warning.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()
