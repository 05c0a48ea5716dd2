#pragma once
// Switches the process to a locale whose decimal separator is a comma for its lifetime, and
// back to the one before (both the C and the C++ global locale). The set-up
// (scripts/install-deps.sh) builds es_ES.UTF-8: a test that uses this without it fails,
// rather than passing on the C locale alone.

#include <clocale>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace tessaro::testing {

class CommaLocale {
 public:
  static constexpr const char* kName = "es_ES.UTF-8";

  CommaLocale() : previousC_(std::setlocale(LC_ALL, nullptr)) {
    try {
      std::locale::global(std::locale(kName));
    } catch (const std::runtime_error&) {
      ADD_FAILURE() << "the locale " << kName << " is missing: run scripts/install-deps.sh";
      return;
    }
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
      ADD_FAILURE() << kName << " does not write decimal commas";
    }
  }
  ~CommaLocale() {
    std::locale::global(previousCpp_);
    std::setlocale(LC_ALL, previousC_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

 private:
  std::string previousC_;
  std::locale previousCpp_;  // the global one when constructed
};

}  // namespace tessaro::testing
