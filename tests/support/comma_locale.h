#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// The C library's locale set to German, whose decimal point is a comma, for as long as
// the object lives, the way a program takes the user's: on Linux setlocale(LC_ALL, "")
// under LANG and LC_ALL de_DE.UTF-8, as Qt's application object does; on Windows,
// where "" would take the system's own setting, by the locale's name. Where the system
// has no such locale (Linux: `localedef -i de_DE -f UTF-8 de_DE.UTF-8`, which
// tools/test runs), Active() is false and a case skips with Missing().
class CommaLocale {
 public:
  static constexpr const char* kName = "de_DE.UTF-8";

  CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
#ifdef _WIN32
    for (const char* name : {"German_Germany.1252", "de-DE", "German"})
      if (std::setlocale(LC_ALL, name)) break;
#else
    for (const char* variable : {"LANG", "LC_ALL"}) {
      const char* value = std::getenv(variable);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      setenv(variable, kName, 1);
    }
    std::setlocale(LC_ALL, "");
#endif
    active_ = std::string(std::localeconv()->decimal_point) == ",";
  }
  ~CommaLocale() {
#ifndef _WIN32
    const char* variables[] = {"LANG", "LC_ALL"};
    for (std::size_t i = 0; i < saved_.size(); ++i)
      if (saved_[i])
        setenv(variables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(variables[i]);
#endif
    std::setlocale(LC_ALL, previous_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Active() const {
    return active_;
  }
  static std::string Missing() {
    return std::string("no locale with a decimal comma here (") + kName +
           ": localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
  }

 private:
  std::string previous_;
  std::vector<std::optional<std::string>> saved_;
  bool active_ = false;
};
