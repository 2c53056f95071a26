// Parse and compact write of three common JSON documents with the system's model, with
// nlohmann::ordered_json (insertion-ordered like ours) and with RapidJSON's DOM. Throughput is
// counted in MB (10^6 bytes) of the input document per second for both directions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/json/json.h"

namespace {

using ZyPlugin::Data::Json::JToken;

// Each name is a file stem, the last part of a benchmark name and a row label in the summary, so a
// new document needs only an entry here and its .json file.
const char* const kDocuments[] = {"twitter", "canada", "citm_catalog"};

std::string DataDir() {
  const char* dir = std::getenv("ZY_BENCH_DATA");
  // A variable that is set but empty counts as unset and falls back to the build-time folder.
  return dir && *dir ? dir : ZY_BENCH_DATA_DIR;
}

// Reads a file on first request and keeps it for the whole run. Callers hold the returned
// reference while later documents are added, which is sound because std::map never moves its
// elements.
const std::string& Document(const std::string& name) {
  static std::map<std::string, std::string> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  std::string path = DataDir() + "/" + name + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "json_bench: cannot read " << path << " (set ZY_BENCH_DATA to the bench-data folder)\n";
    std::exit(1);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return cache[name] = text.str();
}

void CountBytes(benchmark::State& state, size_t bytes) {
  // The library multiplies this per-iteration amount by the iteration count and divides by the
  // elapsed time: a 2,000,000-byte document parsed 100 times in 0.5 s gives 2.0 * 100 / 0.5 = 400.
  state.counters["MB"] = benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void ZyParse(benchmark::State& state, const std::string& name) {
  const std::string& text = Document(name);
  for (auto _ : state) benchmark::DoNotOptimize(JToken::Parse(text));
  CountBytes(state, text.size());
}

void ZyWrite(benchmark::State& state, const std::string& name) {
  const std::string& text = Document(name);
  // Parsed once, outside the timed loop, so only the writing is measured.
  JToken::Ptr root = JToken::Parse(text);
  for (auto _ : state) benchmark::DoNotOptimize(root->ToString());
  CountBytes(state, text.size());
}

void NlohmannParse(benchmark::State& state, const std::string& name) {
  const std::string& text = Document(name);
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
  CountBytes(state, text.size());
}

void NlohmannWrite(benchmark::State& state, const std::string& name) {
  const std::string& text = Document(name);
  auto root = nlohmann::ordered_json::parse(text);
  for (auto _ : state) benchmark::DoNotOptimize(root.dump());
  CountBytes(state, text.size());
}

void RapidParse(benchmark::State& state, const std::string& name) {
  const std::string& text = Document(name);
  for (auto _ : state) {
    // Built anew in each iteration, so allocating and freeing the tree is timed, as it is for the
    // temporaries in the other parse benchmarks.
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    benchmark::DoNotOptimize(doc.HasParseError());
  }
  CountBytes(state, text.size());
}

void RapidWrite(benchmark::State& state, const std::string& name) {
  const std::string& text = Document(name);
  rapidjson::Document doc;
  doc.Parse(text.c_str(), text.size());
  for (auto _ : state) {
    // A new buffer each time keeps its growth in the measurement; reusing one would spare
    // RapidJSON the allocations that the string-returning writers pay for.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
  }
  CountBytes(state, text.size());
}

void RegisterAll() {
  struct Entry {
    const char* name;
    void (*run)(benchmark::State&, const std::string&);
  };
  // Names have the form operation/library, and registration appends the document, as in
  // "parse/zy/canada". Best() rebuilds the same key, so a change of spelling here must be made
  // there and in Finalize() too.
  const Entry entries[] = {{"parse/zy", ZyParse},          {"parse/ordered_json", NlohmannParse},
                           {"parse/rapidjson", RapidParse}, {"write/zy", ZyWrite},
                           {"write/ordered_json", NlohmannWrite}, {"write/rapidjson", RapidWrite}};
  for (const char* doc : kDocuments) {
    for (const Entry& e : entries) {
      benchmark::RegisterBenchmark((std::string(e.name) + "/" + doc).c_str(), e.run, std::string(doc))
          ->Unit(benchmark::kMillisecond);
    }
  }
}

// The usual console output, then one table: the best MB/s of each library per document and
// direction (best over --benchmark_repetitions), and how the model compares.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto counter = run.counters.find("MB");
      // With repetitions the library also reports aggregates such as mean and stddev; these are
      // skipped so that only measured runs compete for the best.
      if (run.run_type != Run::RT_Iteration || counter == run.counters.end()) continue;
      double& best = best_[run.run_name.function_name];
      // The counter is already a finished rate here, and a new map entry starts at 0, so the first
      // run always replaces it.
      best = std::max(best, static_cast<double>(counter->second));
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-14s %-6s %10s %14s %11s %12s %14s\n", "document", "op", "zy MB/s", "ordered_json", "rapidjson",
                "zy/ordered", "rapidjson/zy");
    for (const char* doc : kDocuments) {
      for (const char* op : {"parse", "write"}) {
        double zy = Best(op, "zy", doc), ordered = Best(op, "ordered_json", doc), rapid = Best(op, "rapidjson", doc);
        // A --benchmark_filter can leave out the model's runs; skipping the row then also keeps
        // the last column from dividing by zero.
        if (zy == 0) continue;
        // The two ratios point in opposite directions: with zy 200, ordered 100 and rapid 500 they
        // print 2.00x (the model is faster) and 2.50x (RapidJSON is faster).
        std::printf("%-14s %-6s %10.1f %14.1f %11.1f %11.2fx %13.2fx\n", doc, op, zy, ordered, rapid, ordered ? zy / ordered : 0,
                    rapid / zy);
      }
    }
  }

 private:
  // Returns 0 for a combination that did not run, which Finalize() relies on.
  double Best(const char* op, const char* library, const char* doc) const {
    auto it = best_.find(std::string(op) + "/" + library + "/" + doc);
    return it == best_.end() ? 0 : it->second;
  }

  std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
  // Benchmarks must be registered before RunSpecifiedBenchmarks selects among them. No document is
  // read yet, so a filtered run needs only the files it uses.
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
