#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "console/output.h"

// quorvale-positions' output into nothing: the benchmarks time the writing of records,
// not a device. It counts the bytes, so a run that wrote nothing shows.
class DiscardSink : public positions::Sink {
 public:
  int Write(const char* bytes, std::size_t count) override {
    benchmark::DoNotOptimize(bytes);
    written += count;
    return 0;
  }
  std::size_t written = 0;
};
