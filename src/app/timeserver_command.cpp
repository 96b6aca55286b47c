/*
 * Checks the arguments, opens a local time server and then obeys typed commands line by line. The
 * server is a local object, so it lasts as long as this function does. That is why the end of the
 * input leads into an endless sleep and not to a return.
 */
#include "app/timeserver_command.h"

#include <chrono>
#include <ctime>
#include <sstream>
#include <thread>

#include "app/whole_number.h"
#include "platform/services/local_time_server.h"
#include "platform/services/time_reply.h"

namespace sl {

int RunTimeServer(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  long long port = 0;
  long long start = static_cast<long long>(std::time(nullptr));
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool has_value = i + 1 < args.size();
    // An option counts only together with a valid value: a final "--port" or "--port 70000" falls
    // through to the usage message.
    if (a == "--port" && has_value && ParseWholeNumber(args[i + 1], port) && port >= 0 && port <= 65535) {
      ++i;
    } else if (a == "--start" && has_value && eng::ParseMoment(args[i + 1], start)) {
      ++i;
    } else {
      err << "siegeline timeserver: bad argument '" << a
          << "'\nusage: siegeline timeserver [--port N] [--start YYYY-MM-DD/HH:MM:SS]\n";
      return 2;
    }
  }
  eng::LocalTimeServer server(start, int(port));
  if (!server.ok()) {
    err << "siegeline timeserver: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  out << "time service on " << server.url() << " at " << eng::FormatTimeReply(server.Now()) << "\n"
      << "use it with SIEGELINE_TIME_SERVICE_URL=" << server.url() << "\n"
      << std::flush;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string command, value;
    words >> command >> value;
    long long seconds = 0;
    if (command == "quit") return 0;
    // A jump without a whole number, such as "jump 1.5", gets the help line. The clock is printed
    // after each line except quit, even after an empty or unknown one.
    if (command == "jump" && ParseWholeNumber(value, seconds)) server.Jump(seconds);
    else if (command != "time" && !command.empty()) err << "commands: jump SECONDS, time, quit\n";
    out << eng::FormatTimeReply(server.Now()) << "\n" << std::flush;
  }
  // No more input (started in the background): serve until stopped.
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace sl
