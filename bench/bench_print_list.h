// The print the benchmarks measure: the print list of the current project
// written into a folder and rendered to PDF, once per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>

// Writes and renders the print in each iteration; counts the list's bytes.
void Write_And_Render_Print_List(benchmark::State& state, const std::filesystem::path& folder);
