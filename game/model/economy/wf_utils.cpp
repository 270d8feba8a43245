/*
 * Formats, rounds and compares numbers, and prepares text for display and mail links. The
 * functions keep no state of their own. Those that change case work on UTF-8 bytes without a
 * locale, so they cover just a to z and the accented letters from à to þ.
 */
#include "game/model/economy/wf_utils.h"

#include <fmt/format.h>

#include <limits>

#include "engine/base/strings.h"
#include "services/system/links.h"

namespace pomvel::game::WFUtils {
namespace {

/// Entry i stands for 1000 to the power of i.
constexpr std::string_view niceNumberSuffixs[] = {
    "",   "k",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak", "al", "am", "an",
    "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az", "ba", "bb", "bc", "bd", "be", "bf", "bg",
    "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz"};

bool IsUnreservedInUrls(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-_.~", {&c, 1});
}

}  // namespace

std::string NiceNumber(double n) {
  double magnitude = std::isnan(n) ? 0 : std::abs(n);
  std::size_t suffix = 0;
  // 1234567 is divided twice, to 1.234567 with the suffix "M", and shows as "1.23 M". Past the
  // last suffix the division stops and the number just grows longer.
  for (; magnitude >= 1000 && suffix + 1 < std::size(niceNumberSuffixs); ++suffix) magnitude /= 1000;
  return Format("{0}{1:0.##} {2}", n < 0 ? "-" : "", magnitude, niceNumberSuffixs[suffix]);
}

std::string OldNiceNumber(double n) {
  for (const auto& [unit, suffix] : {std::pair(1e6, "M"), std::pair(1e3, "K")}) {
    if (std::abs(n) >= unit) return Format(std::abs(n / unit) >= 100 ? "{0:0} {1}" : "{0:0.0} {1}", n / unit, suffix);
  }
  return Format("{0:0}", n);
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> args) {
  std::string filled(text);
  // Arguments go in one after another, so a "{1}" inside the first argument is itself filled by
  // the second.
  for (int index = 0; const std::string& arg : args) filled = Replace(filled, fmt::format("{{{}}}", index++), arg);
  return filled;
}

double RoundUp(double number, int decimalPlaces) {
  const double scale = std::pow(10, decimalPlaces);
  return std::ceil(number * scale) / scale;
}

bool NearlyEqual(double a, double b, double epsilon) {
  // Equal infinities must be caught here, since their difference is NaN.
  if (a == b || (std::isnan(a) && std::isnan(b))) return true;
  constexpr double kSmallestNormal = std::numeric_limits<double>::min();
  const double difference = std::abs(a - b);
  const double size = std::abs(a) + std::abs(b);
  if (a == 0 || b == 0 || size < kSmallestNormal) return difference < epsilon * kSmallestNormal;
  // The size is the sum of both numbers, so 100 and 101 differ by 1/201, about 0.005 and not 0.01.
  return difference / size < epsilon;
}

void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  Links::Get().Open(fmt::format("mailto:{}?subject={}&body={}", email, EscapeURL(subject), EscapeURL(body)));
}

std::string EscapeURL(std::string_view url) {
  std::string escaped;
  for (const char c : url) {
    escaped += IsUnreservedInUrls(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::string ToUpperFirstLetter(std::string_view source) {
  constexpr char kCaseBit = 0x20;
  std::string text(source);
  if (text[0] >= 'a' && text[0] <= 'z') text[0] ^= kCaseBit;
  // In UTF-8 the accented letters differ from their capitals by the same bit of their second byte.
  const std::string_view letter = source.substr(0, 2);
  // é is C3 A9 and É is C3 89. The sign ÷ lies within the range but would turn into ×.
  if (letter >= "à" && letter <= "þ" && letter != "÷") text[1] ^= kCaseBit;
  return text;
}

std::string ToUpper(std::string_view source) {
  std::string text(source);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string letter = ToUpperFirstLetter(std::string_view(text).substr(i, 2));
    // The length never changes, so replacing in place keeps `i` right. A step that starts on the
    // second byte of an accented letter matches neither range and changes nothing.
    text.replace(i, letter.size(), letter);
  }
  return text;
}

}  // namespace pomvel::game::WFUtils
