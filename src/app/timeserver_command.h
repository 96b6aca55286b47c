#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace sl {

// `siegeline timeserver [--port N] [--start YYYY-MM-DD/HH:MM:SS]`: a time service
// on 127.0.0.1 for trying the daily reward on one machine. Its clock starts at
// --start (default: now, UTC) and runs on; lines on `in` steer it:
//   jump SECONDS   moves the clock (negative goes back)
//   time           prints the clock
//   quit           stops
// GET /jump?s=SECONDS does the same jump over HTTP. Returns 2 for bad arguments,
// 1 when it cannot listen.
int RunTimeServer(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace sl
