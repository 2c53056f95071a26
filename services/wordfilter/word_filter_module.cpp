/*
 * Loads the word list once and searches texts for its entries. Filter converts the text to UTF-16,
 * indexes it in one FoldedText and runs the entries over it in list order, so a later entry sees
 * the masks left by earlier ones. The result goes back to UTF-8 only if something was masked.
 */
#include "services/wordfilter/word_filter_module.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "client/module_factory.h"
#include "engine/assets/text_asset.h"
#include "engine/core/debug.h"
#include "foundation/resources/u_resources.h"
#include "services/wordfilter/folded_text.h"

GAMECLIENT_MODULE(GameClient::WordFilterModule);

namespace GameClient {
namespace {

std::u16string ToUtf16(const std::string& text) {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
  return std::u16string(s.getBuffer(), size_t(s.length()));
}

std::string ToUtf8(const std::u16string& text) {
  std::string out;
  icu::UnicodeString(text.data(), int32_t(text.size())).toUTF8String(out);
  return out;
}

// Uses the Unicode White_Space property, so a no-break space is trimmed too. Those characters all
// lie in the BMP, so testing single units is enough.
std::u16string Trim(const std::u16string& text) {
  size_t b = 0, e = text.size();
  while (b < e && u_isUWhiteSpace(text[b])) ++b;
  while (e > b && u_isUWhiteSpace(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::vector<std::u16string> SplitAtCrLf(const std::u16string& text) {
  std::vector<std::u16string> entries;
  size_t start = 0;
  for (size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos; start = end + 2)
    entries.push_back(text.substr(start, end - start));
  // The rest after the last CR LF is an entry as well, empty when the text ends with one; Filter
  // skips empty words.
  entries.push_back(text.substr(start));
  return entries;
}

// The folded entry without any occurrence of `removed` (nothing removed for an empty one).
// Folding goes unit by unit, so the folded units stand where the entry's do.
std::u16string_view SearchedWord(const WordFilterModule::FilterWord& entry, const std::u16string& removed,
                                 std::u16string& buffer) {
  // The view points into the entry or into buffer, so it holds only until the next call with the
  // same buffer.
  if (removed.empty() || entry.text.find(removed) == std::u16string::npos) return entry.folded;
  buffer.clear();
  // With "*" removed, "a*b" is searched as "ab". The comparison uses the unfolded text, so
  // removing "X" leaves an "x" in place.
  for (size_t i = 0; i < entry.text.size();) {
    if (entry.text.compare(i, removed.size(), removed) == 0) {
      i += removed.size();
      continue;
    }
    buffer += entry.folded[i++];
  }
  return buffer;
}

}  // namespace

WordFilterModule::FilterWord::FilterWord(std::u16string entry) : text(std::move(entry)) {
  for (char16_t unit : text) folded += FoldedText::Fold(unit);
}

void WordFilterModule::Init(Db, Json, std::function<void()> cb) {
  if (cb) cb();
}

void WordFilterModule::Ready() {
  std::weak_ptr<bool> alive = alive_;
  ZyPlugin::Update::UResources::LoadAsync<Engine::TextAsset>(txtName, [this, alive](std::shared_ptr<Engine::TextAsset> text) {
    // A null text leaves filterWords unset, and Filter then reports no hit.
    if (!alive.lock() || !text) return;
    auto entries = SplitAtCrLf(ToUtf16(text->text()));
    filterWords.emplace(entries.begin(), entries.end());
  });
}

bool WordFilterModule::Filter(const std::string& content, std::string& result_str, int filter_deep, bool check_only,
                              bool bTrim, const std::string& replace_str) const {
  std::u16string units = ToUtf16(content);
  if (bTrim) units = Trim(units);
  // Set before the early returns, so the caller gets the text on every path. Without trimming it
  // is the content itself, not a converted copy.
  result_str = bTrim ? ToUtf8(units) : content;
  if (!filterWords) return false;
  std::u16string replacement = ToUtf16(replace_str);
  // A check never masks, so an empty replacement is fine there and simply removes nothing from the
  // entries.
  if (replacement.empty() && !check_only) {
    Engine::Debug::LogError("[WordFilter]: masking needs a non-empty replacement text");
    return false;
  }

  FoldedText text(std::move(units));
  bool masked = false;
  std::u16string buffer;
  for (const auto& entry : *filterWords) {
    std::u16string_view word = SearchedWord(entry, replacement, buffer);
    if (word.empty()) continue;
    int first = 0, last = 0;
    // Searching on after the inserted replacement ends even when the replacement matches the word.
    for (int from = 0; text.Match(word, from, filter_deep, first, last);) {
      if (check_only) return true;
      // Moves past the inserted units; with "ba" replacing each unit of "ab", the result "baba"
      // contains "ab" again and a search from the start would never end.
      from = text.Mask(first, last, replacement);
      masked = true;
    }
  }
  if (masked) result_str = ToUtf8(text.units());
  return masked;
}

}  // namespace GameClient
