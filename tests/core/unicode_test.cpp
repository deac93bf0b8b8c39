#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/os/unicode.h"

namespace {

using platform::Utf16FromUtf8;
using platform::Utf8FromUtf16;

// Text that converts both ways: each length of UTF-8 sequence at its edges, and the
// characters that a code page would turn into look-alikes.
TEST(Unicode, ConvertsEveryLengthOfSequenceBothWays) {
  struct Case {
    std::u16string utf16;
    std::string utf8;
  } cases[] = {
      {u"", ""},
      {u"--count 5", "--count 5"},
      {std::u16string(1, u'\0'), std::string(1, '\0')},
      {u"\u007F\u0080", "\x7F\xC2\x80"},
      {u"Z\u00FCrich \u2654", "Z\xC3\xBCrich \xE2\x99\x94"},
      {u"\uFF15\uFF0Dn \u2010\u2010count",
       "\xEF\xBC\x95\xEF\xBC\x8Dn \xE2\x80\x90\xE2\x80\x90"
       "count"},
      {u"\u07FF\u0800\uD7FF\uE000\uFFFF",
       "\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
      {u"\U00010000\U0001F600\U0010FFFF", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8FromUtf16(c.utf16), std::optional<std::string>(c.utf8));
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
  }
}

// An unpaired surrogate is no Unicode text, wherever it stands.
TEST(Unicode, AnUnpairedSurrogateIsNoText) {
  for (const std::u16string& text :
       {std::u16string(u"\xD800"), std::u16string(u"a\xDBFF"), std::u16string(u"\xDC00z"),
        std::u16string(u"\xDFFF\xD800"), std::u16string(u"\xD800\xD800\xDC00"),
        std::u16string(u"ok \U0001F600 \xDC00")})
    EXPECT_EQ(Utf8FromUtf16(text), std::nullopt) << text.size();
}

// What is no UTF-8 shows as U+FFFD, one for each byte that begins no sequence, and
// the text after it is read on.
TEST(Unicode, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"\x80", u"\uFFFD"},                                // a continuation byte alone
      {"a\xFFz", u"a\uFFFDz"},                            // never in UTF-8
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong, three bytes
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate's code
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE2\x99", u"\uFFFD\uFFFD"},                      // cut off at the end
      {"\xE2\x99z", u"\uFFFD\uFFFDz"},                    // cut off before an ASCII byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
  }
}

}  // namespace
