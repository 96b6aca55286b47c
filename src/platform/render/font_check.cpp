/*
 * Opens the font at 16 points and closes it again, copying SDL_ttf's error text before TTF_Quit,
 * which runs only after a successful TTF_Init.
 */
#include "platform/render/font_check.h"

#include <SDL_ttf.h>

namespace eng {

std::string font_problem(const std::filesystem::path& file) {
  if (TTF_Init() != 0) return std::string("the font library does not start: ") + TTF_GetError();
  std::string problem;
  if (TTF_Font* font = TTF_OpenFont(file.c_str(), 16))
    TTF_CloseFont(font);
  else
    problem = TTF_GetError();
  TTF_Quit();
  return problem.empty() ? problem : "not a font it can read (" + problem + ")";
}

}  // namespace eng
