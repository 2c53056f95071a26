#pragma once
// WordFilterModule: finds listed words in a text even with other characters between their
// letters, and reports a hit or masks the matched stretch. The list is the text resource
// "WordFilter", one entry per CR LF line, loaded once start-up is complete.
//   std::string out;
//   if (Client::Ins()->WordFilter->Filter(typed, out, 1, false, true, "*")) show(out);   // masked
// Characters are UTF-16 code units, matched under simple case folding: positions, the allowed
// gap (`filter_deep`) and the masking (one `replace_str` per unit) all count units.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base_module.h"

namespace GameClient {

class WordFilterModule : public BaseModule {
 public:
  static constexpr const char* txtName = "WordFilter";

  // One entry of the list, folded once so that a call folds only its text.
  struct FilterWord {
    FilterWord(std::u16string entry);
    std::u16string text;
    std::u16string folded;
  };

  void Init(Db db, Json json, std::function<void()> cb) override;
  // Starts loading the word list; a missing resource leaves the filter empty.
  void Ready() override;
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }

  // True on a hit. With `check_only` stops at the first hit and leaves the text; otherwise masks
  // every hit and returns whether anything was masked. `result_str` is the (trimmed) text, masked.
  // An empty `replace_str` cannot mask: that is an error log and false, the text unchanged.
  bool Filter(const std::string& content, std::string& result_str, int filter_deep, bool check_only, bool bTrim,
              const std::string& replace_str) const;

  // Null until the list has loaded.
  std::optional<std::vector<FilterWord>> filterWords;

 private:
  // Lets a load that lands after this module is gone see that it is.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
