// The word filter with a list of 10,000 entries over a text of Latin words and CJK runs: the
// module's indexed match at two text lengths, and the plain per-entry scan beside it.
// Targets: under 1 ms a call, twice the text at most twice the time, at least 20x the scan.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "services/wordfilter/reference_scan.h"
#include "services/wordfilter/word_filter_module.h"

namespace {

using GameClient::WordFilterModule;

constexpr int kEntries = 10000, kDeep = 1;

// Code points of the BMP only, so UTF-16 is one unit each.
std::u16string Utf16(const std::u32string& cps) { return std::u16string(cps.begin(), cps.end()); }

std::string Utf8(const std::u32string& cps) {
  std::string out;
  for (char32_t c : cps) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

char32_t Latin(std::mt19937& rng) { return char32_t((rng() % 2 ? U'a' : U'A') + rng() % 26); }
char32_t Cjk(std::mt19937& rng) { return char32_t(0x4E00 + rng() % 3000); }

// Latin words of 3 to 8 letters and CJK runs of 2 to 6 characters, half and half.
std::u32string Text(size_t length) {
  std::mt19937 rng(1);
  std::u32string text;
  while (text.size() < length) {
    bool latin = rng() % 2;
    for (int n = 3 + int(rng() % 6) - (latin ? 0 : 1); n > 0; --n) text += latin ? Latin(rng) : Cjk(rng);
    text += latin ? U' ' : U'\uFF0C';
  }
  text.resize(length);
  return text;
}

std::vector<std::u16string> Entries() {
  std::mt19937 rng(2);
  std::vector<std::u16string> entries;
  for (int i = 0; i < kEntries; ++i) {
    bool latin = rng() % 2;
    std::u32string entry;
    for (int n = latin ? 3 + int(rng() % 3) : 2 + int(rng() % 2); n > 0; --n) entry += latin ? Latin(rng) : Cjk(rng);
    entries.push_back(Utf16(entry));
  }
  return entries;
}

void BM_Filter(benchmark::State& state) {
  WordFilterModule filter;
  auto entries = Entries();
  filter.filterWords.emplace(entries.begin(), entries.end());
  std::u32string text = Text(size_t(state.range(0)));
  std::string content = Utf8(text), result;

  // Both ways must agree before either is timed.
  std::u16string expected = Utf16(text);
  GameClient::Reference::ScanFilter(expected, entries, kDeep, u"*");
  filter.Filter(content, result, kDeep, false, false, "*");
  std::u32string back(expected.begin(), expected.end());
  if (result != Utf8(back)) state.SkipWithError("the index and the scan disagree");

  for (auto _ : state) benchmark::DoNotOptimize(filter.Filter(content, result, kDeep, false, false, "*"));
}
BENCHMARK(BM_Filter)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_Scan(benchmark::State& state) {
  auto entries = Entries();
  std::u16string text = Utf16(Text(size_t(state.range(0))));
  for (auto _ : state) {
    std::u16string copy = text;
    benchmark::DoNotOptimize(GameClient::Reference::ScanFilter(copy, entries, kDeep, u"*"));
  }
}
BENCHMARK(BM_Scan)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The usual console output, then the figures against the targets.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) us_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double filter10 = us_["BM_Filter/10000"], filter20 = us_["BM_Filter/20000"], scan10 = us_["BM_Scan/10000"];
    if (filter10 <= 0) return;
    std::printf("\nfilter, 10,000 characters: %.0f us a call (target under 1000)\n", filter10);
    std::printf("twice the text: %.2fx the time (target at most 2)\n", filter20 / filter10);
    std::printf("plain scan / filter: %.0fx (target at least 20)\n", scan10 / filter10);
  }

 private:
  std::map<std::string, double> us_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
