#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Empty when the font file opens as a font; else why it does not, in a few words.
std::string font_problem(const std::filesystem::path& file);

}  // namespace eng
