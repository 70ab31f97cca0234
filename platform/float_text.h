// Floats as text, the way std::from_chars and std::to_chars make them, for the standard
// libraries that have neither for floats (Emscripten's libc++): the same numbers read, the same
// refused, and the same shortest text written, so a file written by one build reads the same
// in every other.
#pragma once

#include <string>
#include <string_view>

namespace jc {

// The whole of `text` as a decimal float: an optional '-', digits with an optional point
// (at least one digit), an optional exponent ('e' or 'E', an optional sign, digits); the value
// rounded to the nearest float. No '+' in front, no blanks, no hex, no infinity or nan, and no
// number too large for a float or so small that it reads as 0. False leaves `out` as it was.
bool ParseFloat(std::string_view text, float& out);

// The shortest text that reads back to exactly `value`: of the same length, the one nearest
// the value; plain digits ("12.5", "0.001", "123456792") unless the scientific form ("1e+20",
// "1.5e-07") is shorter. "inf" and "nan" for those, with '-' when negative.
std::string ShortestFloat(float value);

}  // namespace jc
