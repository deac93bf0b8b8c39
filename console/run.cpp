#include "console/run.h"

#include <string_view>

#include "console/help.h"
#include "console/options.h"
#include "console/records.h"
#include "platform/os/standard_output.h"
#include "position/generate.h"
#include "position/numbering.h"
#include "position/random.h"

namespace positions {
namespace {

constexpr std::string_view kProgram = "quorvale-positions";

// Text with "\n" line ends as the system's text lines.
std::string Native(std::string_view text) {
  std::string native;
  for (const char c : text) {
    if (c == '\n')
      native += platform::kLineEnd;
    else
      native += c;
  }
  return native;
}

// A message; when even standard error cannot take it there is no one left to tell.
void WriteText(Sink& err, std::string_view text) {
  const std::string native = Native(text);
  err.Write(native.data(), native.size());
}

// Draws until the position is not barred: rejecting a draw keeps every allowed
// sequence equally likely. With --distinct each position drawn is barred from then on.
void DrawAllowed(const Options& options, std::vector<bool>& barred) {
  while (true) {
    Generate::NewPosition();
    const auto n = static_cast<std::size_t>(Generate::CurrentNumber());
    if (barred[n]) continue;
    if (options.distinct) barred[n] = true;
    return;
  }
}

void WritePositions(const Options& options, RecordWriter& writer, const Output& output, Sink& err) {
  const auto write_number = [&](int n) {
    Generate::SetPosition(Generate::ArrangementOfNumber(n).value());  // numbers are checked
    writer.WriteCurrent();
  };
  switch (options.source) {
    case Source::Numbers:
      for (const int n : options.numbers) {
        if (output.Error() != 0) return;
        write_number(n);
      }
      return;
    case Source::All:
      for (int n = 0; n < Generate::kArrangementCount; ++n) {
        if (output.Error() != 0) return;
        if (!options.excluded[static_cast<std::size_t>(n)]) write_number(n);
      }
      return;
    case Source::Random: {
      if (options.seed)
        Generate::SetRandomState(*options.seed);
      else
        Generate::SeedFromClock();
      if (options.print_seed)
        WriteText(err, "seed " + std::to_string(Generate::RandomState()) + "\n");
      // Numbering a draw costs more than the draw: only done when something is barred.
      const bool filtered =
          options.distinct || PositionsLeft(options) < Generate::kArrangementCount;
      std::vector<bool> barred = options.excluded;
      for (std::uint32_t i = 0; i < options.count && output.Error() == 0; ++i) {
        if (filtered)
          DrawAllowed(options, barred);
        else
          Generate::NewPosition();
        writer.WriteCurrent();
      }
      return;
    }
  }
}

}  // namespace

int Run(const std::vector<std::string>& arguments, Sink& out, Sink& err) {
  Options options;
  try {
    options = ParseOptions(arguments);
  } catch (const UsageError& refused) {
    WriteText(err, std::string(kProgram) + ": " + refused.what() + "\nTry '" +
                       std::string(kProgram) + " --help'.\n");
    return 2;
  }
  Output output(out);
  if (options.help || options.version) {
    output.Buffer() = Native(options.help ? kHelp : VersionText());
  } else {
    RecordWriter writer(options, output);
    WritePositions(options, writer, output, err);
    writer.Finish();
  }
  output.Flush();
  if (output.Error() == 0 || platform::IsBrokenPipe(output.Error())) return 0;
  WriteText(err, std::string(kProgram) +
                     ": write error: " + platform::SystemErrorText(output.Error()) + "\n");
  return 1;
}

}  // namespace positions
