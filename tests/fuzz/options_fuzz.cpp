// libFuzzer's target for the option parser: the input is a command line, its words
// parted by NUL bytes. Every command line ends as a run, a usage error or a write
// error; nothing else may come out of the parser (an exception, a crash, a sanitizer's
// report), and the options it accepts hold the rules it promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/argument_text.h"
#include "console/options.h"
#include "console/output.h"
#include "console/run.h"
#include "platform/os/unicode.h"

namespace {

// Takes every byte and keeps none, or fails every write as a full disk would.
class TestSink : public positions::Sink {
 public:
  explicit TestSink(int error) : error_(error) {}
  int Write(const char*, std::size_t) override { return error_; }

 private:
  int error_;
};

void Require(bool holds) {
  if (!holds) std::abort();
}

// What an accepted command line promises: numbers in range, at least one position
// left, --distinct never asked for more than are left, a name PGN and terminals take.
void CheckAccepted(const positions::Options& options) {
  if (options.help || options.version) return;
  for (const int n : options.numbers) Require(n >= 0 && n < 960);
  const int left = positions::PositionsLeft(options);
  Require(left >= 1 && left <= 960);
  Require(options.count >= 1);
  if (options.distinct) Require(options.count <= static_cast<std::uint32_t>(left));
  if (options.source != positions::Source::Random) {
    Require(!options.seed && !options.distinct);
    Require(!options.print_seed || (options.source == positions::Source::All && options.statement));
  }
  // The name is Unicode text of at most PGN's 255 bytes, and no control among it.
  Require(positions::WhyNoUnicodeText(options.event) == nullptr);
  Require(options.event.size() <= 255);
  for (std::size_t at = 0; at < options.event.size();)
    Require(!positions::IsControlCharacter(platform::NextCharacter(options.event, at).value()));
  // A reveal is held to the same rules, is never empty and has no space at either end;
  // it never comes without a statement, and neither comes with a seed or numbers.
  if (options.reveal) {
    const std::string& reveal = *options.reveal;
    Require(!reveal.empty() && reveal.front() != ' ' && reveal.back() != ' ');
    Require(positions::WhyNoUnicodeText(reveal) == nullptr && reveal.size() <= 255);
    for (std::size_t at = 0; at < reveal.size();)
      Require(!positions::IsControlCharacter(platform::NextCharacter(reveal, at).value()));
    Require(options.statement.has_value());
  }
  if (options.statement) Require(!options.seed && options.source != positions::Source::Numbers);
}

// Few enough records to write for each input: a fuzzer runs thousands a second.
bool Small(const positions::Options& options) {
  return options.source != positions::Source::Random || options.count <= 64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      words.emplace_back();
    else
      words.back() += static_cast<char>(data[i]);
  }
  if (size == 0) words.clear();

  std::optional<positions::Options> options;
  try {
    options = positions::ParseOptions(words);
  } catch (const positions::UsageError&) {
  }
  if (options) {
    CheckAccepted(*options);
    if (!Small(*options)) return 0;
    // Run would read the file it names, which may be any file of the machine's (one
    // that never ends among them); the console suite runs those cases.
    if (options->statement) return 0;
  }

  // The same words through the whole program: 2 for a refused command line; else 0,
  // or 1 when standard output fails, or standard error fails under --print-seed.
  TestSink fine(0), full(28);  // ENOSPC
  const bool seed_line = options && options->print_seed && !options->help && !options->version;
  Require(positions::Run(words, fine, fine) == (options ? 0 : 2));
  Require(positions::Run(words, full, fine) == (options ? 1 : 2));
  Require(positions::Run(words, fine, full) == (!options ? 2 : seed_line ? 1 : 0));
  return 0;
}
