# Optional sanitizer build: -DSKORVIK_SANITIZE=ON turns on AddressSanitizer and
# UndefinedBehaviorSanitizer for every target of the project. Undefined
# behaviour stops the program at once instead of printing and carrying on, so
# a test that triggers it fails.
#
# Tests that start the toolkit leave its one-time allocations for the process
# exit to reclaim; cmake/lsan.supp names each of them. Run the tests of such a
# build with the options that scripts/ci-stress.sh exports:
#   LSAN_OPTIONS=suppressions=<repo>/cmake/lsan.supp
#   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
option(SKORVIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(SKORVIK_SANITIZE)
    set(SKORVIK_SANITIZER_FLAGS
        -fsanitize=address,undefined
        -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_compile_options(${SKORVIK_SANITIZER_FLAGS})
    add_link_options(${SKORVIK_SANITIZER_FLAGS})
endif()
