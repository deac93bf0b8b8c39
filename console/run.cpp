#include "console/run.h"

#include <string_view>

#include "console/argument_text.h"
#include "console/help.h"
#include "console/options.h"
#include "console/records.h"
#include "console/statement.h"
#include "platform/os/line_ends.h"
#include "platform/os/standard_output.h"
#include "platform/os/system_random.h"
#include "position/generate.h"
#include "position/numbering.h"
#include "position/public_draw.h"
#include "position/random.h"

namespace positions {
namespace {

constexpr std::string_view kProgram = "quorvale-positions";

// A message; returns the sink's error. When even standard error cannot take a message
// there is no one left to tell.
int WriteText(Sink& err, std::string_view text) {
  const std::string native = platform::SystemLineEnds(text);
  return err.Write(native.data(), native.size());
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

// The positions of a public draw: candidates of the derivation until one is allowed,
// as DrawAllowed draws. --all is a random order of every position not excluded.
int WriteDrawn(const Options& options, RecordWriter& writer, const Output& output, Sink& err) {
  if (options.print_seed) {
    const int error = WriteText(err, "statement " + options.statement_sha256 + "\n");
    if (error != 0) return error;
  }
  Generate::PublicDraw draw(options.statement_sha256, options.reveal.value_or(""));
  const bool distinct = options.distinct || options.source == Source::All;
  const std::uint64_t count = RecordsToWrite(options);
  std::vector<bool> barred = options.excluded;
  for (std::uint64_t i = 0; i < count && output.Error() == 0; ++i) {
    std::optional<int> number;
    while (!number || barred[static_cast<std::size_t>(*number)])
      number = Generate::NumberOfDrawValue(draw.NextValue());
    if (distinct) barred[static_cast<std::size_t>(*number)] = true;
    Generate::SetPosition(Generate::ArrangementOfNumber(*number).value());
    writer.WriteCurrent();
  }
  return 0;
}

// Returns the error of the seed's line: the seed is output the user asked for, and
// positions that no one can repeat are not written.
int WritePositions(const Options& options, RecordWriter& writer, const Output& output, Sink& err) {
  const auto write_number = [&](int n) {
    Generate::SetPosition(Generate::ArrangementOfNumber(n).value());  // numbers are checked
    writer.WriteCurrent();
  };
  switch (options.source) {
    case Source::Numbers:
      for (const int n : options.numbers) {
        if (output.Error() != 0) return 0;
        write_number(n);
      }
      return 0;
    case Source::All:
      for (int n = 0; n < Generate::kArrangementCount; ++n) {
        if (output.Error() != 0) return 0;
        if (!options.excluded[static_cast<std::size_t>(n)]) write_number(n);
      }
      return 0;
    case Source::Random: {
      if (options.seed)
        Generate::SetRandomState(*options.seed);
      else if (const auto seed = platform::SystemRandom32())
        Generate::SetRandomState(*seed);
      else
        Generate::SeedFromClock();  // a system without a generator: still a run, repeatable
      writer.NoteSeed(Generate::RandomState());
      if (options.print_seed) {
        const int error = WriteText(err, "seed " + std::to_string(Generate::RandomState()) + "\n");
        if (error != 0) return error;
      }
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
      return 0;
    }
  }
  return 0;
}

int Refuse(std::string_view line, Sink& err) {
  WriteText(err, std::string(kProgram) + ": " + std::string(line) + "\nTry '" +
                     std::string(kProgram) + " --help'.\n");
  return 2;
}

}  // namespace

int RefuseNonUnicode(int position, Sink& err) {
  return Refuse(NoUnicodeTextLine(position, kUnpairedSurrogate), err);
}

int Run(const std::vector<std::string>& arguments, Sink& out, Sink& err) {
  Options options;
  try {
    options = ParseOptions(arguments);
  } catch (const UsageError& refused) {
    return Refuse(refused.what(), err);
  }
  // A PDF is bytes, not text: on a terminal they would show as noise and orders.
  if (options.format == Format::Pdf && !options.help && !options.version &&
      !(options.statement && !options.reveal) && out.IsTerminal())
    return Refuse(
        "--format pdf writes a binary file, not text for a terminal: send it to a file "
        "(> rounds.pdf) or to a program",
        err);
  if (options.statement && !options.help && !options.version) {
    try {
      options.statement_sha256 = StatementSha256(*options.statement);
    } catch (const UsageError& refused) {
      return Refuse(refused.what(), err);
    }
  }
  Output output(out);
  if (options.help || options.version) {
    output.Buffer() = platform::SystemLineEnds(options.help ? kHelp : VersionText());
  } else if (options.statement && !options.reveal) {
    output.Buffer() = options.statement_sha256 + platform::kLineEnd;
  } else if (options.statement) {
    RecordWriter writer(options, output);
    if (WriteDrawn(options, writer, output, err) != 0) return 1;
    writer.Finish();
  } else {
    RecordWriter writer(options, output);
    if (WritePositions(options, writer, output, err) != 0) return 1;
    writer.Finish();
  }
  output.Flush();
  if (output.Error() == 0 || platform::EndsQuietly(output.Error())) return 0;
  WriteText(err, std::string(kProgram) +
                     ": write error: " + platform::SystemErrorText(output.Error()) + "\n");
  return 1;
}

}  // namespace positions
