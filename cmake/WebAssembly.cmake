# Settings for every target compiled with emscripten for the page. The
# engine catches its own failures, so exceptions must work: the default
# (-fignore-exceptions) would turn each catch into nothing. WebAssembly's own
# exception handling needs no JavaScript around every call that may throw.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
