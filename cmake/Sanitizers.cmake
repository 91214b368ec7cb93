# Optional sanitizer build: -DSKORVIK_SANITIZE=ON turns on AddressSanitizer and
# UndefinedBehaviorSanitizer for every target of the project.
option(SKORVIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
