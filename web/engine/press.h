#pragma once
// One press of "Вычислить" as the page makes it, through a plain C interface
// that a WebAssembly module can export without generated glue code.
//
// Input: 33 texts, each a 4-byte little-endian byte count followed by its
// UTF-8 bytes: Edit1 ... Edit12, Edit21 ... Edit40, then the decimal point of
// the browser's language. Output: the season report, then the last-five
// report, each a 4-byte line count followed by its lines, each line a 4-byte
// byte count and its UTF-8 bytes.
#include <cstddef>

extern "C" {

// Input that does not hold exactly those 33 texts gives a null pointer.
// Otherwise the output stays valid until the next call.
const unsigned char* skorvik_press(const unsigned char* input, std::size_t inputSize,
                                   int switchChecked, int radioItemIndex);

// The byte count of the last call's output.
std::size_t skorvik_press_output_size();

}  // extern "C"
