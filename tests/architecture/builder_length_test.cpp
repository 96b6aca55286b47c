// Reads every source of src/scenes/ and holds each function defined at file or
// namespace scope to at most 60 lines, from its signature to its closing brace, so a
// screen's builder only composes and each panel keeps a builder of its own.
// Lambdas inside a function count as the function's lines; bodies of classes are not
// read, and a function that only returns a table of data is named below and let be.
// The sources are read, not compiled: brace matching is enough for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
namespace builder_length {

namespace fs = std::filesystem;

constexpr int kMaxBuilderLines = 60;

struct FunctionSpan {
  std::string name;
  int first_line;
  int lines;
};

// The text with comments, literals and preprocessor lines blanked to spaces; line
// breaks stay, so offsets still give line numbers.
std::string Blanked(const std::string& text) {
  std::string out = text;
  size_t i = 0, n = text.size();
  auto blank = [&out](size_t from, size_t to) {
    for (size_t k = from; k < to && k < out.size(); ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  bool lineStart = true;
  while (i < n) {
    char c = text[i];
    if (lineStart && c == '#') {  // a directive, with its continued lines
      size_t end = i;
      while (end < n && (text[end] != '\n' || (end > 0 && text[end - 1] == '\\'))) ++end;
      blank(i, end);
      i = end;
      continue;
    }
    if (c == '\n') lineStart = true;
    else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      size_t end = text.find('\n', i);
      if (end == std::string::npos) end = n;
      blank(i, end);
      i = end;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      size_t end = text.find("*/", i + 2);
      end = end == std::string::npos ? n : end + 2;
      blank(i, end);
      i = end;
    } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
      size_t open = text.find('(', i + 2);
      if (open == std::string::npos) break;
      std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
      size_t end = text.find(close, open);
      end = end == std::string::npos ? n : end + close.size();
      blank(i, end);
      i = end;
    } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
      // A literal (a ' between digits is a digit separator).
      size_t end = i + 1;
      while (end < n && text[end] != c && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      blank(i, std::min(end + 1, n));
      i = end + 1;
    } else {
      ++i;
    }
  }
  return out;
}

int LineAt(const std::string& text, size_t offset) {
  return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

// The offset of the brace that closes the one at `open`, or npos.
size_t ClosingBrace(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t k = open; k < text.size(); ++k) {
    if (text[k] == '{') ++depth;
    else if (text[k] == '}' && --depth == 0) return k;
  }
  return std::string::npos;
}

// The name of the function a head (the text before a brace) declares, or empty when
// the brace opens something else: a class, an enum, a table, a namespace.
std::string DefinedFunction(const std::string& head) {
  static const std::regex kind(R"(^\s*(template\s*<[^{]*>\s*)?(class|struct|union|enum)\b)");
  if (std::regex_search(head, kind)) return "";
  int parens = 0;
  size_t firstParen = std::string::npos;
  for (size_t k = 0; k < head.size(); ++k) {
    char c = head[k];
    if (c == '(' && parens++ == 0 && firstParen == std::string::npos) firstParen = k;
    else if (c == ')') --parens;
    else if (c == '=' && parens == 0) return "";  // an initialiser
  }
  if (firstParen == std::string::npos) return "";
  size_t end = firstParen;
  while (end > 0 && std::isspace(static_cast<unsigned char>(head[end - 1]))) --end;
  size_t start = end;
  while (start > 0 && (std::isalnum(static_cast<unsigned char>(head[start - 1])) || head[start - 1] == '_' ||
                       head[start - 1] == ':' || head[start - 1] == '~'))
    --start;
  return head.substr(start, end - start);
}

// Every function defined at file or namespace scope of `source`.
std::vector<FunctionSpan> Functions(const std::string& source) {
  static const std::regex opensScope(R"(^\s*(inline\s+)?(namespace\b[\w:\s]*|extern\s*)$)");
  const std::string text = Blanked(source);
  std::vector<FunctionSpan> out;
  size_t headStart = 0;
  int parens = 0;  // open in the head: a brace there is an argument's, not a body
  for (size_t k = 0; k < text.size(); ++k) {
    char c = text[k];
    if (c == '(') {
      ++parens;
    } else if (c == ')') {
      --parens;
    } else if (c == '{' && parens > 0) {
      size_t close = ClosingBrace(text, k);
      if (close == std::string::npos) break;
      k = close;
    } else if (c == ';' || c == '}') {
      headStart = k + 1;
      parens = 0;
    } else if (c == '{') {
      std::string head = text.substr(headStart, k - headStart);
      if (std::regex_search(head, opensScope)) {  // read on inside
        headStart = k + 1;
        continue;
      }
      size_t close = ClosingBrace(text, k);
      if (close == std::string::npos) break;
      std::string name = DefinedFunction(head);
      if (!name.empty()) {
        size_t first = text.find_first_not_of(" \t\r\n", headStart);
        int firstLine = LineAt(text, first);
        out.push_back({name, firstLine, LineAt(text, close) - firstLine + 1});
      }
      k = close;
      headStart = close + 1;
    }
  }
  return out;
}

// Functions that hold one table of data and return it: rows, not a builder.
struct DataTable {
  const char* file;
  const char* function;
};
constexpr DataTable kDataTables[] = {{"level_table.cpp", "Table"}};

bool IsDataTable(const std::string& file, const std::string& function) {
  return std::any_of(std::begin(kDataTables), std::end(kDataTables),
                     [&](const DataTable& t) { return file == t.file && function == t.function; });
}

// One line per function of the files under `dir` longer than the limit.
std::vector<std::string> TooLong(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".cpp") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> faults;
  for (const fs::path& p : files) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    for (const FunctionSpan& f : Functions(text.str()))
      if (f.lines > kMaxBuilderLines && !IsDataTable(p.filename().string(), f.name))
        faults.push_back(p.filename().string() + ":" + std::to_string(f.first_line) + ": " + f.name + " is " +
                         std::to_string(f.lines) + " lines long");
  }
  return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(BuilderLength, NoFunctionOfTheScenesIsLongerThanItsLimit) {
  std::vector<std::string> faults = TooLong(fs::path(SIEGELINE_SOURCE_DIR) / "src" / "scenes");
  EXPECT_TRUE(faults.empty()) << "split these into panel builders of at most " << kMaxBuilderLines
                              << " lines:\n"
                              << Lines(faults);
}

TEST(BuilderLength, FindsEachFunctionAndItsLines) {
  const std::string source =
      "#include \"scenes/x.h\"\n"                              // 1
      "namespace sl {\n"                                       // 2
      "namespace {\n"                                          // 3
      "struct Row { int a; void Inline() { } };\n"             // 4  a class body is not read
      "constexpr Row kRows[] = {{1}, {2}};\n"                  // 5  a table
      "// void Commented() {\n"                                // 6
      "template <class T>\n"                                   // 7
      "int Helper(T t = T{}) {\n"                              // 8
      "  const char* s = \"}\";\n"                             // 9  a brace in a literal
      "  return t.v('}');\n"                                   // 10
      "}\n"                                                    // 11
      "}  // namespace\n"                                      // 12
      "void Build(eng::World& w) {\n"                          // 13
      "  auto f = [&w] {\n"                                    // 14 a lambda counts as its lines
      "    if (w.ok()) { w.go(); }\n"                          // 15
      "  };\n"                                                 // 16
      "  const char* r = R\"(})\";\n"                          // 17
      "}\n"                                                    // 18
      "auto kLambda = [] { return 1; };\n"                     // 19 a variable
      "Foo::Foo(int a) : a_(a) {\n"                            // 20
      "}\n"                                                    // 21
      "}  // namespace sl\n";
  std::vector<FunctionSpan> found = Functions(source);
  struct Want {
    const char* name;
    int first_line;
    int lines;
  };
  const Want want[] = {{"Helper", 7, 5}, {"Build", 13, 6}, {"Foo::Foo", 20, 2}};
  ASSERT_EQ(found.size(), std::size(want));
  for (size_t k = 0; k < found.size(); ++k) {
    EXPECT_EQ(found[k].name, want[k].name);
    EXPECT_EQ(found[k].first_line, want[k].first_line) << want[k].name;
    EXPECT_EQ(found[k].lines, want[k].lines) << want[k].name;
  }
}

TEST(BuilderLength, NamesTheFunctionAndItsLengthWhenTooLong) {
  fs::path dir = fs::temp_directory_path() / ("builder_length_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream file(dir / "long_scene.cpp");
  file << "void Short() {\n}\n\nvoid BuildLongScene(eng::World& w) {\n";
  for (int k = 0; k < kMaxBuilderLines - 1; ++k) file << "  w.step();\n";
  file << "}\n";
  file.close();
  std::vector<std::string> faults = TooLong(dir);
  fs::remove_all(dir);
  ASSERT_EQ(faults.size(), 1u) << Lines(faults);
  EXPECT_EQ(faults[0], "long_scene.cpp:4: BuildLongScene is 61 lines long");
}

}  // namespace builder_length
}  // namespace
