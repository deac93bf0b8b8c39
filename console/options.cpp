#include "console/options.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "board/win_ansi.h"
#include "console/argument_text.h"
#include "platform/os/unicode.h"
#include "position/numbering.h"
#include "position/whole_number.h"

namespace positions {
namespace {

enum class Id {
  Count,
  Number,
  All,
  Seed,
  PrintSeed,
  Distinct,
  Exclude,
  Format,
  Shredder,
  Event,
  Site,
  Date,
  FirstRound,
  Paper,
  PerPage,
  Statement,
  Reveal,
  Help,
  Version
};

// An option the program knows, and the words its messages use for what it accepts.
struct KnownOption {
  Id id;
  const char* name;   // the long form, without its dashes
  char letter;        // the short form, or 0
  const char* value;  // what the value may be, or nullptr for an option without one
};

constexpr const char* kWholeFrom1 = "a whole number from 1 to 4294967295";
constexpr const char* kWholeFrom0 = "a whole number from 0 to 4294967295";
const std::string kNumbers = "position numbers from 0 to " +
                             std::to_string(Generate::kArrangementCount - 1) +
                             ", separated by commas";
constexpr const char* kFormats = "number, arrangement, fen, epd, pgn, listing, diagram, svg or pdf";

// PGN's limit of a tag's string, counted in the bytes of its UTF-8: a reader that
// counts characters, or bytes in a buffer of its own, takes it either way.
constexpr std::size_t kLongestEvent = 255;

const std::array<KnownOption, 19> kKnownOptions = {{
    {Id::Count, "count", 'n', kWholeFrom1},
    {Id::Number, "number", 0, kNumbers.c_str()},
    {Id::All, "all", 0, nullptr},
    {Id::Seed, "seed", 's', kWholeFrom0},
    {Id::PrintSeed, "print-seed", 0, nullptr},
    {Id::Distinct, "distinct", 0, nullptr},
    {Id::Exclude, "exclude", 0, kNumbers.c_str()},
    {Id::Format, "format", 'f', kFormats},
    {Id::Shredder, "shredder", 0, nullptr},
    {Id::Event, "event", 0, "a name without control characters"},
    {Id::Site, "site", 0, "a place without control characters"},
    {Id::Date, "date", 0, "a date as PGN writes it, YYYY.MM.DD"},
    {Id::FirstRound, "first-round", 0, kWholeFrom1},
    {Id::Paper, "paper", 0, "a4 or letter"},
    {Id::PerPage, "per-page", 0, "1, 4 or 9"},
    {Id::Statement, "statement", 0, "the name of the file published before the draw"},
    {Id::Reveal, "reveal", 0, "the public value as published, without control characters"},
    {Id::Help, "help", 'h', nullptr},
    {Id::Version, "version", 0, nullptr},
}};

constexpr std::array<std::pair<std::string_view, Format>, 9> kFormatNames = {{
    {"number", Format::Number},
    {"arrangement", Format::Arrangement},
    {"fen", Format::Fen},
    {"epd", Format::Epd},
    {"pgn", Format::Pgn},
    {"listing", Format::Listing},
    {"diagram", Format::Diagram},
    {"svg", Format::Svg},
    {"pdf", Format::Pdf},
}};

[[noreturn]] void Refuse(const std::string& line) {
  throw UsageError(line);
}

// A character as a message names it: U+20AC, the way Unicode's charts do.
std::string CharacterName(char32_t code) {
  constexpr const char* kHex = "0123456789ABCDEF";
  std::string digits;
  for (int shift = code > 0xFFFFF ? 20 : code > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4)
    digits += kHex[(code >> shift) & 0xF];
  return "U+" + digits;
}

std::vector<int> NumberList(std::string_view text, const std::string& option) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view item = text.substr(start, comma - start);
    const auto number = Generate::WholeNumber(item, Generate::kArrangementCount - 1);
    if (!number) Refuse(option + " takes " + kNumbers + ", not " + Quoted(text));
    numbers.push_back(static_cast<int>(*number));
    if (comma == std::string_view::npos) return numbers;
    start = comma + 1;
  }
}

// A text that reaches a PGN tag as it is: Unicode text (ParseOptions checked it before
// any option was read), no control characters, at most PGN's limit.
void CheckTagText(const KnownOption& known, const std::string& option, std::string_view value) {
  for (std::size_t at = 0; at < value.size();) {
    const auto code = platform::NextCharacter(value, at);
    if (!code || IsControlCharacter(*code))
      Refuse(option + " takes " + known.value + ", not control characters");
  }
  if (value.size() > kLongestEvent)
    Refuse(option + " takes a name of at most " + std::to_string(kLongestEvent) +
           " bytes of UTF-8, not " + std::to_string(value.size()));
}

// A calendar date as PGN's Date tag has it: the year, month and day in digits
// separated by points, the month 01 to 12 and the day one the month has.
bool IsPgnDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '.' || text[7] != '.') return false;
  for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return false;
  const auto digits = [&](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return day <= kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

// The reveal without the spaces around it: a value copied from a web page or typed
// after a prompt often brings one, and the recipe's reader cannot see it. Spaces inside
// stay, and no other character is taken off.
std::string_view WithoutSurroundingSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads one option's value into the options; `option` is the option as written.
void Take(Options& options, const KnownOption& known, const std::string& option,
          std::string_view value) {
  const auto bad = [&] { Refuse(option + " takes " + known.value + ", not " + Quoted(value)); };
  switch (known.id) {
    case Id::Count:
      if (const auto n = Generate::WholeNumber(value, 0xFFFFFFFFu); n && *n >= 1)
        options.count = static_cast<std::uint32_t>(*n);
      else
        bad();
      break;
    case Id::Seed:
      if (const auto n = Generate::WholeNumber(value, 0xFFFFFFFFu))
        options.seed = static_cast<std::uint32_t>(*n);
      else
        bad();
      break;
    case Id::Number:
      for (const int n : NumberList(value, option)) options.numbers.push_back(n);
      options.source = Source::Numbers;
      break;
    case Id::Exclude:
      for (const int n : NumberList(value, option))
        options.excluded[static_cast<std::size_t>(n)] = true;
      break;
    case Id::Format: {
      const auto* found = std::find_if(kFormatNames.begin(), kFormatNames.end(),
                                       [&](const auto& entry) { return entry.first == value; });
      if (found == kFormatNames.end()) bad();
      options.format = found->second;
      break;
    }
    case Id::Event:
      CheckTagText(known, option, value);
      options.event = std::string(value);
      options.event_given = true;
      break;
    case Id::Site:
      CheckTagText(known, option, value);
      options.site = std::string(value);
      break;
    case Id::Date:
      if (!IsPgnDate(value)) bad();
      options.date = std::string(value);
      break;
    case Id::FirstRound:
      if (const auto n = Generate::WholeNumber(value, 0xFFFFFFFFu); n && *n >= 1)
        options.first_round = *n;
      else
        bad();
      options.first_round_given = true;
      break;
    case Id::Paper:
      if (value == "a4")
        options.paper = board::Paper::A4;
      else if (value == "letter")
        options.paper = board::Paper::Letter;
      else
        bad();
      break;
    case Id::PerPage:
      if (value == "1" || value == "4" || value == "9")
        options.boards_per_page = value[0] - '0';
      else
        bad();
      break;
    case Id::Statement:
      if (value.empty()) bad();
      options.statement = std::string(value);
      break;
    case Id::Reveal: {
      const std::string_view reveal = WithoutSurroundingSpaces(value);
      if (reveal.empty())
        Refuse(option + " takes the public value as published, not " +
               (value.empty() ? "an empty text" : "spaces only"));
      CheckTagText(known, option, reveal);
      options.reveal = std::string(reveal);
      break;
    }
    case Id::All:
      options.source = Source::All;
      break;
    case Id::PrintSeed:
      options.print_seed = true;
      break;
    case Id::Distinct:
      options.distinct = true;
      break;
    case Id::Shredder:
      options.castling = Generate::Castling::RookFiles;
      break;
    case Id::Help:
      options.help = true;
      break;
    case Id::Version:
      options.version = true;
      break;
  }
}

const char* OptionName(Id id) {
  for (const KnownOption& known : kKnownOptions)
    if (known.id == id) return known.name;
  return "";
}

// The rules between options, once all are read.
void CheckCombinations(const Options& options, const std::vector<Id>& given) {
  const auto has = [&](Id id) { return std::find(given.begin(), given.end(), id) != given.end(); };
  if (has(Id::Number) && has(Id::All)) Refuse("--number and --all cannot be combined");
  for (const auto& [id, name] :
       {std::pair(Id::Statement, "--statement"), std::pair(Id::Reveal, "--reveal")}) {
    if (!has(id)) continue;
    if (has(Id::Seed))
      Refuse(std::string(name) +
             " cannot be combined with --seed: the statement and the reveal choose the positions");
    if (has(Id::Number))
      Refuse(std::string(name) +
             " cannot be combined with --number, which chooses no positions at random");
  }
  if (has(Id::Reveal) && !has(Id::Statement))
    Refuse("--reveal needs --statement, the text published before the draw");
  if (has(Id::Statement) && !has(Id::Reveal)) {
    // Before the draw the statement's hash is all there is to write.
    for (const Id id : given)
      if (id != Id::Statement)
        Refuse("--statement without --reveal writes the statement's SHA-256 only; " +
               std::string("--") + OptionName(id) + " is for the positions of the draw");
  }
  if (has(Id::Number) || has(Id::All)) {
    const char* chooser = has(Id::Number) ? "--number" : "--all";
    for (const auto& [id, name] :
         {std::pair(Id::Count, "--count"), std::pair(Id::Seed, "--seed"),
          std::pair(Id::PrintSeed, "--print-seed"), std::pair(Id::Distinct, "--distinct")})
      // A draw's --all is a random order, whose statement --print-seed writes.
      if (has(id) && !(id == Id::PrintSeed && has(Id::All) && has(Id::Statement)))
        Refuse(std::string(chooser) + " cannot be combined with " + name +
               ", which is for random positions");
  }
  if (has(Id::Number) && has(Id::Exclude))
    Refuse("--exclude cannot be combined with --number; it filters random positions and --all");
  const bool sheet = options.format == Format::Svg || options.format == Format::Pdf;
  for (const auto& [id, name] :
       {std::pair(Id::Event, "--event"), std::pair(Id::Site, "--site"),
        std::pair(Id::Date, "--date"), std::pair(Id::FirstRound, "--first-round")})
    if (has(id) && options.format != Format::Pgn && !sheet)
      Refuse(std::string(name) + " is for --format pgn, svg or pdf only");
  for (const auto& [id, name] :
       {std::pair(Id::Paper, "--paper"), std::pair(Id::PerPage, "--per-page")})
    if (has(id) && options.format != Format::Pdf)
      Refuse(std::string(name) + " is for --format pdf only");
  if (options.format == Format::Pdf) {
    // The page's fonts are not embedded, so they show Windows-1252 alone.
    const std::string no_reveal;
    for (const auto& [id, name, text] :
         {std::tuple(Id::Event, "--event", &options.event),
          std::tuple(Id::Site, "--site", &options.site),
          std::tuple(Id::Reveal, "--reveal", options.reveal ? &*options.reveal : &no_reveal)})
      if (has(id))
        if (const auto outside = board::FirstCharacterOutsideWinAnsi(*text))
          Refuse(std::string(name) + " takes with --format pdf the characters of Windows-1252 " +
                 "only, not " + CharacterName(*outside));
    if (RecordsToWrite(options) > board::PdfSheet::kMostBoards)
      Refuse("--format pdf takes at most " + std::to_string(board::PdfSheet::kMostBoards) +
             " positions, not " + std::to_string(RecordsToWrite(options)));
  }
  if (has(Id::Shredder) && options.format != Format::Fen && options.format != Format::Epd &&
      options.format != Format::Pgn)
    Refuse("--shredder is for --format fen, epd or pgn only");
  const int left = PositionsLeft(options);
  if (left == 0)
    Refuse("--exclude takes at most " + std::to_string(Generate::kArrangementCount - 1) +
           " of the " + std::to_string(Generate::kArrangementCount) +
           " positions, not all of them");
  if (options.distinct && options.count > static_cast<std::uint32_t>(left))
    Refuse("--count with --distinct takes a whole number from 1 to " + std::to_string(left) +
           " (the positions not excluded), not '" + std::to_string(options.count) + "'");
}

}  // namespace

int PositionsLeft(const Options& options) {
  return static_cast<int>(std::count(options.excluded.begin(), options.excluded.end(), false));
}

// Has to agree with what the run writes: a number listed twice counts twice, and exclusions lower
// the count for --all but not for random positions, where a barred draw is replaced by another.
std::uint64_t RecordsToWrite(const Options& options) {
  switch (options.source) {
    case Source::Numbers:
      return options.numbers.size();
    case Source::All:
      return static_cast<std::uint64_t>(PositionsLeft(options));
    case Source::Random:
      break;
  }
  return options.count;
}

Options ParseOptions(const std::vector<std::string>& arguments) {
  // Windows refuses such a word before it gets here, and Linux must refuse it as well,
  // before any option is read, so that the two refuse the same command lines alike.
  for (std::size_t i = 0; i < arguments.size(); ++i)
    if (const char* why = WhyNoUnicodeText(arguments[i]))
      Refuse(NoUnicodeTextLine(static_cast<int>(i + 1), why));
  Options options;
  std::vector<Id> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--") {
      if (i + 1 < arguments.size())
        Refuse("unexpected argument " + Quoted(arguments[i + 1]) +
               ": the program takes options only");
      break;
    }
    const KnownOption* known = nullptr;
    std::string option;                // as written, for the messages
    std::optional<std::string> value;  // given in the same word
    if (word.starts_with("--")) {
      const std::size_t equals = word.find('=');
      option = word.substr(0, equals);
      for (const KnownOption& candidate : kKnownOptions)
        if (option.substr(2) == candidate.name) known = &candidate;
      if (equals != std::string::npos) value = word.substr(equals + 1);
    } else if (word.size() > 1 && word[0] == '-') {
      // The letter is one character, however many bytes its UTF-8 takes.
      std::size_t letter_end = 1;
      platform::NextCharacter(word, letter_end);
      option = word.substr(0, letter_end);
      for (const KnownOption& candidate : kKnownOptions)
        if (candidate.letter != 0 && word[1] == candidate.letter) known = &candidate;
      // "-n5" carries its value; "-hx" is no option of ours (options do not group).
      if (word.size() > letter_end && known != nullptr && known->value == nullptr) {
        known = nullptr;
        option = word;
      } else if (word.size() > letter_end) {
        value = word.substr(letter_end);
      }
    } else {
      Refuse("unexpected argument " + Quoted(word) + ": the program takes options only");
    }
    if (known == nullptr) Refuse("unknown option " + Quoted(option));
    if (known->value == nullptr && value) Refuse(option + " takes no value");
    if (known->value != nullptr && !value) {
      if (i + 1 == arguments.size()) Refuse(option + " needs a value: " + known->value);
      value = arguments[++i];
    }
    Take(options, *known, option, value.value_or(""));
    if (options.help || options.version) return options;
    given.push_back(known->id);
  }
  CheckCombinations(options, given);
  return options;
}

}  // namespace positions
